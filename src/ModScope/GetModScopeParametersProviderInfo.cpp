/*
 * Gathers the provider slots that apply to an element's class, narrows them for mixed selections,
 * and has a slot describe its providers. Slots are collected through `addTo`, which keeps the list
 * free of duplicates. `intersect` compares the keys given at construction, so `describe` need not
 * run for it.
 */
#include "GetModScopeParametersProviderInfo.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Elements/Element.h"

#include <algorithm>

namespace tlv {

GetModScopeParametersProviderInfo::GetModScopeParametersProviderInfo(const ARuntimeClass* elementClass,
                                                                     Arr<AString> keys)
    : DetachedVirtualSlot(s_registrar(), elementClass), m_keys(std::move(keys))
{
}

DetachedVirtualSlot::StaticRegistrar& GetModScopeParametersProviderInfo::s_registrar()
{
    static StaticRegistrar registrar("GetModScopeParametersProviderInfo", Lookup::Exact);
    return registrar;
}

const GetModScopeParametersProviderInfo* GetModScopeParametersProviderInfo::getSlot(const ARuntimeClass* elementClass)
{
    return static_cast<const GetModScopeParametersProviderInfo*>(DetachedVirtualSlot::get(elementClass, s_registrar()));
}

void GetModScopeParametersProviderInfo::get(const ARuntimeClass* elementClass, Slots* out)
{
    for (const ARuntimeClass* level = elementClass; level; level = level->getBaseClass()) {
        if (const auto* slot = getSlot(level))
            slot->addTo(*out);
        // Tested after the level's slot is added, so the slot of `Element` itself still counts.
        if (level == Element::s_GetARunTimeClass())
            break;
    }
}

void GetModScopeParametersProviderInfo::intersect(const GetModScopeParametersProviderInfo* a,
                                                  const GetModScopeParametersProviderInfo* b, Slots* out)
{
    const auto isKeyOfB = [b](const AString& key) { return contains(b->m_keys, key); };
    // One shared key is enough, and both slots are then added whole: keys {A, B} and {B, C} give
    // both slots, not only B. A slot matches itself even without keys. Neither pointer may be
    // null.
    if (a == b || std::any_of(a->m_keys.begin(), a->m_keys.end(), isKeyOfB)) {
        a->addTo(*out);
        b->addTo(*out);
    }
}

void GetModScopeParametersProviderInfo::call(const GetModScopeParametersProviderInfo* slot,
                                             const GetParametersProviderOptions& options,
                                             Arr<ModScopeParametersProviderInfo>* infos)
{
    if (infos)
        slot->describe(options, *infos);
    else
        dbgWarn("pInfos must be not be null for collectiong ModScopeParamsProviderInfo");
}

void GetModScopeParametersProviderInfo::addTo(Slots& slots) const
{
    if (!contains(slots, this))
        slots.push_back(this);
}

} // namespace tlv
