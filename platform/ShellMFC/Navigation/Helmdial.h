#pragma once

#include "ShellMFC/Canvas/Canvas.h"

namespace tlv {

enum class WheelType { Flat = 0, Tour = 1, Full = 2, Inspect = 3, MiniInspect = 4, MiniTour = 5, MiniFull = 6 };

/// A part of the wheel.
enum class HelmdialZone {
    None = -1,
    Center = 0,
    Close = 1,
    Forward = 2,
    Look = 3,
    Pan = 4,
    Orbit = 5,
    Rewind = 6,
    UpDown = 7,
    Walk = 8,
    Zoom = 10,
};

/// What dragging from a zone does.
enum class HelmdialAction {
    None = 0,
    Pan = 1,
    Orbit = 2,
    Zoom = 3,
    Look = 4,
    Forward = 5,
    Walk = 6,
    Center = 7,
    Rewind = 8,
    UpDown = 9,
};

/// The navigation wheel's shape and place: a ring of wedges around a hub that closes it. It stays put while the cursor
/// moves within it, and is pushed along when the cursor reaches its rim.
class Helmdial {
public:
    struct Wedge {
        HelmdialZone zone;
        HelmdialAction action;
        const char* label;
        const char* cursor;
    };

    WheelType type() const { return m_type; }
    void setType(WheelType type);
    bool isMini() const { return m_type >= WheelType::MiniInspect; }

    /// Clockwise, the first at the top.
    Arr<Wedge> wedges() const;
    /// Null for the hub and for none.
    static const Wedge* wedgeOf(HelmdialZone zone);

    double radius() const;
    double hubRadius() const;
    /// Empty until the wheel has met the cursor.
    const std::optional<UV>& center() const { return m_center; }
    HelmdialZone activeZone() const { return m_activeZone; }

    void follow(ScreenPoint cursor);
    /// Puts the wheel where the cursor is in the middle of the active wedge, else of the first.
    void placeAt(ScreenPoint cursor);
    /// The wheel will come back with the cursor in `zone`.
    void putAway(HelmdialZone zone = HelmdialZone::None);

    /// The middle of a wedge, from the wheel's center.
    UV middleOfWedge(std::size_t index) const;

private:
    WheelType m_type = WheelType::Full;
    std::optional<UV> m_center;
    HelmdialZone m_activeZone = HelmdialZone::None;
};

} // namespace tlv
