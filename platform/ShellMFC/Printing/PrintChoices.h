#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;

/// What a print or PDF export is to take: the document's sheets and drawn views, and which of them are chosen.
/// Sheets come first, then the views, each by title; at first only `current` is chosen.
class PrintChoices {
public:
    struct Row {
        ElementId id;
        AString title;
        bool chosen = false;
    };

    PrintChoices(const ADocument& document, ElementId current);

    const Arr<Row>& rows() const { return m_rows; }
    /// Chooses or leaves out the row; nothing for a row that is not there.
    void toggle(std::size_t row);
    void setChosen(std::size_t row, bool chosen);
    /// The chosen views and sheets, in the order of the rows.
    Arr<ElementId> chosen() const;

private:
    Arr<Row> m_rows;
};

} // namespace tlv
