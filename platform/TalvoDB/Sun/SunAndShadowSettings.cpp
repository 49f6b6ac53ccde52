/*
 * Derives what a sun study shows from a few stored fields: a period, a step, an active frame and a
 * dome. The main path runs from the active frame to a moment, from the moment to a sun direction,
 * and from there to a point on the dome. Site and time zone are read from the document at each
 * call, so no derived value is stored that could go stale.
 */
#include "SunAndShadowSettings.h"

#include "SiteLocation.h"
#include "SunSimulation.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

const ElementFactory<SunAndShadowSettings> sunAndShadowSettingsFactory;

// Indexed by the value of `SunStudyTimeInterval`, so the order here must match the enum.
constexpr SunTime intervalSteps[] = {5 * secondsPerMinute, 15 * secondsPerMinute, 30 * secondsPerMinute, secondsPerHour,
                                     secondsPerDay};
constexpr double degreesPerTurn = 360;
constexpr double highestAltitude = 90;
/// The sun's glyph, as a share of the dome's radius.
constexpr double sunGlyphShare = 0.035;
constexpr double smallestDome = 1;

// Counts calendar dates, not elapsed seconds: 23:00 to 01:00 the next morning is one day.
int daysBetween(const SunClock& clock, SunTime from, SunTime to)
{
    const DateParts a = clock.parts(from), b = clock.parts(to);
    const auto dayNumber = [](const DateParts& p) {
        // Days since a fixed date, for the difference only.
        const int y = p.month <= 2 ? p.year - 1 : p.year;
        const int era = y / 400;
        const int yoe = y - era * 400;
        // Months count from March, so the leap day comes last in its year. 28 February 2024 is day
        // 364 of the year begun in March 2023 and 1 March is day 0 of the next; their day numbers
        // differ by 2.
        const int doy = (153 * (p.month + (p.month > 2 ? -3 : 9)) + 2) / 5 + p.day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe;
    };
    return dayNumber(b) - dayNumber(a);
}

} // namespace

SunTime stepOf(SunStudyTimeInterval interval)
{
    // A value outside the enum takes the nearest step instead of reading past the table.
    return intervalSteps[std::clamp(int(interval), 0, int(std::size(intervalSteps)) - 1)];
}

SunAndShadowSettings::SunAndShadowSettings(const AString& name, SunAndShadowType type) : m_type(type)
{
    setName(name);
}

Arr<ElementId> SunAndShadowSettings::presetsOf(const ADocument& document, SunAndShadowType type)
{
    Arr<ElementId> presets;
    for (const ElementId id : document.idsOf<SunAndShadowSettings>()) {
        const auto* study = document.getElement<SunAndShadowSettings>(id);
        if (study && !study->isTransient() && study->getSunAndShadowType() == type)
            presets.push_back(id);
    }
    std::ranges::sort(presets, [&](ElementId a, ElementId b) {
        return document.getElement(a)->getName().compareNoCase(document.getElement(b)->getName()) < 0;
    });
    return presets;
}

double SunAndShadowSettings::getActiveFrame() const
{
    // A running simulation's frame wins over the stored one.
    const std::optional<double> simulated =
        getDocument() ? SunSimulation::frameOf(*getDocument(), getId()) : std::nullopt;
    return std::clamp(simulated.value_or(m_activeFrame), 1.0, std::max(1.0, getTotalFrames()));
}

double SunAndShadowSettings::getStoredActiveFrame() const
{
    return std::clamp(m_activeFrame, 1.0, std::max(1.0, getTotalFrames()));
}

// The inner `fmod` keeps the sign, so a turn is added before the second: -90 becomes 270, and 450
// becomes 90. NaN and infinities leave the value unchanged.
void SunAndShadowSettings::setLightingAzimuth(double degrees)
{
    if (std::isfinite(degrees))
        modify(m_lightingAzimuth, std::fmod(std::fmod(degrees, degreesPerTurn) + degreesPerTurn, degreesPerTurn));
}

void SunAndShadowSettings::setLightingAltitude(double degrees)
{
    if (std::isfinite(degrees))
        modify(m_lightingAltitude, std::clamp(degrees, 0.0, highestAltitude));
}

void SunAndShadowSettings::setSunlightIntensity(int intensity)
{
    modify(m_sunlight, std::clamp(intensity, 0, maxIntensity));
}

void SunAndShadowSettings::setShadowsIntensity(int intensity)
{
    modify(m_shadows, std::clamp(intensity, 0, maxIntensity));
}

void SunAndShadowSettings::getPathCenterRadius(XYZ* center, double* radius) const
{
    if (center)
        *center = m_pathCenter;
    if (radius)
        *radius = m_pathRadius;
}

// The lower limit keeps the radius above zero, as `visitFields` requires.
void SunAndShadowSettings::setPathCenterRadius(const XYZ& center, double radius)
{
    modify(m_pathCenter, center);
    modify(m_pathRadius, std::max(radius, smallestDome));
}

