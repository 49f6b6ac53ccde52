#pragma once

#include "Bedrock/Files/FilePath.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <optional>
#include <utility>

namespace tlv::Detail {

/// The open dialog's filter for an exchange file type; throws `ArgumentException` for a type that is not read.
AString inputFileFilter(GxpCADSystemFileType fileType);
/// The save dialog's filter of a conversion's output and the extension, with its dot, that the file must carry.
std::pair<AString, AString> getOutputFileTypeAndFilter(GxpCADSystemFileType fileType);
/// The description of an exported file type, and its extension with the dot.
std::pair<AString, AString> getExtensionAndFileDescription(GxpCADSystemFileType fileType);

/// `chosen`, with `extension` (with its dot) in place of its own when that differs in more than case.
FilePath withRequiredExtension(const FilePath& chosen, const AString& extension);
/// `chosen`, with `extension` appended when its own differs from it at all.
FilePath withAppendedExtension(const FilePath& chosen, const AString& extension);

/// Asks where an export of the type goes: a file for the file types, a folder for the NZJ JSON export. Nothing when
/// the user cancels, or declines to replace a file that the required extension leads to.
std::optional<FilePath> chooseExportOutput(GxpCADSystemFileType fileType);

} // namespace tlv::Detail
