// The commands of viewports on sheets: working in a view where it is placed, and keeping views at saved positions.
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Annotation/TagParamControl.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/ViewPositionInfo.h"
#include "TalvoDB/Parameters/ElementParameters.h"
#include "TalvoDB/Parameters/ParameterValue.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/GViewportLabel.h"
#include "TalvoDB/Views/ViewPosition.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/TextControl/TextControlParamUI.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

constexpr char noDocument[] = "Where is Document?";
constexpr char noViewport[] = "Where is Viewport?";

// Base of the commands that act on one picked viewport. It asks for a document and an element, but
// the element may be of another kind, and then viewportOf gives null. A derived handler has to
// test that pointer before it follows it.
class ViewportHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

protected:
    static Viewport* viewportOf(const ACommandContext& context) { return kindCast<Viewport>(context.getElement()); }
    // Accepts null, so the result of viewportOf can be passed straight in. A viewport counts as
    // placed only when it names a valid sheet id.
    static bool isPlacedOnSheet(const Viewport* viewport)
    {
        return viewport && viewport->getSheetIdForViewportOnSheet().isValid();
    }
    static bool modeIsActive(const ACommandContext& context)
    {
        return ViewPositionInfo::isModeActive(context.getADocument());
    }
};

// Base of the commands that need a document but no picked element, so they stay reachable with
// nothing selected. What they work on comes from the active window or from the document.
class SystemViewportHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

/// The running tool is told that work goes on in another view.
void tellEditorOfViewSwitch(ADocument* document, DBView* view)
{
    ManageEditing& editing = ManageEditing::instance();
    Editor* editor = editing.getActiveDocEditor();
    if (!editor)
        return;
    // There are two ways to carry on. A tool that has to start again in a new view is ended
    // through completeEditing, and any other keeps running and is handed the view. With no active
    // tool there is nobody to tell.
    if (editor->restartOnViewSwitch())
        editing.completeEditing(document);
    else
        editor->onViewSwitch(view);
}

// A document without a selection scope is left alone, so callers need no test of their own.
void clearSelection(ADocument* document)
{
    if (ModScope* scope = ModScopeUtil::getModScope(document))
        scope->clearSelected();
}

// Lets the user work inside the view of the picked viewport while it stays on its sheet.
// ViewportActivateBaseHandler leads back out.
class ViewportActivateHandler final : public ViewportHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Offered only outside the mode that edits a view position, and only for a viewport that
        // stands on a sheet. A picked element of another kind gives null and so disables the
        // command.
        return !modeIsActive(context) && isPlacedOnSheet(viewportOf(context));
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        Viewport* viewport = viewportOf(context);
        // The result is kept while the selection is cleared, because the selection goes whether or
        // not the activation succeeded. The tool and the views are told only after a real switch.
        const bool activated = ManageEditing::instance().activateViewport(document, viewport);
        clearSelection(document);
        // A viewport that was not activated is no error of the command: nothing more is done and
        // success is reported.
        if (!activated)
            return Err::Success;
        // The viewport hands out its view as const, while the editor's callback takes a mutable
        // one, hence the cast.
        tellEditorOfViewSwitch(document, const_cast<DBView*>(viewport->getDBView_()));
        document->updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }
};

// Leaves the activated view again; it is registered for Cmd::DeactivateView. It reads the active
// viewport from the window's canvas and not from the selection, so no element is needed.
class ViewportActivateBaseHandler final : public SystemViewportHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // A valid active viewport id on the canvas is the sign that a view is activated. With no
        // active window the command is disabled.
        const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
        return window && window->canvas().getActiveViewport().isValid();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
        if (!document || !window)
            return Err::Success;
        // The deactivation comes first, because the next line asks the canvas for its view and
        // passes that to the running tool. Read any earlier, it would be the view from before the
        // switch.
        ManageEditing::instance().deactivateViewport(window->canvas());
        tellEditorOfViewSwitch(document, window->canvas().getDBView());
        document->updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }
};

class ViewportSaveViewPositionHandler final : public ViewportHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !modeIsActive(context) && isPlacedOnSheet(viewportOf(context));
    }

    Err execute(const ACommandContext& context) const override
    {
        // The saving itself is done behind DLLAccess_TalvoMFC. This handler neither requests an
        // undo transaction nor opens one.
        DLLAccess_TalvoMFC::getInstance()->saveViewPosition(*context.getADocument(), viewportOf(context));
        return Err::Success;
    }
};

