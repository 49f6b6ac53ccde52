#pragma once

#include <string>
#include <string_view>

namespace tlv {

/// The SHA-256 of the bytes in 64 small hexadecimal digits, which name a file's content wherever a changed file must
/// be told from the one seen before. Empty when the digest cannot be made.
std::string sha256Hex(std::string_view bytes);

} // namespace tlv
