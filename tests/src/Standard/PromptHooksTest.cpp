/*
 * Runs the hooks through which the model layers ask or tell the user something, and checks what
 * the user sees and what the caller gets back. A test queues answers on a DialogScript first and
 * calls the hook afterwards, because the dialog takes its answer while the hook is still running.
 * The queue is used up in order, so the sequence of presses has to match the sequence of dialogs.
 * Outcomes are then read from the return value, the thrown exception, the last dialog's text, the
 * warning log or the journal.
 */
#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Diagnostics/DebugBreak.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Files/ArchiveException.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Product/WebServices.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "StoreDB/Hooks/StoreHooks.h"
#include "TalvoDB/AddIns/AddInRecords.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Hooks/PromptEvents.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"
#include "TalvoUI/Standard/FedRampSupportService.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"
#include "TestModel/ModelFixture.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace tlv {
namespace {

using namespace ButtonId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Turns the hidden mode off for the length of a test, since hooks may answer by themselves in that
// mode instead of opening a dialog.
class PromptHooks : public testing::Test {
protected:
    PromptHooks() { ManageCommandLine::instance().setRunningHidden(false); }
    // Puts back the value that m_wasHidden took before the constructor's body changed the flag,
    // even when a test has switched it on again.
    ~PromptHooks() override { ManageCommandLine::instance().setRunningHidden(m_wasHidden); }

    /// Calls a hook that takes only texts and flags, and dismisses its dialog.
    template <class Result, class... Args>
    void checkPlainHook(const std::string& name, const UIIFun<Result(Args...)>& hook)
    {
        // Hooks with other parameter types get an empty body, so the caller can pass them without
        // sorting them first. A hook without parameters does qualify, because a fold over && with
        // nothing in it is true.
        if constexpr (((std::same_as<Args, const AString&> || std::same_as<Args, bool>)&&...)) {
            // Two rounds cover both wordings of a hook that has a flag. Several flags of one hook
            // share the same value within a round.
            for (const bool flag : {false, true}) {
                Arr<AString> texts;
                // Makes one argument per parameter type. Texts are numbered by how many exist
                // already, giving "<text 0>", then "<text 1>". They are returned by value, so a
                // growing array can't leave the hook with a dangling reference. The order in which
                // arguments are evaluated is open, which is harmless as the check below looks for
                // the texts in no particular order.
                const auto make = [&]<class Arg>(std::type_identity<Arg>) {
                    if constexpr (std::same_as<Arg, bool>)
                        return flag;
                    else
                        return texts.emplace_back(AString::format("<text %d>", texts.size()));
                };
                // Has to come before the call, which doesn't return until its dialog is closed.
                dialogs.dismiss();
                // Dismissing means false, except for a hook whose name ends in "Cancel": there
                // true is the answer that cancels.
                if constexpr (std::same_as<Result, bool>)
                    EXPECT_EQ(hook(make(std::type_identity<Args>())...), name.ends_with("Cancel")) << name;
                else
                    hook(make(std::type_identity<Args>())...);
                (void)make;

                // A percent sign or an opening brace left in the text would be a placeholder that
                // nobody filled in. The sample texts use angle brackets so that they don't trip
                // this check.
                EXPECT_THAT(dialogs.last().text, Not(testing::ContainsRegex("[%{]"))) << name;
                for (const AString& text : texts)
                    EXPECT_THAT(dialogs.last().text, HasSubstr(text.utf8())) << name;
            }
        }
    }

