/*
 * Plays two users of one shared model inside a single process: Ana's document becomes the central
 * file, and Ben opens a copy of it. A change goes from an edit in one copy through its session's
 * `synchronize` into the central, and reaches the other copy with that one's `reloadLatest` or
 * `synchronize`. The user name is a program-wide option, so a test switches it with `becomeUser`
 * before it acts for the other person. What the session reports through hooks is gathered in the
 * shared list `heard`, while refused edits are caught in a `FailureLog`. Later tests close, move,
 * lock or damage the files to see what a copy keeps.
 */
#include "StoreDB/Worksharing/WorksharingSession.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/Central/SqliteConnection.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocSave.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingUtils.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/DesignOptions/DesignOption.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Paste/CopiedElements.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tlv {
namespace {

/// What the session told the user, in the order it did.
Arr<std::string> heard;

// Gives each test two open copies of one central that hold the same two elements, `wall` with
// value 1 and `door` with value 2. Both pointers belong to Ana's document; Ben's counterparts are
// reached by id through `in()`. The hooks are members, so they are in place before the
// constructor's body runs and catch what the sharing itself reports.
class WorksharingTest : public testing::Test {
protected:
    WorksharingTest()
    {
        // Has to come before the model is shared, since both local copies are created under this
        // folder.
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        becomeUser("ana");
        wall = &anaDocument.add<TestElement>(1.0);
        door = &anaDocument.add<TestElement>(2.0);
        // Makes sure that the model has a view before it is shared, so that the view is part of
        // the central's first version and of Ben's copy.
        anaDocument.edit([&] { ManageDocTemplates::ensureView(*anaDocument); });
        EXPECT_TRUE(anaDocument->isModified());
        // Runs under Ana's name, which makes the already open document her copy; Ben's is opened
        // from the central only afterwards.
        EXPECT_TRUE(WorksharingSession::makeWorkshared(*anaDocument, central));
        becomeUser("ben");
        benDocument = std::make_unique<TestDocument>(WorksharingSession::openCentral(central).get());
        EXPECT_TRUE(benDocument->get());
        // The list outlives the fixture, so this drops both the words of an earlier test and those
        // of the set-up. Tests that expect an exact sequence rely on starting empty.
        heard.clear();
    }

    // Changes the option alone; no document is told. Forgetting the call before a step makes that
    // step run under the name of whoever acted last.
    static void becomeUser(const char* name) { getOptionsForWrite()->writeProfileString("General", "Username", name); }

    ADocument& ana() const { return *anaDocument; }
    ADocument& ben() const { return **benDocument; }
    // Finds the element with the same id in the given document. It dereferences the result, so the
    // element must still be there; after a deletion the tests ask `getElement` and compare with
    // null.
    static TestElement& in(ADocument& document, const TestElement* element)
    {
        return *document.getElement<TestElement>(element->getId());
    }
    static WorksharingSession& session(ADocument& document) { return *WorksharingSession::of(document); }
    /// The change is refused, with one failure that names who holds what it needed.
    static void expectRefused(const TestDocument& document, const std::function<void()>& change, const char* holder)
    {
        // Created before the edit, so that the failure shown while the edit ends lands in this
        // log.
        FailureLog failures;
        EXPECT_NE(document.edit(change), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr(holder));
    }

    // Declared ahead of the documents: members are destroyed in reverse order, so the copies are
    // closed before the folder that holds their files goes.
    ScratchFolder folder;
    CentralAddress central{(folder / "house.tlxc").native()};
    TestDocument anaDocument;
    // Held by an owner so that a test can close Ben's copy with `reset()` without saving, and put
    // a reopened one in its place.
    Owner<TestDocument> benDocument;
    TestElement* wall = nullptr;
    TestElement* door = nullptr;
    // Each hook adds one fixed word, which lets a test compare the whole sequence of what was
    // reported, including that nothing more came.
    UIIFunInstallation<void()> atRisk{UIHook::reportBorrowAtRisk, [] { heard.push_back("at risk"); }};
    UIIFunInstallation<void()> lacksPermissions{UIHook::reportUndoRedoLacksPermissions,
                                                [] { heard.push_back("lacks permissions"); }};
    UIIFunInstallation<void()> replaced{UIHook::reportServerPermissionFileFormatException,
                                        [] { heard.push_back("replaced"); }};
    // Writes the state as its number, so expectations such as "state 4" depend on the numeric
    // values of `ModelServerStates` and must change with them.
    UIIFunInstallation<bool(const ModelPath&, ModelServerStates, bool)> state{
        UIHook::handleModelServerStateError, [](const ModelPath&, ModelServerStates state, bool) {
            heard.push_back("state " + std::to_string(int(state)));
            return true;
        }};
    // The text is dropped: tests that expect "message" check that the user was told and how often,
    // not the wording.
    UIIFunInstallation<void(const AString&)> message{UIHook::reportStdMessageOrLog,
                                                     [](const AString&) { heard.push_back("message"); }};
};

TEST_F(WorksharingTest, BothCopiesStartAsTheCentralAndEachKeepsItsOwnFile)
{
    EXPECT_EQ(modelSnapshot(ben()), modelSnapshot(ana()));
    EXPECT_TRUE(ben().isWorksharingEnabled());
    // The name of a copy is made from the central's name and the user's: house.tlxc opened by ana
    // gives local/house_ana.tlx. Two users can therefore keep their copies in one folder.
    EXPECT_EQ(ana().getSavePath().asFilePath(), folder / "local/house_ana.tlx");
    EXPECT_EQ(ben().getSavePath().asFilePath(), folder / "local/house_ben.tlx");
    EXPECT_TRUE(FileUtil::fileExists(folder / "local/house_ben.tlx"));
    EXPECT_FALSE(session(ben()).isCentralModelCorrupt());
}

TEST_F(WorksharingTest, AnElementThatOneUserChangedIsRefusedToTheOtherUntilSentAndReloaded)
{
    becomeUser("ana");
    // The edit borrows the wall for Ana as it commits; no separate request is needed as long as
    // nobody else holds it.
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), wall).setValue(5); }), TransactionStatus::Committed);

    becomeUser("ben");
    {
        FailureLog failures;
        EXPECT_NE(benDocument->edit([&] { in(ben(), wall).setValue(7); }), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ana"));
        // Resolving the refusal places Ben's request for the wall with Ana. The news that he gets
        // after her synchronise depends on this step.
        EXPECT_EQ(failures.shown[0].getDefaultResolution()->resolve(ben()), Err::Success);
    }
    // The refused edit was rolled back, so Ben still sees the first value and not his 7.
    EXPECT_EQ(in(ben(), wall).value(), 1);
    // What nobody holds may be changed at once.
    EXPECT_EQ(benDocument->edit([&] { in(ben(), door).setValue(3); }), TransactionStatus::Committed);

    becomeUser("ana");
    // Sends the 5 and, as nothing asks to keep it, gives the wall back as well.
    ASSERT_TRUE(session(ana()).synchronize({.comment = "moved the wall"}));
    becomeUser("ben");
    // Giving the wall back answers Ben's request for it.
    EXPECT_THAT(session(ben()).standing(std::chrono::milliseconds(0)).news,
                testing::ElementsAre(testing::Property(&AString::utf8, testing::HasSubstr("given back"))));
    // Ben's copy has not seen Ana's version: taking the wall now would lose her change.
    EXPECT_NE(benDocument->edit([&] { in(ben(), wall).setValue(7); }), TransactionStatus::Committed);
    // A second kind of refusal: nobody holds the wall any more, but Ben's copy is older than the
    // central's version of it. This one is reported through its own hook, not as a failure that
    // names a holder.
    EXPECT_THAT(heard, testing::ElementsAre("at risk"));
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(in(ben(), wall).value(), 5);
    // The same edit that was refused twice now goes through, because the reload brought the copy
    // up to the version that it changes.
    EXPECT_EQ(benDocument->edit([&] { in(ben(), wall).setValue(7); }), TransactionStatus::Committed);
    ASSERT_TRUE(session(ben()).synchronize({.comment = "and again"}));

    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(in(ana(), wall).value(), 7);
    EXPECT_EQ(in(ana(), door).value(), 3);
    EXPECT_EQ(session(ana()).store()->latest().comment, "and again");
    // Three versions: the one made when the model was shared, Ana's "moved the wall" and Ben's
    // "and again".
    EXPECT_EQ(DocumentHistoryAccess(ana()).ptr()->getIncrementTable().nIncrements(DocumentIncrementTable::ownTable),
              3u);
}

