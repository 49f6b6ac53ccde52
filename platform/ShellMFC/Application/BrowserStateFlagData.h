#pragma once

#include "Bedrock/Journal/JournalData.h"

namespace tlv {

/// Whether a docked window was on show when its command was given to toggle it.
class BrowserStateFlagData final : public JournalDataBool {
public:
    using JournalDataBool::JournalDataBool;

    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    static const JournalDataClass s_class;
};

} // namespace tlv
