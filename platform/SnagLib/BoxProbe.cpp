/*
 * Walks graphics and notes in two marks whether something shown lies inside the window and whether
 * something lies outside it. `survey` clears the marks, the visits set them, and `encloses` or
 * `touches` reads them afterwards. Each shape is moved by its node's transform and cut by the clip
 * planes before it meets the window, so that a part clipped away sets neither mark.
 */
#include "BoxProbe.h"

#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "ShapeKit/Mesh.h"

#include <algorithm>
#include <typeinfo>

namespace tlv {

bool isAlwaysPickedInside(const GNode& surface, const GContext& context)
{
    return surface.getGNodeType() != GNodeType::Face || context.hasFlag(GNodeFlag::PickInterior);
}

bool isGroupOutside(const PickVolume& volume, const GNode& node, const GContext& context)
{
    // The type test is exact: a class derived from `GNeighbours` does not pass it.
    return isGroupType(node.getGNodeType()) &&
           (context.hasFlag(GNodeFlag::PickOnly) || typeid(node) == typeid(GNeighbours)) &&
           !volume.mayTouch(node.outline().transformed(context.trf));
}

BoxProbe::BoxProbe(PickVolume window, const Arr<Plane>& clipPlanes, bool faceInteriors)
    : m_window(std::move(window)), m_clip(clipPlanes), m_faceInteriors(faceInteriors)
{
}

bool BoxProbe::encloses(const GRep& graphics)
{
    survey(graphics, true);
    // Graphics that show nothing set neither mark, and so are not enclosed.
    return m_somethingInside && !m_somethingOutside;
}

bool BoxProbe::touches(const GRep& graphics)
{
    survey(graphics, false);
    return m_somethingInside;
}

void BoxProbe::survey(const GRep& graphics, bool wantEnclosed)
{
    m_wantEnclosed = wantEnclosed;
    m_somethingInside = false;
    m_somethingOutside = false;
    traverse(graphics);
}

bool BoxProbe::enter(const GNode& node, const GContext& context)
{
    // Only `touches` may skip a group outside the window. For `encloses` that group must be
    // visited, since it is what sets `m_somethingOutside`.
    if (!m_wantEnclosed && isGroupOutside(m_window, node, context))
        return false;
    // One mark settles the question: anything outside refutes enclosure, anything inside proves
    // touching.
    const bool decided = m_wantEnclosed ? m_somethingOutside : m_somethingInside;
    return !decided && !context.hasFlag(GNodeFlag::Unpickable) && !context.hasFlag(GNodeFlag::Control);
}

void BoxProbe::visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context)
{
    const bool interiorCounts = m_faceInteriors || isAlwaysPickedInside(node, context);
    // A face whose interior does not count can still stick out of the window, so it is skipped
    // only when touching is asked.
    if (!interiorCounts && !m_wantEnclosed)
        return;
    for (const auto& [a, b, c] : mesh.triangles)
        addPolygon({mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]}, context.trf, interiorCounts);
}

void BoxProbe::visitLines(const GNode&, std::span<const XYZ> points, const GContext& context)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::optional<Segment> shown =
            m_clip.clip(Segment{context.trf.transformPoint(points[i - 1]), context.trf.transformPoint(points[i])});
        if (!shown)
            continue;
        // A segment that runs right through the window sets both marks: it touches, but is not
        // enclosed.
        m_somethingInside |= m_window.clip(*shown).has_value();
        m_somethingOutside |= !m_window.contains(shown->start) || !m_window.contains(shown->end);
    }
}

void BoxProbe::visitPoint(const GPoint& point, const GContext& context)
{
    addPolygon({point.position()}, context.trf, true);
}

void BoxProbe::visitText(const GText& text, const GContext& context)
{
    const auto [a, b, c, d] = text.corners();
    addPolygon({a, b, c, d}, context.trf, true);
}

void BoxProbe::addPolygon(Arr<XYZ> corners, const Trf& trf, bool interiorCounts)
{
    for (XYZ& corner : corners)
        corner = trf.transformPoint(corner);
    Arr<XYZ> shown = m_clip.clip(std::move(corners));
    if (shown.empty())
        return;
    const bool allInside = std::ranges::all_of(shown, [&](const XYZ& corner) { return m_window.contains(corner); });
    m_somethingOutside |= !allInside;
    // A triangle larger than the window has no corner inside. If interiors count, clipping it to
    // the window leaves a piece, so it touches; if not, only a polygon with all its corners inside
    // does.
    m_somethingInside = m_somethingInside || allInside || (interiorCounts && !m_window.clip(std::move(shown)).empty());
}

} // namespace tlv
