#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Parameters/ParamStorage.h"

namespace tlv {

/// The key of a rarely set property of an element or a document, declared beside the code that asks for it:
///
///     inline constexpr Fact<bool> isUnplaced{"unplaced"};
///     if (element.fact(isUnplaced)) ...
///
/// `T` is a bool, int, enumeration, double, `AString` or `ElementId`; a fact that was never set is `T()`.
/// The name is unique, and is what files store.
template <class T>
struct Fact {
    const char* name;
};

/// The facts that were set on one object. Costs nothing while there are none.
class FactSet {
public:
    template <class T>
    T get(Fact<T> key) const
    {
        const ParamStorage* value = m_facts.empty() ? nullptr : find(key.name);
        return value ? value->as<T>() : T();
    }

    template <class T>
    void set(Fact<T> key, const std::type_identity_t<T>& value)
    {
        store(key.name, value == T() ? ParamStorage() : ParamStorage::of(value));
    }

    void visitFields(FieldVisitor& visit);

private:
    const ParamStorage* find(const char* name) const;
    void store(const char* name, ParamStorage value);

    Arr<std::pair<AString, ParamStorage>> m_facts;
};

} // namespace tlv
