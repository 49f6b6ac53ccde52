#pragma once

#include "TalvoDB/Parameters/ParamDef.h"

#include <functional>

namespace tlv {

class Element;

/// How the elements of a class read and write one parameter.
struct ParamBinding {
    const ParamDef* definition;
    std::function<ParamStorage(const Element&)> get;
    std::function<void(Element&, const ParamStorage&)> set; ///< empty when the parameter is computed
};

/// A parameter that is computed from the element.
template <class Class, class Value>
ParamBinding bindParam(const ParamDef& definition, Value (Class::*get)() const)
{
    return {&definition,
            [get](const Element& element) { return ParamStorage::of((static_cast<const Class&>(element).*get)()); }};
}

/// A parameter that is a field of the element, reached through its accessors.
template <class Class, class Value, class Argument>
ParamBinding bindParam(const ParamDef& definition, Value (Class::*get)() const, void (Class::*set)(Argument))
{
    ParamBinding binding = bindParam(definition, get);
    binding.set = [set](Element& element, const ParamStorage& value) {
        (static_cast<Class&>(element).*set)(value.as<std::remove_cvref_t<Argument>>());
    };
    return binding;
}

/// A parameter without a field of its own: only elements whose value differs from `initial` store it.
ParamBinding storedParam(const ParamDef& definition, ParamStorage initial);

/// The parameters of a class, shared by all its elements:
///
///     const ParamTable& Wall::parameters() const
///     {
///         static const ParamTable table(Element::parameters(), {bindParam(height, &Wall::height, &Wall::setHeight)});
///         return table;
///     }
class ParamTable {
public:
    ParamTable(std::initializer_list<ParamBinding> bindings) : m_bindings(bindings) {}

    /// The parameters of a base class and more. A binding replaces the inherited one of the same definition.
    ParamTable(const ParamTable& inherited, std::initializer_list<ParamBinding> bindings);

    const ParamBinding* find(ElementId parameter) const;

    auto begin() const { return m_bindings.begin(); }
    auto end() const { return m_bindings.end(); }

private:
    Arr<ParamBinding> m_bindings;
};

} // namespace tlv
