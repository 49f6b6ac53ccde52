/*
 * Holds the place of a navigation wheel and works out which zone the cursor is in. On each move,
 * follow places the wheel if it has no center, pulls it along at the rim and picks the zone from
 * the cursor's distance and angle. putAway drops the center but keeps a zone, which placeAt uses
 * to bring the wheel back under the cursor.
 */
#include "Helmdial.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

constexpr double miniWheelRadius = 30;
constexpr double basicWheelRadius = 80;
constexpr double fullWheelRadius = 100;
constexpr double hubShareOfFullWheel = 0.3;
constexpr double hubShareOfOtherWheels = 0.24;

// Each zone that zonesOf lists needs a row here, since wedges() dereferences what wedgeOf finds
// without a check.
constexpr Helmdial::Wedge allWedges[] = {
    {HelmdialZone::Zoom, HelmdialAction::Zoom, "IDS_WHEEL_ZOOM", "IDC_HDLZOOM"},
    {HelmdialZone::Pan, HelmdialAction::Pan, "IDS_WHEEL_PAN", "IDC_HDLPAN"},
    {HelmdialZone::Orbit, HelmdialAction::Orbit, "IDS_WHEEL_ORBIT", "IDC_HDLORBIT"},
    {HelmdialZone::Center, HelmdialAction::Center, "IDS_WHEEL_CENTER", "IDC_CURSOR_STD4WAYARROW"},
    {HelmdialZone::Rewind, HelmdialAction::Rewind, "IDS_WHEEL_REWIND", "IDC_CURSOR_REWIND"},
    {HelmdialZone::Look, HelmdialAction::Look, "IDS_WHEEL_LOOK", "IDC_HDLLOOK"},
    {HelmdialZone::Walk, HelmdialAction::Walk, "IDS_WHEEL_WALK", "IDC_CUR_DYN_WALK"},
    {HelmdialZone::Forward, HelmdialAction::Forward, "IDS_WHEEL_FORWARD", "IDC_CUR_DYN_FORWARDBACK"},
    {HelmdialZone::UpDown, HelmdialAction::UpDown, "IDS_WHEEL_UP_DOWN", "IDC_CURSOR_STD2WAYARROWNS"},
};

// The order is the layout, clockwise from the top, and the indices used below count along it.
Arr<HelmdialZone> zonesOf(WheelType type)
{
    using enum HelmdialZone;
    switch (type) {
    case WheelType::Flat:
        return {Zoom, Pan, Rewind};
    case WheelType::Inspect:
    case WheelType::MiniInspect:
        return {Zoom, Pan, Center, Rewind, Orbit};
    case WheelType::Tour:
    case WheelType::MiniTour:
        return {Forward, Look, UpDown, Rewind, Walk};
    case WheelType::Full:
    case WheelType::MiniFull:
        break;
    }
    return {Zoom, Pan, Look, Walk, UpDown, Rewind, Center, Orbit};
}

UV asUV(ScreenPoint point)
{
    return {double(point.x), double(point.y)};
}

} // namespace

void Helmdial::setType(WheelType type)
{
    // Setting the same type again leaves the wheel where it is; a new type has other zones, so the
    // center and active zone are dropped.
    if (std::exchange(m_type, type) != type)
        putAway();
}

Arr<Helmdial::Wedge> Helmdial::wedges() const
{
    Arr<Wedge> wedges;
    for (const HelmdialZone zone : zonesOf(m_type))
        wedges.push_back(*wedgeOf(zone));
    return wedges;
}

const Helmdial::Wedge* Helmdial::wedgeOf(HelmdialZone zone)
{
    const Wedge* found = std::ranges::find(allWedges, zone, &Wedge::zone);
    return found == std::end(allWedges) ? nullptr : found;
}

double Helmdial::radius() const
{
    return isMini() ? miniWheelRadius : m_type == WheelType::Full ? fullWheelRadius : basicWheelRadius;
}

double Helmdial::hubRadius() const
{
    return radius() * (m_type == WheelType::Full ? hubShareOfFullWheel : hubShareOfOtherWheels);
}

UV Helmdial::middleOfWedge(std::size_t index) const
{
    // The angle runs clockwise from the top, and v grows downwards, hence the minus. On the full
    // wheel index 2 of 8 is at 90 degrees, halfway between hub 30 and radius 100: (65, 0).
    const double angle = 2 * pi * double(index) / double(wedges().size());
    return UV{std::sin(angle), -std::cos(angle)} * ((radius() + hubRadius()) / 2);
}

void Helmdial::follow(ScreenPoint cursor)
{
    if (!m_center)
        placeAt(cursor);

    constexpr double rim = 3;
    const UV offset = asUV(cursor) - *m_center;
    // Moves the center so that the cursor lies 3 inside the edge. With radius 100 and the cursor
    // 120 to the right, the center moves 23 to the right. The offset keeps its direction, so it
    // still serves to find the zone below.
    if (offset.length() > radius() - rim)
        m_center = asUV(cursor) - offset * ((radius() - rim) / offset.length());

    const Arr<HelmdialZone> zones = zonesOf(m_type);
    // The added turn keeps the value positive, as atan2 gives half a turn either way. Rounding
    // puts the borders midway between wedges, and the modulo folds a full turn back to 0. A cursor
    // straight left of eight wedges gives 0.75 turns, so index 6, Center.
    const double turns = 1 + std::atan2(offset.u, -offset.v) / (2 * pi);
    const auto index = std::size_t(std::lround(turns * double(zones.size()))) % zones.size();
    m_activeZone = offset.length() < hubRadius() ? HelmdialZone::Close : zones[index];
}

void Helmdial::placeAt(ScreenPoint cursor)
{
    const Arr<HelmdialZone> zones = zonesOf(m_type);
    // If the active zone is not on this wheel, the search yields the size of the list, which the
    // modulo turns into 0, the first wedge.
    const std::size_t index = std::size_t(std::ranges::find(zones, m_activeZone) - zones.begin()) % zones.size();
    m_center = asUV(cursor) - middleOfWedge(index);
    m_activeZone = zones[index];
}

void Helmdial::putAway(HelmdialZone zone)
{
    m_center.reset();
    m_activeZone = zone;
}

} // namespace tlv
