// Find and Replace, and Spelling Options: the two dialogs of the Tools menu that work on the text of notes.

#include "Bedrock/Options/SpellingOptions.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"
#include "TalvoUI/Spelling/TextFindReplace.h"
#include "TalvoUI/Spelling/UserDictionaries.h"

namespace tlv {
namespace {

namespace FindControl {
constexpr ControlId Find = 101, Replacement = 102, MatchCase = 103, WholeWord = 104;
constexpr ControlId InView = 105, InProject = 106, InSelection = 107, Status = 108;
constexpr ControlId FindNext = 110, ReplaceOne = 111, ReplaceAll = 112, Close = ButtonId::Close;
} // namespace FindControl

/// Where the last match was found: a note of the search space and the start of the match in it.
struct FoundMatch {
    // Position in the list that notes() returned, not an element id. The list is gathered anew for
    // each search, so findNext() takes the position modulo its size.
    std::size_t note = 0;
    // -1 lies before the first character, so a search for a start above it also accepts a match at
    // 0.
    int start = -1;
};

// Each search button copies the controls into the members and then searches the notes afresh.
// Between two presses only m_found and m_foundId remember a result, and they are set and cleared
// together.
class FindReplaceDialog final : public ADialog {
public:
    FindReplaceDialog(ADocument& document, const DBView* view)
        : ADialog(ResourceId("Dialog_Talvo_FindReplace")), m_document(document), m_view(view)
    {
    }

private:
    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(FindControl::Find, m_search);
        exchange.text(FindControl::Replacement, m_replacement);
        exchange.check(FindControl::MatchCase, m_matchCase);
        exchange.check(FindControl::WholeWord, m_wholeWord);
        // The buttons must stand in the order of the SearchSpace values, because m_space is the
        // index of the chosen one and options() casts it: InProject has index 1, which is
        // WholeDocument.
        exchange.radio({FindControl::InView, FindControl::InProject, FindControl::InSelection}, m_space);
    }

    void onUpdateControls() override
    {
        // Reads the control itself, since typing alone does not change m_search; that happens when
        // a button copies the controls into the members.
        const bool searching = !control(FindControl::Find).text().empty();
        for (const ControlId id : {FindControl::FindNext, FindControl::ReplaceOne, FindControl::ReplaceAll})
            control(id).setEnabled(searching);
    }

    bool onControl(ControlId id) override
    {
        switch (id) {
        case FindControl::FindNext:
            updateData(true);
            findNext();
            return true;
        case FindControl::ReplaceOne:
            updateData(true);
            replaceOne();
            return true;
        case FindControl::ReplaceAll:
            updateData(true);
            replaceAll();
            return true;
        case FindControl::Close:
            endDialog(ButtonId::Close);
            return true;
        default:
            return false;
        }
    }

    TextSearchOptions options() const
    {
        // An index of -1, with no button chosen, becomes ViewOrSheet rather than a value outside
        // the enum.
        TextSearchOptions options(m_search, static_cast<SearchSpace>(std::max(m_space, 0)));
        options.setMatchCase(m_matchCase);
        options.setMatchWholeWord(m_wholeWord);
        return options;
    }

    Arr<ElementId> notes() const
    {
        Arr<ElementId> ids;
        TextFindReplace::collectTextElements(&m_document, m_view, options().getSearchSpace(), ids);
        return ids;
    }

    void showCounts(const Arr<ElementId>& ids)
    {
        int matches = 0;
        int notesWithMatches = 0;
        // A note adds all its matches to one count but at most 1 to the other: notes with 3, 0 and
        // 1 matches give 4 matches in 2 notes.
        for (const ElementId id : ids) {
            const auto found = TextFindReplace::findMatchingSubstrings(m_document.getElement(id), options()).size();
            matches += static_cast<int>(found);
            notesWithMatches += found > 0 ? 1 : 0;
        }
        control(FindControl::Status)
            .setText(matches == 0 ? AString::formatRes(ResourceId("IDS_FIND_NO_MATCH"), m_search)
                                  : AString::formatRes(ResourceId("IDS_FIND_COUNTS"), matches, notesWithMatches));
    }

