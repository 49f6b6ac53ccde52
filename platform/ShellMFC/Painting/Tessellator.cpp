/*
 * Turns the graphic nodes of an element into vertex and index lists, kept apart for opaque and
 * glass triangles, edges, curves, glyphs and markers. Each add method begins with startElement and
 * sets m_highlighting before it traverses; enter then decides which nodes pass, and the visit
 * methods append their geometry to m_primitives. Triangles go through addTriangle and cornerAt,
 * which share vertices within the current element only. m_lights runs parallel to the face
 * vertices, so the two must grow together.
 */
#include "Tessellator.h"

#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Picks/Pick.h"
#include "GlyphAtlas.h"
#include "ShellMFC/Qt/QtText.h"

#include <algorithm>
#include <bit>
#include <functional>

#include <QList>

namespace tlv {

namespace {

/// Reports the outermost nodes that pass a test.
class PartFinder final : public GVisitor {
public:
    using Callback = std::function<bool(const GNode&, const GContext&)>;

    /// `take` answers whether it took the node.
    explicit PartFinder(Callback take) : m_take(std::move(take)) {}

private:
    bool enter(const GNode& node, const GContext& context) override { return !m_take(node, context); }

    Callback m_take;
};

// Cuts off fractions rather than rounding: (0, 0.6, 0.8) becomes (0, 76, 101, 0). Unshaded normals
// are all zero, so faces that look different ways can still share their lighting corners.
std::array<std::int8_t, 4> packedNormal(const XYZ& normal, const GContext& context)
{
    if (!context.style.shaded)
        return {};
    const XYZ scaled = context.trf.transformVector(normal).asUnitOrZero() * 127;
    return {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z), 0};
}

// Rounds and keeps within 1 to 255: 2.6 gives 3, 300 gives 255, and 0.1 gives 1 rather than
// vanishing.
std::uint8_t saturatedByte(double value)
{
    return std::uint8_t(std::clamp(value + 0.5, 1.0, 255.0));
}

constexpr float shareLeftOfAnchor(HorizontalAlign align)
{
    return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}

} // namespace

// Returns whether highlight-only parts were met and left out; addHighlightOnlyParts is what adds
// those. `without` is dropped together with everything beneath it.
bool Tessellator::add(const GNode& node, const GContext& outer, const GNode* without)
{
    startElement();
    m_highlighting = m_skippedParts = false;
    m_without = without;
    traverse(node, outer);
    m_without = nullptr;
    return m_skippedParts;
}

// Traverses each outermost highlight-only part in the context where it was found, so the outer
// transform and style still hold. Without m_highlighting, enter would turn these very parts away.
void Tessellator::addHighlightOnlyParts(const GNode& node, const GContext& outer, const GNode* without)
{
    startElement();
    m_highlighting = true;
    PartFinder([this, without](const GNode& part, const GContext& context) {
        if (&part == without)
            return true;
        if (!part.hasFlag(GNodeFlag::HighlightOnly))
            return false;
        traverse(part, context);
        return true;
    }).traverse(node, outer);
}

void Tessellator::addPickedPart(const GNode& node, const Pick& pick)
{
    startElement();
    m_highlighting = true;
    if (pick.isInLink()) {
        // The linked element is looked up in its model rather than searched for among all the others.
        const ElementId wanted = pick.level(pick.levelCount() - 1).elementId;
        PartFinder([&](const GNode& part, const GContext& context) {
            const GLinkedModel* model = GLinkedModel::of(part);
            if (!model)
                return false;
            // The model counts as taken even when it lacks the element, so the search does not go
            // on through its contents.
            if (const GLinkedElement* linked = model->find(wanted))
                traverse(*linked, context);
            return true;
        }).traverse(node);
        return;
    }
    PartFinder([&](const GNode& part, const GContext& context) {
        // For a pick of a cut edge a matching tag is not enough: the node must also lie under a
        // cut and not be a face.
        const bool isCutEdge = context.hasFlag(GNodeFlag::Cut) && part.getGNodeType() != GNodeType::Face;
        if (part.tag() != pick.getLastTag() || (pick.isCutEdge() && !isCutEdge))
            return false;
        traverse(part, context);
        if (const auto* face = part.as<GFace>()) {
            // Each loop is copied and its first point repeated at the end, since addChain does not
            // close a chain: four corners become five points, hence four segments.
            for (Loop border : face->face().loops) {
                border.push_back(border.front());
                addChain(m_primitives.curves, border, context);
            }
        }
        return true;
    }).traverse(node);
}

