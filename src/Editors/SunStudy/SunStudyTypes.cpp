/*
 * Switches a sun study to another kind and fits its dates, times and step to that kind.
 * `switchSunStudyType` sets the type and the frame first, then hands over to the initializer of
 * the new kind. Both initializers work on local copies of start and end, take sunrise and sunset
 * from the day of the original start, and correct the start before the end that depends on it.
 */
#include "SunStudyTypes.h"

#include "TalvoDB/Sun/ViewSunStudy.h"

#include <algorithm>

namespace tlv {
namespace {

/// The largest step that a single-day study keeps.
constexpr SunStudyTimeInterval longestSingleDayStep = SunStudyTimeInterval::OneHour;

// Puts the hour and minute of `timeOfDay` on the day of `date`, with the seconds set to zero.
SunTime sameDate(const SunClock& clock, SunTime date, SunTime timeOfDay)
{
    const DateParts time = clock.parts(timeOfDay);
    return clock.atTimeOfDay(date, time.hour, time.minute, 0);
}

/// Hours and minutes, the seconds left out.
int minutesOfDay(const SunClock& clock, SunTime time)
{
    const DateParts parts = clock.parts(time);
    return parts.hour * 60 + parts.minute;
}

} // namespace

void switchSunStudyType(SunAndShadowSettings* settings, SunAndShadowType type)
{
    if (!settings || settings->getSunAndShadowType() == type)
        return;
    // The old kind must be read before it is overwritten, because `followKindChange` needs it.
    const SunAndShadowType before = settings->getSunAndShadowType();
    settings->setSunAndShadowType(type);
    ViewSunStudy::followKindChange(*settings, before);
    settings->setActiveFrame(1.0);
    switch (type) {
    case SunAndShadowType::SingleDay:
        initSingleDaySunStudy(settings);
        break;
    case SunAndShadowType::MultiDay:
        initMultiDaySunStudy(settings);
        break;
    case SunAndShadowType::Still: {
        const SunTime start = settings->getStartDateAndTime_();
        const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);
        settings->setStartDateAndTime(std::min(std::max(start, sunrise), sunset));
        break;
    }
    case SunAndShadowType::Lighting:
        break;
    }
    settings->markTouched();
}

void initSingleDaySunStudy(SunAndShadowSettings* settings)
{
    const SunClock clock = settings->getClock();
    SunTime start = settings->getStartDateAndTime_();
    SunTime end = settings->getEndDateAndTime_();
    const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);

    if (settings->getTimeInterval() > longestSingleDayStep)
        settings->setTimeInterval(longestSingleDayStep);
    if (settings->getSunriseToSunset()) {
        settings->setStartDateAndTime(sunrise);
        settings->setEndDateAndTime(sunset);
        return;
    }
    if (clock.midnightOf(end) != clock.midnightOf(start))
        end = sameDate(clock, start, end);
    // The start is limited first, so that the end can be held at or after it. With sunset at
    // 20:00, a study from 21:00 to 22:00 shrinks to 20:00 for both.
    start = std::min(std::max(start, sunrise), sunset);
    end = std::max(std::min(end, sunset), start);
    settings->setStartDateAndTime(start);
    settings->setEndDateAndTime(end);
}

void initMultiDaySunStudy(SunAndShadowSettings* settings)
{
    const SunClock clock = settings->getClock();
    SunTime start = settings->getStartDateAndTime_();
    SunTime end = settings->getEndDateAndTime_();
    const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);

    settings->setTimeInterval(SunStudyTimeInterval::OneDay);
    start = std::max(start, sunrise);
    // Stepping back an hour from sunset leaves room for the hour that the study needs between its
    // times of day.
    if (start > sunset)
        start = sunset - secondsPerHour;
    // An end less than a week after the start's date moves to exactly a week after it and keeps
    // its clock time: from 1 June, an end on 3 June at 15:00 becomes 8 June at 15:00.
    if (clock.midnightOf(start) + secondsPerWeek > clock.midnightOf(end))
        end = sameDate(clock, start, end) + secondsPerWeek;
    if (minutesOfDay(clock, end) > minutesOfDay(clock, sunset))
        end = sameDate(clock, end, sunset);
    // The times of day lie at least an hour apart, whatever the dates: a start at 14:30 turns an
    // end at 15:00 into 15:30.
    if (minutesOfDay(clock, start) + 60 > minutesOfDay(clock, end))
        end = sameDate(clock, end, start) + secondsPerHour;
    settings->setStartDateAndTime(start);
    settings->setEndDateAndTime(end);
}

} // namespace tlv
