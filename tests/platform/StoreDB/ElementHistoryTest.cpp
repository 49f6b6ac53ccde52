/*
 * Checks how saves divide a document's life into numbered episodes, and what is remembered of an
 * element for each of them. The fixture's constructor plays two rounds of edits with a save after
 * each, so every test starts with episodes 1 and 2 closed and five element ids whose histories
 * differ. The tests read that state through the element history, the graveyard records and the
 * difference to an earlier version, and two of them go on with an undo or with a copy of the file
 * opened again.
 */
#include "TalvoDB/Worksharing/ElementHistory.h"

#include "StoreDB/ManageDocSave.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using Usage = EpisodeUsage::Bits;

// Flattens the entries to pairs that ElementsAre can compare, in the order in which episodesOf
// gives them. An element that left no history yields an empty list.
std::vector<std::pair<EpisodeId, Usage>> historyOf(const ADocument& document, ElementId id)
{
    std::vector<std::pair<EpisodeId, Usage>> entries;
    for (const ElementEpisode& entry : elementHistoryOf(document).episodesOf(id))
        entries.emplace_back(entry.episode, entry.usage);
    return entries;
}

constexpr Usage created = EpisodeUsage::Created, changed = EpisodeUsage::Changed, deleted = EpisodeUsage::Deleted;

/// Two saves of a small model: the first makes its elements, the second changes them in every way there is.
class ElementHistoryTest : public testing::Test {
protected:
    ElementHistoryTest()
    {
        kept = document.add(1.0).getId();
        doomed = document.add(2.0).getId();
        // Changed in the episode that made it, it counts as made there.
        document.edit([&] { document->getElement(doomed)->setName("Doomed"); });
        save();

        // Made and deleted between the same two saves, so both bits land in a single entry of
        // episode 2.
        const ElementId brief = document.add(3.0).getId();
        document.edit([&] { document->deleteElementsAndChildren({brief}); });
        briefOne = brief;
        document.edit([&] { document->getElement<TestElement>(kept)->setValue(5); });
        document.edit([&] { document->deleteElementsAndChildren({doomed}); });
        // A deletion that is rolled back, and a new element that is undone, leave nothing behind.
        {
            Transaction rolledBack(TransactionIdentity(), document.get());
            document->deleteElementsAndChildren({kept});
            rolledBack.rollBack();
        }
        added = document.add(4.0).getId();
        // undo(1) takes back one step, the adding of this element, and leaves `added` alone. The
        // id is kept although its element is gone, so that the tests can ask for its history.
        undone = document.add(6.0).getId();
        document->getUndoMgr().undo(1);
        save();
    }

    // Checks with EXPECT_TRUE because the ASSERT_ macros need a function that returns void. The
    // episode just ended stands last in the list, and back() needs that list not to be empty.
    EpisodeId save()
    {
        EXPECT_TRUE(ManageDocSave::doSaveDocumentFile(*document, path));
        return DocumentHistoryAccess(*document).ptr()->getAllEpisodeIds(nullptr, false).back();
    }

    // Members are built in this order and destroyed in reverse: path is made from folder, and the
    // document is gone before the folder that holds its file.
    ScratchFolder folder;
    FilePath path = folder / "history.tlx";
    TestDocument document;
    ElementId kept, doomed, briefOne, added, undone;
};

