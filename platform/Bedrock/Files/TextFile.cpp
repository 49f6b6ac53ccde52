#include "TextFile.h"

#include <sys/file.h>

#include <utility>

#include <unistd.h>

namespace tlv::FileUtil {

bool TextFile::open(const FilePath& path, Access access)
{
    close();
    m_stream = std::fopen(path.c_str(), access == Access::Read ? "re" : access == Access::Write ? "we" : "ae");
    return isOpen();
}

bool TextFile::openStandardError()
{
    close();
    m_stream = ::fdopen(::dup(STDERR_FILENO), "w");
    return isOpen() && std::setvbuf(m_stream, nullptr, _IONBF, 0) == 0;
}

bool TextFile::lockAgainstWriters()
{
    return isOpen() && ::flock(::fileno(m_stream), LOCK_EX | LOCK_NB) == 0;
}

std::optional<AString> TextFile::readLine()
{
    int next = isOpen() ? std::getc(m_stream) : EOF;
    if (next == EOF)
        return std::nullopt;
    std::string line;
    for (; next != EOF && next != '\n'; next = std::getc(m_stream))
        line += static_cast<char>(next);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

bool TextFile::write(const AString& text)
{
    const std::string bytes = text.utf8();
    return isOpen() && std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size();
}

bool TextFile::flush()
{
    return isOpen() && std::fflush(m_stream) == 0 && !std::ferror(m_stream);
}

bool TextFile::close()
{
    if (!isOpen())
        return false;
    const bool flushed = flush();
    return std::fclose(std::exchange(m_stream, nullptr)) == 0 && flushed;
}

} // namespace tlv::FileUtil
