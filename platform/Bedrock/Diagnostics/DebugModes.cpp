#include "DebugModes.h"

#include "Bedrock/Objects/Singleton.h"
#include "Bedrock/Options/Options.h"
#include "DbgWarn.h"

namespace tlv::DebugModes {
namespace {

auto& modesByName()
{
    return singleton<Map<std::string_view, DebugMode*>>();
}

} // namespace

DebugMode::DebugMode(const char* name, Category category, const char* description)
    : m_name(name), m_category(category), m_description(description)
{
    if (!modesByName().try_emplace(name, this).second)
        dbgWarn(AString::format("The debug switch %s is defined twice.", name));
}

DebugMode::~DebugMode()
{
    if (find(m_name) == this)
        modesByName().erase(m_name);
}

bool DebugMode::isSet() const
{
    if (!m_on)
        m_on = getOptions()->getProfileInt("DebugModes", m_name, 0) != 0;
    return *m_on;
}

DebugMode* find(std::string_view name)
{
    auto* const* mode = findValue(modesByName(), name);
    return mode ? *mode : nullptr;
}

Arr<DebugMode*> all()
{
    Arr<DebugMode*> modes;
    for (const auto& [name, mode] : modesByName())
        modes.push_back(mode);
    return modes;
}

} // namespace tlv::DebugModes
