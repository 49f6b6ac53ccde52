#pragma once

namespace tlv {

/// Keeps the sheets of the active document as flat drawings, one file a sheet in "SheetComparison" below the journal
/// folder, named for the sheet's title. A sheet that has a stored drawing already is compared with it instead: a
/// difference is a journal error that names the sheet and the first line that differs, and the stored drawing stays as
/// it was. Answers how many sheets differed.
int storeAndCompareAllSheets();

} // namespace tlv
