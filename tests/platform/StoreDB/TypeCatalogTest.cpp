/*
 * Checks the path from a family's types to a comma-separated text file and back. The fixture
 * builds a family document with two door types; a test then writes the catalogue or composes its
 * text, hands it to `read()`, and looks the types up again by name through `type()`. Successive
 * reads within one test work on the same family, so what one read took in is the starting point of
 * the next unless it is undone. Refused input is checked from two sides: the reason must name the
 * trouble, and the family must be as it was.
 */
#include "Bedrock/Files/FileUtil.h"
#include "ShapeKit/Lengths.h"
#include "StoreDB/Families/FamilyFileUtils.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tlv {
namespace {

using testing::HasSubstr;

/// A door family with two types, as a family document holds it.
class TypeCatalogTest : public testing::Test {
protected:
    TypeCatalogTest()
    {
        family.edit([&] {
            // The comma in the second name is there on purpose: it makes the writer quote that
            // cell and the reader put it together again. Widths are in metres here, while the
            // catalogue gives them in millimetres, so 0.9 becomes 900.
            for (const auto& [name, width] : {std::pair{"Single", 0.9}, std::pair{"Wide, Double", 1.6}}) {
                const FamilyShape shape{FamilyForm::Door, meters(width), meters(0.2), meters(2.1)};
                family->add<FamilySymbol>(CAT_Doors, "Door", name, shape);
            }
            own = FamilyBase::adoptOwnFamily(*family);
        });
    }

    // Searches the ids that the family lists at the moment of the call, so a type that a read has
    // just added is found too. A missing name throws instead of giving null, which ends the test
    // with that name in the message.
    FamilySymbol& type(const char* name) const
    {
        for (const ElementId id : own->getSymbolIds()) {
            if (auto* symbol = family->getElement<FamilySymbol>(id); symbol->getName() == AString(name))
                return *symbol;
        }
        throw std::runtime_error(std::string("no type ") + name);
    }

    // Goes through a real file, overwritten at each call, because the reasons quote its name: the
    // expected texts say "Door.txt" only since `catalog` is called that.
    Err read(const std::string& text, AString* reason = nullptr)
    {
        FileUtil::memoryToFile(text, catalog);
        return FamilyFileUtils::readTypesFromTextCatalog(*family, own->getId(), catalog, true, true, nullptr, reason);
    }

