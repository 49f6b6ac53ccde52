#include "PickNesting.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

namespace {

bool asksToPrecedeAssemblyOf(const Element& component, const Element& other)
{
    const ElementId whole = other.fact(superComponent);
    return component.fact(precedesAssembly) == (whole.isValid() ? whole : other.getId());
}

const Element* holderOf(const Element& component)
{
    const ElementId whole = component.fact(superComponent);
    return component.getDocument()->getElement(whole.isValid() ? whole : component.getGroupId());
}

} // namespace

bool hasRepFlagInView(const DBView& view, const Element& element, GRepFlag flag)
{
    const auto graphics = view.getGRep_Impl(element.getId());
    return graphics && graphics->hasRepFlag(flag);
}

bool isNestedIn(const DBView& view, const Element& inner, const Element& outer)
{
    if (asksToPrecedeAssemblyOf(outer, inner))
        return true;
    if (asksToPrecedeAssemblyOf(inner, outer) || !holderOf(inner) ||
        !hasRepFlagInView(view, inner, GRepFlag::IsComponent))
        return false;

    Arr<const Element*> passed;
    for (const Element* holder = holderOf(inner); holder && !contains(passed, holder); holder = holderOf(*holder)) {
        if (!hasRepFlagInView(view, *holder, GRepFlag::HasComponents))
            return false;
        if (holder == &outer)
            return true;
        passed.push_back(holder);
    }
    return false;
}

} // namespace tlv
