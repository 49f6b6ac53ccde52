/*
 * Turns a solid into tagged graphics, either shaded for a model view or cut and seen from above
 * for a plan. Both number all faces first and then all edges, in the order of the solid's lists,
 * and that shared order is what makes their tags agree. Joints are drawn on each face as a filling
 * of its node.
 */
#include "SolidGraphics.h"

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Nodes/GBRep.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "Styles.h"

namespace tlv {
namespace {

GNodePtr jointsOn(const Face& face, const Finish& finish, const GStyle& surface)
{
    constexpr double mostJoints = 400;
    if (finish.jointSpacing < lengthTolerance)
        return nullptr;

    Outline reach;
    for (const Loop& loop : face.loops) {
        // Measures the face along the joint normal in units of the spacing, with the outline
        // serving as a one-dimensional range in x. A face from z = 0 to 1.1 with a spacing of 0.2
        // reaches from 0 to 5.5 and gets joints 1 to 5.
        for (const XYZ& point : loop)
            reach.add(XYZ{point.dot(finish.jointNormal) / finish.jointSpacing});
    }
    if (!(reach.size().x > 1 && reach.size().x < mostJoints))
        return nullptr;

    auto joints = std::make_shared<GGroup>();
    joints->setStyle(Styles::joints(surface)).setFlag(GNodeFlag::Unpickable);
    // The first whole number strictly above the minimum, so a joint that falls on the face's
    // border is not drawn.
    const double first = std::floor(reach.min.x) + 1;
    for (int i = 0; i < mostJoints && first + i < reach.max.x; ++i) {
        // Joints lie at multiples of the spacing from the origin, not from the face's border, so
        // they line up across neighbouring faces. This needs a normal of unit length.
        const Plane plane{finish.jointNormal * (first + i) * finish.jointSpacing, finish.jointNormal};
        for (const Segment& joint : face.intersect(plane))
            joints->add<GLine>(joint.start, joint.end);
    }
    return joints;
}

void addFinishedFace(GGroup& holder, const Face& face, const Finish& finish, int tag, const GStyle& style)
{
    GFace& node = holder.add<GFace>(face);
    node.setFlag(GNodeFlag::BoundsSolid);
    node.setTag(tag);
    node.setForegroundFilling(jointsOn(face, finish, style));
}

// Puts the lower end first, then shortens the edge at `height`: from z = 0 to 3 with a height of
// 1.2, it ends at 0.4 of its length. The division cannot be by zero, as the end is above `height`
// there and the start is not.
std::optional<Edge> partBelow(Edge edge, double height)
{
    if (edge.start.z > edge.end.z)
        std::swap(edge.start, edge.end);
    if (edge.start.z > height)
        return std::nullopt;
    if (edge.end.z > height)
        edge.end = edge.evaluate((height - edge.start.z) / (edge.end.z - edge.start.z));
    return edge;
}

void addCut(GGroup& group, const CrossSection& section, int firstTag)
{
    if (section.face.loops.empty())
        return;
    GGroup& cut = group.addGroup(Styles::cut);
    cut.setFlag(GNodeFlag::Cut);
    cut.add<GFace>(section.face).setFlag(GNodeFlag::PickInterior);
    // Faces are numbered from `firstTag` in order, so adding the face index gives the cut line the
    // tag of the face it runs along.
    for (const CrossSection::Trace& trace : section.traces)
        cut.add<GEdge>(trace.edge).setTag(firstTag + trace.faceIndex).setFlag(GNodeFlag::Cut);
}

} // namespace

// A box with 6 faces and 12 edges, starting at 0, tags its faces 0 to 5 and its edges 6 to 17 and
// returns 18.
int addShadedSolid(GGroup& group, const Geometry& solid, const Finish& finish, int firstTag)
{
    GGroup& styled = group.addGroup(Styles::surface(finish.color));
    GBRep& brep = styled.add<GBRep>(solid, GeomValidationType::Solid);
    int tag = firstTag;
    for (const Face& face : solid.faces)
        addFinishedFace(brep, face, finish, tag++, *styled.style());
    for (const Edge& edge : solid.edges)
        brep.add<GEdge>(edge).setTag(tag++);
    return tag;
}

int addPlanOfSolid(GGroup& group, const Geometry& solid, const Finish& finish, double cut, int firstTag)
{
    constexpr double leastUpwardSlope = 1e-6;
    const Plane cutPlane = Plane::horizontal(cut);
    GGroup& styled = group.addGroup(Styles::planSurface(finish.color));
    int tag = firstTag;

    Loop cornersOnTop;
    for (const Face& face : solid.faces) {
        if (const Face seen = face.below(cutPlane); seen.normal().z > leastUpwardSlope) {
            addFinishedFace(styled, seen, finish, tag, *styled.style());
            // The corners come from the whole face, not the part below the cut, because edges are
            // looked up by their uncut ends.
            for (const Loop& loop : face.loops)
                cornersOnTop.insert(cornersOnTop.end(), loop.begin(), loop.end());
        }
        // Counts faces that are not drawn too; skipping them would shift the later tags away from
        // those of the model view.
        ++tag;
    }
    for (const Edge& edge : solid.edges) {
        const std::optional<Edge> seen = partBelow(edge, cut);
        // An edge shows only if both its ends are corners of visible upward faces. A box below the
        // cut thus shows its four top edges, but not its upright or bottom ones.
        if (seen && contains(cornersOnTop, edge.start) && contains(cornersOnTop, edge.end))
            styled.add<GEdge>(*seen).setTag(tag);
        ++tag;
    }
    addCut(group, solid.section(cutPlane), firstTag);
    return tag;
}

} // namespace tlv
