/*
 * Starts and stops the spelling engine, opens the dictionaries of the language in use, keeps the
 * user's spelling settings and hands out the one shared corrector. Constructing a corrector picks
 * the language, opens a session with the translated options and loads the lexicons into it;
 * destroying it writes unsaved words and closes the lexicons before the session that holds them.
 * The session and lexicon ids live in m_session, which the checks and the additions to the
 * dictionary use as well. The manager builds a corrector on demand and replaces it once its
 * dictionaries are modified, but never while a check is running.
 */
#include "SpellingCorrector.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Options/SpellingOptions.h"
#include "Bedrock/Text/National.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoUI/Spelling/UserDictionaries.h"

#include <algorithm>
#include <ctime>

namespace tlv {
namespace {

constexpr QbSpell_S32 temporaryLexiconLanguage = 0x7878;
// Added to the options of every session, whatever the user has chosen.
constexpr QbSpell_S32 fixedEngineOptions = 0x18690;

/// Engine option bits of the user's five options, in their order.
constexpr QbSpell_S32 engineBitOfUserOption[] = {QbSpell::Option::ignoreCapitals, QbSpell::Option::ignoreDigits,
                                                 QbSpell::Option::ignoreAddresses, QbSpell::Option::flagRepeated,
                                                 QbSpell::Option::flagSentenceStart};

// Bit n of the user's options switches on entry n of the table. A value of 5 has bits 0 and 2 set
// and gives ignoreCapitals and ignoreAddresses; bits past the fifth are ignored.
QbSpell_S32 engineOptionsOf(long userOptions)
{
    QbSpell_S32 engine = 0;
    for (std::size_t bit = 0; bit < std::size(engineBitOfUserOption); ++bit)
        if (userOptions & (1L << bit))
            engine |= engineBitOfUserOption[bit];
    return engine;
}

// Local time as digits without separators, for the journal: five past nine and two seconds ends in
// 090502. Parts of a second are cut off.
AString fileTimeText(std::int64_t nanoseconds)
{
    const std::time_t seconds = static_cast<std::time_t>(nanoseconds / 1'000'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return AString::format("%4d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                           local.tm_hour, local.tm_min, local.tm_sec);
}

// Gives -1 for a language that is not in the table. startEngine must test for it, because
// openAllDicts uses the row as an index unchecked.
int rowOf(SpellingLanguageCode code)
{
    const auto table = spellingLanguageTable();
    for (std::size_t row = 0; row < table.size(); ++row)
        if (table[row].languageCode == code)
            return static_cast<int>(row);
    return -1;
}

} // namespace

SpellCheckInformation::SpellCheckInformation(Arr<std::pair<int, int>> ranges, int start, int end,
                                             std::set<int> wordStarts)
    : misspelledRanges(std::move(ranges)), startPos(start), endPos(end), editedWordStarts(std::move(wordStarts))
{
    // Only warns; the object keeps the bounds it was given. Equal bounds are valid.
    if (startPos < 0 || startPos > endPos)
        dbgWarn("Invalid bounds for spell check start and end positions.");
}

SpellingCorrector::SpellingCorrector(bool withDialog)
{
    startEngine(withDialog);
}

SpellingCorrector::~SpellingCorrector()
{
    stopEngine();
}

// Languages

void SpellingCorrector::setupLocale()
{
    // A saved language wins, then the first table row for the user's Windows language, then
    // American English. Only a saved one is taken without a look at the table, so startEngine may
    // still find no row for it. A language chosen by the fallbacks is not saved, so the choice is
    // made anew at the next start.
    const int saved = SpellingOptions::language().get();
    if (saved != SpellingOptions::languageUnset) {
        m_languageInUse = static_cast<LanguageCode>(saved);
        return;
    }
    const std::uint16_t user = National::getUserNNNN();
    for (const SpellingLanguageEntry& row : spellingLanguageTable()) {
        if (row.windowsLanguageId == user) {
            m_languageInUse = row.languageCode;
            return;
        }
    }
    dbgWarn("No matching Talvo langId for msLangId.  Defaulting to EnglishAmerican.", DbgWarnSeverity::Info);
    m_languageInUse = LanguageCode::EnglishAmerican;
}

void SpellingCorrector::saveLanguageInUse(LanguageCode language)
{
    // Nothing is written when the language stays the same. A change does not reopen the session
    // here, which goes on with the dictionaries it has loaded.
    if (language == m_languageInUse)
        return;
    SpellingOptions::language().set(static_cast<int>(language));
    m_languageInUse = language;
}

AString SpellingCorrector::getLanguageName(LanguageCode language)
{
    const SpellingLanguageEntry* row = findSpellingLanguage(language);
    const AString name = row ? AString::loadString(row->nameId) : AString();
    if (name.empty())
        dbgWarn("Unable to find a string for input spellLangId.");
    return name;
}

// The result ends in a slash, so callers can append a file name directly. An empty result means
// that the folder is unknown, and callers must not build paths from it.
AString SpellingCorrector::dictionaryDirectory()
{
    const AString directory = AutoName::installedDirectory().asAString().trimmedRight();
    if (directory.empty()) {
        dbgWarn("Bad Talvo install directory");
        return {};
    }
    return directory.endsWith("/") ? directory : directory + "/";
}

void SpellingCorrector::getSupportedLanguages(Arr<LanguageCode>& languages) const
{
    languages.clear();
    const AString directory = dictionaryDirectory();
    if (directory.empty())
        return;
    for (const SpellingLanguageEntry& row : spellingLanguageTable())
        if (FileUtil::fileExists(directory + row.mainDictionaryFile) ||
            FileUtil::fileExists(directory + row.secondDictionaryFile))
            languages.push_back(row.languageCode);
}

long SpellingCorrector::getSpellOptions() const
{
    return SpellingOptions::options().get();
}

// Stores the user's own bits. They are turned into engine options in startEngine, when a session
// is opened.
void SpellingCorrector::setSpellOptions(long options)
{
    SpellingOptions::options().set(static_cast<int>(options));
}

bool SpellingCorrector::getInContextSpellingEnabled() const
{
    return SpellingOptions::checkAsYouType().get() != 0;
}

void SpellingCorrector::setInContextSpellingEnabled(bool enabled)
{
    SpellingOptions::checkAsYouType().set(enabled);
}

// The engine

void SpellingCorrector::startEngine(bool withDialog)
{
    if (m_engineStarted)
        return;
    if (withDialog) {
        if (m_pDialog) {
            dbgWarn("Attempting to create multiple spell check dialogs...");
            return;
        }
        m_pDialog = DLLAccess_TalvoMFC::getInstance()->newSpellCheckDialog(0);
    }
    // Has to come before the row is looked up, since it sets m_languageInUse.
    setupLocale();
    const int row = rowOf(m_languageInUse);
    FYI::fyiComment("Starting spelling corrector engine...");
    if (row >= 0) {
        const SpellingLanguageEntry& language = spellingLanguageTable()[static_cast<std::size_t>(row)];
        const QbSpell_S32 mapped = engineOptionsOf(getSpellOptions());
        FYI::fyiComment(AString::format("Spelling options %d", mapped));
        m_session.sessionId =
            QbSpell_OpenSession(language.engineLanguageId, mapped | language.engineOptions | fixedEngineOptions);
        if (m_session.sessionId < 0)
            dbgWarn("Failed to open new spelling engine session.");
        else if (openAllDicts(&m_session, row) == Err::Success) {
            m_engineStarted = true;
            m_startFailure.clear();
            return;
        }
    }
    // Kept for correctDocument, which shows it when the engine is missing. A language without a
    // table row has no name to load, so its number stands in.
    m_startFailure = row >= 0 ? getLanguageName(m_languageInUse) : AString::number(static_cast<int>(m_languageInUse));
    if (m_session.sessionId >= 0) {
        if (QbSpell_CloseSession(m_session.sessionId) < 0)
            dbgWarn("Error on CloseSession");
        m_session.sessionId = -1;
    }
}

// Does nothing unless a start has succeeded. Unsaved words are written while the session is still
// open, and the session is closed only when all its lexicons have closed without error.
void SpellingCorrector::stopEngine()
{
    if (!m_engineStarted || m_session.sessionId < 0)
        return;
    if (m_customDictModified)
        writeCustomDictionaryToFile();
    if (closeAllDicts(&m_session) == Err::Success) {
        if (QbSpell_CloseSession(m_session.sessionId) < 0)
            dbgWarn("Error on CloseSession");
        m_session.sessionId = -1;
    }
    m_engineStarted = false;
    m_pDialog.reset();
}

// Gives a negative number both for a missing file and for one that the engine can't open, so
// callers need only test for less than zero.
QbSpell_S16 SpellingCorrector::openDictionary(const AString& path)
{
    if (!FileUtil::fileExists(path)) {
        dbgWarn("Open dictionary called but file does not exist: " + path, DbgWarnSeverity::Info);
        return -1;
    }
    const QbSpell_S16 id = QbSpell_OpenLex(m_session.sessionId, FilePath(path).c_str(), 0);
    if (id < 0)
        dbgWarn("Failed to open dictionary " + path, DbgWarnSeverity::Info);
    return id;
}

// Needs a session that is open and a valid row. The temporary lexicon and both main dictionaries
// must open for success, while a user dictionary that does not open only brings a warning and
// stays off the list.
Err SpellingCorrector::openAllDicts(QbSpellSession* session, int row)
{
    if (!session)
        return Err::BadInput;
    bool failed = false;
    session->tempLexiconId = QbSpell_CreateLex(session->sessionId, nullptr, temporaryLexiconLanguage);
    if (session->tempLexiconId < 0) {
        dbgWarn("Unable to open a temp lexicon for spell checking.");
        failed = true;
    }
    locateCustomDicts();
    FYI::fyiComment("Loading dictionaries...");

    // The custom dictionary has to come first, because spellAddToDict expects it at the front of
    // userLexicons. The times are copied into this table, so it is built after locateCustomDicts.
    const struct {
        const AString& path;
        std::int64_t time;
        const char* failure;
    } userDictionaries[] = {
        {m_customDictPath, m_customDictTime, "Unable to open Custom dictionary %s.  Error code: '%d'"},
        {m_archDictPath, m_archDictTime, "Unable to open Talvo architectural dictionary %s.  Error code: '%d'"},
    };
    for (const auto& [path, time, failure] : userDictionaries) {
        FYI::fyiComment(AString::format("%s (modified %s)", path, fileTimeText(time)));
        const QbSpell_S16 id = openDictionary(path);
        if (id < 0)
            dbgWarn(AString::format(failure, path, id), DbgWarnSeverity::Info);
        else
            session->userLexicons.push_back({path, id});
    }

    const AString directory = dictionaryDirectory();
    if (!directory.empty()) {
        const SpellingLanguageEntry& language = spellingLanguageTable()[static_cast<std::size_t>(row)];
        const struct {
            const char* file;
            const char* failure;
        } mainDictionaries[] = {{language.mainDictionaryFile, "Unable to open main dictionary (text)"},
                                {language.secondDictionaryFile, "Unable to open main dictionary (compressed)"}};
        for (const auto& [file, failure] : mainDictionaries) {
            const AString path = directory + file;
            FYI::fyiComment(path);
            const QbSpell_S16 id = openDictionary(path);
            if (id < 0) {
                dbgWarn(failure, DbgWarnSeverity::Info);
                failed = true;
                break;
            }
            session->mainLexicons.push_back({path, id});
        }
    } else {
        // Without the folder of the main dictionaries every word would be wrong.
        failed = true;
    }
    return failed ? Err::Failure : Err::Success;
}

// Goes on after an error, so that one lexicon that won't close does not keep the others open. Ids
// are forgotten either way, and a second call finds nothing left to close.
Err SpellingCorrector::closeAllDicts(QbSpellSession* session)
{
    if (!session) {
        dbgWarn("Need valid QbSpellSession state to close speller");
        return Err::BadInput;
    }
    bool failed = false;
    if (session->tempLexiconId >= 0 && QbSpell_CloseLex(session->sessionId, session->tempLexiconId) < 0) {
        dbgWarn("Error on CloseLex temp dictionary");
        failed = true;
    }
    session->tempLexiconId = -1;
    for (const LexiconEntry& entry : session->mainLexicons) {
        if (QbSpell_CloseLex(session->sessionId, entry.lexiconId) < 0) {
            dbgWarn("Error on CloseLex main dictionary");
            failed = true;
        }
    }
    session->mainLexicons.clear();
    for (const LexiconEntry& entry : session->userLexicons) {
        if (QbSpell_CloseLex(session->sessionId, entry.lexiconId) < 0) {
            dbgWarn("Error on CloseLex user dictionary");
            failed = true;
        }
    }
    session->userLexicons.clear();
    return failed ? Err::Failure : Err::Success;
}

// The manager

ManageSpellingCorrection::ManageSpellingCorrection()
    : m_stateChanges(observe<const BroadcastManagerStateChange>([this](const BroadcastManagerStateChange& broadcast) {
          // A running check is still executing inside the corrector, so the broadcast must not
          // destroy it then.
          if (broadcast.state() == BroadcastManagerStateChange::releaseState &&
              !(m_spellChecker && m_spellChecker->isCheckRunning()))
              invalidateSpellChecker();
      }))
{
}

ManageSpellingCorrection::~ManageSpellingCorrection() = default;

ManageSpellingCorrection& ManageSpellingCorrection::singleton()
{
    static ManageSpellingCorrection manager;
    return manager;
}

ManageSpellingCorrection& manageSpellingCorrection()
{
    return ManageSpellingCorrection::singleton();
}

// Gives the present corrector while a check runs in it or its dictionaries are unmodified, and
// otherwise a new one. The replaced corrector is destroyed, so a pointer from an earlier call must
// not be kept. The new one is returned even if its engine did not start, which correctDocument
// tests for itself.
SpellingCorrector* ManageSpellingCorrection::getSpellChecker()
{
    if (m_spellChecker && (m_spellChecker->isCheckRunning() || !m_spellChecker->areDictsModified()))
        return m_spellChecker.get();
    // The new one loads first, so that the old one's unwritten words are merged from the file it writes last.
    auto fresh = std::make_unique<SpellingCorrector>(true);
    m_spellChecker = std::move(fresh);
    return m_spellChecker.get();
}

// Destroying the corrector stops its engine and writes unsaved words; the next getSpellChecker
// call builds another.
void ManageSpellingCorrection::invalidateSpellChecker()
{
    m_spellChecker.reset();
}

} // namespace tlv
