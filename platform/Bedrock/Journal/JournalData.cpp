#include "JournalData.h"

#include "JournalPlayer.h"
#include "ManageJournals.h"
#include "NameRegistry.h"

namespace tlv {

bool JournalData::lookAhead(LookAhead mode)
{
    JournalPlayer* player = FYI::filePlaying();
    if (!player) {
        dropDirective();
        return false;
    }
    const JournalDataClass& recordClass = getJournalDataClass();
    return player->read(recordClass.name(), [&](const JournalEntry& entry) {
        // Read into a record of its own first, so that a bad line leaves this one as it was.
        player->remember(recordClass, entry);
        if (mode == LookAhead::Replace) {
            JournalEntry unread = entry;
            serialize(unread);
        }
    });
}

bool JournalData::peekAhead() const
{
    const JournalPlayer* player = FYI::filePlaying();
    return player && player->isAhead(getJournalDataClass().name());
}

bool JournalData::matchFromFile()
{
    JournalData* played = getJournalDataClass().latest();
    if (!played)
        return false;
    if (played->toEntry().attributes() == toEntry().attributes())
        return true;
    matchFailure();
    return false;
}

void JournalData::matchFailure(const AString& explanation)
{
    AString text = AString::format("this run gave: %s", toEntry().toLine());
    if (JournalData* played = getJournalDataClass().latest())
        text = AString::format("the journal has: %s; %s", played->toEntry().toLine(), text);
    if (!explanation.empty())
        text = AString::format("%s; %s", explanation, text);
    FYI::reportError(text);
}

void JournalData::dropDirective()
{
    ManageJournals& journals = ManageJournals::instance();
    if (journals.isJournalRecording())
        journals.record(toEntry());
}

JournalEntry JournalData::toEntry()
{
    JournalEntry entry(getJournalDataClass().name());
    serialize(entry);
    return entry;
}

void JournalData::fyiComment(const AString& text)
{
    FYI::fyiComment(text);
}

bool JournalData::filePlayingIsOlderThan(std::string_view version)
{
    return FYI::filePlayingIsOlderThan(version);
}

JournalDataClass::JournalDataClass(Factory factory, std::string name, std::string version, JournalRole role)
    : m_factory(std::move(factory)), m_name(std::move(name)), m_version(std::move(version)), m_role(role)
{
    NameRegistry<JournalDataClass>::add(m_name, this);
}

JournalDataClass::~JournalDataClass()
{
    NameRegistry<JournalDataClass>::remove(m_name, this);
}

const JournalDataClass* JournalDataClass::find(std::string_view name)
{
    return NameRegistry<JournalDataClass>::find(name);
}

const JournalData* JournalDataClass::fromFile() const
{
    return latest();
}

JournalData* JournalDataClass::latest() const
{
    const JournalPlayer* player = FYI::filePlaying();
    if (!player)
        return nullptr;
    const auto found = player->m_latest.find(this);
    return found == player->m_latest.end() ? nullptr : found->second.get();
}

} // namespace tlv