TEST_F(WorksharingTest, EachVersionIsAnEpisodeOfWhatItChangedInEveryCopy)
{
    // Gives the last episode that touched the element and how it did. An element without any
    // history yields a default pair, so that a comparison fails plainly instead of reading the end
    // of an empty list.
    const auto lastEpisodeOf = [](const ADocument& document, const TestElement* element) {
        const Arr<ElementEpisode> episodes = elementHistoryOf(document).episodesOf(element->getId());
        return episodes.empty() ? std::pair<EpisodeId, int>()
                                : std::pair<EpisodeId, int>(episodes.back().episode, episodes.back().usage);
    };
    // Returns the newest version that this copy knows, as a copy of the record, so that it can
    // still be compared after the history has moved on.
    const auto latestEpisode = [](const ADocument& document) {
        const DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
        return *history.getEpisode(history.getIncrementTable().lastGreatestEpisodeId(DocumentIncrementTable::ownTable));
    };
    becomeUser("ana");
    EXPECT_EQ(lastEpisodeOf(ana(), wall), std::pair(latestEpisode(ana()).id, int(EpisodeUsage::Created)));
    const ElementId doorId = door->getId();
    anaDocument.edit([&] { in(ana(), wall).setValue(5); });
    // Deleting the door in the same version as the change of the wall gives one episode with both
    // kinds of entry.
    anaDocument.edit([&] { ana().deleteElementsAndChildren({doorId}); });
    ASSERT_TRUE(session(ana()).synchronize({.comment = "no door"}));
    const Episode sent = latestEpisode(ana());
    EXPECT_EQ(lastEpisodeOf(ana(), wall), std::pair(sent.id, int(EpisodeUsage::Changed)));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    const Episode received = latestEpisode(ben());
    // The guid ties the two records of one version together. The checks for Ben use `received.id`
    // and not Ana's id, as each copy is asked in terms of its own history.
    EXPECT_EQ(received.guid, sent.guid);
    EXPECT_EQ(lastEpisodeOf(ben(), wall), std::pair(received.id, int(EpisodeUsage::Changed)));
    EXPECT_THAT(elementHistoryOf(ben()).elementsOfEpisode(received.id), testing::ElementsAre(wall->getId(), doorId));
    // The deleted door is no longer in the model, so its class and the episode of its deletion can
    // be learnt only from this record.
    const GraveyardRec* rec = elementHistoryOf(ben()).graveyardRec(doorId);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->className, "TestElement");
    EXPECT_EQ(rec->deletedIn, received.id);
    // What was taken in from Ana must not look like work of Ben's that still waits to be sent.
    EXPECT_FALSE(elementHistoryOf(ben()).hasOpenChanges());
}

TEST_F(WorksharingTest, TheCentralsFirstVersionBeginsTheHistoryOfAModelThatWasSavedBefore)
{
    becomeUser("ana");
    TestDocument solo;
    // Both elements are in the saved file, and only the first is edited between that save and the
    // sharing. The first episode must therefore list `changed` alone, while `kept` has no episode
    // at all.
    const ElementId changed = solo.add(1.0).getId(), kept = solo.add(2.0).getId();
    ASSERT_TRUE(ManageDocSave::doSaveDocumentFile(*solo, folder / "solo.tlx"));
    solo.edit([&] { solo->getElement<TestElement>(changed)->setValue(3); });
    ASSERT_TRUE(WorksharingSession::makeWorkshared(*solo, CentralAddress{(folder / "solo.tlxc").native()}));
    const DocumentHistory& history = *DocumentHistoryAccess(*solo).ptr();
    // Sharing makes exactly one episode, numbered 1; the save before it left none.
    ASSERT_THAT(history.getAllEpisodeIds(nullptr, true), testing::ElementsAre(1));
    EXPECT_THAT(elementHistoryOf(*solo).elementsOfEpisode(1), testing::ElementsAre(changed));
    EXPECT_TRUE(elementHistoryOf(*solo).episodesOf(kept).empty());
}

TEST_F(WorksharingTest, ACopyThatCannotReachItsCentralStillHasWhatItSentSinceItWasSaved)
{
    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    const ElementId added = benDocument->add<TestElement>(3.0).getId();
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    // Nothing is saved after this, so the copy's own file still lacks both the new element and the
    // 9.
    ASSERT_TRUE(session(ben()).synchronize({}));
    benDocument.reset();
    // With the central moved away, the reopened copy cannot fetch its sent work from there; it has
    // to find it on its own side.
    ASSERT_TRUE(FileUtil::rename(FilePath(central.path), folder / "elsewhere.tlxc"));

    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
    ASSERT_NE(reopened->getElement<TestElement>(added), nullptr);
    EXPECT_EQ(reopened->getElement<TestElement>(added)->value(), 3);
    EXPECT_EQ(reopened->getElement<TestElement>(door->getId())->value(), 9);
    // The changes are back in the model but are not to be sent again, since the central has them
    // already.
    EXPECT_THAT(findLocalCopy(*reopened)->unsent, testing::IsEmpty());
}

TEST_F(WorksharingTest, StoppingSharingGivesBackWhatTheCopyHeldAndEndsItsSession)
{
    becomeUser("ben");
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    // Ends the sharing while the door's 9 is unsent. The borrowing goes back to the central all
    // the same, as Ana's edit at the end shows.
    ASSERT_TRUE(session(ben()).stopSharing());
    // Asked through `of` and not through the helper `session()`, which would dereference the null
    // that is expected here.
    EXPECT_EQ(WorksharingSession::of(ben()), nullptr);
    EXPECT_FALSE(ben().isWorksharingEnabled());
    // Worksets can still be made in the model of its own, and making one must not bring the
    // sharing state back, which is why the local copy is looked for afterwards.
    EXPECT_NE(ben().service<Worksets>().create("Site"), Worksets::noWorkset);
    EXPECT_EQ(findLocalCopy(ben()), nullptr);

    becomeUser("ana");
    // Needs no reload first: Ben's 9 never reached the central, so Ana's version of the door is
    // still the latest.
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);
}

TEST_F(WorksharingTest, ACopyHoldsWhatTheCentralGivesItsOwnUserWhateverNameTheProgramRunsUnder)
{
    becomeUser("ben");
    // The workset is read from the element itself. Wall and door were both made before the sharing
    // and stand in the same one.
    const PartitionId bensWorkset = in(ben(), wall).fact(worksetId);
    ASSERT_TRUE(session(ben()).makeWorksetsEditable({bensWorkset}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());

    // Ana's copy is worked in while the program goes by Ben's name: the workset is still not the copy's.
    becomeUser("ben");
    // Ownership goes by the user of the copy, not by the current option. With the option as the
    // measure, Ana's copy would take Ben's workset for its own and commit a change that its
    // synchronise could not send.
    EXPECT_FALSE(ana().service<Worksets>().isOwnedByUser(bensWorkset));
    EXPECT_TRUE(ben().service<Worksets>().isOwnedByUser(bensWorkset));
    expectRefused(
        anaDocument, [&] { in(ana(), wall).setValue(5); }, "ben");
    // Nothing was changed there that the copy's synchronise could not send.
    becomeUser("ana");
    // The synchronise has nothing left to stumble over, because the refused edit was undone and
    // not noted as unsent.
    EXPECT_TRUE(session(ana()).synchronize({}));
    EXPECT_EQ(in(ana(), wall).value(), 1);
}

TEST_F(WorksharingTest, AModelThatStoppedSharingIsEditedUndoneAndRedoneAsAModelOfItsOwn)
{
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).stopSharing());
    // Ana holds the wall, which is nothing to a model of its own.
    becomeUser("ana");
    // Ana borrows the wall in the central, so a copy that was still shared would be refused the
    // edit that Ben makes next.
    ASSERT_EQ(anaDocument.edit([&] { in(ana(), wall).setValue(6); }), TransactionStatus::Committed);

    becomeUser("ben");
    heard.clear();
    // Two edits make two undo steps. The single undo and redo below therefore concern the door
    // alone, which goes from 8 to 2 and back to 8.
    for (const TestElement* element : {wall, door})
        EXPECT_EQ(benDocument->edit([&] { in(ben(), element).setValue(8); }), TransactionStatus::Committed);
    EXPECT_TRUE(ben().getUndoMgr().undo());
    EXPECT_TRUE(ben().getUndoMgr().redo());
    EXPECT_EQ(in(ben(), door).value(), 8);
    EXPECT_THAT(heard, testing::IsEmpty());
    // Neither editing nor undoing may start the sharing state again once it was ended.
    EXPECT_EQ(findLocalCopy(ben()), nullptr);
    EXPECT_EQ(WorksharingSession::of(ben()), nullptr);
}

TEST_F(WorksharingTest, GivingBackAllKeepsWhatTheCopyChangedAndHasNotSent)
{
    becomeUser("ben");
    // The door is borrowed as a single element, in contrast to the wall below, so both ways of
    // holding are put to the test.
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    // The wall is his through its workset, not by itself.
    ASSERT_TRUE(session(ben()).makeWorksetsEditable({in(ben(), wall).fact(worksetId)}));
    benDocument->edit([&] { in(ben(), wall).setValue(8); });
    // Gives up the workset, yet the wall changed under it has to stay with Ben, now as an element
    // of its own. Otherwise Ana could change it before his 8 was sent.
    ASSERT_TRUE(session(ben()).relinquishAll());

    becomeUser("ana");
    for (const TestElement* element : {wall, door})
        expectRefused(
            anaDocument, [&] { in(ana(), element).setValue(4); }, "ben");
    becomeUser("ben");
    // Sending is what frees both elements; after it and a reload, Ana's edit of the door commits.
    ASSERT_TRUE(session(ben()).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(in(ana(), door).value(), 9);
    EXPECT_EQ(in(ana(), wall).value(), 8);
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);
}

