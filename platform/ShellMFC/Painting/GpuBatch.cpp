/*
 * Copies primitives into device buffers once and then draws runs of them layer by layer. The
 * constructor gives each layer that has primitives a vertex array, which records the vertex layout
 * and, for faces and glass, the index buffer. draw() then binds that array and issues one call per
 * run, reporting each to DrawAnalytics. Faces and glass share one vertex buffer and differ in
 * their indices.
 */
#include "GpuBatch.h"

#include "DrawAnalytics.h"

#include <QOpenGLFunctions_3_3_Core>

#include <cstddef>
#include <limits>

namespace tlv {

namespace {

/// The shaders take a vertex's attributes at consecutive locations, in this order.
struct VertexAttribute {
    int size;
    GLenum type;
    // Normalized bytes reach the shader as fractions, so a color byte of 255 becomes 1; the others
    // keep their value, so a width of 8 arrives as 8.
    bool normalized;
    std::size_t offset;
};

template <class Vertex>
constexpr std::array<VertexAttribute, 0> attributesOf;

template <>
constexpr VertexAttribute attributesOf<FaceVertex>[] = {
    {3, GL_FLOAT, false, offsetof(FaceVertex, position)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(FaceVertex, color)},
    {4, GL_BYTE, true, offsetof(FaceVertex, normal)},
};

// The last attribute reads two bytes from `width` on, so `pattern` has to be a single byte right
// behind it.
template <>
constexpr VertexAttribute attributesOf<LineVertex>[] = {
    {3, GL_FLOAT, false, offsetof(LineVertex, position)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(LineVertex, color)},
    {1, GL_FLOAT, false, offsetof(LineVertex, distance)},
    {2, GL_UNSIGNED_BYTE, false, offsetof(LineVertex, width)},
};

template <>
constexpr VertexAttribute attributesOf<GlyphVertex>[] = {
    {3, GL_FLOAT, false, offsetof(GlyphVertex, position)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(GlyphVertex, color)},
    {2, GL_FLOAT, false, offsetof(GlyphVertex, pixelOffset)},
    {2, GL_FLOAT, false, offsetof(GlyphVertex, texel)},
};

// `shape` and `pixels` are read as one attribute too, so they must stay adjacent bytes in this
// order.
template <>
constexpr VertexAttribute attributesOf<MarkerVertex>[] = {
    {3, GL_FLOAT, false, offsetof(MarkerVertex, position)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(MarkerVertex, color)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(MarkerVertex, rim)},
    {2, GL_UNSIGNED_BYTE, false, offsetof(MarkerVertex, shape)},
};

template <class Vertex>
void describeVertices(Gl& gl)
{
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributesOf<Vertex>) {
        gl.glEnableVertexAttribArray(location);
        gl.glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                                 reinterpret_cast<const void*>(attribute.offset));
    }
}

/// Indices that fit in fewer bytes take that many: most chunks have fewer vertices than a short can count.
template <class Index>
std::vector<Index> narrowed(const std::vector<std::uint32_t>& indices)
{
    return {indices.begin(), indices.end()};
}

// In the order of Layer, whose values are the indices.
constexpr PerLayer<GLenum> primitiveModes{{GL_TRIANGLES, GL_TRIANGLES, GL_LINES, GL_LINES, GL_TRIANGLES, GL_POINTS}};

} // namespace

GpuBatch::GpuBatch(Gl& gl, const Primitives& primitives) : m_gl(gl)
{
    if (!primitives.faceVertices.empty()) {
        // 65536 vertices have the indices 0 to 65535, which still fit in a short. The size is
        // settled before the indexed layers are added, as they store their indices by it.
        if (primitives.faceVertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t(1))
            m_indexSize = sizeof(std::uint16_t);
        const unsigned vertices = upload(GL_ARRAY_BUFFER, primitives.faceVertices);
        addIndexedLayer(Layer::Faces, vertices, primitives.faceIndices);
        addIndexedLayer(Layer::Glass, vertices, primitives.glassIndices);
    }
    addLayer(Layer::Edges, primitives.edges);
    addLayer(Layer::Curves, primitives.curves);
    addLayer(Layer::Glyphs, primitives.glyphs);
    addLayer(Layer::Markers, primitives.markers);
    // Otherwise an index buffer bound later by other code would be recorded in the last array.
    m_gl.glBindVertexArray(0);
}

GpuBatch::~GpuBatch()
{
    // Layers without primitives have the name 0, which OpenGL ignores here.
    m_gl.glDeleteVertexArrays(layerCount, m_arrays.data());
    m_gl.glDeleteBuffers(GLsizei(m_buffers.size()), m_buffers.data());
}

void GpuBatch::draw(Layer layer, std::span<const Run> runs) const
{
    const bool isShort = m_indexSize == sizeof(std::uint16_t);
    if (!m_arrays[layer])
        return;
    m_gl.glBindVertexArray(m_arrays[layer]);
    const bool indexed = layer == Layer::Faces || layer == Layer::Glass;
    for (const Run& run : runs) {
        const auto count = GLsizei(run.end - run.begin);
        DrawAnalytics::count(layer, run.end - run.begin);
        // With an index buffer the start is given in bytes: a run from 300 to 600 of shorts starts
        // at byte 600 and draws 300 indices, or 100 triangles.
        if (indexed)
            m_gl.glDrawElements(GL_TRIANGLES, count, isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(run.begin * m_indexSize));
        else
            m_gl.glDrawArrays(primitiveModes[layer], GLint(run.begin), count);
    }
}

template <class Item>
unsigned GpuBatch::upload(unsigned target, const std::vector<Item>& items)
{
    // The reference holds only until the next buffer is added, so the name is returned by value.
    // The buffer stays bound to `target`, which addLayer() relies on when it describes the
    // vertices.
    GLuint& buffer = m_buffers.emplace_back();
    m_gl.glGenBuffers(1, &buffer);
    m_gl.glBindBuffer(target, buffer);
    m_gl.glBufferData(target, GLsizeiptr(items.size() * sizeof(Item)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

template <class Vertex>
void GpuBatch::addLayer(Layer layer, const std::vector<Vertex>& vertices)
{
    if (vertices.empty())
        return;
    bindNewArray(layer);
    upload(GL_ARRAY_BUFFER, vertices);
    describeVertices<Vertex>(m_gl);
}

void GpuBatch::addIndexedLayer(Layer layer, unsigned vertexBuffer, const std::vector<std::uint32_t>& indices)
{
    if (indices.empty())
        return;
    bindNewArray(layer);
    // Attribute pointers take the buffer bound when they are set, so this comes before
    // describeVertices(). The indices are uploaded while the array is bound, because the array
    // remembers their buffer.
    m_gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeVertices<FaceVertex>(m_gl);
    if (m_indexSize == sizeof(std::uint16_t))
        upload(GL_ELEMENT_ARRAY_BUFFER, narrowed<std::uint16_t>(indices));
    else
        upload(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void GpuBatch::bindNewArray(Layer layer)
{
    m_gl.glGenVertexArrays(1, &m_arrays[layer]);
    m_gl.glBindVertexArray(m_arrays[layer]);
}

} // namespace tlv
