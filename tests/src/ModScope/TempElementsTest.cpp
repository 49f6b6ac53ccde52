/*
 * Tests the temporary control elements that accompany a selection. OneControlHelper adds one
 * transient element for every call and notes the view and the restriction it was given, so the
 * tests can tell both how many controls exist and what they were built for. The fixture ties this
 * helper to TestElement and compares the scope's service ids with the transients in the document.
 */
#include "ScopeTest.h"

#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoHost/BasicsUI/SelectionTransients.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

namespace tlv {
namespace {

struct ControlRequest {
    ElementId view;
    RestrictTempElemCreation restriction;
};
// Outlives the tests and their helpers, so the fixture's constructor empties it.
Arr<ControlRequest> controlRequests;

class OneControlHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation restriction) const override
    {
        controlRequests.push_back({view, restriction});
        auto control = std::make_unique<Element>();
        // Has to come before the element is added. The document then takes ownership, and only the
        // id goes back to the caller.
        control->setTransientBeforeAddingToDocument();
        controlIds->push_back(document->addElement(std::move(control)));
    }
};

class TempElements : public ScopeTest {
protected:
    TempElements() { controlRequests.clear(); }

    std::size_t controlCount()
    {
        // Walks the whole document instead of asking the scope, so a control left behind or an id
        // without an element fails at any count.
        const Arr<ElementId> all = document().elements().all();
        Set<ElementId> transients;
        std::copy_if(all.begin(), all.end(), std::inserter(transients, transients.end()),
                     [&](ElementId id) { return element(id).isTransient(); });
        EXPECT_EQ(scope().getServiceElemIds(), transients);
        return transients.size();
    }

    const HelperFactory<OneControlHelper, TestElement> factory;
};

TEST_F(TempElements, ComeAndGoWithTheSelectionWithinTheLimitsSet)
{
    select({a});
    EXPECT_EQ(controlCount(), 1u);
    select({a, b});
    EXPECT_EQ(controlCount(), 0u);
    // Without this option two elements get no controls; with it three elements get one each.
    SelectionUIOptions::getSelectionUIOptions()->setActivateControlsAndDimensionsOnMultiSelect(true);
    select({a, b, c});
    EXPECT_EQ(controlCount(), 3u);
    {
        // While this lives, even a single element gets no controls.
        const RestrictExpensiveUpdatesScope bulk(&document(), true);
        select({a});
        EXPECT_EQ(controlCount(), 0u);
    }

    edit([&] {
        // The three elements of the fixture come on top, so the selection is over the limit by 3
        // and gets no controls until they are forced.
        for (int i = 0; i < SelectionTransients::maxPicksWithControls; ++i)
            document().add<TestElement>();
    });
    select(document().idsOf<TestElement>());
    EXPECT_EQ(controlCount(), 0u);
    scope().forceExpensiveUpdate(view().getId(), &gView());
    EXPECT_EQ(controlCount(), selectedIds().size());
    EXPECT_EQ(scope().getExpensiveUpdatesRestrictionLevel(), ExpensiveUpdatesRestriction::Low);

    edit([&] { document().deleteElementsAndChildren(selectedIds()); });
    EXPECT_EQ(controlCount(), 0u);
}

TEST_F(TempElements, AreBuiltOnceForTheGivenViewAndFollowTheActiveOneWithTheirRestrictions)
{
    using enum RestrictTempElemCreation;
    const ElementId first = view().getId();
    DBView& second = add<DBView>(ViewType::Drafting);

    // The view given here is not the active one, and the controls have to be built for it, once.
    scope().setSelectedWithCtx(a, {second.getId(), nullptr, Default | NoDialogBars});
    ASSERT_EQ(controlRequests.size(), 1u);
    EXPECT_EQ(controlRequests.back().view, second.getId());

    // Going to the other view first makes the return a real change of view. The controls are then
    // built for the first view, with the restriction given at selection.
    openView(second);
    openView(first);
    EXPECT_EQ(controlRequests.back().view, first);
    EXPECT_EQ(controlRequests.back().restriction, Default | NoDialogBars);

    // The helper receives Default alone: Combine is not passed on, and the earlier NoDialogBars no
    // longer applies.
    ModScopeTempElemUpdate::forceUpdateTempElements(&document(), first, nullptr, Combine | Default);
    EXPECT_EQ(controlRequests.back().restriction, Default);
    EXPECT_EQ(controlCount(), 1u);

    // Held by reference, because scope() would give that of the newly opened document. The scope
    // left behind loses its controls but not its selection.
    ModScope& left = scope();
    openDocument();
    EXPECT_THAT(left.getServiceElemIds(), IsEmpty());
    EXPECT_TRUE(left.contains(a));
}

TEST_F(TempElements, WhatBelongsToAnElementIsHighlightedWithIt)
{
    setFact(a, SelectionFacts::centerLineId, b);
    select({a});
    EXPECT_THAT(scope().getSelectionToHilite()->getSelectedElements(), ElementsAre(a, b));
    select({c});
    // With nothing to add, the scope itself is returned, hence the comparison of pointers.
    EXPECT_EQ(scope().getSelectionToHilite(), &scope());
}

} // namespace
} // namespace tlv