// Enters the mode in which a saved position is edited. ViewportChangePositioningHandler works
// inside that mode, and FinishOrCancelViewPositionHandler ends it.
class ViewportEditViewPositionHandler final : public ViewportHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Tested before the viewport is looked at, so that during the mode the command is plainly
        // disabled, without a warning, whatever is picked.
        if (modeIsActive(context))
            return false;
        const Viewport* viewport = viewportOf(context);
        if (!viewport) {
            dbgWarn(noViewport);
            // An element that is no viewport is reported as an error, unlike the ordinary false of
            // a viewport that merely does not qualify.
            return Unexpected(Err::Failure);
        }
        const DBView* view = viewport->getDBView_();
        // Only a view that already refers to a saved position can have it edited. The null test of
        // the view must stand before the call on it.
        return isPlacedOnSheet(viewport) && view && view->getViewPositionId().isValid();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        const Viewport* viewport = viewportOf(context);
        if (!viewport) {
            dbgWarn(noViewport);
            return Err::Failure;
        }
        // A tool still running is ended before the mode starts, just as it is ended before the
        // mode is left.
        ManageEditing::instance().completeEditing(document);
        const Err result = ViewPositionInfo::startModification(document, viewport->getId());
        // The selection follows the outcome. On success the viewport is selected and also kept
        // among the always selected ones until the mode is left; on failure the selection is
        // emptied. A missing scope changes nothing in the result.
        if (ModScope* scope = ModScopeUtil::getModScope(document)) {
            if (succeeded(result)) {
                scope->addToAlwaysSelected(viewport->getId());
                scope->setSelected(viewport->getId());
            } else {
                scope->clearSelected();
            }
        }
        // Done after a failure too. Whether several commands here are enabled depends on the mode,
        // so the toolbar has to be asked again.
        document->updateToolbarAndMenu();
        return result;
    }
};

/// Each anchor's step is named by the resource of its command's number.
ResourceId undoNameOf(ViewportAnchor anchor)
{
    // The table is indexed by the numeric value of the anchor, so its order must match that of
    // ViewportAnchor. The entry at index 1, the center, serves the anchor whose value is 1. A new
    // anchor needs its entry at the same position, or undo steps get the wrong name.
    static constexpr ResourceId names[] = {
        {"ID_CHANGE_VIEW_POSITIONING_VIEW_ORIGIN", Cmd::ViewAnchorOrigin.value()},
        {"ID_CHANGE_VIEW_POSITIONING_CENTER", Cmd::ViewAnchorCenter.value()},
        {"ID_CHANGE_VIEW_POSITIONING_TOP_LEFT", Cmd::ViewAnchorTopLeft.value()},
        {"ID_CHANGE_VIEW_POSITIONING_TOP_RIGHT", Cmd::ViewAnchorTopRight.value()},
        {"ID_CHANGE_VIEW_POSITIONING_BOTTOM_RIGHT", Cmd::ViewAnchorBottomRight.value()},
        {"ID_CHANGE_VIEW_POSITIONING_BOTTOM_LEFT", Cmd::ViewAnchorBottomLeft.value()},
    };
    // The unsigned index lets one comparison catch both ends: 6 is not below the six entries, and
    // a negative value would turn into a huge one. Either gets the fallback instead of a read past
    // the table.
    const auto index = static_cast<std::size_t>(anchor);
    return index < std::size(names) ? names[index] : ResourceId("", 0);
}

