#pragma once

#include "TalvoDB/Selection/Selection.h"

namespace tlv {

/// The selection that the user last gave up in a document: `document->service<SelectionHistory>()`.
class SelectionHistory {
public:
    /// Takes the picks over, which leaves `selection` empty.
    void acquireLast(Selection* selection)
    {
        m_last = *selection;
        selection->clearSelected();
    }
    /// Its elements may have been deleted since.
    const Selection& getLast() const { return m_last; }
    void clearHistory() { m_last.clearSelected(); }

private:
    Selection m_last;
};

} // namespace tlv