// Ben changed the door under a borrow of his own and sent it; Ana, who had not taken it in, then took the door's
// workset.
TEST_F(WorksharingTest, AWorksetOfOnesOwnDoesNotLetAChangeGoOverAVersionThatTheCopyHasNotSeen)
{
    becomeUser("ben");
    ASSERT_EQ(benDocument->edit([&] { in(ben(), door).setValue(9); }), TransactionStatus::Committed);
    ASSERT_TRUE(session(ben()).synchronize({}));

    becomeUser("ana");
    // The workset is granted although Ana's copy is behind: holding a workset and having seen the
    // latest version of its elements are separate conditions.
    ASSERT_TRUE(session(ana()).makeWorksetsEditable({in(ana(), door).fact(worksetId)}));
    // Without this refusal her 4 would later be sent over Ben's 9, which she has never seen.
    EXPECT_NE(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);
    EXPECT_THAT(heard, testing::ElementsAre("at risk"));
    // Still the 2 of the set-up: the refused edit neither left its 4 behind nor fetched Ben's 9.
    EXPECT_EQ(in(ana(), door).value(), 2);
    // What the central has not seen changed is hers to change at once.
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), wall).setValue(6); }), TransactionStatus::Committed);
    // The reload brings in the door's 9 beside Ana's own unsent 6 on the wall and must not disturb
    // that; Ben receives both results at the end.
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(in(ana(), door).value(), 9);
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(in(ben(), door).value(), 4);
    EXPECT_EQ(in(ben(), wall).value(), 6);
}

TEST_F(WorksharingTest, AnElementDeletedInAWorksetOfOnesOwnStaysHeldOverGivingBackAllUntilTheDeletionIsSent)
{
    becomeUser("ben");
    // The door is held only through its workset, so there is no borrowing of the element itself
    // when it is deleted.
    ASSERT_TRUE(session(ben()).makeWorksetsEditable({in(ben(), door).fact(worksetId)}));
    // The id is kept by itself because Ana's door, to which the pointer leads, is gone by the time
    // of the last checks.
    const ElementId doorId = door->getId();
    ASSERT_EQ(benDocument->edit([&] { ben().deleteElementAndChildren(doorId); }), TransactionStatus::Committed);
    // The deletion is unsent work. If giving back the workset freed the door, Ana could change an
    // element that Ben's next synchronise removes.
    ASSERT_TRUE(session(ben()).relinquishAll());

    becomeUser("ana");
    expectRefused(
        anaDocument, [&] { in(ana(), door).setValue(4); }, "ben");
    becomeUser("ben");
    // Undoing the deletion is still his to do, and so is doing it again.
    ASSERT_TRUE(ben().getUndoMgr().undo());
    ASSERT_TRUE(ben().getUndoMgr().redo());
    // Neither step may be reported as lacking permission, since Ben has kept his hold on the door.
    EXPECT_THAT(heard, testing::IsEmpty());
    ASSERT_TRUE(session(ben()).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(ana().getElement(doorId), nullptr);
    EXPECT_EQ(modelSnapshot(ana()), modelSnapshot(ben()));
}

TEST_F(WorksharingTest, AnElementThatAnUndoDeletesInAWorksetOfOnesOwnStaysHeldOverGivingBackAll)
{
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).makeWorksetsEditable({in(ana(), wall).fact(worksetId)}));
    const ElementId added = anaDocument.add<TestElement>(3.0).getId();
    // Keeping the worksets is essential here: an undo of work that was sent and given back is
    // refused, and the test would not get to the deletion.
    ASSERT_TRUE(session(ana()).synchronize({.comment = {}, .keepWorksets = true}));
    // Undoing the addition removes an element that the central already has, so the undo itself
    // creates a deletion that still has to be sent.
    ASSERT_TRUE(ana().getUndoMgr().undo());
    ASSERT_EQ(ana().getElement(added), nullptr);
    ASSERT_TRUE(session(ana()).relinquishAll());

    becomeUser("ben");
    // Ben does receive the element, as the central knows nothing yet of Ana's undo.
    ASSERT_TRUE(session(ben()).reloadLatest());
    // Giving back all after the undo has left the element with Ana, just as an ordinary deletion
    // would.
    expectRefused(
        *benDocument, [&] { ben().getElement<TestElement>(added)->setValue(4); }, "ana");
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(ben().getElement(added), nullptr);
}

// Builds a deletion that Ana's copy makes without a hold on the view while the central has a newer
// version of it. Ben's version wins, and the view must return complete.
TEST_F(WorksharingTest, AViewThatComesBackToACopyThatDeletedItWithoutHoldingItBringsItsViewerFromTheCentral)
{
    becomeUser("ana");
    const DBView& plan = *ana().findFirst<DBView>();
    // Ids and workset are copied out here, because `plan` refers to an element that the next edit
    // deletes.
    const ElementId viewId = plan.getId();
    ASSERT_NE(plan.getViewer(), nullptr);
    const ElementId viewerId = plan.getViewer()->getId();
    const PartitionId viewsWorkset = plan.fact(worksetId);
    // Ana sends the view as it was after taking back its deletion, which she may then do again.
    anaDocument.edit([&] { ana().deleteElementAndChildren(viewId); });
    // Leaves the deletion on the redo side, from where it is repeated further down without a new
    // edit.
    ASSERT_TRUE(ana().getUndoMgr().undo());
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    // Ben changes the scale of the view and not its viewer, so his version alone would not give
    // Ana the viewer that went with her deletion.
    ASSERT_EQ(benDocument->edit([&] { ben().getElement<DBView>(viewId)->setViewScale(50); }),
              TransactionStatus::Committed);
    ASSERT_TRUE(session(ben()).synchronize({}));

    // Behind Ben, Ana holds the view's workset and deletes the view again, which the central cannot give her to hold.
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).makeWorksetsEditable({viewsWorkset}));
    // Ana has not reloaded, so this redo deletes an older version of the view than the one that
    // the central holds.
    ASSERT_TRUE(ana().getUndoMgr().redo());
    ASSERT_EQ(ana().getElement(viewId), nullptr);
    ASSERT_TRUE(session(ana()).synchronize({}));
    const auto* back = ana().getElement<DBView>(viewId);
    ASSERT_NE(back, nullptr) << "Ben's change of the view came in over a deletion that Ana did not hold";
    EXPECT_EQ(back->getViewScale(), 50);
    // A view without its viewer would be the result if only the elements of the incoming version
    // were taken. The same id as before shows that the old viewer is back and not a new one.
    ASSERT_NE(back->getViewer(), nullptr);
    EXPECT_EQ(back->getViewer()->getId(), viewerId);

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    ASSERT_NE(ben().getElement<DBView>(viewId), nullptr);
    EXPECT_EQ(modelSnapshot(ana()), modelSnapshot(ben()));
}

TEST_F(WorksharingTest, AnEditInsideAToolsTransactionBorrowsWhatItKeepsAndNotesNothingThatRollsBack)
{
    becomeUser("ben");
    const ElementId added = benDocument->add<TestElement>(3.0).getId();
    // Sends the added element first, so that the later check of `unsent` concerns only what
    // happens around the tool.
    ASSERT_TRUE(session(ben()).synchronize({}));
    {
        Transaction tool(TransactionIdentity(), &ben(), "Tool");
        // While the tool has changed nothing, an edit in it is an undo step of its own.
        benDocument->edit([&] { in(ben(), door).setValue(9); });
        // Once it has, an edit goes with the tool's transaction, here rolled back.
        ben().getElement<TestElement>(added)->setPinned(true);
        // Joins the tool's transaction, which the pinning has made a changed one, and disappears
        // with its rollback.
        benDocument->edit([&] { in(ben(), wall).setValue(8); });
        tool.rollBack();
    }
    EXPECT_EQ(in(ben(), door).value(), 9);
    EXPECT_EQ(in(ben(), wall).value(), 1);
    // The door was committed as a step of its own and is noted; the pinned element and the wall
    // were rolled back and must not appear as unsent.
    EXPECT_THAT(findLocalCopy(ben())->unsent, testing::ElementsAre(door->getId()));

    becomeUser("ana");
    FailureLog failures;
    EXPECT_NE(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);
    ASSERT_EQ(failures.shown.size(), 1u);
    EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ben"));
    // Ana gets the wall at once: the borrowing that Ben's rolled-back edit would have needed was
    // not left behind.
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), wall).setValue(4); }), TransactionStatus::Committed);
}

TEST_F(WorksharingTest, ACopyReopenedAfterAGiveBackItsFileNeverSawHoldsOnlyWhatTheCentralGivesIt)
{
    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    // The file now says that Ben holds the door and has an unsent 9. What follows in the central
    // makes the first untrue without the file learning of it.
    ASSERT_TRUE(saveModel(ben(), file));
    // He stops sharing, which gives the door back, and closes without saving; Ana takes the door.
    ASSERT_TRUE(session(ben()).stopSharing());
    benDocument.reset();
    becomeUser("ana");
    // Commits only because stopping the sharing gave the door back; Ben's 9 stays behind in his
    // file.
    ASSERT_EQ(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);

    becomeUser("ben");
    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    // On opening, the central's word on who holds what replaces the one in the file.
    EXPECT_FALSE(findLocalCopy(*reopened)->borrowed.contains(door->getId()));
    TestElement& bensDoor = *reopened->getElement<TestElement>(door->getId());
    {
        FailureLog failures;
        EXPECT_NE(reopened.edit([&] { bensDoor.setValue(7); }), TransactionStatus::Committed);
        // The unsent 9 is still in the copy, and sending it would need the door that Ana holds.
        // The whole synchronise is refused, which adds the second of the two failures.
        EXPECT_FALSE(session(*reopened).synchronize({}));
        ASSERT_EQ(failures.shown.size(), 2u);
        EXPECT_THAT(failures.shown[1].getDescriptionText().utf8(), testing::HasSubstr("ana"));
    }
    // Nor does giving back all make the door his.
    ASSERT_TRUE(session(*reopened).relinquishAll());
    EXPECT_FALSE(findLocalCopy(*reopened)->borrowed.contains(door->getId()));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    // Once she has sent it, his synchronise takes in her door, and his own change of it does not come back.
    becomeUser("ben");
    ASSERT_TRUE(session(*reopened).synchronize({}));
    // Ana's 4 has replaced the 9: an old change to an element that Ben no longer holds gives way
    // to the newer version.
    EXPECT_EQ(bensDoor.value(), 4);
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(in(ana(), door).value(), 4);
}

