#pragma once

#include "Bedrock/Journal/JournalData.h"

namespace tlv {

class ADocument;
class Selection;

/// A selection by window as old journals hold it: how many elements were selected before, boxed, and selected after.
class BoxSelectHint final : public JournalData {
public:
    BoxSelectHint() = default;
    BoxSelectHint(const ADocument& document, const Selection& before, const Selection& boxed, const Selection& after);

    void serialize(JournalEntry& entry) override;
    bool matchFromFile() override;
    const JournalDataClass& getJournalDataClass() const override;

private:
    /// Written as "3 before", or as "1 before (Wall)".
    struct Count {
        Count() = default;
        Count(const ADocument& document, const Selection& selection);

        void serialize(JournalEntry& entry, std::string_view key, const char* word);
        bool matches(const Count& played) const;

        int number = 0;
        AString className; ///< Only of a single element.
    };

    Count m_before;
    Count m_boxed;
    Count m_after;
    AString m_perCategory;
};

} // namespace tlv
