/*
 * Keeps a named set of element ids and answers whether an element is in it. Additions through
 * addSet are checked against the document, whereas the constructor and setElementIds take ids as
 * given. Visiting the fields also removes the empty id that a deleted element leaves behind.
 */
#include "SelectionFilterElement.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<SelectionFilterElement> selectionFilterFactory;

} // namespace

SelectionFilterElement::SelectionFilterElement(const AString& name, Set<ElementId> ids) : m_ids(std::move(ids))
{
    setName(name);
}

Map<AString, ElementId> SelectionFilterElement::allByName(const ADocument& document)
{
    Map<AString, ElementId> filters;
    // If two filters share a name, emplace keeps the first and passes over the other.
    for (const ElementId id : document.idsOf<SelectionFilterElement>())
        filters.emplace(document.getElement(id)->getName(), id);
    return filters;
}

void SelectionFilterElement::addSet(const Set<ElementId>& ids)
{
    const Edit edit(*this);
    for (const ElementId id : ids) {
        // The filter also refuses itself as a member.
        if (const Element* element = linked(id); element && element != this && !element->isTransient())
            m_ids.insert(id);
    }
}

void SelectionFilterElement::removeSet(const Set<ElementId>& ids)
{
    const Edit edit(*this);
    for (const ElementId id : ids)
        m_ids.erase(id);
}

void SelectionFilterElement::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("elements", m_ids);
    m_ids.erase(ElementId()); // What the link to a deleted element has become.
}

// The validity check matters most when inverted: an id that names no element is in no filter and
// would otherwise pass. Only the element's own id is looked up, not that of its group.
bool elementPassesFilterPotentiallyInverted(const ADocument* document, const SelectionFilterElement* filter,
                                            ElementId element, bool inverted)
{
    return document && filter && document->isElementValid(element) && filter->contains(element) != inverted;
}

} // namespace tlv
