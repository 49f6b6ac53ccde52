/*
 * Enters each slot in its family's registrar, a map keyed by run-time class, and takes it out
 * again on destruction. Lookup starts at the class asked for and may climb its bases.
 */
#include "DetachedVirtualSlot.h"

#include "AObject.h"
#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

DetachedVirtualSlot::DetachedVirtualSlot(StaticRegistrar& registrar, const ARuntimeClass* runtimeClass)
    : m_registrar(registrar), m_class(runtimeClass)
{
    fatalAssert(runtimeClass != nullptr);
    if (!registrar.m_slots.try_emplace(runtimeClass, this).second)
        dbgWarn(AString::format("%s already has a %s slot.", runtimeClass->GetDebugName(), registrar.m_familyName));
}

DetachedVirtualSlot::~DetachedVirtualSlot()
{
    // A duplicate that stayed out must not erase the entry of the slot that came first.
    if (auto* const* slot = findValue(m_registrar.m_slots, m_class); slot && *slot == this)
        m_registrar.m_slots.erase(m_class);
}

DetachedVirtualSlot* DetachedVirtualSlot::get(const ARuntimeClass* runtimeClass, const StaticRegistrar& registrar)
{
    for (const ARuntimeClass* level = runtimeClass; level; level = level->getBaseClass()) {
        if (auto* const* slot = findValue(registrar.m_slots, level))
            return *slot;
        if (registrar.m_lookup == Lookup::Exact)
            break;
    }
    return nullptr;
}

} // namespace tlv
