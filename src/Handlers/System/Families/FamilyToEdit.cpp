/*
 * Finds the one family that the current selection offers for editing, with an invalid id as the
 * answer in every other case.
 */
#include "FamilyToEdit.h"

#include "Bedrock/Product/ManageProduct.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Families/FamilyHelper.h"
#include "TalvoDB/Views/PerspectiveEditing.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {

ElementId familyToEditFromSelection(const ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!scope)
        return {};
    Set<ElementId> picked;
    scope->getAllPickedElements(&picked);
    bool inPlace = false;
    const ElementId family = FamilyHelper::getSelectionFamIdForEditing(document, picked, &inPlace);
    // The helper reports through inPlace that it found an in-place family, so a valid id alone is
    // not enough.
    if (!family.isValid() || inPlace)
        return {};
    // The document's layout mode matters only while the systems discipline is enabled.
    if (ManageProductDisciplines::systemsEnabled() && document->fact(inSystemLayoutPathEditMode))
        return {};
    return family;
}

} // namespace tlv
