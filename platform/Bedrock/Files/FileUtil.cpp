/*
 * Wraps std::filesystem and POSIX calls so that failures come back as values instead of
 * exceptions. Error codes from the library are copied to `errno` where a caller is to learn the
 * reason. Saving takes the most steps: a draft is written and synced beside the target, renamed
 * over it, and the folder is synced last.
 */
#include "FileUtil.h"

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Core/ScopeExit.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tlv::FileUtil {
namespace {

namespace fs = std::filesystem;

// Leaves `errno` alone on success, and returns whether there was no error.
bool passOnAsErrno(const std::error_code& error)
{
    if (error)
        errno = error.value();
    return !error;
}

FilePath folderOf(const FilePath& path)
{
    // A bare name such as "a.txt" has no folder part, and stands in the current folder.
    return path.directory().empty() ? "." : path.directory();
}

template <class Iterator>
Arr<FilePath> listMatching(const FilePath& folder, const AString& pattern)
{
    const std::string wildcard = pattern.utf8();
    Arr<FilePath> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error on the way ends the walk and
    // keeps what was found so far.
    for (Iterator entry(folder.native(), fs::directory_options::skip_permission_denied, error);
         !error && entry != Iterator(); entry.increment(error)) {
        const FilePath path = entry->path().string();
        // Case is ignored, so "*.json" also finds "A.JSON". Folders are left out, but a link to a
        // regular file counts.
        if (fnmatch(wildcard.c_str(), entry->path().filename().c_str(), FNM_CASEFOLD) == 0 && fileExists(path))
            files.push_back(path);
    }
    // The file system gives entries in no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only a part: of 10 bytes with 4 written, 6 remain for the next round.
        // An interrupted call gives -1, which removes nothing and so tries again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

/// Writes a new file through to the disk, with the permissions of `model` if that exists.
bool writeNewFile(std::string_view bytes, const FilePath& path, const FilePath& model)
{
    // O_EXCL refuses a name that already exists, so no other file is overwritten.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (descriptor < 0)
        return false;
    // Set on the open file, since the mode given to `open` is cut down by the umask.
    if (struct stat existing{}; ::stat(model.c_str(), &existing) == 0)
        ::fchmod(descriptor, existing.st_mode & ACCESSPERMS);
    // The bytes must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // The close comes first in the condition so that it also happens after a failed write.
    return ::close(descriptor) == 0 && written;
}

/// Makes a rename durable. Some file systems cannot, and the rename stands all the same.
void syncFolder(const FilePath& folder)
{
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

PathParts Split(const FilePath& path)
{
    return {path.directory(), path.stem(), path.extension()};
}

FilePath unsplit(const FilePath& folder, const AString& name, const AString& extension)
{
    return folder / FilePath(extension.empty() ? name : name + "." + extension);
}

AString withoutTrailingSeparators(const AString& folder)
{
    AString text = folder;
    // Stops at one character to keep the root: "/plans//" becomes "/plans", and "//" becomes "/".
    while (text.length() > 1 && (text.endsWith("/") || text.endsWith("\\")))
        text = text.left(text.length() - 1);
    return text == "\\" ? AString("/") : text;
}

// Follows links. A path that cannot be examined counts as not there.
bool fileExists(const FilePath& path)
{
    std::error_code error;
    return fs::is_regular_file(path.native(), error);
}

bool dirExists(const FilePath& path)
{
    std::error_code error;
    return fs::is_directory(path.native(), error);
}

bool fileIsWritable(const FilePath& path)
{
    // An existing file is tested itself; for a new one, its folder must allow writing. A folder's
    // own path is refused.
    return !dirExists(path) && ::access((fileExists(path) ? path : folderOf(path)).c_str(), W_OK) == 0;
}

FilePath currentDirectory()
{
    std::error_code error;
    return fs::current_path(error).string();
}

FilePath canonicalPath(const FilePath& path)
{
    // Joining leaves a path that is already absolute as it is.
    const FilePath absolute = currentDirectory() / path;
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(absolute.native(), error);
    return error ? absolute : FilePath(resolved.string());
}

bool createDirectory(const FilePath& path)
{
    std::error_code error;
    fs::create_directories(path.native(), error);
    return passOnAsErrno(error);
}

FilePath createTemporaryDirectory(const AString& prefix)
{
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / (prefix.utf8() + "-XXXXXX");
    // `mkdtemp` replaces the six X's in place, so `pattern` then holds the real name.
    return passOnAsErrno(error) && ::mkdtemp(pattern.data()) ? FilePath(pattern) : FilePath();
}

bool rename(const FilePath& from, const FilePath& to)
{
    // Replaces an existing file at `to` in one step, but cannot move between file systems.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const FilePath& path)
{
    std::error_code error;
    // A path that is already missing is no error. A link is removed without its target.
    fs::remove_all(path.native(), error);
    return passOnAsErrno(error);
}

Arr<FilePath> listFiles(const FilePath& folder, const AString& pattern)
{
    return listMatching<fs::directory_iterator>(folder, pattern);
}

void listFilesRecursively(const FilePath& folder, const AString& pattern, Arr<FilePath>& list)
{
    const Arr<FilePath> files = listMatching<fs::recursive_directory_iterator>(folder, pattern);
    // Only the new part is sorted; what the list held before stays in front.
    list.insert(list.end(), files.begin(), files.end());
}

std::optional<std::string> readFile(const FilePath& path)
{
    std::FILE* stream = std::fopen(path.c_str(), "rbe");
    if (!stream)
        return std::nullopt;
    const ScopeExit close([&] { std::fclose(stream); });

    std::string bytes;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream))
        bytes.append(block, count);
    // A count of 0 ends the loop at the end of the file and on an error alike, so the stream is
    // asked which it was.
    return std::ferror(stream) ? std::nullopt : std::optional(std::move(bytes));
}

bool memoryToFile(std::string_view bytes, const FilePath& path)
{
    // Through a link, it is the file at its end that gets replaced.
    const FilePath target = canonicalPath(path);
    // In the target's own folder, because a rename works only within one file system.
    const FilePath draft = target.directory() / ("." + GUIDvalue::generate().asAString() + ".tmp");
    if (!writeNewFile(bytes, draft, target) || !rename(draft, target)) {
        // Saved because `unlink` may overwrite the reason that the caller is to read.
        const int reason = errno;
        ::unlink(draft.c_str());
        errno = reason;
        return false;
    }
    syncFolder(target.directory());
    return true;
}

} // namespace tlv::FileUtil