    DialogScript dialogs;

private:
    bool m_wasHidden = ManageCommandLine::instance().runningHidden();
};

// Walks through the hook definition lists, so a hook added to one of them is tested here without a
// further line.
TEST_F(PromptHooks, EveryHookIsInstalledShowsAllItsTextsAndTakesEscapeForNo)
{
    // These names are skipped altogether, even for the check that a hook is installed.
    const Set<std::string> servedElsewhere{
        "isUIFaceSelectionEnabled",        "promptUserForSSOLogin",
        "handleModelServerStateError",     "reportServerModelOrFolderNotFound",
        "reportServerPermissionException", "reportServerPermissionFileFormatException"};
    // Takes the hook as auto because the signature is part of its type, and checkPlainHook needs
    // that signature to choose the arguments.
    const auto check = [&](const std::string& name, const auto& hook) {
        if (servedElsewhere.contains(name))
            return;
        EXPECT_TRUE(hook.isInstalled()) << name;
        if (name != "reportInitializationException") // Its second text is the target of a link.
            checkPlainHook(name, hook);
    };
#pragma push_macro("TLV_UIIFUN")
#undef TLV_UIIFUN
// Turns an entry of the lists into a call of check, with the name both as text and as the hook
// itself. The signature in the entry is dropped, since the hook's type already carries it. The
// earlier macro is saved and restored around this.
#define TLV_UIIFUN(name, ...) check(#name, UIHook::name);
#include "Bedrock/Hooks/BedrockHooks.def"
#include "StoreDB/Hooks/StoreHooks.def"
#include "TalvoDB/Hooks/ModelHooks.def"
#pragma pop_macro("TLV_UIIFUN")
}

// Both states have to return true and show the model's path to the user, without leaving anything
// in the warning log.
TEST_F(PromptHooks, AStateOfTheServerThatRefusesTheRequestNamesTheModel)
{
    WarningLog warnings;
    for (const ModelServerStates state : {ModelServerStates::OperationFailed, ModelServerStates::Rejected}) {
        // One answer per round, as either state opens a dialog of its own.
        dialogs.dismiss();
        EXPECT_TRUE(UIHook::handleModelServerStateError(ModelPath("talvo://server/house"), state, false));
        EXPECT_THAT(dialogs.last().text, HasSubstr("talvo://server/house"));
    }
    EXPECT_THAT(warnings.take(), testing::IsEmpty());
}

// Goes through a table of hooks and presses the listed buttons one by one, because callers depend
// on the exact number that comes back.
TEST_F(PromptHooks, ButtonsMeanWhatTheModelExpects)
{
    // Ends a dialog through endDialog instead of a button, which shows what a hook falls back on
    // when the result is one it doesn't know.
    constexpr int strange = 1004;
    ExternalService service;
    const CertificateViewer viewer;
    // The answer is held as an int so that hooks returning bool, an enum or a button id fit into
    // one table; true counts as 1. The map leads from the button to the expected result, and
    // warnsOfStrange says whether the unknown id must also be logged.
    struct Case {
        std::function<int()> ask;
        Map<int, int> results;
        bool warnsOfStrange = false;
    };
    // The fallback differs from row to row. For askReplaceSpareSpaceChoice the third choice,
    // Cancel and the unknown id all give 2, while askCantModifyImport takes the unknown id for
    // Retry. In confirmOptimisticBorrowingRollback the sense is turned round: Cancel gives true
    // and Ok gives false.
    const Case cases[] = {
        {[] { return UIHook::askCantModifyImport("f"); },
         {{Choice1, Retry}, {Choice2, Ignore}, {Choice3, Abort}, {strange, Retry}},
         true},
        {[] { return int(UIHook::askImport_Family_Types_Type_Already_Exists()); },
         {{Choice1, 0}, {Choice2, 1}, {Choice3, 2}, {Cancel, 3}, {strange, 0}},
         true},
        {[] { return UIHook::askQueryOverwriteCentralModel("m"); }, {{Choice1, No}, {Choice2, Yes}, {strange, Cancel}}},
        {[] { return int(UIHook::askReplaceSpareSpaceChoice(true, "p")); },
         {{Choice1, 0}, {Choice2, 1}, {Choice3, 2}, {Cancel, 2}, {strange, 2}},
         true},
        {[] { return int(UIHook::askSaveModifiedLinkChoice("f")); },
         {{Cancel, 0}, {Choice1, 1}, {Choice2, 2}, {Choice3, 3}, {strange, 0}},
         true},
        {[&] { return int(UIHook::askToResolveServerDisparity(service, {})); },
         {{Cancel, 0}, {Choice1, 1}, {strange, 1}},
         true},
        {[&] { return UIHook::confirmSignedAddIn("f", "p", "d", "a", "t", viewer, false); },
         {{Choice1, Yes}, {Choice2, No}, {strange, Cancel}}},
        {[] { return UIHook::confirmUnsignedAddIn("f", "p", "d", false); },
         {{Choice1, Ok}, {Choice2, Yes}, {Choice3, No}, {Cancel, Cancel}}},
        {[] { return UIHook::confirmInvalidSignatureAddIn("f", "p", "d", false); },
         {{Choice1, Yes}, {Choice2, No}, {Cancel, Cancel}}},
        {[] { return UIHook::askQueryOverwrite("f"); }, {{Yes, Yes}, {No, No}}},
        {[] { return UIHook::confirmBackupFailed("f"); }, {{Yes, true}}},
        {[] { return UIHook::confirmCantOpenFile("f"); }, {{Ok, true}}},
        {[] { return UIHook::confirmMultiUndo("f"); }, {{Yes, true}}},
        {[] { return UIHook::confirmOptimisticBorrowingRollback(2); }, {{Ok, false}, {Cancel, true}}},
        {[] { return UIHook::confirmLaunchingTalvoWithInvalidServices({}); }, {{Choice1, true}, {Choice2, false}}},
        {[] { return UIHook::confirmRemovingUnavailableExternalServices({}); }, {{Choice1, false}, {Choice2, true}}},
    };
    for (const Case& hook : cases) {
        for (const auto& [button, result] : hook.results) {
            // A new log for each button keeps a warning from being counted against the next one.
            WarningLog warnings;
            if (button == strange)
                dialogs.answer([](ADialog& dialog) { dialog.endDialog(strange); });
            else
                dialogs.press(button);
            EXPECT_EQ(hook.ask(), result) << dialogs.last().name << " " << button;
            // The bool on the right becomes 0 or 1, so this asks for exactly one warning after the
            // unknown id in a row that warns, and for none otherwise.
            EXPECT_EQ(warnings.take().size(), button == strange && hook.warnsOfStrange) << dialogs.last().name;
        }
    }
}

// Ticking the box alone doesn't silence a question; the user must agree in the same dialog.
TEST_F(PromptHooks, AConfirmationIsSuppressedOnlyByTickingAndAgreeing)
{
    // The first call takes the ticked Cancel and returns false, which is not remembered. Round 0
    // takes the plain Ok and round 1 the ticked Ok. Round 2 must then be silent, for if it asked
    // it would take the last Cancel and return false.
    dialogs.tickAndPress(Cancel).press(Ok).tickAndPress(Ok).press(Cancel);
    EXPECT_FALSE(UIHook::confirmViewSwap("a", "b"));
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(UIHook::confirmViewSwap("a", "b"));
    // A different hook still asks and receives the Cancel that was left over, so the tick counts
    // for one question and not for its neighbours.
    EXPECT_FALSE(UIHook::confirmUpdateSavedPosition("a", "b"));
}

// Shows that the choices travel with the journal's opening and don't depend on the profile of
// whoever replays it.
TEST_F(PromptHooks, WhatTheUserHasSwitchedOffIsNotAskedInAReplayOnAnotherProfile)
{
    // The second question is reached only if the first one gives true, so the answers must be
    // queued in this order.
    const auto ask = [] { return UIHook::confirmViewSwap("a", "b") && UIHook::confirmOpenForeignFile({}, "/a.tlx"); };
    dialogs.tickAndPress(Ok).tickAndPress(Choice1);
    EXPECT_TRUE(ask());
    // Has to be taken after the ticks, since the opening is what carries them into the replay.
    const std::string opening = RecordedJournal().opening();

    // The new profile knows nothing of the ticks. No answers are queued from here on, so the
    // second true can come only from what the journal plays back.
    getOptionsForWrite()->useProfile(Profile());
    PlayedJournal journal(opening);
    journal.playAll();
    EXPECT_TRUE(ask());
}

// While a file is loaded for an add-in, reports become exceptions that its code can catch, and no
// answers are scripted.
TEST_F(PromptHooks, AnAddInIsThrownWhatTheUserWouldBeTold)
{
    // The result is kept in a variable because the option is set temporarily and has to last for
    // the whole test.
    const auto forApi = temporarilySetLoadStoreOptions_({.isForAPI = true});
    WarningLog warnings;
    EXPECT_THROW(UIHook::reportFileNotFound({}), FileNotFoundException);
    EXPECT_THROW(UIHook::reportCannotOpenFileWithWrongExtension({}, "a", "b", "c"), FileAccessException);
    EXPECT_THROW(UIHook::reportServerUnauthenticatedException({}), TalvoServerUnauthenticatedUserNativeException);
    EXPECT_THROW(UIHook::reportServerUnauthorizedException({}), TalvoServerUnauthorizedNativeException);
    // A null exception pointer is allowed here: it still throws, and the log gets "[Unspecified
    // CException]" in place of a message.
    EXPECT_THROW(UIHook::reportCException({}, nullptr), InvalidOperationException);
    // This one doesn't throw but goes on with true and leaves a warning, the second of the two
    // expected below.
    EXPECT_TRUE(UIHook::confirmCanOpenVireoFileInFullTalvo("a.tlx"));
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("[Unspecified CException]"), HasSubstr("a.tlx")));
}

