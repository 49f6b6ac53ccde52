/*
 * Hands out the editors with which a walkthrough's path is changed. Dragging a control on the path
 * starts a key point or camera editor, which gets its viewer from the control, while the edit
 * command starts from the viewer itself. The handlers change nothing themselves: isEnabled checks
 * the element, and getEditor then builds the tool from ids.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Controls/WalkthroughControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Walkthrough/WalkthroughEditEditor.h"
#include "TalvoUI/Editors/Walkthrough/WalkthroughModifyEditor.h"

namespace tlv {
namespace {

/// The views in which a walkthrough's path can be edited.
bool editsWalkthroughs(ViewType type)
{
    // WalkthroughEditHandler tests the active view against this list; in any other type of view
    // the edit command is disabled.
    return type == ViewType::Plan || type == ViewType::ThreeD || type == ViewType::Elevation;
}

class WalkthroughHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_ReturnEditor; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

/// The drags of the controls on a path, each one undo step.
class WalkthroughControlHandler : public WalkthroughHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const auto* control = kindCast<WalkthroughControl>(context.getElement());
        // A control alone is not enough: the viewer it refers to must still be found in the
        // document as a Viewer3d, since the editors are given only its id.
        return control && context.getADocument()->getElement<Viewer3d>(control->getViewerId()) != nullptr;
    }

protected:
    // The cast is unchecked. It relies on the handlers being registered for WalkthroughControl and
    // on isEnabled having tested the kind, so call it only from getEditor.
    static const WalkthroughControl& control(const ACommandContext& context)
    {
        return static_cast<const WalkthroughControl&>(*context.getElement());
    }
};

class WalkthroughMoveKeypointHandler final : public WalkthroughControlHandler {
public:
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<WalkthroughKeyPointEditor>(context.getADocument(), control(context).getViewerId(),
                                                           control(context).getKeyPointIndex());
    }
};

// Serves both camera drags; the stored command id tells the editor which of them it is to carry
// out.
class WalkthroughCameraHandler final : public WalkthroughControlHandler {
public:
    explicit WalkthroughCameraHandler(CoreId operation) : m_operation(operation) {}

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<WalkthroughCameraEditor>(context.getADocument(), control(context).getViewerId(),
                                                         m_operation);
    }

private:
    CoreId m_operation;
};

/// The insert and delete tools open transactions of their own.
class WalkthroughEditHandler final : public WalkthroughHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Another edit mode must be left before the path can be edited.
        if (EditModeMgr::inEditMode(context.getADocument()))
            return false;
        const auto* viewer = kindCast<Viewer3d>(context.getElement());
        // need() asks for no view, so the view comes from ManageEditing and may be null.
        const DBView* view = ManageEditing::instance().getActiveDBView();
        return viewer && viewer->getWalkthroughPath() && view && editsWalkthroughs(view->getViewType());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<WalkthroughEditEditor>(context.getADocument(), context.getElement()->getId());
    }
};

const RegisteredHandler<WalkthroughMoveKeypointHandler, WalkthroughControl> moveKeyPoint{Cmd::WalkthroughMoveKeyPoint};
// The id stands twice on purpose: first as the command to register, then as the operation passed
// to the handler's constructor.
const RegisteredHandler<WalkthroughCameraHandler, WalkthroughControl> dragCamera{Cmd::WalkthroughDragCamera,
                                                                                 Cmd::WalkthroughDragCamera};
const RegisteredHandler<WalkthroughCameraHandler, WalkthroughControl> moveTarget{Cmd::WalkthroughMoveTarget,
                                                                                 Cmd::WalkthroughMoveTarget};
const RegisteredHandler<WalkthroughEditHandler, Viewer3d> editWalkthrough{Cmd::WalkthroughEdit};

} // namespace
} // namespace tlv