    TestDocument family{DocumentKind::Family};
    FamilyBase* own = nullptr;
    ScratchFolder scratch;
    FilePath catalog = scratch / "Door.txt";
};

TEST_F(TypeCatalogTest, AFamilyDocumentsOwnFamilyNamesTheSizesOfItsTypes)
{
    EXPECT_EQ(getOwnerFamilyBase(family.get()), own);
    EXPECT_EQ(own->getSymbolIds().size(), 2u);
    // The two are width and height; the depth of 0.2 given to each shape is no parameter, and so
    // it makes no column in the written catalogue either.
    EXPECT_EQ(own->getDefaultParams().getNumNamedParams(), 2); // a door takes the depth of its wall
    TestDocument project;
    EXPECT_EQ(getOwnerFamilyBase(project.get()), nullptr);
}

TEST_F(TypeCatalogTest, WhatIsWrittenReadsBackAndAnEditedValueIsTaken)
{
    ASSERT_EQ(FamilyFileUtils::writeTypesToTextCatalog(*family, *own, catalog, "Door"), Err::Success);
    const std::string written = *FileUtil::readFile(catalog);
    EXPECT_EQ(written, "Type,Width (mm),Height (mm)\nSingle,900,2100\n\"Wide, Double\",1600,2100\n");

    std::string edited = written;
    // The first "900" in the text is the width in Single's row: the heading has no digits, and
    // neither 1600 nor 2100 contains it.
    edited.replace(edited.find("900"), 3, "950");
    edited += "Narrow,700,2000\n";
    ASSERT_EQ(read(edited), Err::Success);
    EXPECT_NEAR(type("Single").getWidth(), millimeters(950), 1e-9);
    EXPECT_NEAR(type("Narrow").getHeight(), millimeters(2000), 1e-9);
    EXPECT_EQ(type("Narrow").getFamilyName(), own->getName());
    // Three types: Single was changed in place, the quoted one matched its existing type instead
    // of making a second, and Narrow is new.
    EXPECT_EQ(own->getSymbolIds().size(), 3u);

    // Units of the heading, and the catalog of an earlier version without any.
    ASSERT_EQ(read("Type,Width (cm),Height\nSingle,80,2000\n"), Err::Success);
    // 80 under a heading in cm is 800 mm, while the height of 2000 under a heading without a unit
    // is read as millimetres.
    EXPECT_NEAR(type("Single").getWidth(), millimeters(800), 1e-9);
    EXPECT_NEAR(type("Single").getHeight(), millimeters(2000), 1e-9);
}

TEST_F(TypeCatalogTest, ABrokenCatalogChangesNothingAndNamesItsLine)
{
    const struct {
        const char* text;
        const char* reason;
    } broken[] = {
        {"Type,Width (mm)\nSingle,800\nWide,zero\n", "Line 3 of Door.txt: \"zero\" is no size"},
        {"Type,Width (mm)\nSingle,800\n\nNew,900,1\n", "Line 4 of Door.txt: it has 3 cells where the first line has 2"},
        {"Type,Depth (mm)\nSingle,800\n", "Line 1 of Door.txt: \"Depth\" is no parameter of the family"},
        {"Type,Width (yd)\n", "the unit of \"Width\""},
        {"Type,Width,width\n", "named twice"},
        {"Type,Width\nSingle,800\nSingle,900\n", "Line 3 of Door.txt: the type Single is listed twice"},
        {"Type,Width\n\"Single,800\n", "Line 2 of Door.txt: a quote is not closed"},
        {"Type,Width\nSingle,-5\n", "Line 2"},
        {"Type,Width\nHuge,1e12\n", "Line 2"},
        {"\xff\xfe", "is not UTF-8"},
        {"", "is empty"},
    };
    // Compared exactly, not within a tolerance, because a refused catalogue must not have written
    // the width at all: 800 in a good first row must leave 0.9 m as it was.
    const double width = type("Single").getWidth();
    for (const auto& [text, reason] : broken) {
        AString why;
        EXPECT_EQ(read(text, &why), Err::BadInput) << text;
        EXPECT_THAT(why.utf8(), HasSubstr(reason)) << text;
        EXPECT_EQ(type("Single").getWidth(), width) << text;
        EXPECT_EQ(own->getSymbolIds().size(), 2u) << text;
    }
    AString why;
    EXPECT_EQ(FamilyFileUtils::readTypesFromTextCatalog(*family, own->getId(), scratch / "gone.txt", true, true,
                                                        nullptr, &why),
              Err::BadInput);
    EXPECT_THAT(why.utf8(), HasSubstr("gone.txt cannot be read"));
}

TEST_F(TypeCatalogTest, ADamagedCatalogIsTakenWithSoundSizesOrRefusedWholeWithItsReason)
{
    ASSERT_EQ(FamilyFileUtils::writeTypesToTextCatalog(*family, *own, catalog, "Door"), Err::Success);
    // The added rows give the damage more to hit: a type that the family lacks, and a name with
    // doubled quotes, which reads as Tall "B".
    const std::string good = *FileUtil::readFile(catalog) + "Narrow,700,2000\n\"Tall \"\"B\"\"\",800,2400\n";
    // Each catalogue meets the family of two types: what one takes in is undone before the next, so that a round
    // costs the same however many came before it.
    const KeptModel before(*family);
    Mutator mutator;
    for (int round = Mutator::rounds(300); round > 0; --round) {
        const std::string damaged = mutator.damage(good);
        // A catalogue may be accepted and still change nothing, leaving no undo step. Comparing
        // with this count keeps the undo below from taking back an earlier step, such as the one
        // that built the family.
        const int steps = family->getUndoMgr().undoCount();
        AString why;
        if (read(damaged, &why) != Err::Success) {
            ASSERT_THAT(why.utf8(), HasSubstr("Door.txt")) << damaged;
            // A refusal must leave the whole model as it was, not just the types, hence the
            // comparison with the kept model.
            ASSERT_EQ(before.changesIn(*family), "") << "refused with: " << why.utf8() << '\n' << damaged;
            continue;
        }
        for (const ElementId id : own->getSymbolIds()) {
            const auto* symbol = family->getElement<FamilySymbol>(id);
            ASSERT_FALSE(symbol->getName().empty()) << damaged;
            // The finite check stands beside the comparison because an infinite size is greater
            // than zero and would pass that alone.
            for (const double size : {symbol->getWidth(), symbol->getHeight()})
                ASSERT_TRUE(std::isfinite(size) && size > 0) << symbol->getName().utf8() << '\n' << damaged;
        }
        if (family->getUndoMgr().undoCount() > steps) {
            ASSERT_TRUE(family->getUndoMgr().undo());
        }
        ASSERT_EQ(before.changesIn(*family), "") << "after the undo of what was taken from\n" << damaged;
    }
}

} // namespace
} // namespace tlv
