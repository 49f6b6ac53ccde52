#pragma once

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Journal/JournalData.h"

namespace tlv {

/// A number in the profile that decides what the user's actions do, so that a replay on another profile needs it too.
/// Unless it has its default, every journal begins with the directive `Section.Key value`.
class JournaledSetting {
public:
    JournaledSetting(const char* section, const char* key, int defaultValue);

    int get() const;
    void set(int value) const;

private:
    const char* m_section;
    const char* m_key;
    int m_default;
    JournalDirective<int> m_directive;
    Connection m_recordingStarts;
};

} // namespace tlv
