#pragma once

namespace tlv {

/// What holds for the drawing of every view.
class Drawer {
public:
    /// With thin lines, line weights are ignored and every line is one pixel wide. Views show a change when they are
    /// next painted.
    static bool getThinLines();
    static void setThinLines(bool on);

    /// The developers' switches of the painter. Views show a change when they are next painted.
    /// Pre-highlighted elements are outlined one pixel wide instead of their usual width.
    static bool debug_getThinPrehighlighting();
    static void debug_setThinPrehighlighting(bool on);
    /// Chunks whose occlusion query of the previous frame found every sample hidden are left out.
    static bool& getUseOcclusionCulling();
    static void setUseOcclusionCulling(bool on);
    /// The last frame's counters are drawn over the view.
    static bool getSceneDiagnostics();
    static void setSceneDiagnostics(bool on);
};

/// Not zero: what is smaller than a pixel is drawn too, instead of being left out.
extern int g_DEBUG_drawVerySmallObjects;

} // namespace tlv
