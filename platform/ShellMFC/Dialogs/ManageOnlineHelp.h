#pragma once

#include "Bedrock/Text/NamedArguments.h"

/// Help topics and web pages. The address of the help is the profile setting `Addresses/Help`, empty by default.
namespace tlv::ManageOnlineHelp {

/// Empty when no help is set up.
AString getHelpURL(const AString& topic);
/// Gives a task dialog the argument "helpURL", which it offers as a link unless it is empty.
void addHelpURL(const AString& topic, NamedArguments& arguments);

/// With a help address set, opens the topic there; otherwise in the program's own help window, from the pages that
/// come with it. `source` says who asks, for the journal.
bool launchHelp(const AString& topic, const char* source = "");
/// Hands an http or https address to the browser, without a shell. False for any other, and in a hidden run; a replay
/// gives the answer that the journal recorded.
bool launchURL(const AString& address, const AString& unused = {}, const char* source = "");

} // namespace tlv::ManageOnlineHelp