/// Chooses which point of the viewport the saved position holds, while the position is edited. Each is one step.
class ViewportChangePositioningHandler final : public ViewportHandler {
public:
    // One class serves six commands; the anchor given at registration is all that tells them
    // apart.
    explicit ViewportChangePositioningHandler(ViewportAnchor anchor) : m_anchor(anchor) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const Viewport* viewport = viewportOf(context);
        if (!viewport) {
            dbgWarn(noViewport);
            return Unexpected(Err::Failure);
        }
        ADocument* document = context.getADocument();
        // execute opens a transaction of its own, so the command is offered only while the undo
        // manager reports a clean transaction state.
        if (!document->getUndoMgr().isTransactionStateClean(false))
            return false;
        // It is not enough that the mode is active: the picked viewport must be the one whose
        // position is being edited.
        return ViewPositionInfo::isViewportBeingModified(document, viewport->getId());
    }

    // A viewport has one anchor and each registration holds a different one, so at most one of the
    // six commands shows a check mark.
    bool isChecked(const ACommandContext& context) const override
    {
        const Viewport* viewport = viewportOf(context);
        return viewport && viewport->getAnchor() == m_anchor;
    }
    Ws will() const override { return W_Execute | W_ReturnChecked; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        Viewport* viewport = viewportOf(context);
        if (!viewport) {
            dbgWarn(noViewport);
            return Err::Failure;
        }
        // The same test as in isEnabled, repeated before the transaction is opened, so that a call
        // for another viewport changes nothing.
        if (!ViewPositionInfo::isViewportBeingModified(document, viewport->getId())) {
            dbgWarn("Current Viewport not being modified?");
            return Err::Failure;
        }
        // From here on each way out has to end the transaction: a rollback after a failure,
        // otherwise the commit. The step is named after the anchor chosen.
        Transaction transaction(TransactionIdentity(), document, undoNameOf(m_anchor));
        // A value that is refused, or a model that cannot follow it, leaves the anchor as it was.
        ElementParameters parameters(document, viewport->getId());
        // The anchor is written as an integer parameter. The two calls are joined by ||, so the
        // model is regenerated only once the value has been accepted, and either failure leads to
        // the same rollback.
        if (failed(parameters.setParameterValue(Param::viewAnchor.getId(),
                                                ParameterValue(ParamStorage::of(static_cast<int>(m_anchor))))) ||
            failed(document->regenerate(RegenerateOptions("ViewportChangePositioningHandler::execute")))) {
            transaction.rollBack();
            return Err::Failure;
        }
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelected(viewport->getId());
        // A commit can still be turned down, so only the status Committed counts as success.
        return transaction.commit() == TransactionStatus::Committed ? Err::Success : Err::Failure;
    }

private:
    ViewportAnchor m_anchor;
};

// Ends the mode for two commands, which commandId() tells apart. The running tool is completed
// first in both cases.
class FinishOrCancelViewPositionHandler final : public SystemViewportHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return ViewPositionInfo::isModeActive(context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        ModScope* scope = ModScopeUtil::getModScope(document);
        ManageEditing::instance().completeEditing(document);
        Err result = Err::Success;
        // Cancelling releases the always selected viewport before it is known whether the
        // cancellation succeeds. Finishing releases it only after success, so a failed finish
        // leaves the viewport held in the selection.
        if (commandId() == Cmd::CancelViewPositionEditMode) {
            if (scope)
                scope->clearAlwaysSelected();
            result = ViewPositionInfo::cancelModification(document);
        } else {
            result = ViewPositionInfo::finishModification(document);
            if (succeeded(result) && scope)
                scope->clearAlwaysSelected();
        }
        document->updateToolbarAndMenu();
        return result;
    }
};

/// Deletes the positions that no view on a sheet keeps.
class ViewPositionInfoPurgeHandler final : public SystemViewportHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    // Not offered while a position is being edited, so that none is deleted during the mode.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !ViewPositionInfo::isModeActive(context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        dbgWarn("Purge unused is experimental. Manage Positions dialog will replace this");
        ADocument* document = context.getADocument();
        // The ids are gathered first and deleted in one call after the loop, so the tracked set is
        // not changed while it is being walked.
        Arr<ElementId> unused;
        for (const ElementId id : ViewPosition::getViewPositionTrackedElemId(*document)) {
            const auto* position = document->getElement<ViewPosition>(id);
            if (!position) {
                dbgWarn("Where is the ViewPosition?");
                break;
            }
            // A count of 0 puts the position on the list; a single placed viewport is enough to
            // keep it.
            if (ViewPositioningUtils::numPlacedViewportIdsForViewPosition(*position) < 1)
                unused.push_back(id);
        }
        document->deleteElementsAndChildren(unused);
        return Err::Success;
    }
};

/// Types over the value that the viewport's title shows, where the title stands.
class ViewportEditElemParamHandler final : public ViewportHandler {
public:
    // Besides the viewport, the command needs the view it is shown in and the pick, because the
    // editor is laid over the title and must know that the title was picked.
    Ns need() const override { return N_Document | N_DBView | N_Element | N_Pick; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const Viewport* viewport = viewportOf(context);
        // The order matters: typeOf gives null for a null viewport, so isOnShownSheet, which
        // follows the pointer untested, is reached only with a real one.
        return typeOf(viewport) != nullptr && isOnShownSheet(context, viewport);
    }