TEST_F(WorksharingTest, AnEditModeStaysInTheCopyOfTheUserWhoRunsIt)
{
    becomeUser("ana");
    // The step carries a resource id as its name; the checks below do not depend on which one it
    // is.
    const ResourceId stepName("ID_EDIT_GROUP", 35184);
    ASSERT_EQ(EditModeMgr::beginAsOneStep(
                  &ana(), stepName, [&]() -> EditModeMgr& { return ana().add<EditModeMgr>(); }, wall->getId()),
              Err::Success);
    // Makes sure that Ana's version carries something, so that the arrival of the 6 proves that
    // Ben received it and merely lacks the edit mode.
    anaDocument.edit([&] { in(ana(), door).setValue(6); });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(in(ben(), door).value(), 6);
    // The manager of the edit mode is an element added to Ana's document, yet it must not travel
    // like other elements, or Ben would find himself in a mode that he never began.
    EXPECT_FALSE(EditModeMgr::inEditMode(&ben()));
    EXPECT_TRUE(EditModeMgr::inEditMode(&ana()));
}

TEST_F(WorksharingTest, TheDesignOptionBeingEditedStaysTheChoiceOfTheUserWhoEditsIt)
{
    becomeUser("ana");
    ElementId open, closed;
    anaDocument.edit([&] {
        const ElementId veranda = ana().add<DesignOptionSet>("Veranda").getId();
        open = ana().add<DesignOption>("Open", veranda).getId();
        closed = ana().add<DesignOption>("Closed", veranda).getId();
    });
    // Both options have to reach Ben before either user starts to edit one, since each of them
    // then activates a different one.
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    DesignOptionMgr::of(ben()).onStartOptionEdit(closed);
    ASSERT_EQ(DesignOptionMgr::of(ben()).getActiveOption(), closed);

    becomeUser("ana");
    DesignOptionMgr::of(ana()).onStartOptionEdit(open);
    ASSERT_EQ(DesignOptionMgr::of(ana()).getActiveOption(), open);
    // Sent while Ana's option is active: the version has to carry the door and not her choice.
    anaDocument.edit([&] { in(ana(), door).setValue(6); });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    // This synchronise both takes in Ana's version and sends Ben's state, so it would show a leak
    // in either direction.
    ASSERT_TRUE(session(ben()).synchronize({}));
    EXPECT_EQ(in(ben(), door).value(), 6);
    EXPECT_EQ(DesignOptionMgr::of(ben()).getActiveOption(), closed);
    // Each goes back to the main model without asking the other.
    DesignOptionMgr::of(ben()).onStartOptionEdit({});
    EXPECT_EQ(DesignOptionMgr::of(ben()).getActiveOption(), ElementId());
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    // Ana keeps her choice even after Ben has gone back to the main model, which the default id
    // stands for.
    EXPECT_EQ(DesignOptionMgr::of(ana()).getActiveOption(), open);
}

TEST_F(WorksharingTest, AWorksetArrivesWithItsNameButTheActiveWorksetStaysEachUsersOwn)
{
    becomeUser("ana");
    PartitionId interiors = -1;
    anaDocument.edit([&] {
        interiors = ana().service<Worksets>().create("Interiors");
        // Naming a workset and making it active happen in one edit; the checks then tell apart the
        // part that travels from the part that stays.
        ana().service<Worksets>().setActive(interiors);
    });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(ben().service<Worksets>().nameOf(interiors), "Interiors");
    // Ben remains on the default workset, so new elements of his do not land in Ana's "Interiors"
    // unnoticed.
    EXPECT_EQ(ben().service<Worksets>().getActive(), Worksets::defaultWorkset);
    EXPECT_EQ(ana().service<Worksets>().getActive(), interiors);

    // One that Ben makes while Ana sends something else stays his, and reaches her with his next synchronise.
    PartitionId furniture = -1;
    benDocument->edit([&] { furniture = ben().service<Worksets>().create("Furniture"); });
    becomeUser("ana");
    anaDocument.edit([&] { in(ana(), wall).setValue(2); });
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    // Takes in Ana's version before Ben's workset has been sent. If the incoming list of worksets
    // simply replaced his, "Furniture" would be lost here.
    ASSERT_TRUE(session(ben()).synchronize({}));
    EXPECT_EQ(ben().service<Worksets>().nameOf(furniture), "Furniture");
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(ana().service<Worksets>().nameOf(furniture), "Furniture");
}

