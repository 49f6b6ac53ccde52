/*
 * Opens models whose one-of-a-kind elements are gone and checks how the opening asks about them,
 * repairs them and records the repair. houseWithout() saves a damaged sample house and closes it,
 * the test queues its answers, and open() loads the file again. The answers must be queued first,
 * because the dialogs come up inside the opening. Results are read from the list of dialogs shown,
 * the tracking record and the undo history. Further tests cover a debug mode that does the damage,
 * a plain file, a workshared model and a document without tracking.
 */
#include "TalvoUI/Handlers/Element/UniqueElementRepair.h"
#include "Bedrock/Files/ArchiveException.h"
#include "Bedrock/Options/Options.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Building/ProjectInfo.h"
#include "TalvoDB/Creation/SymbolIdMgr.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/UIUtil/ArchiveErrors.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int repairChoice = ButtonId::Choice1;
// The question's choices have consecutive button ids, repairing first and closing the model
// second. Dismissing the dialog is a third outcome and uses neither id.
constexpr int closeChoice = ButtonId::Choice1 + 1;

class UniqueElementRepair : public AppTest {
protected:
    /// The sample house saved without the elements of those classes.
    FilePath houseWithout(std::initializer_list<const ARuntimeClass*> classes)
    {
        openSampleHouse();
        // The deletions share one edit. An empty class list deletes nothing and yields an intact
        // house, which the damage test relies on.
        edit([&] {
            for (const ARuntimeClass* elementClass : classes)
                document().deleteElementsAndChildren(document().elements().ofClass(elementClass));
        });
        const FilePath path = folder / "house.tlx";
        EXPECT_TRUE(saveModel(document(), path));
        // Closed after saving, so that open() has to load the file and cannot meet the document
        // that was just edited.
        TalvoApplication::get().closeAllDocuments();
        return path;
    }

    // Null when the opening yields no document, as when the user chooses to close the model.
    ADocument* open(const FilePath& path) { return ManageDocOpen::standardOpenDocumentFile(ModelPath(path)).get(); }

    static bool isRegistered(ADocument& opened, UniqueElementKey::Enum key, const ARuntimeClass* elementClass)
    {
        // The element is reached through its registered id and not by a search for its class, so
        // an element that exists but was never recorded fails here too. The document must have a
        // tracking record, since the result is dereferenced at once.
        const Element* element = opened.getElement(UniqueElementsTracking::getAppInfoFW(opened)->getRegisteredId(key));
        return element && element->isKindOf(elementClass);
    }

    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(UniqueElementRepair, AMissingProjectInformationIsNamedAndRepairedInOneStepAfterTheUserAgrees)
{
    const FilePath path = houseWithout({ProjectInfo::s_GetARunTimeClass()});
    dialogs.press(repairChoice).press(ButtonId::Ok);
    ADocument* opened = open(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Repair_Missing_Unique_Elements",
                                             "TaskDialog_Repair_Missing_Unique_Elements_Confirmation"));
    EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("Project Information"));
    EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("house"));
    EXPECT_TRUE(isRegistered(*opened, UniqueElementKey::ProjectInformation, ProjectInfo::s_GetARunTimeClass()));
    // The repair is one step, so a single undo takes it back.
    EXPECT_EQ(opened->getUndoMgr().undoCount(), 1);
    EXPECT_EQ(opened->getUndoMgr().undoName(), "RecoverUniqueElements");
    // Checking has to be on again once the repair is over.
    EXPECT_TRUE(UniqueElementsTracking::getAppInfoFW(*opened)->isCheckingUniqueElements());
}

TEST_F(UniqueElementRepair, DecliningClosesTheModelUnopenedAndClosingTheQuestionOpensItUnrepaired)
{
    // One file serves both openings: declining leaves it as it was, so the second opening meets
    // the same gap and asks again.
    const FilePath path = houseWithout({ProjectInfo::s_GetARunTimeClass()});
    dialogs.press(closeChoice);
    EXPECT_EQ(open(path), nullptr);
    EXPECT_THAT(TalvoApplication::get().documents(), IsEmpty());
    EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Repair_Missing_Unique_Elements"));

    dialogs.dismiss();
    ADocument* opened = open(path);
    ASSERT_NE(opened, nullptr);
    // The list runs on over both openings. One question from each makes 2; a confirmation would
    // make it 3.
    EXPECT_EQ(dialogs.shown().size(), 2U) << "no confirmation after a repair that did not run";
    EXPECT_EQ(ProjectInfo::of(*opened), nullptr);
    EXPECT_EQ(opened->getUndoMgr().undoCount(), 0);
}

