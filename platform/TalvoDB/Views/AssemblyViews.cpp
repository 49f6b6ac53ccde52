/*
 * Tests elements against the assembly that a view shows, by comparing their assemblyOf facts.
 */
#include "AssemblyViews.h"

#include "DBView.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>

namespace tlv {

bool containsAssemblyMemberOfAssemblyView(const Arr<ElementId>& elements, const DBView* view)
{
    const ElementId assembly = view && view->isAssemblyView() ? view->fact(assemblyOf) : ElementId();
    // The validity check keeps elements of no assembly from matching a view without one.
    return assembly.isValid() && std::any_of(elements.begin(), elements.end(), [&](ElementId id) {
               const Element* element = view->getDocument()->getElement(id);
               return element && element->fact(assemblyOf) == assembly;
           });
}

} // namespace tlv
