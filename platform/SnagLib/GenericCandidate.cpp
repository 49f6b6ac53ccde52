/*
 * Compares, copies and describes what the user may mean by pointing, and takes the description to
 * the journal. `matchCandidate` builds its record from the virtual `appendDebugStr`, so a change
 * to that text changes what journals hold. Comparisons check the runtime class before they cast.
 */
#include "GenericCandidate.h"

#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

#include <algorithm>

namespace tlv {

namespace {

/// The candidate that was current at a press or after a Tab.
class CandidateRecord final : public JournalDataValue<AString> {
public:
    using JournalDataValue::JournalDataValue;
    const JournalDataClass& getJournalDataClass() const override;
};

const JournalDataClass candidateRecordClass{journalFactory<CandidateRecord>, "Candidate", "2.200", JournalRole::Data};

const JournalDataClass& CandidateRecord::getJournalDataClass() const
{
    return candidateRecordClass;
}

} // namespace

void GenericCandidate::matchCandidate() const
{
    AString text;
    // `appendDebugStr` returns the string it was given, so `text` is filled by the time it is
    // used. If it is still empty, the class name stands in.
    CandidateRecord record(appendDebugStr(&text).empty() ? AString(getClassName()) : text);
    if (record.lookAhead(LookAhead::Compare))
        record.matchFromFile();
}

bool SinglePickCand::isEqual(const GenericCandidate& other) const
{
    return other.getRuntimeClass() == getRuntimeClass() && static_cast<const SinglePickCand&>(other).m_pick == m_pick;
}

AString& SinglePickCand::appendDebugStr(AString* text) const
{
    return *text += m_pick.toString();
}

bool Cand::isEqual(const GenericCandidate& other) const
{
    // The base comparison must come first: it proves that both have the same class, which the cast
    // needs.
    return SinglePickCand::isEqual(other) && static_cast<const Cand&>(other).isControl() == isControl();
}

AString& Cand::appendDebugStr(AString* text) const
{
    // The id of a control is left out: it belongs to a transient element, and tells a reader nothing.
    if (isControl())
        return *text += AString::format("control(%d)", getLastGNode()->commandId());
    return SinglePickCand::appendDebugStr(text);
}

Owner<GenericCandidate> NonGeometricPickCand::copyGenericCandidate() const
{
    return std::make_unique<NonGeometricPickCand>(*this);
}

AString MultiPickCand::getPrompt() const
{
    return AString::formatRes(ResourceId("IDS_MULTI_PICK_PROMPT"), m_picks.size());
}

bool MultiPickCand::isEqual(const GenericCandidate& other) const
{
    if (other.getRuntimeClass() != getRuntimeClass() || other.picks().size() != m_picks.size())
        return false;
    const HashSet<Pick> own(m_picks.begin(), m_picks.end());
    // With equal counts and no pick listed twice, finding each of the other's picks here proves
    // the two sets equal: [A, B] equals [B, A].
    return std::ranges::all_of(other.picks(), [&](const Pick& pick) { return own.contains(pick); });
}

AString& MultiPickCand::appendDebugStr(AString* text) const
{
    // Only the class and the count are written, so two sets of equal size read the same in a
    // journal.
    return *text += AString::format("%s(%d)", getClassName(), m_picks.size());
}

AString PickChainCand::getPrompt() const
{
    return AString::formatRes(ResourceId("IDS_PICK_CHAIN_PROMPT"), picks().size());
}

} // namespace tlv
