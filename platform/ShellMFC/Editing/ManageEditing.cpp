/*
 * Keeps the active canvas, the document and view editor stacks and the idle editors of inactive
 * documents in step while tools start and end and views switch. Operations that start or end
 * editors go through Impl::change, so that they join a running dispatch or form one of their own.
 * Ending a tool may leave the document stack empty; a new idle editor is started only when the
 * outermost dispatch settles. A view switch first cancels what cannot leave the old canvas, then
 * moves to the new one, and only then tells listeners.
 */
#include "ManageEditingImpl.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Resources/CommandIds.h"
#include "EditingEvents.h"
#include "Editor.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"

#include <utility>

namespace tlv {
namespace {

void tellEditModesOfSwitch(ADocument* from, ADocument* to)
{
    // The early return for equal documents covers a switch between two views of one document,
    // which is no change for the edit modes. Otherwise all managers of the old document are
    // deactivated before one of the new is activated.
    DLLAccess_TalvoUI* library = DLLAccess_TalvoUI::getInstance();
    if (!library || from == to)
        return;
    for (EditModeMgr* manager : EditModeMgr::collectAll(from))
        library->onEditModeDeactivateDoc(manager, from, to);
    for (EditModeMgr* manager : EditModeMgr::collectAll(to))
        library->onEditModeActivateDoc(manager, to, from);
}

} // namespace

ManageEditing::Impl::Impl() : docEditors([this] { onEditorEnded(); }), viewEditors([this] { onEditorEnded(); }) {}

ManageEditing::Impl::~Impl() = default;

ADocument* ManageEditing::Impl::activeDocument() const
{
    return activeCanvas ? activeCanvas->getADocument() : nullptr;
}

Owner<Transaction> ManageEditing::Impl::beginCommandTransaction(ADocument* document, CoreId command) const
{
    // A null result is a valid answer: the tool then runs without a transaction, as it does in a
    // read-only document.
    if (!document || document->isReadOnly())
        return nullptr;
    return std::make_unique<Transaction>(TransactionIdentity(), document, command);
}

void ManageEditing::Impl::startTool(std::shared_ptr<Editor> editor, CoreId command, Owner<Transaction> transaction)
{
    // View editors run on top of the document editor, so they go first. If editors remain in the
    // document stack after the abort, or no canvas is active, nothing starts, and the editor and
    // transaction passed in are dropped.
    viewEditors.abortAll();
    docEditors.abortAll();
    if (!activeCanvas || !docEditors.isEmpty())
        return;
    runsIdleEditor = false;
    docEditors.start(std::move(editor), activeDocument(), command, std::move(transaction));
}

void ManageEditing::Impl::startIdleEditor()
{
    // Called after every round of settling, so it must do nothing while a tool or an idle editor
    // runs. The canvas check also guards the dereference of activeDocument() below.
    if (!activeCanvas || !docEditors.isEmpty() || !idleEditorFactory)
        return;
    runsIdleEditor = true;
    docEditors.start(idleEditorFactory(*activeDocument()), activeDocument(), Cmd::Modify, nullptr);
}

void ManageEditing::Impl::endTool()
{
    viewEditors.abortAll();
    // The idle editor sits at index 0 and is spared by starting at 1; a tool is cancelled from 0,
    // itself included.
    docEditors.cancelFrom(runsIdleEditor ? 1 : 0);
}

void ManageEditing::Impl::onEditorEnded()
{
    // An editor can end in the middle of a drag, so the mouse capture is given back here,
    // whichever stack it belonged to.
    if (activeCanvas) {
        activeCanvas->releaseCapture();
        activeCanvas->refreshOverlays();
    }
    refreshFrame();
}

void ManageEditing::Impl::leaveCanvas()
{
    if (!activeCanvas)
        return;
    viewEditors.abortAll();
    // A drag cannot go on in another view, but a tool's child that picks may.
    if (runsIdleEditor || docEditors.isEmpty() || docEditors.innermost()->restartOnViewSwitch())
        docEditors.cancelFrom(1);
    // Sent after the cancelling, so that it reaches an editor that stays rather than a child about
    // to go.
    docEditors.deliver(&Editor::processMouseLeave);
}

void ManageEditing::Impl::switchView(CanvasInterface& canvas)
{
    // The outermost editor decides whether the whole stack survives the switch. If it does not,
    // its command is posted and runs again in the new view. Modify is not posted, since settling
    // starts an idle editor anyway.
    const bool restart = !docEditors.isEmpty() && docEditors.at(0).restartOnViewSwitch();
    if (restart) {
        // Read before the abort, which takes away the editors that the command belongs to.
        const CoreId command = docEditors.command();
        docEditors.abortAll();
        if (command != Cmd::Modify)
            postedCommands.push_back(command);
    }
    canvases[canvas.getADocument()] = activeCanvas = &canvas;
    if (Editor* editor = docEditors.innermost())
        editor->onViewSwitch(canvas.getDBView());
}

void ManageEditing::Impl::switchDocument(CanvasInterface* canvas)
{
    // After this the stack holds the idle editor alone or nothing. It is stored under
    // activeDocument(), which still means the old document because activeCanvas changes only
    // afterwards; swapping the two would file it under the wrong one.
    endTool();
    if (!docEditors.isEmpty())
        suspendedIdleEditors[activeDocument()] = docEditors.suspend();

    activeCanvas = canvas;
    if (!canvas)
        return;
    canvases[canvas->getADocument()] = canvas;
    // Taking the entry out of the map keeps an idle editor either suspended or running, not both.
    // Without an entry the stack stays empty until settling makes a new idle editor.
    if (auto suspended = suspendedIdleEditors.extract(canvas->getADocument())) {
        runsIdleEditor = true;
        docEditors.resume(std::move(suspended.mapped()), Cmd::Modify);
        docEditors.innermost()->onViewSwitch(canvas->getDBView());
    }
}

ManageEditing::ManageEditing() : m_impl(std::make_unique<Impl>()) {}

ManageEditing::~ManageEditing() = default;

ManageEditing& ManageEditing::instance()
{
    static ManageEditing manager;
    return manager;
}

CanvasInterface* ManageEditing::getActiveCanvas() const
{
    return m_impl->activeCanvas;
}

ADocument* ManageEditing::getActiveDocument() const
{
    return m_impl->activeDocument();
}

DBView* ManageEditing::getActiveDBView() const
{
    return m_impl->activeCanvas ? m_impl->activeCanvas->getDBView() : nullptr;
}

ElementId ManageEditing::getActiveDBViewId() const
{
    return m_impl->activeCanvas ? m_impl->activeCanvas->getDBViewId() : ElementId();
}

CanvasInterface* ManageEditing::getCanvasOf(const ADocument* document) const
{
    // Null for a document without a recorded view window.
    const auto found = m_impl->canvases.find(document);
    return found != m_impl->canvases.end() ? found->second : nullptr;
}

Editor* ManageEditing::getActiveDocEditor() const
{
    return m_impl->docEditors.innermost();
}

Editor* ManageEditing::getActiveViewEditor() const
{
    return m_impl->viewEditors.innermost();
}

Editor* ManageEditing::getActiveEditor() const
{
    return m_impl->activeStack().innermost();
}

CoreId ManageEditing::getActiveDocCommand() const
{
    return m_impl->docEditors.command();
}

CoreId ManageEditing::getActiveViewCommand() const
{
    return m_impl->viewEditors.command();
}

bool ManageEditing::isIdle() const
{
    // With an idle editor, depth 1 is idle and depth 2, where it has a child, is not. Depth 0,
    // between the end of a tool and settling, counts as idle too.
    return m_impl->viewEditors.isEmpty() && m_impl->docEditors.depth() <= (m_impl->runsIdleEditor ? 1u : 0u);
}

ManageEditing::IdleEditorFactory ManageEditing::setIdleEditorFactory(IdleEditorFactory factory)
{
    // An idle editor that already runs is kept; the new factory is first used when the next one is
    // needed.
    return std::exchange(m_impl->idleEditorFactory, std::move(factory));
}

void ManageEditing::setDocRestartActionPrivileged(ADocument* document, CoreId command)
{
    // Only the active document can have a tool to restart. For another one, dropping its suspended
    // idle editor is enough, as a new one is made when it becomes active.
    if (document != getActiveDocument())
        return completeDocEditing(document);
    postCommand(command.isValid() ? command : Cmd::Modify);
}

void ManageEditing::startDocEditor(ADocument* document, std::shared_ptr<Editor> editor, CoreId command)
{
    m_impl->change([&] {
        const CanvasInterface* canvas = getCanvasOf(document);
        if (!canvas)
            throw InvalidOperationException(FunctionId(), "An editor needs an open view of its document.");
        // startTool ties the editor to the active document, so the view of the wanted document is
        // opened first.
        ManageViewWindows::instance().openView(*canvas->getDBView());
        // startTool aborts editors too, but its arguments are evaluated before its body runs.
        // Without this call the new transaction would be opened while the old tool still had its
        // own.
        m_impl->endTool();
        m_impl->startTool(std::move(editor), command, m_impl->beginCommandTransaction(document, command));
    });
}

void ManageEditing::startViewEditor(std::shared_ptr<Editor> editor, CoreId command)
{
    m_impl->change([&] {
        m_impl->viewEditors.abortAll();
        if (!getActiveCanvas() || !m_impl->viewEditors.isEmpty())
            return;
        // Marked before it starts, and started without a transaction, unlike a tool.
        editor->setViewEditor();
        m_impl->viewEditors.start(std::move(editor), getActiveDocument(), command, nullptr);
    });
}

void ManageEditing::completeEditing(const ADocument* document)
{
    m_impl->change([&] {
        // View editors belong to the active document, so completing another document leaves them
        // running.
        if (document == getActiveDocument())
            m_impl->viewEditors.abortAll();
        completeDocEditing(document);
    });
}

void ManageEditing::completeEditingRegardless()
{
    completeEditing(getActiveDocument());
}

void ManageEditing::completeDocEditing(const ADocument* document)
{
    m_impl->change([&] {
        if (document == getActiveDocument())
            m_impl->docEditors.abortAll();
        else if (const auto suspended = m_impl->suspendedIdleEditors.extract(document))
            suspended.mapped()->processAbortEditor();
    });
}

void ManageEditing::abortViewEditors()
{
    m_impl->change([&] { m_impl->viewEditors.abortAll(); });
}

bool ManageEditing::killDocCommand()
{
    // A tool that is already ending cannot be cancelled again, and the caller must not go on. True
    // is also the answer when there was nothing to cancel.
    if (m_impl->docEditors.isEnding())
        return false;
    m_impl->change([&] { m_impl->docEditors.cancelFrom(m_impl->runsIdleEditor ? 1 : 0); });
    return true;
}

bool ManageEditing::activateViewport(ADocument* document, const Viewport* viewport)
{
    CanvasInterface* window = getActiveCanvas();
    // The null tests come first because the later conditions dereference these pointers.
    if (!document || !viewport || !window || window->getADocument() != document ||
        viewport->getSheetIdForViewportOnSheet() != window->canvas().getDBView()->getId())
        return false;
    window->canvas().setActiveViewport(viewport->getId());
    window->refresh();
    return true;
}

void ManageEditing::deactivateViewport(Canvas& canvas)
{
    canvas.setActiveViewport({});
    canvas.invalidate();
}

void ManageEditing::refreshActiveView(const ADocument* document)
{
    if (CanvasInterface* canvas = getCanvasOf(document))
        canvas->refresh();
}

void ManageEditing::onCanvasActivated(CanvasInterface* canvas)
{
    if (canvas == getActiveCanvas())
        return;
    m_impl->change([&] {
        // Taken before anything ends, as the switch overwrites the active canvas and the event
        // below needs both old and new.
        ADocument* previousDocument = getActiveDocument();
        DBView* previousView = getActiveDBView();
        // Ending the editors of the view that is left can undo the very command that opened `canvas`, which then
        // closes. The view before then stays active.
        m_impl->arrivingCanvas = canvas;
        m_impl->leaveCanvas();
        // onCanvasClosing clears arrivingCanvas if that very window closes meanwhile, which makes
        // the two differ. When `canvas` is null both are null, and the switch to no window goes
        // on.
        if (std::exchange(m_impl->arrivingCanvas, nullptr) != canvas) {
            m_impl->refreshFrame();
            return;
        }
        if (canvas && canvas->getADocument() == previousDocument)
            m_impl->switchView(*canvas);
        else
            m_impl->switchDocument(canvas);

        if (canvas)
            canvas->getADocument()->setActiveViewId(canvas->getDBViewId());
        m_impl->refreshFrame();
        // Runs after the switch, so getActiveDocument() already answers the new document.
        tellEditModesOfSwitch(previousDocument, getActiveDocument());
        ViewActivatedEventArgs(getActiveDocument(), getActiveDBView(), previousDocument, previousView).raise();
    });
}

void ManageEditing::onCanvasClosing(const CanvasInterface& canvas, CanvasInterface* sibling)
{
    if (m_impl->arrivingCanvas == &canvas)
        m_impl->arrivingCanvas = nullptr;
    const ADocument* document = canvas.getADocument();
    // If another window of the document is the recorded one, the map is already right and stays as
    // it is.
    if (getCanvasOf(document) != &canvas)
        return;
    if (sibling)
        m_impl->canvases[document] = sibling;
    else
        m_impl->canvases.erase(document);
}

bool killDocCommand(CoreId)
{
    // The id plays no part in what is ended: it is the active document's tool, whichever command
    // asks.
    return ManageEditing::instance().killDocCommand();
}

} // namespace tlv
