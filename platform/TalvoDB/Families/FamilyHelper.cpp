/*
 * Finds the one family behind a selection by reducing each element to its type and comparing the
 * family names.
 */
#include "FamilyHelper.h"

#include "FamilyBase.h"
#include "FamilySymbol.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

ElementId FamilyHelper::getSelectionFamIdForEditing(const ADocument* document, const Set<ElementId>& elements,
                                                    bool* inPlace)
{
    const FamilySymbol* first = nullptr;
    for (const ElementId id : elements) {
        const Element* element = document ? document->getElement(id) : nullptr;
        // An instance is judged by its type; an element without a type may be one itself.
        const auto* symbol = kindCast<FamilySymbol>(element && element->getType() ? element->getType() : element);
        // One stray element rejects the whole selection, and `inPlace` is then left unwritten.
        if (!symbol || (first && symbol->getFamilyName() != first->getFamilyName()))
            return {};
        first = first ? first : symbol;
    }
    if (inPlace)
        *inPlace = first && first->fact(familyIsInPlace);
    const FamilyBase* family =
        first ? FamilyBase::find(const_cast<ADocument&>(*document), first->getFamilyName()) : nullptr;
    return family ? family->getId() : ElementId();
}

} // namespace tlv
