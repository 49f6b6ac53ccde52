#pragma once

#include "Bedrock/Core/IdMap.h"
#include "TalvoDB/Elements/Element.h"

#include <span>
#include <string_view>

namespace tlv {

/// The elements of a document and the indexes over them. Every answer is in ascending order of id, includes transient
/// elements, and costs in proportion to its size. A set that is answered by reference changes with the document.
///
/// The operations that change the table keep its indexes and nothing else: they are the document's to call.
class ElemTable {
public:
    /// Transient elements are numbered apart, so that the ids of a model do not depend on which grips were shown.
    static constexpr std::int64_t firstTransientId = std::int64_t(1) << 30;
    /// The ids just below the transient ones are kept for what every document has, such as its object styles: taking
    /// one moves no id that the model's own elements get.
    static constexpr std::int64_t firstReservedId = firstTransientId - (std::int64_t(1) << 20);

    explicit ElemTable(ADocument& document);
    ~ElemTable();

    Element* find(ElementId id) const;

    /// Finds elements one id after another, each run of neighbouring ids at the cost of one search: for many ids,
    /// given in ascending order. The table must not change while it finds.
    class Finder {
    public:
        explicit Finder(const ElemTable& table) : m_elements(table.m_elements) {}
        Element* operator()(ElementId id) { return id.isValid() ? m_elements[id].get() : nullptr; }

    private:
        IdMap<Owner<Element>>::Reader m_elements;
    };
    std::size_t size() const { return m_elements.size(); }
    /// Changes whenever an element goes, and is never the same for two tables: what held all of a table's elements
    /// under one stamp holds them as long as it stays.
    std::uint64_t removalStamp() const { return m_removalStamp; }

    Arr<ElementId> all() const;

    /// The elements of a class and of the classes derived from it.
    Arr<ElementId> ofClass(const ARuntimeClass* elementClass) const;
    ElementId firstOfClass(const ARuntimeClass* elementClass) const;

    /// Both the instances and the types of a category.
    const IdSet& ofCategory(ElementId category) const;
    Arr<ElementId> usedCategories() const;

    Arr<ElementId> ofType(ElementId type) const;
    Arr<ElementId> ownedByView(ElementId view) const;
    Arr<ElementId> hostedBy(ElementId host) const;
    Arr<ElementId> membersOf(ElementId group) const;

    /// The elements that hold a link to `target`, and what kind of link.
    const IdMap<Link>& dependentsOf(ElementId target) const;

    /// The dependents index made afresh from every element's links, as it would be kept.
    HashMap<ElementId, IdMap<Link>> computeDependents() const;
    /// The kept index, with each target's holders.
    const HashMap<ElementId, IdMap<Link>>& dependentsIndex() const { return m_dependents; }
    /// Replaces the kept index with a fresh one.
    void rebuildDependents();

    /// The given elements and all that go when they are deleted.
    Arr<ElementId> deletionClosure(std::span<const ElementId> ids) const;

    /// The given elements that exist and all that a change of them reaches, each after those that it follows.
    Arr<ElementId> affectedBy(std::span<const ElementId> ids) const;

    /// The targets among `links` that a change of their holder reaches.
    static Arr<ElementId> affectedTargets(const Element& holder, const Arr<ElementLink>& links);

    /// Above every id in use or taken. Ids are never used twice.
    std::int64_t nextId() const { return m_nextId; }
    /// The id that the next element which is not transient would get, taken now: nothing else gets it.
    ElementId takeNewId();
    void reserveIdsBelow(std::int64_t id);
    /// New ids come from [begin, end) while it lasts: copies of one model that are edited at once each take theirs
    /// from a range of their own. `nextId` stays above every id in use.
    void allocateIdsFrom(std::int64_t begin, std::int64_t end);
    std::pair<std::int64_t, std::int64_t> idRange() const { return {m_rangeNext, m_rangeEnd}; }

    /// Takes an element under `id`, or under a new one when that is invalid.
    Element& insert(Owner<Element> element, ElementId id);
    Owner<Element> remove(ElementId id);
    void restore(Element& element, std::string_view state);
    void reindex(const Element& element, ElementId oldCategory, const Arr<ElementLink>& oldLinks);

    /// Clears the links of `element` to elements that are gone.
    void dropDeadLinks(Element& element);

private:
    Arr<ElementId> holdersOf(ElementId target, ElementId (Element::*field)() const) const;
    void addLinks(ElementId holder, const Arr<ElementLink>& links);
    void removeLinks(ElementId holder, const Arr<ElementLink>& links);

    ADocument& m_document;
    IdMap<Owner<Element>> m_elements;
    HashMap<const ARuntimeClass*, IdSet> m_byClass;
    HashMap<ElementId, IdSet> m_byCategory;
    HashMap<ElementId, IdMap<Link>> m_dependents;
    /// Spares a change of a large group, which none of its members follows, a pass over all of them.
    HashMap<ElementId, int> m_followerCounts;
    std::int64_t m_nextId = 1;
    std::int64_t m_nextTransientId = firstTransientId;
    std::int64_t m_rangeNext = 0;
    std::int64_t m_rangeEnd = 0;
    std::uint64_t m_removalStamp;
};

} // namespace tlv