// Triangles are counted by their indices, not their vertices. Edges that visitLines left out are
// counted too, so the edge count does not depend on m_makesEdges.
PerLayer<std::uint32_t> Tessellator::counts() const
{
    const Primitives& made = m_primitives;
    const auto count = [](const auto& items) { return std::uint32_t(items.size()); };
    return {{count(made.faceIndices), count(made.glassIndices),
             std::uint32_t(made.edges.size() + m_omittedEdgeVertices), count(made.curves), count(made.glyphs),
             count(made.markers)}};
}

// Highlight-only nodes are let in only while highlighting; otherwise they are noted in
// m_skippedParts, which add returns.
bool Tessellator::enter(const GNode& node, const GContext&)
{
    if (node.hasFlag(GNodeFlag::PickOnly) || &node == m_without)
        return false;
    if (m_highlighting || !node.hasFlag(GNodeFlag::HighlightOnly))
        return true;
    m_skippedParts = true;
    return false;
}

void Tessellator::visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context)
{
    const Color fill = context.style.fill;
    const bool isGlass = fill.alpha < 255;
    auto& indices = isGlass ? m_primitives.glassIndices : m_primitives.faceIndices;

    // The device leaves out the backs of opaque triangles, so an open surface has each of them both ways round.
    const bool isOpen = !isGlass && !context.hasFlag(GNodeFlag::BoundsSolid);
    // A mirroring transform reverses the winding, so a closed or glass mesh then takes its corners
    // as a, c, b to keep the same side in front.
    const bool isMirrored = context.trf.determinant() < 0;
    const bool isFace = node.getGNodeType() == GNodeType::Face;
    const auto faceNormal =
        isFace ? packedNormal(static_cast<const GFace&>(node).normal(), context) : std::array<std::int8_t, 4>{};

    m_placed.clear();
    for (const XYZ& vertex : mesh.vertices)
        m_placed.push_back(place(vertex, context));
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        const auto normal = isFace ? faceNormal : packedNormal(mesh.normalOf(triangle), context);
        const auto [a, b, c] = triangle;
        const auto corner = [&](std::uint32_t at) { return FaceVertex{m_placed[at], fill, normal}; };
        if (isOpen || !isMirrored)
            addTriangle(indices, {corner(a), corner(b), corner(c)});
        if (isOpen || isMirrored)
            addTriangle(indices, {corner(a), corner(c), corner(b)});
    }
}

// The shaders take a triangle's colour and light from its last corner alone. So the faces of an element share their
// corners, and a triangle ends at one that carries its own normal: one that already does, or one that carries none yet.
// Only where its last corner already lights another face is it made again. The triangle keeps the order of its corners,
// which the rasteriser's rounding follows, and so the picture stays the same as with a vertex for every corner of every
// face.
void Tessellator::addTriangle(std::vector<std::uint32_t>& indices, const std::array<FaceVertex, 3>& corners)
{
    // Take an open flat square cut into ABC and ACD. ABC makes C as vertex 0, which lights, then A
    // as 1 and B as 2, which do not yet. The reverse ACB lets B light; ACD adds D as 3; its
    // reverse ADC ends at vertex 0 again. Four vertices serve twelve indices.
    const Corner last = cornerAt(corners[2]);
    std::uint32_t lighting = last.first;
    if (last.withNormal) {
        lighting = *last.withNormal;
    } else if (!m_lights[last.first]) {
        // The stored normal may come from another face that merely passed through this corner, so
        // it is overwritten when the vertex begins to light.
        m_primitives.faceVertices[lighting].normal = corners[2].normal;
        m_lights[lighting] = true;
        if (!m_firstAt.empty())
            m_lightingAt.emplace(Spot{corners[2].position, corners[2].color, corners[2].normal}, lighting);
    } else {
        lighting = addVertex(corners[2], true);
    }
    indices.insert(indices.end(), {cornerAt(corners[0]).first, cornerAt(corners[1]).first, lighting});
}

