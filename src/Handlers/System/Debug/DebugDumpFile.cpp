/*
 * Opens a new file in the journal folder, lets a callback fill it, and turns values into CSV
 * columns. The path is answered only after a successful flush, so a caller holding one knows that
 * the dump was written to its end.
 */
#include "DebugDumpFile.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/TextFile.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoUI/Editors/DebugUI/DebugEditor.h"
#include "TalvoUI/Handlers/System/SystemElemDependenciesHandlers.h"

namespace tlv {

std::optional<FilePath> writeJournalDumpFile(const char* baseName, const char* extension,
                                             const std::function<void(ADumpContext&)>& write)
{
    const FilePath path = AutoName::newFile(AutoName::journalDirectory(), baseName, extension);
    Owner<FileUtil::TextFile> file = openDumpFile(path);
    if (!file) {
        stdMessageBoxAsIs(AString::format("The dump file %s cannot be written.", path.asAString()));
        return std::nullopt;
    }
    // Declared after the file, so it is destroyed before it.
    const Owner<ADumpContext> output = makeDumpContext(file);
    write(*output);
    if (!output->Flush()) {
        stdMessageBoxAsIs(AString::format("The dump file %s could not be written whole.", path.asAString()));
        return std::nullopt;
    }
    return path;
}

std::string quotedCsvField(const AString& value)
{
    std::string quoted = "\"";
    for (const char c : value.utf8()) {
        quoted += c;
        // The quote just copied gets a twin, so a"b becomes "a""b". Working on bytes is sound,
        // since UTF-8 uses this byte for nothing else.
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string csvField(const AString& value)
{
    const std::string text = value.utf8();
    return text.find_first_of(",\"\n\r") == std::string::npos ? text : quotedCsvField(value);
}

} // namespace tlv
