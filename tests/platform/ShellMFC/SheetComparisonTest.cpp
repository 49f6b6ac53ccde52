/*
 * Stores the drawing of a sample sheet, then damages the stored file at random and compares again,
 * round after round. Each difference must give exactly one error, and the comparison must never
 * rewrite the stored file.
 */
#include "ShellMFC/Sheets/SheetComparison.h"
#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/FlatExport.h"
#include "TestApp/AppTest.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"

namespace tlv {
namespace {

using testing::HasSubstr;

class SheetComparison : public AppTest {};

TEST_F(SheetComparison, ADamagedStoredDrawingIsToldAsADifferenceAndIsKeptAsItWas)
{
    const SampleHouse house = openSampleHouse();
    const std::string drawing =
        writeFlatDrawings(FlatKind::KRZ, {flattenView(*document().getElement<DBViewSheet>(house.sheet))});
    const ScratchFolder folder;
    const FilePath path = folder / "A101.krz";
    // False stands for no difference: here because the file is missing and gets stored, in the
    // second call because it matches.
    EXPECT_FALSE(storeOrCompareDrawing("A101", path, drawing));
    EXPECT_EQ(FileUtil::readFile(path), drawing);
    EXPECT_FALSE(storeOrCompareDrawing("A101", path, drawing));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    Mutator mutator;
    for (int round = Mutator::rounds(300); round > 0; --round) {
        const std::string damaged = mutator.damage(drawing);
        FileUtil::memoryToFile(damaged, path);
        const bool differs = storeOrCompareDrawing("A101", path, drawing);
        const std::vector<std::string> errors = takeErrors();
        // Random damage need not amount to a difference, so both answers are accepted, but the
        // error count has to fit the answer.
        ASSERT_EQ(errors.size(), differs ? 1U : 0U);
        if (differs) {
            ASSERT_THAT(errors.front(), HasSubstr("The sheet A101 differs from its stored drawing at line "));
        }
        ASSERT_EQ(FileUtil::readFile(path), damaged);
    }
}

} // namespace
} // namespace tlv
