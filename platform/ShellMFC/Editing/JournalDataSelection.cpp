/*
 * Turns a selection change into text, then journals it or compares it with the record being
 * played. Both setters store their selection as a string through describeForJournal, so they must
 * run before recordOrCheck, and the check is a plain string match.
 */
#include "JournalDataSelection.h"

#include "TalvoDB/Selection/Selection.h"

#include <array>

namespace tlv {

namespace {

const JournalDataClass selectedRecordClass{journalFactory<JournalDataSelection>, "Selected", "1.555",
                                           JournalRole::Data};

constexpr std::array incrementModeNames{"Replace", "Add", "Remove", "Toggle"};
constexpr int mostPicksListed = 24;

std::uint32_t checksumOf(const Selection& selection)
{
    // A record names the increment and the result, which are often the same picks.
    static std::uint64_t lastRevision = 0;
    static std::uint32_t lastSum = 0;
    if (selection.revision() == lastRevision)
        return lastSum;

    // The sum depends on the order of the picks and wraps modulo 2^32. One pick with id 5 and tag
    // 2 gives 5, then 5 * 1000003 + 2 = 5000017. Journals keep the result, so another multiplier
    // would make existing records mismatch.
    constexpr std::uint32_t multiplier = 1000003;
    std::uint32_t sum = 0;
    for (const Pick& pick : selection.getPicks()) {
        sum = sum * multiplier + static_cast<std::uint32_t>(pick.getElementId().value());
        sum = sum * multiplier + static_cast<std::uint32_t>(pick.getLastTag());
    }
    lastRevision = selection.revision();
    lastSum = sum;
    return sum;
}

AString describeForJournal(const Selection& selection)
{
    // 24 picks are still listed one by one; from 25 on only the size and checksum appear.
    if (selection.size() > mostPicksListed)
        return AString::format("%d picks, checksum %08x", selection.size(), checksumOf(selection));
    Arr<AString> names;
    for (const Pick& pick : selection.getPicks())
        names.push_back(pick.toString());
    return AString::join(names, " ");
}

} // namespace

JournalDataSelection::JournalDataSelection(std::uint32_t pressTime, GTarget pickKind)
    : m_pressTime(pressTime), m_pickKind(pickKind)
{
}

void JournalDataSelection::setSelectionIncrement(SelectionIncrementMode mode, const Selection& increment)
{
    // The mode's number is the index, so 1 gives "Add"; at() throws std::out_of_range outside 0 to
    // 3.
    m_mode = incrementModeNames.at(static_cast<std::size_t>(mode));
    m_increment = describeForJournal(increment);
}

void JournalDataSelection::setResultingSelection(const Selection& selection)
{
    m_result = describeForJournal(selection);
}

void JournalDataSelection::recordOrCheck()
{
    if (lookAhead(LookAhead::Compare))
        matchFromFile();
}

void JournalDataSelection::serialize(JournalEntry& entry)
{
    if (entry.isWriting())
        entry.add(JournalValue::word(m_mode));
    else
        entry.field({}, m_mode);
    entry.field({}, m_increment);
    entry.field("Result", m_result);
    // These two are written but not read back, so they cannot affect a replay. A press time of 0
    // leaves out both.
    if (entry.isWriting() && m_pressTime != 0)
        entry.add("PickKind", static_cast<std::uint32_t>(m_pickKind)).add("PressTime", m_pressTime);
}

bool JournalDataSelection::matchFromFile()
{
    const auto* played = selectedRecordClass.fromFile<JournalDataSelection>();
    // No record to compare with counts as a mismatch, just like a differing string.
    const bool same =
        played && played->m_mode == m_mode && played->m_increment == m_increment && played->m_result == m_result;
    if (!same)
        matchFailure();
    return same;
}

const JournalDataClass& JournalDataSelection::getJournalDataClass() const
{
    return selectedRecordClass;
}

} // namespace tlv
