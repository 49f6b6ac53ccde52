/*
 * The list lives in numbered profile keys, read afresh for each use, and adding a path rewrites
 * the keys that differ.
 */
#include "RecentFiles.h"

#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

constexpr const char* recentFilesSection = "RecentFiles";

AString recentFileKey(int index)
{
    return AString::format("File%02d", index + 1);
}

} // namespace

Arr<AString> RecentFiles::all()
{
    Arr<AString> paths;
    for (int index = 0; index < capacity; ++index) {
        AString path = getOptions()->getProfileString(recentFilesSection, recentFileKey(index));
        // Empty keys are skipped, not taken as the end, and of equal paths the first stays.
        if (!path.empty() && !contains(paths, path))
            paths.push_back(std::move(path));
    }
    return paths;
}

void RecentFiles::add(const FilePath& path)
{
    Arr<AString> paths = all();
    std::erase(paths, path.asAString());
    paths.insert(paths.begin(), path.asAString());
    // Cuts off a seventeenth path, or fills up with empty strings that clear keys no longer used.
    paths.resize(capacity);
    for (int index = 0; index < capacity; ++index) {
        if (getOptions()->getProfileString(recentFilesSection, recentFileKey(index)) != paths[index])
            getOptionsForWrite()->writeProfileString(recentFilesSection, recentFileKey(index), paths[index]);
    }
}

} // namespace tlv
