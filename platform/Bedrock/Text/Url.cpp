/*
 * Decodes percent escapes on the UTF-8 bytes and converts to text only at the end, so that a
 * character split over several escapes, such as "%C3%A9", comes out whole.
 */
#include "Url.h"

#include <charconv>

namespace tlv {

AString urlDecode(const AString& text)
{
    constexpr int hexadecimal = 16;
    const std::string encoded = text.utf8();
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char* digits = encoded.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be consumed: "%4g" stops after one and stays as it is.
        const bool isEscape = encoded[i] == '%' && i + 2 < encoded.size() &&
                              std::from_chars(digits, digits + 2, byte, hexadecimal).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : encoded[i];
        i += isEscape ? 2 : 0;
    }
    return decoded;
}

} // namespace tlv
