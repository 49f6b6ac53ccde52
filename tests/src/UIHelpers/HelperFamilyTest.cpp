/*
 * Checks the helper objects that answer interface questions for an element: pick rank, controls,
 * double click, box selection, snapping and table cells. A helper is created from an element or
 * its id, and the class registered nearest to the element's own decides which kind it is. Test
 * classes cover the choice of a helper, and the sample house supplies real elements for the rest.
 * Helpers can outlive their element, so what they say after a deletion is tested too.
 */
#include "TestApp/AppTest.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/DoubleClickOptions.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Elements/SketchFacts.h"
#include "TalvoDB/Snapping/SnapReferences.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/TableView.h"
#include "TalvoUI/UIHelpers/CellInterfaceDMHelper.h"
#include "TalvoUI/UIHelpers/DMHelper.h"
#include "TalvoUI/UIHelpers/HostedHelperUI.h"
#include "TalvoUI/UIHelpers/MoveHelperUI.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using Helpers = AppTest;

// Has no helper registered for itself, so the search must climb to TestElement. As a cell owner it
// also brings in the helpers of its cells.
class DerivedElement : public TestElement, public CellOwner {
    TLV_RUNTIME_CLASS(DerivedElement, TestElement);

public:
    void visitCellInterfaces(const std::function<void(const CellInterface&)>& visit) const override;
};

class GripCell : public CellInterface {
    TLV_RUNTIME_CLASS(GripCell, CellInterface);
};

// Defined down here because GripCell is declared after the class. The plain cell has no helper of
// the test's, so just the second one adds a control.
void DerivedElement::visitCellInterfaces(const std::function<void(const CellInterface&)>& visit) const
{
    visit(CellInterface());
    visit(GripCell());
}

// Returns a rank that differs from the default 0, which shows whether this class was chosen.
struct RankedHelper : DMHelper {
    using DMHelper::DMHelper;
    int getPickRank_(const Element*) const override { return 7; }
};

struct GripCellHelper : CellInterfaceDMHelper {
    using CellInterfaceDMHelper::CellInterfaceDMHelper;
    void createControls_(ADocument*, Arr<ElementId>* controlIds, ElementId, const GView*,
                         RestrictTempElemCreation) const override
    {
        // The id is made up and no element stands behind it; finding it in the list is proof
        // enough that the cell's helper was asked.
        controlIds->emplace_back(42);
    }
};

TEST_F(Helpers, TheNearestRegisteredClassServesForAsLongAsItIsRegistered)
{
    Element* element = &add<DerivedElement>();
    {
        // Registered for the base class while the element is of the derived one. Both
        // registrations last until the end of this block.
        const HelperFactory<RankedHelper, TestElement> ranked;
        const HelperFactory<GripCellHelper, GripCell> cells;
        EXPECT_EQ(DMHelper::createHelper(element)->getPickRank(element), 7);
        // The view isn't a TestElement, so it keeps the default rank although the same element is
        // passed in.
        EXPECT_EQ(DMHelper::createHelper(&view())->getPickRank(element), 0);

        Arr<ElementId> controls;
        DMHelper::createHelper(element)->createControls(&document(), &controls, {}, nullptr, {});
        EXPECT_THAT(controls, ElementsAre(ElementId(42)));
    }
    // With the factories gone, a newly created helper falls back to the default rank.
    EXPECT_EQ(DMHelper::createHelper(element)->getPickRank(element), 0);
    EXPECT_THROW(DMHelper::createHelper(element)->getPickRank(nullptr), ArgumentNullException);
    // No helper of this kind fits the element, so the result is null; the same holds below for an
    // id without an element.
    EXPECT_FALSE(HostedHelperUI::createHelper(element));
    EXPECT_FALSE(DMHelper::createHelper(&document(), ElementId(9999)));
}

TEST_F(Helpers, OneWhoseElementIsGoneWarnsAndGivesTheNeutralAnswer)
{
    const SampleHouse house = openSampleHouse();
    const Pick pick(house.planViewport);
    // Both helpers are made while their elements exist, for creating one from a missing id would
    // give null.
    const auto direct = DMHelper::createHelper(&document(), house.sofa);
    const auto moving = MoveHelperUI::createHelper(&document(), house.planViewport);
    edit([&] { document().deleteElementsAndChildren({house.sofa, house.planViewport}); });

    WarningLog warnings;
    Owner<PickFilter> filter;
    // Deleted elements lead to a warning and an answer that does nothing, not to an exception. The
    // three calls produce the three warnings below in the same order.
    EXPECT_EQ(direct->getDoubleClickCommand(&document(), Pick(house.sofa)), Cmd::None);
    EXPECT_FALSE(direct->useDetailPresentationPickRanking());
    EXPECT_FALSE(moving->doesSimpleSnapping(&pick, &filter));
    EXPECT_THAT(warnings.take(),
                ElementsAre("Can't get the Element", "Can't get the Element", "Where is the Viewport?"));

    document().getUndoMgr().undo();
    // The same helper works again after the undo, so it must look its viewport up anew instead of
    // relying on what it found before.
    EXPECT_TRUE(moving->doesSimpleSnapping(&pick, &filter));
}

