#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

/// The file system. Nothing here throws; an operation that answers false or nothing leaves the reason in `errno`.
namespace tlv::FileUtil {

/// A path in its parts. The folder has no separator at its end, and the extension no dot. No drive is spoken of here.
struct PathParts {
    FilePath folder;
    AString name;
    AString extension;
};

PathParts Split(const FilePath& path);
/// The file `name`.`extension` in `folder`; without the dot when the extension is empty.
FilePath unsplit(const FilePath& folder, const AString& name, const AString& extension);

/// The text of a folder without separators at its end; a backslash is one too. The root, "/", stays.
AString withoutTrailingSeparators(const AString& folder);

bool fileExists(const FilePath& path);
bool dirExists(const FilePath& path);

/// Whether the file, or else a new file of that name, could be written.
bool fileIsWritable(const FilePath& path);

FilePath currentDirectory();

/// Absolute, with links and dots resolved as far as the path exists: one spelling for one file.
FilePath canonicalPath(const FilePath& path);

/// Creates the folder and those above it. True when it exists afterwards.
bool createDirectory(const FilePath& path);

/// A new, empty, private folder among the system's temporary files; empty on failure.
FilePath createTemporaryDirectory(const AString& prefix);

bool rename(const FilePath& from, const FilePath& to);

/// Removes a file, or a folder with all in it. True when it is gone afterwards.
bool remove(const FilePath& path);

/// The files of a folder whose names match a pattern such as "*.json", in the order of their names.
Arr<FilePath> listFiles(const FilePath& folder, const AString& pattern);

/// Appends the same for the folder and every folder below it.
void listFilesRecursively(const FilePath& folder, const AString& pattern, Arr<FilePath>& list);

std::optional<std::string> readFile(const FilePath& path);

/// Writes beside the target, syncs and renames: the file is afterwards either as it was or whole.
bool memoryToFile(std::string_view bytes, const FilePath& path);

} // namespace tlv::FileUtil
