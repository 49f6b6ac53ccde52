#include "JournalRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tlv {

bool JournalRecorder::open(const FilePath& path)
{
    constexpr mode_t ownerOnly = 0600;
    const std::lock_guard lock(m_mutex);
    close();
    m_file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, ownerOnly);
    // Emptied only once the lock is ours, so that the journal of another run is never lost.
    if (isOpen() && (flock(m_file, LOCK_EX | LOCK_NB) != 0 || ftruncate(m_file, 0) != 0))
        close();
    return isOpen();
}

void JournalRecorder::close()
{
    const std::lock_guard lock(m_mutex);
    if (isOpen())
        ::close(m_file);
    m_file = noFile;
    m_bytes = m_provisionalBytes = 0;
}

bool JournalRecorder::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_file != noFile;
}

void JournalRecorder::writeLine(std::string_view line)
{
    const std::lock_guard lock(m_mutex);
    m_provisionalBytes = 0;
    const std::string text = std::string(line) + '\n';
    for (std::string_view rest = text; isOpen() && !rest.empty();) {
        if (const ssize_t written = ::pwrite(m_file, rest.data(), rest.size(), static_cast<off_t>(m_bytes));
            written > 0) {
            m_bytes += static_cast<std::size_t>(written);
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            std::perror("The journal is no longer recorded");
            close();
        }
    }
}

bool JournalRecorder::writeProvisionalLine(std::string_view line)
{
    const std::lock_guard lock(m_mutex);
    // Overwriting, with blanks to cover a longer line, is far cheaper than cutting the file.
    std::string text(line);
    const bool replaces = m_provisionalBytes > 0;
    m_bytes -= m_provisionalBytes;
    if (replaces)
        text.resize(std::max(text.size(), m_provisionalBytes - 1), ' ');
    writeLine(text);
    m_provisionalBytes = isOpen() ? text.size() + 1 : 0;
    return replaces;
}

void JournalRecorder::keepProvisionalLine()
{
    const std::lock_guard lock(m_mutex);
    m_provisionalBytes = 0;
}

bool JournalRecorder::isLocked(const FilePath& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file == noFile)
        return false;
    const bool locked = flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return locked;
}

} // namespace tlv
