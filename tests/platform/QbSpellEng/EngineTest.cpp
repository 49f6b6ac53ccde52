/*
 * Drives the spelling engine through its session calls against a tiny dictionary that the fixture
 * writes to a scratch folder. A test calls open(), which loads both dictionary files and adds an
 * empty lexicon, and later calls use the handles it leaves in the fixture. Texts go through
 * check(), which turns the engine's raw buffers into strings that can be compared. Further tests
 * edit lexicons and text buffers, and feed the engine files in several encodings and with random
 * damage. A test that opens several sessions closes each one itself and sets the handle back to
 * -1.
 */
#include "QbSpellEng/QbSpell.h"
#include "QbSpellEng/WordList.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <array>

namespace tlv {
namespace {

using namespace QbSpell;

/// A small Hunspell pair of our own, with a word list beside it.
class SpellEngine : public testing::Test {
protected:
    static constexpr const char* tinyAffixes = "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n";
    // The first line of a Hunspell word file gives the number of entries, so the 9 has to follow
    // when a word is added or taken away.
    static constexpr const char* tinyWords = "9\nthe\nlevel\nLondon\nfenêtre\nroom\nsee\nplan\ndeck\nit's\n";

    void SetUp() override
    {
        m_folder.write("tiny.aff", tinyAffixes);
        m_folder.write("tiny.dic", tinyWords);
        // Names the pair by its stem: tiny stands for tiny.aff and tiny.dic in the same folder.
        m_folder.write("main2.dct", "pair tiny\n");
        // The word rebar is in this list and not in the pair, so a check that accepts it shows
        // that the plain list was loaded too.
        m_folder.write("main.dct", "# ours\nrebar\n");
    }

    void TearDown() override
    {
        // A negative handle means that no session is open. Tests that close their own session set
        // -1, so nothing is closed twice here.
        if (m_session >= 0) {
            EXPECT_EQ(QbSpell_CloseSession(m_session), 0);
        }
    }

    // Overwrites m_session without closing what was there, so a second call in one test needs a
    // close first. The options are fixed here for the life of the session.
    QbSpell_S16 open(QbSpell_S32 options = 0)
    {
        m_session = QbSpell_OpenSession(0x616D, options);
        EXPECT_GE(m_session, 0);
        EXPECT_GE(QbSpell_OpenLex(m_session, (m_folder / "main.dct").c_str(), 0), 0);
        EXPECT_GE(QbSpell_OpenLex(m_session, (m_folder / "main2.dct").c_str(), 0), 0);
        m_temp = QbSpell_CreateLex(m_session, nullptr, 0x7878);
        EXPECT_GE(m_temp, 0);
        return m_session;
    }

    struct Found {
        QbSpell_S32 result;
        QbSpell_S32 cursor;
        std::u16string word;
        std::u16string other;
    };

    // The cursor is a copy whose address goes to the engine, so the caller's value stays as it was
    // and the new position comes back in Found. The session must have been opened before.
    Found check(const std::u16string& text, QbSpell_S32 cursor = 0) const
    {
        // Zero-filled, so a buffer that the engine leaves alone reads as an empty string. The
        // table below relies on this where it expects no word.
        std::array<char16_t, wordBuffer> word{};
        std::array<char16_t, wordBuffer> other{};
        const QbSpell_S32 result =
            QbSpell_CheckString(m_session, text.c_str(), &cursor, word.data(), wordBuffer, other.data(), wordBuffer);
        return {result, cursor, word.data(), other.data()};
    }

