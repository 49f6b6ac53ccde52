/*
 * Owns the elements of a document by id and keeps indexes beside them: ids by exact class and by
 * category, holders by link target, and a count of the followers of each target. Inserting and
 * removing an element updates them all, while restore and dropDeadLinks note the old links before
 * they change an element, so that reindex can withdraw the old entries. Queries and the walks of
 * deletionClosure and affectedBy rely on these indexes to find who points at an element.
 */
#include "ElemTable.h"

#include "Bedrock/Api/Exceptions.h"
#include "TalvoDB/Elements/ElementState.h"

#include <algorithm>
#include <atomic>

namespace tlv {
namespace {

// All tables draw from one counter, so no two of them hold the same stamp, and a removal always
// gives its table a new one.
std::uint64_t nextRemovalStamp()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

class DeadLinkClearer final : public FieldVisitor {
public:
    explicit DeadLinkClearer(const ElemTable& table) : m_table(table) {}

    // Claims to load so that visitFields takes the cleared ids back into the element; a visit that
    // only reads may be shown copies.
    bool isLoading() const override { return true; }

private:
    bool isDead(ElementId id, Link link) const { return isLinkTo(id, link) && !m_table.find(id); }

    void visitId(const char*, ElementId& id, Link link) override
    {
        if (isDead(id, link))
            id = {};
    }

    void visitIds(const char*, Arr<ElementId>& ids, Link link) override
    {
        std::erase_if(ids, [&](ElementId id) { return isDead(id, link); });
    }

