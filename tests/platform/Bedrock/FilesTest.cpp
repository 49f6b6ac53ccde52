/*
 * Exercises file access on a real scratch folder: replacing, listing, naming and splitting paths,
 * reading lines, and hashing content. Paths are written with either slash, and the expectations
 * fix where the two count as the same.
 */
#include "Bedrock/Core/Sha256.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Files/TextFile.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tlv {
namespace {

using testing::ElementsAre;

TEST(FileUtil, ReplacesAFileWholeThroughLinksAndLeavesNoDraft)
{
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    const FilePath file = folder.write("house.tlx", "old");
    const FilePath link = folder / "link.tlx";
    fs::create_symlink(file.native(), link.native());
    // Owner-only rights let the check below show that the replacement keeps the target's
    // permissions.
    fs::permissions(file.native(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(FileUtil::memoryToFile("new", link));
    EXPECT_EQ(FileUtil::readFile(file), "new");
    EXPECT_EQ(fs::status(file.native()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(FileUtil::createDirectory(folder / "taken"));
    // A directory cannot be replaced by a file; the failed attempt must leave no temporary file,
    // which the listing at the end would reveal. That listing leaves out the directory itself.
    EXPECT_FALSE(FileUtil::memoryToFile("new", folder / "taken"));
    EXPECT_FALSE(FileUtil::readFile(folder / "taken"));
    EXPECT_THAT(FileUtil::listFiles(folder.path(), "*"), ElementsAre(file, link));
}

TEST(FileUtil, ListsByPatternAndNamesNewFilesAfterTheHighest)
{
    const ScratchFolder folder;
    const FilePath deep = folder.write("a\\b\\dump.0009.csv", "");
    const FilePath top = folder.write("dump.0007.CSV", "");
    folder.write("dump.0012.txt", "");

    Arr<FilePath> found;
    FileUtil::listFilesRecursively(folder.path(), "*.csv", found);
    EXPECT_THAT(found, ElementsAre(deep, top));
    EXPECT_EQ(deep.directory().fileName(), "b");
    // The pattern ignores case, so "dump.0007.CSV" counts and 8 is next. Neither 0009 in the
    // subfolder nor 0012 with another extension raises the number.
    EXPECT_EQ(AutoName::newFile(folder.path(), "dump", "csv").fileName(), "dump.0008.csv");
}

TEST(FileUtil, SplitsAPathAndPutsItTogetherAgain)
{
    // Only the last dot parts name from extension, so "house.v2" stays whole; with an empty
    // extension unsplit adds no dot.
    const FileUtil::PathParts parts = FileUtil::Split("C:\\plans\\house.v2.tlx");
    EXPECT_EQ(parts.folder, FilePath("C:/plans"));
    EXPECT_EQ(parts.name, "house.v2");
    EXPECT_EQ(parts.extension, "tlx");
    EXPECT_EQ(FileUtil::unsplit(parts.folder, parts.name + "(1)", parts.extension),
              FilePath("C:/plans/house.v2(1).tlx"));
    EXPECT_EQ(FileUtil::unsplit("/plans", "README", ""), FilePath("/plans/README"));

    // A path made of nothing but separators keeps one, so that the root does not turn into the
    // empty path.
    const std::pair<const char*, const char*> folders[] = {
        {"/plans//", "/plans"}, {"C:\\plans\\\\", "C:\\plans"}, {"/", "/"}, {"\\", "/"}, {"//", "/"}, {"", ""},
    };
    for (const auto& [folder, trimmed] : folders)
        EXPECT_EQ(FileUtil::withoutTrailingSeparators(folder), trimmed) << folder;
}

TEST(TextFile, ReadsEitherLineEndAndALastLineWithout)
{
    const ScratchFolder folder;
    FileUtil::TextFile file;
    ASSERT_TRUE(file.open(folder.write("a.txt", "é\r\n\nlast"), FileUtil::TextFile::Access::Read));
    Arr<AString> lines;
    // An empty line is still a value; only the end of the file stops the loop. The carriage return
    // is dropped with the line end.
    while (const auto line = file.readLine())
        lines.push_back(*line);
    EXPECT_THAT(lines, ElementsAre("é", "", "last"));
}

TEST(Sha256, NamesContentInTheStandardDigits)
{
    // Digests are lower-case hex, two digits a byte, hence 64 characters.
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace tlv
