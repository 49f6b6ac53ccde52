#pragma once

#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/NamedArguments.h"

namespace tlv {

class StdMessage;

/// The buttons and the icon of a message box; one of each may be combined with `|`.
enum class MessageStyle : unsigned {
    Ok = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,

    Error = 0x10,
    Question = 0x20,
    Warning = 0x30,
    Information = 0x40,

    Help = 0x4000, ///< Adds a button that shows the help topic.
};

constexpr MessageStyle operator|(MessageStyle a, MessageStyle b)
{
    return static_cast<MessageStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Shows the task dialog with this id. Like every form, answers the `ButtonId` pressed.
int stdMessageBox(const AString& taskDialogId, const NamedArguments& arguments = {});
/// Shows a resource text. Dismissing the box answers Cancel where it has that button, else No, else OK.
int stdMessageBox(const ResourceId& text, MessageStyle style = MessageStyle::Ok, int helpId = 0);
/// The same with the text's placeholders filled in.
int stdMessageBox(const ResourceId& text, const AString& a, MessageStyle style = MessageStyle::Ok);
int stdMessageBox(const ResourceId& text, const AString& a, const AString& b, MessageStyle style = MessageStyle::Ok);
int stdMessageBox(const ResourceId& text, const AString& a, const AString& b, const AString& c,
                  MessageStyle style = MessageStyle::Ok);
int stdMessageBox(const StdMessage& message, MessageStyle style = MessageStyle::Ok);
/// Shows a text that the caller built, under the id `IDS_STRING_AS_IS`.
int stdMessageBoxAsIs(const AString& text, MessageStyle style = MessageStyle::Ok);

} // namespace tlv
