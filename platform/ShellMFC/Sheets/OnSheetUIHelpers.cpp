/*
 * Holds the default rules for putting things on a sheet and for moving them to another one. The
 * static function finds the helper for an element and passes the question to its virtual namesake,
 * which a derived helper may override.
 */
#include "OnSheetUIHelpers.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBViewSheet.h"

namespace tlv {

bool TypeOnSheetUIHelper::canPlaceTypeOnSheet(const Element* element, ElementId targetSheet, ElementId currentSheet)
{
    const auto helper = createHelper(element);
    return helper && helper->canPlaceTypeOnSheet(targetSheet, currentSheet);
}

bool TypeOnSheetUIHelper::canPlaceTypeOnSheet(ElementId targetSheet, ElementId) const
{
    return getElement() && getElement()->linked<DBViewSheet>(targetSheet);
}

bool ElemOnSheetUIHelper::canPlaceElemOnSheet(ElementId targetSheet) const
{
    return getElement() && !getElement()->isPinned() && getElement()->linked<DBViewSheet>(targetSheet);
}

void ElemOnSheetUIHelper::moveToSheetUI(ElementId targetSheet)
{
    // The qualified call runs this class's own test even when a derived helper overrides it, so a
    // caller must ask the override itself beforehand.
    if (!ElemOnSheetUIHelper::canPlaceElemOnSheet(targetSheet))
        return;
    ADocument* document = getElement()->getDocument();
    Transaction transaction(TransactionIdentity(), document, ResourceId("IDS_MOVE_TO_SHEET"));
    // Without a started transaction the element must not be changed.
    if (!transaction.hasStarted())
        return;
    getElement()->setOwnerDBView(targetSheet);
    transaction.commit();
    document->updateAllViews();
}

} // namespace tlv
