/*
 * Builds the sun path as drawn: a dome and compass, the day path, an analemma or a range of days,
 * the sun and the controls that start drags. `createSunPathGraphics` puts the parts together by
 * the study's kind, and `createGraphics` decides whether a view gets them. Sun points come from
 * `getSunCenter`, which keeps curves, glyph and controls on one dome. The curves' parameters match
 * those in `SunAndShadowSettings`, so a place on a day path or analemma can be turned back into a
 * time or a day. A control's tag and the study's kind together pick its command from
 * `controlCommands`.
 */
#include "Bedrock/Resources/SunCommandIds.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "SunAndShadowSettings.h"
#include "SunCurve.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewSunStudy.h"

#include <cmath>

namespace tlv {
namespace {

constexpr GStyle domeStyle{.line = Color::rgb(0x9fb3c8), .lineWeight = 0.8f, .pattern = LinePattern::Dotted};
constexpr GStyle compassStyle{.line = Color::rgb(0x55606c), .lineWeight = 1.2f};
constexpr GStyle dayPathStyle{.line = Color::rgb(0xf08a24), .lineWeight = 2.5f};
constexpr GStyle intervalStyle{.line = Color::rgb(0xd9480f), .lineWeight = 4};
constexpr GStyle analemmaStyle{.line = Color::rgb(0x8e5bd0), .lineWeight = 2};
constexpr GStyle timePathStyle{.line = Color::rgb(0x2b8a3e), .lineWeight = 2};
constexpr GStyle sunStyle{.line = Color::rgb(0xc77c00), .fill = Color::rgb(0xffd43b)};
constexpr GStyle controlStyle{.line = Color::rgb(0x1c5fa8), .fill = Color::rgb(0xffffff)};
constexpr GStyle labelStyle{.line = Color::rgb(0x343a40)};
constexpr GStyle surfaceStyle{.line = Color::rgb(0xf08a24), .fill = Color::rgb(0xffc078, 90), .shaded = false};

constexpr double hoursPerDay = 24;
constexpr double pathStepHours = 0.25;
// Counts both halves of a circle: four half circles through the zenith give eight meridians.
constexpr int domeMeridians = 8;
constexpr int compassTickDegrees = 15;
constexpr double labelPixels = 10;
constexpr double compassLabelPixels = 14;
constexpr float sunPixels = 22;
constexpr float controlPixels = 11;
constexpr float endCirclePixels = 18;

/// The rings of the dome, in degrees above the horizon, and the segments of each.
constexpr double domeRingAltitudes[] = {30, 60};
constexpr int domeRingSegments = 96;
// At 2.5 degrees a segment, the ticks at multiples of 15 degrees meet the ring at its points.
constexpr int compassRingSegments = 144;
/// A tick of the compass reaches in from its ring to this share of the radius; a quarter's tick reaches further.
constexpr double compassTickReach = 0.96;
constexpr double compassQuarterTickReach = 0.9;
constexpr int degreesPerQuarter = 90;
constexpr int degreesAroundCompass = 360;
/// The letters of the compass stand this far out, as a share of the radius.
constexpr double compassLabelDistance = 1.06;

/// The commands that drag each control, by the study's kind.
struct ControlCommand {
    SunAndShadowType kind;
    int tag;
    CoreId command;
};
// One row per pair of kind and tag. A lighting study has no rows, as its drawing has no controls.
constexpr ControlCommand controlCommands[] = {
    {SunAndShadowType::Still, SunControlTag::sun, SunCmd::DragStillSun},
    {SunAndShadowType::SingleDay, SunControlTag::sun, SunCmd::DragSingleDaySun},
    {SunAndShadowType::SingleDay, SunControlTag::date, SunCmd::DragSingleDayDate},
    {SunAndShadowType::SingleDay, SunControlTag::startTime, SunCmd::DragSingleDayStartTime},
    {SunAndShadowType::SingleDay, SunControlTag::endTime, SunCmd::DragSingleDayEndTime},
    {SunAndShadowType::SingleDay, SunControlTag::interval, SunCmd::DragSingleDayInterval},
    {SunAndShadowType::MultiDay, SunControlTag::sun, SunCmd::DragMultiDaySun},
    {SunAndShadowType::MultiDay, SunControlTag::startDate, SunCmd::DragMultiDayStartDate},
    {SunAndShadowType::MultiDay, SunControlTag::endDate, SunCmd::DragMultiDayEndDate},
    {SunAndShadowType::MultiDay, SunControlTag::rangeStartTime, SunCmd::DragMultiDayStartTime},
    {SunAndShadowType::MultiDay, SunControlTag::rangeEndTime, SunCmd::DragMultiDayEndTime},
    {SunAndShadowType::MultiDay, SunControlTag::range, SunCmd::DragMultiDayRange},
};

// Returns 0 for a pair without a row, which `addControl` takes as no control.
int commandOf(SunAndShadowType kind, int tag)
{
    for (const ControlCommand& row : controlCommands) {
        if (row.kind == kind && row.tag == tag)
            return row.command.value();
    }
    return 0;
}

TextPlacement labelAt(const XYZ& point, double pixels, HorizontalAlign horizontal = HorizontalAlign::Center)
{
    return {.anchor = point,
            .height = pixels,
            .horizontal = horizontal,
            .vertical = VerticalAlign::Middle,
            .screenSized = true,
            .spread = 1.5f};
}

// Starts at north and runs through east, as an azimuth does. The first point is repeated as the
// last to close the ring, which makes `count` + 1 points.
std::vector<XYZ> ringPoints(const XYZ& center, double radius, int count)
{
    std::vector<XYZ> points;
    for (int i = 0; i <= count; ++i) {
        const double angle = 2 * pi * i / count;
        points.push_back(center + XYZ(std::sin(angle), std::cos(angle), 0) * radius);
    }
    return points;
}

/// A band between two chains of as many points.
Mesh bandBetween(std::span<const XYZ> lower, std::span<const XYZ> upper)
{
    Mesh mesh;
    const std::size_t count = std::min(lower.size(), upper.size());
    for (std::size_t i = 0; i < count; ++i) {
        mesh.vertices.push_back(lower[i]);
        mesh.vertices.push_back(upper[i]);
    }
    // Lower points have even indices and upper ones odd, so the first piece has triangles 0, 2, 1
    // and 1, 2, 3, wound the same way. Testing `i + 1 < count` avoids `count - 1`, which would
    // wrap round for an empty band.
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.triangles.push_back({a, c, b});
        mesh.triangles.push_back({b, c, d});
    }
    return mesh;
}

/// Half circles through the zenith and rings at set altitudes, which the eye measures the sun's height against.
void addDome(GElement& rep, const XYZ& center, double radius)
{
    GGroup& dome = rep.addGroup(domeStyle);
    dome.setFlag(GNodeFlag::Unpickable);
    // Four vertical planes 45 degrees apart, each arc running from the horizon over the zenith to
    // the horizon opposite.
    for (int meridian = 0; meridian < domeMeridians / 2; ++meridian) {
        const double angle = pi * meridian / (domeMeridians / 2);
        dome.add<GArc>(Arc{.center = center,
                           .radius = radius,
                           .startAngle = 0,
                           .endAngle = pi,
                           .xAxis = XYZ(std::sin(angle), std::cos(angle), 0),
                           .yAxis = XYZ::basisZ()});
    }
    for (const double altitude : domeRingAltitudes) {
        // A ring shrinks as it rises: at 30 degrees on a radius of 60 it lies 30 up and is about
        // 52 in radius.
        const double a = radians(altitude);
        dome.add<GPolyLine>(
            ringPoints(center + XYZ::basisZ() * (radius * std::sin(a)), radius * std::cos(a), domeRingSegments));
    }
}

/// The compass on the ground: its ring, its ticks and the letters of the four quarters, north along y.
void addCompass(GElement& rep, const XYZ& center, double radius)
{
    GGroup& compass = rep.addGroup(compassStyle);
    compass.add<GPolyLine>(ringPoints(center, radius, compassRingSegments));
    // Stops before 360, where the tick at north would be drawn a second time.
    for (int degrees = 0; degrees < degreesAroundCompass; degrees += compassTickDegrees) {
        const double angle = radians(degrees);
        const XYZ out(std::sin(angle), std::cos(angle), 0);
        const double inner = radius * (degrees % degreesPerQuarter == 0 ? compassQuarterTickReach : compassTickReach);
        compass.add<GLine>(center + out * inner, center + out * radius);
    }
    constexpr std::pair<int, const char*> cardinals[] = {{0, "N"}, {90, "E"}, {180, "S"}, {270, "W"}};
    for (const auto& [degrees, letter] : cardinals) {
        const double angle = radians(degrees);
        compass.add<GText>(AString(letter),
                           labelAt(center + XYZ(std::sin(angle), std::cos(angle), 0) * (radius * compassLabelDistance),
                                   compassLabelPixels));
    }
}

} // namespace

