/*
 * Asks about one word at a time and keeps the answer for the caller. The setters store the word,
 * its sentence and the suggestions in a `SpellingDialog`; `show` builds a `SpellingQuestion` from
 * them, runs it and copies out the result and the changed text. The getters therefore answer for
 * the latest `show`, and give the initial values before it or after a reset.
 */
#include "SpellCheckDialog.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"

#include <QLabel>
#include <QTreeWidget>

namespace tlv {
namespace {

namespace SpellControl {
constexpr ControlId Reason = 100, Sentence = 101, ChangeTo = 102, Suggestions = 103;
constexpr ControlId Ignore = 110, IgnoreAll = 111, Add = 112, Change = 113, ChangeAll = 114, Undo = 115;
constexpr ControlId Close = ButtonId::Close;
} // namespace SpellControl

// Pairs a button that ends the question with the result it stands for.
struct Answer {
    ControlId button;
    SpellResult result;
};

constexpr Answer answers[] = {
    {SpellControl::Ignore, SpellResult::Ignore},
    {SpellControl::IgnoreAll, SpellResult::IgnoreAll},
    {SpellControl::Add, SpellResult::Add},
    {SpellControl::Change, SpellResult::Change},
    {SpellControl::ChangeAll, SpellResult::ChangeAll},
    {SpellControl::Undo, SpellResult::UndoChange},
    {SpellControl::Close, SpellResult::Close},
};

// Pairs a reason with the resource id of its label. Reasons are compared whole and not bit by bit:
// 0x09, which is 0x01 and 0x08 together, finds no label, and the control keeps the text it had.
struct ReasonLabel {
    long reason;
    const char* text;
};

constexpr ReasonLabel reasonLabels[] = {
    {SpellReason::misspelled, "IDS_SPELL_REASON_MISSPELLED"},
    {SpellReason::wrongCapitals, "IDS_SPELL_REASON_CAPITALS"},
    {SpellReason::sentenceStart, "IDS_SPELL_REASON_SENTENCE"},
    {SpellReason::missingAccents, "IDS_SPELL_REASON_ACCENTS"},
    {SpellReason::repeated, "IDS_SPELL_REASON_REPEATED"},
};

/// The text with the word in bold and underlined; the rest shown as it is.
QString markedSentence(const AString& text, long start, long end)
{
    const QString whole = toQString(text);
    // Both ends are kept within the text, and the end is never before the start. In a text of 10
    // characters the range 8 to 14 marks 8 to 10, and 6 to 3 marks nothing.
    const auto from = static_cast<qsizetype>(std::clamp<long>(start, 0, whole.size()));
    const auto to = static_cast<qsizetype>(std::clamp<long>(end, from, whole.size()));
    // Escaping comes before the line breaks are put in, or their tags would be escaped too. The
    // three parts are escaped separately because the offsets count characters of the plain text,
    // and escaping makes it longer.
    const auto escaped = [](const QString& part) { return part.toHtmlEscaped().replace('\n', "<br>"); };
    return escaped(whole.left(from)) + "<b><u>" + escaped(whole.mid(from, to - from)) + "</u></b>" +
           escaped(whole.mid(to));
}

/// One question about one word.
class SpellingQuestion final : public ADialog {
public:
    SpellingQuestion(long reason, bool canUndo, const QString& sentence, const Arr<AString>& suggestions,
                     AString change)
        : ADialog(ResourceId("Dialog_Talvo_Spelling")),
          m_reason(reason),
          m_canUndo(canUndo),
          m_sentence(sentence),
          m_suggestions(suggestions),
          m_change(std::move(change))
    {
    }

    SpellResult result() const { return m_result; }
    const AString& change() const { return m_change; }

private:
    void onInitDialog() override
    {
        for (const ReasonLabel& label : reasonLabels)
            if (label.reason == m_reason)
                control(SpellControl::Reason).setText(AString::loadString(ResourceId(label.text)));
        if (auto* sentence = qobject_cast<QLabel*>(control(SpellControl::Sentence).widget()))
            sentence->setText(m_sentence);
        for (const AString& suggestion : m_suggestions)
            control(SpellControl::Suggestions).addRow({suggestion});
        updateData(false);
        control(SpellControl::ChangeTo).selectAllText();
        control(SpellControl::ChangeTo).setFocus();
    }

