/*
 * Lets the user drag a box by its controls and rotate it, and sends commands given to a control or
 * a viewer box on to the element behind it. The redirecting handlers are registered under the
 * wildcard and answer with the target element: the box of a control, or the viewer of a viewer
 * box. The drag and rotate handlers answer with an editor, which carries on the interaction.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "TalvoDB/Boxes/ViewerBox.h"
#include "TalvoDB/Controls/BoxBaseControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Pick/SimpleDragEditor.h"

namespace tlv {
namespace {

class BoxHandler : public ACommandHandler {
public:
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

class BoxBaseCtrlDragHandler final : public BoxHandler {
public:
    Ns need() const override { return N_Element | N_Pick; }
    Ws will() const override { return W_ReturnEditor; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        // An element of another kind and a control without an origin end alike: no origin, and so
        // no editor.
        const auto* control = kindCast<BoxBaseControl>(context.getElement());
        const std::optional<XYZ> origin = control ? control->getOrigin() : std::nullopt;
        if (!origin)
            return nullptr;
        return std::make_shared<SimpleDragEditor>(context.getPick(), control->regeneratesLive(), &*origin);
    }
};

class BoxBaseCtrlAnyCommandHandler final : public BoxHandler {
public:
    Ns need() const override { return N_Element; }
    Ws will() const override { return W_Redirect; }

    Element* redirect(const ACommandContext& context) const override
    {
        const auto* control = kindCast<BoxBaseControl>(context.getElement());
        // Null tells the caller that there is no element to redirect to.
        return control ? control->getBoxBase() : nullptr;
    }
};

class ViewerBoxAnyCommandHandler final : public BoxHandler {
public:
    Ns need() const override { return N_Element; }
    Ws will() const override { return W_Redirect; }

    Element* redirect(const ACommandContext& context) const override
    {
        const auto* box = kindCast<ViewerBox>(context.getElement());
        // The box knows its viewer by id only, so the viewer is looked up in the box's own
        // document.
        return box ? box->getDocument()->getElement(box->getViewerId()) : nullptr;
    }
};

class BoxBaseRotateHandler final : public BoxHandler {
public:
    Ns need() const override { return N_Element | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    // Visibility is refused in every case, while `isEnabled` decides separately whether the
    // command may run.
    bool isVisible(const ACommandContext&) const override { return false; }

    /// A turn about the vertical cannot be followed in an elevation.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // A missing box or one that cannot rotate is logged; a missing view below is refused
        // without a warning.
        if (const auto* box = kindCast<BoxBase>(context.getElement()); !box || !box->canRotate()) {
            dbgWarn("rotate not allowed");
            return false;
        }
        if (!context.getDBView())
            return false;
        // The z axis of the camera frame is compared with the model's X and Y axes. A plan with z
        // axis (0, 0, 1) is parallel to neither, so rotation is enabled; an elevation with (0, 1,
        // 0) is parallel to Y, so it is not.
        const XYZ direction = context.getDBView()->getCurrentCamera().frame().zAxis;
        return !vecsAreParallel(direction, XYZ::basisX()) && !vecsAreParallel(direction, XYZ::basisY());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return DLLAccess_BasicsUI::getInstance()->createBoxRotateEditor(kindCast<BoxBase>(context.getElement()));
    }
};

const RegisteredHandler<BoxBaseCtrlDragHandler, BoxBaseControl> dragBoxControl{ControlCmd::SimpleDrag};
// The second template argument ties a handler to a kind of element, so this wildcard covers
// commands on box controls and not on elements at large.
const RegisteredHandler<BoxBaseCtrlAnyCommandHandler, BoxBaseControl> anyBoxControlCommand{ACommand::wildcard()};
const RegisteredHandler<ViewerBoxAnyCommandHandler, ViewerBox> anyViewerBoxCommand{ACommand::wildcard()};
const RegisteredHandler<BoxBaseRotateHandler, BoxBase> rotateBox{Cmd::RotateBox};

} // namespace
} // namespace tlv