    /// The next match after the last one, going round to the first; selects its note.
    void findNext()
    {
        const Arr<ElementId> ids = notes();
        showCounts(ids);
        // Runs up to ids.size() inclusive, so the starting note is visited twice: first for
        // matches behind the last one, finally from its beginning. With a single note, matches at
        // 4 and 9 and the last match at 9, step 0 finds nothing above 9, then step 1 returns to
        // note 0 and finds 4. The test for an empty list also keeps the modulo from dividing by
        // zero.
        for (std::size_t step = 0; step <= ids.size() && !ids.empty(); ++step) {
            const std::size_t note = (m_found.note + step) % ids.size();
            const Set<int> starts =
                TextFindReplace::findMatchingSubstrings(m_document.getElement(ids[note]), options());
            const int after = step == 0 ? m_found.start : -1;
            const auto next = starts.upper_bound(after);
            if (next != starts.end()) {
                m_found = {note, *next};
                m_foundId = ids[note];
                ModScopeUtil::getModScope(&m_document)->setSelected(ids[note]);
                m_document.updateAllViews();
                return;
            }
        }
        // No note has a match. Forgetting the last one makes the next search begin at the first
        // note and leaves replaceOne() without an element.
        m_found = {};
        m_foundId = {};
    }

    void replaceOne()
    {
        Element* element = m_foundId.isValid() ? m_document.getElement(m_foundId) : nullptr;
        // Searches again before changing anything, because the search text or options may differ
        // from those of the last find. Unless a match still starts at m_found.start, this press
        // only finds; so does the first press, when m_foundId is not valid yet and the null
        // element yields no matches.
        const Set<int> starts = TextFindReplace::findMatchingSubstrings(element, options());
        if (element && starts.contains(m_found.start)) {
            Transaction transaction(TransactionIdentity(), &m_document, ResourceId("IDS_FIND_REPLACE_ONE"));
            if (replaceAt(element, m_found.start))
                transaction.commit();
            // Stands on the last character of the new text, so that findNext() goes on behind it:
            // "cat" replaced by "cats" at 10 gives 13, and the next match must start at 14 or
            // later. Otherwise a replacement that contains the search text could be matched inside
            // itself. An empty replacement gives 9, so a match that moved up to 10 is still found.
            m_found.start += m_replacement.length() - 1;
        }
        findNext();
    }

    bool replaceAt(Element* element, int start)
    {
        // The end is one past the match, reckoned from the length of the search text: three
        // characters found at 10 give 10 and 13.
        if (TextFindReplace::replaceSubstring(element, m_replacement, start, start + m_search.length()))
            return true;
        control(FindControl::Status).setText(AString::formatRes(ResourceId("IDS_FIND_EMPTIES_NOTE"), m_replacement));
        return false;
    }

    /// In one transaction, and so one undo step; a note that the change would leave empty keeps its text.
    void replaceAll()
    {
        Transaction transaction(TransactionIdentity(), &m_document, ResourceId("IDS_FIND_REPLACE_ALL"));
        const auto counts = TextFindReplace::replaceAll(m_document, notes(), options(), m_replacement);
        if (counts.replaced > 0)
            transaction.commit();
        // A refusal is reported in preference to the counts, even when other notes were changed.
        control(FindControl::Status)
            .setText(counts.refused > 0
                         ? AString::formatRes(ResourceId("IDS_FIND_EMPTIES_NOTE"), m_replacement)
                         : AString::formatRes(ResourceId("IDS_FIND_REPLACED"), counts.replaced, counts.notes));
        // The stored start belongs to the text before the change, so the next search begins at the
        // first note.
        m_found = {};
        m_foundId = {};
    }

    // Document and view are not owned; both must outlive the dialog, which lives only while
    // execute() waits in doModal().
    ADocument& m_document;
    const DBView* m_view;
    AString m_search;
    AString m_replacement;
    bool m_matchCase = false;
    bool m_wholeWord = false;
    int m_space = static_cast<int>(SearchSpace::ViewOrSheet);
    FoundMatch m_found;
    ElementId m_foundId;
};

class FindReplaceHandler final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        return TextFindReplace::getHandlerRejectedViewRules();
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return TextFindReplace::isEnabledInActiveView(context.getADocument(), context.getDBView()->getViewType());
    }

    Err execute(const ACommandContext& context) const override
    {
        FindReplaceDialog(*context.getADocument(), context.getDBView()).doModal();
        return Err::Success;
    }
};

namespace OptionsControl {
// Bit n of the option mask belongs to the check box FirstOption + n, so these ids must be
// consecutive: five bits take 102 to 106, right below CheckAsYouType. A sixth option needs a free
// id as well as a higher count.
constexpr ControlId Language = 101, FirstOption = 102, CheckAsYouType = 107, Custom = 108, Architectural = 109;
constexpr int userOptionCount = 5;
} // namespace OptionsControl

