/*
 * Shows task dialogs from templates looked up by id. taskDialogContent fills the template with the
 * arguments, or makes up a warning when there is none; a TaskDialogWindow then asks and gives the
 * answer. show applies the settings gathered in the object beforehand, while
 * conditionallyDontShowAgain first looks in the profile for a remembered answer and may store a
 * new one.
 */
#include "ATaskDialog.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Options/Options.h"
#include "ManageOnlineHelp.h"
#include "TaskDialogWindow.h"

namespace tlv {
namespace {

constexpr char dontShowAgainSection[] = "DontShowAgain";
constexpr char taskDialogIdPrefix[] = "TaskDialog_";

/// An id without a template is shown itself, so that the user learns something; some callers pass a whole message.
TaskDialogTemplate taskDialogContent(const AString& id, const NamedArguments& arguments)
{
    const auto found = TaskDialogTemplate::all().find(id);
    if (found == TaskDialogTemplate::all().end()) {
        if (id.startsWith(taskDialogIdPrefix))
            dbgWarn("There is no template for " + id);
        return {.icon = "warning", .text = id, .buttons = {ButtonId::Close}};
    }

    // filledWith gives a separate copy, so the help link added below stays out of the shared
    // template table.
    TaskDialogTemplate content = found->second.filledWith(arguments);
    if (const auto help = arguments.find("helpURL"); help != arguments.end() && !help->second.empty())
        content.links.push_back({AString::loadString(ResourceId("IDS_MORE_HELP")), help->second});
    return content;
}

} // namespace

bool ATaskDialogObserver::onHyperlinkClicked(AActiveTaskDialog& dialog)
{
    return ManageOnlineHelp::launchURL(dialog.getHyperlink());
}

ATaskDialog::ATaskDialog(AString id, NamedArguments arguments) : m_id(std::move(id)), m_arguments(std::move(arguments))
{
}

int ATaskDialog::show(bool* checked)
{
    TaskDialogWindow window(m_id, taskDialogContent(m_id, m_arguments));
    for (int id : m_removedButtons)
        window.hideButton(id);
    if (!m_journaled)
        window.disableJournaling();
    window.setObserver(m_observer.get());
    // Without a `checked` pointer the box starts unticked and its final state is dropped.
    window.setChecked(checked && *checked);

    const int answer = window.ask();
    if (checked)
        *checked = window.isChecked();
    return answer;
}

int ATaskDialog::show(const AString& id, const NamedArguments& arguments, bool* checked)
{
    return ATaskDialog(id, arguments).show(checked);
}

int ATaskDialog::conditionallyDontShowAgain(const AString& id, const NamedArguments& arguments, const AString& name,
                                            bool journaled)
{
    TaskDialogTemplate content = taskDialogContent(id, arguments);
    content.checkBox = AString::loadString(ResourceId("IDS_DONT_SHOW_AGAIN"));
    // Taken before `content` is moved into the window. Yes and No make 2, so the harmless answer
    // becomes the refusal and is not remembered; a lone Close makes 1, the refusal is 0 and Close
    // can be remembered.
    const bool isQuestion = content.buttons.size() + content.choices.size() > 1;
    const int refusal = isQuestion ? content.harmlessAnswer() : 0;
    TaskDialogWindow window(id, std::move(content));
    if (!journaled)
        window.disableJournaling();

    const AString& key = name.empty() ? id : name;
    // Zero stands for nothing remembered. The window exists by now and has its journaling set, so
    // a repeated answer goes through it as well.
    if (const int remembered = getOptions()->getProfileInt(dontShowAgainSection, key, 0))
        return window.repeatAnswer(remembered);

    const int answer = window.ask();
    if (window.isChecked() && answer != refusal)
        getOptionsForWrite()->writeProfileInt(dontShowAgainSection, key, answer);
    return answer;
}

} // namespace tlv
