/*
 * Wraps view navigation around the delivery of a mouse event. Beforehand, the wheel or the middle
 * button may zoom, fit the view or start a view editor; the event is then delivered in every case.
 * Afterwards a running drag is handed to the canvas's navigation engine.
 */
#include "MouseNavigation.h"

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoKestrixImpl.h"

namespace tlv {

namespace {

/// The mode of the dynamic view tool while it is being dragged.
std::optional<DynViewMode> modeOfDynamicDrag()
{
    // Empty unless the library is there and the active view editor is interacting.
    const Editor* editor = ManageEditing::instance().getActiveViewEditor();
    DLLAccess_TalvoUI* library = DLLAccess_TalvoUI::getInstance();
    return library && editor && editor->isInteracting() ? library->getDynViewMode(editor) : std::nullopt;
}

} // namespace

void dispatchWithNavigation(Canvas& canvas, const MouseEvent& event, const std::function<void()>& deliver)
{
    ManageEditing& editing = ManageEditing::instance();
    DLLAccess_TalvoUI* library = DLLAccess_TalvoUI::getInstance();
    const ScreenPoint at{event.x, event.y};
    const Editor* viewEditor = editing.getActiveViewEditor();
    // A release of the other buttons would be lost to the editor that awaits it.
    const bool middleIsFree = !viewEditor && !event.hasAny(MouseEvent::LeftButton | MouseEvent::RightButton);

    if (event.kind == MouseEvent::Kind::Wheel && !(viewEditor && viewEditor->usesMouseWheel())) {
        canvas.navigationEngine().zoomByWheel(at, event.wheelDelta);
    } else if (event.kind == MouseEvent::Kind::MButtonDblClk && middleIsFree) {
        canvas.pushPrevView();
        canvas.zoomFit();
    } else if (event.kind == MouseEvent::Kind::MButtonDown && middleIsFree && library && canvas.getViewer()) {
        // Started before delivery, so that this same press can reach the new editor.
        editing.startViewEditor(library->newMouseDrivenViewManipEditor());
    }

    // Taken before delivery, which can itself start the drag; the comparison below tells a first
    // event from a later one.
    const bool wasDragging = modeOfDynamicDrag().has_value();
    // Delivery may run code that ends the canvas, so this link is tested before the canvas is used
    // again.
    const ProxyLink<Canvas> survivor(&canvas);
    deliver();

    if (const std::optional<DynViewMode> mode = modeOfDynamicDrag(); mode && survivor) {
        if (wasDragging)
            canvas.navigationEngine().followDynamicDrag(*mode, at);
        else
            canvas.navigationEngine().beginDynamicDrag(at);
    }
}

} // namespace tlv
