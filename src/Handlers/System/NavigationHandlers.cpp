// The commands of view navigation. Most only say when they are enabled, and leave the work to the navigation engine.

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Kestrix/CameraToolEditors.h"
#include "TalvoUI/Editors/ViewUI/PanViewEditor.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"
#include "TalvoUI/Editors/ViewUI/ViewManipEditor.h"
#include "TalvoUI/Editors/ViewUI/ZoomRectEditor.h"

#include <algorithm>

namespace tlv {
namespace {

/// When a command of the engine is enabled, given a view that can be navigated.
namespace When {

using Condition = bool (*)(const DBView&);

// For commands that need nothing beyond a view that canBeNavigated accepts.
bool always(const DBView&)
{
    return true;
}

// Keeps a command registered but disabled in any view.
bool never(const DBView&)
{
    return false;
}

bool threeD(const DBView& view)
{
    return view.getViewType() == ViewType::ThreeD;
}

bool perspective(const DBView& view)
{
    return view.isPerspectiveView();
}

// Leaves out documents that are owned by a family.
bool threeDInProject(const DBView& view)
{
    return threeD(view) && !view.getDocument()->isFamilyOwned();
}

bool threeDWithoutFailures(const DBView& view)
{
    return threeD(view) && !view.getDocument()->isInFailureMode();
}

// Uses the viewer without a test. That holds because canBeNavigated has already required one by
// the time the condition is called.
bool upright(const DBView& view)
{
    return threeD(view) && vecsAreParallel(view.getViewer()->getUpDir(), XYZ::basisZ());
}

// Either lock is enough: the one kept for the document, or the one set in the engine. The engine
// is used without a test, so this condition suits only a handler that checks for the engine first,
// as TalvoKestrixExecuteHandler does.
bool selectionCanBePivot(const DBView& view)
{
    return threeD(view) && (TalvoKestrixImpl::getOrientLockToSelection(view.getDocument()) ||
                            TalvoKestrixImpl::getActiveKestrix()->isLockToSelectionEnabled());
}

// Ignores the view, and like selectionCanBePivot relies on the caller having found an engine.
bool wheelIsUp(const DBView&)
{
    return TalvoKestrixImpl::getActiveKestrix()->getEnableWheel();
}

// The cast gives null for a view of another class, which counts as no. For a 3D view the view
// itself decides.
bool projectionCanChange(const DBView& view)
{
    const auto* view3d = kindCast<DBView3d>(&view);
    return view3d && view3d->canToggleBetweenPerspectiveAndIsometricInternal();
}

} // namespace When

// Accepts null and answers no, so callers need no test of their own. Locking matters only for
// perspective views: a locked view of another kind can still be navigated.
bool canBeNavigated(const DBView* view)
{
    return view && view->getViewType() != ViewType::Undefined && view->getViewer() &&
           !(view->isPerspectiveView() && view->getIsLocked());
}

// The answer is final here, so no navigation command can opt out of assembly views.
class NavigationHandler : public ACommandHandler {
    bool isEnabledForAssemblyViews(const ACommandContext&) const final { return true; }
};

// Commands that the engine carries out itself. The condition given at registration says which
// views suit them; execute then passes the command's id to the engine.
class TalvoKestrixExecuteHandler final : public NavigationHandler {
public:
    explicit TalvoKestrixExecuteHandler(When::Condition condition) : m_condition(condition) {}

    Ns need() const override { return N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The dynamic view tools bring up a wheel even in a locked view, and it must close again.
        const bool applies =
            commandId() == Cmd::CloseWheel ? context.getDBView() != nullptr : canBeNavigated(context.getDBView());
        // The order matters. The condition is given a reference to the view, so it may run only
        // after applies has ruled out null, and some conditions use the engine tested first. For
        // CloseWheel only the view's presence is certain, so its condition must not rely on a
        // viewer.
        return TalvoKestrixImpl::getActiveKestrix() && applies && m_condition(*context.getDBView());
    }

