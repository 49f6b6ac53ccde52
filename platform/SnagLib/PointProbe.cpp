/*
 * Finds what lies under the cursor by walking one scene entry at a time, collecting hits along
 * with the opaque triangles that may hide them. `probe` sets the current element, and the visit
 * methods take its geometry to model space, test it against the aperture and the clip planes, and
 * pass the chosen point to `addHit`. `isHidden` judges by the occluders gathered so far, so it
 * should be asked once whatever may cover the hit has been probed. `m_hiddenBehind` is a view
 * depth, greater towards the eye, behind which the whole aperture is covered.
 */
#include "PointProbe.h"

#include "BoxProbe.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/View/GView.h"
#include "ShapeKit/Mesh.h"
#include "SnagLib/Index/LinkedModelIndex.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tlv {

namespace {

constexpr std::uint8_t opaque = std::numeric_limits<std::uint8_t>::max();

/// A line that lies less than this many pixels behind a surface is drawn, and so is picked.
constexpr double occlusionSlackInPixels = 1.5;

/// A smaller triangle hides nothing that could be seen. From far away the whole model lies under the cursor, and each
/// of its lines would otherwise be tried against each of its triangles.
constexpr double leastOccluderInPixels = 0.5;

/// Where the line of `ray` passes through the triangle, from either side.
std::optional<XYZ> pierce(const Ray& ray, const Triangle& triangle)
{
    // Solves for the two barycentric coordinates and the ray parameter together, as in the
    // Möller–Trumbore test.
    const XYZ side1 = triangle[1] - triangle[0];
    const XYZ side2 = triangle[2] - triangle[0];
    const XYZ across = ray.direction.cross(side2);
    const double determinant = side1.dot(across);
    // Near zero, the ray runs along the triangle's plane or the triangle has no area, and the
    // divisions below would blow up.
    if (std::abs(determinant) < lengthTolerance)
        return std::nullopt;

    const XYZ fromCorner = ray.origin - triangle[0];
    const XYZ along = fromCorner.cross(side1);
    const double u = fromCorner.dot(across) / determinant;
    const double v = ray.direction.dot(along) / determinant;
    // For example, u = 0.6 and v = 0.5 add up to 1.1, beyond the third edge. The tolerance keeps a
    // ray through an edge shared by two triangles from slipping between them.
    if (u < -lengthTolerance || v < -lengthTolerance || u + v > 1 + lengthTolerance)
        return std::nullopt;
    return ray.at(side2.dot(along) / determinant);
}

} // namespace

// `apertureWidenedBy` reads the view, the cursor and the tolerance, so these members must be
// declared, and thereby initialised, before the two apertures.
PointProbe::PointProbe(const GView& view, const UV& cursor, double tolerance, double pixelReach, bool seesThrough)
    : m_view(view),
      m_cursor(cursor),
      m_tolerance(tolerance),
      m_pixelReach(pixelReach),
      m_seesThrough(seesThrough),
      m_ray(view.rayAt(cursor.u, cursor.v)),
      m_aperture(apertureWidenedBy(0)),
      m_widenedAperture(pixelReach > 0 ? apertureWidenedBy(pixelReach) : m_aperture),
      m_clip(view.scene().clipPlanes())
{
    constexpr std::size_t usualHits = 8, usualOccluders = 32;
    m_hits.reserve(usualHits);
    m_occluders.reserve(usualOccluders);
}

PickVolume PointProbe::apertureWidenedBy(double pixels) const
{
    // A tolerance of 5 widened by 3 gives a square 16 pixels wide around the cursor.
    const UV half{m_tolerance + pixels, m_tolerance + pixels};
    return PickVolume::behindRectangle(m_view, m_cursor - half, m_cursor + half);
}

void PointProbe::probe(ElementId id, const GSceneEntry& entry)
{
    m_id = id;
    m_entry = &entry;
    traverse(*entry.rep);
}

bool PointProbe::isHidden(const NodeHit& hit) const
{
    if (liesOverModel(*hit.entry->rep, hit.context))
        return false;
    // The shortcut holds only within the aperture, and a hit need not be there: the anchor of a
    // screen-sized text can lie well outside.
    if (hit.page.z < m_hiddenBehind && m_aperture.contains(hit.point))
        return true;
    // Looks along the ray through the hit itself, not through the cursor, since the two may be
    // some pixels apart. For a hit at 10 along the ray and a pixel size of 0.02, only a cover
    // before 9.97 hides it. Covers beyond the clip planes are cut away and do not count.
    const Ray sight = m_view.rayAt(hit.page.x, hit.page.y);
    const double coveredBefore = sight.parameterOf(hit.point) - occlusionSlackInPixels * m_view.pixelSizeAt(hit.point);
    return std::ranges::any_of(m_occluders, [&](const Triangle& triangle) {
        const std::optional<XYZ> cover = pierce(sight, triangle);
        return cover && sight.parameterOf(*cover) < coveredBefore && m_aperture.contains(*cover) &&
               m_clip.contains(*cover);
    });
}

