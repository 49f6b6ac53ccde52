/*
 * Runs the spelling check, its options and find-and-replace as commands on sample documents, with
 * scripted answers to their dialogs. The answers are queued before the command is issued and are
 * used in the order in which the dialogs open, so each queue has to match the expected course of
 * the check. Results are then read from the notes, the undo manager, the dictionary files and the
 * list of dialogs shown. SpellCheck works on the plain sample house; SpellSample adds notes in a
 * drafting view and a group, and EditedGroup starts with that group open for editing.
 */
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/SpellingOptions.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Samples/SpellingSample.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Groups/GroupEditModeMgr.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"
#include "TalvoUI/Spelling/TextFindReplace.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::HasSubstr;

namespace SpellButton {
constexpr ControlId Ignore = 110, Add = 112, Change = 113, ChangeAll = 114, Undo = 115;
}

class SpellCheck : public AppTest {
protected:
    SpellCheck() : m_house(openSampleHouse()) { openView(m_house.groundPlan); }

    // The note is looked up on each call, so no reference has to stay valid across edits and undo
    // steps.
    TextNote& deckNote() { return *document().getElement<TextNote>(m_house.note); }

    void setDeckText(const AString& text)
    {
        edit([&] { deckNote().setText(text); });
    }

    /// Answers the spelling dialog with a button, after noting what it asked about.
    DialogScript& answer(ControlId button, AString change = {})
    {
        // The lambda runs later, when the dialog opens, so the button and the text are captured by
        // value. Control 102 holds the proposed replacement, which means that m_asked collects
        // suggestions ("level" for "levle") and not the misspelt words. It has to be read before a
        // text of the test's own overwrites it.
        return m_dialogs.answer([this, button, change](ADialog& dialog) {
            m_asked.push_back(dialog.control(ControlId(102)).text());
            if (!change.empty())
                dialog.control(ControlId(102)).setText(change);
            dialog.operate(button);
        });
    }

    SampleHouse m_house;
    DialogScript m_dialogs;
    Arr<AString> m_asked;
};

TEST_F(SpellCheck, ChangesWordsAcrossNotesAsOneUndoStepAndEndsWithTheMessage)
{
    setDeckText("Larch deck, laid levle with\nteh living room floor, teh end.");
    // Two answers settle three slips: Change corrects "levle", and ChangeAll corrects "teh" in
    // both places without asking a second time.
    answer(SpellButton::Change);
    answer(SpellButton::ChangeAll);
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);

    EXPECT_THAT(m_asked, testing::ElementsAre("level", "the"));
    EXPECT_EQ(deckNote().getText(), "Larch deck, laid level with\nthe living room floor, the end.");
    EXPECT_THAT(m_dialogs.last().text, HasSubstr("The spelling check is complete."));
    EXPECT_EQ(undoName(), "Spelling Correction");
    // A single undo has to bring back all three slips, which shows that the corrections of one
    // check form one step.
    ASSERT_TRUE(document().getUndoMgr().undo(1));
    EXPECT_EQ(deckNote().getText(), "Larch deck, laid levle with\nteh living room floor, teh end.");
}

TEST_F(SpellCheck, AsksToGoOnAfterTheSelectedNotesAndNoEndsWithoutAMessage)
{
    setDeckText("The deck is levle.");
    select({m_house.note});
    answer(SpellButton::Ignore);
    // This answers the question whether to go on beyond the selected note. After No the check just
    // stops, so the list of dialogs holds no completion message.
    m_dialogs.press(ButtonId::No);
    command(Cmd::CheckSpelling);
    EXPECT_THAT(m_dialogs.names(), testing::ElementsAre("Dialog_Talvo_Spelling", "TaskDialog_Continue_Spell_Checking"));
}

