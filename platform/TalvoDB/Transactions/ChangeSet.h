#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Elements/ElementState.h"

namespace tlv {

class ElemTable;
struct ChangedIds;

/// How the elements that a change touched were before it. Exchanging that with how they are now takes the change
/// back and leaves the way to make it again, so one set serves rollback, undo and redo.
class ChangeSet {
public:
    bool isEmpty() const { return m_records.empty(); }

    void noteAdded(ElementId id);
    void noteWillChange(const Element& element);
    void noteDeleted(Owner<Element> element);

    /// Makes one change of this one and of another that followed it.
    void append(ChangeSet&& later);

    /// Forgets the elements that are now as they were before.
    void dropUnchanged(const ADocument& document);

    /// What the change did to the document.
    ChangedIds describe(const ADocument& document) const;

    /// Answers what the exchange did to the document, which has announced it. Steps the progress of the work under
    /// way once for each element that the change touched.
    ChangedIds exchange(ADocument& document);

    bool touches(ElementId id) const { return m_records.contains(id); }
    std::size_t touchedCount() const { return m_records.size(); }
    /// The elements that the change touched, ascending.
    Arr<ElementId> touched() const { return sortedIds(); }
    bool exchangeRemoves(ElementId id) const;
    /// A copy, in no document, of the element as it was before the change; null for one that the change added or
    /// whose class cannot be copied.
    Owner<Element> before(const ADocument& document, ElementId id) const;

private:
    struct Record {
        bool existed = true;
        ElementState state;    ///< empty when no field changed
        Owner<Element> parked; ///< the element while it is out of the document
    };

    static void exchangeState(ElemTable& table, Element& element, Record& record);
    static void releaseTransients(ADocument& document, const Arr<ElementId>& removed);
    Arr<ElementId> sortedIds() const;

    HashMap<ElementId, Record> m_records;
};

} // namespace tlv
