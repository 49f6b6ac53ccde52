#pragma once

#include "Bedrock/Text/NamedArguments.h"

/// Help topics and web pages. The address of the help is the profile setting `Addresses/Help`, empty by default.
namespace tlv::ManageOnlineHelp {

/// Empty when no help is set up.
AString getHelpURL(const AString& topic);
/// Gives a task dialog the argument "helpURL", which it offers as a link unless it is empty.
void addHelpURL(const AString& topic, NamedArguments& arguments);

bool launchHelp(const AString& topic);
/// Hands an http or https address to the browser. False for any other, and in a hidden run or a replay.
bool launchURL(const AString& address);

} // namespace tlv::ManageOnlineHelp
