#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct _GsfInfile;

namespace tlv {

/// Named streams in one file, read from memory. The bytes are not trusted.
class CompoundFile : NonCopyable {
public:
    struct Stream {
        const char* name;
        std::string_view bytes;
    };

    static std::optional<std::string> composeAll(std::span<const Stream> streams);
    static std::optional<std::string> compose(std::initializer_list<Stream> streams);
    static bool hasSignature(std::string_view bytes);

    explicit CompoundFile(std::string bytes);
    ~CompoundFile();

    bool isOpen() const { return m_root != nullptr; }

    /// Nothing when the file is not open, or the stream is missing or cannot be read to its end.
    std::optional<std::string> readStream(const char* name) const;

private:
    std::string m_bytes;
    _GsfInfile* m_root = nullptr;
};

/// The CRC-32 of the bytes, the lowest byte first.
std::string checksumOf(std::string_view bytes);
inline constexpr std::size_t checksumSize = 4;

/// A zip archive of one entry.
std::optional<std::string> zipOne(const char* name, std::string_view bytes);

/// The first entry of a zip archive; nothing when there is none, or it is damaged or absurdly large.
std::optional<std::string> unzipFirst(std::string_view archive);

} // namespace tlv