TEST_F(ElementHistoryTest, EachSaveEndsAnEpisodeThatStampsWhatItDidToEachElement)
{
    EXPECT_THAT(DocumentHistoryAccess(*document).ptr()->getAllEpisodeIds(nullptr, false), ElementsAre(1, 2));
    EXPECT_THAT(historyOf(*document, kept), ElementsAre(std::pair(1, created), std::pair(2, changed)));
    EXPECT_THAT(historyOf(*document, doomed), ElementsAre(std::pair(1, created), std::pair(2, deleted)));
    EXPECT_THAT(historyOf(*document, briefOne), ElementsAre(std::pair(2, created | deleted)));
    EXPECT_THAT(historyOf(*document, added), ElementsAre(std::pair(2, created)));
    EXPECT_TRUE(historyOf(*document, undone).empty());

    // One list for whatever episode 2 touched: a change, a deletion, an element that came and
    // went, and a creation.
    const Arr<ElementId> second = elementHistoryOf(*document).elementsOfEpisode(2);
    EXPECT_THAT(second, ElementsAre(kept, doomed, briefOne, added));

    const GraveyardRec* rec = elementHistoryOf(*document).graveyardRec(doomed);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->className, "TestElement");
    EXPECT_EQ(rec->name, "Doomed");
    EXPECT_EQ(rec->deletedIn, 2);
    // No record for either: the deletion of `kept` was rolled back, and `undone` went by undo.
    EXPECT_FALSE(elementHistoryOf(*document).graveyardRec(kept));
    EXPECT_FALSE(elementHistoryOf(*document).graveyardRec(undone));
    Arr<std::int64_t> withEpisode;
    // `kept` and `added` belong to episode 2 as well but still live, so the visit passes them by.
    elementHistoryOf(*document).visitGraveyardRecsWithEpisode(
        2, [&](const GraveyardRec& each) { withEpisode.push_back(each.id); });
    EXPECT_THAT(withEpisode, ElementsAre(doomed.value(), briefOne.value()));
}

TEST_F(ElementHistoryTest, TheDifferenceToAVersionLeavesOutWhatCameAndWentSince)
{
    const Episode& first = *DocumentHistoryAccess(*document).ptr()->getEpisode(1);
    // briefOne was made and deleted after episode 1, so neither end of the comparison knows it and
    // it is in none of the three lists.
    const DocumentDifference sinceFirst = getChangedElements(*document, first.guid);
    EXPECT_THAT(sinceFirst.created, ElementsAre(added));
    EXPECT_THAT(sinceFirst.modified, ElementsAre(kept));
    EXPECT_THAT(sinceFirst.deleted, ElementsAre(doomed));
    EXPECT_FALSE(isValidVersionGUID(*document, GUIDvalue::generate()));

    // Undoing past the save changes the document against its latest version, before any new save.
    const Episode& second = *DocumentHistoryAccess(*document).ptr()->getEpisode(2);
    EXPECT_TRUE(getChangedElements(*document, second.guid).deleted.empty());
    // The save did not end the undo history: this step takes back the adding of `added`, made
    // before the second save.
    ASSERT_TRUE(document->getUndoMgr().undo(1));
    EXPECT_THAT(getChangedElements(*document, second.guid).deleted, ElementsAre(added));
    // Episode 0 stands for what happened since the last save; the entry gets its real number when
    // the next save ends the episode.
    EXPECT_THAT(historyOf(*document, added), ElementsAre(std::pair(2, created), std::pair(0, deleted)));
}

TEST_F(ElementHistoryTest, TheFileKeepsTheEpisodesAndTheGraveyard)
{
    document.edit([&] { document->getElement<TestElement>(added)->setValue(8); });
    const FilePath copy = folder / "copy.tlx";
    // saveModel writes a copy without ending an episode, so the reopened file still counts 1 and 2
    // and carries the pending change under 0.
    ASSERT_TRUE(saveModel(*document, copy));
    const TestDocument reopened(openModel(copy).value());

    const DocumentHistory& history = *DocumentHistoryAccess(*reopened).ptr();
    ASSERT_THAT(history.getAllEpisodeIds(nullptr, false), ElementsAre(1, 2));
    EXPECT_EQ(history.getEpisode(2)->guid, DocumentHistoryAccess(*document).ptr()->getEpisode(2)->guid);
    EXPECT_THAT(historyOf(*reopened, doomed), ElementsAre(std::pair(1, created), std::pair(2, deleted)));
    EXPECT_THAT(historyOf(*reopened, added), ElementsAre(std::pair(2, created), std::pair(0, changed)));
    ASSERT_TRUE(elementHistoryOf(*reopened).graveyardRec(doomed));
    EXPECT_EQ(elementHistoryOf(*reopened).graveyardRec(doomed)->name, "Doomed");

    // Opening is no change, and the next save goes on counting.
    EXPECT_TRUE(ManageDocSave::doSaveDocumentFile(*reopened, copy));
    // The pending entry moved from 0 to 3 instead of being listed twice.
    EXPECT_THAT(historyOf(*reopened, added), ElementsAre(std::pair(2, created), std::pair(3, changed)));
    EXPECT_THAT(elementHistoryOf(*reopened).elementsOfEpisode(3), ElementsAre(added));
}

} // namespace
} // namespace tlv
