#pragma once

#include "Bedrock/Hooks/ButtonId.h"
#include "ShellMFC/Dialogs/ADialogCore.h"

#include <exception>
#include <optional>

namespace tlv {

/// A modal dialog. Its layout's top widget is a QDialog; buttons with the ids `ButtonId::Ok` and `Cancel` end it.
///
/// It is answered by the journal being played, else by the operator (see DialogUtil), else by the user. A replay or a
/// hidden run never waits: a dialog that nobody answers is a journal error, and is dismissed.
class ADialog : public ADialogCore {
public:
    explicit ADialog(const ResourceId& layout);

    /// The id that ended the dialog, or `ButtonId::Failed`. An exception from a handler ends it and is thrown from
    /// here.
    int doModal();
    void endDialog(int result);
    /// As Esc or the close box; `dismiss` in a journal.
    void dismiss();
    bool hasEnded() const { return m_result.has_value(); }

    AString title() const;
    void setTitle(const AString& title);
    /// The name and, where that says little, what the dialog reads; for error messages.
    virtual AString describe() const { return dialogName(); }

    /// Whether the journal being played goes on with input for the dialog of this name, before it is made.
    static bool journalHasInputFor(const AString& name);

protected:
    explicit ADialog(AString name) : ADialogCore(std::move(name)) {}

    /// Saves the controls into the fields and ends the dialog. Override to refuse bad input.
    virtual void onOK();
    /// Also what dismissing does. It must end the dialog.
    virtual void onCancel() { endDialog(ButtonId::Cancel); }

    /// Whether the journal being played goes on with input for this dialog.
    bool journalHasInput() const;
    /// Whether the dialog would be put on the screen for a person.
    bool isAttended() const;

private:
    void onUnhandledControl(ControlId id) override;
    void runGuarded(const std::function<void()>& handler) override;
    bool operateSpecial(const AString& name) override;
    void answerUnattended();
    void waitForUser();

    std::optional<int> m_result;
    std::exception_ptr m_exception;
};

} // namespace tlv
