#include "DrawAnalytics.h"

#include <optional>
#include <utility>

namespace tlv::DrawAnalytics {
namespace {

struct State {
    FrameObserver observer;
    DrawCounts counts;
    DrawCounts lastFrame;
    /// The view whose scene the last frame drew.
    const void* lastFrameOwner = nullptr;
    std::optional<Camera> lastCamera;
    const void* sourceOwner = nullptr;
    std::function<void()> paintAfresh;
    bool countingFullFrame = false;
    bool sceneCoat = false;
};

State& state()
{
    static State instance;
    return instance;
}

constexpr std::uint32_t verticesPerTriangle = 3;
constexpr std::uint32_t verticesPerLine = 2;
/// A glyph is a quad of two triangles.
constexpr std::uint32_t verticesPerGlyph = 6;

} // namespace

void count(Layer layer, std::uint32_t elements)
{
    DrawCounts& counts = state().counts;
    ++counts.batches;
    switch (layer) {
    case Layer::Faces:
    case Layer::Glass:
        counts.tris += static_cast<int>(elements / verticesPerTriangle);
        break;
    case Layer::Edges:
    case Layer::Curves:
        counts.lines += static_cast<int>(elements / verticesPerLine);
        break;
    case Layer::Glyphs:
        counts.glyphs += static_cast<int>(elements / verticesPerGlyph);
        break;
    case Layer::Markers:
        counts.points += static_cast<int>(elements);
        break;
    }
}

void countHiddenChunks(int chunks)
{
    state().counts.hiddenChunks += chunks;
}

void countTinyMembers(int members)
{
    state().counts.tinyMembers += members;
}

void countThinHighlight()
{
    ++state().counts.thinHighlights;
}

void countSceneCoat()
{
    state().sceneCoat = true;
}

/// Keeps the counts of a frame that drew the scene; of the others, what they drew over it.
void keepIfSceneCoat(State& current)
{
    if (std::exchange(current.sceneCoat, false)) {
        current.lastFrame = current.counts;
        current.lastFrameOwner = current.sourceOwner;
    } else
        current.lastFrame.thinHighlights = current.counts.thinHighlights;
}

DrawCounts lastFrame()
{
    return state().lastFrame;
}

bool lastFrameDrewSceneOf(const void* owner)
{
    return owner && state().lastFrameOwner == owner;
}

void setFrameObserver(FrameObserver observer)
{
    state().observer = std::move(observer);
    state().lastCamera.reset();
}

void paintObserved(const Camera& camera, const std::function<void()>& paint)
{
    State& current = state();
    if (current.countingFullFrame) {
        paint();
        return;
    }
    // Only what this frame draws counts, not what views painted outside of it drew.
    current.sceneCoat = false;
    if (!current.observer.framePainted) {
        current.counts = {};
        paint();
        keepIfSceneCoat(current);
        return;
    }
    if (current.lastCamera != camera && current.observer.cameraChanged)
        current.observer.cameraChanged(camera);
    current.lastCamera = camera;
    current.counts = {};
    paint();
    keepIfSceneCoat(current);
    // The observer may be replaced while it is told.
    const auto told = current.observer.framePainted;
    told(current.counts);
}

void setFullFrameSource(const void* owner, std::function<void()> paintAfresh)
{
    state().sourceOwner = owner;
    state().paintAfresh = std::move(paintAfresh);
}

void clearFullFrameSource(const void* owner)
{
    if (state().lastFrameOwner == owner)
        state().lastFrameOwner = nullptr;
    if (state().sourceOwner != owner)
        return;
    state().sourceOwner = nullptr;
    state().paintAfresh = nullptr;
}

std::optional<DrawCounts> countFullFrame()
{
    State& current = state();
    if (!current.paintAfresh || current.countingFullFrame)
        return std::nullopt;
    current.countingFullFrame = true;
    current.counts = {};
    current.sceneCoat = false;
    const auto paint = current.paintAfresh;
    paint();
    current.countingFullFrame = false;
    // That frame is told to nobody, and so is not the last frame either.
    current.sceneCoat = false;
    return current.counts;
}

} // namespace tlv::DrawAnalytics
