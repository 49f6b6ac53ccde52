#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Journal/JournalEntry.h"

#include <functional>

namespace tlv {

class ADocument;
class Element;
class JournalAction;
class Selection;

/// What a line `Check <name> <arguments...> <expected>` asks about.
class CheckQuery {
public:
    explicit CheckQuery(const JournalEntry& entry) : m_entry(entry) {}

    // Each throws `JournalFormatError` when what it is asked for is not there.
    const JournalValue& argument(std::size_t index) const;
    ADocument& document() const;
    const Selection& selection() const;
    /// The element that an argument names: by its id, by its name, or as `Selected` for the first of the selection.
    const Element& element(std::size_t index) const;
    /// The same, but null when there is no such element.
    const Element* findElement(std::size_t index) const;

private:
    const JournalEntry& m_entry;
};

/// Registers, for as long as it lives, something that a journal can check:
///
///     const JournalCheck undoName{"UndoName", [](const CheckQuery& q) { return q.document().getUndoMgr().undoName();
///     }};
///
/// The answer is compared with the line's last value word by word, numbers to within a millionth.
class JournalCheck : NonCopyable {
public:
    using Answer = std::function<JournalValue(const CheckQuery&)>;

    JournalCheck(const char* name, Answer answer);
    ~JournalCheck();

    /// The line that expects the present answer of a check without arguments.
    JournalEntry presentState() const;

private:
    static void play(const JournalEntry& entry);
    static const JournalAction s_action;

    AString m_name;
    Answer m_answer;
};

} // namespace tlv
