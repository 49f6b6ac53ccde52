/*
 * Turns a press or double click on a control into its command and sees that command through to its
 * end. doControlHandling offers the command to the element first and then, if it is left
 * unhandled, to the onControlCommand hook. Either may yield a child editor, which adoptChild links
 * to this one. If the child runs in m_transaction, m_transactionCommandId stays valid until
 * processChildFinished has the transaction committed or rolled back. A command may destroy this
 * editor, so Killed has to be tested before any member is used again.
 */
#include "PickEditorClick.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "PickJournal.h"
#include "SharedPickState.h"
#include "ShellMFC/Editing/ListenDimHpr.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "ShellMFC/Siblings/DLLAccess_NetworkDB.h"
#include "SimpleDragEditor.h"
#include "SnagLib/SnapOverride.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandRouter.h"
#include "TalvoUI/Commands/KillEditorCheck.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"

namespace tlv {

namespace {

const AString controlTransactionName = registerTransaction("PickUI_1");

/// These open transactions of their own, or change nothing.
constexpr int commandsWithoutTransaction[] = {33145, 33498, 54198, 33008, 11432, 11433, 32970};

constexpr CoreId elementDragCommands[] = {ControlCmd::DragElements, ControlCmd::DragElementsUnsnapped,
                                          ControlCmd::DragElementsByHandle, ControlCmd::DragElementsBySymbol};

bool doubleClicksEdit()
{
    return !PickDirective::disableDoubleClkEditing.isInForce();
}

// NoChange counts as cancelled, and so does the drag's own cancel code, which can be asked for
// only when the basics module is present.
bool wasCancelled(EditorResult childResult)
{
    const DLLAccess_BasicsUI* basics = DLLAccess_BasicsUI::getInstance();
    return childResult == EditorResult::NoChange || (basics && childResult == basics->getDragCancelCode());
}

} // namespace

bool PickEditor::commandIsTransaction(CoreId* command) const
{
    // Tested on the id as it came, before any renaming: 33145 answers false and stays 33145.
    if (contains(commandsWithoutTransaction, command->value()))
        return false;
    // Relies on the drag ids lying in one unbroken range. They all take the same undo name, and
    // the query below is then asked about that name, not the original id.
    if (*command >= ControlCmd::SimpleDragRegenerating && *command <= ControlCmd::DragElements)
        *command = ControlCmd::DragUndoName;
    const DLLAccess_NetworkDB* networks = DLLAccess_NetworkDB::getInstance();
    // Without the network module, every command that the list above does not exclude gets a
    // transaction.
    return !networks || networks->controlCommandNeedsTransaction(*command);
}

EditorResult PickEditor::processLButtonDblClk(MouseEvent* event)
{
    EditorResult result = EditorResult::Continue;
    // The first press has already run the control's command, so the double click is swallowed
    // rather than running it twice. With double-click editing disabled it goes on and acts like
    // another press.
    if (m_controlTookPress && doubleClicksEdit())
        return result;
    if (!doControlHandling(ClickType::DoubleClick, event, &result))
        result = onLButtonDblClk(event);
    return withSnapOverrideEnding(result);
}

// True means that the control used up the event, even if no command ran. `result` is written only
// when the editor was killed or the candidates were rebuilt.
bool PickEditor::doControlHandling(ClickType type, MouseEvent* event, EditorResult* result)
{
    const bool isPress = type == ClickType::Press;
    // Reset before the early return, so that the flag speaks of the latest press even when that
    // press missed every control.
    if (isPress)
        m_controlTookPress = false;
    if (!currentCandidateIsControl())
        return false;

    // A copy, as the command may well delete the control.
    const Cand control = *sharedCandidates().currentControl();
    const Element* element = getADocument()->getElement(control.getPick().getElementId());
    ControlSelection record(element ? element->getClassName() : "", control.getPick().depth());
    recordOrCheck(record);

    const bool takesPresses = control.getLastGNode()->hasFlag(GNodeFlag::TakesPresses);
    const CoreId command(control.getLastGNode()->commandId());
    // Such a control claims the press without running anything; its command waits for the double
    // click. m_controlTookPress stays false, so processLButtonDblClk lets that one through.
    if (isPress && takesPresses)
        return true;
    // A double click on any other control goes back to the tool's own hook, unless the command is
    // EditValue or double-click editing is disabled.
    if (!isPress && !takesPresses && command != ControlCmd::EditValue && doubleClicksEdit())
        return false;

    preHiliteCandidate(&control, OnOff::Off);
    // A control without a command still uses up the event.
    if (command.value() == 0)
        return true;
    forgetGesture();

    Routed routed = routeElementCommand(control.getPick(), command);
    if (routed == Routed::NotHandled)
        routed = offerControlCommand(event, control, command);
    // Has to precede the assignment to m_controlTookPress, since the editor no longer exists here.
    // `result` belongs to the caller and may still be written.
    if (routed == Routed::Killed) {
        *result = EditorResult::Killed;
        return true;
    }
    if (isPress)
        m_controlTookPress = routed != Routed::NotHandled;
    // With a child running there is no rebuild now; adoptChild has invalidated the mouse position,
    // so the next move handled here does it.
    if (routed == Routed::Done)
        *result = updateCandidates(event);
    return true;
}

PickEditor::Routed PickEditor::routeElementCommand(const Pick& pick, CoreId command)
{
    // A copy, because commandIsTransaction may rename it; the router still gets the original
    // command.
    CoreId undoName = command;
    Transaction* transaction = commandIsTransaction(&undoName) ? &m_transaction : nullptr;
    std::shared_ptr<Editor> child;
    // Made before the call, as it needs this editor, which may be gone afterwards.
    const KillEditorCheck check(validateShared(), &child);
    const bool handled = ACommandRouter::onElementCommand(
        getCanvasInterface(), &pick,
        {.command = ACommand::fromResourceId(command), .transaction = transaction, .transactionId = &undoName}, check,
        &child);
    if (check.wasKilled())
        return Routed::Killed;
    // A child outweighs the router's answer: the command counts as taken even if `handled` is
    // false.
    if (!child)
        return handled ? Routed::Done : Routed::NotHandled;
    adoptChild(std::move(child), undoName);
    return Routed::ToChild;
}

PickEditor::Routed PickEditor::offerControlCommand(MouseEvent* event, const Cand& control, CoreId command)
{
    CoreId undoName = command;
    // When the transaction cannot be started the hook is not asked at all, and Done makes the
    // caller rebuild the candidates.
    if (commandIsTransaction(&undoName) && !startTransaction(undoName))
        return Routed::Done;

    std::shared_ptr<Editor> child;
    Err err = Err::Success;
    const KillEditorCheck check(validateShared(), &child);
    const bool handled = onControlCommand(event, &control.getPick(), control.getGPick().point, command, &child, &err);
    if (check.wasKilled())
        return Routed::Killed;
    if (!handled)
        dbgWarn("Control action not handled. Please, file as a bug against the owner of the element");

    // Decides over child and transaction alike. A command that was handled but set a failing `err`
    // loses its child and is rolled back, yet still answers Done.
    const bool keep = handled && succeeded(err);
    if (child && keep) {
        adoptChild(std::move(child), undoName);
        return Routed::ToChild;
    }
    if (m_transaction.hasStarted())
        keep ? m_transaction.commit() : m_transaction.rollBack();
    // Asked a second time because ending the transaction can destroy the editor too.
    return check.wasKilled() ? Routed::Killed : handled ? Routed::Done : Routed::NotHandled;
}

bool PickEditor::onControlCommand(MouseEvent*, const Pick* pick, const XYZ& point, CoreId command,
                                  std::shared_ptr<Editor>* newEditor, Err* err)
{
    std::shared_ptr<Editor> editor;
    DLLAccess_BasicsUI* basics = DLLAccess_BasicsUI::getInstance();
    if (command == ControlCmd::SimpleDrag || command == ControlCmd::SimpleDragRegenerating) {
        editor = std::make_shared<SimpleDragEditor>(*pick, command == ControlCmd::SimpleDragRegenerating, &point);
    } else if (basics && contains(elementDragCommands, command)) {
        Selection dragged;
        dragged.setSelected(*pick);
        // The drag starts on the last mouse ray, at the parameter that belongs to the control's
        // point, rather than at that point itself.
        editor = basics->createElementDragEditor(m_lastMouse.at(m_lastMouse.parameterOf(point)), *pick, dragged,
                                                 command != ControlCmd::DragElementsUnsnapped);
    }

    // Has to be read before the move below, which leaves `editor` null.
    const bool handled = editor != nullptr;
    if (newEditor)
        *newEditor = std::move(editor);
    if (err && handled)
        *err = Err::Success;
    return handled;
}

bool PickEditor::startTransaction(CoreId command)
{
    return m_transaction.start(TransactionIdentity(controlTransactionName), getADocument(), command) ==
           TransactionStatus::Started;
}

void PickEditor::linkSubEditorInTransaction(std::shared_ptr<Editor> child, CoreId command)
{
    // If the transaction does not start, the child is dropped without having run.
    if (startTransaction(command))
        adoptChild(std::move(child), command);
}

void PickEditor::adoptChild(std::shared_ptr<Editor> child, CoreId undoName)
{
    // By the time the child ends, the cursor will be elsewhere.
    invalidateMousePosition();
    // A valid id also marks the child as running in the transaction. It is set before linking, so
    // it is in place whenever the child finishes.
    if (m_transaction.hasStarted())
        m_transactionCommandId = undoName;
    linkSubEditor(&child);
}

EditorResult PickEditor::processChildFinished(EditorResult childResult)
{
    // Puts the press that led to the child behind: nothing is pending, nothing is held for
    // dragging, and the cursor counts as moved.
    m_mouseMoved = true;
    m_buttonDownPending = false;
    m_pickForDrag.reset();
    // A child in a transaction ends here; neither the listener nor the onChildFinished hook is
    // told of it.
    if (m_transactionCommandId.isValid())
        return endChildTransaction(!wasCancelled(childResult));

    // Uses m_listenDimHpr untested, so it relies on offerToListenDimHpr not calling it when there
    // is no listener.
    const auto childFinished = [&](std::shared_ptr<Editor>* next, EditorResult* result) {
        return m_listenDimHpr->onChildFinished(childResult, getCanvasInterface(), next, result);
    };
    if (const std::optional<EditorResult> result = offerToListenDimHpr(childFinished))
        return *result;
    clearSnapOverride();
    return onChildFinished(childResult);
}

EditorResult PickEditor::endChildTransaction(bool commit)
{
    // Cleared before the transaction ends, while the editor still exists, so that a later child
    // without a transaction is not mistaken for one with it.
    m_transactionCommandId = {};
    TransactionStatus status = TransactionStatus::Error;
    if (!survives([&] { status = commit ? m_transaction.commit() : m_transaction.rollBack(); })) {
        dbgWarn("editor got killed in PickEditor::processChildFinished. quitting.");
        return EditorResult::Killed;
    }
    // Controls are outside undo, so a rollback leaves them where the child put them.
    if (status != TransactionStatus::Committed)
        ModScopeTempElemUpdate::updateTempElementsForEditor(getADocument(), this);
    getADocument()->updateAllViews();
    // No mouse event is at hand, so the changed model is searched along the last cursor ray.
    return updateCandidates(nullptr);
}

} // namespace tlv
