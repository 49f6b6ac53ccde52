/*
 * Plays the `Check` lines of a journal by comparing the last value of a line with what the named
 * check answers now. Checks put themselves into a shared map when constructed and take themselves
 * out when destroyed, and `play` looks them up there by name. The answer functions read the line's
 * arguments and the active document through `CheckQuery`. An unknown check or a missing value
 * throws a format error, while a wrong answer is reported through `FYI`.
 */
#include "JournalCheck.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/Selection.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

constexpr const char* checkRecord = "Check";

Map<AString, const JournalCheck*>& registeredChecks()
{
    // Built on first use, so global checks in other source files can register during static
    // initialisation in whatever order those files run.
    static Map<AString, const JournalCheck*> checks;
    return checks;
}

bool sameWord(const AString& a, const AString& b)
{
    constexpr double tolerance = 1e-6;
    const std::optional<double> x = a.toDouble(), y = b.toDouble();
    return x && y ? std::abs(*x - *y) <= tolerance : a == b;
}

} // namespace

const JournalValue& CheckQuery::argument(std::size_t index) const
{
    // The check's name comes before the arguments, and the expected value after them.
    if (index + 2 >= m_entry.positionalCount())
        throw JournalFormatError("The check lacks a value.");
    // For `Check Parameter Door Height 3` the count is 4: index 1 gives `Height`, while index 2
    // would reach the expected value and throws.
    return m_entry.at(index + 1);
}

ADocument& CheckQuery::document() const
{
    ADocument* active = ManageEditing::instance().getActiveDocument();
    if (!active)
        throw JournalFormatError("No document is open.");
    return *active;
}

const Selection& CheckQuery::selection() const
{
    return *ModScopeProjectionDB::getInstance()->getSelection(&document());
}

const Element& CheckQuery::element(std::size_t index) const
{
    const Element* found = findElement(index);
    if (!found)
        throw JournalFormatError(AString::format("There is no element \"%s\".", argument(index).asString()));
    return *found;
}

const Element* CheckQuery::findElement(std::size_t index) const
{
    const AString name = argument(index).asString();
    // A name that reads as an integer is taken as an id, so an element named "12" can't be found
    // by name.
    if (const auto id = name.toInt64())
        return document().getElement(ElementId(*id));

    const bool isSelection = name == "Selected";
    for (const ElementId id : isSelection ? selection().getSelectedElements() : document().idsOf<Element>()) {
        const Element* candidate = document().getElement(id);
        if (candidate && (isSelection || candidate->getName() == name))
            return candidate;
    }
    return nullptr;
}

const JournalAction JournalCheck::s_action{checkRecord, &JournalCheck::play};

JournalCheck::JournalCheck(const char* name, Answer answer) : m_name(name), m_answer(std::move(answer))
{
    registeredChecks()[m_name] = this;
}

JournalCheck::~JournalCheck()
{
    registeredChecks().erase(m_name);
}

JournalEntry JournalCheck::presentState() const
{
    JournalEntry entry(checkRecord);
    entry.add(JournalValue::word(m_name));
    // The entry holds just the name at this point, so a check that asks for an argument throws
    // here.
    return entry.add(m_answer(CheckQuery(entry)));
}

void JournalCheck::play(const JournalEntry& entry)
{
    const AString name = entry.at(0).asString();
    const auto check = registeredChecks().find(name);
    if (check == registeredChecks().end())
        throw JournalFormatError(AString::format("There is no check %s.", name));
    if (entry.positionalCount() < 2)
        throw JournalFormatError("The check lacks the expected value.");

    const AString expected = entry.at(entry.positionalCount() - 1).asString();
    const AString found = check->second->m_answer(CheckQuery(entry)).asString();
    // The number of words must agree too: "1 2" doesn't match "1 2 0".
    if (!std::ranges::equal(expected.split(u' '), found.split(u' '), sameWord))
        FYI::reportError(AString::format("%s: expected \"%s\" but found \"%s\".", name, expected, found));
}

} // namespace tlv
