/*
 * Takes paths apart and joins them with std::filesystem, without touching the disk. Backslashes
 * become slashes once, in the constructor, so the other operations see one separator.
 */
#include "FilePath.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace tlv {

FilePath::FilePath(std::string utf8) : m_native(std::move(utf8))
{
    std::replace(m_native.begin(), m_native.end(), '\\', '/');
}

FilePath FilePath::directory() const
{
    return std::filesystem::path(m_native).parent_path().string();
}

AString FilePath::fileName() const
{
    return std::filesystem::path(m_native).filename().string();
}

AString FilePath::stem() const
{
    return std::filesystem::path(m_native).stem().string();
}

AString FilePath::extension() const
{
    // The library's extension includes the dot, which is cut off here. A name such as ".profile"
    // has no extension.
    return AString(std::filesystem::path(m_native).extension().string()).mid(1);
}

bool FilePath::hasExtension(const AString& extension) const
{
    return this->extension().compareNoCase(extension) == 0;
}

FilePath FilePath::withExtension(const AString& extension) const
{
    // The library adds the missing dot; an empty extension removes the old one.
    return std::filesystem::path(m_native).replace_extension(extension.utf8()).string();
}

FilePath FilePath::operator/(const FilePath& below) const
{
    return (std::filesystem::path(m_native) / below.m_native).string();
}

std::ostream& operator<<(std::ostream& stream, const FilePath& path)
{
    return stream << path.native();
}

} // namespace tlv
