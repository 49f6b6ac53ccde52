/*
 * Starts an element drag when one of the drag commands arrives for a drag control. The handler
 * refuses elements that an assembly view must not move, then takes the control's origin and pick
 * and hands them to an editor made by the basics library.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/AssemblyViews.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Drags not the control but the handle that it stands for.
class DragControlHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView | N_Element; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Refuses only one case: outside an edit mode, when the controlled element is an assembly
        // member of the assembly view. An element that is not a drag control passes here and gets
        // no editor below.
        const auto* control = kindCast<DragCtrlElem>(context.getElement());
        return !control || EditModeMgr::inEditMode(context.getADocument()) ||
               !containsAssemblyMemberOfAssemblyView({control->getControlledId()}, context.getDBView());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const auto* control = kindCast<DragCtrlElem>(context.getElement());
        const std::optional<XYZ> origin = control ? control->getOrigin() : std::nullopt;
        if (!origin) {
            dbgWarn("missing origin in DragControlHandler");
            return nullptr;
        }
        // The editor takes what it drags as a selection, so one is built that holds just the
        // control's pick.
        Selection handle;
        handle.setSelected(control->getPick());
        return DLLAccess_BasicsUI::getInstance()->createElementDragEditor(*origin, control->getPick(), handle, true);
    }
};

const RegisteredHandler<DragControlHandler, DragCtrlElem> dragControl{
    {ControlCmd::DragElements, ControlCmd::DragElementsByHandle, ControlCmd::DragElementsBySymbol,
     ControlCmd::DragSecondHandle, ControlCmd::DragFirstHandle}};

} // namespace
} // namespace tlv
