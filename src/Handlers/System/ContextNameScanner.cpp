#include "ContextNameScanner.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "ShellMFC/Dialogs/NameDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tlv {
namespace {

constexpr const char* contextMarker = "DECLARE_CONTEXT_NAME";
constexpr const char* macroDefinition = "#define";
constexpr const char* cppExtension = ".cpp";

constexpr const char* scanFailure =
    "A rule has been violated, either 'Each context name should be used only in the file where it is declared and in "
    "exactly one call' or 'no duplicate cpp file names are allowed'.  Check the journal for details.";

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool isNameCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

AString withoutSpaces(const AString& line)
{
    int first = 0;
    int last = line.length();
    while (first < last && line[first] == u' ')
        ++first;
    while (last > first && line[last - 1] == u' ')
        --last;
    return line.mid(first, last - first);
}

bool endsWithNoCase(const AString& text, const AString& end)
{
    return text.length() >= end.length() && text.right(end.length()).compareNoCase(end) == 0;
}

/// Whether the name at `at` stands as an argument of a call: a comma before it, a comma or a closing parenthesis
/// after it, blanks aside.
bool isUseAt(const AString& line, int at, int length)
{
    int before = at - 1;
    while (before >= 0 && isBlank(line[before]))
        --before;
    int after = at + length;
    while (after < line.length() && isBlank(line[after]))
        ++after;
    return before >= 0 && line[before] == u',' && after < line.length() && (line[after] == u',' || line[after] == u')');
}

/// The name that the line declares; nothing when it declares none.
std::optional<AString> declaredName(const AString& line)
{
    const int marker = line.find(contextMarker);
    if (marker == AString::notFound)
        return std::nullopt;
    const int open = line.find("(", marker);
    const int comma = open == AString::notFound ? AString::notFound : line.find(",", open);
    if (comma == AString::notFound)
        return std::nullopt;
    AString name = line.mid(open + 1, comma - open - 1);
    int first = 0;
    int last = name.length();
    while (first < last && isBlank(name[first]))
        ++first;
    while (last > first && isBlank(name[last - 1]))
        --last;
    name = name.mid(first, last - first);
    if (name.length() < 2 || !std::ranges::all_of(name, isNameCharacter))
        return std::nullopt;
    return name;
}

void report(const AString& line)
{
    FYI::fyiComment(line);
}

/// Reads UTF-8 text a line at a time; bytes that are no UTF-8 become replacement characters.
class SourceLines {
public:
    explicit SourceLines(const FilePath& path) : m_stream(path.native(), std::ios::binary) {}
    bool isOpen() const { return m_stream.is_open(); }
    bool next(AString& line)
    {
        std::string bytes;
        if (!std::getline(m_stream, bytes))
            return false;
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
        line = AString(std::string_view(bytes));
        return true;
    }

private:
    std::ifstream m_stream;
};

} // namespace

bool ContextCallScanner::scanFile(const FilePath& path)
{
    const AString fullPath = path.asAString();
    const bool isCpp = endsWithNoCase(fullPath, cppExtension);
    SourceLines lines(path);
    if (!lines.isOpen())
        return true;
    Map<AString, int, LessNoCase> uses;
    bool passes = true;
    int number = 0;
    for (AString raw; lines.next(raw);) {
        ++number;
        const AString line = withoutSpaces(raw);
        if (line.empty())
            continue;
        for (auto& [name, count] : uses) {
            const int at = line.find(name);
            if (at == AString::notFound || !isUseAt(line, at, name.length()))
                continue;
            if (++count == 2) {
                report(AString::format("CCS;Declared context used more than once;%s;%s,%d;%s", name, fullPath, number,
                                       line));
                passes = false;
            }
        }
        const std::optional<AString> declared = declaredName(line);
        if (!declared)
            continue;
        if (isCpp) {
            uses[*declared] = 0;
        } else if (!line.startsWith(macroDefinition)) {
            report(
                AString::format("CCS;Call DECLARE_CONTEXT_NAME() in .cpp files only;%s,%d;%s", fullPath, number, line));
            passes = false;
        }
    }
    for (const auto& [name, count] : uses) {
        if (count == 0) {
            report(AString::format("CCS;declared context name never used;%s;%s", name, fullPath));
            passes = false;
        }
    }
    if (isCpp && !uses.empty()) {
        const AString fileName = path.fileName();
        const auto [seen, first] = m_fileNames.try_emplace(fileName, fullPath);
        if (!first && !seen->second.empty()) {
            report(AString::format("CCS;Duplicate CPP file name;%s;%s;%s", fileName, seen->second, fullPath));
            passes = false;
        }
    }
    return passes;
}

bool scanDirectory(const DirectoryScan& scan, const FilePath& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.native(), error);
    if (error)
        return true;
    Arr<std::filesystem::directory_entry> sorted;
    for (const auto& entry : entries)
        sorted.push_back(entry);
    std::ranges::sort(sorted, {}, [](const auto& entry) { return entry.path().filename().string(); });

    const AString journal = AutoName::recordingJournalName().asAString();
    bool passes = true;
    Arr<FilePath> subfolders;
    for (const auto& entry : sorted) {
        const FilePath path(entry.path().string());
        if (path.asAString().compareNoCase(journal) == 0)
            continue;
        if (entry.is_symlink(error))
            continue;
        if (entry.is_directory(error)) {
            subfolders.push_back(path);
            continue;
        }
        const auto extension = std::ranges::find_if(
            scan.extensions, [&](const AString& wanted) { return endsWithNoCase(path.asAString(), "." + wanted); });
        if (extension != scan.extensions.end() && !scan.scanner->scanFile(path))
            passes = false;
    }
    for (const FilePath& subfolder : subfolders) {
        if (!scanDirectory(scan, subfolder))
            passes = false;
    }
    return passes;
}

void scanForContextReuse()
{
    std::error_code error;
    NameDialog prompt(ResourceId("IDS_SCAN_SOURCE_TREE"), AString(std::filesystem::current_path(error).string()));
    prompt.setLabel(AString::loadString(ResourceId("IDS_SCAN_SOURCE_TREE_PROMPT")));
    prompt.setCharFilter([](char16_t) { return true; });
    if (prompt.doModal() != ButtonId::Ok)
        return;
    const FilePath root(prompt.name());

    Arr<FilePath> models;
    FileUtil::listFilesRecursively(root / "regression/coverage", "*.tlx", models);
    if (std::ranges::any_of(models,
                            [&](const FilePath& model) { return model.directory() == root / "regression/coverage"; }))
        dbgWarn("TLX files are not allowed in the .\\regression\\coverage\\ directory--please relocate them.");

    ContextCallScanner scanner;
    scanner.failureMessage = scanFailure;
    const DirectoryScan scan{{"h", "cpp"}, &scanner};
    if (!scanDirectory(scan, root / "source") && !scanner.failureMessage.empty())
        dbgWarn(scanner.failureMessage);
}

} // namespace tlv