TEST_F(WorksharingTest, WorksetsMadeAtOnceInTwoCopiesGetNumbersOfTheirOwnAndBothNamesStay)
{
    becomeUser("ana");
    PartitionId interiors = -1;
    anaDocument.edit([&] { interiors = ana().service<Worksets>().create("Interiors"); });
    becomeUser("ben");
    PartitionId furniture = -1;
    // Made before either copy has heard of the other's, so the two numbers have to differ without
    // any exchange; equal ones would merge two worksets into one.
    benDocument->edit([&] { furniture = ben().service<Worksets>().create("Furniture"); });
    EXPECT_NE(interiors, furniture);

    // Ben also renames the first workset; Ana's synchronise in between keeps neither from him.
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    // A third unsent change, this time to a workset that both copies already share.
    ASSERT_TRUE(ben().service<Worksets>().rename(Worksets::defaultWorkset, "Shell"));
    // Reloading before sending is the risky order: Ana's version comes in while both the new name
    // and the new workset exist only in Ben's copy.
    ASSERT_TRUE(session(ben()).reloadLatest());
    ASSERT_TRUE(session(ben()).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    // Asks both copies for all three names, so a name that was lost on one side only is found too.
    for (const ADocument* document : {&ana(), &ben()}) {
        const Worksets& worksets = document->service<Worksets>();
        EXPECT_EQ(worksets.nameOf(interiors), "Interiors");
        EXPECT_EQ(worksets.nameOf(furniture), "Furniture");
        EXPECT_EQ(worksets.nameOf(Worksets::defaultWorkset), "Shell");
    }
}

TEST_F(WorksharingTest, TheCopyKnowsWhenItIsBehindItsCentral)
{
    EXPECT_FALSE(session(ben()).standing(std::chrono::milliseconds(0)).behind);
    becomeUser("ana");
    anaDocument.edit([&] { in(ana(), wall).setValue(5); });
    ASSERT_TRUE(session(ana()).synchronize({}));
    // A version of one's own does not put the copy behind: only versions that it has not taken in
    // count.
    EXPECT_FALSE(session(ana()).standing(std::chrono::milliseconds(0)).behind);
    becomeUser("ben");
    // Learnt by asking for the standing alone; Ben's copy takes nothing in until he reloads.
    EXPECT_TRUE(session(ben()).standing(std::chrono::milliseconds(0)).behind);
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_FALSE(session(ben()).standing(std::chrono::milliseconds(0)).behind);
}

TEST_F(WorksharingTest, MovingElementsOutOfAWorksetThatAnotherHoldsIsRefusedNamingHer)
{
    becomeUser("ana");
    PartitionId interiors = -1;
    anaDocument.edit([&] {
        interiors = ana().service<Worksets>().create("Interiors");
        in(ana(), door).setFact(worksetId, interiors);
    });
    ASSERT_TRUE(session(ana()).synchronize({}));
    // Taken after the synchronise, so that Ana holds the new workset in the central while its door
    // is free of unsent changes.
    ASSERT_TRUE(ana().service<Worksets>().doCheckoutWorksets({interiors}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    FailureLog failures;
    EXPECT_NE(benDocument->edit([&] {
        // The ids are collected from Ben's own copy, which knows the door's new workset only
        // because of the reload above.
        ben().service<Worksets>().moveElementsOutOfPartition(
            interiors, ben().service<Worksets>().getPartitionElementIds(interiors));
    }),
              TransactionStatus::Committed);
    ASSERT_EQ(failures.shown.size(), 1u);
    // Compared as a whole with the formatted resource, so both the choice of the message and the
    // name in it are checked.
    EXPECT_EQ(failures.shown[0].getDescriptionText(), AString::formatRes(ResourceId("IDS_WORKSET_OWNED_BY"), "ana"));
    EXPECT_EQ(in(ben(), door).fact(worksetId), interiors);
}

TEST_F(WorksharingTest, ARefusedElementCanBeAskedForAndItsHolderGrantsOrDenies)
{
    becomeUser("ana");
    ASSERT_TRUE(ana().service<Worksets>().doCheckoutWorksets({Worksets::defaultWorkset}));
    // Leaves the door with an unsent change while the wall is merely held through the workset. The
    // two requests below are answered differently because of this.
    anaDocument.edit([&] { in(ana(), door).setValue(4); });

    becomeUser("ben");
    // Tries an edit, expects the refusal, and places the request through its default resolution.
    // That resolution must leave the document alone, as asking is no change of the model. The
    // lambda returns nothing because the `ASSERT_` macros need a function without a result.
    const auto askFor = [&](const TestElement* element) {
        FailureLog failures;
        EXPECT_NE(benDocument->edit([&] { in(ben(), element).setValue(8); }), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        ASSERT_TRUE(failures.shown[0].getDefaultResolution());
        EXPECT_TRUE(failures.shown[0].getDefaultResolution()->leavesDocumentAlone());
        EXPECT_EQ(failures.shown[0].getDefaultResolution()->resolve(ben()), Err::Success);
    };
    askFor(wall);
    askFor(door);
    // Requests that Ben placed himself are not listed among those that he should answer.
    EXPECT_THAT(session(ben()).requestsToAnswer(), testing::IsEmpty());

    becomeUser("ana");
    EXPECT_EQ(WorksharingUtils::pendingEditingRequestCount(ana(), "ana"), 2);
    EXPECT_EQ(session(ana()).standing(std::chrono::milliseconds(0)).requestsToAnswer, 2);
    // The door has a change of Ana's that Ben could not see yet.
    heard.clear();
    // Granting now would let Ben change a version that Ana is still about to replace, so it is
    // refused with a message and the request stays open to be denied.
    EXPECT_FALSE(session(ana()).grantEditingRequest({door->getId(), "ben"}));
    EXPECT_THAT(heard, testing::ElementsAre("message"));
    EXPECT_TRUE(session(ana()).denyEditingRequest({door->getId(), "ben"}));
    EXPECT_TRUE(session(ana()).grantEditingRequest({wall->getId(), "ben"}));
    // An answer uses the request up; a second grant finds nothing to give and must report failure.
    EXPECT_FALSE(session(ana()).grantEditingRequest({wall->getId(), "ben"})) << "answered already";
    EXPECT_EQ(WorksharingUtils::pendingEditingRequestCount(ana(), "ana"), 0);

    becomeUser("ben");
    const Arr<AString> news = session(ben()).standing(std::chrono::milliseconds(0)).news;
    ASSERT_EQ(news.size(), 2u);
    // Wall first and door second, although Ana denied the door before she granted the wall.
    EXPECT_THAT(news[0].utf8(), testing::HasSubstr("may now edit"));
    EXPECT_THAT(news[1].utf8(), testing::HasSubstr("denied"));
    // No reload is needed for the wall: Ana held it but never changed it, so Ben's version is the
    // latest.
    EXPECT_EQ(benDocument->edit([&] { in(ben(), wall).setValue(8); }), TransactionStatus::Committed);
    EXPECT_NE(benDocument->edit([&] { in(ben(), door).setValue(8); }), TransactionStatus::Committed);

    // The wall is Ben's now, though it stands in Ana's workset.
    becomeUser("ana");
    FailureLog failures;
    // The grant of a single element outweighs the workset around it, even for the user who holds
    // that workset.
    EXPECT_NE(anaDocument.edit([&] { in(ana(), wall).setValue(2); }), TransactionStatus::Committed);
    ASSERT_EQ(failures.shown.size(), 1u);
    EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ben"));
}

TEST_F(WorksharingTest, AWorksetMadeEditableLeavesToAnotherWhatTheyTookInItWhileItWasFree)
{
    becomeUser("ben");
    ASSERT_EQ(benDocument->edit([&] { in(ben(), door).setValue(3); }), TransactionStatus::Committed);

    becomeUser("ana");
    // The checkout succeeds although an element in the workset is Ben's; it covers the others and
    // leaves his borrowing as it is.
    ASSERT_TRUE(ana().service<Worksets>().doCheckoutWorksets({in(ana(), door).fact(worksetId)}));
    {
        FailureLog failures;
        EXPECT_NE(anaDocument.edit([&] { in(ana(), door).setValue(5); }), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ben"));
    }
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), wall).setValue(5); }), TransactionStatus::Committed);
    // The workset goes, while the wall with its unsent 5 turns into a borrowing of Ana's own. The
    // door stays listed for Ben throughout.
    ASSERT_TRUE(session(ana()).relinquishAll());
    EXPECT_THAT(session(ana()).store()->elementOwners(),
                testing::UnorderedElementsAre(std::pair(door->getId(), AString("ben")),
                                              std::pair(wall->getId(), AString("ana"))));
    // The copy's own list agrees with the central's: the door was never Ana's and must not appear,
    // though she held its workset.
    EXPECT_THAT(findLocalCopy(ana())->borrowed, testing::ElementsAre(wall->getId()));
}

TEST_F(WorksharingTest, AGrantedElementCannotBeTakenBackByTheUndoOfItsFormerHolder)
{
    becomeUser("ana");
    ASSERT_TRUE(ana().service<Worksets>().doCheckoutWorksets({Worksets::defaultWorkset}));
    anaDocument.edit([&] { in(ana(), wall).setValue(4); });
    // Sends the change, which makes the wall grantable, and keeps the workset, so that a refusal
    // of the undo later can come only from the grant.
    ASSERT_TRUE(session(ana()).synchronize({.keepWorksets = true}));
    becomeUser("ben");
    // Ben takes in the 4 before he asks, so he does not request an element whose version he has
    // not seen.
    ASSERT_TRUE(session(ben()).reloadLatest());
    ASSERT_TRUE(session(ben()).placeEditingRequests({wall->getId()}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).grantEditingRequest({wall->getId(), "ben"}));
    heard.clear();
    // The undo would change an element that is now Ben's. It is refused as a whole, and the sent 4
    // stays.
    EXPECT_FALSE(ana().getUndoMgr().undo());
    EXPECT_THAT(heard, testing::ElementsAre("lacks permissions"));
    EXPECT_EQ(in(ana(), wall).value(), 4);
}

TEST_F(WorksharingTest, WhatOneUserAddedStaysWithHimAfterTheOtherTookItIn)
{
    becomeUser("ben");
    ElementId added;
    benDocument->edit([&] { added = benDocument->add<TestElement>(6.0).getId(); });
    ASSERT_TRUE(session(ben()).synchronize({}));

    becomeUser("ana");
    // Ana has nothing to send and only takes in Ben's element. Were it noted as her change, her
    // copy would later send it as her own work.
    ASSERT_TRUE(session(ana()).synchronize({}));
    ASSERT_NE(ana().getElement(added), nullptr);
    EXPECT_FALSE(findLocalCopy(ana())->unsent.contains(added)) << "what came in is no change of Ana's";

    becomeUser("ben");
    // Ben's later synchronise and reload must not drop the element either, now that both copies
    // and the central have it.
    ASSERT_TRUE(session(ben()).synchronize({}));
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_NE(ben().getElement(added), nullptr);
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_NE(ana().getElement(added), nullptr);
}

