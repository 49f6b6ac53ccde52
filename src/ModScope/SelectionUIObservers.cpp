/*
 * Listens for events that can put the surroundings of the canvas out of date, and passes them to
 * the controller of the document concerned. Most handlers only request an update; a changed
 * selection also rebuilds the bars directly, and an activated view serves its requests on the
 * spot. Under the debug switch, the selection and view handlers refresh just the ribbon. One
 * handler instead hides a camera that is no longer selected.
 */
#include "ModScope.h"
#include "ModScopeUtil.h"
#include "SelectionChangedEventArgs.h"
#include "SelectionUIController.h"
#include "ShellMFC/Contextual/ContextualUIRefreshScope.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/AsyncWarningsChangedEvent.h"
#include "TalvoDB/Views/Viewer.h"

#include <algorithm>

namespace tlv {

/// Tells the controller of each document when its bars may be out of date.
class SelectionUIObservers {
    // Wraps a handler so that it runs only for a document that already has a scope. For others the
    // event is dropped.
    template <class Event>
    static Connection onEvent(void (*handle)(const ModScope&, const Event&))
    {
        return observe<const Event>([handle](const Event& event) {
            if (const ModScope* scope = ModScopeUtil::getModScopeOrNull(event.getDocument()))
                handle(*scope, event);
        });
    }

    static bool synchronous() { return DebugModes::ContextualUISyncUpdate.isSet(); }

    static void updateNow(SelectionUIController& controller)
    {
        // The request makes sure that `consumeUpdate` has something to serve. While updates are
        // disabled it is ignored, and only an earlier request would be served.
        controller.requestUpdate();
        controller.consumeUpdate();
    }

    static void cameraDeselected(const ModScope& scope, const SelectionChangedEventArgs&)
    {
        const ElementId camera = Viewer::getVisibleCamera(*scope.getADocument());
        // Both tests are needed: the camera must have been in the previous selection and have no
        // pick left now. A visible camera that was not selected before is left alone.
        if (scope.getPrevSelection().contains(camera) && !scope.hasPicksForElement(camera))
            Viewer::setVisibleCamera(*scope.getADocument(), {});
    }

    static void activeCommandChanged(const ModScope& scope, const ActiveCommandChanged& event)
    {
        if (!synchronous())
            scope.getController()->activeCommandChanged(event.command);
    }

    static void warningsChanged(const ModScope& scope, const AsyncWarningsChangedEvent& event)
    {
        if (scope.contains(event.element))
            scope.getController()->requestUpdate();
    }

    static void documentChanged(const ModScope& scope, const DocumentChangedEventArgs& event)
    {
        const auto anyPicked = [&](const Arr<ElementId>& ids) {
            return std::any_of(ids.begin(), ids.end(), [&](ElementId id) { return scope.hasPicksForElement(id); });
        };
        // Only changes to elements with picks matter here. Ids are looked up one by one, and the
        // search ends at the first that is picked.
        if (!anyPicked(event.ids.modified) && !anyPicked(event.ids.added))
            return;
        const CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface();
        // While the canvas has captured the mouse and the refresh can be deferred, no request is
        // made. Without a capture, `deferRefresh` is not even called.
        if (!(canvas && canvas->hasCapture() && ContextualUIRefreshScope::deferRefresh()))
            scope.getController()->requestUpdate();
    }

    static void documentClosed(const ModScope&, const DocumentDestroyed&)
    {
        SelectionUIController::updateFamilySymbolUI();
    }

    static void selectionChanged(const ModScope& scope, const SelectionChangedEventArgs&)
    {
        SelectionUIController& controller = *scope.getController();
        if (synchronous()) {
            controller.updateCTRibbon();
        } else {
            // The bars are rebuilt right away, while the request leaves the ribbon to the next
            // time that updates are served.
            controller.requestUpdate();
            controller.updateDialogBars_();
        }
    }

    static void viewActivated(const ModScope& scope, const ViewActivatedEventArgs& event)
    {
        SelectionUIController& controller = *scope.getController();
        SelectionUIController::updateFamilySymbolUI();
        if (synchronous()) {
            controller.updateCTRibbon();
            return;
        }
        SelectionUIController* previous = SelectionUIUtil::getControllerOrNull(event.previousDocument);
        // The document left behind is served first and the new one last, so the new one has the
        // final word on what they share. When both views belong to one document, it is served
        // once.
        if (previous && previous != &controller)
            updateNow(*previous);
        updateNow(controller);
    }

    // The handlers are static and keep no state, so these connections are all that the object
    // holds. The size has to match the number of handlers listed.
    Connection m_connections[7] = {onEvent(cameraDeselected), onEvent(activeCommandChanged), onEvent(warningsChanged),
                                   onEvent(documentChanged),  onEvent(documentClosed),       onEvent(selectionChanged),
                                   onEvent(viewActivated)};
};

namespace {

const SelectionUIObservers selectionUIObservers;

} // namespace
} // namespace tlv
