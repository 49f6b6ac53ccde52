/*
 * Appends lines to a locked file through a shared mapping, or with `pwrite` where mapping fails.
 * Both kinds of line end in `put`, which charges the growth of the file to the optional limit and
 * then picks the way. `m_bytes` is the end of what is kept and `m_fileBytes` the length reached;
 * the first falls behind while a provisional line is being replaced. The public methods call each
 * other with `m_mutex` held, which is why it is recursive.
 */
#include "JournalRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tlv {

namespace {

/// The first mapping takes in this much of the file; a longer journal is mapped anew at twice the length.
constexpr std::size_t firstMappedBytes = std::size_t(16) << 20;

// Shared by the recorders of the process, so it needs a lock besides their own. An empty
// `spaceLeft` sets no limit, while 0 lets no file grow.
std::mutex spaceMutex;
std::optional<std::size_t> spaceLeft;

} // namespace

bool JournalRecorder::open(const FilePath& path)
{
    constexpr mode_t ownerOnly = 0600;
    const std::lock_guard lock(m_mutex);
    close();
    m_failure = 0;
    m_file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ownerOnly);
    // Emptied only once the lock is ours, so that the journal of another run is never lost.
    if (isOpen() && (flock(m_file, LOCK_EX | LOCK_NB) != 0 || ftruncate(m_file, 0) != 0))
        close();
    if (isOpen()) {
        // The mapping reaches past the end of the file, which is empty now; touching such a page
        // would raise SIGBUS, so `putMapped` lengthens the file before it copies. A failed mapping
        // is no error: `m_mapping` stays null and `put` writes with calls.
        void* mapping = mmap(nullptr, firstMappedBytes, PROT_WRITE, MAP_SHARED, m_file, 0);
        if (mapping != MAP_FAILED) {
            m_mapping = static_cast<char*>(mapping);
            m_mappedBytes = firstMappedBytes;
        }
    }
    return isOpen();
}

void JournalRecorder::close()
{
    const std::lock_guard lock(m_mutex);
    unmap();
    if (isOpen())
        ::close(m_file);
    m_file = noFile;
    m_bytes = m_provisionalBytes = m_fileBytes = 0;
}

bool JournalRecorder::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_file != noFile;
}

void JournalRecorder::writeLine(std::string_view line)
{
    const std::lock_guard lock(m_mutex);
    // An ordinary line fixes the provisional one before it: the next provisional line goes after
    // both.
    m_provisionalBytes = 0;
    if (!isOpen())
        return;
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line).push_back('\n');
    if (!put(text)) {
        // Saved first, since `close` may change `errno`.
        const int error = errno;
        close();
        m_failure = error;
    }
}

bool JournalRecorder::writeProvisionalLine(std::string_view line)
{
    const std::lock_guard lock(m_mutex);
    // Overwriting, with blanks to cover a longer line, is far cheaper than cutting the file.
    std::string text(line);
    // The count includes the newline. After a line of 10 characters it is 11; a next line of 7
    // starts 11 bytes back and is padded to max(7, 10) = 10, so with its newline it covers the old
    // one exactly.
    const bool replaces = m_provisionalBytes > 0;
    m_bytes -= m_provisionalBytes;
    if (replaces)
        text.resize(std::max(text.size(), m_provisionalBytes - 1), ' ');
    writeLine(text);
    // Set again because `writeLine` cleared it; the size includes the padding, which the next line
    // must cover too. After a failed write the file is closed and nothing can be replaced.
    m_provisionalBytes = isOpen() ? text.size() + 1 : 0;
    return replaces;
}

void JournalRecorder::keepProvisionalLine()
{
    const std::lock_guard lock(m_mutex);
    m_provisionalBytes = 0;
}

int JournalRecorder::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

bool JournalRecorder::put(std::string_view text)
{
    const std::size_t end = m_bytes + text.size();
    // Only growth is charged: putting 15 bytes over the last 11 takes 4.
    if (end > m_fileBytes && !reserveSpace(end - m_fileBytes))
        return false;
    return m_mapping ? putMapped(text) : putByCalls(text);
}

void JournalRecorder::limitSpaceLeft(std::optional<std::size_t> bytes)
{
    const std::lock_guard lock(spaceMutex);
    spaceLeft = bytes;
}

bool JournalRecorder::reserveSpace(std::size_t bytes)
{
    const std::lock_guard lock(spaceMutex);
    if (!spaceLeft)
        return true;
    if (bytes > *spaceLeft) {
        // `writeLine` takes the reason from `errno`, so it must be set here. A refused request
        // uses up nothing.
        errno = ENOSPC;
        return false;
    }
    *spaceLeft -= bytes;
    return true;
}

bool JournalRecorder::putMapped(std::string_view text)
{
    const std::size_t end = m_bytes + text.size();
    if (end > m_fileBytes) {
        // Reserved, the blocks cannot run out under the mapping, where a full disk could no longer be told.
        if (fallocate(m_file, 0, static_cast<off_t>(m_fileBytes), static_cast<off_t>(end - m_fileBytes)) != 0) {
            // A file system that cannot reserve blocks loses the mapping until the next `open`;
            // other errors fail the write.
            if (errno != EOPNOTSUPP)
                return false;
            unmap();
            return putByCalls(text);
        }
        m_fileBytes = end;
    }
    if (end > m_mappedBytes) {
        // Doubles, from 16 MiB to 32, unless the line needs even more.
        const std::size_t wanted = std::max(end, 2 * m_mappedBytes);
        void* mapping = mremap(m_mapping, m_mappedBytes, wanted, MREMAP_MAYMOVE);
        if (mapping == MAP_FAILED) {
            // A failed `mremap` leaves the old mapping in place, so it still has to be released.
            unmap();
            return putByCalls(text);
        }
        m_mapping = static_cast<char*>(mapping);
        m_mappedBytes = wanted;
    }
    std::memcpy(m_mapping + m_bytes, text.data(), text.size());
    m_bytes = end;
    return true;
}

bool JournalRecorder::putByCalls(std::string_view text)
{
    while (!text.empty()) {
        // May write only a part; the loop goes on with the rest from the new `m_bytes`, and
        // repeats a call that a signal interrupted.
        const ssize_t written = ::pwrite(m_file, text.data(), text.size(), static_cast<off_t>(m_bytes));
        if (written > 0) {
            m_bytes += static_cast<std::size_t>(written);
            m_fileBytes = std::max(m_fileBytes, m_bytes);
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

void JournalRecorder::unmap()
{
    if (m_mapping)
        munmap(m_mapping, m_mappedBytes);
    m_mapping = nullptr;
    m_mappedBytes = 0;
}

bool JournalRecorder::isLocked(const FilePath& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file == noFile)
        return false;
    // A shared lock is refused while a recorder holds its exclusive one. Other failures, like a
    // file that cannot be opened, count as not locked.
    const bool locked = flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return locked;
}

} // namespace tlv