    ScratchFolder m_folder;
    QbSpell_S16 m_session = -1;
    QbSpell_S16 m_temp = -1;
};

TEST_F(SpellEngine, ReportsEachKindOfFaultWithItsOptionOnly)
{
    struct Case {
        const char16_t* text;
        QbSpell_S32 options;
        QbSpell_S32 result;
        // Offset of the reported word, or the length of the text when nothing is left to report.
        // In "see the the plan" the second "the" starts at 8, and a check without a fault ends at
        // 16.
        QbSpell_S32 cursor;
        const char16_t* word;
        const char16_t* other;
    };
    constexpr QbSpell_S32 none = 0;
    const Case cases[] = {
        {u"the teh room", none, Result::misspelled, 4, u"teh", u""},
        {u"see london", none, Result::wrongCapitals, 4, u"london", u"London"},
        {u"the fenetre", Option::findAccents, Result::missingAccents, 4, u"fenetre", u"fenêtre"},
        {u"the fenetre", none, Result::misspelled, 4, u"fenetre", u""},
        {u"see the the plan", Option::flagRepeated, Result::repeated, 8, u"the", u""},
        {u"see the the plan", none, Result::nothingMore, 16, u"", u""},
        {u"The plan. the deck", Option::flagSentenceStart, Result::sentenceStart, 10, u"the", u"The"},
        {u"the plan. the deck", none, Result::nothingMore, 18, u"", u""},
        {u"the ROOMZ", Option::ignoreCapitals, Result::nothingMore, 9, u"", u""},
        {u"the ROOMZ", none, Result::misspelled, 4, u"ROOMZ", u""},
        {u"the room2b", Option::ignoreDigits, Result::nothingMore, 10, u"", u""},
        {u"see www.zork.zz the a/qq", Option::ignoreAddresses, Result::nothingMore, 24, u"", u""},
        {u"see www.zork.zz", none, Result::misspelled, 4, u"www", u""},
        // Apostrophes and hyphens inside a word, at its edges not; pairs of surrogates are one letter.
        {u"'it's' -rebar- 12", none, Result::nothingMore, 17, u"", u""},
        {u"the \U0001D431\U0001D432 room", none, Result::misspelled, 4, u"\U0001D431\U0001D432", u""},
    };
    for (const Case& item : cases) {
        // The distance of the row from the start of the array is its index, which names the
        // failing case in the output.
        SCOPED_TRACE(testing::Message() << "options " << item.options << ", case " << (&item - cases));
        open(item.options);
        const Found found = check(item.text);
        EXPECT_EQ(found.result, item.result);
        EXPECT_EQ(found.cursor, item.cursor);
        EXPECT_EQ(found.word, item.word);
        EXPECT_EQ(found.other, item.other);
        // The next row needs other options and so a new session. Without the -1, TearDown would
        // close this one again.
        QbSpell_CloseSession(m_session);
        m_session = -1;
    }
}

TEST_F(SpellEngine, LexiconEntriesIgnoreSuggestAndChangeInTheOrderAdded)
{
    open();
    EXPECT_EQ(QbSpell_AddToLex(m_session, m_temp, u"zorbl", ignoreAction, nullptr), 0);
    EXPECT_EQ(QbSpell_AddToLex(m_session, m_temp, u"levle", autoChangeAction, u"level"), 0);
    EXPECT_EQ(QbSpell_AddToLex(m_session, m_temp, u"teh", suggestAction, u"the"), 0);
    // A tab separates a word from its action in the listing below, so a word that holds one is
    // refused.
    EXPECT_LT(QbSpell_AddToLex(m_session, m_temp, u"bad\tword", ignoreAction, nullptr), 0);
    // A change needs something to change to. The refused call must also leave the earlier entry
    // for "teh" alone, which the listing below confirms.
    EXPECT_LT(QbSpell_AddToLex(m_session, m_temp, u"teh", autoChangeAction, nullptr), 0);

    EXPECT_EQ(check(u"zorbl the").result, Result::nothingMore);
    // The ignored "zorbl" is passed over and the check goes on to the next word.
    const Found changed = check(u"zorbl levle");
    EXPECT_EQ(changed.result, Result::autoChange);
    EXPECT_EQ(changed.other, u"level");
    const Found suggested = check(u"the teh");
    // The result is a set of bits: the word is still misspelled, and the second bit says that the
    // lexicon supplied the replacement in other.
    EXPECT_EQ(suggested.result, Result::misspelled | Result::suggested);
    EXPECT_EQ(suggested.other, u"the");

    QbSpell_S32 size = 0;
    QbSpell_S16 format = 0;
    ASSERT_EQ(QbSpell_GetLexInfo(m_session, m_temp, &size, &format, nullptr), 0);
    EXPECT_EQ(format, textLexicon);
    std::u16string listing(static_cast<std::size_t>(size), u'\0');
    EXPECT_EQ(QbSpell_GetLex(m_session, m_temp, listing.data(), size), 3);
    // An entry is the word, a tab, a letter for the action, the replacement if there is one, and a
    // null; one more null ends the list. That makes 8 + 13 + 9 + 1 = 31 units here. The length is
    // passed because the string would otherwise stop at the first null.
    EXPECT_EQ(listing, std::u16string(u"zorbl\ti\0levle\tAlevel\0teh\tCthe\0\0", static_cast<std::size_t>(size)));

    EXPECT_EQ(QbSpell_DelFromLex(m_session, m_temp, u"levle"), 0);
    EXPECT_EQ(check(u"levle").result, Result::misspelled);
    EXPECT_EQ(QbSpell_ClearLex(m_session, m_temp), 0);
    EXPECT_EQ(check(u"zorbl").result, Result::misspelled);
}

TEST_F(SpellEngine, SuggestsAPairFirstThenScoresByEdits)
{
    open();
    QbSpell_AddToLex(m_session, m_temp, u"teh", suggestAction, u"deck");
    std::array<char16_t, 1297> buffer{};
    std::array<QbSpell_S16, 16> scores{};
    const QbSpell_S32 count = QbSpell_Suggest(m_session, u"teh", 50, buffer.data(), 1297, scores.data(), 16);
    // Asserted, since the lines below read a second suggestion.
    ASSERT_GE(count, 2);
    EXPECT_EQ(std::u16string(buffer.data()), u"deck");
    EXPECT_EQ(scores[0], 100);
    // Suggestions lie one after another, each with its null: "deck" takes 4 + 1 units, so the next
    // starts at 5.
    EXPECT_EQ(std::u16string(buffer.data() + 5), u"the");
    EXPECT_EQ(scores[1], 80);
}

TEST_F(SpellEngine, ReadsLexiconFilesInEitherEncodingAndSkipsWhatIsBroken)
{
    using namespace std::string_literals;
    // The suffix s keeps the embedded nulls. FF FE marks little-endian UTF-16, so the low byte
    // comes first. Of the three lines the one with a tab is dropped, which leaves 2, and the last
    // word has no line end but must still be read.
    const std::string utf16 = "\xFF\xFEz\0o\0r\0b\0l\0\r\0\n\0x\0\t\0y\0\r\0\n\0q\0w\0x\0"s;
    // Three of six lines count: ZORBL, été and qwx. The control character, the bytes that are no
    // UTF-8 and the word of 81 letters cost their own line and not the rest of the file.
    const std::string utf8 = "ZORBL\n\xC3\xA9t\xC3\xA9\nbad\x01word\n\xFF\xFE\xFD\n" + std::string(81, 'a') + "\nqwx\n";
    const std::string utf16BigEndian = "\xFE\xFF\0z\0o\0r\0b\0l\0\r\0\n\0x\0\t\0y\0\r\0\n\0q\0w\0x"s;
    const std::pair<std::string, QbSpell_S32> files[] = {{utf16, 2}, {utf16BigEndian, 2}, {utf8, 3}};
    for (const auto& [bytes, count] : files) {
        open();
        const QbSpell_S16 lexicon = QbSpell_OpenLex(m_session, m_folder.write("user.dic", bytes).c_str(), 0);
        ASSERT_GE(lexicon, 0);
        EXPECT_EQ(check(u"qwx").result, Result::nothingMore);
        QbSpell_S32 size = 0;
        QbSpell_S16 format = 0;
        QbSpell_GetLexInfo(m_session, lexicon, &size, &format, nullptr);
        std::u16string listing(static_cast<std::size_t>(size), u'\0');
        EXPECT_EQ(QbSpell_GetLex(m_session, lexicon, listing.data(), size), count);
        QbSpell_CloseSession(m_session);
        m_session = -1;
    }
    open();
    // An empty file is a valid lexicon without words, whereas a file that is missing, or one that
    // names a missing pair, is refused.
    EXPECT_GE(QbSpell_OpenLex(m_session, m_folder.write("empty.dic", "").c_str(), 0), 0);
    EXPECT_LT(QbSpell_OpenLex(m_session, (m_folder / "missing.dic").c_str(), 0), 0);
    EXPECT_LT(QbSpell_OpenLex(m_session, m_folder.write("broken2.dct", "pair nowhere\n").c_str(), 0), 0);
}

TEST_F(SpellEngine, DamagedLexiconsGiveOnlyValidWordsAndDamagedDictionariesOpenOrAreRefused)
{
    using namespace std::string_literals;
    // A pair with affixes and compounds, so that damage reaches more of what reads them.
    const std::string affixes = std::string(tinyAffixes) +
                                "FLAG long\nCOMPOUNDFLAG Cc\nSFX Sx Y 2\nSFX Sx 0 s [^y]\nSFX Sx y ies y\n"
                                "PFX Re Y 1\nPFX Re 0 re .\nREP 1\nREP teh the\n";
    // Flags are two characters long, as FLAG long asks. The text checked below uses them: "levels"
    // is level with Sx, "rebuild" is build with Re, and "storeyroom" joins two words that both
    // carry Cc.
    const std::string words = "5\nlevel/Sx\nstorey/SxCc\nroom/SxReCc\nbuild/Re\nthe\n";
    const std::string lexicons[] = {"\xFF\xFEz\0o\0r\0b\0l\0\r\0\n\0q\0w\0x\0\r\0\n\0"s,
                                    "ZORBL\n\xC3\xA9t\xC3\xA9\nqwx\nrebar\n"};
    Mutator mutator;
    open();
    for (int round = Mutator::rounds(300); round > 0; --round) {
        for (const std::string& lexicon : lexicons) {
            for (const std::u16string& word : QbSpellEngine::readLexiconWords(mutator.damage(lexicon)))
                ASSERT_TRUE(QbSpellEngine::isValidLexiconWord(word));
        }
        // A word list, the file that names a pair, or the pair's own affixes and words.
        std::string dictionary = "pair damaged\n";
        // Both files are written anew from the good text each round, so damage does not pile up. A
        // remainder of 2 damages the pair, 1 the word list and 0 the line that names the pair.
        m_folder.write("damaged.aff", round % 3 == 2 ? mutator.damage(affixes) : affixes);
        m_folder.write("damaged.dic", round % 3 == 2 ? mutator.damage(words) : words);
        if (round % 3 != 2)
            dictionary = mutator.damage(round % 3 ? "# ours\nrebar\n" : dictionary);
        const QbSpell_S16 opened = QbSpell_OpenLex(m_session, m_folder.write("damaged.dct", dictionary).c_str(), 0);
        // Opening and refusing are both accepted. For an opened dictionary it matters that
        // checking and suggesting return and that it closes; their results are not compared.
        if (opened >= 0) {
            check(u"see the levels of teh storeyroom rebuild");
            std::array<char16_t, wordBuffer> suggestions{};
            QbSpell_Suggest(m_session, u"levle", 50, suggestions.data(), wordBuffer, nullptr, 0);
            EXPECT_EQ(QbSpell_CloseLex(m_session, opened), 0);
        }
        // One session serves all rounds, so its own dictionaries must still work after a damaged
        // one was opened, used and closed.
        EXPECT_EQ(check(u"rebar").result, Result::nothingMore);
        EXPECT_EQ(check(u"rebar teh").result, Result::misspelled);
    }
}

TEST_F(SpellEngine, EditsBuffersWithinTheirCapacity)
{
    open();
    std::array<char16_t, 32> text{};
    std::ranges::copy(std::u16string_view(u"see the the plan"), text.begin());
    std::array<char16_t, wordBuffer> word{};
    // One of the two spaces goes with the word. The 7 is the offset just after the first "the",
    // where the removed part began.
    EXPECT_EQ(QbSpell_DelStringWord(m_session, text.data(), 8, word.data(), wordBuffer), 7);
    EXPECT_EQ(std::u16string(text.data()), u"see the plan");
    EXPECT_EQ(std::u16string(word.data()), u"the");
    // Leaves "see", two spaces and "plan", and returns the new length 3 + 2 + 4 = 9.
    EXPECT_EQ(QbSpell_DelStringText(m_session, text.data(), 4, 3), 9);
    EXPECT_EQ(QbSpell_InsertStringText(m_session, text.data(), 32, 4, u"a"), 10);
    EXPECT_EQ(std::u16string(text.data()), u"see a plan");
    // The text has 10 units, and two more with the closing null would need 13, one over the
    // capacity of 12.
    EXPECT_LT(QbSpell_InsertStringText(m_session, text.data(), 12, 0, u"xx"), 0);
    // Offset 5 is the space before "plan", so the word that follows is taken. The 4 is its length,
    // as it starts at 6.
    EXPECT_EQ(QbSpell_GetStringWord(m_session, text.data(), 5, word.data(), wordBuffer), 4);
    EXPECT_EQ(std::u16string(word.data()), u"plan");
}

} // namespace
} // namespace tlv