// Finds the first vertex with this position and colour, adding one if there is none, and apart
// from it one that already lights with the same normal. The normal of a vertex that does not light
// is ignored.
Tessellator::Corner Tessellator::cornerAt(const FaceVertex& vertex)
{
    // A few vertices are searched through; an element with more has them looked up.
    constexpr std::size_t mostSearched = 32;
    auto& vertices = m_primitives.faceVertices;
    // An empty m_firstAt means that the plain search is in use. The first call to find 33 vertices
    // in the element builds both tables; from then on addVertex and addTriangle must keep them up
    // to date.
    if (m_firstAt.empty() && vertices.size() - m_elementStart > mostSearched) {
        for (auto i = m_elementStart; i < vertices.size(); ++i) {
            const FaceVertex& made = vertices[i];
            m_firstAt.emplace(Spot{made.position, made.color, {}}, i);
            if (m_lights[i])
                m_lightingAt.emplace(Spot{made.position, made.color, made.normal}, i);
        }
    }
    if (!m_firstAt.empty()) {
        const auto first = m_firstAt.find(Spot{vertex.position, vertex.color, {}});
        if (first == m_firstAt.end())
            return {addVertex(vertex, false), std::nullopt};
        const std::uint32_t* lighting = findValue(m_lightingAt, Spot{vertex.position, vertex.color, vertex.normal});
        return {first->second, lighting ? std::optional(*lighting) : std::nullopt};
    }

    std::optional<std::uint32_t> first, withNormal;
    for (auto i = m_elementStart; i < vertices.size(); ++i) {
        const FaceVertex& made = vertices[i];
        if (made.position != vertex.position || made.color != vertex.color)
            continue;
        if (!first)
            first = i;
        if (m_lights[i] && made.normal == vertex.normal) {
            withNormal = i;
            break;
        }
    }
    return {first ? *first : addVertex(vertex, false), withNormal};
}

// Nothing is entered before the tables are built: a single entry would make m_firstAt pass for
// complete and hide the earlier vertices.
std::uint32_t Tessellator::addVertex(const FaceVertex& vertex, bool lights)
{
    const auto index = std::uint32_t(m_primitives.faceVertices.size());
    m_primitives.faceVertices.push_back(vertex);
    m_lights.push_back(lights);
    if (!m_firstAt.empty()) {
        m_firstAt.emplace(Spot{vertex.position, vertex.color, {}}, index);
        if (lights)
            m_lightingAt.emplace(Spot{vertex.position, vertex.color, vertex.normal}, index);
    }
    return index;
}

// Earlier elements keep their vertices, but the search and the tables no longer reach them.
void Tessellator::startElement()
{
    m_elementStart = std::uint32_t(m_primitives.faceVertices.size());
    m_firstAt.clear();
    m_lightingAt.clear();
}

// Colour and packed normal are hashed as whole 32-bit words, so each must stay four bytes in size
// for bit_cast to compile.
std::size_t Tessellator::SpotHash::operator()(const Spot& spot) const
{
    std::size_t hash = 0;
    const auto mix = [&hash](auto value) { hash = hash * 0x9e3779b97f4a7c15 + std::hash<decltype(value)>()(value); };
    mix(spot.position.x);
    mix(spot.position.y);
    mix(spot.position.z);
    mix(std::bit_cast<std::uint32_t>(spot.color));
    mix(std::bit_cast<std::uint32_t>(spot.normal));
    return hash;
}

// Edges that are not wanted are still counted, by the vertices addChain would have made: five
// points give 2 * 4 = 8.
void Tessellator::visitLines(const GNode& node, std::span<const XYZ> points, const GContext& context)
{
    const bool outlinesShadedFaces = node.getGNodeType() == GNodeType::Edge && context.style.shaded;
    if (outlinesShadedFaces && !m_makesEdges)
        m_omittedEdgeVertices += 2 * (points.size() - 1);
    else
        addChain(outlinesShadedFaces ? m_primitives.edges : m_primitives.curves, points, context);
}

