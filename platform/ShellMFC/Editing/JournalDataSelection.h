#pragma once

#include "Bedrock/Journal/JournalData.h"
#include "DrawKernel/Picks/GTarget.h"

namespace tlv {

class Selection;
enum class SelectionIncrementMode : int;

/// Records how the mouse changed a selection, so that a replay can check that it selects the same:
///
///     Selected Add "14" Result="12 14"
///
/// A large selection stands as its size and a checksum.
class JournalDataSelection final : public JournalData {
public:
    JournalDataSelection() = default;
    /// The time of the press and the kind of thing pressed are noted for the reader, and are not compared.
    JournalDataSelection(std::uint32_t pressTime, GTarget pickKind);

    void setSelectionIncrement(SelectionIncrementMode mode, const Selection& increment);
    void setResultingSelection(const Selection& selection);
    /// Writes the record, or checks it against the journal being played.
    void recordOrCheck();

    void serialize(JournalEntry& entry) override;
    bool matchFromFile() override;
    const JournalDataClass& getJournalDataClass() const override;

private:
    AString m_mode;
    AString m_increment;
    AString m_result;
    std::uint32_t m_pressTime = 0;
    GTarget m_pickKind = GTarget::None;
};

} // namespace tlv
