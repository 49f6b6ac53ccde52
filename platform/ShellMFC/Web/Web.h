#pragma once

#include "Bedrock/Text/AString.h"

#include <optional>

namespace tlv::Web {

/// A setting of the profile's section `Addresses`, without a closing slash. All are empty by default.
AString configuredAddress(const AString& name);
/// Whether this is a well-formed http or https address.
bool isWebAddress(const AString& address);
/// The text as UTF-8, with all but letters, digits and `-._~` escaped.
AString percentEncoded(const AString& text);

/// The answer to a GET request; nothing after any error or when time is up. User input waits meanwhile.
std::optional<AString> fetchText(const AString& address, const AString& userAgent, int timeoutMilliseconds);

} // namespace tlv::Web
