#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// The user's answer about one word.
enum class SpellResult : int {
    Close = 0,
    Change = 1,
    ChangeAll = 2,
    Ignore = 3,
    IgnoreAll = 4,
    UndoChange = 6,
    Add = 7
};

/// Why a word is asked about; the dialog shows a label for each.
namespace SpellReason {
inline constexpr long misspelled = 0x01;
inline constexpr long wrongCapitals = 0x08;
inline constexpr long sentenceStart = 0x10;
inline constexpr long missingAccents = 0x20;
inline constexpr long repeated = 0x80;
} // namespace SpellReason

/// Asks the user about one word after another: its sentence with the word marked, a change field and suggestions.
/// It is filled by the setters, then `show` waits for the answer. Answers are journaled and replayed.
class SpellCheckDialog {
public:
    virtual ~SpellCheckDialog() = default;

    virtual void reset() = 0;
    virtual void setReason(long reason) = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    virtual void setText(const AString& text, const AString& word) = 0;
    virtual void setSuggestions(Arr<AString>& suggestions) = 0;
    /// Of the word in the text, its end being just after it.
    virtual void setWordRange(long start, long end) = 0;
    virtual void show() = 0;
    /// When the check ends.
    virtual void close() = 0;
    virtual SpellResult getResult() = 0;
    /// What the user changed the word to, after `Change` or `ChangeAll`.
    virtual void getReplacement(AString& replacement) = 0;
};

} // namespace tlv