    void doDataExchange(DataExchange& exchange) override { exchange.text(SpellControl::ChangeTo, m_change); }

    void onUpdateControls() override
    {
        control(SpellControl::Undo).setEnabled(m_canUndo);
        const bool empty = control(SpellControl::ChangeTo).text().empty();
        // Only a repeated word is changed to nothing, which deletes it.
        control(SpellControl::Change).setEnabled(!empty || m_reason == SpellReason::repeated);
        // An empty field rules this out even for a repeated word.
        control(SpellControl::ChangeAll).setEnabled(!empty);
    }

    // Picking a suggestion only copies it into the change field, and the question stays open. The
    // buttons in `answers` end it, and other controls are left to the caller.
    bool onControl(ControlId id) override
    {
        if (id == SpellControl::Suggestions) {
            const int row = control(SpellControl::Suggestions).currentIndex();
            // A negative row means that nothing is selected; the field then keeps its text.
            if (row >= 0)
                control(SpellControl::ChangeTo).setText(control(SpellControl::Suggestions).itemText(row));
            return true;
        }
        for (const Answer& answer : answers) {
            if (answer.button == id) {
                // The field must be read before the dialog ends, since `change` is asked for after
                // that. This happens for each button, even where the text does not matter to the
                // answer.
                updateData(true);
                m_result = answer.result;
                endDialog(id);
                return true;
            }
        }
        return false;
    }

    // Dismissing the dialog counts as Close. The field is not read here, so `m_change` is not
    // updated from what was typed.
    void onCancel() override
    {
        m_result = SpellResult::Close;
        endDialog(ButtonId::Cancel);
    }

    long m_reason;
    bool m_canUndo;
    QString m_sentence;
    Arr<AString> m_suggestions;
    AString m_change;
    SpellResult m_result = SpellResult::Close;
};

// Holds the question and the answer between calls. The window itself exists only while `show`
// runs.
class SpellingDialog final : public SpellCheckDialog {
public:
    // Assigning a new object returns each field to its initializer, the last answer included, so a
    // field added later is reset too if it has one.
    void reset() override { *this = SpellingDialog(); }
    void setReason(long reason) override { m_reason = reason; }
    void setUndoEnabled(bool enabled) override { m_canUndo = enabled; }
    void setText(const AString& text, const AString& word) override
    {
        m_text = text;
        m_word = word;
    }
    void setSuggestions(Arr<AString>& suggestions) override { m_suggestions = suggestions; }
    void setWordRange(long start, long end) override
    {
        m_start = start;
        m_end = end;
    }

    void show() override
    {
        // The first suggestion is proposed. For "teh" with "the" and "tea" the field starts as
        // "the"; without suggestions it starts as "teh", or empty if the word is repeated, where
        // Change deletes it.
        const AString change =
            m_suggestions.empty() ? (m_reason == SpellReason::repeated ? AString() : m_word) : m_suggestions.front();
        SpellingQuestion question(m_reason, m_canUndo, markedSentence(m_text, m_start, m_end), m_suggestions, change);
        // A dialog that failed to run is taken as Close, so the caller does not mistake it for an
        // answer about the word.
        m_result = question.doModal() == ButtonId::Failed ? SpellResult::Close : question.result();
        m_replacement = question.change();
    }

    // Nothing is left to close, because the question ends within `show`.
    void close() override {}
    SpellResult getResult() override { return m_result; }
    void getReplacement(AString& replacement) override { replacement = m_replacement; }

private:
    long m_reason = 0;
    bool m_canUndo = false;
    AString m_text;
    AString m_word;
    Arr<AString> m_suggestions;
    long m_start = 0;
    long m_end = 0;
    SpellResult m_result = SpellResult::Close;
    AString m_replacement;
};

} // namespace

Owner<SpellCheckDialog> DLLAccess_TalvoMFC::newSpellCheckDialog(int flags) const
{
    // Flags are only reported; the caller gets its dialog all the same.
    if (flags != 0)
        dbgWarn("The spelling dialog takes no flags.");
    return std::make_unique<SpellingDialog>();
}

} // namespace tlv
