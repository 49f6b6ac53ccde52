#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// The path of a file or folder. A backslash in the text that it is made from means the separator.
/// Its operations work on the text alone; FileUtil.h asks the file system.
class FilePath {
public:
    FilePath() = default;
    FilePath(const AString& text) : FilePath(text.utf8()) {}
    FilePath(const char* utf8) : FilePath(std::string(utf8)) {}
    FilePath(std::string utf8);

    bool empty() const { return m_native.empty(); }
    bool isAbsolute() const { return m_native.starts_with('/'); }

    const std::string& native() const { return m_native; }
    const char* c_str() const { return m_native.c_str(); }
    AString asAString() const { return m_native; }

    /// Of "/plans/house.tlx": "/plans", "house.tlx", "house" and "tlx".
    FilePath directory() const;
    AString fileName() const;
    AString stem() const;
    AString extension() const;

    /// Extensions are given without their dot and compared without regard to case.
    bool hasExtension(const AString& extension) const;
    FilePath withExtension(const AString& extension) const;

    /// `below` within this folder; `below` itself when it is absolute.
    FilePath operator/(const FilePath& below) const;

    auto operator<=>(const FilePath&) const = default;

private:
    std::string m_native;
};

std::ostream& operator<<(std::ostream& stream, const FilePath& path);

} // namespace tlv