// Gives null for a day without daylight. The hours are limited to daylight, but the parameters are
// measured over the whole day path, so a part of it has the same parameters as the full curve.
// With the sun up from 6:00 to 18:00, a path from 9 to 15 hours runs from 0.25 to 0.75 in 24
// pieces.
std::shared_ptr<SunCurve> SunAndShadowSettings::createPathForDay(SunTime day, double fromHours, double toHours) const
{
    const SolarDay solar = getSolarDay(day);
    if (solar.sunset <= solar.sunrise)
        return nullptr;
    const SunClock clock = getClock();
    const SunTime midnight = clock.midnightOf(day);
    const auto atHours = [&](double hours) { return midnight + SunTime(std::llround(hours * secondsPerHour)); };
    const SunTime from = fromHours < 0 ? solar.sunrise : std::clamp(atHours(fromHours), solar.sunrise, solar.sunset);
    // The lower limit is `from`, not sunrise, so the path does not run backwards when the hours
    // are in the wrong order.
    const SunTime to = toHours < 0 ? solar.sunset : std::clamp(atHours(toHours), from, solar.sunset);
    const double length = double(solar.sunset - solar.sunrise);
    const int pieces = std::max(2, int(std::ceil(double(to - from) / (pathStepHours * secondsPerHour))));
    std::vector<XYZ> points;
    // Multiplying before dividing in whole seconds makes the last point fall on `to` exactly.
    for (int i = 0; i <= pieces; ++i)
        points.push_back(getSunCenter(from + (to - from) * i / pieces));
    auto curve = std::make_shared<SunCurve>(std::move(points), double(from - solar.sunrise) / length,
                                            double(to - solar.sunrise) / length);
    curve->setStyle(dayPathStyle).setTag(SunControlTag::dayPathCurve);
    return curve;
}

