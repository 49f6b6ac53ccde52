#pragma once

#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;

/// When a file exists at `path`, makes it the first free "name(N).extension" beside it, and says so in the journal.
/// Renames nothing on disk: the caller saves under the new path.
void renameExistingFile(AString& path);

/// Makes `out` the folder "<name>_last" in the journal folder, afresh: a folder of that name from an earlier run moves
/// aside to the first free "<name>_0001" to "<name>_0099". `follow`, when it names the old folder, moves with it.
/// With all 99 taken, the old folder is kept and used as it is, and a warning says so.
void rotateResultFolder(AString& out, const AString& name, AString* follow);

/// Opens every view of the document in turn and closes it again, but for those that are never closed and the last
/// one open, so that each view's graphics are made once.
void openAllViews(ADocument* document);

} // namespace tlv
