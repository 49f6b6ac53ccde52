/*
 * Formats the current time in UTC, or returns a fixed text while a process-wide flag is set; each
 * guard puts back the value it found, so nested guards must end in reverse order.
 */
#include "GSystem.h"

#include <ctime>

namespace tlv {
namespace {

bool constantStamp = false;
constexpr const char* theConstantStamp = "2000-01-01T00:00:00Z";

} // namespace

AString GSystem::dateTimeStamp()
{
    if (constantStamp)
        return theConstantStamp;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // Room for the 20 characters and the terminator.
    char text[sizeof "2000-01-01T00:00:00Z"]{};
    std::strftime(text, sizeof text, "%FT%TZ", gmtime_r(&now, &utc));
    return text;
}

GSystem::ConstantDateTimeStamp::ConstantDateTimeStamp() : m_wasConstant(constantStamp)
{
    constantStamp = true;
}

GSystem::ConstantDateTimeStamp::~ConstantDateTimeStamp()
{
    constantStamp = m_wasConstant;
}

} // namespace tlv