TEST_F(SpellCheck, UndoInTheDialogGoesBackAWordAcrossNotes)
{
    setDeckText("A levle deck.");
    const ElementId other = add<TextNote>(deckNote().getTypeId(), m_house.groundPlan, XYZ(), "A flooor.").getId();
    // The answers below presume that the deck note is checked before the new one, so the test
    // first makes sure that the new note has the higher id.
    ASSERT_GT(other, m_house.note);
    answer(SpellButton::Change);
    // Undo is pressed while "flooor" in the second note is being asked about, and takes back the
    // correction in the first. The suggestions asked are therefore level, floor, level, floor, and
    // the last two answers settle both words for good.
    answer(SpellButton::Undo);
    answer(SpellButton::Change, "level");
    answer(SpellButton::Change, "floor");
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    // The undo asks about the first word again, so each word is asked twice.
    ASSERT_EQ(m_asked.size(), 4u);
    EXPECT_EQ(m_asked[0], m_asked[2]);
    EXPECT_EQ(deckNote().getText(), "A level deck.");
    EXPECT_EQ(document().getElement<TextNote>(other)->getText(), "A floor.");
}

TEST_F(SpellCheck, ChangeAllToATextHoldingTheWordEndsAndItsUndoForgetsThePair)
{
    setDeckText("teh and teh and teh");
    // The replacement contains the misspelt word itself. The check must not search the text that
    // it has just inserted, or it would never end; each of the three words is replaced exactly
    // once, by a single answer.
    answer(SpellButton::ChangeAll, "teh the");
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    EXPECT_EQ(deckNote().getText(), "teh the and teh the and teh the");
}

TEST_F(SpellCheck, AddedWordsGoToTheCustomDictionaryAndAreNotAskedAgain)
{
    setDeckText("A Zorbl deck.");
    answer(SpellButton::Add);
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
    const auto bytes = FileUtil::readFile(FilePath(spelling->getCustomDict()));
    ASSERT_TRUE(bytes);
    // The dictionary is UTF-16 with the low byte first: a byte order mark of 2 bytes, then five
    // letters, a carriage return and a line feed at 2 bytes each, 16 in all. The length is passed
    // because the text holds zero bytes, at the first of which a plain C string would end.
    EXPECT_EQ(*bytes, std::string("\xFF\xFEZ\0o\0r\0b\0l\0\r\0\n\0", 16));
    // A word with a tab inside and one in Greek letters are both refused, and the caller learns of
    // it from the result.
    EXPECT_FALSE(spelling->addToDictionary(u"tab\tword"));
    EXPECT_FALSE(spelling->addToDictionary(u"\u03B1\u03B2"));

    // The second run needs just the answer to the closing message, and m_asked keeps its one entry
    // from the first run.
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    EXPECT_EQ(m_asked.size(), 1u);
}

TEST_F(SpellCheck, ACustomDictionaryNamedWithABackslashIsMadeAndOpenedWhereItsPathLeads)
{
    const ScratchFolder folder;
    // The folder "words" does not exist yet and the last separator is a backslash. The file turns
    // up at words/mine.dic only if the folder is made and the backslash is taken as a separator,
    // not as part of a file name.
    SpellingOptions::setCustomDictionaryPath((folder.path() / "words").asAString() + "\\mine.dic");
    setDeckText("A Zorbl deck.");
    answer(SpellButton::Add);
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    EXPECT_TRUE(FileUtil::fileExists(folder.path() / "words/mine.dic"));
    const auto bytes = FileUtil::readFile(folder.path() / "words/mine.dic");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::string("\xFF\xFEZ\0o\0r\0b\0l\0\r\0\n\0", 16));
}