// Refusing to go on after a schema conflict must end the load with an exception, while accepting
// the conflict lets the call return.
TEST_F(PromptHooks, SchemaConflictsCancelTheLoad)
{
    const AddInSchema schema{"Loads", "ACME"};
    WarningLog warnings;
    // Choice2 lets the first load go on, the dismissal cancels the second, the first Ok closes the
    // merge report that cancels as well, and the last Ok closes the upgrade report.
    dialogs.press(Choice2).dismiss().press(Ok).press(Ok);
    UIHook::reportAddInSchemaConflictOnLoad(&schema);
    EXPECT_THROW(UIHook::reportAddInSchemaConflictOnLoad(&schema), Archive::Exception);
    EXPECT_THROW(UIHook::reportAddInSchemaConflictOnMerge(&schema, true), Archive::Exception);
    // Taken before the upgrade report, so it covers the load and merge calls alone.
    EXPECT_THAT(warnings.take(), testing::Each(HasSubstr("ArchiveException 110 userCancelledLoad")));
    UIHook::reportAddInSchemaConflictsOnUpgrade({&schema}, "House");
    EXPECT_THAT(dialogs.last().text, HasSubstr(":\n\"Loads\" - supplied by \"ACME\""));
}

TEST_F(PromptHooks, AtMostFiveServicesAreListedAndEscapeKeepsThem)
{
    // Five equal entries fill the list exactly to its limit.
    Arr<ExServiceInfo> services(5, {"Wind", "ACME"});
    dialogs.dismiss().dismiss();
    EXPECT_FALSE(UIHook::confirmRemovingUnavailableExternalServices(services));
    // Copied, because the next dialog replaces what last() gives.
    const std::string five = dialogs.last().text;
    services.push_back({"Sixth", "ACME"});
    UIHook::confirmRemovingUnavailableExternalServices(services);
    // The sixth service isn't named but counted: the text is that for five with "and 1 more" after
    // it.
    EXPECT_EQ(dialogs.last().text, five + "\n\nand 1 more");
}

