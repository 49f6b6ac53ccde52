/*
 * Hashes the bytes in one OpenSSL call and spells the digest in lower-case hexadecimal, or answers
 * an empty string if that call fails.
 */
#include "Sha256.h"

#include <openssl/evp.h>

namespace tlv {

std::string sha256Hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    constexpr int bitsPerDigit = 4;
    constexpr unsigned lowDigit = 0xf;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        return {};
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f becomes "3f".
        text += digits[digest[i] >> bitsPerDigit];
        text += digits[digest[i] & lowDigit];
    }
    return text;
}

} // namespace tlv
