#include "SolarPosition.h"

#include "Bedrock/Core/Containers.h"
#include "ShapeKit/XYZ.h"

#include <libnova/precession.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <cstdint>

namespace tlv {
namespace {

constexpr double unixEpochJulianDay = 2440587.5;
constexpr double southToNorth = 180;
constexpr double fullTurn = 360;

double toJulianDay(SunTime time)
{
    return unixEpochJulianDay + double(time) / double(secondsPerDay);
}

SunTime fromJulianDay(double julianDay)
{
    return SunTime(std::llround((julianDay - unixEpochJulianDay) * double(secondsPerDay)));
}

/// The sun's place for the date: the library answers it for the equinox of 2000, which is off by the precession since.
ln_equ_posn computedSolarCoordinates(double julianDay)
{
    ln_equ_posn mean{}, ofDate{};
    ln_get_solar_equ_coords(julianDay, &mean);
    ln_get_equ_prec2(&mean, JD2000, julianDay, &ofDate);
    return ofDate;
}

/// The sun's place at the start (0 h universal time) of each day asked about so far. A sun path asks for hundreds of
/// moments at every step of an animation, and the full series costs a tenth of a millisecond each.
class DailySunPlaces {
public:
    const ln_equ_posn& at(std::int64_t day)
    {
        if (m_places.size() > mostDays)
            m_places.clear();
        auto [place, isNew] = m_places.try_emplace(day);
        if (isNew)
            place->second = computedSolarCoordinates(double(day) + dayStartOffset);
        return place->second;
    }

    /// Far more than the days of the years that a study spans.
    static constexpr std::size_t mostDays = 8192;
    /// A Julian day starts at noon; its universal day at the half.
    static constexpr double dayStartOffset = 0.5;

private:
    HashMap<std::int64_t, ln_equ_posn> m_places;
};

/// The sun's place between the starts of days, by the cubic through the places of the two days before and the two
/// after. The sun's place bends so gently over four days that this is within 0.00001° of the full series.
void solarCoordinatesOfDate(double julianDay, ln_equ_posn* position)
{
    thread_local DailySunPlaces places;
    const double since = julianDay - DailySunPlaces::dayStartOffset;
    const double firstDay = std::floor(since);
    const double t = since - firstDay;
    const auto day = std::int64_t(firstDay);
    constexpr int sampleCount = 4;
    constexpr std::int64_t firstSample = -1;
    // Lagrange weights of samples at -1, 0, 1 and 2 for a place at t.
    const double weights[sampleCount] = {-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2,
                                         -(t + 1) * t * (t - 2) / 2, (t + 1) * t * (t - 1) / 6};
    const double rightAscension = places.at(day).ra;
    position->ra = position->dec = 0;
    for (int i = 0; i < sampleCount; ++i) {
        const ln_equ_posn& sample = places.at(day + firstSample + i);
        // The right ascension passes 360° once a year: every sample is taken on the side of the first day's.
        const double turns = std::round((sample.ra - rightAscension) / fullTurn);
        position->ra += weights[i] * (sample.ra - turns * fullTurn);
        position->dec += weights[i] * sample.dec;
    }
    position->ra = std::fmod(position->ra + fullTurn, fullTurn);
}

ln_lnlat_posn observerAt(const GeoPosition& site)
{
    return {.lng = site.longitude, .lat = site.latitude};
}

struct RstAnswer {
    int state = 0; ///< 0 rises and sets, 1 always above, -1 always below
    ln_rst_time times{};
};

RstAnswer riseSetOn(double julianDay, const GeoPosition& site, double horizon)
{
    ln_lnlat_posn observer = observerAt(site);
    RstAnswer answer;
    answer.state = ln_get_body_rst_horizon(julianDay, &observer, solarCoordinatesOfDate, horizon, &answer.times);
    return answer;
}

bool within(SunTime time, SunTime from, SunTime to)
{
    return time >= from && time < to;
}

} // namespace

SunPosition solarPosition(SunTime time, const GeoPosition& site)
{
    const double julianDay = toJulianDay(time);
    ln_equ_posn equatorial{};
    solarCoordinatesOfDate(julianDay, &equatorial);
    ln_lnlat_posn observer = observerAt(site);
    ln_hrz_posn horizontal{};
    ln_get_hrz_from_equ(&equatorial, &observer, julianDay, &horizontal);
    return {.azimuth = std::fmod(horizontal.az + southToNorth, fullTurn), .altitude = horizontal.alt};
}

XYZ towardsSun(const SunPosition& position)
{
    const double azimuth = radians(position.azimuth);
    const double altitude = radians(position.altitude);
    return {std::sin(azimuth) * std::cos(altitude), std::cos(azimuth) * std::cos(altitude), std::sin(altitude)};
}

SolarDay solarDay(SunTime time, const GeoPosition& site, const SunClock& clock)
{
    const SunTime midnight = clock.midnightOf(time);
    const DateParts day = clock.parts(midnight);
    const SunTime nextMidnight = clock.composeRunningOn(day.year, day.month, day.day + 1, 0, 0, 0);

    // The library answers for a day of universal time, which a distant site's local day straddles.
    SolarDay answer;
    bool haveRise = false, haveSet = false, haveNoon = false;
    int state = 0;
    // The library tells the transit only of a body that crosses the horizon asked about: one halfway between the
    // sun's heights at midnight and at midday is crossed in a polar day or night too.
    const double noonHorizon =
        (solarPosition(midnight, site).altitude + solarPosition((midnight + nextMidnight) / 2, site).altitude) / 2;
    for (const int shift : {-1, 0, 1}) {
        const double julianDay = std::floor(toJulianDay(midnight) - 0.5) + 0.5 + shift;
        const RstAnswer events = riseSetOn(julianDay, site, LN_SOLAR_STANDART_HORIZON);
        const RstAnswer noon = riseSetOn(julianDay, site, noonHorizon);
        if (noon.state == 0 && !haveNoon && within(fromJulianDay(noon.times.transit), midnight, nextMidnight)) {
            answer.noon = fromJulianDay(noon.times.transit);
            haveNoon = true;
        }
        if (within(fromJulianDay(noon.times.transit), midnight, nextMidnight))
            state = events.state;
        if (events.state != 0)
            continue;
        if (!haveRise && within(fromJulianDay(events.times.rise), midnight, nextMidnight)) {
            answer.sunrise = fromJulianDay(events.times.rise);
            haveRise = true;
        }
        if (!haveSet && within(fromJulianDay(events.times.set), midnight, nextMidnight)) {
            answer.sunset = fromJulianDay(events.times.set);
            haveSet = true;
        }
    }
    if (!haveNoon)
        answer.noon = midnight + (nextMidnight - midnight) / 2;
    if (haveRise && haveSet && answer.sunrise < answer.sunset)
        return answer;

    // A day on which the sun only rises or only sets counts by what it does at noon.
    const bool sunUpAtNoon = solarPosition(answer.noon, site).altitude > LN_SOLAR_STANDART_HORIZON;
    if (state == 1 || (state == 0 && sunUpAtNoon)) {
        answer.polar = PolarState::PolarDay;
        answer.sunrise = midnight;
        answer.sunset = nextMidnight;
    } else {
        answer.polar = PolarState::PolarNight;
        answer.sunrise = answer.sunset = answer.noon;
    }
    return answer;
}

} // namespace tlv
