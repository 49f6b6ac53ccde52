#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Text/NamedArguments.h"

namespace tlv {

/// An open task dialog, as its observer sees it.
class AActiveTaskDialog {
public:
    /// The target of the link being clicked.
    virtual AString getHyperlink() const = 0;
    /// Ends the dialog with this button.
    virtual void clickButton(int buttonId) = 0;

protected:
    ~AActiveTaskDialog() = default;
};

class ATaskDialogObserver {
public:
    /// A link to a help topic is this, the delimiter and the topic's id.
    static constexpr char TaskDialogHelpTopicURL[] = "talvo-help:topics";
    static constexpr char TaskDialogHelpTopicURLDelim = '/';

    virtual ~ATaskDialogObserver() = default;

    /// Whether the click was dealt with. By default a web address is opened in the browser.
    virtual bool onHyperlinkClicked(AActiveTaskDialog& dialog);
    /// Called a few times a second while the dialog is open.
    virtual bool onTimer(AActiveTaskDialog&) { return true; }
};

/// A question or report made from the template with this id in resources/taskdialogs (see the README there).
/// Answers the `ButtonId` pressed, or the template's harmless answer when the dialog is dismissed or has no template.
class ATaskDialog {
public:
    explicit ATaskDialog(AString id, NamedArguments arguments = {});

    void removeButton(int buttonId) { m_removedButtons.push_back(buttonId); }
    void disableJournaling() { m_journaled = false; }
    void setObserver(Owner<ATaskDialogObserver> observer) { m_observer = std::move(observer); }

    /// `checked` gives the check box its state and receives it back.
    int show(bool* checked = nullptr);

    static int show(const AString& id, const NamedArguments& arguments = {}, bool* checked = nullptr);
    /// Offers "do not show again", and from then on gives the answer that went with it, unless that was the way to
    /// cancel. The profile keeps it under `name`, by default the id. Unjournaled, it is for a question that a replay
    /// does not ask.
    static int conditionallyDontShowAgain(const AString& id, const NamedArguments& arguments = {},
                                          const AString& name = {}, bool journaled = true);

private:
    AString m_id;
    NamedArguments m_arguments;
    Arr<int> m_removedButtons;
    Owner<ATaskDialogObserver> m_observer;
    bool m_journaled = true;
};

using StdTaskDialog = ATaskDialog;

} // namespace tlv