TEST_F(WorksharingTest, WhatOneUserHungOnAnElementThatTheOtherDeletedGoesWithItInBothCopies)
{
    becomeUser("ana");
    // Not sent yet, so Ben still sees the wall and can hang something on it.
    anaDocument.edit([&] { ana().deleteElementAndChildren(wall->getId()); });

    becomeUser("ben");
    ElementId hung;
    benDocument->edit([&] {
        TestElement& mark = ben().add<TestElement>(8.0);
        // Hanging a new element on the wall does not change the wall itself, which is why the edit
        // is not refused although Ana holds the wall.
        mark.setHostId(wall->getId());
        hung = mark.getId();
    });
    ASSERT_TRUE(session(ben()).synchronize({}));

    becomeUser("ana");
    // Ana's synchronise takes in the mark, finds its host deleted in her copy, and deletes the
    // mark too before her version goes out. Ben then receives both deletions together.
    ASSERT_TRUE(session(ana()).synchronize({}));
    EXPECT_EQ(ana().getElement(hung), nullptr) << "it came in on an element that Ana had deleted";
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(ben().getElement(wall->getId()), nullptr);
    EXPECT_EQ(ben().getElement(hung), nullptr);
    EXPECT_EQ(modelSnapshot(ana()), modelSnapshot(ben()));
    // Ana's version took it away with the wall, so that no copy finds it on an element that is gone.
    EXPECT_EQ(session(ben()).store()->elementHistory(hung).second, AString("ana"));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(WorksharingTest, WhatOneUserMadeNameAnElementThatTheOtherDeletedNamesItInNoCopy)
{
    becomeUser("ana");
    anaDocument.edit([&] { ana().deleteElementAndChildren(door->getId()); });

    becomeUser("ben");
    // Here the wall merely names the door as its leader. Unlike a hosted element it can live
    // without it, so only the reference is cleared and the wall remains.
    benDocument->edit([&] { in(ben(), wall).setLeader(door->getId()); });
    ASSERT_TRUE(session(ben()).synchronize({}));

    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    EXPECT_FALSE(in(ana(), wall).leader().isValid()) << "the wall came in naming a door that Ana had deleted";
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(ben().getElement(door->getId()), nullptr);
    EXPECT_EQ(modelSnapshot(ana()), modelSnapshot(ben()));
    ASSERT_TRUE(saveModel(ana(), folder / "ana-again.tlx"));
    // Saving and opening again shows that the cleared reference is also what the file holds, with
    // nothing pointing at the missing door.
    EXPECT_EQ(modelSnapshot(*TestDocument(openModel(folder / "ana-again.tlx").value())), modelSnapshot(ana()));
}

TEST_F(WorksharingTest, AnElementThatArrivesOnOneThatTheCentralLacksIsLeftOutWithAWordAndStaysInTheCentral)
{
    becomeUser("ana");
    ElementId stray;
    anaDocument.edit([&] {
        TestElement& mark = ana().add<TestElement>(9.0);
        // An id just below the reserved range, under which no element exists in any copy. The mark
        // can thus be sent, but another copy finds nothing to hang it on.
        mark.setHostId(ElementId(ElemTable::firstReservedId - 1));
        stray = mark.getId();
    });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(ben().getElement(stray), nullptr);
    EXPECT_THAT(heard, testing::ElementsAre("message"));
    // Ben's copy lacks the mark without having deleted it. Noting the absence as an unsent change
    // would let his next synchronise delete Ana's element in the central.
    EXPECT_FALSE(findLocalCopy(ben())->unsent.contains(stray));
    benDocument->edit([&] { in(ben(), door).setValue(4); });
    ASSERT_TRUE(session(ben()).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    // The element has survived Ben's version, and its last change is still recorded as Ana's.
    EXPECT_NE(ana().getElement(stray), nullptr) << "Ben's version sent nothing of it";
    EXPECT_EQ(session(ana()).store()->elementHistory(stray).second, AString("ana"));
}

TEST_F(WorksharingTest, WhatWasLeftOutForWantOfItsHostIsPlacedWhenTheHostComesThoughTheCopyWasReopenedBetween)
{
    // The mark comes in a version before its host: with it a note hung on the mark, and one that follows the mark.
    const ElementId host(ElemTable::firstReservedId - 1);
    ElementId mark;
    ElementId note;
    ElementId follower;
    becomeUser("ana");
    // Sets up a chain in one version: the mark hangs on an absent host, the note hangs on the
    // mark, and the follower only names the mark as its leader.
    anaDocument.edit([&] {
        TestElement& hung = ana().add<TestElement>(9.0);
        hung.setHostId(host);
        mark = hung.getId();
        TestElement& onMark = ana().add<TestElement>(3.0);
        onMark.setHostId(mark);
        note = onMark.getId();
        TestElement& following = ana().add<TestElement>(0.0);
        following.setLeader(mark);
        follower = following.getId();
    });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    // The mark and the note are left out together, as the note would have no host without the
    // mark. The follower can stand alone and comes in with its leader cleared.
    EXPECT_EQ(ben().getElement(mark), nullptr);
    EXPECT_EQ(ben().getElement(note), nullptr);
    EXPECT_FALSE(ben().getElement<TestElement>(follower)->leader().isValid());
    const FilePath file = ben().getSavePath().asFilePath();
    ASSERT_TRUE(saveModel(ben(), file));
    benDocument.reset();
    // The reopened copy has already passed the version with the mark, so it must have kept in its
    // file what is still waiting.
    benDocument = std::make_unique<TestDocument>(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(benDocument->get());

    becomeUser("ana");
    // Adds the host under the chosen id and not under the next free one, which gives the waiting
    // mark what it names.
    anaDocument.edit([&] { ana().addElementAs(std::make_unique<TestElement>(1.0), host); });
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_NE(ben().getElement(mark), nullptr);
    EXPECT_NE(ben().getElement(note), nullptr);
    // The host lets the mark in, the mark lets the note in, and the follower gets back the leader
    // that it had lost.
    EXPECT_EQ(ben().getElement<TestElement>(follower)->leader(), mark);
    EXPECT_EQ(modelSnapshot(ben()), modelSnapshot(ana()));
    EXPECT_THAT(heard, testing::ElementsAre("message")) << "told once, when they were left out";
}

TEST_F(WorksharingTest, AnIdGivenTwiceIsToldAsAConflictAndTheCopyTakesInNothingOfTheVersion)
{
    // As when two copies were given one range of ids.
    const auto [begin, end] = ana().elements().idRange();
    // From here on both copies hand out ids from the same place, so the next element in each gets
    // the same one.
    ben().allocateIdsFrom(begin, end);
    becomeUser("ben");
    // A level here and a plain test element in Ana's copy: two unrelated things under one id,
    // which cannot be merged as versions of one element.
    const ElementId bens = benDocument->add<Level>("Roof", 9.0).getId();
    becomeUser("ana");
    anaDocument.edit([&] { in(ana(), door).setValue(6); });
    ASSERT_EQ(anaDocument.add<TestElement>(4.0).getId(), bens);
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    // The reload fails as a whole. The door's 6 was in the same version and could have been taken,
    // but half a version would leave the copy at a state that the central never had.
    EXPECT_FALSE(session(ben()).reloadLatest());
    EXPECT_THAT(heard, testing::ElementsAre("message"));
    EXPECT_FALSE(session(ben()).isKnownCorrupt()) << "the central is sound";
    EXPECT_NE(ben().getElement<Level>(bens), nullptr);
    EXPECT_EQ(in(ben(), door).value(), 2) << "nothing of the version came in";
}

TEST_F(WorksharingTest, UndoOfWhatWasGivenBackIsRefused)
{
    becomeUser("ana");
    anaDocument.edit([&] { in(ana(), wall).setValue(5); });
    // Synchronising without keeping anything gives the wall back, and with it the right to undo
    // the change.
    ASSERT_TRUE(session(ana()).synchronize({}));
    EXPECT_FALSE(ana().getUndoMgr().undo());
    EXPECT_THAT(heard, testing::ElementsAre("lacks permissions"));
    // The refusal leaves the value at 5; undoing it would have made a change to an element that
    // Ana no longer holds.
    EXPECT_EQ(in(ana(), wall).value(), 5);
}

TEST_F(WorksharingTest, WhatAnUndoInAnEditableWorksetTookAwayARedoBringsBack)
{
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).makeWorksetsEditable({in(ana(), wall).fact(worksetId)}));
    const ElementId added = anaDocument.add<TestElement>(3.0).getId();
    // The workset stays with Ana, which is what permits the undo and the redo of an addition that
    // the central already has.
    ASSERT_TRUE(session(ana()).synchronize({.comment = {}, .keepWorksets = true}));
    UndoMgr& history = ana().getUndoMgr();
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ana().getElement(added), nullptr);
    ASSERT_TRUE(history.redo());
    EXPECT_THAT(heard, testing::IsEmpty());
    // The redo has to find the element under its old id, although the undo had turned it into a
    // deletion waiting to be sent.
    EXPECT_NE(ana().getElement(added), nullptr);
}

TEST_F(WorksharingTest, AnElementThatAnUndoBringsBackIsNoNewOneAndStaysHeldUntilSent)
{
    becomeUser("ana");
    anaDocument.edit([&] { ana().deleteElementAndChildren(door->getId()); });
    // The door is back under its old id. Taking it for a newly added element would be wrong, as
    // the central and Ben's copy have had it all along.
    ASSERT_TRUE(ana().getUndoMgr().undo());
    anaDocument.edit([&] { in(ana(), door).setValue(7); });
    // The 7 is unsent, so the door must stay with Ana; Ben's refused edit is the proof.
    ASSERT_TRUE(session(ana()).relinquishAll());

    becomeUser("ben");
    {
        FailureLog failures;
        EXPECT_NE(benDocument->edit([&] { in(ben(), door).setValue(3); }), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ana"));
    }
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    // Ben has not taken in Ana's change: taking the door now would lose it.
    becomeUser("ben");
    // After Ana's synchronise the door is free but newer than Ben's, so the refusal changes from a
    // failure that names her to the report "at risk".
    EXPECT_NE(benDocument->edit([&] { in(ben(), door).setValue(3); }), TransactionStatus::Committed);
    EXPECT_THAT(heard, testing::ElementsAre("at risk"));
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(in(ben(), door).value(), 7);
}

TEST_F(WorksharingTest, ElementsAddedAtOnceInTwoCopiesKeepTheirIdsApart)
{
    becomeUser("ana");
    // Neither copy asks the other: each gives ids from a range of its own, so the two additions
    // differ before anything is sent.
    const ElementId anas = anaDocument.add<TestElement>(10.0).getId();
    becomeUser("ben");
    const ElementId bens = benDocument->add<TestElement>(20.0).getId();
    EXPECT_NE(anas, bens);
    ASSERT_TRUE(session(ben()).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).synchronize({}));
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    // Equal snapshots after both were exchanged show that each copy has both elements under the
    // same ids.
    EXPECT_EQ(modelSnapshot(ben()), modelSnapshot(ana()));

    // Both still open as files of their own.
    const FilePath benFile = ben().getSavePath().asFilePath();
    benDocument.reset();
    ASSERT_TRUE(ModelFile::read(benFile));
}

TEST_F(WorksharingTest, ASecondCopyOfTheSameUserIsNotOpenedBesideTheFirstAndTakesNothingThatItHolds)
{
    becomeUser("ben");
    ASSERT_EQ(benDocument->edit([&] { in(ben(), door).setValue(3); }), TransactionStatus::Committed);
    // A second file of the same copy, with the same user and the same borrowing of the door
    // written in it.
    const FilePath saved = folder / "local/house_ben_saved_as.tlx";
    ASSERT_TRUE(saveModel(ben(), saved));

    heard.clear();
    // Opened while the first copy is still open, this gives no document at all, just a message.
    const TestDocument second(ManageDocOpen::standardOpenDocumentFile(ModelPath(saved)).get());
    EXPECT_EQ(second.get(), nullptr) << "a give-back there would take what this copy holds";
    EXPECT_THAT(heard, testing::ElementsAre("message"));
    // The attempt must not have touched the central either: the door is still Ben's.
    EXPECT_THAT(session(ben()).store()->elementOwners(), testing::Contains(std::pair(door->getId(), AString("ben"))));

    // Alone, it opens.
    benDocument.reset();
    const TestDocument alone(ManageDocOpen::standardOpenDocumentFile(ModelPath(saved)).get());
    EXPECT_NE(alone.get(), nullptr);
}

