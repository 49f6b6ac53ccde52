#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv::HelpWindow {

/// Shows a help topic from the pages that come with the program, in the program's own help window, which stays open
/// beside the main window. The empty topic is the start page; a topic without a page says so in the window.
void showTopic(const AString& topic);

/// What the window shows, as plain text; empty while it was never opened.
AString shownText();
bool isOpen();
void close();

} // namespace tlv::HelpWindow