// Covers the user's own answers first and then the three policies an add-in can set.
TEST_F(PromptHooks, AForeignFileFollowsTheUserTheListAndTheAddInsPolicy)
{
    const RecordedJournal journal;
    // The first call is refused and its tick is ignored; the second is accepted and remembered.
    // The third finds no answer left and has to succeed from memory.
    dialogs.tickAndPress(Cancel).tickAndPress(Choice1);
    EXPECT_FALSE(UIHook::confirmOpenForeignFile({}, "/a=[1].tlx"));
    EXPECT_TRUE(UIHook::confirmOpenForeignFile({}, "/a=[1].tlx"));
    EXPECT_TRUE(UIHook::confirmOpenForeignFile({}, "/a=[1].tlx"));
    EXPECT_THAT(journal.text(), testing::ContainsRegex("\"Rejected\".*\"AcceptedAndSuppressed\""));

    // Sets the policy just for one call. Open and Refuse must decide without a dialog, so a
    // dismissal is queued only before Ask, where it turns into the exception.
    const auto openForAddIn = [](ForeignFilePolicy policy) {
        const auto forApi = temporarilySetLoadStoreOptions_({true, policy});
        return UIHook::confirmOpenForeignFile({}, "/b.tlx");
    };
    EXPECT_TRUE(openForAddIn(ForeignFilePolicy::Open));
    EXPECT_THROW(openForAddIn(ForeignFilePolicy::Refuse), FileAccessException);
    dialogs.dismiss();
    EXPECT_THROW(openForAddIn(ForeignFilePolicy::Ask), FileAccessException);
}

