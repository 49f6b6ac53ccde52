#include "ElementTransform.h"

#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

/// The elements with each group replaced by its members, each once.
Arr<Element*> withGroupsOpened(ADocument& document, Arr<ElementId> pending, HashSet<ElementId>& seen)
{
    Arr<Element*> elements;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Element* element = document.getElement(pending[i]);
        if (!element || !element->canBeMoved() || !seen.insert(pending[i]).second)
            continue;
        const Arr<ElementId> members = document.elements().membersOf(pending[i]);
        if (members.empty())
            elements.push_back(element);
        pending.insert(pending.end(), members.begin(), members.end());
    }
    return elements;
}

bool comesAlong(const Element& element, const HashSet<ElementId>& moving)
{
    // The longest chain there is: a tag on a door in a wall.
    const Element* carrier = element.getDocument()->getElement(element.getCarrierId());
    return carrier && (moving.contains(carrier->getId()) || moving.contains(carrier->getCarrierId()));
}

} // namespace

void transformElements(ADocument& document, const Arr<ElementId>& ids, const Trf& trf)
{
    HashSet<ElementId> moving;
    for (Element* element : withGroupsOpened(document, ids, moving)) {
        if (!comesAlong(*element, moving))
            element->transform(trf);
    }
}

} // namespace tlv
