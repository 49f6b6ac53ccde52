/*
 * Records how elements were before a change and swaps that with how they are now. The note
 * functions fill one record per element while the change is made: whether it existed, its earlier
 * state, and the element itself once it is out of the document. exchange walks the records in
 * ascending id order and leaves in them what the next call needs, so a second exchange reverses
 * the first. append and dropUnchanged join and trim sets between those two stages.
 */
#include "ChangeSet.h"

#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "TalvoDB/Debug/ExpansionData.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"

#include <algorithm>
#include <utility>

namespace tlv {

void ChangeSet::noteAdded(ElementId id)
{
    m_records[id].existed = false;
}

void ChangeSet::noteWillChange(const Element& element)
{
    // Must run before the element changes. The first note captures the state and later ones find
    // the record and do nothing; an element added by this same change has a record already, so its
    // state stays empty.
    if (const auto [record, isNew] = m_records.try_emplace(element.getId()); isNew) {
        record->second.state = captureState(element);
        ExpansionData::noteExpanded(element);
    }
}

void ChangeSet::noteDeleted(Owner<Element> element)
{
    // The id is read first, because the move leaves element null.
    const ElementId id = element->getId();
    m_records[id].parked = std::move(element);
}

void ChangeSet::append(ChangeSet&& later)
{
    // What stays behind in `later` is of elements whose earlier record is the one that counts.
    m_records.merge(later.m_records);
    // The earlier record keeps its own existed and state and takes just the parked element. One
    // changed in this set and deleted in the later set thus ends with the state from before both.
    for (auto& [id, record] : later.m_records)
        m_records[id].parked = std::move(record.parked);
    later.m_records.clear();
}

void ChangeSet::dropUnchanged(const ADocument& document)
{
    std::erase_if(m_records, [&](const auto& entry) {
        const auto& [id, record] = entry;
        const Element* element = document.getElement(id);
        // A present element is dropped if it existed and its state equals the recorded one. An
        // absent one is dropped if it did not exist before either, that is, if it was added and
        // deleted again.
        return element ? record.existed && record.state == captureState(*element) : !record.existed;
    });
}

Arr<ElementId> ChangeSet::sortedIds() const
{
    Arr<ElementId> ids;
    ids.reserve(m_records.size());
    for (const auto& entry : m_records)
        ids.push_back(entry.first);
    std::ranges::sort(ids);
    return ids;
}

ChangedIds ChangeSet::describe(const ADocument& document) const
{
    ChangedIds changed;
    for (ElementId id : sortedIds()) {
        const bool existed = m_records.at(id).existed;
        // An element that was added and is gone again appears in none of the three lists.
        if (document.isElementValid(id))
            (existed ? changed.modified : changed.added).push_back(id);
        else if (existed)
            changed.deleted.push_back(id);
    }
    return changed;
}

bool ChangeSet::exchangeRemoves(ElementId id) const
{
    const auto record = m_records.find(id);
    return record != m_records.end() && !record->second.existed;
}

Owner<Element> ChangeSet::before(const ADocument& document, ElementId id) const
{
    const auto record = m_records.find(id);
    if (record == m_records.end() || !record->second.existed)
        return nullptr;
    // A deleted element is cloned from its parked object, any other from the document. The old
    // state is restored on the clone, so the element itself is not altered.
    const Element* now = record->second.parked ? record->second.parked.get() : document.getElement(id);
    Owner<Element> copy = now ? now->clone() : nullptr;
    if (copy && !record->second.state.empty())
        restoreState(*copy, record->second.state);
    return copy;
}

void ChangeSet::exchangeState(ElemTable& table, Element& element, Record& record)
{
    // The present state is captured before restore runs, since arguments are evaluated before the
    // call; the record then holds what the next exchange will put back.
    if (!record.state.empty())
        table.restore(element, std::exchange(record.state, captureState(element)));
}

ChangedIds ChangeSet::exchange(ADocument& document)
{
    ElemTable& table = document.m_elements;
    ChangedIds changed;
    Arr<ElementId> formerHosts;
    for (ElementId id : sortedIds()) {
        ProgressScope::stepInnermost();
        Record& record = m_records.at(id);
        Element* element = table.find(id);
        const bool wasPresent = element != nullptr;
        // The hosts are read before the state is exchanged, because restoring may change the links
        // that lead to them.
        if (wasPresent) {
            for (ElementId host : ElemTable::affectedTargets(*element, element->links()))
                formerHosts.push_back(host);
        } else if (record.existed && record.parked) {
            element = &table.insert(std::move(record.parked), id);
        } else {
            // Added and deleted within the same change: there is nothing to swap in either
            // direction.
            continue;
        }

        exchangeState(table, *element, record);
        if (!record.existed)
            record.parked = table.remove(id);
        (!record.existed ? changed.deleted : wasPresent ? changed.modified : changed.added).push_back(id);
        // Turns the record round. For an element changed and then deleted, the first exchange
        // inserts it with its earlier state and sets existed to false; the second gives it back
        // its state at deletion, parks it and sets existed to true.
        record.existed = wasPresent;
    }

    // The former hosts go into the announcement alone; the caller gets the lists without them.
    ChangedIds reached = changed;
    reached.modified.insert(reached.modified.end(), formerHosts.begin(), formerHosts.end());
    document.announce(std::move(reached));
    releaseTransients(document, changed.deleted);
    return changed;
}

/// Transient elements are in no record, so those that hang on a removed element are dealt with here.
void ChangeSet::releaseTransients(ADocument& document, const Arr<ElementId>& removed)
{
    Arr<ElementId> orphans;
    Arr<ElementId> survivors;
    for (ElementId id : removed) {
        for (const auto& [holder, link] : document.elements().dependentsOf(id)) {
            if (document.getElement(holder)->isTransient())
                (hasLink(link, Link::DiesWith) ? orphans : survivors).push_back(holder);
        }
    }
    document.deleteElementsAndChildren(orphans);
    // Looked up again, since a survivor may have gone together with the orphans.
    for (ElementId id : survivors) {
        if (Element* element = document.getElement(id)) {
            document.m_elements.dropDeadLinks(*element);
            element->markTouched();
        }
    }
}

} // namespace tlv
