/*
 * Ties a number in the profile to the journal: its directive stores a replayed value through
 * `set`, and the start of a recording drops the present value unless it is the default.
 */
#include "JournaledSetting.h"

#include "Bedrock/Options/Options.h"
#include "ManageJournals.h"

namespace tlv {

// Both callbacks hold `this`, so the object must keep its address.
JournaledSetting::JournaledSetting(const char* section, const char* key, int defaultValue)
    : m_section(section),
      m_key(key),
      m_default(defaultValue),
      m_directive(std::string(section) + '.' + key, "2.200", [this](int value) { set(value); }),
      m_recordingStarts(observe<const BroadcastJournalStatus>([this](const BroadcastJournalStatus& broadcast) {
          if (broadcast.status() == JournalStatus::RecordingStarted && get() != m_default)
              m_directive.drop(get());
      }))
{
}

int JournaledSetting::get() const
{
    return getOptions()->getProfileInt(m_section, m_key, m_default);
}

void JournaledSetting::set(int value) const
{
    getOptionsForWrite()->writeProfileInt(m_section, m_key, value);
}

} // namespace tlv
