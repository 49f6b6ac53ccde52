#pragma once

#include "DrawKernel/View/Camera.h"
#include "ShellMFC/Painting/Primitives.h"

#include <functional>
#include <optional>

namespace tlv {

/// What the painter drew in one frame.
struct DrawCounts {
    int batches = 0;
    int tris = 0;
    int lines = 0;
    int points = 0;
    int glyphs = 0;
    /// Chunks left out because the previous frame found them hidden.
    int hiddenChunks = 0;
    /// Elements left out because they were smaller than a pixel.
    int tinyMembers = 0;
    /// Pre-highlights drawn one pixel wide.
    int thinHighlights = 0;
};

/// Counts what the device is asked to draw, and tells an observer about each frame of the active view.
namespace DrawAnalytics {

/// `elements` vertices or indices of a layer were drawn in one call.
void count(Layer layer, std::uint32_t elements);

struct FrameObserver {
    /// Before a frame whose camera differs from that of the frame before.
    std::function<void(const Camera&)> cameraChanged;
    /// After each frame.
    std::function<void(const DrawCounts&)> framePainted;
};

/// What the painter left out or drew thin in the frame being painted.
void countHiddenChunks(int chunks);
void countTinyMembers(int members);
void countThinHighlight();

/// The frame being painted draws the scene afresh, not only what lies over it.
void countSceneCoat();

/// What the last frame of the active view that drew its scene afresh drew.
DrawCounts lastFrame();
/// Whether that frame was one of the view that set itself as the full-frame source as `owner`.
bool lastFrameDrewSceneOf(const void* owner);

/// An empty observer stops the telling.
void setFrameObserver(FrameObserver observer);

/// Paints a frame of the active view with `paint`, counting it for the observer, if there is one.
void paintObserved(const Camera& camera, const std::function<void()>& paint);

/// The active view says how to paint all of itself afresh, at once; `owner` takes it back.
void setFullFrameSource(const void* owner, std::function<void()> paintAfresh);
void clearFullFrameSource(const void* owner);
/// Paints all of the active view afresh and answers what that drew; nothing while no view can paint. Such a frame
/// is not told to the observer.
std::optional<DrawCounts> countFullFrame();

} // namespace DrawAnalytics
} // namespace tlv
