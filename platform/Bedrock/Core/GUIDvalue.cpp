/*
 * Makes random identifiers and writes them as lowercase hexadecimal text in hyphenated groups.
 */
#include "GUIDvalue.h"

#include "Bedrock/Text/AString.h"

#include <random>
#include <string>
#include <string_view>

namespace tlv {

GUIDvalue GUIDvalue::generate()
{
    std::random_device entropy;
    Bytes bytes;
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(entropy());

    // The version and variant fields of a random identifier (RFC 4122).
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    // Keeps six random bits and sets the top two to 10, so 0xFF becomes 0xBF.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return GUIDvalue(bytes);
}

AString GUIDvalue::asAString() const
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    constexpr int bitsPerDigit = 4;
    constexpr std::uint8_t lowDigit = 0x0F;
    std::string text;
    auto byte = m_bytes.begin();
    // The groups cover 16 bytes, and `byte` runs on from one to the next: 32 digits and 4 hyphens.
    for (const int groupSize : {4, 2, 2, 2, 6}) {
        if (!text.empty())
            text += '-';
        for (int i = 0; i < groupSize; ++i, ++byte) {
            text += hexDigits[*byte >> bitsPerDigit];
            text += hexDigits[*byte & lowDigit];
        }
    }
    return AString(text);
}

} // namespace tlv
