#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// Usage data and feature flags, kept on this machine: nothing is sent anywhere.
namespace LocalAnalytics {

/// The file that requests are appended to, a JSON object a line, in the state folder.
FilePath requestsFile();

/// Appends the request as one line. False when the file cannot be written.
bool logAnalyticsRequest(const Map<AString, AString>& values);

/// The profile's section "FeatureFlags" says; a flag that is not there is disabled.
bool isEnabled(const AString& feature);

/// Between start and stop, the names of the events requested are gathered; stop writes them, one a line, to a new
/// numbered file in the journal folder and answers it (empty when nothing was being gathered or it cannot be written).
void startWhitelist();
FilePath stopWhitelist();

} // namespace LocalAnalytics
} // namespace tlv
