#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// The address at which the issue tracker (the setting Addresses/IssueTracker) opens a new bug report with this text;
/// empty when no tracker is set up. The report is assigned to whom the user lookup (Addresses/UserLookup) names for
/// `author`, or to `author` when that gives no answer in time.
AString buildIssueReportLink(const AString& message, const AString& author);

} // namespace tlv
