#pragma once

#include <optional>

#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Dialogs/DialogControl.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace tlv {

class ADialogCore;
class ControlWatcher;
class JournalEntry;

/// Copies values between a dialog's fields and its controls, in the direction that `updateData` was given.
class DataExchange {
public:
    DataExchange(ADialogCore& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    /// True from the controls into the fields.
    bool isSaving() const { return m_saving; }

    void text(ControlId id, AString& value);
    void check(ControlId id, bool& value);
    void index(ControlId list, int& value);
    /// `value` is the position in `buttons` of the one that is on, or -1.
    void radio(std::initializer_list<ControlId> buttons, int& value);

private:
    ADialogCore& m_dialog;
    bool m_saving;
};

/// What modal dialogs and option bars share: a layout, resources/dialogs/<id>.ui, whose controls are addressed by id.
///
/// All that the user does to a control is journaled as `Dialog <dialog> <control> [<value>]` and replayed from there,
/// so a derived class has nothing to do for that. Buttons, check boxes, radio buttons, edit boxes of one line or many,
/// drop-down lists and lists with columns are served.
class ADialogCore {
public:
    static constexpr char journalRecord[] = "Dialog";

    virtual ~ADialogCore();
    ADialogCore(const ADialogCore&) = delete;
    ADialogCore& operator=(const ADialogCore&) = delete;

    /// The symbolic name of the layout or template.
    const AString& dialogName() const { return m_name; }
    bool hasWindow() const;
    QWidget* widget() const;

    DialogControl control(ControlId id) const;
    DialogControl control(const AString& name) const;

    /// Runs `doDataExchange`: from the controls into the fields when `save`, else the other way.
    void updateData(bool save);
    /// Input is then neither recorded nor expected from a journal.
    void disableJournaling() { m_journaled = false; }

    /// Does to a control what the user would: clicks a button (no value), sets a check box ("true", "false"), types a
    /// text, or chooses the item with this text. False when there is no such control or item, or it is disabled.
    bool operate(const AString& controlName, const AString& value = {});
    bool operate(ControlId id, const AString& value = {});
    /// Types into an editable cell of the row that begins with `item`.
    bool operateCell(const AString& controlName, const AString& item, int column, const AString& text);
    /// Carries out a `Dialog` record; one that does not fit is reported as a journal error.
    bool play(const JournalEntry& record);

protected:
    explicit ADialogCore(AString name);

    /// Called once the controls exist. Fills them from the fields.
    virtual void onInitDialog() { updateData(false); }
    virtual void doDataExchange(DataExchange&) {}
    /// The user clicked or changed a control. True when that is dealt with, false for the default treatment.
    virtual bool onControl(ControlId) { return false; }
    /// Brings enabled and checked states up to date: after all input and, for a bar, whenever the program is idle.
    virtual void onUpdateControls() {}

    /// A new widget with the controls; by default the layout file's. Null, after a debug warning, when there is none.
    virtual QWidget* createWidget(QWidget* parent);
    bool createWindow(QWidget* parent);
    /// Safe within the dialog's own handlers, as is destroying the dialog.
    void destroyWindow();
    bool isJournaled() const { return m_journaled; }
    /// Journals input that did not come from a control.
    void recordInput(const AString& controlName, const Arr<AString>& values = {}) const;
    /// What the journal keeps of a control's input: by default all of it; nothing keeps no record of it.
    virtual std::optional<Arr<AString>> journaledValues(const AString&, const Arr<AString>& values) const
    {
        return values;
    }

private:
    friend class ControlWatcher;

    virtual void onUnhandledControl(ControlId id) = 0;
    virtual void onReturnKey() {}
    /// Runs a handler so that no exception reaches the toolkit.
    virtual void runGuarded(const std::function<void()>& handler) = 0;
    /// Input with a name but no control, such as a key. False when the name is unknown.
    virtual bool operateSpecial(const AString& name) = 0;
    bool applyInput(const AString& controlName, const Arr<AString>& values);

    AString m_name;
    std::shared_ptr<ControlWatcher> m_watcher;
    bool m_journaled = true;
};

} // namespace tlv
