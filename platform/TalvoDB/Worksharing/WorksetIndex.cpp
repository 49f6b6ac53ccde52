/*
 * Sorts a document's lasting elements by workset: the first query makes one pass over the model,
 * and change events then keep the sets and the total in step. Each query calls build() first, and
 * build() and follow() both add through place().
 */
#include "WorksetIndex.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"

namespace tlv {

WorksetIndex::WorksetIndex(ADocument& document)
    : m_document(document),
      m_changes(tlv::observe<const ElementsChangedEvent>([this](const ElementsChangedEvent& event) {
          // Events before the first query are dropped, since the full pass will read the elements
          // as they then stand.
          if (event.getDocument() == &m_document && m_isBuilt)
              follow(event.ids);
      }))
{
}

const IdSet& WorksetIndex::elementsOf(PartitionId workset)
{
    static const IdSet none;
    build();
    const IdSet* members = findValue(m_members, workset);
    return members ? *members : none;
}

const HashMap<PartitionId, IdSet>& WorksetIndex::all()
{
    build();
    return m_members;
}

std::size_t WorksetIndex::size()
{
    build();
    return m_size;
}

void WorksetIndex::build()
{
    if (std::exchange(m_isBuilt, true))
        return;
    for (const ElementId id : m_document.elements().all())
        place(id);
}

/// A change may move an element into another workset; there are few worksets to look through for where it was.
void WorksetIndex::follow(const ChangedIds& ids)
{
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        for (const ElementId id : *list) {
            if (id.value() >= ElemTable::firstTransientId)
                continue;
            // The old workset is not looked up but searched for: the id leaves every set before
            // place() adds it again, and an id that the document no longer holds stays out.
            for (auto& [workset, members] : m_members)
                m_size -= members.erase(id);
            place(id);
        }
    }
    std::erase_if(m_members, [](const auto& workset) { return workset.second.empty(); });
}

void WorksetIndex::place(ElementId id)
{
    const Element* element = m_document.getElement(id);
    if (element && !element->isTransient())
        m_size += m_members[element->fact(worksetId)].insert(id);
}

} // namespace tlv