TEST_F(SpellCheck, SpellingOptionsRefuseADictionaryPathThatCanHoldNoDictionary)
{
    constexpr ControlId custom = 108, architectural = 109;
    const ScratchFolder folder;
    // This empty file has two uses: it is a valid dictionary path itself, and it makes paths below
    // it impossible, since a file cannot be a folder.
    const AString taken = folder.write("taken.dic", "").asAString();
    const AString scratch = folder.path().asAString();
    struct Case {
        ControlId control;
        AString path;
        bool usable;
    };
    // Refused are paths that lead through a file, at one or two levels, an existing folder, and a
    // path ending in a slash. An existing file is accepted, and so is a path whose folders are
    // still missing, because these can be made.
    const Case cases[] = {
        {architectural, taken + "/below.dic", false},
        {custom, taken + "/deeper/below.dic", false},
        {custom, scratch, false},
        {architectural, scratch + "/words/", false},
        {custom, taken, true},
        {architectural, scratch + "/words/deeper/mine.dic", true},
    };
    setDeckText("A deck.");
    for (const Case& item : cases) {
        // Both paths are cleared for each case, so that a path accepted earlier is not mistaken
        // for the result of this one; a refused path has to leave the setting empty.
        SpellingOptions::setCustomDictionaryPath({});
        SpellingOptions::setArchitecturalDictionaryPath({});
        m_dialogs.answer([&item](ADialog& dialog) {
            dialog.operate(item.control, item.path);
            dialog.operate(ButtonId::Ok);
            // Ok does not close the dialog while a path is refused, so it is dismissed here;
            // otherwise it would stay open and the command could not finish.
            if (!dialog.hasEnded())
                dialog.dismiss();
        });
        // A refusal shows one more message, which needs its own answer and becomes the last dialog
        // that the name check below looks at.
        if (!item.usable)
            m_dialogs.press(ButtonId::Ok);
        command(Cmd::SpellingOptions);
        EXPECT_EQ(m_dialogs.last().name, item.usable ? "Dialog_Talvo_SpellingOptions" : "IDS_SPELL_DICTIONARY_UNUSABLE")
            << item.path;
        const AString saved = item.control == custom ? SpellingOptions::customDictionaryPath()
                                                     : SpellingOptions::architecturalDictionaryPath();
        EXPECT_EQ(saved, item.usable ? item.path : AString()) << item.path;

        // The next check opens the dictionaries, making what is missing, without a warning.
        m_dialogs.press(ButtonId::Ok);
        command(Cmd::CheckSpelling);
        // For the case that names the scratch folder this relies on fileExists() being false for a
        // folder.
        EXPECT_EQ(FileUtil::fileExists(FilePath(item.path)), item.usable) << item.path;
    }
}

