/*
 * Pins and unpins the sample house's south wall by command, and checks that README.md quotes the
 * two example sources as they stand.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Example/ExampleCommands.h"
#include "ShapeKit/Lengths.h"
#include "TalvoDB/Building/Wall.h"
#include "TestApp/AppTest.h"
#include "TestBase/ScratchFolder.h"

namespace tlv {
namespace {

using ReadmeExample = AppTest;

TEST_F(ReadmeExample, PinsAndUnpinsAWallInAnUndoStepEach)
{
    const SampleHouse house = openSampleHouse();
    const Wall& wall = *document().getElement<Wall>(house.southWall);
    select({wall.getId()});
    command(ExampleCmd::Pin);
    EXPECT_TRUE(wall.isPinned());
    EXPECT_FALSE(isEnabled(ExampleCmd::Pin));

    command(ExampleCmd::Unpin);
    click({meters(7.4), meters(-0.15), 0});
    EXPECT_FALSE(wall.isPinned());
    command(Cmd::EditUndo);
    EXPECT_TRUE(wall.isPinned());
}

TEST_F(ReadmeExample, IsQuotedAsItIsBuilt)
{
    const auto read = [](const char* file) { return AString(FileUtil::readFile(sourceDirectory() / file).value()); };
    for (const char* file : {"docs/example/PinHandler.cpp", "docs/example/UnpinTool.cpp"}) {
        const AString source = read(file);
        // Keeps what lies from the first "class " up to the namespace's closing line. The tail is
        // cut first, which leaves the start position valid. The match is exact, so changed spacing
        // in either file fails too.
        const AString code = source.left(source.find("} // namespace")).mid(source.find("class ")).trimmed();
        EXPECT_TRUE(read("README.md").contains(code)) << file;
    }
}

} // namespace
} // namespace tlv