TEST_F(UniqueElementRepair, OnlyTheAskedElementsAreNamedAndTheSilentOnesFollowWithoutAWord)
{
    const FilePath path = houseWithout({ProjectInfo::s_GetARunTimeClass(), EnergyDataSettings::s_GetARunTimeClass()});
    dialogs.press(repairChoice).press(ButtonId::Ok);
    ADocument* opened = open(path);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("Project Information"));
    EXPECT_THAT(dialogs.shown()[0].text, testing::Not(HasSubstr("Energy Settings")));
    EXPECT_TRUE(isRegistered(*opened, UniqueElementKey::ProjectInformation, ProjectInfo::s_GetARunTimeClass()));
    EXPECT_TRUE(isRegistered(*opened, UniqueElementKey::EnergySettings, EnergyDataSettings::s_GetARunTimeClass()));
    // Two steps, against one when Project Information alone is gone, so the silent addition does
    // not hide inside the repair the user agreed to.
    EXPECT_EQ(opened->getUndoMgr().undoCount(), 2);
}

TEST_F(UniqueElementRepair, TheDamageToolDeletesWhatTheUserAsksAndTheNextOpeningRepairsIt)
{
    const FilePath path = houseWithout({});
    {
        // Bound to the inner block, so the second opening runs without the damaging mode and meets
        // the file as an ordinary one.
        const DebugModes::ScopedDebugMode damaging(testDeletingUniqueElements);
        // From the last kind to the first: skip the default types, the energy settings and the site; then neither
        // skip nor add Project Information, but delete it, and read its state.
        dialogs.press(ButtonId::Yes).press(ButtonId::Yes).press(ButtonId::Yes);
        dialogs.press(ButtonId::No).press(ButtonId::No).press(ButtonId::Yes).press(ButtonId::Ok);
        ADocument* damaged = open(path);
        ASSERT_NE(damaged, nullptr);
        EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("Skip Default Types(key: 4)?"));
        // The report comes after the deletion: the registered id is -1 and the count 0, so the
        // record has let go of the element as well as the document.
        EXPECT_THAT(
            dialogs.last().text,
            HasSubstr("State of element Project Information(key: 1): registered id -1, number of elements 0 ()"));
        EXPECT_EQ(ProjectInfo::of(*damaged), nullptr);
        EXPECT_EQ(damaged->getUndoMgr().undoName(), "DamageUniqueElements");
        // The damage has to reach the file, because the next opening must find it there.
        ASSERT_TRUE(saveModel(*damaged, path));
        TalvoApplication::get().closeAllDocuments();
    }
    dialogs.press(repairChoice).press(ButtonId::Ok);
    ADocument* repaired = open(path);
    ASSERT_NE(repaired, nullptr);
    // Dialogs of both openings are in the list. Seven answers for the damaging and two for the
    // repair give 9 entries, so index 7 is the question and index 8 its confirmation.
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].name, "TaskDialog_Repair_Missing_Unique_Elements");
    EXPECT_NE(ProjectInfo::of(*repaired), nullptr);
}

