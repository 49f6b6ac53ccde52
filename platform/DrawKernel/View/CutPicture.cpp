/*
 * Walks the contents with a transform that ends in the camera's frame, cuts triangles and lines
 * against a set of inward planes, and adds what is left to a new group. The planes come from the
 * crop or perspective window and from the caller's clip planes, all brought into that same frame.
 * Cutting always comes before `projected`, because the planes bound the unprojected space and the
 * division by depth needs points in front of the eye.
 */
#include "CutPicture.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Nodes/GVisitor.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

/// The shape of the picture of a perspective that has no crop.
constexpr double uncroppedPictureAspect = 1.4;
/// What is nearer to the eye than this share of the way to the target is left out.
constexpr double nearestShareShown = 0.05;

/// The planes, facing inwards and in the camera's frame, that bound what it shows.
std::vector<Plane> sidesOfSight(const Camera& camera)
{
    // A parallel view without a crop is unbounded; only the caller's clip planes cut it.
    if (!camera.crop && !camera.perspective)
        return {};
    const XYZ middle{camera.windowCenter.u, camera.windowCenter.v, 0};
    const XYZ half = XYZ{uncroppedPictureAspect, 1, 0} * (camera.windowHeight / 2);
    const Outline window = camera.crop.value_or(Outline{middle - half, middle + half});
    const Loop corners = Face::rectangle(window.min.withZ(0), window.max).loops.front();
    const XYZ eye = XYZ::basisZ() * camera.distance();

    std::vector<Plane> sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const XYZ towardEye = camera.perspective ? eye - corners[i] : XYZ::basisZ();
        const XYZ along = corners[(i + 1) % corners.size()] - corners[i];
        // With corners running counter-clockwise the cross product points into the window: for the
        // bottom edge, z cross x gives y. In perspective each plane also passes through the eye,
        // so the four form a pyramid.
        sides.push_back({corners[i], towardEye.cross(along).asUnitOrZero()});
    }
    // With the eye 100 from the target this plane stands at depth 95 and faces away from the eye.
    // It keeps the divisor in `projected` positive.
    if (camera.perspective)
        sides.push_back({eye * (1 - nearestShareShown), -XYZ::basisZ()});
    return sides;
}

// Holds the camera by reference, so the camera must outlive the cutter. The picture exists from
// the start, and stays an empty group if nothing is kept.
class PictureCutter final : public GVisitor {
public:
    PictureCutter(const Camera& camera, std::span<const Plane> clipPlanes)
        : m_camera(camera), m_planes(sidesOfSight(camera))
    {
        const Trf toFrame = camera.frame().inverse();
        for (const Plane& plane : clipPlanes)
            m_planes.push_back({toFrame.transformPoint(plane.origin), toFrame.transformVector(plane.normal)});
    }

    GNodePtr picture() const { return m_picture; }

private:
    bool enter(const GNode&, const GContext& context) override { return !context.hasFlag(GNodeFlag::HighlightOnly); }

    void visitTriangles(const GNode&, const Mesh& mesh, const GContext& context) override
    {
        Mesh kept;
        for (const Mesh::Triangle& triangle : mesh.triangles) {
            Face piece{{Loop()}};
            for (const std::uint32_t corner : triangle)
                piece.loops.front().push_back(context.trf.transformPoint(mesh.vertices[corner]));
            // `below` keeps the side opposite to the normal, so the normal is flipped to keep the
            // positive side. Each plane cuts what the one before it left.
            for (const Plane& plane : m_planes)
                piece = piece.below({plane.origin, -plane.normal});
            for (const Loop& convex : piece.loops)
                addFan(kept, convex);
        }
        if (!kept.triangles.empty())
            m_picture->add<GPolyMesh>(std::move(kept)).setStyle(context.style);
    }

    void addFan(Mesh& mesh, const Loop& convex) const
    {
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const XYZ& corner : convex)
            mesh.vertices.push_back(projected(corner));
        // A triangle cut by planes stays convex, so a fan from its first corner covers it: four
        // corners starting at index 6 give 6 7 8 and 6 8 9. Fewer than three corners give no
        // triangle.
        for (std::uint32_t last = first + 2; last < mesh.vertices.size(); ++last)
            mesh.triangles.push_back({first, last - 1, last});
    }

    void visitLines(const GNode&, std::span<const XYZ> points, const GContext& context) override
    {
        // Pieces stay chained as long as they can, so that dashes run on.
        std::vector<XYZ> chain;
        const auto endChain = [&] {
            if (!chain.empty())
                m_picture->add<GPolyLine>(std::exchange(chain, {})).setStyle(context.style);
        };
        for (std::size_t i = 1; i < points.size(); ++i) {
            const std::optional<Segment> piece =
                cut({context.trf.transformPoint(points[i - 1]), context.trf.transformPoint(points[i])});
            if (!piece)
                continue;
            // A new chain starts where the last piece was cut short or a segment fell away. The
            // comparison is made on projected points, as those are what the chain holds.
            if (chain.empty() || !vecAlmostEqual(chain.back(), projected(piece->start))) {
                endChain();
                chain.push_back(projected(piece->start));
            }
            chain.push_back(projected(piece->end));
        }
        endChain();
    }

    void visitText(const GText& text, const GContext& context) override
    {
        const XYZ anchor = context.trf.transformPoint(text.placement().anchor);
        // The anchor is tested as a segment of no length. The instance is then shifted by as much
        // as projection moves the anchor; perspective does not change the size of the text.
        if (cut({anchor, anchor}))
            m_picture
                ->add<GInstance>(std::make_shared<GText>(text),
                                 Trf::translation(projected(anchor) - anchor) * context.trf)
                .setStyle(context.style);
    }

    std::optional<Segment> cut(Segment segment) const
    {
        for (const Plane& plane : m_planes) {
            const double start = plane.signedDistance(segment.start), end = plane.signedDistance(segment.end);
            if (std::max(start, end) < 0)
                return std::nullopt;
            // Exactly one end is outside here, so the divisor cannot be zero. Distances of -2 and
            // 6 put the crossing at -2 / -8 = 0.25 of the way, and the outer end moves there.
            if (std::min(start, end) < 0)
                (start < 0 ? segment.start : segment.end) = segment.evaluate(start / (start - end));
        }
        return segment;
    }

    /// Scaling the depth as well keeps planes flat.
    XYZ projected(const XYZ& point) const
    {
        // Points on the view plane stay put. At distance 100 a point at depth 50 is doubled in all
        // three coordinates, and nearer points still get the greater depth.
        return m_camera.perspective ? point * (m_camera.distance() / (m_camera.distance() - point.z)) : point;
    }

    const Camera& m_camera;
    std::vector<Plane> m_planes;
    std::shared_ptr<GGroup> m_picture = std::make_shared<GGroup>();
};

} // namespace

GNodePtr cutPicture(const GNode& contents, const Camera& camera, std::span<const Plane> clipPlanes)
{
    PictureCutter cutter(camera, clipPlanes);
    cutter.traverse(contents, {.trf = camera.frame().inverse()});
    return cutter.picture();
}

} // namespace tlv
