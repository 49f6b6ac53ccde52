/*
 * Compares the sheets of the active document with drawings kept from an earlier run. Each sheet is
 * flattened to text and given to storeOrCompareDrawing, which writes the file when none can be
 * read and otherwise looks for the first line that differs. Stored files are never overwritten
 * here, so a new reference drawing needs the old file removed first.
 */
#include "SheetComparison.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/FlatExport.h"

#include <sstream>

namespace tlv {
namespace {

constexpr const char* comparisonFolder = "SheetComparison";
constexpr const char* comparisonExtension = "krz";

/// The number and text of the first line in which the two differ; nothing when they are the same.
std::optional<std::pair<int, std::string>> firstDifference(const std::string& stored, const std::string& now)
{
    std::istringstream before(stored);
    std::istringstream after(now);
    for (int line = 1;; ++line) {
        std::string was;
        std::string is;
        // Both streams are read in every round, before any test, so that they stay on the same
        // line number.
        const bool hadOne = static_cast<bool>(std::getline(before, was));
        const bool hasOne = static_cast<bool>(std::getline(after, is));
        if (!hadOne && !hasOne)
            return std::nullopt;
        if (hadOne != hasOne || was != is)
            return std::pair(line, hasOne ? is : was);
    }
}

} // namespace

int storeAndCompareAllSheets()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document)
        return 0;
    const FilePath folder = AutoName::journalDirectory() / FilePath(comparisonFolder);
    FileUtil::createDirectory(folder);
    int differences = 0;
    for (const ElementId id : document->getAllDBDrawings()) {
        const auto* sheet = document->getElement<DBViewSheet>(id);
        const AString title = sheet->getTitle();
        // Slashes would be taken as folders, so a sheet titled "A/1" is stored as "A_1.krz".
        // Messages still show the title unchanged.
        const FilePath path =
            folder / FilePath(title.replaced("/", "_").replaced("\\", "_") + "." + comparisonExtension);
        // The bool adds 1 for a sheet that differs and 0 otherwise.
        differences += storeOrCompareDrawing(title, path, writeFlatDrawings(FlatKind::KRZ, {flattenView(*sheet)}));
    }
    return differences;
}

bool storeOrCompareDrawing(const AString& title, const FilePath& path, const std::string& drawing)
{
    const std::optional<std::string> stored = FileUtil::readFile(path);
    if (!stored) {
        if (!FileUtil::memoryToFile(drawing, path))
            FYI::reportError(AString::format("The sheet %s cannot be stored in %s", title, path.asAString()));
        // A sheet stored for the first time does not count as different, even when writing it
        // failed; the failure is reported on its own.
        return false;
    }
    const auto difference = firstDifference(*stored, drawing);
    if (difference) {
        FYI::reportError(AString::format("The sheet %s differs from its stored drawing at line %d: %s", title,
                                         difference->first, AString(difference->second)));
    }
    return difference.has_value();
}

} // namespace tlv