bool PointProbe::enter(const GNode& node, const GContext& context)
{
    // What cannot be picked hides nothing either, or the picture in a viewport would hide the viewport.
    if (node.hasFlag(GNodeFlag::Unpickable) || isGroupOutside(m_widenedAperture, node, context))
        return false;
    // These three keep their last value after the walk has left the node, so `addHit` uses each
    // only if the context has the matching flag.
    if (node.hasFlag(GNodeFlag::Control))
        m_control = &node;
    if (node.hasFlag(GNodeFlag::SubElement))
        m_subElement = &node;
    if (const GLinkedElement* linked = GLinkedElement::of(node))
        m_linkedElement = linked;
    return true;
}

bool PointProbe::enterInstance(const GInstance& instance, const GContext& context)
{
    const GLinkedModel* model = GLinkedModel::of(*instance.symbol());
    if (!model)
        return true;
    // The linked model is walked here through its index; returning false keeps the ordinary
    // traversal from walking it a second time.
    probeLinkedModel(*model, context);
    return false;
}

// The view depth of the box's foremost corner: the depth of the centre plus half the box's extent
// along the view direction. A box of size (2, 4, 6) seen along z reaches 3 in front of its centre.
double PointProbe::frontOf(const Outline& box) const
{
    const XYZ toward = m_view.getViewVectors().towardEye;
    const XYZ spread{std::abs(toward.x), std::abs(toward.y), std::abs(toward.z)};
    return m_view.localToView().transformPoint(box.center()).z + box.size().dot(spread) / 2;
}

void PointProbe::probeLinkedModel(const GLinkedModel& model, const GContext& context)
{
    const GContext inModel = contextWithin(context, model);
    // The elements are traversed one by one below, so the model node itself must be entered by
    // hand for its flags and outline to be checked.
    if (!enter(model, inModel))
        return;

    struct NearElement {
        double front;
        std::uint32_t order;
    };
    // Markers of the linked model may reach further out of their outlines than any of the host's.
    const LinkedModelIndex& index = LinkedModelIndex::of(model);
    const std::optional<PickVolume> widened =
        index.pixelReach() > m_pixelReach ? std::optional(apertureWidenedBy(index.pixelReach())) : std::nullopt;
    Arr<NearElement> near;
    const PickVolume aperture = (widened ? *widened : m_widenedAperture).inCoordinatesOf(context.trf);
    // The index works in the model's own coordinates, so the aperture is carried into them and the
    // outlines found are carried back. Elements with controls are put foremost, as nothing hides
    // them.
    index.query(aperture, [&](const LinkedModelIndex::Item& item) {
        near.push_back(
            {item.liesOverModel ? Outline::far : frontOf(item.outline.transformed(context.trf)), item.order});
    });
    // Front to back, with ties in list order, so that near surfaces raise `m_hiddenBehind` before
    // the elements behind them come up.
    std::ranges::sort(near, [](const NearElement& a, const NearElement& b) {
        return std::pair(-a.front, a.order) < std::pair(-b.front, b.order);
    });

    // Where the hits of each probed element begin, in the order of the model's list.
    struct Probed {
        std::uint32_t order;
        std::size_t begin, end;
    };
    Arr<Probed> probed;
    const std::size_t first = m_hits.size();
    for (const NearElement& element : near) {
        // Everything later in the order lies at least as far back, so the walk can stop here. When
        // seeing through, hidden elements are wanted too and none is skipped.
        if (element.front < m_hiddenBehind && !m_seesThrough)
            break;
        const std::size_t begin = m_hits.size();
        traverse(*model.elements()[element.order], inModel);
        if (m_hits.size() > begin)
            probed.push_back({element.order, begin, m_hits.size()});
    }
    // Hits from a single element are already in list order.
    if (probed.size() < 2)
        return;

    // Puts the hits back in the order in which a plain walk of the list would have made them. If
    // element 7 made hits 0 and 1 and element 2 made hit 2, the result is 2, 0, 1. The ranges
    // together cover everything from `first` on, so the move back fills exactly the same places.
    std::ranges::sort(probed, {}, &Probed::order);
    Arr<NodeHit> inWalkOrder;
    inWalkOrder.reserve(m_hits.size() - first);
    for (const Probed& element : probed)
        inWalkOrder.insert(inWalkOrder.end(), m_hits.begin() + std::ptrdiff_t(element.begin),
                           m_hits.begin() + std::ptrdiff_t(element.end));
    std::ranges::move(inWalkOrder, m_hits.begin() + std::ptrdiff_t(first));
}

