/*
 * Checks the source scanner behind the ScanForContextReuse command, which reads .h and .cpp files
 * below a folder and writes a "CCS;" comment to the journal for each broken rule. One test goes
 * through the command and its dialog, while the others call scanDirectory through scan(). The
 * journal keeps growing during a test, so repeated scans have to tell new reports from old ones.
 */
#include "TalvoUI/Handlers/System/ContextNameScanner.h"
#include "Bedrock/Files/FileUtil.h"
#include "Samples/BatchFixtures.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ContextNameScannerTest : public AppTest {
protected:
    /// The "CCS;" comments of the journal, in order.
    Arr<std::string> reports() const
    {
        Arr<std::string> found;
        std::istringstream lines(journal.text());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("# CCS;"))
                found.push_back(line.substr(2));
        }
        return found;
    }

    // Each call gets its own scanner, so names gathered in one scan can't affect the next.
    bool scan(const FilePath& root)
    {
        ContextCallScanner scanner;
        return scanDirectory({{"h", "cpp"}, &scanner}, root);
    }

    ScratchFolder tree;
    RecordedJournal journal;
};

TEST_F(ContextNameScannerTest, TheFixtureTreeBreaksEachRuleOnceAndWarns)
{
    ASSERT_TRUE(writeSourceTreeFixture(tree / "sources"));
    const FilePath source = tree / "sources/source";
    DialogScript dialogs;
    dialogs.answer([&](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("name", (tree / "sources").asAString()) && dialog.operate(ButtonId::Ok));
    });
    WarningLog warnings;
    command(Cmd::ScanForContextReuse);

    const std::string foo = (source / "Alpha/Foo.cpp").native();
    // File names are compared without regard to case, so Alpha/Foo.cpp and Beta/foo.cpp clash and
    // are reported as foo.cpp.
    EXPECT_THAT(
        reports(),
        ElementsAre("CCS;Declared context used more than once;FooCtx;" + foo + ",5;void b() { bar(x, FooCtx, y); }",
                    "CCS;declared context name never used;UnusedCtx;" + foo,
                    "CCS;Call DECLARE_CONTEXT_NAME() in .cpp files only;" + (source / "Alpha/Foo.h").native() +
                        ",3;DECLARE_CONTEXT_NAME(Other, 2)",
                    "CCS;Duplicate CPP file name;foo.cpp;" + foo + ";" + (source / "Beta/foo.cpp").native()));
    EXPECT_THAT(warnings.take(),
                ElementsAre(StartsWith("TLX files are not allowed in the .\\regression\\coverage\\ directory"),
                            StartsWith("A rule has been violated")));
}

TEST_F(ContextNameScannerTest, OnlyCommaSeparatedArgumentsCountAsUses)
{
    struct Case {
        const char* use;
        bool counts;
    };
    // The scanned file already holds one real use, so a candidate that counts makes two and
    // triggers the report. A use needs a comma in front and the exact name: Ctx as first argument,
    // Ctx2 and ctx do not count.
    constexpr Case cases[] = {
        {"f(a, Ctx)", true},  {"f(a,Ctx , b)", true}, {"f(Ctx)", false},
        {"Ctx, f(a)", false}, {"f(a, Ctx2)", false},  {"f(a, ctx)", false},
    };
    for (const Case& c : cases) {
        const std::size_t before = reports().size();
        tree.write("one.cpp", std::string("DECLARE_CONTEXT_NAME(Ctx, 1)\nf(x, Ctx);\n") + c.use + "\n");
        scan(tree.path());
        const Arr<std::string> now = reports();
        const bool twice = std::any_of(now.begin() + std::ptrdiff_t(before), now.end(), [](const std::string& line) {
            return line.find("more than once") != std::string::npos;
        });
        EXPECT_EQ(twice, c.counts) << c.use;
    }
}

TEST_F(ContextNameScannerTest, OddNamesDeclareNothingAndOddFilesPass)
{
    // Had one of these three been accepted as a declaration, it would be reported as never used,
    // so the empty report list shows that none was.
    tree.write("names.cpp", "DECLARE_CONTEXT_NAME(X, 1)\nDECLARE_CONTEXT_NAME(my-ctx, 2)\nDECLARE_CONTEXT_NAME\n");
    tree.write("skipped.hpp", "DECLARE_CONTEXT_NAME(Unused, 1)\n");
    // The explicit length keeps the zero byte from ending the string; 32 bytes reach the closing
    // parenthesis, so the file has no final line end.
    tree.write("binary.CPP", std::string("\xff\xfe\x00\x01 DECLARE_CONTEXT_NAME(\xff\xff, 1)\n", 32));
    tree.write("long.h", std::string(2 * 1024 * 1024, 'x') + "\n");
    // The link leads back to the folder that holds it, so a walk that kept following it would go
    // round in circles.
    std::filesystem::create_directory_symlink(tree.path().native(), (tree / "loop").native());
    EXPECT_TRUE(scan(tree.path()));
    EXPECT_THAT(reports(), IsEmpty());
}

} // namespace
} // namespace tlv