// The points are one day apart at the current time of day, so 0 to 1 runs evenly from 1 January to
// 31 December, as `getAnalemmaParameter` counts.
std::shared_ptr<SunCurve> SunAndShadowSettings::createAnalemma() const
{
    const SunClock clock = getClock();
    const DateParts start = clock.parts(m_start);
    const DateParts now = clock.parts(getDateAndTime_());
    std::vector<XYZ> points;
    for (int day = 0;; ++day) {
        const SunTime moment = clock.composeRunningOn(start.year, 1, 1 + day, now.hour, now.minute, now.second);
        // Ends at the first day of the next year, which gives 365 or 366 points without a test for
        // leap years.
        if (clock.parts(moment).year != start.year)
            break;
        points.push_back(getSunCenter(moment));
    }
    auto curve = std::make_shared<SunCurve>(std::move(points), 0, 1);
    curve->setStyle(analemmaStyle).setTag(SunControlTag::analemmaCurve);
    return curve;
}

// `end` is compared as a moment, not as a date: with a period from 1 June 9:00 to 3 June 17:00, a
// time of 10:30 gives three points, one of 18:00 two.
std::shared_ptr<SunCurve> SunAndShadowSettings::createPathForTime(SunTime time, SunTime start, SunTime end) const
{
    const SunClock clock = getClock();
    const DateParts at = clock.parts(time);
    const DateParts first = clock.parts(start);
    std::vector<XYZ> points;
    for (int day = 0;; ++day) {
        const SunTime moment =
            clock.composeRunningOn(first.year, first.month, first.day + day, at.hour, at.minute, at.second);
        // The first point is kept even when it lies past `end`, since `SunCurve` needs one to
        // evaluate.
        if (moment > end && !points.empty())
            break;
        points.push_back(getSunCenter(moment));
    }
    auto curve = std::make_shared<SunCurve>(std::move(points), 0, 1);
    // Shares the analemma's tag: both curves lead from day to day at one time of day.
    curve->setStyle(timePathStyle).setTag(SunControlTag::analemmaCurve);
    return curve;
}

