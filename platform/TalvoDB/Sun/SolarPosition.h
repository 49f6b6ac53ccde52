#pragma once

#include "ShapeKit/XYZ.h"
#include "TalvoDB/Sun/SunTime.h"

namespace tlv {

/// Where a site is on the earth, in degrees: north and east positive.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

/// Where the sun stands, in degrees: the azimuth from true north, clockwise; the altitude of the sun's centre above
/// the horizon, without refraction.
struct SunPosition {
    double azimuth = 0;
    double altitude = 0;
};

SunPosition solarPosition(SunTime time, const GeoPosition& site);

/// The way from the site towards the sun, in model coordinates (+Y north, +X east, +Z up).
XYZ towardsSun(const SunPosition& position);

enum class PolarState { None, PolarDay, PolarNight };

/// Sunrise, noon and sunset of one local day. In a polar day the sun rises at the day's midnight and sets at the next;
/// in a polar night both are at noon.
struct SolarDay {
    SunTime sunrise = 0;
    SunTime noon = 0;
    SunTime sunset = 0;
    PolarState polar = PolarState::None;
};

/// The local day of `clock` that holds `time`.
SolarDay solarDay(SunTime time, const GeoPosition& site, const SunClock& clock);

} // namespace tlv
