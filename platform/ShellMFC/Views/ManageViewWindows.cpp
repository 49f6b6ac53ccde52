/*
 * Keeps the list of open view windows, opens, activates and closes them, and keeps the editing
 * manager, the main frame and the documents informed. m_windows is ordered by activation with the
 * latest last, an order that activate maintains and that latestOtherThan and closeViews rely on.
 * Opening runs through openView to activate; closing runs through close, which activates a
 * successor before an active window is destroyed. Windows lost to a deletion are noted in
 * m_closedByDeletion and looked at again at idle, where those whose views are back are reopened.
 */
#include "ManageViewWindows.h"

#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewRecords.h"
#include "ViewWindow.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

DBView* firstViewOfType(ADocument& document, ViewType type)
{
    for (const ElementId id : document.getAllDBViews()) {
        DBView* view = document.getElement<DBView>(id);
        if (view->getViewType() == type)
            return view;
    }
    return nullptr;
}

/// The editors of a closing document must end while its selection and its other services are still at work.
constexpr ObserverId beforeAllOthers{-1};

} // namespace

// The view is kept by id, since the window is gone and the view may be too when the entry is used.
struct ManageViewWindows::ClosedWindow {
    ProxyLink<ADocument> document;
    ElementId view;
    bool wasActive;
};

ManageViewWindows::ManageViewWindows()
{
    m_connections.push_back(observe<const DocumentDestroyed>(
        [this](const DocumentDestroyed& event) { closeViews(event.getDocument()); }, beforeAllOthers));
    m_connections.push_back(observe<const DocumentElementsDeletedEvent>(
        [this](const DocumentElementsDeletedEvent& event) { closeWindowsOfDeletedViews(event.getDocument()); }));
    // The journal notes at idle which view is active, and must find the windows back in place.
    m_connections.push_back(
        observe<const IdleEvent>([this](const IdleEvent&) { reopenWindowsOfRestoredViews(); }, beforeAllOthers));
    m_connections.push_back(observe<const ViewsOutdatedEvent>([this](const ViewsOutdatedEvent& event) {
        for (const CanvasInterface* window : windows(event.getDocument()))
            window->canvas().invalidate();
    }));
    m_connections.push_back(observe<const BroadcastJournalStatus>([this](const BroadcastJournalStatus&) {
        for (const Owner<ViewWindow>& window : m_windows)
            window->forgetJournaledState();
    }));
}

ManageViewWindows::~ManageViewWindows() = default;

ManageViewWindows& ManageViewWindows::instance()
{
    static ManageViewWindows manager;
    return manager;
}

CanvasInterface* ManageViewWindows::openView(DBView& view)
{
    ADocument* document = view.getDocument();
    const ElementId id = view.getId();
    ViewWindow* window = findWindow(document, id);
    if (!window) {
        window = m_windows.emplace_back(std::make_unique<ViewWindow>(view)).get();
        document->viewOpened(id);
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->addViewWindow(*window, window->page());
    }
    activate(window);
    // Leaving the view before can close this window during activation, so it is looked up again
    // and the answer may be null.
    return find(document, id);
}

CanvasInterface* ManageViewWindows::gotoDBView(ADocument& document, ElementId id)
{
    DBView* view = document.getElement<DBView>(id);
    CanvasInterface* window = view ? openView(*view) : nullptr;
    if (window && window->getGView())
        window->getGView()->scene().update();
    return window;
}

void ManageViewWindows::openViewForUser(DBView& view)
{
    ManageEditing& editing = ManageEditing::instance();
    if (editing.getActiveDBView() == &view)
        return;
    // Recorded ahead of the opening, so that the record stands before whatever the opening itself
    // journals; while editing is dispatching no record is made here.
    if (!editing.isDispatching())
        ManageWorkstationInput::instance().record(activateViewRecord(view));
    editing.runGuarded([&] { openView(view); });
}

// The last view opened ends in front. With a plan saved, the list is the first 3D view and then
// that plan; with nothing saved, the first 3D view and the first plan; with neither type nor a
// saved view, the document's first view alone.
void ManageViewWindows::openInitialViews(ADocument& document)
{
    DBView* saved = document.getElement<DBView>(document.getActiveViewId());
    Arr<DBView*> views;
    for (const ViewType type : {ViewType::ThreeD, ViewType::Plan}) {
        if (!saved || saved->getViewType() != type)
            views.push_back(firstViewOfType(document, type));
    }
    views.push_back(saved);
    std::erase(views, nullptr);
    if (const Arr<ElementId> all = document.getAllDBViews(); views.empty() && !all.empty())
        views.push_back(document.getElement<DBView>(all.front()));

    for (DBView* view : views)
        openView(*view);
}

void ManageViewWindows::closeView(const ADocument* document, ElementId view)
{
    if (ViewWindow* window = findWindow(document, view))
        close(*window);
}

void ManageViewWindows::closeViews(const ADocument* document)
{
    // The active window goes last, so that no other is activated only to be closed. By the views' ids, as each
    // close may close others.
    Arr<std::pair<const ADocument*, ElementId>> open;
    for (const CanvasInterface* window : windows(document))
        open.emplace_back(window->getADocument(), window->getDBViewId());
    for (const auto& [owner, view] : open)
        closeView(owner, view);
}

CanvasInterface* ManageViewWindows::find(const ADocument* document, ElementId view) const
{
    return findWindow(document, view);
}