std::shared_ptr<const GCurve> SunAndShadowSettings::getSunPath_() const
{
    if (m_type == SunAndShadowType::Lighting)
        return nullptr;
    return createPathForDay(getDateAndTime_(), -1, -1);
}

// Samples the same 25 times of day on the two outer dates and spans straight strips between them,
// so the days between do not shape the surface. Equal counts let `bandBetween` pair the points by
// time.
GNodePtr SunAndShadowSettings::createMultiDayRangeSurfaceNode(SunTime start, SunTime end) const
{
    const SunClock clock = getClock();
    const double from = clock.hoursOfDay(start), to = clock.hoursOfDay(end);
    std::vector<XYZ> lower, upper;
    const auto sampled = [&](SunTime day, std::vector<XYZ>& into) {
        const SunTime midnight = clock.midnightOf(day);
        constexpr int pieces = 24;
        for (int i = 0; i <= pieces; ++i) {
            const double hours = from + (to - from) * i / pieces;
            into.push_back(getSunCenter(midnight + SunTime(hours * secondsPerHour)));
        }
    };
    sampled(start, lower);
    sampled(end, upper);
    auto surface = std::make_shared<GPolyMesh>(bandBetween(lower, upper));
    surface->setStyle(surfaceStyle);
    return surface;
}

GNodePtr SunAndShadowSettings::createTotalSunAreaNode() const
{
    if (m_type != SunAndShadowType::MultiDay)
        return nullptr;
    return createMultiDayRangeSurfaceNode(m_start, m_end);
}

// Marks the first of each month at the current hour and minute, in the same year that the analemma
// uses.
GNodePtr SunAndShadowSettings::createAnalemmaDetents() const
{
    auto detents = std::make_shared<GGroup>();
    detents->setStyle(analemmaStyle);
    const SunClock clock = getClock();
    const DateParts start = clock.parts(m_start);
    const DateParts now = clock.parts(getDateAndTime_());
    for (int month = 1; month <= 12; ++month)
        detents->add<GPoint>(getSunCenter(clock.compose(start.year, month, 1, now.hour, now.minute, 0)),
                             PointShape::Square, 6.f);
    return detents;
}

GNodePtr SunAndShadowSettings::createEndCircle(const XYZ& point) const
{
    auto circle = std::make_shared<GPoint>(point, PointShape::Ring, endCirclePixels);
    circle->setStyle(controlStyle);
    return circle;
}

GNodePtr SunAndShadowSettings::createSunGeometry(const XYZ& point) const
{
    auto sun = std::make_shared<GPoint>(point, PointShape::Dot, sunPixels);
    sun->setStyle(sunStyle);
    return sun;
}

GRepPtr SunAndShadowSettings::createGraphics(const DBView& view) const
{
    // A document can hold several studies; the view's current one alone draws its path.
    if (!ViewSunStudy::showsSunPath(view) || ViewSunStudy::currentStudy(view) != this)
        return nullptr;
    return createSunPathGraphics();
}