TEST_F(Helpers, ADoubleClickDoesWhatTheOptionsSayForItsKindOfElement)
{
    using enum DoubleClickTarget;
    using enum DoubleClickAction;
    const SampleHouse house = openSampleHouse();
    edit([&] {
        // Gives the sofa a sketch by setting facts alone; the note merely lends its id.
        document().getElement(house.sofa)->setFact(SketchFacts::canHaveSketch, true);
        document().getElement(house.sofa)->setFact(SketchFacts::sketchId, house.note);
    });
    const auto commandOn = [&](ElementId id) {
        return DMHelper::createHelper(&document(), id)->getDoubleClickCommand(&document(), Pick(id));
    };
    const struct {
        ElementId element;
        DoubleClickTarget target;
        DoubleClickAction action;
        CoreId command;
    } cases[] = {
        {house.frontDoor, Family, EditType, Cmd::EditType},
        {house.southWall, Family, EditType, Cmd::None},
        {house.sofa, SketchedElement, EditSketch, Cmd::EditSketch},
        {house.sofa, SketchedElement, Nothing, Cmd::None},
        {house.planViewport, ViewOnSheet, ActivateView, Cmd::ActivateView},
        {house.planViewport, ViewOnSheet, EditType, Cmd::None},
        {house.frontDoor, Family, EditFamily, Cmd::EditFamily},
    };
    for (const auto& [element, target, action, command] : cases) {
        // The option is global and stays set until a later row changes it, so the order of the
        // rows matters for what follows the loop.
        DoubleClickOptions::setAction(target, action);
        EXPECT_EQ(commandOn(element).value(), command.value()) << element;
    }

    // The last row has left families on EditFamily, which would open the door's family. The
    // journal's directive overrides that, and the command becomes None.
    PlayedJournal journal("DisableEditFamilyOnDoubleClick true");
    journal.playAll();
    EXPECT_EQ(commandOn(house.frontDoor), Cmd::None);
}

TEST_F(Helpers, AWindowPassesOverTheMembersOfAGroupThatTheViewShows)
{
    const SampleHouse house = openSampleHouse();
    const auto member = DMHelper::createHelper(&document(), document().elements().membersOf(house.diningGroup).front());
    // The member is passed over in a view that shows the group. On the sheet, and for the sofa
    // outside the group, nothing is held back.
    EXPECT_TRUE(member->dontBoxSelect(&view()));
    EXPECT_FALSE(member->dontBoxSelect(document().getElement<DBView>(house.sheet)));
    EXPECT_FALSE(DMHelper::createHelper(&document(), house.sofa)->dontBoxSelect(&view()));
}

TEST_F(Helpers, OnlyAFaceWithAPatternOffersItsLinesForSnapping)
{
    const SampleHouse house = openSampleHouse();
    const auto referencesOf = [&](const Pick& pick) {
        OwnerArr<SegInPlaneRef> references;
        Owner<SnapMoveFilter> filter;
        const Err err = MoveHelperUI::createHelper(&document(), pick.getElementId())
                            ->getSnapRefsAndFilter(&pick, {}, &references, &filter);
        // The filter and the error code have to agree: success comes with a filter, and "not
        // applicable" leaves it empty.
        EXPECT_EQ(err, filter ? Err::Success : Err::NotApplicable);
        return references.size();
    };
    // A pick of the whole roof names no face and gives nothing. Face 0 of the wall has no pattern,
    // while face 2 of the roof has one and offers a single reference.
    EXPECT_EQ(referencesOf(Pick(house.roof)), 0u);
    EXPECT_EQ(referencesOf(Pick(house.southWall, 0)), 0u);
    EXPECT_EQ(referencesOf(Pick(house.roof, 2)), 1u);
}

TEST_F(Helpers, EditingATypeParameterInAScheduleIsConfirmedFirst)
{
    const SampleHouse house = openSampleHouse();
    // One row for the door and two columns: column 0 is the sill height, which belongs to the
    // single door, and column 1 is the width, which belongs to its type.
    const auto& table = add<TableView>(Arr<ElementId>{house.frontDoor},
                                       Arr<ElementId>{Param::sillHeight.getId(), Param::width.getId()});
    const auto mayEdit = [&](SectionType::Enum section, int row, int column) {
        return DLLAccess_TalvoUI::getInstance()->testCellAndPromptToEditTypeParameter(&table, section, row, column);
    };
    DialogScript dialogs;
    // No answers are queued yet, so neither the sill height nor the header cell may ask.
    EXPECT_TRUE(mayEdit(SectionType::Body, 0, 0));
    EXPECT_TRUE(mayEdit(SectionType::Header, 0, 1));

    // The width changes the type and is asked about on both calls: Ok allows the edit and Cancel
    // forbids it.
    dialogs.press(ButtonId::Ok).press(ButtonId::Cancel);
    EXPECT_TRUE(mayEdit(SectionType::Body, 0, 1));
    EXPECT_FALSE(mayEdit(SectionType::Body, 0, 1));
    EXPECT_THAT(dialogs.last().text, testing::HasSubstr("Entrance Door"));

    // The table has one row and two columns, so row 1 and column 2 lie just past the end. A
    // section outside the enum is refused as well.
    EXPECT_THROW(mayEdit(SectionType::Enum(2), 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(mayEdit(SectionType::Body, 1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(mayEdit(SectionType::Body, 0, 2), ArgumentOutOfRangeException);
}

} // namespace
} // namespace tlv
