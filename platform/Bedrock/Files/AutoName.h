#pragma once

#include "Bedrock/Files/FilePath.h"

/// Where the program keeps things. The user's folders follow the XDG variables as they are at the time of the call.
namespace tlv::AutoName {

/// The read-only data that comes with the program: share/talvo, beside the folder of its libraries.
FilePath installedDirectory();

/// The folder of the program's own libraries.
FilePath libraryDirectory();

/// The texts, dialog layouts, menus and pictures within it.
FilePath resourceDirectory();

/// For the profile. Not created here.
FilePath configDirectory();

/// For journals and recent files. Not created here.
FilePath stateDirectory();

/// For what the user adds to the program and the files it makes for the user: words of the dictionary, add-ins,
/// local copies of central models. It stands for the folder that all users would share. Not created here.
FilePath userDataDirectory();

/// For what can be fetched again. Not created here.
FilePath cacheDirectory();

/// The folder of the journal being recorded, else of the journal file being played, else the one where journals go;
/// diagnostic dumps are put there too, so that a replay finds them where the recorded run made them. It is created
/// when it is missing.
FilePath journalDirectory();

/// Empty while no journal is being recorded.
FilePath recordingJournalName();
void setRecordingJournalName(const FilePath& path);
/// Empty while no journal file is being played.
void setPlayingJournalName(const FilePath& path);

/// A path that is not taken yet, such as "folder/base.0007.extension", numbered after the highest there.
FilePath newFile(const FilePath& folder, const AString& baseName, const AString& extension);

} // namespace tlv::AutoName
