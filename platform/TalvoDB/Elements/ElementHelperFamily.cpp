/*
 * Resolves an id to an element's class at once, or to the element at each later call.
 */
#include "ElementHelperFamily.h"

#include "TalvoDB/Document/ADocument.h"

namespace tlv {

const ARuntimeClass* HelperElementLookup::getRuntimeClass(const ADocument* document, ElementId id)
{
    const Element* element = document ? document->getElement(id) : nullptr;
    return element ? element->getRuntimeClass() : nullptr;
}

std::function<Element*()> HelperElementLookup::getLookupFunction(ADocument* document, ElementId id)
{
    // Captures the id, not the element, so no stale pointer is kept.
    return [link = ProxyLink<ADocument>(document), id] { return link ? link->getElement(id) : nullptr; };
}

} // namespace tlv