// Needs a study that is in a document; without model geometry the dome stays as it was.
void SunAndShadowSettings::fitToModel()
{
    Outline model;
    const ADocument& document = *getDocument();
    for (const ElementId id : document.elements().all()) {
        const Element* element = document.getElement(id);
        // The study's own dome must not feed into its next size.
        if (!element || element == this || element->isTransient() || element->isElementViewSpecific())
            continue;
        if (const GRepPtr rep = element->getGRep(); rep && rep->getObjectType() == GObjectType::Model)
            model.add(rep->outline());
    }
    if (model.isEmpty())
        return;
    // The dome stands on the ground about the model, whose plan it takes in.
    const XYZ middle = (model.min + model.max) / 2;
    // Half the plan's diagonal would just reach the corners; 0.6 leaves a margin. A plan of 30 by
    // 40 gets a radius of 30, with its corners 25 from the centre.
    setPathCenterRadius(middle.withZ(model.min.z), (model.max - model.min).withZ(0).length() * 0.6);
}

SunClock SunAndShadowSettings::getClock() const
{
    return getDocument() ? SiteLocation::clockOf(*getDocument()) : SunClock();
}

GeoPosition SunAndShadowSettings::getSite() const
{
    return getDocument() ? SiteLocation::positionOf(*getDocument()) : GeoPosition{};
}

SolarDay SunAndShadowSettings::getSolarDay(SunTime time) const
{
    return solarDay(time, getSite(), getClock());
}

SunTime SunAndShadowSettings::getSunrise(SunTime time) const
{
    return getSolarDay(time).sunrise;
}

SunTime SunAndShadowSettings::getSunset(SunTime time) const
{
    return getSolarDay(time).sunset;
}

// Both end dates count: 1 to 3 March is three days.
int SunAndShadowSettings::getDays() const
{
    if (m_type != SunAndShadowType::MultiDay)
        return 1;
    return std::max(1, daysBetween(getClock(), m_start, m_end) + 1);
}

// Counts the start's frame too: 9:00 to 17:00 in steps of 15 minutes is 32 steps and 33 frames.
// The result is at least 1, so callers can divide by it.
double SunAndShadowSettings::getDayFrames_() const
{
    if (!isAnimatedStudy(m_type))
        return 1;
    const SunTime step = stepOf(m_interval);
    if (step >= secondsPerDay)
        return 1;
    const SunClock clock = getClock();
    // A range of days repeats the same window of the day, so its dates are left out of the span.
    const double span = m_type == SunAndShadowType::SingleDay
                            ? double(m_end - m_start)
                            : (clock.hoursOfDay(m_end) - clock.hoursOfDay(m_start)) * double(secondsPerHour);
    return span <= 0 ? 1 : std::floor(span / double(step)) + 1;
}

double SunAndShadowSettings::getTotalFrames() const
{
    return isAnimatedStudy(m_type) ? getDayFrames_() * getDays() : 1;
}

// With 3 days of 33 frames and frame 40 active, the day is 1 and the place in it 6, both counted
// from 0. A normalised 0.5 stays on that day and gives frame 50; a value of 1 across the days
// keeps the place and gives frame 73.
double SunAndShadowSettings::getFrameForParameter_(double value, bool normalised) const
{
    const double dayFrames = getDayFrames_();
    const double current = std::round(getActiveFrame()) - 1;
    const double day = std::floor(current / dayFrames);
    if (normalised)
        return day * dayFrames + 1 + std::round(std::clamp(value, 0.0, 1.0) * (dayFrames - 1));
    const double within = current - day * dayFrames;
    const double newDay = std::round(std::clamp(value, 0.0, 1.0) * (getDays() - 1));
    return newDay * dayFrames + within + 1;
}

// Built from date parts rather than by adding 86400 seconds a day, so the start's time of day is
// kept. The day may run past the end of its month.
SunTime SunAndShadowSettings::dayOfFrame(int dayIndex) const
{
    const SunClock clock = getClock();
    const DateParts start = clock.parts(m_start);
    return clock.composeRunningOn(start.year, start.month, start.day + dayIndex, start.hour, start.minute,
                                  start.second);
}

// With 33 frames a day from 9:00 in steps of 15 minutes, frame 40 has index 39, so day 1 and place
// 6: 10:30 on the second day.
SunTime SunAndShadowSettings::getMomentOfFrame(double frame) const
{
    if (!isAnimatedStudy(m_type))
        return m_start;
    const double dayFrames = getDayFrames_();
    const double index = std::clamp(frame, 1.0, std::max(1.0, getTotalFrames())) - 1;
    const double day = std::min(std::floor(index / dayFrames), double(getDays() - 1));
    const double within = index - day * dayFrames;
    // At a step of one day there is one frame a day, and a fractional frame must not move the time
    // of day.
    const SunTime step = stepOf(m_interval) >= secondsPerDay ? 0 : stepOf(m_interval);
    return dayOfFrame(int(day)) + SunTime(std::llround(within * double(step)));
}

