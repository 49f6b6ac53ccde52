/*
 * Runs a modal dialog from making its window to returning the id that ended it. `doModal` fills
 * the controls, then either waits in Qt's modal loop or has the journal or an operator answer.
 * Either way the handlers finish through `endDialog`, whose stored result, not the return value of
 * Qt's loop, tells that the dialog is over. Exceptions from guarded handlers are kept until the
 * loop has been left, then thrown to the caller.
 */
#include "ADialog.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "DialogUtil.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Qt/QtText.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace tlv {
namespace {

constexpr char dismissInput[] = "dismiss";

} // namespace

ADialog::ADialog(const ResourceId& layout) : ADialogCore(AString(layout.name())) {}

int ADialog::doModal()
{
    // The same object may be run again, so an old result must not make the new run look ended.
    m_result.reset();
    if (!createWindow(DialogUtil::getSafeParentWnd()))
        return ButtonId::Failed;
    // Destroys the window on each way out from here, also when an exception is thrown; the result
    // is a member and outlasts it.
    const ScopeExit close([this] { destroyWindow(); });

    onInitDialog();
    onUpdateControls();
    if (!hasEnded())
        isAttended() ? waitForUser() : answerUnattended();

    // The exchange empties the member, so a later run does not throw the same exception again.
    if (m_exception)
        std::rethrow_exception(std::exchange(m_exception, nullptr));
    return m_result.value_or(ButtonId::Cancel);
}

bool ADialog::isAttended() const
{
    return !(isJournaled() && FYI::filePlaying()) && !DialogUtil::getOperator() &&
           !ManageCommandLine::instance().runningHidden();
}

bool ADialog::journalHasInput() const
{
    return isJournaled() && journalHasInputFor(dialogName());
}

bool ADialog::journalHasInputFor(const AString& name)
{
    const JournalPlayer* journal = FYI::filePlaying();
    const JournalEntry* next = journal ? journal->peek() : nullptr;
    return next && next->name() == journalRecord && next->positionalCount() > 0 && next->at(0).asString() == name;
}

void ADialog::answerUnattended()
{
    if (isJournaled() && FYI::filePlaying()) {
        // Both conditions are tested before each record: one may end the dialog, and the records
        // that follow it then stay in the journal for whoever comes next.
        while (!hasEnded() && journalHasInput())
            FYI::filePlaying()->read(journalRecord, [this](const JournalEntry& record) { play(record); });
    } else if (const DialogOperator& dialogOperator = DialogUtil::getOperator()) {
        dialogOperator(*this);
    }
    if (hasEnded())
        return;

    FYI::reportError("Nobody answered the dialog " + describe(), JournalErrorSeverity::Severe);
    onCancel();
}

void ADialog::waitForUser()
{
    // A guarded pointer, because the grabbing widget may be destroyed while the dialog is open; it
    // is then null and the grab is not restored.
    const QPointer<QWidget> mouseGrabber = QWidget::mouseGrabber();
    if (mouseGrabber)
        mouseGrabber->releaseMouse();
    const bool hasWaitCursor = QGuiApplication::overrideCursor() != nullptr;
    if (hasWaitCursor)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);

    if (auto* window = qobject_cast<QDialog*>(widget()))
        window->exec();
    // Qt's loop can end without `endDialog`, as with Esc or the close box. This journals that and
    // gives `onCancel` its turn.
    if (!hasEnded())
        dismiss();

    if (hasWaitCursor)
        QGuiApplication::restoreOverrideCursor();
    if (mouseGrabber)
        mouseGrabber->grabMouse();
}

void ADialog::endDialog(int result)
{
    // Stored before the window closes, since `waitForUser` asks `hasEnded` as soon as the loop
    // returns. The window is accepted for every result, Cancel included.
    m_result = result;
    if (auto* window = qobject_cast<QDialog*>(widget()))
        window->accept();
}

void ADialog::dismiss()
{
    recordInput(dismissInput);
    runGuarded([this] { onCancel(); });
}

AString ADialog::title() const
{
    return hasWindow() ? toAString(widget()->windowTitle()) : AString();
}

void ADialog::setTitle(const AString& title)
{
    if (hasWindow())
        widget()->setWindowTitle(toQString(title));
}

void ADialog::onOK()
{
    updateData(true);
    endDialog(ButtonId::Ok);
}

void ADialog::onUnhandledControl(ControlId id)
{
    if (id == ButtonId::Ok)
        onOK();
    else if (id == ButtonId::Cancel)
        onCancel();
}

void ADialog::runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        // An exception must not pass through Qt's event loop. `doModal` throws it again, so the
        // Failed result here just ends the dialog.
        m_exception = std::current_exception();
        endDialog(ButtonId::Failed);
    }
}

bool ADialog::operateSpecial(const AString& name)
{
    if (name != dismissInput)
        return false;
    dismiss();
    return true;
}

} // namespace tlv
