/*
 * Runs a function in a forked copy of the process and brings its bytes back through a pipe. The
 * child writes its answer and reports success by its exit code, while the parent reads to the end
 * of the pipe and then collects the child. The bytes count only if that code is `childSucceeded`,
 * so an empty answer is still a valid one.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr int childSucceeded = 0;
constexpr int childFailed = 1;

// A single write may accept only part of the bytes, so the loop continues from `written`.
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += std::size_t(count);
    }
    return true;
}

std::string readAll(int fd)
{
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return bytes;
        bytes.append(buffer, std::size_t(count));
    }
}

[[noreturn]] void runChild(int fd, const std::function<std::string()>& work)
{
    int status = childFailed;
    try {
        if (writeAll(fd, work()))
            status = childSucceeded;
    } catch (...) {
    }
    // No exit handlers: they belong to the parent, whose files and windows the copy shares.
    ::_exit(status);
}

int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

} // namespace

Expected<std::string, ChildFailure> runInChildProcess(const std::function<std::string()>& work)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return Unexpected(ChildFailure{ChildFailure::Kind::NotStarted, std::strerror(errno)});
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, because the `close` calls may overwrite `errno`.
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return Unexpected(ChildFailure{ChildFailure::Kind::NotStarted, std::strerror(error)});
    }
    // `runChild` never returns, so the child cannot run on into the parent's code below.
    if (child == 0) {
        ::close(fds[0]);
        runChild(fds[1], work);
    }
    ::close(fds[1]);
    // Reading comes before waiting: a child with more output than the pipe holds blocks until
    // someone reads, and would never exit.
    std::string bytes = readAll(fds[0]);
    ::close(fds[0]);
    const int status = waitFor(child);
    if (status >= 0 && WIFSIGNALED(status))
        return Unexpected(ChildFailure{ChildFailure::Kind::Crashed, strsignal(WTERMSIG(status))});
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != childSucceeded)
        return Unexpected(ChildFailure{ChildFailure::Kind::Failed, {}});
    return bytes;
}

} // namespace tlv
