#pragma once

#include "TalvoUI/Spelling/SpellingCorrector.h"

#include <QLineEdit>

namespace tlv {

/// A field for the text of notes that underlines misspelt words as they are typed, and offers suggestions and Add to
/// Dictionary on its context menu. Only the words around an edit are checked again.
class SpellingLineEdit final : public QLineEdit, public IRichTextEditorEngine {
public:
    explicit SpellingLineEdit(QWidget* parent);

    /// The misspelt words, each a start and the position after it.
    const Arr<std::pair<int, int>>& misspelledRanges() const { return m_ranges; }
    /// The suggestions for the misspelt word at a position, or nothing when the word there is spelt right.
    std::optional<Arr<AString>> suggestionsAt(int position) const;
    void replaceWordAt(int position, const AString& replacement);
    void addWordAtToDictionary(int position);
    /// Checks again what an edit changed, and the words at its ends; the field calls it whenever its text changes.
    void recheckAfterEdit(const QString& text);

    void getText(AString& text) const override;
    std::pair<int, int> getCheckRange() const override { return m_checkRange; }
    int findWordBreak(int position, bool toStart) const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void checkAll();
    void showUnderlines();
    const std::pair<int, int>* rangeAt(int position) const;

    AString m_previous;
    Arr<std::pair<int, int>> m_ranges;
    std::pair<int, int> m_checkRange{0, 0};
    int m_previousStart = 0;
    int m_previousEnd = 0;
};

} // namespace tlv