TEST_F(WorksharingTest, AWallPastedWithItsDoorsKeepsThemInEveryCopyThoughTheOtherUsersIdsAreHigher)
{
    becomeUser("ana");
    const CentralAddress villa{(folder / "villa.tlxc").native()};
    TestDocument house;
    const SampleHouse parts = buildSampleHouse(*house);
    ASSERT_TRUE(WorksharingSession::makeWorkshared(*house, villa));
    becomeUser("ben");
    const TestDocument bens(WorksharingSession::openCentral(villa).get());
    ASSERT_TRUE(bens.get());
    // Ben's copy gives ids from a range above Ana's, and she takes one of them in.
    bens.add<Level>(AString("Attic"), 6.0);
    ASSERT_TRUE(session(*bens).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(*house).reloadLatest());

    // Remembers the ids from before the paste; what is not among them afterwards is what the paste
    // made, including doors that came along with the wall.
    const IdSet before(house->elements().all());
    // Only the wall is named for copying. Its doors have to be gathered by the copy itself.
    const CopiedElements copied(*house, house->getElement<DBView>(parts.groundPlan), {parts.southWall});
    EXPECT_EQ(house.edit([&] {
        EXPECT_EQ(copied.paste({.view = *house->getElement<DBView>(parts.groundPlan),
                                .level = parts.groundLevel,
                                .shift = XYZ(0, -4, 0)}),
                  Err::Success);
    }),
              TransactionStatus::Committed);
    Arr<ElementId> pasted = house->elements().all();
    std::erase_if(pasted, [&](ElementId id) { return before.contains(id); });
    const auto [idNext, idEnd] = house->elements().idRange();
    Arr<ElementId> walls, doorsOnThem;
    for (const ElementId id : pasted) {
        // Bounded by the end of Ana's range; an id above it could collide with one that Ben's copy
        // gives out.
        EXPECT_LT(id.value(), idEnd) << "each new element takes an id of Ana's range";
        if (kindCast<Wall>(house->getElement(id)))
            walls.push_back(id);
    }
    ASSERT_EQ(walls.size(), 1u);
    for (const ElementId id : pasted) {
        if (const auto* insert = house->getElement<FamilyInstance>(id)) {
            // The pasted inserts must hang on the new wall; still naming the original one would be
            // the sign of a reference that was not carried over.
            EXPECT_EQ(insert->getHostId(), walls[0]);
            doorsOnThem.push_back(id);
        }
    }
    ASSERT_FALSE(doorsOnThem.empty());
    // The comparison also covers the order, so it holds when the hosted ids come in the same order
    // as the elements themselves.
    EXPECT_EQ(house->elements().hostedBy(walls[0]), doorsOnThem);

    ASSERT_TRUE(session(*house).synchronize({}));
    becomeUser("ben");
    ASSERT_TRUE(session(*bens).reloadLatest());
    // The wall and its doors arrive in one version, and Ben's copy has to link them just as Ana's
    // does.
    EXPECT_EQ(bens->elements().hostedBy(walls[0]), doorsOnThem) << "no door arrives without its wall";
}

TEST_F(WorksharingTest, AReopenedCopyKeepsItsUnsentChangesAndBorrowings)
{
    becomeUser("ben");
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    const FilePath file = ben().getSavePath().asFilePath();
    // Saved with the 9 still unsent, so both the change and the borrowing have to survive in the
    // file.
    ASSERT_TRUE(saveModel(ben(), file));
    benDocument.reset();
    benDocument = std::make_unique<TestDocument>(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(benDocument->get());
    EXPECT_TRUE(findLocalCopy(ben())->borrowed.contains(door->getId()));
    // Works only if the reopened copy still knows that the door was changed. Without that it would
    // send nothing and Ana would go on seeing the 2.
    ASSERT_TRUE(session(ben()).synchronize({}));

    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(in(ana(), door).value(), 9);
}

TEST_F(WorksharingTest, ACopyNotSavedAfterSynchronisingNeitherSendsAgainNorHoldsWhatItGaveBack)
{
    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    // The file is written between the edit and the synchronise, so it says that the door is
    // borrowed and unsent. Both are outdated after the next step.
    ASSERT_TRUE(saveModel(ben(), file));
    ASSERT_TRUE(session(ben()).synchronize({}));
    const ElementId added = benDocument->add<TestElement>(3.0).getId();
    // A second synchronise after the save, so that more than one sent version is missing from the
    // file.
    ASSERT_TRUE(session(ben()).synchronize({}));
    // Ben's program ends without saving; Ana takes the door meanwhile.
    benDocument.reset();
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(anaDocument.edit([&] { in(ana(), door).setValue(4); }), TransactionStatus::Committed);

    becomeUser("ben");
    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    // Opening has to correct the file in both respects. An unsent 9 would be sent over Ana's 4,
    // and a kept borrowing would claim a door that is now hers.
    const LocalCopyState& state = *findLocalCopy(*reopened);
    EXPECT_THAT(state.unsent, testing::IsEmpty());
    EXPECT_THAT(state.borrowed, testing::IsEmpty());
    // The element was never saved in this file, yet it was sent, so the reopened copy must have
    // it.
    EXPECT_NE(reopened->getElement(added), nullptr);
    {
        FailureLog failures;
        EXPECT_NE(reopened.edit([&] { reopened->getElement<TestElement>(door->getId())->setValue(7); }),
                  TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ana"));
    }
    // Saving makes the record needless.
    ASSERT_TRUE(saveModel(*reopened, file));
    // Once the file itself contains what was sent, the record beside it is removed.
    EXPECT_FALSE(FileUtil::fileExists(sentRecordPath(file)));
}

TEST_F(WorksharingTest, ACopyWhoseFileMissedItsLastSynchroniseGivesNewElementsIdsOfTheirOwn)
{
    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    // The file is saved before either addition, so it would still count the ids of `sent` and
    // `gone` as free.
    ASSERT_TRUE(saveModel(ben(), file));
    const ElementId sent = benDocument->add<TestElement>(3.0).getId();
    // One that he sent and deleted is gone from every copy, but its id is not free.
    const ElementId gone = benDocument->add<TestElement>(5.0).getId();
    ASSERT_TRUE(session(ben()).synchronize({}));
    // Deleted and sent again, this id is now in no model; only the central can tell that it was
    // ever used.
    benDocument->edit([&] { ben().deleteElementAndChildren(gone); });
    ASSERT_TRUE(session(ben()).synchronize({}));
    // His program ends before the record of what it sent is written.
    ASSERT_TRUE(FileUtil::remove(sentRecordPath(file)));
    // Both the file and the record now say nothing of the two synchronises, which leaves the
    // central as the only source on reopening.
    benDocument.reset();

    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    ASSERT_NE(reopened->getElement<TestElement>(sent), nullptr);
    EXPECT_EQ(reopened->getElement(gone), nullptr);
    // The first new id after reopening is the critical one: counted on from the file alone it
    // would be that of `sent`, and the copy would have two elements with one id.
    const ElementId added = reopened.add<TestElement>(4.0).getId();
    EXPECT_NE(added, sent);
    EXPECT_GT(added, gone) << "an id that the central has had, deleted or not, is never given again";
    // The element that was sent still has its own value and was not overwritten by the new one.
    EXPECT_EQ(reopened->getElement<TestElement>(sent)->value(), 3);
    ASSERT_TRUE(session(*reopened).synchronize({}));
    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    EXPECT_EQ(ana().getElement(gone), nullptr);
    EXPECT_NE(ana().getElement(added), nullptr);
}

TEST_F(WorksharingTest, ARecordLeftBesideACopyByAnEndBetweenSavingAndRemovingItTakesNothingBack)
{
    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    ASSERT_TRUE(saveModel(ben(), file));
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    ASSERT_TRUE(session(ben()).synchronize({}));
    // Keeps the record while it says that the door was sent with 9; saving the copy later would
    // remove it.
    const std::string record = FileUtil::readFile(sentRecordPath(file)).value();

    becomeUser("ana");
    ASSERT_TRUE(session(ana()).reloadLatest());
    // Makes the record outdated: from now on the latest value of the door is 4.
    anaDocument.edit([&] { in(ana(), door).setValue(4); });
    ASSERT_TRUE(session(ana()).synchronize({}));

    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    // The saved file already contains the 4 and is thus newer than the record that is put back
    // next.
    ASSERT_TRUE(saveModel(ben(), file));
    // His program ends after the file was written and before the record was removed.
    ASSERT_TRUE(FileUtil::memoryToFile(record, sentRecordPath(file)));
    benDocument.reset();

    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    // Applying the record without comparing it with the state of the file would turn the door back
    // to 9.
    EXPECT_EQ(reopened->getElement<TestElement>(door->getId())->value(), 4);
    EXPECT_THAT(findLocalCopy(*reopened)->unsent, testing::IsEmpty());
    EXPECT_EQ(modelSnapshot(*reopened), modelSnapshot(ana()));
}

TEST_F(WorksharingTest, AVersionSentWhileACopyTakesInIsLeftForItsNextReload)
{
    becomeUser("ana");
    anaDocument.edit([&] { in(ana(), wall).setValue(5); });
    ASSERT_TRUE(session(ana()).synchronize({}));
    // Ana sends another version after Ben's reload has read the first and before it has noted what it read.
    bool sentMeanwhile = false;
    // Uses an event that Ben's reload raises as a moment in its middle. The flag is set before Ana
    // synchronises, so the block runs once even if her work raises further events. The name is set
    // back to ben before returning, because the rest of his reload runs after this.
    const Connection meanwhile = observe<const ViewsOutdatedEvent>([&](const ViewsOutdatedEvent& event) {
        if (sentMeanwhile || event.getDocument() != &ben())
            return;
        sentMeanwhile = true;
        becomeUser("ana");
        anaDocument.edit([&] { in(ana(), door).setValue(6); });
        EXPECT_TRUE(session(ana()).synchronize({}));
        becomeUser("ben");
    });
    becomeUser("ben");
    ASSERT_TRUE(session(ben()).reloadLatest());
    // Without this check the test could pass with the event never raised and nothing having
    // happened in between.
    ASSERT_TRUE(sentMeanwhile);
    EXPECT_EQ(in(ben(), wall).value(), 5);
    // The copy may note only the version that it has read. Had it noted the central's latest, it
    // would count as up to date and the door's 6 would never come in.
    EXPECT_TRUE(session(ben()).standing(std::chrono::milliseconds(0)).behind);

    // The second reload starts at the version that was left over and closes the gap.
    ASSERT_TRUE(session(ben()).reloadLatest());
    EXPECT_EQ(in(ben(), door).value(), 6);
    EXPECT_EQ(modelSnapshot(ben()), modelSnapshot(ana()));
}

TEST_F(WorksharingTest, ACentralFileThatIsLockedOrGoneIsNotDamaged)
{
    WorksharingSession& copy = session(ana());
    // The result has three cases: false for a central that was checked and found sound, true for a
    // damaged one, and no value when the check could not be made.
    ASSERT_EQ(copy.checkCentral(), false);
    {
        // Another writer holds the whole file, and the check does not wait for it.
        SqliteConnection other(FilePath(central.path), SqliteConnection::Mode::OpenExisting);
        // In SQLite an exclusive transaction also keeps other connections from reading, in the
        // usual rollback journal mode.
        other.exec("BEGIN EXCLUSIVE");
        // With a wait of zero the locked file is reported at once instead of being tried again for
        // a while.
        copy.store()->connection().setReadWait(0);
        heard.clear();
        EXPECT_EQ(copy.checkCentral(), std::nullopt);
        EXPECT_THAT(heard, testing::ElementsAre("state 11"));
        // The lock is released before the connection closes, so that the later steps find the
        // central free again.
        other.rollback();
    }
    // Not being able to look is no proof of damage; a copy marked corrupt here would mistrust a
    // good central.
    EXPECT_FALSE(copy.isKnownCorrupt());

    // A connection keeps reading a file that was moved away: the check would find it sound, and a synchronise would
    // be refused as if the central might only be read.
    const FilePath aside = folder / "house_moved.tlxc";
    ASSERT_TRUE(FileUtil::rename(FilePath(central.path), aside));
    // Both ways of reaching the central have to notice that the file is no longer at its path. The
    // check counts as passed when it gives any value, so `has_value()` must be false.
    for (const auto& [what, check] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"synchronise", [&] { return copy.synchronize({}); }},
             {"check", [&] { return copy.checkCentral().has_value(); }}}) {
        heard.clear();
        EXPECT_FALSE(check()) << what;
        EXPECT_THAT(heard, testing::ElementsAre("state 4")) << what;
    }
    EXPECT_FALSE(copy.isKnownCorrupt());
    // Back in its place, it is found sound on a new connection.
    ASSERT_TRUE(FileUtil::rename(aside, FilePath(central.path)));
    heard.clear();
    EXPECT_EQ(copy.checkCentral(), false);
    // The same session recovers by itself: no reopening is needed after the file is back.
    EXPECT_TRUE(copy.synchronize({}));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(WorksharingTest, AGarbledCentralIsReportedAndTheCopyKeepsItsChanges)
{
    becomeUser("ben");
    benDocument->edit([&] { in(ben(), door).setValue(9); });
    const FilePath file = ben().getSavePath().asFilePath();
    // Saves the unsent 9 with its borrowing, since the copy is closed before the central is
    // damaged and has to be opened from this file.
    ASSERT_TRUE(saveModel(ben(), file));
    const std::string before = modelSnapshot(ben());
    benDocument.reset();

    const FilePath path(central.path);
    std::string bytes = *FileUtil::readFile(path);
    // Overwrites every seventh byte from the middle to the end. The first half stays whole, so the
    // damage does not lie at the file's very beginning.
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); at += 7)
        bytes[at] = 'x';
    ASSERT_TRUE(FileUtil::memoryToFile(bytes, path));
    heard.clear();
    const TestDocument reopened(ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get());
    ASSERT_TRUE(reopened.get());
    EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(session(*reopened).isCentralModelCorrupt());
    // A central that cannot be read must not cost the copy anything: the model, the unsent change
    // and the borrowing are those of the saved file.
    EXPECT_EQ(modelSnapshot(*reopened), before);
    EXPECT_TRUE(findLocalCopy(*reopened)->borrowed.contains(door->getId()));
}