// Works on copies: onInitDialog() loads the settings into members, onOK() closes the dialog only
// with usable paths, and the handler calls save() only after Ok. Leaving the dialog in another way
// changes no setting.
class SpellingOptionsDialog final : public ADialog {
public:
    SpellingOptionsDialog() : ADialog(ResourceId("Dialog_Talvo_SpellingOptions")) {}

    /// Stores what the user chose; the next check starts with it.
    void save() const
    {
        SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
        // The index is -1 when the language in use is not in the list and the user picked no
        // other; the stored language then stays as it is.
        if (m_language >= 0 && m_language < static_cast<int>(m_languages.size()))
            spelling->saveLanguageInUse(m_languages[static_cast<std::size_t>(m_language)]);
        long options = 0;
        // The first and third boxes checked give 1 | 4 = 5.
        for (int bit = 0; bit < OptionsControl::userOptionCount; ++bit)
            if (m_options[static_cast<std::size_t>(bit)])
                options |= 1L << bit;
        spelling->setSpellOptions(options);
        spelling->setInContextSpellingEnabled(m_checkAsYouType);
        // An empty path is stored too and makes locateCustomDicts() choose the default file.
        // Trimming turns a path of blanks into an empty one, just as onOK() judged it.
        SpellingOptions::setCustomDictionaryPath(m_custom.trimmed());
        SpellingOptions::setArchitecturalDictionaryPath(m_architectural.trimmed());
        // Comes last, once all settings are stored; the pointer fetched above is not used past
        // this point.
        manageSpellingCorrection().invalidateSpellChecker();
    }

private:
    void onInitDialog() override
    {
        SpellingCorrector* spelling = manageSpellingCorrection().getSpellChecker();
        spelling->getSupportedLanguages(m_languages);
        // Items go in by the order of m_languages, because save() uses the chosen index on that
        // array. They must be there before updateData() selects one.
        for (const SpellingLanguageCode language : m_languages)
            control(OptionsControl::Language).addItem(SpellingCorrector::getLanguageName(language));
        const auto current = std::ranges::find(m_languages, spelling->getLanguageInUse());
        m_language = current == m_languages.end() ? -1 : static_cast<int>(current - m_languages.begin());
        const long options = spelling->getSpellOptions();
        for (int bit = 0; bit < OptionsControl::userOptionCount; ++bit)
            m_options[static_cast<std::size_t>(bit)] = (options & (1L << bit)) != 0;
        m_checkAsYouType = spelling->getInContextSpellingEnabled();
        m_custom = SpellingOptions::customDictionaryPath();
        m_architectural = SpellingOptions::architecturalDictionaryPath();
        updateData(false);
    }

    /// A dictionary path that can hold no dictionary is refused here, before the spelling engine meets it.
    void onOK() override
    {
        updateData(true);
        // The first unusable path is named and the dialog stays open. An empty path passes, as it
        // asks for the default file.
        for (const AString* path : {&m_custom, &m_architectural}) {
            const AString chosen = path->trimmed();
            if (!chosen.empty() && !UserDictionaries::canHoldDictionary(chosen)) {
                stdMessageBox(ResourceId("IDS_SPELL_DICTIONARY_UNUSABLE"), chosen, MessageStyle::Warning);
                return;
            }
        }
        endDialog(ButtonId::Ok);
    }

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.index(OptionsControl::Language, m_language);
        for (int bit = 0; bit < OptionsControl::userOptionCount; ++bit)
            exchange.check(OptionsControl::FirstOption + bit, m_options[static_cast<std::size_t>(bit)]);
        exchange.check(OptionsControl::CheckAsYouType, m_checkAsYouType);
        exchange.text(OptionsControl::Custom, m_custom);
        exchange.text(OptionsControl::Architectural, m_architectural);
    }

    Arr<SpellingLanguageCode> m_languages;
    int m_language = -1;
    std::array<bool, OptionsControl::userOptionCount> m_options{};
    bool m_checkAsYouType = true;
    AString m_custom;
    AString m_architectural;
};

class SpellingOptionsHandler final : public ACommandHandler {
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        SpellingOptionsDialog dialog;
        if (dialog.doModal() == ButtonId::Ok)
            dialog.save();
        return Err::Success;
    }
};

const RegisteredHandler<FindReplaceHandler> findReplaceCommand{Cmd::FindReplace};
const RegisteredHandler<SpellingOptionsHandler> spellingOptionsCommand{Cmd::SpellingOptions};

} // namespace
} // namespace tlv
