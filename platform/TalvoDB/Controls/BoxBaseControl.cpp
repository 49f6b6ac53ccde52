/*
 * Lets the user drag a box by a grip that is fixed to it. The move helper asks the control for its
 * direction and passes each movement to drag(), which moves the face through the box and remembers
 * what the face could not follow.
 */
#include "BoxBaseControl.h"

#include "TalvoDB/Move/MoveHelper.h"

namespace tlv {
namespace {

bool isBoxFace(int face)
{
    return face >= 0 && face < BoxProperties::faceCount;
}

class BoxBaseControlMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

private:
    std::optional<XYZ> getActualMoveDir_(const Pick&, const DBView*) const override
    {
        const auto* control = kindCast<BoxBaseControl>(getElement());
        return control ? std::optional(control->getDirection()) : std::nullopt;
    }

    bool move_(const Pick&, const XYZ& delta) override
    {
        if (auto* control = kindCast<BoxBaseControl>(getElement()))
            control->drag(delta);
        return true;
    }
};

const HelperFactory<BoxBaseControlMoveHelper, BoxBaseControl> boxBaseControlMoveHelperFactory;

} // namespace

// Place and direction are stored through the inverse of the box's transform, and the getters apply
// the transform of the moment, which is how the grip follows the box. A face number outside 0 to
// faceCount - 1 makes a Turn grip, which drag() ignores.
BoxBaseControl::BoxBaseControl(const BoxBase& box, const XYZ& position, const XYZ& direction, CoreId command, int face,
                               bool regeneratesLive)
    : ControlElem(box, command, isBoxFace(face) ? GripKind::PushPull : GripKind::Turn),
      m_position(box.getUnitBoxTrf().inverse().transformPoint(position)),
      m_direction(box.getUnitBoxTrf().inverse().transformVector(direction)),
      m_face(face),
      m_regeneratesLive(regeneratesLive)
{
}

std::optional<XYZ> BoxBaseControl::getOrigin() const
{
    const BoxBase* box = getBoxBase();
    return box ? std::optional(box->getUnitBoxTrf().transformPoint(m_position)) : std::nullopt;
}

XYZ BoxBaseControl::getDirection() const
{
    const BoxBase* box = getBoxBase();
    // The box's transform can stretch the vector, so it is brought back to unit length; drag()
    // needs that for its dot product to be a distance.
    return box ? box->getUnitBoxTrf().transformVector(m_direction).asUnitOrZero() : XYZ();
}

void BoxBaseControl::drag(const XYZ& delta)
{
    BoxBase* box = getBoxBase();
    if (!box || !isBoxFace(m_face))
        return;
    // If the face follows only 3 of a step of 5, the overshoot is 2. A step of -1 then asks for 1,
    // and if the face stays put 1 is left; a further -2 asks for -1, and the face moves back.
    const double wanted = m_overshoot + delta.dot(getDirection());
    m_overshoot = wanted - box->moveFace(m_face, wanted);
}

} // namespace tlv
