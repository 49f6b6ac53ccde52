#pragma once

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

#include <string>

namespace tlv {

/// Keeps the sheets of the active document as flat drawings, one file a sheet in "SheetComparison" below the journal
/// folder, named for the sheet's title. A sheet that has a stored drawing already is compared with it instead: a
/// difference is a journal error that names the sheet and the first line that differs, and the stored drawing stays as
/// it was. Answers how many sheets differed.
int storeAndCompareAllSheets();

/// Stores the drawing of the sheet titled `title` at `path` when nothing is stored there, or compares it with what is.
/// Answers whether they differ; a difference is told as above.
bool storeOrCompareDrawing(const AString& title, const FilePath& path, const std::string& drawing);

} // namespace tlv
