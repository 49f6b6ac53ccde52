/*
 * Turns a resource text, a style and optional arguments into a task dialog template and asks it in
 * a `TaskDialogWindow`. The overloads for resource texts only prepare the text and meet in
 * `showMessage`, which translates the style. The overload with a task dialog id goes to
 * `ATaskDialog` instead.
 */
#include "StdMessageBox.h"

#include "ATaskDialog.h"
#include "Bedrock/Resources/StdMessage.h"
#include "TaskDialogWindow.h"

namespace tlv {
namespace {

// The lowest four bits of a style number the buttons and the next four the icon. Warning with
// YesNo is 0x34, which splits into 0x04 and 0x30. These are numbers and not flags: Error and
// Question combined give 0x30, which is Warning.
constexpr unsigned messageButtonBits = 0x0F;
constexpr unsigned messageIconBits = 0xF0;

MessageStyle styleBits(MessageStyle style, unsigned mask)
{
    return static_cast<MessageStyle>(static_cast<unsigned>(style) & mask);
}

Arr<int> messageButtons(MessageStyle style)
{
    switch (styleBits(style, messageButtonBits)) {
    case MessageStyle::OkCancel:
        return {ButtonId::Ok, ButtonId::Cancel};
    case MessageStyle::YesNoCancel:
        return {ButtonId::Yes, ButtonId::No, ButtonId::Cancel};
    case MessageStyle::YesNo:
        return {ButtonId::Yes, ButtonId::No};
    default:
        return {ButtonId::Ok};
    }
}

const char* messageIcon(MessageStyle style)
{
    switch (styleBits(style, messageIconBits)) {
    case MessageStyle::Error:
        return "error";
    case MessageStyle::Question:
        return "question";
    case MessageStyle::Warning:
        return "warning";
    case MessageStyle::Information:
        return "information";
    default:
        // Without an icon in the style, a box that offers only OK informs, and one that offers a
        // choice asks.
        return styleBits(style, messageButtonBits) == MessageStyle::Ok ? "information" : "question";
    }
}

int showMessage(const ResourceId& id, AString text, MessageStyle style, int helpId = 0)
{
    TaskDialogTemplate content{.icon = messageIcon(style), .text = std::move(text), .buttons = messageButtons(style)};
    // Adding the Help bit changes nothing exactly when the style already has it.
    if ((style | MessageStyle::Help) == style)
        content.buttons.push_back(ButtonId::Help);
    // The window is identified by the name of the resource, so the id stays the same whatever
    // arguments were filled into the text.
    TaskDialogWindow window(AString(id.name()), std::move(content));
    window.setHelpTopic(AString::number(helpId));
    return window.ask();
}

} // namespace

int stdMessageBox(const AString& taskDialogId, const NamedArguments& arguments)
{
    return ATaskDialog::show(taskDialogId, arguments);
}

int stdMessageBox(const ResourceId& text, MessageStyle style, int helpId)
{
    return showMessage(text, AString::loadString(text), style, helpId);
}

int stdMessageBox(const ResourceId& text, const AString& a, MessageStyle style)
{
    return showMessage(text, AString::formatRes(text, a), style);
}

int stdMessageBox(const ResourceId& text, const AString& a, const AString& b, MessageStyle style)
{
    return showMessage(text, AString::formatRes(text, a, b), style);
}

int stdMessageBox(const ResourceId& text, const AString& a, const AString& b, const AString& c, MessageStyle style)
{
    return showMessage(text, AString::formatRes(text, a, b, c), style);
}

int stdMessageBox(const StdMessage& message, MessageStyle style)
{
    if (!message.getResourceId().isValid())
        return stdMessageBoxAsIs(message.getText(), style);
    return showMessage(message.getResourceId(), message.getText(), style);
}

int stdMessageBoxAsIs(const AString& text, MessageStyle style)
{
    // The text goes in as an argument and not as the format, so placeholders in it are not taken
    // for the resource's own.
    return stdMessageBox(ResourceId("IDS_STRING_AS_IS", 38626), text, style);
}

} // namespace tlv