Arr<CanvasInterface*> ManageViewWindows::windows(const ADocument* document) const
{
    Arr<CanvasInterface*> found;
    for (const Owner<ViewWindow>& window : m_windows) {
        if (!document || window->getADocument() == document)
            found.push_back(window.get());
    }
    return found;
}

bool ManageViewWindows::isThisLastOpenView(const ADocument* document, ElementId view) const
{
    const ViewWindow* window = findWindow(document, view);
    return window && !latestOtherThan(*window, document);
}

void ManageViewWindows::recordViewStates()
{
    for (const Owner<ViewWindow>& window : m_windows)
        window->journalChangedState();
}

void ManageViewWindows::recordUnreplayedMoves()
{
    for (const Owner<ViewWindow>& window : m_windows)
        window->journalUnreplayedMove();
}

// Null leaves no window active. With windows A, B, C in that order, activating A gives B, C, A:
// the partition is stable, so the others keep their order of activation.
void ManageViewWindows::activate(ViewWindow* window)
{
    if (window) {
        std::ranges::stable_partition(m_windows,
                                      [window](const Owner<ViewWindow>& other) { return other.get() != window; });
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->showViewWindow(*window);
    }
    for (const Owner<ViewWindow>& other : m_windows)
        other->canvas().setActive(other.get() == window);
    ManageEditing& editing = ManageEditing::instance();
    editing.onCanvasActivated(window);
    // Only the address of the window is compared here, since the window may already be destroyed.
    if (window && editing.getActiveCanvas() != window)
        // The window closed as the view before was left, and that view stays active.
        for (const Owner<ViewWindow>& other : m_windows)
            other->canvas().setActive(other.get() == editing.getActiveCanvas());
}

// The order of the steps matters: the document's editing is completed, if this is its last window,
// while the window is still listed; a successor becomes active if this one was; only then do the
// editing manager, the document and the frame let go of the window, and its destruction comes
// last.
void ManageViewWindows::close(ViewWindow& window)
{
    // A nested call for a window that is already closing returns at once and leaves the outer call
    // to finish.
    if (std::ranges::find(m_closing, &window) != m_closing.end())
        return;
    m_closing.push_back(&window);
    ManageEditing& editing = ManageEditing::instance();
    editing.runGuarded([&] {
        ViewWindow* sibling = latestOtherThan(window, window.getADocument());
        if (!sibling)
            editing.completeEditing(window.getADocument());
        // A window of the same document is preferred; failing that, the latest of any document, or
        // null when none is left.
        if (editing.getActiveCanvas() == &window)
            activate(sibling ? sibling : latestOtherThan(window, nullptr));
        editing.onCanvasClosing(window, sibling);

        window.getADocument()->viewClosed(window.getDBViewId());
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->removeViewWindow(window);
        // Destroys the window, so the reference must not be read after this; the erase from
        // m_closing below compares addresses only.
        std::erase_if(m_windows, [&window](const Owner<ViewWindow>& other) { return other.get() == &window; });
    });
    std::erase(m_closing, &window);
}

ViewWindow* ManageViewWindows::findWindow(const ADocument* document, ElementId view) const
{
    for (const Owner<ViewWindow>& window : m_windows) {
        if (window->getADocument() == document && window->getDBViewId() == view)
            return window.get();
    }
    return nullptr;
}

// Searches from the back, where the latest active window stands: with B, C, A and A excluded, the
// answer is C.
ViewWindow* ManageViewWindows::latestOtherThan(const ViewWindow& window, const ADocument* document) const
{
    const auto found = std::find_if(m_windows.rbegin(), m_windows.rend(), [&](const Owner<ViewWindow>& other) {
        return other.get() != &window && (!document || other->getADocument() == document);
    });
    return found != m_windows.rend() ? found->get() : nullptr;
}

void ManageViewWindows::closeWindowsOfDeletedViews(const ADocument* document)
{
    // By the views' ids, as each close may close others.
    Arr<ElementId> deleted;
    for (const CanvasInterface* window : windows(document)) {
        // The window outlives its view, so a null view marks a deletion while the window still
        // knows the id.
        if (!window->getDBView())
            deleted.push_back(window->getDBViewId());
    }
    for (const ElementId view : deleted) {
        ViewWindow* window = findWindow(document, view);
        // A window that is already closing is not noted here, so this deletion does not cause it
        // to be reopened later.
        if (!window || std::ranges::find(m_closing, window) != m_closing.end())
            continue;
        // Noted before the close, which destroys the window and can change the active canvas.
        m_closedByDeletion.push_back(
            {window->getADocument(), view, window == ManageEditing::instance().getActiveCanvas()});
        close(*window);
    }
}

void ManageViewWindows::reopenWindowsOfRestoredViews()
{
    // Taking the list out first leaves m_closedByDeletion empty, to collect the entries that must
    // wait for the next idle.
    for (const ClosedWindow& closed : std::exchange(m_closedByDeletion, {})) {
        if (!closed.document)
            continue;
        if (DBView* view = closed.document->getElement<DBView>(closed.view)) {
            // Opening activates the window, so the view active until now is brought back to the
            // front unless the closed window had been the active one.
            DBView* active = ManageEditing::instance().getActiveDBView();
            openView(*view);
            if (active && !closed.wasActive)
                openView(*active);
        } else if (closed.document->getUndoMgr().isaNonEmptyTransactionPending()) {
            // The deletion may still be rolled back while a transaction is pending, so the entry
            // waits; without one it is dropped and the window stays closed.
            m_closedByDeletion.push_back(closed);
        }
    }
}

} // namespace tlv
