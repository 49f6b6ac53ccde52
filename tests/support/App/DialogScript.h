#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"

#include <deque>

namespace tlv {

/// A modal dialog as it was when it opened.
struct ShownDialog {
    std::string name;
    std::string title;
    /// All that its labels, edit boxes and lists read, a line each.
    std::string text;
};

/// Plays the user for the modal dialogs that open while it lives, on their real widgets. Each call queues the answer to
/// one dialog. A dialog without an answer fails the test, as does an answer without a dialog.
///
///     DialogScript dialogs;
///     dialogs.press(ButtonId::Yes);
///     EXPECT_TRUE(UIHook::confirmOverrideFile("a.tlx"));
///     EXPECT_THAT(dialogs.last().text, HasSubstr("a.tlx"));
class DialogScript : NonCopyable {
public:
    DialogScript();
    ~DialogScript();

    DialogScript& press(int buttonId);
    /// Ticks a task dialog's check box first.
    DialogScript& tickAndPress(int buttonId);
    /// As Esc does.
    DialogScript& dismiss();
    DialogScript& chooseFile(const AString& path);
    DialogScript& answer(DialogOperator operate);

    const Arr<ShownDialog>& shown() const { return m_shown; }
    /// Empty when none was shown.
    ShownDialog last() const { return m_shown.empty() ? ShownDialog() : m_shown.back(); }
    Arr<std::string> names() const;

private:
    void serve(ADialog& dialog);

    std::deque<DialogOperator> m_answers;
    Arr<ShownDialog> m_shown;
    DialogOperator m_previous;
};

} // namespace tlv
