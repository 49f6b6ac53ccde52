#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Events/Signal.h"
#include "QbSpellEng/QbSpell.h"
#include "ShellMFC/Dialogs/SpellCheckDialog.h"
#include "TalvoDB/Views/RejectedViewRules.h"
#include "TalvoUI/Spelling/SpellingLanguages.h"

#include <set>

namespace tlv {

class ADocument;
class DBView;

struct LexiconEntry {
    AString path;
    QbSpell_S16 lexiconId = -1;
};

/// The engine session of a spell checker and the lexicons open in it.
struct QbSpellSession {
    QbSpell_S16 sessionId = -1;
    /// The words ignored or changed everywhere during one check.
    QbSpell_S16 tempLexiconId = -1;
    Arr<LexiconEntry> mainLexicons;
    /// The custom dictionary first, then the architectural one.
    Arr<LexiconEntry> userLexicons;
    QbSpell_S16 suggestionDepth = 50;
};

/// One change that a check made, to be taken back.
struct SpellUndoEntry {
    ElementId elementId;
    bool chained = false;  ///< made without asking; an undo goes on to the entry before
    long cursor = 0;       ///< where the word stood in the text
    AString text;          ///< the text before the change
    AString changeAllWord; ///< the word whose change-all pair the change made, if any
};

class SpellUndoManager {
public:
    virtual ~SpellUndoManager() = default;
    Arr<SpellUndoEntry> entries;
};

/// What an editor underlines: the misspelt words of the range that was checked.
struct SpellCheckInformation {
    SpellCheckInformation() = default;
    SpellCheckInformation(Arr<std::pair<int, int>> ranges, int start, int end, std::set<int> wordStarts);

    Arr<std::pair<int, int>> misspelledRanges;
    int startPos = 0;
    int endPos = 0;
    std::set<int> editedWordStarts;
};

/// What the spell checker asks of a rich text editor that checks as the user types.
class IRichTextEditorEngine {
public:
    virtual ~IRichTextEditorEngine() = default;
    virtual void getText(AString& text) const = 0;
    /// The range to check, its end within the text.
    virtual std::pair<int, int> getCheckRange() const = 0;
    /// With `toStart`, the start of the word at or before the position, else the end of the word at or after it; -1 on
    /// failure.
    virtual int findWordBreak(int position, bool toStart) const = 0;
};

/// One session of the spelling engine with the dictionaries of one language, and, for the interactive check, the
/// spelling dialog. `ManageSpellingCorrection` keeps the one that everything else uses.
class SpellingCorrector {
public:
    using LanguageCode = SpellingLanguageCode;

    enum class Status : int {
        Continue = 0,
        Failed = 1,
        Cancelled = 2,
        CancelledAfterChange = 3,
        UndoRequested = 4,
        EndOfText = 6,
        NotEditable = 7,
    };

    explicit SpellingCorrector(bool withDialog);
    virtual ~SpellingCorrector();
    SpellingCorrector(const SpellingCorrector&) = delete;
    SpellingCorrector& operator=(const SpellingCorrector&) = delete;

    bool isEngineStarted() const { return m_engineStarted; }
    /// The language whose dictionaries failed to load, for telling the user; empty once started.
    const AString& getStartFailure() const { return m_startFailure; }

    // Languages
    LanguageCode getLanguageInUse() const { return m_languageInUse; }
    void saveLanguageInUse(LanguageCode language);
    static AString getLanguageName(LanguageCode language);
    void getSupportedLanguages(Arr<LanguageCode>& languages) const;
    long getSpellOptions() const;
    void setSpellOptions(long options);
    /// Where the dictionaries of every language are.
    static AString dictionaryDirectory();

    // Dictionaries
    bool areDictsModified() const;
    AString getCustomDict() const { return m_customDictPath; }
    AString getArchDict() const { return m_archDictPath; }
    static void getArchDictNameForLang(LanguageCode language, AString& path);
    bool addToDictionary(const char16_t* word);
    bool addToDictionary(const AString& word);

    // Checks
    bool isEnabledInActiveView(ADocument* document, ViewType type) const;
    RejectedViewRules getHandlerRejectedViewRules() const;
    void correctDocument(ADocument* document, const DBView* view);
    void getSuggestionList(const char16_t* word, Arr<AString>* out);