    Err execute(const ACommandContext& context) const override
    {
        // What these did is in the journal as a camera.
        constexpr CoreId notReplayed[] = {Cmd::GoHome, Cmd::FitToWindow, Cmd::RestoreCenter, Cmd::SpareEngineCommand};

        // The engine and the view are tested again, and missing either is a failure. The condition
        // itself is not asked a second time.
        const auto engine = TalvoKestrixImpl::getActiveKestrix();
        CoreId command = commandId();
        if (!engine || !context.getDBView())
            return Err::Failure;
        // During a replay these commands succeed without reaching the engine, since the camera in
        // the journal already makes the move. GoHome, for instance, returns Success here when
        // played back. In normal use the canvas is told of the move before the engine makes it.
        if (std::ranges::count(notReplayed, command)) {
            if (FYI::filePlaying())
                return Err::Success;
            CanvasInterface::getActiveCanvasInterface()->canvas().noteUnreplayedMove();
        }
        // The engine gets a definite target in place of a toggle: ToParallel from a perspective
        // view, ToPerspective from any other. This follows the replay test, which must see the id
        // the user ran.
        if (command == Cmd::TogglePerspective)
            command = context.getDBView()->isPerspectiveView() ? Cmd::ToParallel : Cmd::ToPerspective;
        return engine->onCommand(command) ? Err::Success : Err::Failure;
    }

private:
    When::Condition m_condition;
};

// Commands that start an editor in the view. Slide and in-out have an editor of their own; the
// rest are wheel types, which share one editor and differ by what the engine was told.
class TalvoKestrixReturnEditorHandler final : public NavigationHandler {
public:
    explicit TalvoKestrixReturnEditorHandler(When::Condition condition) : m_condition(condition) {}

    Ns need() const override { return N_DBView; }
    Ws will() const override { return W_ReturnViewEditor; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Does not ask for the engine, as the two field-of-view tools work without it. The wheel
        // types meet that test in getEditor.
        return canBeNavigated(context.getDBView()) && m_condition(*context.getDBView());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        if (commandId() == Cmd::ViewSlide)
            return std::make_shared<FOVEditor>(FOVEditor::Mode::Slide);
        if (commandId() == Cmd::ViewInOut)
            return std::make_shared<FOVEditor>(FOVEditor::Mode::InOut);

        const auto engine = TalvoKestrixImpl::getActiveKestrix();
        // Without an engine there is no wheel to switch, and the caller gets no editor.
        if (!engine)
            return nullptr;
        // The engine must know the wheel type before the editor is made, because
        // newViewManipEditor is not told which command ran.
        engine->handleSwitchWheelTypeCommand(commandId());
        return newViewManipEditor();
    }

private:
    When::Condition m_condition;
};

class SpaceMouseSwitchModeHandler final : public NavigationHandler {
public:
    Ns need() const override { return N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The comparison works as an exclusive or: the flat mode is for views that are not 3D, and
        // the other modes for those that are. In a 3D view SpaceMouseFly gives true != false and
        // is enabled, while SpaceMouseFlat gives true != true and is not.
        return context.getDBView() && When::threeD(*context.getDBView()) != (commandId() == Cmd::SpaceMouseFlat);
    }

    Err execute(const ACommandContext&) const override
    {
        const auto engine = TalvoKestrixImpl::getActiveKestrix();
        // The conditional covers the whole of the and: Success needs both an engine and its
        // consent.
        return engine && engine->handleSpaceMouseChangeModeCommand(commandId()) ? Err::Success : Err::Failure;
    }
};

class NavigationBarHandler final : public NavigationHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        return TalvoKestrixImpl::getActiveKestrix() != nullptr;
    }
    bool isChecked(const ACommandContext&) const override { return TalvoKestrixImpl::getNavBarVisible(); }

    Err execute(const ACommandContext&) const override
    {
        // Flips the same flag that isChecked reads, so the check mark follows the bar.
        TalvoKestrixImpl::setNavBarVisible(!TalvoKestrixImpl::getNavBarVisible());
        return Err::Success;
    }
};

class UpdateThumbnailsHandler final : public NavigationHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        // Without an engine there are no thumbnails to update, and that counts as success.
        if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
            engine->updateRewindHistoryThumbnails();
        return Err::Success;
    }
};

// Starts the tool that sets the center, inside an undo transaction. It asks only for a 3D view and
// does not go through canBeNavigated, so the lock of a perspective view plays no part.
class CenterToolHandler final : public NavigationHandler {
public:
    Ns need() const override { return N_DBView; }
    Ws will() const override { return W_ReturnViewEditor; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getDBView() && When::threeD(*context.getDBView());
    }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        return std::make_shared<CenterToolEditor>();
    }
};

class GlidecastEditorHandler final : public NavigationHandler {
public:
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    // Available only while its debug mode is set; no view is asked for.
    Expected<bool> isEnabled(const ACommandContext&) const override { return DebugModes::EnableGlidecast.isSet(); }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        return std::make_shared<GlidecastEditor>();
    }
};

