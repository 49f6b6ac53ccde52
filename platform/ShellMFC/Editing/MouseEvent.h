#pragma once

#include "ShapeKit/XYZ.h"

namespace tlv {

/// The characters that editors treat specially.
namespace Char {
constexpr unsigned Backspace = 8;
constexpr unsigned Tab = 9;
constexpr unsigned Enter = 13;
constexpr unsigned Escape = 27;
constexpr unsigned Space = 32;
} // namespace Char

/// The keys that type nothing, whose going down and coming up reach `Editor::onMetaKey`.
namespace MetaKey {
constexpr unsigned Shift = 16;
constexpr unsigned Control = 17;
constexpr unsigned Left = 37;
constexpr unsigned Up = 38;
constexpr unsigned Right = 39;
constexpr unsigned Down = 40;
constexpr unsigned NumpadDown = 98;
constexpr unsigned NumpadLeft = 100;
constexpr unsigned NumpadRight = 102;
constexpr unsigned NumpadUp = 104;
} // namespace MetaKey

/// Where the cursor is and which buttons and modifier keys are held. Key events carry one too.
struct MouseEvent {
    enum class Kind {
        Move = 0,
        LButtonDown,
        LButtonUp,
        LButtonDblClk,
        MButtonDown,
        MButtonUp,
        MButtonDblClk,
        RButtonDown,
        RButtonUp,
        RButtonDblClk,
        Wheel,
    };

    enum Flag : unsigned {
        LeftButton = 0x1,
        RightButton = 0x2,
        Shift = 0x4,
        Control = 0x8,
        MiddleButton = 0x10,
        /// The point belongs to the canvas's output view.
        InOutputView = 0x20,
        /// The mouse did not move: the framework repeats the last position because the view has changed under it.
        Repeated = 0x40,
    };

    /// The wheel delta of one notch.
    static constexpr int wheelNotch = 120;

    Kind kind = Kind::Move;
    /// The state after the event: a release no longer carries its button.
    unsigned flags = 0;
    /// Pixels from the canvas's top left corner.
    int x = 0;
    int y = 0;
    /// The model point under the cursor, on the view's projection plane.
    XYZ point;
    /// The direction of the view ray through `point`, away from the viewer.
    XYZ direction;
    /// Positive away from the user.
    int wheelDelta = 0;

    bool isMove() const { return kind == Kind::Move; }
    bool has(Flag flag) const { return (flags & flag) != 0; }
    bool hasAny(unsigned mask) const { return (flags & mask) != 0; }
    void clear(unsigned mask) { flags &= ~mask; }

    /// Makes sure that this event is in the journal. Hovering is left out of it unless an editor asks, which it must
    /// do before it writes a record of its own, and whenever the move changed what a later event will do.
    void journal() const;
};

} // namespace tlv