TEST_F(WorksharingTest, ACentralMadeAnewUnderACopyIsRefused)
{
    becomeUser("ana");
    const FilePath path(central.path);
    TestDocument other;
    other.add<TestElement>(4.0);
    // Makes a true central of another model, so what replaces the file is sound in itself and just
    // belongs to a different history.
    ASSERT_TRUE(WorksharingSession::makeWorkshared(*other, {(folder / "villa.tlxc").native()}));
    // Copied over the file itself, under the copy that is connected to it.
    std::filesystem::copy_file((folder / "villa.tlxc").native(), path.native(),
                               std::filesystem::copy_options::overwrite_existing);
    heard.clear();
    EXPECT_FALSE(session(ana()).reloadLatest());
    // Told as a replacement and not as damage; taking in its versions would mix two unrelated
    // models.
    EXPECT_THAT(heard, testing::ElementsAre("replaced"));

    becomeUser("ben");
    const FilePath file = ben().getSavePath().asFilePath();
    benDocument.reset();
    heard.clear();
    // Held as a plain pointer and not in a `TestDocument`, because the document is closed by hand
    // below.
    ADocument* reopened = ManageDocOpen::standardOpenDocumentFile(ModelPath(file)).get();
    ASSERT_TRUE(reopened);
    EXPECT_THAT(heard, testing::ElementsAre("replaced"));
    // The copy opens with its own content but is not connected, so it cannot send into the wrong
    // central.
    EXPECT_FALSE(session(*reopened).isConnected());

    // Opening the new central keeps the old copy aside, and makes a new one.
    TalvoApplication::get().closeDocument(*reopened);
    const TestDocument fresh(WorksharingSession::openCentral(central).get());
    ASSERT_TRUE(fresh.get());
    EXPECT_TRUE(session(*fresh).isConnected());
    // The old copy may hold unsent work, so it is kept under a name of its own while the usual
    // name goes to the new copy.
    EXPECT_EQ(FileUtil::listFiles(folder / "local", "house_ben_replaced*.tlx").size(), 1u);
}

TEST_F(WorksharingTest, ADamagedCentralOpensAsItWasOrIsRefusedWithAWord)
{
    const std::string bytes = *FileUtil::readFile(FilePath(central.path));
    const std::string whole = modelSnapshot(ben());
    // A third user, so that the copies made here stand apart from those that Ana and Ben have
    // open.
    becomeUser("cy");
    Mutator mutator;
    int refused = 0;
    for (int round = Mutator::rounds(40); round > 0; --round) {
        // Each round gets a central of its own name, and with it a local copy of its own name.
        const CentralAddress damaged{(folder / ("damaged" + std::to_string(round) + ".tlxc")).native()};
        ASSERT_TRUE(FileUtil::memoryToFile(mutator.damage(bytes), FilePath(damaged.path)));
        heard.clear();
        {
            // The inner block closes the opened copy before its central is removed.
            const TestDocument opened(WorksharingSession::openCentral(damaged).get());
            if (opened.get()) {
                // Opening may succeed if the damage did no harm, but then the model has to be
                // complete; a partly read one is not accepted.
                EXPECT_EQ(modelSnapshot(*opened), whole) << "round " << round;
            } else {
                ++refused;
                EXPECT_THAT(heard, testing::Not(testing::IsEmpty())) << "round " << round;
            }
        }
        // Long runs would fill the disk.
        FileUtil::remove(FilePath(damaged.path));
    }
    // If no round was refused, the damage never reached anything that matters and the test would
    // have shown nothing.
    EXPECT_GT(refused, 0);
    // Ben's open copy belongs to the undamaged central and must not have been touched by any of
    // the rounds.
    EXPECT_EQ(modelSnapshot(ben()), whole);
}

} // namespace
} // namespace tlv
