/*
 * Stores each watch as an element that points at the watched one, and mirrors it in the hasWatches
 * fact of that element. addWatch sets the fact and removeWatchesForElements clears it.
 */
#include "WatchElem.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Selection/SelectionFacts.h"

namespace tlv {
namespace {

const ElementFactory<WatchElem> watchElemFactory;

} // namespace

WatchElem::WatchElem(ElementId watched) : m_watched(watched) {}

void WatchElem::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("watched", m_watched, Link::DiesWith);
}

WatchElem& WatchElem::addWatch(ADocument& document, ElementId watched)
{
    WatchElem& watch = document.add<WatchElem>(watched);
    // An id without an element still gets its watch; only the mark is left out.
    if (Element* element = document.getElement(watched))
        element->setFact(SelectionFacts::hasWatches, true);
    return watch;
}

int WatchElem::removeWatchesForElements(ADocument& document, const Set<ElementId>& ids)
{
    // The ids are gathered first and deleted together after the loop, so the elements are not
    // changed while they are walked.
    Arr<ElementId> watches;
    for (const ElementId id : document.idsOf<WatchElem>()) {
        if (ids.contains(document.getElement<WatchElem>(id)->getWatchedId()))
            watches.push_back(id);
    }
    document.deleteElementsAndChildren(watches);
    for (const ElementId id : ids) {
        // The fact is written only where it is set, so elements that nobody watched stay
        // untouched.
        if (Element* element = document.getElement(id); element && element->fact(SelectionFacts::hasWatches))
            element->setFact(SelectionFacts::hasWatches, false);
    }
    return static_cast<int>(watches.size());
}

} // namespace tlv
