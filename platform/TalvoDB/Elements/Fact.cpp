#include "Fact.h"

#include "FieldVisitor.h"

#include <algorithm>

namespace tlv {

const ParamStorage* FactSet::find(const char* name) const
{
    const AString key(name);
    const auto fact = std::ranges::find_if(m_facts, [&](const auto& entry) { return entry.first == key; });
    return fact == m_facts.end() ? nullptr : &fact->second;
}

// Kept in the order of their names, so that equal facts make equal bytes.
void FactSet::store(const char* name, ParamStorage value)
{
    const AString key(name);
    std::erase_if(m_facts, [&](const auto& entry) { return entry.first == key; });
    if (value.isEmpty())
        return;
    const auto next = std::ranges::find_if(m_facts, [&](const auto& entry) { return key < entry.first; });
    m_facts.emplace(next, key, std::move(value));
}

void FactSet::visitFields(FieldVisitor& visit)
{
    visit("", m_facts);
}

} // namespace tlv
