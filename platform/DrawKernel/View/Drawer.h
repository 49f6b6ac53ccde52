#pragma once

namespace tlv {

/// What holds for the drawing of every view.
class Drawer {
public:
    /// With thin lines, line weights are ignored and every line is one pixel wide. Views show a change when they are
    /// next painted.
    static bool getThinLines();
    static void setThinLines(bool on);
};

} // namespace tlv
