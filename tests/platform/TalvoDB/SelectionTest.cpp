/*
 * Checks how a Selection merges, removes and looks up picks, each of which names a whole element
 * or a part of one. Picks are written as short texts that picksFrom() turns into lists, so each
 * case reads as before, increment and after. CountingSelection counts notifications, which are
 * compared with the returned flag and the revision.
 */
#include "TalvoDB/Selection/Selection.h"

#include "Bedrock/Text/AString.h"
#include "DrawKernel/Nodes/GNode.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

class CountingSelection : public Selection {
public:
    int changes = 0;

private:
    void selectionChanged() override { ++changes; }
};

/// From "1 2 3:7", where 3:7 is the part 7 of element 3.
Arr<Pick> picksFrom(const AString& text)
{
    Arr<Pick> picks;
    for (const AString& word : text.split(u' ')) {
        const Arr<AString> numbers = word.split(u':');
        // Empty words are skipped before numbers[0] is parsed, which lets "" stand for no picks.
        if (word.empty())
            continue;
        const ElementId element(*numbers[0].toInt());
        picks.push_back(numbers.size() == 1 ? Pick(element) : Pick(element, *numbers[1].toInt()));
    }
    return picks;
}

TEST(Selection, MergesInOrderAndNotifiesOncePerChange)
{
    using enum SelectionIncrementMode;
    // Order matters in the results. Toggling "3 1" with "2 3" drops 3, which is there, and appends
    // 2, which is not, giving "1 2". In the first case the repeated 2 and the -1 are left out.
    const struct {
        const char* before;
        SelectionIncrementMode mode;
        const char* increment;
        const char* after;
    } cases[] = {
        {"3 1", Replace, "2 2 -1 5", "2 5"},
        {"3 1", Replace, "3 1", "3 1"},
        {"3 1", Replace, "", ""},
        {"3 1", Add, "2 1 1:4", "3 1 2 1:4"},
        {"3 1", Add, "1", "3 1"},
        {"", Add, "2 1", "2 1"},
        {"3 1 1:4 2", Remove, "1 9", "3 1:4 2"},
        {"3", Remove, "3:4", "3"},
        {"3 1", Toggle, "2 3", "1 2"},
        {"3 1", Toggle, "1 3", ""},
        {"3", Toggle, "", "3"},
    };
    for (const auto& [before, mode, increment, after] : cases) {
        SCOPED_TRACE(std::string(before) + " with " + increment);
        CountingSelection selection;
        Selection other;
        selection.setSelectedPicks(picksFrom(before));
        other.setSelectedPicks(picksFrom(increment));
        // Shows later that a merge leaves copies alone, and keeps the old revision for comparison.
        const Selection copy = selection;
        // Filling the selection may already have notified, so counting starts again just before
        // the merge.
        selection.changes = 0;

        const bool changed = selection.mergeOtherIntoThis(&other, mode);

        EXPECT_TRUE(selection.getPicks() == picksFrom(after));
        // Compares the texts themselves, so a case without a change must spell before and after
        // alike.
        EXPECT_EQ(changed, std::string(before) != after);
        EXPECT_EQ(selection.changes, changed ? 1 : 0);
        EXPECT_EQ(selection.revision() != copy.revision(), changed);
        EXPECT_TRUE(copy.getPicks() == picksFrom(before));
        for (const Pick& pick : picksFrom("1 2 3 5 1:4"))
            EXPECT_EQ(selection.contains(pick), contains(picksFrom(after), pick));
    }
}

TEST(Selection, TellsWholeElementsFromTheirParts)
{
    const ElementId one(1), two(2), three(3);
    Selection selection;
    // Element 2 is picked only by parts, 1 only as a whole and 3 both ways; elements come out in
    // the order of their first pick.
    selection.setSelectedPicks(picksFrom("2:1 1 2:5 3 3:1"));

    Arr<ElementId> picked;
    selection.getAllPickedElements(&picked);
    EXPECT_TRUE(picked == Arr<ElementId>({two, one, three}));
    EXPECT_TRUE(selection.getSelectedElements() == Arr<ElementId>({one, three}));
    EXPECT_FALSE(selection.contains(two));
    EXPECT_TRUE(selection.getPicksForElement(two) == picksFrom("2:1 2:5"));
    // Where a pick was made is no part of it; how it names the whole element is.
    Pick madeSomewhere(one);
    madeSomewhere.setPoint({1, 2, 3});
    EXPECT_TRUE(selection.contains(madeSomewhere));
    EXPECT_FALSE(selection.contains(Pick(one, GNode::noTag, PickLevelKind::CutEdge)));

    // Removing an element takes its parts along, which leaves only the whole of element 1.
    EXPECT_TRUE(selection.removeSelectedElements(Arr<ElementId>{two, three}));
    EXPECT_FALSE(selection.hasPicksForElement(two));
    EXPECT_FALSE(selection.hasPartPicks());
}

TEST(Selection, TakesItsOwnPicksAsArguments)
{
    Selection selection;
    selection.setSelectedPicks(picksFrom("1 2 3"));
    // The argument comes from the very list that the call shortens.
    selection.removeSelected(*selection.getPick(0));
    selection.setSelectedPicks(selection.getPicks());
    EXPECT_TRUE(selection.getPicks() == picksFrom("2 3"));

    // Each pick finds itself in the increment, so toggling removes them all.
    selection.mergeOtherIntoThis(&selection, SelectionIncrementMode::Toggle);
    EXPECT_TRUE(selection.isEmpty());
}

} // namespace
} // namespace tlv
