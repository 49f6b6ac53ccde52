#pragma once

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>

namespace tlv {

/// A moment of a sun study: seconds since 1970-01-01 00:00:00 UTC.
using SunTime = std::int64_t;

inline constexpr SunTime secondsPerMinute = 60;
inline constexpr SunTime secondsPerHour = 3600;
inline constexpr SunTime secondsPerDay = 86400;
inline constexpr SunTime secondsPerWeek = 7 * secondsPerDay;

/// The calendar parts of a moment in one time zone. Month 1 to 12, the year in full.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateParts&, const DateParts&) = default;
};

/// A date or time that cannot be composed: before 1970, or parts out of range.
class DateCompositionException : public InvalidOperationException {
public:
    explicit DateCompositionException(const FunctionId& thrower);
};

/// Local time in one zone of the time-zone database: the site's, or the process's when the site names none.
class SunClock {
public:
    /// An empty name is the process's zone (`TZ`, else the system's).
    explicit SunClock(const AString& zoneName = {});

    /// Whether the database knows the zone. An empty name is not one.
    static bool isKnownZone(const AString& zoneName);

    const AString& zoneName() const { return m_zoneName; }

    DateParts parts(SunTime time) const;
    /// Throws `DateCompositionException` for a year before 1970 or parts out of range. A local time that a change of
    /// clocks skips is read as the moment of the change.
    SunTime compose(int year, int month, int day, int hour, int minute, int second) const;
    SunTime compose(const DateParts& parts) const;
    /// As `compose`, but the day may run on past the end of the month, any number of days.
    SunTime composeRunningOn(int year, int month, int day, int hour, int minute, int second) const;
    /// The same local time of day, `days` later.
    SunTime addDays(SunTime time, int days) const;

    /// The same local date at another time of day.
    SunTime atTimeOfDay(SunTime date, int hour, int minute, int second) const;
    SunTime midnightOf(SunTime time) const { return atTimeOfDay(time, 0, 0, 0); }
    /// Hours since local midnight, seconds included.
    double hoursOfDay(SunTime time) const;
    /// The offset of local time from UTC at that moment, in seconds.
    std::int64_t utcOffset(SunTime time) const;

private:
    SunTime fromLocal(long long localSeconds) const;

    const void* m_zone = nullptr;
    AString m_zoneName;
};

/// Composes a local time of `clock` from its calendar parts.
SunTime ctimeFromDateParts(const SunClock& clock, int year, int month, int day, int hour, int minute, int second);

/// The difference of the two times of day in hours, the dates ignored: negative when `a` is earlier in its day.
double compareTimeOfDay(const SunClock& clock, SunTime a, SunTime b);

} // namespace tlv