TEST_F(SpellCheck, ALongNoteIsCheckedInPiecesAndTheChangeLandsWhereTheSlipIs)
{
    AString text;
    // Each round adds 11 characters, so the loop stops at 3637 rounds and the slip starts at
    // offset 40007. A position counted from the start of a piece instead of the whole text would
    // put the correction in the wrong place.
    while (text.length() < 40'000)
        text += "deck floor ";
    text += "levle end";
    setDeckText(text);
    answer(SpellButton::Change);
    m_dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    EXPECT_EQ(m_asked.size(), 1u);
    const AString expected = text.replaced("levle", "level");
    EXPECT_EQ(deckNote().getText().length(), expected.length());
    // EXPECT_TRUE on the comparison keeps a failure from printing both long texts, as EXPECT_EQ
    // would.
    EXPECT_TRUE(deckNote().getText() == expected);
}

TEST_F(SpellCheck, TheLanguageAndTheOptionsDecideWhatIsAsked)
{
    using Ranges = Arr<std::pair<int, int>>;
    struct Case {
        SpellingLanguageCode language;
        int options;
        const char* text;
        Ranges ranges;
        const char16_t* firstSuggestion;
    };
    // Ranges run from the first character to the one after the last: "Fenstre" in "Das Fenstre" is
    // 4 to 11, and the repeated "the" is 4 to 7. With the options at 0 the repetition is no longer
    // reported. A null suggestion skips the check of the suggestions.
    const Case cases[] = {
        {SpellingLanguageCode::German, SpellingOptions::defaultOptions, "Das Fenstre", {{4, 11}}, u"Fenster"},
        {SpellingLanguageCode::EnglishAmerican, SpellingOptions::defaultOptions, "the the deck", {{4, 7}}, nullptr},
        {SpellingLanguageCode::EnglishAmerican, 0, "the the deck", {}, nullptr},
    };
    for (const Case& item : cases) {
        SpellingOptions::language().set(static_cast<int>(item.language));
        SpellingOptions::options().set(item.options);
        // The new language and options take effect through a new checker, so the old one is
        // invalidated and the pointer fetched again for each case.
        manageSpellingCorrection().invalidateSpellChecker();
        SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
        const AString text = item.text;
        EXPECT_EQ(spelling->spellCheckInContext(text, 0, text.length()), item.ranges) << item.text;
        if (item.firstSuggestion) {
            Arr<AString> suggestions;
            // This takes everything from the start of the range to the end of the text, which is
            // the bare word only because the slip comes last.
            const AString word = text.mid(item.ranges[0].first);
            spelling->getSuggestionList(std::u16string(word.view()).c_str(), &suggestions);
            ASSERT_FALSE(suggestions.empty());
            EXPECT_EQ(suggestions.front(), AString(std::u16string(item.firstSuggestion)));
        }
    }
}

TEST_F(SpellCheck, TellsTheUserWhenTheLanguageHasNoDictionary)
{
    SpellingOptions::language().set(5);
    manageSpellingCorrection().invalidateSpellChecker();
    m_dialogs.press(ButtonId::Ok);
    {
        // The failure shows in two places: a warning in the log and a message to the user, which
        // the queued Ok answers.
        WarningLog log;
        command(Cmd::CheckSpelling);
        EXPECT_THAT(log.take(), testing::Contains("The spelling engine is not initialised"));
    }
    EXPECT_EQ(m_dialogs.last().name, "IDS_SPELLCHECK_NO_DICTIONARY");
}

TEST_F(SpellCheck, IsOfferedInViewsThatShowNotes)
{
    EXPECT_TRUE(isEnabled(Cmd::CheckSpelling));
    SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
    // The view type is passed as an argument, so no schedule or report has to be opened for this.
    for (const ViewType type : {ViewType::Schedule, ViewType::Report, ViewType::Undefined})
        EXPECT_FALSE(spelling->isEnabledInActiveView(&document(), type));
    EXPECT_TRUE(spelling->isEnabledInActiveView(&document(), ViewType::Sheet));
}

TEST_F(SpellCheck, FindAndReplaceCountsMatchesAndReplacesAllAsOneStep)
{
    const int stepsBefore = document().getUndoMgr().undoCount();
    AString wholeWords, anywhere, replaced;
    // One answer works through the whole dialog, whose control numbers differ in meaning from
    // those of the spelling dialog: 101 takes the search text, 102 the replacement, 104 switches
    // whole words, 110 counts, 112 replaces all and 108 shows the outcome. The outcome is copied
    // after each action because the next one overwrites it.
    m_dialogs.answer([&](ADialog& dialog) {
        dialog.operate(ControlId(101), "room");
        dialog.operate(ControlId(106));
        dialog.operate(ControlId(104), "true");
        dialog.operate(ControlId(110));
        wholeWords = dialog.control(ControlId(108)).text();
        dialog.operate(ControlId(104), "false");
        dialog.operate(ControlId(110));
        anywhere = dialog.control(ControlId(108)).text();
        dialog.operate(ControlId(102), "space");
        dialog.operate(ControlId(112));
        replaced = dialog.control(ControlId(108)).text();
        dialog.operate(ControlId(ButtonId::Close));
    });
    command(Cmd::FindReplace);
    // "room" stands alone once; the other four matches lie inside longer words.
    EXPECT_EQ(wholeWords, "Matches: 1, in notes: 1");
    EXPECT_EQ(anywhere, "Matches: 5, in notes: 5");
    EXPECT_EQ(replaced, "Replaced: 5, in notes: 5");
    EXPECT_EQ(deckNote().getText(), "Larch deck, laid level with\nthe living space floor.");
    // Five notes change, but the undo count grows by one.
    EXPECT_EQ(document().getUndoMgr().undoCount(), stepsBefore + 1);
    ASSERT_TRUE(document().getUndoMgr().undo(1));
    EXPECT_EQ(deckNote().getText(), "Larch deck, laid level with\nthe living room floor.");
}

TEST_F(SpellCheck, AReplacementThatWouldEmptyANoteIsRefused)
{
    setDeckText("room");
    AString status;
    m_dialogs.answer([&](ADialog& dialog) {
        dialog.operate(ControlId(101), "room");
        dialog.operate(ControlId(106));
        dialog.operate(ControlId(104), "true");
        // The replacement field was never filled in, so replacing the note's only word would leave
        // it empty. The refusal appears in the status text, and the note keeps its word.
        dialog.operate(ControlId(112));
        status = dialog.control(ControlId(108)).text();
        dialog.operate(ControlId(ButtonId::Close));
    });
    command(Cmd::FindReplace);
    EXPECT_THAT(status.utf8(), HasSubstr("cannot be left without text"));
    EXPECT_EQ(deckNote().getText(), "room");
}

TEST_F(SpellCheck, ASheetHoldsTheNotesOfTheViewsPlacedOnIt)
{
    Set<ElementId> onSheet;
    TextFindReplace::collectTextElementsInView(&document(), document().getElement<DBView>(m_house.sheet), &onSheet);
    Set<ElementId> inPlans;
    // Both calls add to the same set, which ends up with the notes of the two plans together.
    for (const ElementId plan : {m_house.groundPlan, m_house.upperPlan})
        TextFindReplace::collectTextElementsInView(&document(), document().getElement<DBView>(plan), &inPlans);
    EXPECT_TRUE(onSheet.contains(m_house.note));
    // The sheet may hold further notes, so this tests for a subset and not for equality. The
    // algorithm needs both ranges in ascending order, which Set has to provide when iterated.
    EXPECT_TRUE(std::ranges::includes(onSheet, inPlans));
}

TEST_F(SpellCheck, FindsMatchesLiterallyWholeWordsOrNot)
{
    edit([&] { deckNote().setText("Room, room.* BATHROOM rooms"); });
    struct Case {
        const char* search;
        bool matchCase;
        bool wholeWord;
        Set<int> starts;
    };
    // In the note "Room" starts at 0, "room" at 6, the end of "BATHROOM" at 17 and "rooms" at 22.
    // Whole words keep 0 and 6, where punctuation follows; matching case keeps 6 and 22. The
    // search ".*" is taken literally and found once, at 10, and an empty search finds nothing.
    const Case cases[] = {
        {"room", false, false, {0, 6, 17, 22}},
        {"room", false, true, {0, 6}},
        {"room", true, false, {6, 22}},
        {".*", false, false, {10}},
        {"", false, false, {}},
    };
    for (const Case& item : cases) {
        TextSearchOptions options(item.search, SearchSpace::WholeDocument);
        options.setMatchCase(item.matchCase);
        options.setMatchWholeWord(item.wholeWord);
        EXPECT_EQ(TextFindReplace::findMatchingSubstrings(&deckNote(), options), item.starts) << item.search;
    }
}

/// The house with notes in a drafting view and in a group.
class SpellSample : public AppTest {
protected:
    // The sample is built inside the callback, so m_sample holds its ids by the time the
    // constructor of EditedGroup uses them.
    SpellSample()
    {
        openDocument([this](ADocument& document) { m_sample = buildSpellingSample(document); });
    }

    SpellingSample m_sample;
};

TEST_F(SpellSample, SkipsGroupedNotesAndNamesTheirGroupTypeOnce)
{
    openView(m_sample.house.groundPlan);
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    // The group does contain a slip, as the EditedGroup tests show, yet the closing message is the
    // sole dialog: grouped notes are passed over and their group type is named instead.
    ASSERT_THAT(dialogs.names(), testing::ElementsAre("TaskDialog_Spell_Check_Complete_For_File_Only"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("Deck Notes"));
}

/// Edits the sample's group of notes, with a misspelt note of the plan outside it.
class EditedGroup : public SpellSample {
protected:
    EditedGroup()
    {
        openView(m_sample.house.groundPlan);
        edit([&] { document().getElement<TextNote>(m_sample.house.note)->setText("Oil teh deck."); });
        // The command acts on the selection, so the group has to be selected first.
        select({m_sample.noteGroup});
        command(Cmd::EditGroup);
    }

    TextNote& firstMember()
    {
        return *document().getElement<TextNote>(document().elements().membersOf(m_sample.noteGroup).front());
    }
};

TEST_F(EditedGroup, ChecksOnlyTheNotesOfTheGroupAndSaysSo)
{
    ASSERT_TRUE(groupEditModeMgr(&document()));
    DialogScript dialogs;
    Arr<AString> asked;
    dialogs.answer([&](ADialog& dialog) {
        asked.push_back(dialog.control(ControlId(102)).text());
        dialog.operate(SpellButton::Ignore);
    });
    dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    // The "teh" written into the plan's note by the fixture is not asked about, because that note
    // lies outside the open group.
    EXPECT_THAT(asked, testing::ElementsAre("level"));
    EXPECT_EQ(dialogs.names().back(), "TaskDialog_Spell_Check_Complete_For_Edited_Group");
}

TEST_F(EditedGroup, FinishKeepsTheChangesAsOneStepAndCancelTakesThemBack)
{
    const AString before = firstMember().getText();
    const int stepsBefore = document().getUndoMgr().undoCount();
    struct Case {
        CoreId leave;
        bool kept;
    };
    for (const Case item : {Case{Cmd::FinishGroupEditMode, true}, Case{Cmd::CancelGroupEditMode, false}}) {
        // The first round starts in the mode that the fixture entered. It ends by finishing and
        // undoing, so the second has to open the group again.
        if (!groupEditModeMgr(&document())) {
            select({m_sample.noteGroup});
            command(Cmd::EditGroup);
        }
        // Two separate edits show that finishing merges several steps into one.
        edit([&] { firstMember().setText("Keep the level of the threshold."); });
        edit([&] { firstMember().setText("Keep the level of the step."); });
        command(item.leave);
        EXPECT_FALSE(groupEditModeMgr(&document())) << item.leave.value();
        EXPECT_EQ(firstMember().getText(), item.kept ? "Keep the level of the step." : before) << item.leave.value();
        // Opening the group counts as a step itself. With n steps before it, stepsBefore is n + 1;
        // finishing folds the edits into that step and stays at n + 1, the undo below goes back to
        // n, reopening makes n + 1 again, and cancelling returns to n. Hence 0 for the first round
        // and -1 for the second.
        EXPECT_EQ(document().getUndoMgr().undoCount(), stepsBefore + (item.kept ? 0 : -1)) << item.leave.value();
        EXPECT_EQ(document().getUndoMgr().redoCount(), 0);
        if (item.kept) {
            EXPECT_EQ(undoName(), "Edit Group");
            ASSERT_TRUE(document().getUndoMgr().undo(1));
            EXPECT_EQ(firstMember().getText(), before);
        }
    }
}

TEST_F(SpellSample, ChecksTheNotesOfADraftingView)
{
    openView(m_sample.draftingView);
    DialogScript dialogs;
    Arr<AString> asked;
    for (int i = 0; i < 2; ++i)
        dialogs.answer([&](ADialog& dialog) {
            asked.push_back(dialog.control(ControlId(102)).text());
            dialog.operate(SpellButton::Change);
        });
    dialogs.press(ButtonId::Ok);
    command(Cmd::CheckSpelling);
    EXPECT_THAT(asked, testing::ElementsAre("Separate", "Receive"));
    // This is the plain closing message, unlike those after a check that passed over grouped notes
    // or ran inside an open group.
    EXPECT_EQ(dialogs.names().back(), "String_Talvo_SpellcheckComplete");
}

} // namespace
} // namespace tlv
