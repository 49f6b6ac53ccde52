// Reads the program's sources and checks every resource id that they name against resources/.

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/StringCatalogue.h"
#include "ShellMFC/Dialogs/TaskDialogTemplate.h"
#include "TestBase/ScratchFolder.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace tlv {
namespace {

struct Source {
    FilePath path;
    QString code; ///< Without comments.
};

// Reads the files on the first call and keeps them for the later tests. A file that cannot be read
// makes value() throw instead of being skipped.
const Arr<Source>& programSources()
{
    static const Arr<Source> sources = [] {
        Arr<FilePath> paths;
        for (const char* folder : {"platform", "src", "host"}) {
            for (const char* pattern : {"*.cpp", "*.h", "*.def"})
                FileUtil::listFilesRecursively(sourceDirectory() / folder, pattern, paths);
        }
        // The slashes must start a line or follow white space, so a pair directly after a colon
        // inside a string is kept. MultilineOption lets ^ and $ match at each line, so only the
        // rest of that line is removed.
        const QRegularExpression comment(R"((^|\s)//.*$)", QRegularExpression::MultilineOption);
        Arr<Source> read;
        for (const FilePath& path : paths)
            read.push_back({path, QString::fromStdString(FileUtil::readFile(path).value()).remove(comment)});
        return read;
    }();
    return sources;
}

const StringCatalogue::Entry* findText(const QString& id)
{
    return StringCatalogue::instance().find(AString(id.toStdString()));
}

// An id exists if any one kind of resource has it: text, task dialog, cursor, dialog or icon.
// Cursors are looked up as a quoted name in the JSON text, so part of a longer name does not
// match; if the file cannot be read, there are simply no cursors.
bool resourceExists(const QString& id)
{
    const FilePath resources = AutoName::resourceDirectory();
    static const std::string cursors = FileUtil::readFile(resources / "cursors/cursors.json").value_or("");
    const std::string name = id.toStdString();
    return findText(id) || TaskDialogTemplate::all().contains(name) || cursors.find('"' + name + '"') != cursors.npos ||
           FileUtil::fileExists(resources / "dialogs" / (name + ".ui")) ||
           FileUtil::fileExists(resources / "icons" / (name + ".svg"));
}

// Returns how many arguments a text needs: the number of plain placeholders or the highest
// numbered one, whichever is larger. "% of %" needs 2, "%2$ %1$ %2$" needs 2 as well, and "100%%"
// needs 0.
int placeholderCount(const AString& text)
{
    // The doubled sign is the first alternative, so it is consumed as a pair and not counted as
    // two plain placeholders.
    static const QRegularExpression placeholder(R"(%%|%(?:(\d+)\$)?)");
    int plain = 0;
    int highestNumbered = 0;
    for (const auto& match : placeholder.globalMatch(QString::fromStdString(text.utf8()))) {
        plain += match.captured() == "%";
        // For a plain placeholder the group is empty and toInt() gives 0, which leaves the maximum
        // as it was.
        highestNumbered = std::max(highestNumbered, match.captured(1).toInt());
    }
    return std::max(plain, highestNumbered);
}

/// The arguments of the call whose opening parenthesis ends just before `start`.
QStringList callArguments(const QString& code, qsizetype start)
{
    QStringList arguments;
    int depth = 0;
    bool quoted = false;
    // The call's own closing parenthesis takes depth from 0 to -1, which stores the last argument
    // and ends the loop. From "a,b", f(1, 2)) come two arguments, "a,b" and f(1, 2), since commas
    // in quotes or at a greater depth do not split.
    for (qsizetype i = start; i < code.size() && depth >= 0; ++i) {
        const QChar c = code[i];
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += QStringView(u"({[").contains(c) - QStringView(u")}]").contains(c);
        if (depth < 0 || (depth == 0 && !quoted && c == ',')) {
            arguments << code.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // A call without arguments yields one empty string, so front() is valid for any call whose
    // parenthesis closes.
    return arguments;
}

/// The ids that an argument can stand for: those written in it, or in the definition of the variable that it names.
QStringList idsIn(const QString& argument, const QString& code)
{
    static const QRegularExpression literal(R"re("(\w+)")re");
    // Matches from the type name up to the next semicolon. The argument is escaped because it may
    // be a whole expression with characters that mean something in a pattern.
    const QRegularExpression definition(R"(ResourceId\s+)" + QRegularExpression::escape(argument) +
                                        R"(\s*[({=][^;]*;)");
    QStringList ids;
    // A choice between two literals yields both ids. A variable without a definition in the same
    // source yields none, and its call goes unchecked.
    for (const auto& match : literal.globalMatch(argument.contains('"') ? argument : definition.match(code).captured()))
        ids << match.captured(1);
    return ids;
}

TEST(ResourceUse, EveryIdThatTheSourcesNameExists)
{
    EXPECT_THAT(StringCatalogue::instance().problems(), testing::IsEmpty());
    // The last character before the quote must be a letter or digit, so a bare prefix such as
    // "IDS_", to which code appends the rest, is not taken for an id.
    const QRegularExpression byPrefix(
        R"re("((?:TaskDialog|String_Talvo|IDS|Failure|IDD|Dialog_Talvo|Bitmap)_\w*[^\W_])")re");
    // Finds literals given to a ResourceId directly or through a named variable, whatever their
    // prefix. An id that fits both patterns is just checked twice.
    const QRegularExpression byType(R"re(\bResourceId\s*\w*\s*[({]\s*"(\w+)"\s*[,)}])re");

    int seen = 0;
    for (const Source& source : programSources()) {
        for (const QRegularExpression& pattern : {byPrefix, byType}) {
            for (const auto& match : pattern.globalMatch(source.code)) {
                EXPECT_TRUE(resourceExists(match.captured(1)))
                    << match.captured(1).toStdString() << " in " << source.path;
                ++seen;
            }
        }
    }
    // Without this the test would also pass if no source was found or neither pattern matched any
    // more.
    EXPECT_GT(seen, 0);
}

TEST(ResourceUse, ASourceThatNamesATaskDialogNamesItsArguments)
{
    const QRegularExpression taskDialog(R"re("(TaskDialog_\w+)")re");
    for (const Source& source : programSources()) {
        for (const auto& match : taskDialog.globalMatch(source.code)) {
            const auto* content = findValue(TaskDialogTemplate::all(), AString(match.captured(1).toStdString()));
            // An unknown dialog gives an empty list here; its missing id is what the first test
            // reports.
            for (const AString& name : content ? content->placeholders() : Arr<AString>()) {
                EXPECT_TRUE(source.code.contains(QString::fromStdString('"' + name.utf8() + '"'), Qt::CaseInsensitive))
                    << match.captured(1).toStdString() << " is not given {" << name << "} in " << source.path;
            }
        }
    }
}

TEST(ResourceUse, TextsAreFilledWithAsManyArgumentsAsTheyHavePlaceholders)
{
    const QRegularExpression call(R"(\b(formatRes|stdMessageBox)\()");
    const QRegularExpression style(R"(MessageStyle::|^\w*[sS]tyle$)");
    for (const Source& source : programSources()) {
        for (const auto& match : call.globalMatch(source.code)) {
            const QStringList arguments = callArguments(source.code, match.capturedEnd());
            // Calls whose first argument mentions StdMessage are left out, as that argument is not
            // taken for a text id.
            if (arguments.front().contains("StdMessage"))
                continue;
            // Counts the arguments after the id. For stdMessageBox the count stops at the first
            // style argument, so ("Id", name, MessageStyle::X) gives 1; for formatRes all of them
            // count.
            qsizetype given = 0;
            while (given + 1 < arguments.size() &&
                   (match.captured(1) == "formatRes" || !arguments[given + 1].contains(style)))
                ++given;
            for (const QString& id : idsIn(arguments.front(), source.code)) {
                const auto* entry = findText(id);
                // An id without a text entry passes, since there are no placeholders to compare.
                EXPECT_TRUE(!entry || placeholderCount(entry->text) == given)
                    << id.toStdString() << " is given " << given << " arguments in " << source.path;
            }
        }
    }
}

} // namespace
} // namespace tlv