// Writes two vertices for each segment, so separate chains can follow one another in a list.
// Distance runs on through the corners of a patterned line, measured after the transform: segments
// of 3 and 4 give 0, 3, 3, 7. `points` must not be empty.
void Tessellator::addChain(std::vector<LineVertex>& lines, std::span<const XYZ> points, const GContext& context) const
{
    const GStyle& style = context.style;
    LineVertex vertex{place(points.front(), context), style.line, 0,
                      saturatedByte(style.lineWeight * LineVertex::widthUnitsPerPixel), style.pattern};
    for (std::size_t i = 1; i < points.size(); ++i) {
        lines.push_back(vertex);
        vertex.position = place(points[i], context);
        if (style.pattern != LinePattern::Solid)
            vertex.distance += float(context.trf.transformVector(points[i] - points[i - 1]).length());
        lines.push_back(vertex);
    }
}

void Tessellator::visitPoint(const GPoint& point, const GContext& context)
{
    m_primitives.markers.push_back({place(point.position(), context), context.style.fill, context.style.line,
                                    point.shape(), saturatedByte(point.sizeInPixels())});
}

void Tessellator::visitText(const GText& text, const GContext& context)
{
    const TextPlacement& placement = text.placement();
    const QList<uint> letters = toQString(text.text()).toUcs4();

    // If the font makes the text 5 wide and widthOf gives 4, letters and pen steps shrink to 0.8;
    // if widthOf gives 6 they stay as they are.
    float width = 0;
    for (const uint letter : letters)
        width += m_atlas.glyph(letter).advance;
    // The text is picked, and framed, by a width reckoned without the font; it is narrowed rather than let stick out.
    const float narrowing = width > 0 ? std::min(1.f, float(GText::widthOf(text.text())) / width) : 1;
    const float baseline = placement.vertical == VerticalAlign::Baseline ? 0
                           : placement.vertical == VerticalAlign::Middle ? -0.5f
                                                                         : -1;

    // Screen-sized text keeps every corner at the anchor and carries its offset in the nudge;
    // other text is shifted along its right and up directions, and the nudge holds only the
    // spread.
    const auto addCorner = [&](const GlyphAtlas::Glyph& glyph, float pen, glm::vec2 nudge, bool right, bool top) {
        const glm::vec2 offset(float(placement.height) * narrowing * (pen + (right ? glyph.high : glyph.low).x),
                               float(placement.height) * (baseline + (top ? glyph.high : glyph.low).y));
        const glm::vec2 texel((right ? glyph.texelHigh : glyph.texelLow).x, (top ? glyph.texelHigh : glyph.texelLow).y);
        const XYZ shift = placement.screenSized ? XYZ{} : placement.right * offset.x + placement.up * offset.y;
        m_primitives.glyphs.push_back({place(placement.anchor + shift, context), context.style.line,
                                       placement.screenSized ? offset + nudge : nudge, texel});
    };

    constexpr std::pair<bool, bool> quad[] = {{false, false}, {true, false}, {true, true},
                                              {false, false}, {true, true},  {false, true}};
    // A thickened letter is stamped several times around its place.
    const int stamps = placement.spread > 0 ? 16 : 1;
    float pen = -width * shareLeftOfAnchor(placement.horizontal);
    for (const uint letter : letters) {
        const GlyphAtlas::Glyph& glyph = m_atlas.glyph(letter);
        // A blank glyph adds no vertices but still moves the pen. A thickened letter takes 16
        // stamps of six vertices, 22.5 degrees apart; without spread the nudge is zero.
        for (int stamp = 0; stamp < stamps && !glyph.isBlank(); ++stamp) {
            const float angle = float(2 * pi * stamp / stamps);
            for (const auto& [right, top] : quad)
                addCorner(glyph, pen, placement.spread * glm::vec2(std::cos(angle), std::sin(angle)), right, top);
        }
        pen += glyph.advance;
    }
}

// The origin is subtracted before the narrowing to float, which far from zero would lose small
// distances: near 1000000 floats lie 0.0625 apart, so 1000000.03 would become 1000000, while its
// offset 0.03 survives.
glm::vec3 Tessellator::place(const XYZ& point, const GContext& context) const
{
    const XYZ placed = context.trf.transformPoint(point) - m_origin;
    return {float(placed.x), float(placed.y), float(placed.z)};
}

} // namespace tlv
