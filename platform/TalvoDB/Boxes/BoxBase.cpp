/*
 * Keeps a box as a centre, a size and a turn about the vertical, and derives its faces and grips
 * from these three. getFrame() places and turns without scaling, and getUnitBoxTrf() adds the half
 * sizes. Whatever changes a size has to hold each one at minSize or more, as the constructor and
 * moveFace() do and visitFields() demands.
 */
#include "BoxBase.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {

// Empty bounds put the centre at the origin. Sizes below minSize are raised about the same centre,
// so a width of 0.1 becomes 0.25.
BoxBase::BoxBase(const Outline& bounds) : m_center(bounds.isEmpty() ? XYZ() : bounds.center()), m_size(bounds.size())
{
    for (int axis = 0; axis < 3; ++axis)
        m_size[axis] = std::max(m_size[axis], minSize);
}

Trf BoxBase::getFrame() const
{
    return Trf::translation(m_center) * Trf::rotation(XYZ::basisZ(), m_rotation);
}

Trf BoxBase::getUnitBoxTrf() const
{
    const Trf frame = getFrame();
    return {frame.xAxis * (m_size.x / 2), frame.yAxis * (m_size.y / 2), frame.zAxis * (m_size.z / 2), m_center};
}

Plane BoxBase::getFace(int face) const
{
    // Face 3 gives axis 1 and an odd number, hence (0, -1, 0). The origin goes through the scaled
    // transform to land on the face, the normal through the unscaled one to keep its length of 1.
    XYZ outwards;
    outwards[face / 2] = face % 2 == 0 ? 1 : -1;
    return {getUnitBoxTrf().transformPoint(outwards), getFrame().transformVector(outwards)};
}

double BoxBase::moveFace(int face, double distance)
{
    // The centre follows by half the change, which keeps the opposite face still. With size 4, a
    // distance of 1 gives size 5 and shifts the centre by 0.5; a distance of -6 stops at 0.25 and
    // answers -3.75.
    const int axis = face / 2;
    const double size = std::max(m_size[axis] + distance, minSize);
    const double moved = size - m_size[axis];
    if (moved != 0) {
        const Edit edit(*this);
        m_center += getFace(face).normal * (moved / 2);
        m_size[axis] = size;
    }
    return moved;
}

BoxProperties BoxBase::getBoxProperties(const DBView* view) const
{
    const Trf frame = getFrame();
    BoxProperties box{.rotationPoint = getUnitBoxTrf().transformPoint({1, 1, 1}),
                      .center = m_center,
                      .axes = {frame.xAxis, frame.yAxis, frame.zAxis},
                      .halfExtents = m_size / 2};
    // Without a view, or in a 3D view, only pinning disables the faces.
    const bool isFlat = view && view->getViewType() != ViewType::ThreeD;
    for (int face = 0; face < BoxProperties::faceCount; ++face) {
        const bool facesViewer = isFlat && vecsAreParallel(getFace(face).normal, view->getViewDirections().zAxis);
        box.faces[static_cast<std::size_t>(face)] = {!facesViewer && !isPinned(), ControlCmd::SimpleDrag, face};
    }
    return box;
}

void BoxBase::transform(const Trf& trf)
{
    const Edit edit(*this);
    m_center = trf.transformPoint(m_center);
    m_rotation = trf.turnInPlan(m_rotation);
}

void BoxBase::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("center", m_center);
    visit("size", m_size);
    visit("rotation", m_rotation);
    visit.require(std::min({m_size.x, m_size.y, m_size.z}) >= minSize, "size");
}

} // namespace tlv