    // The pick is tested here and not in isEnabled. The command can therefore be enabled while
    // another part of the viewport was picked, and then no editor is returned.
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const Viewport* viewport = viewportOf(context);
        if (!typeOf(viewport) || !context.getADocument() || !context.getDBView() || !isOnTitle(context.getPick()))
            return nullptr;
        // The label is created only to learn where the title stands; computeTrf fills the
        // placement, which is then passed on to the editor.
        const Owner<GViewportLabel> label = viewport->createViewportLabel();
        if (!label)
            return nullptr;
        Trf placement;
        label->computeTrf(placement);
        // The title has one value, whichever of its parts was picked.
        const Pick value(viewport->getId(), Viewport::labelNameTag);
        std::shared_ptr<Editor> editor;
        // The editor comes back through the last argument and stays null if none was set. The
        // viewport is passed both as the host and as the tagged element.
        onTagElemParamCommand(context.getADocument(), context.getDBView(), &value,
                              HostOrLinkElementId{viewport->getId()}, typeOf(viewport)->getFamilyTagId_(),
                              viewport->getId(), &placement, TagParamControlViewport(), &editor);
        return editor;
    }

private:
    // Gives null both for a null viewport and for a type that cannot be found, so one test of the
    // result covers the two.
    static const ViewportAttributes* typeOf(const Viewport* viewport)
    {
        return viewport ? viewport->linked<ViewportAttributes>(viewport->getTypeId()) : nullptr;
    }
    /// The title is typed over where it stands, so only on the sheet in the window; a viewport still selected
    /// after another view was opened has no graphics there.
    static bool isOnShownSheet(const ACommandContext& context, const Viewport* viewport)
    {
        const DBView* view = context.getDBView();
        return view && viewport->getSheetIdForViewportOnSheet() == view->getId();
    }
    static bool isOnTitle(const Pick& pick)
    {
        const int tag = pick.getLastTag();
        return tag == Viewport::labelTag || tag == Viewport::labelNameTag;
    }
};

// These objects at namespace scope tie each handler to its command while the program is being
// initialized. The second template argument names the kind of element that the command belongs to.
const RegisteredHandler<ViewportActivateHandler, Viewport> activateView{Cmd::ActivateView};
const RegisteredHandler<ViewportSaveViewPositionHandler, Viewport> saveViewPosition{Cmd::SaveViewPosition};
const RegisteredHandler<ViewportEditViewPositionHandler, Viewport> editViewPosition{Cmd::EditViewPosition};
// The anchor is passed on to the handler's constructor. Command and anchor must be paired
// correctly in these six entries, since the check mark, the undo name and the stored value all
// come from the anchor and not from the command.
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtOrigin{Cmd::ViewAnchorOrigin,
                                                                                   ViewportAnchor::ViewOrigin};
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtCenter{Cmd::ViewAnchorCenter,
                                                                                   ViewportAnchor::Center};
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtTopLeft{Cmd::ViewAnchorTopLeft,
                                                                                    ViewportAnchor::TopLeft};
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtTopRight{Cmd::ViewAnchorTopRight,
                                                                                     ViewportAnchor::TopRight};
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtBottomRight{Cmd::ViewAnchorBottomRight,
                                                                                        ViewportAnchor::BottomRight};
const RegisteredHandler<ViewportChangePositioningHandler, Viewport> anchorAtBottomLeft{Cmd::ViewAnchorBottomLeft,
                                                                                       ViewportAnchor::BottomLeft};
// Both commands share one handler, so its execute has to ask for the command's number.
const RegisteredHandler<FinishOrCancelViewPositionHandler> leaveViewPositionMode{
    {Cmd::FinishViewPositionEditMode, Cmd::CancelViewPositionEditMode}};
const RegisteredHandler<ViewPositionInfoPurgeHandler> purgeViewPositions{Cmd::PurgeViewPositions};
const RegisteredHandler<ViewportActivateBaseHandler> deactivateView{Cmd::DeactivateView};
const RegisteredHandler<ViewportEditElemParamHandler, Viewport> editViewportTitle{ControlCmd::EditValue};

} // namespace
} // namespace tlv