// Elements that a file never had are treated differently from elements it lost. They are added as
// part of loading, so there is nothing to ask, to undo or to save.
TEST_F(UniqueElementRepair, AFileThatNeverHadTheElementsGetsThemWithoutAQuestionOrAnUndoStep)
{
    const TestDocument source(DocumentKind::Project);
    source.add(7.0);
    const FilePath path = folder / "plain.tlx";
    ASSERT_TRUE(saveModel(*source, path));
    ADocument* opened = open(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_THAT(dialogs.shown(), IsEmpty());
    EXPECT_TRUE(isRegistered(*opened, UniqueElementKey::ProjectInformation, ProjectInfo::s_GetARunTimeClass()));
    EXPECT_TRUE(isRegistered(*opened, UniqueElementKey::TypeIdManager, SymbolIdMgr::s_GetARunTimeClass()));
    EXPECT_EQ(opened->getUndoMgr().undoCount(), 0);
    EXPECT_FALSE(opened->isModified());
}

TEST_F(UniqueElementRepair, ALocalCopyIsBroughtUpToDateRepairedAndSynchronizedSoThatTheCentralHasItAgain)
{
    const auto becomeUser = [](const char* name) {
        getOptionsForWrite()->writeProfileString("General", "Username", name);
    };
    // Set before the first opening, so that local copies land in the scratch folder and not in a
    // folder of the machine running the test.
    getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
    const CentralAddress central{(folder / "house.tlxc").native()};
    becomeUser("ana");
    openSampleHouse();
    ASSERT_TRUE(WorksharingSession::makeWorkshared(document(), central));
    edit([&] { document().deleteElementsAndChildren(document().idsOf<ProjectInfo>()); });
    // Synchronizing after the deletion carries the gap into the central, so the next user's copy
    // starts out without the element.
    ASSERT_TRUE(WorksharingSession::of(document())->synchronize({}));
    TalvoApplication::get().closeAllDocuments();

    becomeUser("ben");
    dialogs.press(repairChoice).press(ButtonId::Ok);
    // Another user's opening brings up the local form of the question. The test does not
    // synchronize after it, so the repair itself must send the element back to the central.
    ADocument* repaired = WorksharingSession::openCentral(central).get();
    ASSERT_NE(repaired, nullptr);
    EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Repair_Local_Missing_Unique_Elements",
                                             "TaskDialog_Repair_Missing_Unique_Elements_Confirmation"));
    EXPECT_NE(ProjectInfo::of(*repaired), nullptr);
    TalvoApplication::get().closeAllDocuments();

    becomeUser("cid");
    ADocument* later = WorksharingSession::openCentral(central).get();
    ASSERT_NE(later, nullptr);
    // Still the 2 dialogs of the previous user. No answers were queued for this opening, because
    // no question may come.
    EXPECT_EQ(dialogs.shown().size(), 2U) << "the central has it again";
    EXPECT_TRUE(isRegistered(*later, UniqueElementKey::ProjectInformation, ProjectInfo::s_GetARunTimeClass()));
}

TEST_F(UniqueElementRepair, AModelWithoutTrackingIsRefusedAndUnknownArchiveCodesAreSoftwareProblems)
{
    // Must exist before the first refusal, since it gathers the warnings that are counted at the
    // end.
    WarningLog warnings;
    ADocument& bare = TalvoApplication::get().createDocument(DocumentKind::Project);
    try {
        checkUniqueElements(bare, false);
        // Reached only if the check returns instead of throwing.
        ADD_FAILURE() << "no exception";
    } catch (const Archive::Exception& refused) {
        EXPECT_EQ(refused.code, Archive::Error::softwareProblem);
        EXPECT_EQ(refused.fileName, bare.getTitleNoExtension());
    }
    // Neither number names an archive error, so both have to arrive as softwareProblem and not as
    // the raw value.
    for (const int code : {99, 130}) {
        try {
            throwArchiveException(static_cast<Archive::Error>(code));
        } catch (const Archive::Exception& thrown) {
            EXPECT_EQ(thrown.code, Archive::Error::softwareProblem) << code;
        }
    }
    const Arr<std::string> posted = warnings.take();
    // One warning for the refused check and one for each of the two codes. The count is also what
    // shows that both calls in the loop raised.
    ASSERT_EQ(posted.size(), 3U);
    EXPECT_THAT(posted[0], HasSubstr("An ArchiveException 101 softwareProblem is raised at line"));
    EXPECT_THAT(posted[0], HasSubstr("the model keeps no record of its unique elements"));
    EXPECT_STREQ(archiveErrorName(Archive::Error::userCancelledLoad), "userCancelledLoad");
    EXPECT_STREQ(archiveErrorName(static_cast<Archive::Error>(125)), "softwareProblem");
}

} // namespace
} // namespace tlv
