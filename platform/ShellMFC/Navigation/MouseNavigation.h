#pragma once

#include <functional>

namespace tlv {

class Canvas;
struct MouseEvent;

/// What the mouse does to a view whichever tool runs: its wheel zooms about the cursor, and its middle button pans,
/// with Shift orbits, with Ctrl zooms, and on a double click fits the view. `deliver` gives the event to the active
/// editor.
void dispatchWithNavigation(Canvas& canvas, const MouseEvent& event, const std::function<void()>& deliver);

} // namespace tlv
