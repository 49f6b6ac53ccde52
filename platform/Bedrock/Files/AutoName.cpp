/*
 * Works out the program's folders from its own location, the environment and the current journal,
 * and numbers new files. Nothing is cached but the two journal paths, which are set from outside
 * and decide where `journalDirectory` points.
 */
#include "AutoName.h"

#include "Bedrock/Objects/Singleton.h"
#include "FileUtil.h"

#include <algorithm>
#include <cstdlib>

#include <dlfcn.h>

namespace tlv::AutoName {
namespace {

// A type of its own for each journal path, because `singleton` is asked for by type.
struct RecordingJournal {
    FilePath path;
};

struct PlayingJournal {
    FilePath path;
};

FilePath xdgDirectory(const char* variable, const char* belowHome)
{
    const auto fromEnvironment = [](const char* name) { return FilePath(AString(std::getenv(name))); };
    const FilePath chosen = fromEnvironment(variable);
    // An unset, empty or relative variable falls back to the folder below HOME: `.config` gives
    // $HOME/.config/talvo, while XDG_CONFIG_HOME=/data gives /data/talvo.
    return (chosen.isAbsolute() ? chosen : fromEnvironment("HOME") / belowHome) / "talvo";
}

} // namespace

FilePath installedDirectory()
{
    Dl_info library{};
    ::dladdr(reinterpret_cast<const void*>(&xdgDirectory), &library);
    // The address of a function in this file leads to the binary that contains it. With links
    // resolved, /opt/t/lib/x.so goes up two levels to /opt/t and gives /opt/t/share/talvo.
    return FileUtil::canonicalPath(library.dli_fname).directory().directory() / "share/talvo";
}

FilePath libraryDirectory()
{
    Dl_info library{};
    ::dladdr(reinterpret_cast<const void*>(&xdgDirectory), &library);
    return FileUtil::canonicalPath(library.dli_fname).directory();
}

FilePath resourceDirectory()
{
    return installedDirectory() / "resources";
}

FilePath configDirectory()
{
    return xdgDirectory("XDG_CONFIG_HOME", ".config");
}

FilePath stateDirectory()
{
    return xdgDirectory("XDG_STATE_HOME", ".local/state");
}

FilePath userDataDirectory()
{
    return xdgDirectory("XDG_DATA_HOME", ".local/share");
}

FilePath cacheDirectory()
{
    return xdgDirectory("XDG_CACHE_HOME", ".cache");
}

FilePath journalDirectory()
{
    const FilePath recording = recordingJournalName();
    const FilePath& playing = singleton<PlayingJournal>().path;
    // Recording wins over playing, so a replay that is itself recorded writes beside the new
    // journal.
    const FilePath folder = !recording.empty() ? recording.directory()
                            : !playing.empty() ? playing.directory()
                                               : stateDirectory() / "journals";
    FileUtil::createDirectory(folder);
    return folder;
}

FilePath recordingJournalName()
{
    return singleton<RecordingJournal>().path;
}

void setRecordingJournalName(const FilePath& path)
{
    singleton<RecordingJournal>().path = path;
}

void setPlayingJournalName(const FilePath& path)
{
    singleton<PlayingJournal>().path = path;
}

FilePath newFile(const FilePath& folder, const AString& baseName, const AString& extension)
{
    const AString prefix = baseName + ".";
    std::int64_t highest = 0;
    for (const FilePath& file : FileUtil::listFiles(folder, "*")) {
        // The stem of "base.0007.txt" is "base.0007", which leaves "0007" after the prefix. A rest
        // that is not a number counts as 0.
        if (file.hasExtension(extension) && file.stem().startsWith(prefix))
            highest = std::max<std::int64_t>(highest, file.stem().mid(prefix.length()).toInt().value_or(0));
    }
    // Gaps are not filled: 1 and 7 give 0008, and an empty or missing folder gives 0001. No file
    // is created, so the name stays free for others until the caller does so.
    return folder / AString::format("%s%04d.%s", prefix, highest + 1, extension);
}

} // namespace tlv::AutoName
