#pragma once

#include "ShellMFC/Painting/Primitives.h"

#include <span>

class QOpenGLFunctions_3_3_Core;

namespace tlv {

using Gl = QOpenGLFunctions_3_3_Core;

/// Primitives on the device. Its context must be current whenever it is used or destroyed.
class GpuBatch {
public:
    /// A run of a layer's indices or vertices.
    struct Run {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    GpuBatch(Gl& gl, const Primitives& primitives);
    ~GpuBatch();
    GpuBatch(const GpuBatch&) = delete;
    GpuBatch& operator=(const GpuBatch&) = delete;

    /// Draws with whatever program is bound.
    void draw(Layer layer, std::span<const Run> runs) const;

private:
    template <class Item>
    unsigned upload(unsigned target, const std::vector<Item>& items);
    template <class Vertex>
    void addLayer(Layer layer, const std::vector<Vertex>& vertices);
    void addIndexedLayer(Layer layer, unsigned vertexBuffer, const std::vector<std::uint32_t>& indices);
    void bindNewArray(Layer layer);

    Gl& m_gl;
    PerLayer<unsigned> m_arrays{};
    /// The bytes of an index of faces.
    std::size_t m_indexSize = sizeof(std::uint32_t);
    std::vector<unsigned> m_buffers;
};

} // namespace tlv
