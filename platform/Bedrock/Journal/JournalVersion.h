#pragma once

#include <string_view>

namespace tlv {

/// The names of the first and the last record of a journal.
inline constexpr std::string_view journalHeadingName = "Journal";
inline constexpr std::string_view journalEndName = "End";

/// The version at the head of every journal that this program records.
inline constexpr std::string_view currentJournalVersion = "2.200";

/// Digits, a point and digits, and optionally letters, which take no part in the order.
bool isJournalVersion(std::string_view text);
/// Versions compare as decimal fractions: "1.732" < "1.7495" < "1.784".
bool journalVersionIsOlder(std::string_view version, std::string_view other);

} // namespace tlv
