#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "ShellMFC/Painting/Primitives.h"

#include <optional>

namespace tlv {

class GlyphAtlas;
class Pick;

/// Turns graphics nodes into primitives, each call appending to what is there.
class Tessellator final : private GVisitor {
public:
    /// Without `makesEdges`, the layer of edges is counted but stays empty.
    Tessellator(GlyphAtlas& atlas, const XYZ& origin, bool makesEdges = true)
        : m_atlas(atlas), m_origin(origin), m_makesEdges(makesEdges)
    {
    }

    /// Adds what is ordinarily drawn of `node`, met in `outer`, but for `without` and what lies within it. Answers
    /// whether it has more parts, which show only in a highlight.
    bool add(const GNode& node, const GContext& outer = {}, const GNode* without = nullptr);
    /// Adds the parts that `add` leaves out.
    void addHighlightOnlyParts(const GNode& node, const GContext& outer = {}, const GNode* without = nullptr);
    /// Adds the face, edge or control of `node` that `pick` names; a face comes with its border.
    void addPickedPart(const GNode& node, const Pick& pick);

    const Primitives& primitives() const { return m_primitives; }
    /// How many indices or vertices each layer has.
    PerLayer<std::uint32_t> counts() const;
    const XYZ& origin() const { return m_origin; }

private:
    bool enter(const GNode& node, const GContext& context) override;
    void visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context) override;
    void visitLines(const GNode& node, std::span<const XYZ> points, const GContext& context) override;
    void visitPoint(const GPoint& point, const GContext& context) override;
    void visitText(const GText& text, const GContext& context) override;

    void addChain(std::vector<LineVertex>& lines, std::span<const XYZ> points, const GContext& context) const;
    glm::vec3 place(const XYZ& point, const GContext& context) const;

    /// The vertices of the current element at one place and in one colour.
    struct Corner {
        std::uint32_t first;                     ///< the one made first, which any triangle may use
        std::optional<std::uint32_t> withNormal; ///< one that lights a triangle with the normal asked for
    };
    void startElement();
    void addTriangle(std::vector<std::uint32_t>& indices, const std::array<FaceVertex, 3>& corners);
    Corner cornerAt(const FaceVertex& vertex);
    std::uint32_t addVertex(const FaceVertex& vertex, bool lights);

    /// Where a place and a colour are looked up once an element has many vertices.
    struct Spot {
        glm::vec3 position;
        Color color;
        std::array<std::int8_t, 4> normal;
        friend bool operator==(const Spot&, const Spot&) = default;
    };
    struct SpotHash {
        std::size_t operator()(const Spot& spot) const;
    };

    GlyphAtlas& m_atlas;
    XYZ m_origin;
    bool m_makesEdges;
    Primitives m_primitives;
    /// Whether each face vertex has given its normal to a triangle, which no other normal may then use.
    std::vector<bool> m_lights;
    std::uint32_t m_elementStart = 0;
    std::vector<glm::vec3> m_placed;
    HashMap<Spot, std::uint32_t, SpotHash> m_firstAt;
    HashMap<Spot, std::uint32_t, SpotHash> m_lightingAt;
    std::size_t m_omittedEdgeVertices = 0;
    bool m_highlighting = false;
    bool m_skippedParts = false;
    const GNode* m_without = nullptr;
};

} // namespace tlv