    bool getInContextSpellingEnabled() const;
    void setInContextSpellingEnabled(bool enabled);
    Arr<std::pair<int, int>> spellCheckInContext(AString text, int start, int end);
    SpellCheckInformation getMisspelledIndicesInContext(bool checkAll, bool useStartOverride, int previousStart,
                                                        int previousEnd, int previousLength, int startOverride,
                                                        IRichTextEditorEngine* editor);
    static bool normaliseString(AString& text, bool toCrLf);

    // Developer commands
    void addWordListMisspellingsToCustomDict();
    void addAllTextNoteMisspellingsToCustomDict(ADocument* document);
    /// Where the developer command finds its word list: wordlist.txt in the user's data folder.
    static AString wordListPath();

    /// True while a document check runs, when the object must stay.
    bool isCheckRunning() const { return m_checkRunning; }

protected:
    void setupLocale();
    void startEngine(bool withDialog);
    void stopEngine();
    Err openAllDicts(QbSpellSession* session, int row);
    Err closeAllDicts(QbSpellSession* session);
    void locateCustomDicts();

    void collectElementsForTesting(ADocument* document, const DBView* view, Arr<ElementId>& out, int& nEndOfModScope,
                                   int& selectedCount);
    Status correctStringItem(bool inContext, ADocument* document, SpellUndoManager& undo, ElementId id, long& cursor,
                             AString& text, Arr<std::pair<int, int>>* ranges);
    Status replaceWord(ADocument* document, QbSpellSession* session, SpellUndoManager& undo, bool automatic,
                       ElementId id, long& cursor, int pieceOffset, char16_t* buffer, QbSpell_S16 bufferSize,
                       std::uint64_t& bufferLength, const char16_t* word, QbSpell_S16 wordSize,
                       const char16_t* replacement, QbSpell_S16 replacementSize, bool deleteWord, bool& advance);
    Err spellAddToDict(const QbSpellSession* session, const char16_t* word, QbSpell_S16 limit);

private:
    struct PieceCheck;
    /// Carries out what the engine's own lexicons say the word is to become.
    void autoChangeWord(PieceCheck& check, ADocument* document, SpellUndoManager& undo, ElementId id, long& cursor);
    /// Asks the user about the word that the engine found wrong, and carries out the answer.
    void askAboutWord(PieceCheck& check, QbSpell_S32 result, ADocument* document, SpellUndoManager& undo, ElementId id,
                      long& cursor);
    SpellResult showDialog(long reason, const AString& text, const AString& word, Arr<AString>& suggestions, long start,
                           long end, bool canUndo, AString& replacement);
    void writeCustomDictionaryToFile();
    Arr<std::pair<int, int>> checkAround(const AString& text, int start, int end);
    void mergeOutsideAdditions(QbSpell_S16 customLexicon);
    void setVisitAllTextAndAddAllMisspelledWordsToCustDict(bool on) { m_visitAllTextAndAddAllMisspelledWords = on; }
    QbSpell_S16 openDictionary(const AString& path);
    bool undoOneChange(ADocument* document, SpellUndoEntry& entry, long& cursor, AString& text);
    /// Takes back the last change of a check, and those made without asking before it; the index in `ids` of the
    /// note that the check goes on in.
    std::size_t takeBackChanges(ADocument* document, SpellUndoManager& undo, const Arr<ElementId>& ids,
                                std::size_t index, long& cursor, AString& text);

    Owner<SpellCheckDialog> m_pDialog;
    bool m_engineStarted = false;
    AString m_customDictPath;
    AString m_archDictPath;
    std::int64_t m_customDictTime = 0;
    std::int64_t m_archDictTime = 0;
    bool m_customDictModified = false;
    LanguageCode m_languageInUse = LanguageCode::EnglishAmerican;
    QbSpellSession m_session;
    bool m_visitAllTextAndAddAllMisspelledWords = false;
    bool m_checkRunning = false;
    AString m_startFailure;
};

/// Keeps the one spell checker of the program: made on first use, made anew when a dictionary changed on disk (but
/// never while a check runs), dropped when the options change profile and at exit.
class ManageSpellingCorrection {
public:
    static ManageSpellingCorrection& singleton();

    /// Never null.
    SpellingCorrector* getSpellChecker();
    void invalidateSpellChecker();
    AString getManagerName() const { return "ManageSpellingCorrection"; }

private:
    ManageSpellingCorrection();
    ~ManageSpellingCorrection();
    Owner<SpellingCorrector> m_spellChecker;
    Connection m_stateChanges;
};

ManageSpellingCorrection& manageSpellingCorrection();

} // namespace tlv
