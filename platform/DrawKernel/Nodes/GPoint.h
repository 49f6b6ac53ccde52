/*
 * Describes a marker by a place in the model and a size in pixels, which stay separate because the
 * two have no fixed ratio.
 */
#pragma once

#include "DrawKernel/Nodes/GNode.h"

namespace tlv {

enum class PointShape : std::uint8_t { Dot, Square, Diamond, Triangle, Cross, Ring };

/// A marker that keeps its size on the screen, such as a grip.
class GPoint : public GNode {
public:
    static constexpr float gripSize = 9;

    explicit GPoint(const XYZ& position, PointShape shape = PointShape::Dot, float sizeInPixels = gripSize)
        : m_position(position), m_size(sizeInPixels), m_shape(shape)
    {
    }

    GNodeType getGNodeType() const override { return GNodeType::Point; }
    // Both corners are the position, so a walker that needs the visible extent has to add
    // `sizeInPixels` at its own scale.
    Outline outline() const override { return {m_position, m_position}; }

    const XYZ& position() const { return m_position; }
    PointShape shape() const { return m_shape; }
    float sizeInPixels() const { return m_size; }

private:
    XYZ m_position;
    float m_size;
    PointShape m_shape;
};

} // namespace tlv
