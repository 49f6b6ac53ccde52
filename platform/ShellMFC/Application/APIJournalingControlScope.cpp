#include "APIJournalingControlScope.h"

#include "Bedrock/Journal/JournalData.h"

namespace tlv {
namespace {

/// `AddInData key value key value ...`: the keys and values are texts of their own, so they may hold anything.
class AddInDataRecord final : public JournalData {
public:
    AddInDataRecord() = default;
    explicit AddInDataRecord(CommandJournalData data) : m_data(std::move(data)) {}

    const CommandJournalData& data() const { return m_data; }

    void serialize(JournalEntry& entry) override
    {
        if (entry.isWriting()) {
            for (const auto& [key, value] : m_data)
                entry.add(JournalValue(key)).add(JournalValue(value));
            return;
        }
        const std::size_t count = entry.positionalCount();
        if (count % 2 != 0)
            throw JournalFormatError("The data of an add-in command comes in pairs of key and value.");
        m_data.clear();
        for (std::size_t position = 0; position < count; position += 2)
            m_data[entry.at(position).asString()] = entry.at(position + 1).asString();
    }

    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    static const JournalDataClass s_class;
    CommandJournalData m_data;
};

const JournalDataClass AddInDataRecord::s_class{journalFactory<AddInDataRecord>, "AddInData", "2.200",
                                                JournalRole::Data};

} // namespace

APIJournalingControlScope::APIJournalingControlScope(bool active, APIJournalingMode mode, CommandJournalData& data)
    : m_active(active), m_mode(mode), m_data(data)
{
    if (!m_active || m_mode != APIJournalingMode::UsingCommandData)
        return;
    if (FYI::filePlaying()) {
        AddInDataRecord played;
        if (played.lookAhead(LookAhead::Replace)) {
            m_data = played.data();
            m_replayed = true;
        }
    }
    // What the add-in asks is replaced by its data, in the recording as in the replay.
    m_mute.emplace();
}

APIJournalingControlScope::~APIJournalingControlScope()
{
    m_mute.reset();
    // A record that the replay handed over is in its recording already.
    if (!m_active || m_replayed)
        return;
    AddInDataRecord record(m_data);
    if (record.lookAhead(LookAhead::Compare))
        record.matchFromFile();
}

} // namespace tlv
