/*
 * Takes an element's modifiable parameter values as a set, applies such a set to another element,
 * and compares two sets.
 */
#include "ParamSet.h"

#include "ParamTable.h"
#include "TalvoDB/Elements/Element.h"

#include <algorithm>

namespace tlv {

ParamSet paramSetOf(const Element& element)
{
    ParamSet values;
    for (const ParamBinding& binding : element.parameters()) {
        if (const ElementId id = binding.definition->getId(); element.isParamModifiable(id))
            values.emplace(id, binding.get(element));
    }
    return values;
}

void copyParams(const ParamSet& from, Element& to)
{
    for (const auto& [id, value] : from) {
        // Skips values that already match exactly. The result is dropped on purpose, so one
        // refused value does not stop the rest.
        if (to.getParam(id) != value)
            std::ignore = to.setParam(id, value);
    }
}

bool paramSetsAreEqual(const ParamSet& a, const ParamSet& b)
{
    // Compares pair by pair, so ids and sizes must agree too, while doubles may differ by
    // rounding.
    return std::ranges::equal(a, b, [](const auto& first, const auto& second) {
        return first.first == second.first && ParamDef::areValuesEqual(first.second, second.second);
    });
}

} // namespace tlv
