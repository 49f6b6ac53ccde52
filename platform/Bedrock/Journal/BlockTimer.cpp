#include "BlockTimer.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Text/AString.h"
#include "FYI.h"

#include <chrono>

namespace tlv {

namespace {

DebugModes::DebugMode blockTimerForceXml{"BlockTimer_ForceXML", DebugModes::Category::Tracing,
                                         "Write each block timing as an XML element too."};

int disabledTimers = 0;

} // namespace

std::uint32_t getTickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

BlockTimer::BlockTimer(const char* name, const DebugModes::DebugMode& enabled, double thresholdSeconds)
    : BlockTimer(enabled.isSet() ? name : nullptr, thresholdSeconds)
{
}

BlockTimer::BlockTimer(const char* name, double thresholdSeconds)
    : m_name(name), m_threshold(thresholdSeconds), m_start(m_name ? getTickCount() : 0)
{
}

BlockTimersDisabled::BlockTimersDisabled()
{
    ++disabledTimers;
}

BlockTimersDisabled::~BlockTimersDisabled()
{
    --disabledTimers;
}

bool BlockTimersDisabled::isActive()
{
    return disabledTimers > 0;
}

BlockTimer::~BlockTimer()
{
    if (!m_name || BlockTimersDisabled::isActive())
        return;
    const double seconds = std::chrono::duration<double>(std::chrono::milliseconds(getTickCount() - m_start)).count();
    if (seconds < m_threshold)
        return;
    FYI::fyiComment(AString::format("%.3f s: %s", seconds, m_name));
    if (blockTimerForceXml.isSet())
        FYI::fyiComment(AString::format("<BlockTimer name=\"%s\" seconds=\"%.3f\"/>", m_name, seconds));
}

} // namespace tlv
