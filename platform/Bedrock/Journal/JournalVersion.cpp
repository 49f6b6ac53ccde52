/*
 * Checks and orders versions as text, never as numbers, so that no count of digits can overflow or
 * lose precision.
 */
#include "JournalVersion.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace tlv {
namespace {

/// The digits of a version, without the zeros that do not count.
struct VersionDigits {
    std::string_view whole;
    std::string_view fraction;

    // A longer whole part is the larger number: "9" comes before "10", though as text it would
    // not. Fractions compare as text, so "732" comes before "7495".
    auto order() const { return std::tuple(whole.size(), whole, fraction); }
};

std::string_view takeDigits(std::string_view& text)
{
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

std::optional<VersionDigits> parseVersion(std::string_view text)
{
    std::string_view whole = takeDigits(text);
    if (whole.empty() || !text.starts_with('.'))
        return std::nullopt;
    text.remove_prefix(1);
    std::string_view fraction = takeDigits(text);
    if (fraction.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;

    // Afterwards equal versions have equal digits: "2.200" and "02.2" both give "2" and "2".
    // Trailing letters were checked but are not kept, so "2.200b" ranks with them.
    while (whole.starts_with('0'))
        whole.remove_prefix(1);
    while (fraction.ends_with('0'))
        fraction.remove_suffix(1);
    return VersionDigits{whole, fraction};
}

} // namespace

bool isJournalVersion(std::string_view text)
{
    return parseVersion(text).has_value();
}

bool journalVersionIsOlder(std::string_view version, std::string_view other)
{
    const auto left = parseVersion(version);
    const auto right = parseVersion(other);
    // If either text is no version the answer is false, whichever way round they are given.
    return left && right && left->order() < right->order();
}

} // namespace tlv