class ZoomInHandler final : public NavigationHandler {
public:
    Ws will() const override { return W_ReturnViewEditor; }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        // The zoom area is drawn from one corner to the opposite one.
        return std::make_shared<ZoomRectEditor>(ProjRectEditor::Mode::CornerToCorner, false);
    }
};

class PanViewHandler final : public NavigationHandler {
public:
    Ws will() const override { return W_ReturnViewEditor; }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // Goes by the active window and not by the view in the context. There may be no such
        // window, and one without a valid viewport has nothing to pan.
        const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
        return window && window->canvas().getActiveViewport().isValid();
    }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        return std::make_shared<PanViewEditor>();
    }
};

using EngineCommands = RegisteredHandler<TalvoKestrixExecuteHandler>;
using EngineTools = RegisteredHandler<TalvoKestrixReturnEditorHandler>;

// These ids reach handleSwitchWheelTypeCommand, so one added here must be a wheel type that the
// engine knows.
const EngineTools wheelTypes{
    {Cmd::FullWheel, Cmd::InspectWheel, Cmd::TourWheel, Cmd::MiniFullWheel, Cmd::MiniInspectWheel, Cmd::MiniTourWheel},
    &When::threeD};
// Together with canBeNavigated this means an unlocked perspective view. Both ids are picked out by
// name in getEditor; another id added here would be taken for a wheel type.
const EngineTools fieldOfViewTools{{Cmd::ViewInOut, Cmd::ViewSlide}, &When::perspective};

// Groups the commands by condition, which is asked on top of the handler's own tests. Fitting and
// rewinding therefore work in any view that can be navigated, while the home and orientation
// commands need a 3D one. ToParallel and ToPerspective are not registered here: execute puts them
// in place of TogglePerspective.
const EngineCommands engineCommands[] = {
    EngineCommands{{Cmd::FitToWindow, Cmd::RewindBack, Cmd::RewindForward}, &When::always},
    EngineCommands{{Cmd::GoHome, Cmd::RestoreCenter, Cmd::OrientTop, Cmd::OrientNorth, Cmd::OrientSouth,
                    Cmd::OrientEast, Cmd::OrientWest, Cmd::OrientNorthEast, Cmd::OrientNorthWest, Cmd::OrientSouthEast,
                    Cmd::OrientSouthWest},
                   &When::threeD},
    EngineCommands{Cmd::OrbitAboutSelection, &When::selectionCanBePivot},
    EngineCommands{Cmd::CloseWheel, &When::wheelIsUp},
    EngineCommands{Cmd::TogglePerspective, &When::projectionCanChange},
};

/// Kept for the engine, which gives them no meaning: they have no name, are in no menu, and fail when run.
const EngineCommands reservedEngineCommands[] = {
    EngineCommands{{CoreId(35416), CoreId(35417), Cmd::SpareEngineCommand, CoreId(35419), CoreId(35421), CoreId(35527),
                    CoreId(35528), CoreId(35529)},
                   &When::threeD},
    EngineCommands{{CoreId(35423), CoreId(35428), CoreId(35429), CoreId(35430), CoreId(35431), CoreId(35432),
                    CoreId(35433), CoreId(35434), CoreId(35435), CoreId(35436)},
                   &When::threeDInProject},
    EngineCommands{CoreId(35438), &When::upright},
    EngineCommands{CoreId(35530), &When::never},
    EngineCommands{CoreId(35535), &When::threeDWithoutFailures},
    EngineCommands{CoreId(35545), &When::perspective},
};

// The four modes share one handler class, which tells them apart by commandId, both when enabling
// them and when calling the engine.
const RegisteredHandler<SpaceMouseSwitchModeHandler> spaceMouseModeCommands{
    {Cmd::SpaceMouseObject, Cmd::SpaceMouseWalk, Cmd::SpaceMouseFly, Cmd::SpaceMouseFlat}};
const RegisteredHandler<GlidecastEditorHandler> glidecastCommand{Cmd::Glidecast};
const RegisteredHandler<NavigationBarHandler> navigationBarCommand{Cmd::NavigationBar};
const RegisteredHandler<UpdateThumbnailsHandler> updateThumbnailsCommand{Cmd::UpdateThumbnails};
const RegisteredHandler<CenterToolHandler> centerToolCommand{Cmd::CenterTool};
const RegisteredHandler<ZoomInHandler> zoomWindowCommand{Cmd::ZoomWindow};
const RegisteredHandler<PanViewHandler> panViewCommand{Cmd::PanActiveView};

} // namespace
} // namespace tlv