TEST_F(PromptHooks, AddInSecurityShowsTheCertificateKeepsOutOfTheJournalAndNeverAsksWhenHidden)
{
    AString viewed;
    // Notes the path instead of showing a certificate, which lets the test see what the link
    // passes on.
    const CertificateViewer viewer = [&](const AString& path, QWidget*) { viewed = path; };
    const RecordedJournal journal;
    // Both steps work on one dialog: the link has to leave it open so that Choice2 can still close
    // it.
    dialogs.answer([](ADialog& dialog) {
        dialog.operate("link1");
        dialog.operate(Choice2);
    });
    EXPECT_EQ(UIHook::confirmSignedAddIn("a.so", "ACME", "/opt/a.so", "CA", "now", viewer, true), No);
    EXPECT_EQ(viewed, "/opt/a.so");
    // The answer has been given by now, so an empty journal means that the security question
    // wasn't recorded.
    EXPECT_EQ(journal.text(), "");

    // No answers are queued from here on. A signed add-in is accepted and the two doubtful kinds
    // are cancelled without asking; the fixture's destructor restores the flag.
    ManageCommandLine::instance().setRunningHidden(true);
    EXPECT_EQ(UIHook::confirmSignedAddIn("a.so", "ACME", "/opt/a.so", "CA", "now", viewer, false), Yes);
    EXPECT_EQ(UIHook::confirmUnsignedAddIn("a.so", "/opt/a.so", "now", false), Cancel);
    EXPECT_EQ(UIHook::confirmInvalidSignatureAddIn("a.so", "/opt/a.so", "now", false), Cancel);
}

TEST_F(PromptHooks, EventsAreAnsweredInPlaceButTheLinkReportWaits)
{
    // Cancel goes to the version question and Yes to the one about saving, in the order the events
    // are raised.
    dialogs.press(Cancel).press(Yes);
    ConfirmADocVersion version(7, 9);
    version.raise();
    EXPECT_FALSE(version.proceed);
    // The two numbers must stand on separate lines, with 7 above 9.
    EXPECT_THAT(dialogs.last().text, testing::ContainsRegex("7.*\n.*9"));
    ConfirmCantSaveInEditMode save;
    save.raise();
    EXPECT_TRUE(save.confirmed);

    // The event is a temporary and is gone before the queue runs. Its dialog may not open during
    // raise, as the answer is queued only afterwards.
    ReportLinkOutOfDate().raise();
    dialogs.press(Ok);
    getMainThreadInfo().runQueuedFunctors();
    EXPECT_EQ(dialogs.last().text, "Some link has been changed");
}