void PointProbe::visitTriangles(const GNode& node, const Mesh& mesh, const GContext& context)
{
    // Only fully opaque fills hide. Highlights are left out, and so is whatever lies over the
    // model.
    const bool hides = context.style.fill.alpha == opaque && !context.hasFlag(GNodeFlag::HighlightOnly) &&
                       !liesOverModel(*m_entry->rep, context);
    std::optional<XYZ> nearest;
    for (const Mesh::Triangle& corners : mesh.triangles) {
        const Triangle triangle{context.trf.transformPoint(mesh.vertices[corners[0]]),
                                context.trf.transformPoint(mesh.vertices[corners[1]]),
                                context.trf.transformPoint(mesh.vertices[corners[2]])};
        if (!m_aperture.mayTouch(triangle))
            continue;
        if (hides && areaInPixels(triangle) >= leastOccluderInPixels)
            m_occluders.push_back(triangle);
        const std::optional<XYZ> point = pierce(m_ray, triangle);
        // A triangle that covers the whole aperture also covers its centre, so only those pierced
        // by the cursor's ray need the dearer test.
        if (point && hides)
            noteIfCoversAperture(triangle);
        if (point && m_aperture.contains(*point) && clipFor(context).contains(*point) &&
            (!nearest || m_ray.parameterOf(*point) < m_ray.parameterOf(*nearest)))
            nearest = point;
    }
    // However many triangles are pierced, a mesh adds at most one hit: the one nearest the eye.
    if (nearest)
        addHit(node, context, *nearest, true);
}

double PointProbe::areaInPixels(const Triangle& triangle) const
{
    // The product with the ray's direction gives the area as seen, not the true one. A right
    // triangle with legs of 0.1 that faces the view, at a pixel size of 0.1, comes to 0.01 / 0.02
    // = 0.5 pixels. Taking the smallest pixel size of the corners errs towards a larger area, and
    // so towards keeping the occluder.
    const XYZ twiceTheArea = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
    const double pixel =
        std::min({m_view.pixelSizeAt(triangle[0]), m_view.pixelSizeAt(triangle[1]), m_view.pixelSizeAt(triangle[2])});
    return std::abs(twiceTheArea.dot(m_ray.direction)) / (2 * pixel * pixel);
}

void PointProbe::noteIfCoversAperture(const Triangle& occluder)
{
    // A triangle is convex, so if it covers the four corners of the aperture it covers all between
    // them. The farthest corner counts: depths of -10 and -12 with a slack of 0.1 give -12.1. Of
    // several such occluders the one nearest the eye wins.
    double deepest = Outline::far;
    for (const UV& corner : {UV{-1, -1}, UV{1, -1}, UV{1, 1}, UV{-1, 1}}) {
        const UV page = m_cursor + corner * m_tolerance;
        const std::optional<XYZ> cover = pierce(m_view.rayAt(page.u, page.v), occluder);
        if (!cover || !m_aperture.contains(*cover) || !m_clip.contains(*cover))
            return;
        // Twice the slack, as it grows with the distance in perspective.
        const double slack = 2 * occlusionSlackInPixels * m_view.pixelSizeAt(*cover);
        deepest = std::min(deepest, m_view.localToView().transformPoint(*cover).z - slack);
    }
    m_hiddenBehind = std::max(m_hiddenBehind, deepest);
}

void PointProbe::visitLines(const GNode& node, std::span<const XYZ> points, const GContext& context)
{
    std::optional<XYZ> nearest;
    // The aperture is square but the reach is round: with a tolerance of 5, an offset of (4, 4)
    // lies in the square, yet 32 exceeds 25 and it is no hit.
    double least = m_tolerance * m_tolerance;
    // Needs at least one point; a single one makes no segment and no hit.
    XYZ from = context.trf.transformPoint(points.front());
    for (const XYZ& next : points.subspan(1)) {
        const XYZ to = context.trf.transformPoint(next);
        // `from` moves on within this expression, before any `continue`, so the next segment
        // starts in the right place even if this one is dropped.
        std::optional<Segment> piece = m_aperture.clip(Segment{std::exchange(from, to), to});
        if (piece)
            piece = clipFor(context).clip(*piece);
        if (!piece)
            continue;
        const XYZ point = nearestToCursor(*piece);
        if (const double distance = offsetOf(point).lengthSquared(); distance <= least) {
            least = distance;
            nearest = point;
        }
    }
    if (nearest)
        addHit(node, context, *nearest, false);
}