GRepPtr SunAndShadowSettings::createSunPathGraphics() const
{
    auto rep = std::make_shared<GElement>(GObjectType::Model);
    rep->setStyle(domeStyle);

    addDome(*rep, m_pathCenter, m_pathRadius);
    addCompass(*rep, m_pathCenter, m_pathRadius);
    // A fixed light has no date, so there are no paths to draw and no controls to drag along them.
    if (m_type == SunAndShadowType::Lighting) {
        if (m_showSun)
            rep->attachSubNode(createSunGeometry(getSunCenter()));
        return rep;
    }

    const SunTime now = getDateAndTime_();
    const SunClock clock = getClock();
    // Null when the sun does not rise; the hour labels then go too.
    if (auto day = createPathForDay(now, -1, -1)) {
        rep->attachSubNode(day);
        GGroup& hours = rep->addGroup(labelStyle);
        hours.setFlag(GNodeFlag::Unpickable);
        const SolarDay solar = getSolarDay(now);
        const SunTime midnight = clock.midnightOf(now);
        // Runs to 24 to take in the day's end. Hours at or outside sunrise and sunset are skipped:
        // with the sun up from 6:07 to 18:07, the labels go from 7 to 18.
        for (int hour = 0; hour <= int(hoursPerDay); ++hour) {
            const SunTime at = midnight + hour * secondsPerHour;
            if (at <= solar.sunrise || at >= solar.sunset)
                continue;
            const XYZ point = getSunCenter(at);
            hours.add<GText>(AString::number(hour),
                             labelAt(point + XYZ::basisZ() * (m_pathRadius * 0.03), labelPixels));
        }
    }
    // The curve through the days at the current time of day takes the analemma's place, between
    // the paths of the first and last day.
    if (m_type == SunAndShadowType::MultiDay) {
        rep->attachSubNode(createPathForTime(now, m_start, m_end));
        if (auto first = createPathForDay(m_start, -1, -1))
            rep->attachSubNode(first);
        if (auto last = createPathForDay(m_end, -1, -1))
            rep->attachSubNode(last);
        rep->attachSubNode(createTotalSunAreaNode());
    } else {
        rep->attachSubNode(createAnalemma());
    }
    if (m_type == SunAndShadowType::SingleDay) {
        if (auto interval = createPathForDay(m_start, clock.hoursOfDay(m_start), clock.hoursOfDay(m_end))) {
            // Overrides what `createPathForDay` sets. Without the tag, the full day path stays the
            // one curve marked as `dayPathCurve`.
            interval->setStyle(intervalStyle).setTag(GNode::noTag);
            rep->attachSubNode(interval);
        }
    }

    // The controls that start the drags.
    GGroup& controls = rep->addGroup(controlStyle);
    const auto addControl = [&](int tag, const XYZ& point, PointShape shape) {
        if (const int command = commandOf(m_type, tag))
            controls.add<GPoint>(point, shape, controlPixels).makeControl(command).setTag(tag);
    };
    if (m_showSun)
        rep->attachSubNode(createSunGeometry(getSunCenter()));
    // A still study keeps its sun control even with the glyph hidden. The command needs no test
    // for 0, as the three kinds that get this far have a row for the sun.
    if (m_type == SunAndShadowType::Still || m_showSun)
        controls.add<GPoint>(getSunCenter(), PointShape::Ring, sunPixels + 4)
            .makeControl(commandOf(m_type, SunControlTag::sun))
            .setTag(SunControlTag::sun);
    if (m_type == SunAndShadowType::SingleDay) {
        addControl(SunControlTag::date, getSunCenter(clock.atTimeOfDay(m_start, 12, 0, 0)), PointShape::Diamond);
        addControl(SunControlTag::startTime, getSunCenter(m_start), PointShape::Square);
        addControl(SunControlTag::endTime, getSunCenter(m_end), PointShape::Square);
        // Halfway through the interval: 13:00 for 9:00 to 17:00.
        addControl(SunControlTag::interval, getSunCenter(m_start + (m_end - m_start) / 2), PointShape::Diamond);
    } else if (m_type == SunAndShadowType::MultiDay) {
        // Puts the end's time of day on the first date, so that both time controls lie on the same
        // day path.
        const auto endOnFirstDay = clock.atTimeOfDay(m_start, clock.parts(m_end).hour, clock.parts(m_end).minute, 0);
        addControl(SunControlTag::startDate, getSunCenter(clock.atTimeOfDay(m_start, 12, 0, 0)), PointShape::Diamond);
        addControl(SunControlTag::endDate, getSunCenter(clock.atTimeOfDay(m_end, 12, 0, 0)), PointShape::Diamond);
        addControl(SunControlTag::rangeStartTime, getSunCenter(m_start), PointShape::Square);
        addControl(SunControlTag::rangeEndTime, getSunCenter(endOnFirstDay), PointShape::Square);
        addControl(SunControlTag::range, getSunCenter(m_start + (m_end - m_start) / 2), PointShape::Triangle);
    }
    return rep;
}

} // namespace tlv
