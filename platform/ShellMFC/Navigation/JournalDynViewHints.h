#pragma once

#include "ShellMFC/Canvas/Canvas.h"

#include <bitset>

namespace tlv {

enum class DynViewRecord { Panned = 0, Zoomed = 1, CameraMoved = 2 };

/// Which kinds of change a drag has made to a view.
class JournalDynViewHints {
public:
    void clearAllRecords() { m_records.reset(); }
    void setRecord(DynViewRecord record) { m_records.set(std::size_t(record)); }
    bool hasRecord(DynViewRecord record) const { return m_records[std::size_t(record)]; }

    /// The drag is over. Answers whether the viewer's appearance must be rebuilt.
    bool goToRestingState(Canvas& canvas) const
    {
        if (m_records.any())
            canvas.journalFyiOpen();
        return hasRecord(DynViewRecord::CameraMoved);
    }

private:
    std::bitset<3> m_records;
};

} // namespace tlv
