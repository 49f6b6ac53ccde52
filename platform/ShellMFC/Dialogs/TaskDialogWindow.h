#pragma once

#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/TaskDialogTemplate.h"

namespace tlv {

/// The dialog that shows a task dialog or a message box. Its controls are `heading`, `text`, `details`, `check`,
/// `link1` and so on, and the buttons under the names of `TaskDialogTemplate::buttonName`.
class TaskDialogWindow final : public ADialog, private AActiveTaskDialog {
public:
    TaskDialogWindow(AString name, TaskDialogTemplate content);

    /// The button is not shown, but a journal may still press it.
    void hideButton(int buttonId) { m_hiddenButtons.push_back(buttonId); }
    void setObserver(ATaskDialogObserver* observer) { m_observer = observer; }
    void setHelpTopic(AString topic) { m_helpTopic = std::move(topic); }
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }

    /// Never `ButtonId::Failed`: a dialog that cannot be shown is an error, and gives the harmless answer.
    int ask();
    /// Answers for the user as they did before, and journals that, as a replay does not have their profile.
    int repeatAnswer(int buttonId);

    AString describe() const override;

private:
    QWidget* createWidget(QWidget* parent) override;
    void onInitDialog() override;
    bool onControl(ControlId id) override;
    void onCancel() override;
    AString getHyperlink() const override { return m_clickedLink; }
    void clickButton(int buttonId) override;

    TaskDialogTemplate m_content;
    Arr<int> m_hiddenButtons;
    ATaskDialogObserver* m_observer = nullptr;
    AString m_helpTopic;
    AString m_clickedLink;
    bool m_checked = false;
};

} // namespace tlv
