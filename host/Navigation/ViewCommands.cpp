// The host's commands for looking around: each leads into the library's view tools or to the active canvas.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

// Null without an active window or when its canvas has no viewer. The handlers below take a null
// result to mean that their command is disabled.
Canvas* navigableCanvas()
{
    const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
    return window && window->canvas().getViewer() ? &window->canvas() : nullptr;
}

// One handler serves the four view tools registered below, and commandId tells them apart.
class ViewToolHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_ReturnViewEditor; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        const Canvas* canvas = navigableCanvas();
        // Zooming and panning need nothing beyond a canvas. The test for null comes first, so the
        // code below can use the view.
        if (!canvas || commandId() == Cmd::DynamicZoom || commandId() == Cmd::DynamicPan)
            return canvas != nullptr;
        const DBView& view = *canvas->getDBView();
        // Rotating needs a view that allows rotation; FirstPerson, the one command left, needs a
        // perspective view as well.
        return view.isRotationAllowed() && (commandId() == Cmd::DynamicRotate || view.isPerspectiveView());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        DLLAccess_TalvoUI& library = *DLLAccess_TalvoUI::getInstance();
        // Zoom, rotate and pan share one kind of editor; FirstPerson has its own.
        return commandId() == Cmd::FirstPerson ? library.newFirstPersonEditor() : library.newViewManipEditor();
    }
};

// Runs a one-step action on the active canvas. Action and condition are plain function pointers,
// so a command needs only a line in the table below and no class of its own.
class CanvasCommandHandler final : public ACommandHandler {
public:
    using Action = void (*)(Canvas&);
    using Condition = bool (*)(Canvas&);

    explicit CanvasCommandHandler(Action action, Condition condition = nullptr)
        : m_action(action), m_condition(condition)
    {
    }

    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        Canvas* canvas = navigableCanvas();
        // A command without a condition is enabled wherever there is a canvas to navigate.
        return canvas && (!m_condition || m_condition(*canvas));
    }

    Err execute(const ACommandContext&) const override
    {
        // Relies on isEnabled having returned true just before: navigableCanvas can return null,
        // and it is dereferenced here.
        Canvas& canvas = *navigableCanvas();
        // The view is saved before the action changes it, so that PreviousView can return to it.
        // PreviousView itself is left out, since it would otherwise save the very view that it is
        // about to leave and then step back to it.
        if (commandId() != Cmd::PreviousView)
            canvas.pushPrevView();
        // Done while the canvas still shows the view that the action is about to change.
        canvas.navigationEngine().updateRewindHistoryThumbnails();
        m_action(canvas);
        return Err::Success;
    }

private:
    Action m_action;
    Condition m_condition;
};

class DynamicViewBarHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    bool isChecked(const ACommandContext&) const override { return DebugModes::UseDynView.isSet(); }

    Err execute(const ACommandContext&) const override
    {
        // Flips the same switch that isChecked reads, so the check mark follows without any state
        // in the handler.
        DebugModes::UseDynView.set(!DebugModes::UseDynView.isSet());
        return Err::Success;
    }
};

class Default3dViewHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    // getOrCreateDefault may have to add a view to the document, which needs a transaction; a
    // document is required by need, so execute can dereference it.
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        ManageViewWindows::instance().openView(DBView3d::getOrCreateDefault(*context.getADocument()));
        return Err::Success;
    }
};

// ZoomIn multiplies by 2 and ZoomOut by 1/2, so one undoes the other: 2 times 0.5 is 1.
constexpr double zoomCommandFactor = 2;

using CanvasCommand = RegisteredHandler<CanvasCommandHandler>;

// The unary plus turns a lambda into a function pointer, which works only while it captures
// nothing. An entry with a second lambda is enabled only where that condition holds: a saved view,
// temporary changes, or a cropped perspective camera.
const CanvasCommand canvasCommands[] = {
    CanvasCommand{Cmd::ZoomToFit, +[](Canvas& canvas) { canvas.zoomFit(); }},
    CanvasCommand{Cmd::ZoomIn, +[](Canvas& canvas) { canvas.zoomByFactor(zoomCommandFactor); }},
    CanvasCommand{Cmd::ZoomOut, +[](Canvas& canvas) { canvas.zoomByFactor(1 / zoomCommandFactor); }},
    CanvasCommand{Cmd::PreviousView, +[](Canvas& canvas) { canvas.showPrevView(); },
                  +[](Canvas& canvas) { return canvas.hasPrevView(); }},
    CanvasCommand{Cmd::ResetViewChanges,
                  +[](Canvas& canvas) { DLLAccess_TalvoUI::getInstance()->resetTempDBViewChanges(&canvas); },
                  +[](Canvas& canvas) { return canvas.getDBView()->hasTempViewChanges(); }},
    CanvasCommand{Cmd::RecenterCrop,
                  +[](Canvas& canvas) { DLLAccess_TalvoUI::getInstance()->recenterBoundary(canvas.getDBView()); },
                  +[](Canvas& canvas) { return canvas.camera().crop && canvas.camera().perspective; }},
};

const RegisteredHandler<ViewToolHandler> viewTools{
    {Cmd::DynamicZoom, Cmd::DynamicRotate, Cmd::DynamicPan, Cmd::FirstPerson}};
const RegisteredHandler<DynamicViewBarHandler> dynamicViewBar{Cmd::UseDynamicViewBar};
const RegisteredHandler<Default3dViewHandler> default3dView{Cmd::Default3dView};

} // namespace
} // namespace tlv
