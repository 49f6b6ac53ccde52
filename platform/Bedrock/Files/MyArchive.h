#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace tlv {

/// Bytes in memory that are written at the end and read from the front.
class MyArchive {
public:
    MyArchive() = default;
    explicit MyArchive(std::string bytes) : m_bytes(std::move(bytes)) {}

    void Write(const void* buffer, std::size_t count) { m_bytes.append(static_cast<const char*>(buffer), count); }

    /// Answers how many bytes it copied, fewer than asked at the end.
    std::size_t Read(void* buffer, std::size_t count)
    {
        const std::size_t available = std::min(count, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, available);
        m_position += available;
        return available;
    }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

} // namespace tlv
