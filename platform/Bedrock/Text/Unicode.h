#pragma once

#include <string>
#include <string_view>

/// Conversions and character classes that are the same in every locale.
namespace tlv::Unicode {

/// Whatever is malformed in the input becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

char16_t toLower(char16_t unit);
char16_t toUpper(char16_t unit);
bool isSpace(char16_t unit);

} // namespace tlv::Unicode
