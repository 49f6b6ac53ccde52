/*
 * Tests which elements can be selected, which count as pinned, and how the selection options are
 * stored. The first three tests set facts, owners or categories on elements and then ask
 * ModScopeUtil or SelectionUIOptions for a verdict. The last one toggles options by command and
 * follows them through the profile and the journal.
 */
#include "ScopeTest.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TestBase/TestJournal.h"

namespace tlv {
namespace {

using Selectable = ScopeTest;

TEST_F(Selectable, RulesRefuseWhatTheUserMayNotReach)
{
    const ElementId legend = add<DBView>(ViewType::Legend).getId();
    const auto allowed = [&](ElementId view = {}, bool viewSpecific = false) {
        return ModScopeUtil::isSelectionAllowed(&document(), a, true, view, viewSpecific);
    };
    EXPECT_TRUE(allowed());

    const std::function<void(Element&)> refusals[] = {
        [](Element& e) { e.setFact(SelectionFacts::unplaced, true); },
        [](Element& e) { e.setFact(SelectionFacts::inUserInaccessibleFamily, true); },
        [](Element& e) { e.setFact(SelectionFacts::excluded, true); },
        [](Element& e) { e.setCategoryId(CAT_DuctCurvesCenterLine); },
        [](Element& e) { e.setCategoryId(CAT_Viewports); },
        [&](Element& e) { e.setOwnerDBView(legend); },
    };
    for (const auto& refusal : refusals) {
        // Never committed, so it is rolled back at the end of each round. Every refusal is thus
        // tried on an element that would otherwise be allowed, and the streamed pointer difference
        // names the failing case by its index.
        const Transaction rolledBack(TransactionIdentity(), &document());
        refusal(element(a));
        EXPECT_FALSE(allowed()) << &refusal - refusals;
    }

    // Committed this time. The owned element is allowed for its own view or when no view is given,
    // provided that view-specific elements are asked for, and refused for another view.
    edit([&] { element(a).setOwnerDBView(legend); });
    EXPECT_TRUE(allowed(legend, true));
    EXPECT_TRUE(allowed({}, true));
    EXPECT_FALSE(allowed(view().getId(), true));
}

TEST_F(Selectable, InstancesOfATypeAreFoundInTheModelOrInOneView)
{
    const SampleHouse house = openSampleHouse();
    const auto instances = [&](ElementId type, DBView* view) {
        Arr<ElementId> found;
        // The count is returned apart from the list, so the two are compared on every call.
        const int count = ModScopeUtil::getSelectableElementsWithGivenType(&document(), type, view, false, &found);
        EXPECT_EQ(count, std::ssize(found));
        return found;
    };
    const ElementId doorType = element(house.frontDoor).getTypeId();
    const ElementId standIn = add().getId();
    setFact(standIn, SelectionFacts::surrogateFor, doorType);

    EXPECT_THAT(instances(doorType, nullptr), ElementsAre(house.frontDoor));
    EXPECT_THAT(instances(standIn, &view()), ElementsAre(house.frontDoor));
    EXPECT_THAT(instances(doorType, document().getElement<DBView>(house.upperPlan)), IsEmpty());
    EXPECT_THAT(instances(ElementId(99999), nullptr), IsEmpty());
    // Other viewports may share the type, so the list only has to contain this one.
    EXPECT_THAT(instances(element(house.planViewport).getTypeId(), nullptr), testing::Contains(house.planViewport));

    // While this option is being edited the door is no longer found, but the veranda roof may
    // still be selected.
    DesignOptionMgr::of(document()).onStartOptionEdit(house.secondaryOption);
    EXPECT_THAT(instances(doorType, nullptr), IsEmpty());
    EXPECT_TRUE(ModScopeUtil::isSelectionAllowed(&document(), house.verandaRoof, true, {}, false));
}

TEST_F(Selectable, APinHoldsThroughOwnersAndGroupsAndACycleEnds)
{
    const auto pinned = [&] { return SelectionUIOptions::elementSelectsAsPinned(&document(), &element(a)); };
    // Builds a ring through three kinds of link: a to b as stairs owner, b to c as group, and c
    // back to a as family owner. With no pin anywhere the search has to end and answer false.
    setFact(a, SelectionFacts::stairsOwnerId, b);
    edit([&] { element(b).setGroupId(c); });
    setFact(c, SelectionFacts::familyOwnerId, a);
    EXPECT_FALSE(pinned());

    // The pin is two links away from the element that is asked about. In stairs edit mode, set
    // below, it no longer counts.
    edit([&] { element(c).setPinned(true); });
    EXPECT_TRUE(pinned());
    document().setFact(SelectionFacts::inStairsEditMode, true);
    EXPECT_FALSE(pinned());
}

TEST_F(Selectable, TheOptionsAreToggledKeptAndReplayed)
{
    EXPECT_FALSE(commandState(Cmd::SelectByFace).isChecked());
    command(Cmd::SelectByFace);
    command(Cmd::SelectLinks);
    EXPECT_TRUE(UIHook::isUIFaceSelectionEnabled());
    // The default passed is 0, so a 1 can only come from the stored entry.
    EXPECT_EQ(getOptions()->getProfileInt("Selection", "AllowFaceSelection", 0), 1);

    const std::string directives = RecordedJournal().opening();
    EXPECT_THAT(directives, testing::HasSubstr("AllowLinkSelection false\nAllowFaceSelection true\n"
                                               "AllowUnderlaySelection false\nAllowPinnedSelection true\n"));
    // An empty profile brings the defaults back: links on, faces off. Replaying the recorded
    // directives then has to turn both round, which shows that the journal carries the state by
    // itself.
    getOptionsForWrite()->useProfile(Profile());
    EXPECT_TRUE(commandState(Cmd::SelectLinks).isChecked());
    PlayedJournal(directives).playAll();
    EXPECT_FALSE(commandState(Cmd::SelectLinks).isChecked());
    EXPECT_TRUE(commandState(Cmd::SelectByFace).isChecked());
}

} // namespace
} // namespace tlv
