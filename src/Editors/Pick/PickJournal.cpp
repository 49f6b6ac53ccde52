#include "PickJournal.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "SharedPickState.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"

#include <algorithm>
#include <array>

namespace tlv {

namespace {

const JournalDataClass controlSelectionClass{journalFactory<ControlSelection>, "Control", "1.006", JournalRole::Data};
const JournalDataClass elementSelectionClass{journalFactory<ElementSelection>, "Selection", "1.006", JournalRole::Data};

/// From `SelectionChange::Invalid` on.
constexpr std::array changeNames{"InvalidChangeType", "SEL_UNCHANGED", "SEL_CLEARED", "SEL_RESET",
                                 "SEL_ADDED",         "SEL_REMOVED",   "SEL_XORED"};

constexpr std::pair<const char*, const char*> renamedClasses[] = {
    {"Callout", "Section"},
    {"OutOfGeneratedViewBox", "SectionGraphicsViewBox"},
};

SelectionChange changeNamed(const AString& name)
{
    const auto found = std::ranges::find_if(changeNames, [&](const char* known) { return name == known; });
    return found == changeNames.end() ? SelectionChange::Invalid
                                      : static_cast<SelectionChange>(found - changeNames.begin() - 1);
}

void playPressAndDrag(bool allowed)
{
    if (SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions())
        options->setDragOnSelection(allowed);
    sharedPickState().pressAndDragDirectiveSeen = true;
}

AString describeTabbing(int index, int alternateIndex)
{
    if (index == Candidates::none)
        return "cannot find candidate index";
    if (alternateIndex == Candidates::none)
        return "cannot find alternative candidate index";
    if (alternateIndex == index)
        return "nothing to do";
    return alternateIndex > index ? AString::format("need %d tabbing", alternateIndex - index)
                                  : AString::format("excess %d tabbing", index - alternateIndex);
}

} // namespace

namespace PickDirective {
const JournalDirective<bool> allowPressAndDrag{"AllowPressAndDrag", "1.789", playPressAndDrag};
const JournalDirective<bool> disableDoubleClkEditing{"DisableDoubleClkEditing", "0.0u"};
const JournalDirective<bool> dontFreezeCandidatesWhileSelecting{"DontFreezeCandidatesWhileSelecting", "0.0"};
const JournalDirective<bool> dontIncreaseGPointSelectPriority{"DontIncreaseGPointSelectPriority", "0.0"};
} // namespace PickDirective

bool compareJournalClassNames(const AString& current, const AString& played)
{
    if (JournalData::filePlayingIsOlderThan(PickVersion::sectionClassNames)) {
        for (const auto& [formerly, now] : renamedClasses) {
            if (played == formerly)
                return current == now;
        }
    }
    return current == played;
}

void adjustTabbingForJournal(const GenericCandidate* candidate)
{
    if (!candidate)
        return;
    const SharedPickState& shared = sharedPickState();
    const JournalPlayer* player = FYI::filePlaying();
    FYI::fyiComment(AString::format(
        "Tabbing Adjustment at %d: %s", player ? player->lineNumber() : 0,
        describeTabbing(shared.candidates.find(*candidate), shared.alternateCandidates.find(*candidate))));
}

void ControlSelection::serialize(JournalEntry& entry)
{
    entry.field({}, m_className);
    entry.field("PickDepth", m_depth);
}

bool ControlSelection::matchFromFile()
{
    const auto* played = controlSelectionClass.fromFile<ControlSelection>();
    return played && compareJournalClassNames(m_className, played->m_className) && m_depth == played->m_depth;
}

const JournalDataClass& ControlSelection::getJournalDataClass() const
{
    return controlSelectionClass;
}

void ElementSelection::serialize(JournalEntry& entry)
{
    AString changeName = changeNames.at(static_cast<std::size_t>(static_cast<int>(change) + 1));
    entry.field("ChangeType", changeName);
    change = changeNamed(changeName);
    entry.field({}, elementName);
}

bool ElementSelection::matchFromFile()
{
    const auto* played = elementSelectionClass.fromFile<ElementSelection>();
    if (!played || played->change != change)
        return false;
    return change == SelectionChange::Unchanged || compareJournalClassNames(elementName, played->elementName) ||
           (!m_buttonEvent && played->elementName == noElement) ||
           (viewTypeMatch && filePlayingIsOlderThan(PickVersion::viewTypes));
}

const JournalDataClass& ElementSelection::getJournalDataClass() const
{
    return elementSelectionClass;
}

void recordOrCheck(JournalData& record)
{
    if (record.lookAhead(LookAhead::Compare) && !record.matchFromFile())
        record.matchFailure();
}

} // namespace tlv
