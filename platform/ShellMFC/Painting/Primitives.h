#pragma once

#include "DrawKernel/Nodes/GPoint.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace tlv {

/// The kinds of primitive that are drawn in one go.
enum class Layer {
    Faces,
    Glass,
    /// Lines that only outline shaded faces, and can be spared where they are too small to see.
    Edges,
    Curves,
    Glyphs,
    Markers,
};
inline constexpr std::size_t layerCount = 6;

template <class Value>
struct PerLayer : std::array<Value, layerCount> {
    Value& operator[](Layer layer) { return this->data()[std::size_t(layer)]; }
    const Value& operator[](Layer layer) const { return this->data()[std::size_t(layer)]; }
};

struct FaceVertex {
    glm::vec3 position;
    Color color;
    /// Zero for a flat fill, which is not lit.
    std::array<std::int8_t, 4> normal;
};

struct LineVertex {
    static constexpr int widthUnitsPerPixel = 8;

    glm::vec3 position;
    Color color;
    /// The length of the curve up to here, which carries its dashes from one segment to the next.
    float distance;
    std::uint8_t width;
    LinePattern pattern;
};

struct GlyphVertex {
    glm::vec3 position;
    Color color;
    /// Moves the vertex on the screen, for text that keeps its size.
    glm::vec2 pixelOffset;
    glm::vec2 texel;
};

/// A symbol that keeps its size on the screen.
struct MarkerVertex {
    glm::vec3 position;
    Color color;
    Color rim;
    PointShape shape;
    std::uint8_t pixels;
};

/// Graphics ready for the device. Positions are relative to a nearby origin, as they are single precision.
struct Primitives {
    std::vector<FaceVertex> faceVertices;
    std::vector<std::uint32_t> faceIndices;
    std::vector<std::uint32_t> glassIndices;
    std::vector<LineVertex> edges;
    std::vector<LineVertex> curves;
    std::vector<GlyphVertex> glyphs;
    std::vector<MarkerVertex> markers;
};

} // namespace tlv