SunPosition SunAndShadowSettings::getSunPosition(SunTime moment) const
{
    if (m_type == SunAndShadowType::Lighting)
        return {m_lightingAzimuth, m_lightingAltitude};
    return solarPosition(moment, getSite());
}

XYZ SunAndShadowSettings::domePoint(const SunPosition& position) const
{
    return m_pathCenter + towardsSun(position) * m_pathRadius;
}

XYZ SunAndShadowSettings::getSunCenter(SunTime moment) const
{
    return domePoint(getSunPosition(moment));
}

double SunAndShadowSettings::getSunRadius() const
{
    return m_pathRadius * sunGlyphShare;
}

SunTime SunAndShadowSettings::currentDay() const
{
    return getDateAndTime_();
}

// Rounds from midnight, not from sunrise, to land on round clock times. With the sun up from 6:07
// to 18:07, 0.5 means 12:07 and snaps to 12:05.
SunTime SunAndShadowSettings::getSunPathSnapTime_(double parameter) const
{
    const SolarDay day = getSolarDay(currentDay());
    const double raw = double(day.sunrise) + parameter * double(day.sunset - day.sunrise);
    const SunTime midnight = getClock().midnightOf(currentDay());
    const double sinceMidnight = raw - double(midnight);
    return midnight + SunTime(std::llround(sinceMidnight / double(snapOfTime))) * snapOfTime;
}

// A moment before sunrise gives a negative value; a day without daylight gives 0 instead of a
// division by zero.
double SunAndShadowSettings::getDayPathParameter(SunTime moment) const
{
    const SolarDay day = getSolarDay(moment);
    return day.sunset > day.sunrise ? double(moment - day.sunrise) / double(day.sunset - day.sunrise) : 0;
}

double SunAndShadowSettings::getClosestSunPathParam_(double parameter) const
{
    const SunTime snapped = getSunPathSnapTime_(parameter);
    const SolarDay day = getSolarDay(currentDay());
    return day.sunset > day.sunrise ? double(snapped - day.sunrise) / double(day.sunset - day.sunrise) : 0;
}

// A common year has 364 steps from 1 January to 31 December, so 0.5 gives step 182, which is 2
// July. `getAnalemmaParameter` must count alike to undo this.
SunTime SunAndShadowSettings::getAnalemmaSnapDay_(double parameter) const
{
    const SunClock clock = getClock();
    const DateParts start = clock.parts(m_start);
    const DateParts now = clock.parts(currentDay());
    const int days =
        daysBetween(clock, clock.compose(start.year, 1, 1, 12, 0, 0), clock.compose(start.year, 12, 31, 12, 0, 0));
    const int day = int(std::lround(std::clamp(parameter, 0.0, 1.0) * days));
    return clock.composeRunningOn(start.year, 1, 1 + day, now.hour, now.minute, now.second);
}

double SunAndShadowSettings::getAnalemmaParameter(SunTime day) const
{
    const SunClock clock = getClock();
    const DateParts start = clock.parts(m_start);
    const SunTime first = clock.compose(start.year, 1, 1, 12, 0, 0);
    const int days = daysBetween(clock, first, clock.compose(start.year, 12, 31, 12, 0, 0));
    return std::clamp(double(daysBetween(clock, first, day)) / days, 0.0, 1.0);
}

double SunAndShadowSettings::getClosestAnalemmaParam_(double parameter) const
{
    return getAnalemmaParameter(getAnalemmaSnapDay_(parameter));
}

void SunAndShadowSettings::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("type", m_type, SunAndShadowType::Lighting);
    visit("start", m_start);
    visit("end", m_end);
    visit("interval", m_interval, SunStudyTimeInterval::OneDay);
    visit("sunriseToSunset", m_sunriseToSunset);
    visit("activeFrame", m_activeFrame);
    visit("showSun", m_showSun);
    visit("lightingAzimuth", m_lightingAzimuth);
    visit("lightingAltitude", m_lightingAltitude);
    visit("sunlight", m_sunlight);
    visit("shadows", m_shadows);
    visit("pathCenter", m_pathCenter);
    visit("pathRadius", m_pathRadius);
    // The two may be equal. The setters do not check the order, so callers that move one end must
    // keep it.
    visit.require(m_start >= 0 && m_end >= m_start, "study period");
    visit.require(std::isfinite(m_activeFrame) && std::isfinite(m_lightingAzimuth) &&
                      std::isfinite(m_lightingAltitude) && std::isfinite(m_pathRadius) && m_pathRadius > 0,
                  "study values");
    visit.require(m_sunlight >= 0 && m_sunlight <= maxIntensity && m_shadows >= 0 && m_shadows <= maxIntensity,
                  "intensities");
}

} // namespace tlv
