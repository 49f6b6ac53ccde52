#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

class DBView;

/// How the elements of a class follow a drag. By default an element moves as a whole, and freely. A control has a
/// helper of its own, which changes the element that the control belongs to.
class MoveHelper : public ElementHelperFamily<MoveHelper> {
public:
    static constexpr const char* familyName = "MoveHelper";
    using ElementHelperFamily::ElementHelperFamily;

    /// The unit direction to which a drag of `pick` is held; nothing for a free drag.
    static std::optional<XYZ> getActualMoveDirWrapper(const Element& element, const Pick& pick, const DBView* view);
    /// Moves what the picks name, each element once, inside a transaction. It does not regenerate.
    static void movePicks(ADocument& document, const Arr<Pick>& picks, const XYZ& delta);

    virtual bool canBeDragged() const;
    /// Where a handle of the element is, such as an end of a wall; see `DragCtrlElem`.
    virtual std::optional<XYZ> getHandlePosition(int /*handle*/) const { return std::nullopt; }
    /// Shows a move without regenerating, for a drag that regenerates only at its end.
    virtual void changeAppearance() {}

protected:
    virtual std::optional<XYZ> getActualMoveDir_(const Pick&, const DBView*) const { return std::nullopt; }
    /// False leaves the element to be moved as a whole, together with the others.
    virtual bool move_(const Pick&, const XYZ& /*delta*/) { return false; }
};

} // namespace tlv