TEST_F(PromptHooks, TheSignOutReportSignsOutOrClosesByItself)
{
    manageSSO().setSignedIn(true);
    dialogs.press(Ok);
    UIHook::reportAutomaticSignOut();
    EXPECT_FALSE(manageSSO().isSignedIn());

    // Presses nothing and handles events until the dialog ends by itself. Waiting for more events
    // lets the thread sleep in between instead of spinning.
    dialogs.answer([](ADialog& dialog) {
        while (!dialog.hasEnded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    UIHook::reportAutomaticSignOut();
}

TEST_F(PromptHooks, AViewNameMustBeWellFormedAndFree)
{
    const TestDocument document;
    DBView& view = document.add<DBView>(ViewType::ThreeD);
    // Occupies the name that the second attempt will ask for.
    document.edit([&] { document->add<DBView>(ViewType::ThreeD).setName("Taken"); });
    // Builds an answer that types a name and tries Ok. If Ok can't be used the dialog is
    // dismissed, since it would otherwise stay open and block the hook.
    const auto type = [](const char* text) {
        return [text](ADialog& dialog) {
            dialog.operate("name", text);
            if (!dialog.operate(Ok))
                dialog.dismiss();
        };
    };
    AString name;
    const auto ask = [&] {
        return UIHook::confirmNameInDBView3DLockingHelper("3D", "", nullptr, {}, {}, &name, document.get(), &view);
    };
    // The name "a|b" ends in a dismissal. "Taken" passes the first dialog but brings up a second
    // one about the duplicate, which uses the plain Ok. The last name is accepted and comes back
    // without its blanks, as "Free".
    dialogs.answer(type("a|b")).answer(type("Taken")).press(Ok).answer(type(" Free "));
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());
    EXPECT_EQ(dialogs.last().name, "TaskDialog_Duplicate_Name");
    EXPECT_TRUE(ask());
    EXPECT_EQ(name, "Free");
}

TEST_F(PromptHooks, TheContentionTestSurvivesABreakWithoutDebuggerAndEndsOnCancel)
{
    const DebugModes::ScopedDebugMode contention(DebugModes::DebugFileContention);
    // The No leaves the debug mode set after the first report; the Cancel makes the hook clear it
    // in the second.
    dialogs.press(No).press(Cancel);
    for (const bool staysOn : {true, false}) {
        UIHook::reportMainLocksDebugContention("a", "b", "c");
        EXPECT_EQ(DebugModes::DebugFileContention.isSet(), staysOn);
    }
}

TEST_F(PromptHooks, TheProductNameSaysWhenItIsHosted)
{
    AString name = "About ";
    AString appName = "untouched";
    UIHook::getProductAppName(appName);
    EXPECT_EQ(appName, "untouched");
    // The setting is written before the name is asked for. The hook appends to the text it is
    // given, so "About " becomes "About Hosted Talvo".
    getOptionsForWrite()->writeProfileInt("Deployment", "Hosted", 1);
    UIHook::getProductName(name);
    EXPECT_EQ(name, "About Hosted Talvo");
}

TEST_F(PromptHooks, FedRampIsDecidedAtTheFirstGatedCommandAndThenHolds)
{
    EXPECT_TRUE(FedRampSupportService::checkFeatureAvailability(33181));
    {
        // The mocked environment ends with this block. The gated command inside it makes the
        // decision, and the check after the block still finds it in force.
        const DebugModes::ScopedDebugMode mock(*DebugModes::find("MockFedRampEnvironment"));
        dialogs.press(Ok);
        EXPECT_FALSE(FedRampSupportService::checkFeatureAvailability(56806));
    }
    EXPECT_TRUE(FedRampSupportService::checkFedRampEnvironment(false));
    // Commands that aren't gated stay available after the decision too.
    EXPECT_TRUE(FedRampSupportService::checkFeatureAvailability(33181));
}

} // namespace
} // namespace tlv