    const ElemTable& m_table;
};

template <class Index>
const typename Index::mapped_type& entriesAt(const Index& index, const typename Index::key_type& key)
{
    // Stands in for a missing key, so that a lookup adds no entry and the returned reference stays
    // valid.
    static const typename Index::mapped_type none;
    const auto entries = index.find(key);
    return entries == index.end() ? none : entries->second;
}

template <class Index>
void eraseEntry(Index& index, const typename Index::key_type& key, ElementId id)
{
    const auto entries = index.find(key);
    if (entries == index.end())
        return;
    entries->second.erase(id);
    // No empty set may stay behind: firstOfClass dereferences the first id of each class it finds,
    // and usedCategories reports each valid key as in use.
    if (entries->second.empty())
        index.erase(entries);
}

} // namespace

ElemTable::ElemTable(ADocument& document) : m_document(document), m_removalStamp(nextRemovalStamp()) {}

ElemTable::~ElemTable() = default;

Element* ElemTable::find(ElementId id) const
{
    // Many callers ask for ids that they found unset.
    return id.isValid() ? m_elements[id].get() : nullptr;
}

Arr<ElementId> ElemTable::all() const
{
    return ofClass(Element::s_GetARunTimeClass());
}

Arr<ElementId> ElemTable::ofClass(const ARuntimeClass* elementClass) const
{
    Arr<ElementId> ids;
    for (const auto& [exactClass, members] : m_byClass) {
        if (!exactClass->isDerivedFrom(elementClass))
            continue;
        const auto appended = ids.insert(ids.end(), members.begin(), members.end());
        // The ids of each class are sorted, and an element is filed under one exact class, so
        // merging keeps the answer sorted without duplicates: {2, 7} and {3, 5} give {2, 3, 5, 7}.
        std::inplace_merge(ids.begin(), appended, ids.end());
    }
    return ids;
}

ElementId ElemTable::firstOfClass(const ARuntimeClass* elementClass) const
{
    ElementId first;
    for (const auto& [exactClass, members] : m_byClass) {
        // The first id of a class is its smallest, so one comparison for each class is enough.
        // With no match the answer stays unset.
        if (exactClass->isDerivedFrom(elementClass) && (!first.isValid() || *members.begin() < first))
            first = *members.begin();
    }
    return first;
}

const IdSet& ElemTable::ofCategory(ElementId category) const
{
    return entriesAt(m_byCategory, category);
}

Arr<ElementId> ElemTable::usedCategories() const
{
    Arr<ElementId> categories;
    for (const auto& entry : m_byCategory) {
        // Elements without a category are filed under the unset id, which is no category in use.
        if (entry.first != ElementId())
            categories.push_back(entry.first);
    }
    std::ranges::sort(categories);
    return categories;
}

const IdMap<Link>& ElemTable::dependentsOf(ElementId target) const
{
    return entriesAt(m_dependents, target);
}

Arr<ElementId> ElemTable::holdersOf(ElementId target, ElementId (Element::*field)() const) const
{
    Arr<ElementId> holders;
    for (const auto& [holder, link] : dependentsOf(target)) {
        // The index holds links of all kinds, so the field itself tells whether the holder points
        // at the target in the way asked for. A field that links() does not report would never be
        // found here.
        if ((find(holder)->*field)() == target)
            holders.push_back(holder);
    }
    return holders;
}

Arr<ElementId> ElemTable::ofType(ElementId type) const
{
    return holdersOf(type, &Element::getTypeId);
}

Arr<ElementId> ElemTable::ownedByView(ElementId view) const
{
    return holdersOf(view, &Element::getOwnerDBViewId);
}

Arr<ElementId> ElemTable::hostedBy(ElementId host) const
{
    return holdersOf(host, &Element::getHostId);
}

Arr<ElementId> ElemTable::membersOf(ElementId group) const
{
    return holdersOf(group, &Element::getGroupId);
}

Arr<ElementId> ElemTable::deletionClosure(std::span<const ElementId> ids) const
{
    Arr<ElementId> closure;
    IdSet seen;
    const auto reach = [&](ElementId id) {
        // Ids that are not in the table and ids met before are dropped, which also ends the walk
        // when links form a cycle.
        if (find(id) && seen.insert(id))
            closure.push_back(id);
    };

    std::ranges::for_each(ids, reach);
    // The closure is its own work queue. If door 12 dies with wall 10 and owns 15, it grows from
    // {10} to {10, 12} to {10, 12, 15}. An index is used because reach appends during the loop,
    // which could invalidate iterators.
    for (std::size_t next = 0; next < closure.size(); ++next) {
        const ElementId id = closure[next];
        for (const auto& [holder, link] : dependentsOf(id)) {
            if (hasLink(link, Link::DiesWith))
                reach(holder);
        }
        for (const ElementLink& link : find(id)->links()) {
            if (hasLink(link.kind, Link::Owns))
                reach(link.target);
        }
    }
    std::ranges::sort(closure);
    return closure;
}

// Answers the given elements and their followers, each ahead of its own followers unless they form
// a cycle, and after them the targets that these affect. If 2 and 3 follow 1, and 2 also follows
// 3, the walk finishes 2, 3, 1 and the answer is 1, 3, 2.
Arr<ElementId> ElemTable::affectedBy(std::span<const ElementId> ids) const
{
    // A depth-first walk finishes an element after all its followers, so the reverse of that order is the one wanted.
    // It keeps its own stack because a chain of followers may be as long as the model.
    struct Visit {
        ElementId id;
        IdMap<Link>::const_iterator next, end;
    };
    Arr<Visit> stack;
    Arr<ElementId> order;
    IdSet seen;
    const auto enter = [&](ElementId id) {
        if (find(id) && seen.insert(id)) {
            const IdMap<Link>& dependents = dependentsOf(id);
            // An element without followers starts at its end, which saves a pass over dependents
            // that are linked in other ways.
            stack.push_back(
                {id, m_followerCounts.contains(id) ? dependents.begin() : dependents.end(), dependents.end()});
        }
    };

    // Roots are taken backwards because the order is reversed later: unrelated roots {4, 9} finish
    // as 9, 4 and come out as 4, 9.
    for (auto root = ids.rbegin(); root != ids.rend(); ++root) {
        enter(*root);
        while (!stack.empty()) {
            // This reference may dangle once enter pushes onto the stack, so the iterator is
            // advanced before that call and the reference is not used after it.
            Visit& visit = stack.back();
            if (visit.next == visit.end) {
                order.push_back(visit.id);
                stack.pop_back();
            } else if (const auto [holder, link] = *visit.next++; hasLink(link, Link::Follows)) {
                enter(holder);
            }
        }
    }
    std::ranges::reverse(order);

    // The count is fixed before the loop, so targets appended here are not searched for targets of
    // their own.
    for (std::size_t i = 0, followers = order.size(); i < followers; ++i) {
        const Element& element = *find(order[i]);
        for (ElementId target : affectedTargets(element, element.links())) {
            if (find(target) && seen.insert(target))
                order.push_back(target);
        }
    }
    return order;
}

Arr<ElementId> ElemTable::affectedTargets(const Element& holder, const Arr<ElementLink>& links)
{
    Arr<ElementId> targets;
    for (const ElementLink& link : links) {
        // A transient holder affects nothing, whatever its links say.
        if (hasLink(link.kind, Link::Affects) && !holder.isTransient())
            targets.push_back(link.target);
    }
    return targets;
}

void ElemTable::reserveIdsBelow(std::int64_t id)
{
    m_nextId = std::max(m_nextId, id);
}

void ElemTable::allocateIdsFrom(std::int64_t begin, std::int64_t end)
{
    // The end is clamped to the new beginning, so a reversed range such as 50 to 20 becomes the
    // empty range 50 to 50, and takeNewId falls back to m_nextId.
    m_rangeNext = std::clamp<std::int64_t>(begin, 1, firstReservedId);
    m_rangeEnd = std::clamp<std::int64_t>(end, m_rangeNext, firstReservedId);
}

ElementId ElemTable::takeNewId()
{
    // An id of the range may have come in already: a copy can take in what it sent before its file heard of it.
    while (m_rangeNext < m_rangeEnd && find(ElementId(m_rangeNext)))
        ++m_rangeNext;
    if (m_rangeNext < m_rangeEnd)
        return ElementId(m_rangeNext++);
    if (m_nextId >= firstReservedId)
        throw InvalidOperationException(FunctionId(), "The document has run out of element ids.");
    // This id needs no test for being in use, because insert keeps m_nextId above each id below
    // firstReservedId that enters the table.
    return ElementId(m_nextId++);
}

Element& ElemTable::insert(Owner<Element> owned, ElementId id)
{
    // The reference stays good after the move below, which hands over the pointer and leaves the
    // object where it is.
    Element& element = *owned;
    if (!id.isValid())
        id = element.isTransient() ? ElementId(m_nextTransientId++) : takeNewId();
    // Inserting id 120 while m_nextId is 100 raises it to 121. Ids from firstReservedId up are
    // left out, or takeNewId would take the supply for exhausted.
    if (id.value() < firstReservedId)
        m_nextId = std::max(m_nextId, id.value() + 1);
    element.m_document = &m_document;
    element.m_id = id;
    m_elements.set(id, std::move(owned));
    m_byClass[element.getRuntimeClass()].insert(id);
    m_byCategory[element.getCategoryId()].insert(id);
    addLinks(id, element.links());
    return element;
}

Owner<Element> ElemTable::remove(ElementId id)
{
    // The id must be in the table, since the element is used without a null test.
    Owner<Element> element = m_elements.take(id);
    m_removalStamp = nextRemovalStamp();
    eraseEntry(m_byClass, element->getRuntimeClass(), id);
    eraseEntry(m_byCategory, element->getCategoryId(), id);
    // Only the links that this element holds are withdrawn. Entries of others that point at it
    // stay until those holders are removed or reindexed.
    removeLinks(id, element->links());
    element->m_document = nullptr;
    return element;
}

void ElemTable::restore(Element& element, std::string_view state)
{
    // Category and links must be noted before restoreState overwrites them, or reindex could not
    // tell which entries to erase.
    const ElementId category = element.getCategoryId();
    const Arr<ElementLink> links = element.links();
    restoreState(element, state);
    reindex(element, category, links);
}

void ElemTable::dropDeadLinks(Element& element)
{
    const Arr<ElementLink> links = element.links();
    DeadLinkClearer clearer(*this);
    element.visitFields(clearer);
    reindex(element, element.getCategoryId(), links);
}

// The class index needs no update, because an object keeps its class for life.
void ElemTable::reindex(const Element& element, ElementId oldCategory, const Arr<ElementLink>& oldLinks)
{
    const ElementId id = element.getId();
    if (element.getCategoryId() != oldCategory) {
        eraseEntry(m_byCategory, oldCategory, id);
        m_byCategory[element.getCategoryId()].insert(id);
    }
    if (const Arr<ElementLink> links = element.links(); links != oldLinks) {
        // Old links go first: for a target in both lists, removing after adding would erase the
        // fresh entry.
        removeLinks(id, oldLinks);
        addLinks(id, links);
    }
}

// Works the dependents out from the elements alone, neither reading nor changing m_dependents, so
// the result can be compared with it.
HashMap<ElementId, IdMap<Link>> ElemTable::computeDependents() const
{
    HashMap<ElementId, IdMap<Link>> dependents;
    for (const ElementId id : all()) {
        for (const ElementLink& link : find(id)->links())
            dependents[link.target].set(id, link.kind);
    }
    return dependents;
}

void ElemTable::rebuildDependents()
{
    m_dependents.clear();
    // Must be cleared together with the dependents, because addLinks adds to the counts and would
    // otherwise double them.
    m_followerCounts.clear();
    for (const ElementId id : all())
        addLinks(id, find(id)->links());
}

void ElemTable::addLinks(ElementId holder, const Arr<ElementLink>& links)
{
    for (const ElementLink& link : links) {
        m_dependents[link.target].set(holder, link.kind);
        if (hasLink(link.kind, Link::Follows))
            ++m_followerCounts[link.target];
    }
}

void ElemTable::removeLinks(ElementId holder, const Arr<ElementLink>& links)
{
    for (const ElementLink& link : links) {
        eraseEntry(m_dependents, link.target, holder);
        // The links must be those that addLinks was given, or the counts drift. A count that
        // reaches zero is erased, because affectedBy takes the presence of a key to mean that
        // there are followers.
        if (hasLink(link.kind, Link::Follows) && --m_followerCounts[link.target] == 0)
            m_followerCounts.erase(link.target);
    }
}

} // namespace tlv
