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

} // namespace tlv::AStringValidation
