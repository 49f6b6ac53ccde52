#pragma once

#include "Bedrock/Core/IdSet.h"
#include "Bedrock/Events/Signal.h"
#include "Worksets.h"

namespace tlv {

struct ChangedIds;

/// The lasting elements of each workset, for what must find them without a pass over the model, as the greying of
/// inactive worksets does. It is made on first use, and then follows every change of an element:
/// `document.service<WorksetIndex>()`.
class WorksetIndex {
public:
    explicit WorksetIndex(ADocument& document);

    /// Empty for a workset that holds nothing.
    const IdSet& elementsOf(PartitionId workset);
    /// The worksets that hold something, with their elements.
    const HashMap<PartitionId, IdSet>& all();
    /// How many lasting elements there are, in all the worksets.
    std::size_t size();

private:
    void build();
    void follow(const ChangedIds& ids);
    void place(ElementId id);

    ADocument& m_document;
    bool m_isBuilt = false;
    HashMap<PartitionId, IdSet> m_members;
    std::size_t m_size = 0;
    Connection m_changes;
};

} // namespace tlv