void PointProbe::visitPoint(const GPoint& point, const GContext& context)
{
    const XYZ position = context.trf.transformPoint(point.position());
    // The marker is centred on its position, so half its size is added to the tolerance. The clip
    // planes test the position alone.
    if (apertureWidenedBy(point.sizeInPixels() / 2).contains(position) && clipFor(context).contains(position))
        addHit(point, context, position, false);
}

void PointProbe::visitText(const GText& text, const GContext& context)
{
    if (!text.placement().screenSized) {
        const auto [a, b, c, d] = text.corners();
        Arr<XYZ> outline{a, b, c, d};
        for (XYZ& corner : outline)
            corner = context.trf.transformPoint(corner);
        const Arr<XYZ> seen = clipFor(context).clip(m_aperture.clip(std::move(outline)));
        // The segment between two corners of a convex polygon stays within it, so its middle is a
        // visible point of the text. With four corners these are 0 and 2, the ends of a diagonal.
        if (!seen.empty())
            addHit(text, context, Outline::between(seen.front(), seen[seen.size() / 2]).center(), true);
        return;
    }

    // The extent runs upwards from the anchor and the page downwards.
    const auto [low, high] = text.extent();
    // Asks where the anchor may lie for the text to reach the cursor, which mirrors the extent
    // about the cursor. An extent from (0, 0) to (40, 10), a tolerance of 5 and a cursor at (100,
    // 100) allow anchors with u from 55 to 105 and v from 95 to 115.
    const UV slack{m_tolerance, m_tolerance};
    const PickVolume anchorsThatHit = PickVolume::behindRectangle(m_view, m_cursor - UV{high.u, -low.v} - slack,
                                                                  m_cursor - UV{low.u, -high.v} + slack);
    const XYZ anchor = context.trf.transformPoint(text.placement().anchor);
    if (anchorsThatHit.contains(anchor) && clipFor(context).contains(anchor))
        addHit(text, context, anchor, true);
}

bool PointProbe::liesOverModel(const GRep& graphics, const GContext& context) const
{
    return context.hasFlag(GNodeFlag::Control) || graphics.getObjectType() == GObjectType::Annotation;
}

const PickVolume& PointProbe::clipFor(const GContext& context) const
{
    // A volume without sides contains everything and clips nothing, so callers need no special
    // case for controls, which the clip planes do not cut.
    static const PickVolume unclipped;
    return context.hasFlag(GNodeFlag::Control) ? unclipped : m_clip;
}

UV PointProbe::offsetOf(const XYZ& point) const
{
    const XYZ page = m_view.localToPage(point);
    return UV{page.x, page.y} - m_cursor;
}

XYZ PointProbe::nearestToCursor(const Segment& piece) const
{
    const UV start = offsetOf(piece.start);
    const UV run = offsetOf(piece.end) - start;
    // Seen end-on, the segment is a single point on the page, so the end nearer the eye is taken;
    // this also avoids dividing by zero below.
    if (run.lengthSquared() < lengthTolerance)
        return m_ray.parameterOf(piece.start) < m_ray.parameterOf(piece.end) ? piece.start : piece.end;
    // Projects the cursor onto the segment: a start offset of (-3, 4) and a run of (6, 0) give 18
    // / 36 = 0.5. Clamping keeps the point between the ends.
    return piece.evaluate(std::clamp(-start.dot(run) / run.lengthSquared(), 0.0, 1.0));
}

void PointProbe::addHit(const GNode& node, const GContext& context, const XYZ& point, bool interior)
{
    m_hits.push_back({m_id, m_entry, &node, context.hasFlag(GNodeFlag::Control) ? m_control : nullptr,
                      context.hasFlag(GNodeFlag::SubElement) ? m_subElement : nullptr,
                      context.hasFlag(GNodeFlag::LinkedElement) ? m_linkedElement : nullptr, context, point,
                      m_view.localToPage(point), interior});
}

} // namespace tlv
