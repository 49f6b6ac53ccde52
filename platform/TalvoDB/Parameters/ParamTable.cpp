/*
 * Binds parameters to the elements of a class, either through a stored list on the element or
 * through a table that merges its own bindings with the inherited ones. A stored parameter appears
 * in the element's list only while its value differs from the initial one.
 */
#include "ParamTable.h"

#include "TalvoDB/Elements/Element.h"

#include <algorithm>

namespace tlv {

/// The values that an element stores for parameters without a field, in the order of their ids.
struct StoredParamAccess {
    // An entry whose type differs from that of the initial value is passed over, so a caller gets
    // the type that the parameter was bound with.
    static ParamStorage get(const Element& element, ElementId parameter, const ParamStorage& initial)
    {
        for (const auto& [id, value] : element.m_storedParams) {
            if (id == parameter.value() && value.type() == initial.type())
                return value;
        }
        return initial;
    }

    static void set(Element& element, ElementId parameter, const ParamStorage& value, const ParamStorage& initial)
    {
        // An unchanged value returns before the Edit is opened, so it does not count as an edit of
        // the element.
        if (value == get(element, parameter, initial))
            return;
        const Element::Edit edit(element);
        auto& stored = element.m_storedParams;
        const std::int64_t id = parameter.value();
        std::erase_if(stored, [id](const auto& entry) { return entry.first == id; });
        // Inserting before the first greater id keeps the list sorted: with ids 3 and 9 stored, 5
        // goes between them. The initial value itself is not stored.
        if (value != initial)
            stored.emplace(std::ranges::find_if(stored, [id](const auto& e) { return e.first > id; }), id, value);
    }
};

ParamBinding storedParam(const ParamDef& definition, ParamStorage initial)
{
    // The closures hold copies of the id and the initial value, but the binding points to the
    // definition, which must outlive it.
    const ElementId id = definition.getId();
    return {&definition, [=](const Element& element) { return StoredParamAccess::get(element, id, initial); },
            [=](Element& element, const ParamStorage& value) { StoredParamAccess::set(element, id, value, initial); }};
}

ParamTable::ParamTable(const ParamTable& inherited, std::initializer_list<ParamBinding> bindings) : m_bindings(bindings)
{
    for (const ParamBinding& binding : inherited) {
        // The own bindings are already in the list, so they win over inherited ones with the same
        // id.
        if (!find(binding.definition->getId()))
            m_bindings.push_back(binding);
    }
}

const ParamBinding* ParamTable::find(ElementId parameter) const
{
    const auto binding = std::ranges::find(m_bindings, parameter, [](const auto& b) { return b.definition->getId(); });
    return binding == m_bindings.end() ? nullptr : &*binding;
}

} // namespace tlv
