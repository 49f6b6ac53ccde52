#pragma once

#include "Bedrock/Journal/JournalData.h"
#include "TalvoUI/Editors/Pick/SelectionChange.h"

namespace tlv {

class GenericCandidate;

/// The journal versions with which picking changed. Older journals are played the old way.
namespace PickVersion {
inline constexpr std::string_view datumsLast = "1.435";
inline constexpr std::string_view sectionClassNames = "1.549";
inline constexpr std::string_view selectOnClick = "1.555";
inline constexpr std::string_view pressAndDrag = "1.576";
inline constexpr std::string_view subElementTarget = "1.732";
inline constexpr std::string_view detailDrawOrder = "1.7495";
inline constexpr std::string_view elementRank = "1.784";
inline constexpr std::string_view viewTypes = "2.100";
} // namespace PickVersion

namespace PickDirective {
extern const JournalDirective<bool> allowPressAndDrag;
extern const JournalDirective<bool> disableDoubleClkEditing;
extern const JournalDirective<bool> dontFreezeCandidatesWhileSelecting;
extern const JournalDirective<bool> dontIncreaseGPointSelectPriority;
} // namespace PickDirective

/// Whether the two name the same class, given that old journals know some classes by other names.
bool compareJournalClassNames(const AString& current, const AString& played);

/// Tells the reader of the journal how many Tabs would reach `candidate` in the alternate order.
void adjustTabbingForJournal(const GenericCandidate* candidate);

/// The control that was pressed.
class ControlSelection final : public JournalData {
public:
    ControlSelection() = default;
    ControlSelection(AString className, double depth) : m_className(std::move(className)), m_depth(depth) {}

    void serialize(JournalEntry& entry) override;
    bool matchFromFile() override;
    const JournalDataClass& getJournalDataClass() const override;

private:
    AString m_className;
    double m_depth = 0;
};

/// What a press or a release did to the selection, as old journals hold it.
class ElementSelection final : public JournalData {
public:
    static constexpr const char* noElement = "(no element)";

    explicit ElementSelection(bool buttonEvent = true) : m_buttonEvent(buttonEvent) {}

    void serialize(JournalEntry& entry) override;
    bool matchFromFile() override;
    const JournalDataClass& getJournalDataClass() const override;

    SelectionChange change = SelectionChange::Invalid;
    AString elementName = noElement;
    /// The element's type is a view type, which journals from before view types name otherwise.
    bool viewTypeMatch = false;

private:
    bool m_buttonEvent;
};

/// Writes `record`, or reports how it differs from the one that the journal being played holds here.
void recordOrCheck(JournalData& record);

} // namespace tlv
