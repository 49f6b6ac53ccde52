/*
 * Converts between SunTime, whole seconds since the start of 1970 in UTC, and dates and clock
 * times in one time zone, using the date library's zone data. A SunClock settles on its zone when
 * it is constructed. Composing goes through fromLocal, which resolves clock times that a daylight
 * saving change skips or repeats and refuses moments before 1970; parts goes the other way.
 */
#include "SunTime.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>

namespace tlv {
namespace {

constexpr int firstYear = 1970;
constexpr int lastMonth = 12;
constexpr int lastDay = 31;
constexpr int lastHour = 23;
constexpr int lastMinute = 59;

// The library throws for a name it does not know; null lets callers choose a fallback.
const date::time_zone* findZone(const std::string& name)
{
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

const date::time_zone* processZone()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // TZ may carry a leading colon, which is not part of the zone's name: ":Europe/Paris" is
        // looked up as "Europe/Paris".
        const std::string name(*tz == ':' ? tz + 1 : tz);
        if (const date::time_zone* zone = findZone(name))
            return zone;
    }
    try {
        return date::current_zone();
    } catch (const std::exception&) {
        return findZone("UTC");
    }
}

const date::time_zone* zoneOf(const void* zone)
{
    return static_cast<const date::time_zone*>(zone);
}

using Seconds = date::sys_seconds;

} // namespace

DateCompositionException::DateCompositionException(const FunctionId& thrower)
    : InvalidOperationException(thrower, "The date cannot be shown: a sun study's dates lie between 1970 and 3000.")
{
}

SunClock::SunClock(const AString& zoneName) : m_zoneName(zoneName)
{
    // An empty or unknown name falls back to the zone of the process, while m_zoneName keeps the
    // name as given. Use isKnownZone to tell whether a name is really found.
    const date::time_zone* zone = zoneName.empty() ? nullptr : findZone(zoneName.utf8());
    m_zone = zone ? zone : processZone();
}

bool SunClock::isKnownZone(const AString& zoneName)
{
    return !zoneName.empty() && findZone(zoneName.utf8()) != nullptr;
}

DateParts SunClock::parts(SunTime time) const
{
    const auto local = zoneOf(m_zone)->to_local(Seconds(std::chrono::seconds(time)));
    const auto days = date::floor<date::days>(local);
    const date::year_month_day ymd(days);
    const date::hh_mm_ss clock(local - days);
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(clock.hours().count()),
            int(clock.minutes().count()),
            int(clock.seconds().count())};
}

SunTime SunClock::compose(int year, int month, int day, int hour, int minute, int second) const
{
    // The one difference from composeRunningOn, which sets no upper limit on the day. 31 April
    // still passes here and becomes 1 May; day 32 is refused.
    if (day < 1 || day > lastDay)
        throw DateCompositionException(FunctionId());
    return composeRunningOn(year, month, day, hour, minute, second);
}

SunTime SunClock::composeRunningOn(int year, int month, int day, int hour, int minute, int second) const
{
    if (year < firstYear || month < 1 || month > lastMonth || day < 1 || hour < 0 || hour > lastHour || minute < 0 ||
        minute > lastMinute || second < 0 || second > lastMinute)
        throw DateCompositionException(FunctionId());
    // A day past the end of its month runs on into the next, as the calendar's own arithmetic does.
    const date::local_days days =
        date::local_days(date::year(year) / date::month(unsigned(month)) / 1) + date::days(day - 1);
    // Counted from the first of the month: 30 February 2023 is 1 February plus 29 days, which is 2
    // March.
    const date::local_seconds local =
        days + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
    return fromLocal(local.time_since_epoch().count());
}

SunTime SunClock::fromLocal(long long localSeconds) const
{
    const date::local_seconds local{std::chrono::seconds(localSeconds)};
    const date::local_info info = zoneOf(m_zone)->get_info(local);
    Seconds moment;
    // When clocks jump from 02:00 to 03:00, 02:30 does not exist and becomes the moment of the
    // jump. When an hour repeats, the offset before the change is used, giving the earlier of the
    // two moments.
    if (info.result == date::local_info::nonexistent)
        moment = info.second.begin;
    else
        moment = Seconds((local - info.first.offset).time_since_epoch());
    // The year check alone does not ensure this: midnight on 1 January 1970 in a zone one hour
    // ahead of UTC is -3600.
    if (moment.time_since_epoch().count() < 0)
        throw DateCompositionException(FunctionId());
    return moment.time_since_epoch().count();
}

SunTime SunClock::addDays(SunTime time, int days) const
{
    // Days are added to the local time, so 09:00 stays 09:00 across a daylight saving change,
    // where adding 86400 seconds would shift it by the change.
    const auto local = zoneOf(m_zone)->to_local(Seconds(std::chrono::seconds(time)));
    return fromLocal((local + date::days(days)).time_since_epoch().count());
}

SunTime SunClock::compose(const DateParts& p) const
{
    return compose(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

SunTime SunClock::atTimeOfDay(SunTime date, int hour, int minute, int second) const
{
    const DateParts day = parts(date);
    return compose(day.year, day.month, day.day, hour, minute, second);
}

double SunClock::hoursOfDay(SunTime time) const
{
    // For example, 13:30:36 gives 13 + 0.5 + 0.01 = 13.51.
    const DateParts p = parts(time);
    return p.hour + p.minute / 60.0 + p.second / 3600.0;
}

std::int64_t SunClock::utcOffset(SunTime time) const
{
    // In seconds, positive east of UTC, with any daylight saving in force at that moment included.
    return zoneOf(m_zone)->get_info(Seconds(std::chrono::seconds(time))).offset.count();
}

SunTime ctimeFromDateParts(const SunClock& clock, int year, int month, int day, int hour, int minute, int second)
{
    return clock.compose(year, month, day, hour, minute, second);
}

double compareTimeOfDay(const SunClock& clock, SunTime a, SunTime b)
{
    // The dates are ignored. The result is in hours and negative when a is earlier in its day:
    // 09:00 against 10:30 gives -1.5.
    return clock.hoursOfDay(a) - clock.hoursOfDay(b);
}

} // namespace tlv
