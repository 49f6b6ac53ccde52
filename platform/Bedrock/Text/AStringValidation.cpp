/*
 * Checks texts unit by unit against the rules for names. An empty text passes `isValidName_`, so a
 * caller that needs a name to be there must also ask `isNonEmptyTrimmed_`.
 */
#include "AStringValidation.h"

#include "AString.h"

#include <algorithm>

namespace tlv::AStringValidation {

bool isNonEmptyTrimmed_(const AString& text)
{
    return !text.trimmed().empty();
}

bool isValidName_(const AString& text)
{
    constexpr std::u16string_view prohibited = u"{}[]|;<>?`~";
    return std::none_of(text.begin(), text.end(),
                        [&](char16_t unit) { return unit < u' ' || prohibited.find(unit) != prohibited.npos; });
}

bool isWord_(const AString& text)
{
    // `all_of` is true for an empty range, hence the separate test.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t unit) {
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
               unit == u'_';
    });
}

} // namespace tlv::AStringValidation
