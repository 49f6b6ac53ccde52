/*
 * Decides which types can replace a given one and makes the replacement. The same predicate
 * filters the list of choices and checks each element before a change, so a type offered for an
 * element's own type is also accepted for it.
 */
#include "ChangeType.h"

#include "ElementType.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>

namespace tlv {

bool TypeSymbolPredicate::operator()(const ElementType& candidate) const
{
    const auto* type = candidate.linked<ElementType>(m_type);
    // The classes must be identical; a derived class does not match. An id that names no type
    // accepts nothing.
    return type && type->getRuntimeClass() == candidate.getRuntimeClass() &&
           type->getCategoryId() == candidate.getCategoryId();
}

Arr<ElementId> TypeSymbolPredicate::acceptedTypes(const ADocument& document) const
{
    Arr<ElementId> types = document.idsOf<ElementType>();
    std::erase_if(types, [&](ElementId id) { return !(*this)(*document.getElement<ElementType>(id)); });
    std::ranges::stable_sort(types, {}, [&](ElementId id) {
        const auto& type = *document.getElement<ElementType>(id);
        return std::pair(type.getFamilyName(), type.getName());
    });
    return types;
}

Err changeQuoteSymbolIds(const Set<ElementId>& elements, ElementId newType, ADocument& document)
{
    const auto* type = document.getElement<ElementType>(newType);
    const auto suits = [&](ElementId id) {
        const Element* element = document.getElement(id);
        return element && TypeSymbolPredicate(element->getTypeId())(*type);
    };
    // The null test must come first, since the check dereferences the type. All elements are
    // checked before one is changed.
    if (!type || !std::ranges::all_of(elements, suits))
        return Err::BadInput;

    for (const ElementId id : elements)
        document.getElement(id)->setTypeId(newType);
    return document.regenerate(RegenerateOptions("changeQuoteSymbolIds"));
}

} // namespace tlv
