/*
 * Keeps an ordered set of picks without repetitions, whose contents copies share until one of them
 * is about to change. The changing methods here end in insert, erase, toggle or replaceBy, which
 * work silently and answer whether the picks changed; notifyIf then calls selectionChanged once.
 * Before picks are edited in place, contentsForWrite makes the contents this selection's own and
 * gives them a new revision. Lookups use the id set, the hash set and the part counts kept beside
 * the pick array, so all of these must change together.
 */
#include "Selection.h"

#include "Bedrock/Core/IdSet.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>

namespace tlv {

struct Selection::Contents {
    Arr<Pick> picks;
    /// Membership: the picks that name an element and nothing more by their ids, the others by hash.
    IdSet elements;
    HashSet<Pick> others;
    // An entry exists only while its count is above zero, so finding the key, or any entry at all,
    // is enough to know of part picks.
    HashMap<ElementId, int> partCounts; ///< Of the elements that have picks on parts of them.
    std::uint64_t revision = 0;
    /// The removal stamp of the element table in which every pick's element was last found; zero for none.
    std::uint64_t foundAt = 0;

    bool has(const Pick& pick) const
    {
        return pick.isBareElement() ? elements.contains(pick.getElementId()) : others.contains(pick);
    }

    void add(const Pick& pick)
    {
        // The insertion doubles as the test for a repetition: a pick already held is refused here,
        // before the array or the counts are touched.
        if (pick.isEmpty() ||
            !(pick.isBareElement() ? elements.insert(pick.getElementId()) : others.insert(pick).second))
            return;
        picks.push_back(pick);
        if (!pick.isWholeElement())
            ++partCounts[pick.getElementId()];
    }

    // The pick must be held, or its count would go below zero. Removing it from the array is left
    // to the caller.
    void forget(const Pick& pick)
    {
        if (pick.isBareElement())
            elements.erase(pick.getElementId());
        else
            others.erase(pick);
        // With picks on two parts of element 5 the count is 2; forgetting one leaves 1, forgetting
        // the other reaches 0 and drops the entry.
        if (!pick.isWholeElement() && --partCounts[pick.getElementId()] == 0)
            partCounts.erase(pick.getElementId());
    }
};

namespace {

template <class Ids>
Arr<Pick> picksOfElements(const Ids& elements)
{
    Arr<Pick> picks;
    picks.reserve(elements.size());
    for (const ElementId element : elements)
        picks.emplace_back(element);
    return picks;
}

void addIds(Set<ElementId>& set, Arr<ElementId> ids)
{
    // Sorting pays only when the set is built from nothing; a set that already has ids keeps them
    // and takes the new ones in.
    if (set.empty())
        set = makeIdSet(std::move(ids));
    else
        set.insert(ids.begin(), ids.end());
}

} // namespace

Set<ElementId> makeIdSet(Arr<ElementId> ids)
{
    std::sort(ids.begin(), ids.end());
    return {ids.begin(), ids.end()};
}

Selection::~Selection() = default;

// Unlike the copy constructor, assignment goes through synchronize and so calls selectionChanged
// when the picks differ.
Selection& Selection::operator=(const Selection& other)
{
    synchronize(other);
    return *this;
}

const Arr<Pick>& Selection::getPicks() const
{
    // A static array, because the caller gets a reference that must outlive this call.
    static const Arr<Pick> none;
    return m_contents ? m_contents->picks : none;
}

const Pick* Selection::getPick(int index) const
{
    return index >= 0 && index < size() ? &getPicks()[static_cast<std::size_t>(index)] : nullptr;
}

std::uint64_t Selection::revision() const
{
    // Zero is kept for the empty selection, as contentsForWrite hands out numbers from 1 upwards.
    return m_contents ? m_contents->revision : 0;
}

bool Selection::contains(const Pick& pick) const
{
    return m_contents && m_contents->has(pick);
}

bool Selection::contains(const Selection& other) const
{
    if (m_contents == other.m_contents)
        return true;
    const Arr<Pick>& picks = other.getPicks();
    // Neither side holds a pick twice, so a larger selection cannot be contained in a smaller one.
    // Equality in any order follows from equal sizes and this test.
    return other.size() <= size() &&
           std::all_of(picks.begin(), picks.end(), [this](const Pick& pick) { return contains(pick); });
}

bool Selection::hasPicksForElement(ElementId element) const
{
    return contains(element) || (m_contents && m_contents->partCounts.contains(element));
}

Arr<Pick> Selection::getPicksForElement(ElementId element) const
{
    Arr<Pick> picks;
    // The pass over all picks is made only for an element with part picks; otherwise its one whole
    // pick can be made up from the id.
    if (m_contents && m_contents->partCounts.contains(element)) {
        std::copy_if(getPicks().begin(), getPicks().end(), std::back_inserter(picks),
                     [element](const Pick& pick) { return pick.getElementId() == element; });
    } else if (contains(element)) {
        picks.emplace_back(element);
    }
    return picks;
}

bool Selection::hasPartPicks() const
{
    return m_contents && !m_contents->partCounts.empty();
}

void Selection::getSelectedElements(Arr<ElementId>& out) const
{
    for (const Pick& pick : getPicks()) {
        if (pick.isWholeElement())
            out.push_back(pick.getElementId());
    }
}

void Selection::getSelectedElements(Set<ElementId>& out) const
{
    addIds(out, getSelectedElements());
}

Arr<ElementId> Selection::getSelectedElements() const
{
    Arr<ElementId> elements;
    getSelectedElements(elements);
    return elements;
}

void Selection::getAllPickedElements(Arr<ElementId>* out) const
{
    HashSet<ElementId> listed;
    out->reserve(out->size() + getPicks().size());
    for (const Pick& pick : getPicks()) {
        // An element of a linked model is read-only, and commands must not take the instance for it.
        if (pick.isInLink())
            continue;
        const ElementId element = pick.getElementId();
        // Only elements with part picks can turn up repeatedly, so only these are hashed. For
        // element 5, a face of 5 and element 7, the second 5 is refused by the hash set and 7 is
        // added without consulting it.
        if (!m_contents->partCounts.contains(element) || listed.insert(element).second)
            out->push_back(element);
    }
}

void Selection::getAllPickedElements(Set<ElementId>* out) const
{
    Arr<ElementId> elements;
    getAllPickedElements(&elements);
    addIds(*out, std::move(elements));
}

void Selection::setSelectedPicks(const Arr<Pick>& picks)
{
    // Insertion into a separate selection drops empty and repeated picks first, so that the
    // comparison in replaceBy sees the final list and a selection set to what it already holds
    // stays quiet.
    Selection fresh;
    fresh.insert(picks);
    synchronize(fresh);
}

void Selection::setSelectedElements(const Arr<ElementId>& elements)
{
    setSelectedPicks(picksOfElements(elements));
}

void Selection::setSelectedElements(const Set<ElementId>& elements)
{
    setSelectedPicks(picksOfElements(elements));
}

void Selection::synchronize(const Selection& other)
{
    notifyIf(replaceBy(other));
}

bool Selection::addSelectedPicks(const Arr<Pick>& picks)
{
    return notifyIf(insert(picks));
}

void Selection::addSelectedElements(const Arr<ElementId>& elements)
{
    addSelectedPicks(picksOfElements(elements));
}

void Selection::addSelectedElements(const Set<ElementId>& elements)
{
    addSelectedPicks(picksOfElements(elements));
}

bool Selection::removeSelected(const Pick& pick)
{
    // The lambda holds its own copy of the pick, since the argument may refer into the very array
    // that is being compacted.
    return contains(pick) && removePicksIf([pick](const Pick& candidate) { return candidate == pick; });
}

bool Selection::removeSelectedElements(const Arr<ElementId>& elements)
{
    HashSet<ElementId> picked;
    for (const ElementId element : elements) {
        if (hasPicksForElement(element))
            picked.insert(element);
    }
    // Elements without picks were left out above, so a call that concerns none of the selection is
    // spared the pass over it.
    return !picked.empty() && removePicksIf([&](const Pick& pick) { return picked.contains(pick.getElementId()); });
}

bool Selection::removeSelectedElements(const Set<ElementId>& elements)
{
    return removeSelectedElements(Arr<ElementId>(elements.begin(), elements.end()));
}

bool Selection::removePicksIf(const std::function<bool(const Pick&)>& unwanted)
{
    return notifyIf(erase(unwanted));
}

bool Selection::removePicksOfMissing(const ADocument& document)
{
    const std::uint64_t stamp = document.elements().removalStamp();
    // An unchanged stamp means that no element has gone since all picks were last found, so no
    // lookup is needed.
    if (!m_contents || m_contents->foundAt == stamp)
        return false;
    // After a removal the stamp stays unset; the next call looks up the remaining picks once more
    // and records it then.
    if (removePicksIf([&](const Pick& pick) { return !document.isElementValid(pick.getElementId()); }))
        return true;
    // Written without contentsForWrite, because the picks and their revision stay the same; copies
    // that share the contents gain from it too.
    m_contents->foundAt = stamp;
    return false;
}

void Selection::xorSelected(const Arr<ElementId>& elements)
{
    // Collecting the elements in a selection first makes a repeated id count once, so it is not
    // toggled back.
    Selection other;
    other.setSelectedElements(elements);
    notifyIf(toggle(other));
}

bool Selection::mergeOtherIntoThis(const Selection* other, SelectionIncrementMode mode)
{
    if (!other)
        return false;
    // The copy stays as it is should `other` be this very selection.
    const Selection increment = *other;
    switch (mode) {
    case SelectionIncrementMode::Replace:
        return notifyIf(replaceBy(increment));
    case SelectionIncrementMode::Add:
        // An empty selection takes over the shared contents instead of copying pick by pick.
        return notifyIf(isEmpty() ? replaceBy(increment) : insert(increment.getPicks()));
    case SelectionIncrementMode::Remove:
        return removePicksIf([&](const Pick& pick) { return increment.contains(pick); });
    case SelectionIncrementMode::Toggle:
        return notifyIf(toggle(increment));
    }
    return false;
}

// Must be called before any edit of the picks. Contents shared with a copy are cloned, so the copy
// keeps its picks and its revision. The counter is common to all selections, so separately edited
// contents never get the same number.
Selection::Contents& Selection::contentsForWrite()
{
    static std::uint64_t lastRevision = 0;
    if (!m_contents)
        m_contents = std::make_shared<Contents>();
    else if (m_contents.use_count() > 1)
        m_contents = std::make_shared<Contents>(*m_contents);
    m_contents->revision = ++lastRevision;
    m_contents->foundAt = 0;
    return *m_contents;
}

bool Selection::insert(const Arr<Pick>& picks)
{
    const auto isNew = [this](const Pick& pick) { return !pick.isEmpty() && !contains(pick); };
    // Checked before contentsForWrite, which would otherwise clone the contents and issue a new
    // revision for nothing.
    if (std::none_of(picks.begin(), picks.end(), isNew))
        return false;

    Contents& contents = contentsForWrite();
    if (contents.picks.empty())
        contents.picks.reserve(picks.size());
    for (const Pick& pick : picks)
        contents.add(pick);
    return true;
}

bool Selection::erase(const std::function<bool(const Pick&)>& unwanted)
{
    // The predicate may be asked about a pick here and again below, so it must give the same
    // answer both times.
    if (std::none_of(getPicks().begin(), getPicks().end(), std::cref(unwanted)))
        return false;

    Contents& contents = contentsForWrite();
    std::erase_if(contents.picks, [&](const Pick& pick) {
        const bool goes = unwanted(pick);
        if (goes)
            contents.forget(pick);
        return goes;
    });
    // Dropping the contents keeps the rule that null means no picks, on which isEmpty relies.
    if (contents.picks.empty())
        m_contents.reset();
    return true;
}

bool Selection::toggle(const Selection& other)
{
    // Collected before the erasure, after which the picks just removed would look new. Toggling
    // {A, B} by {B, C} notes C, removes B and appends C, giving {A, C}.
    Arr<Pick> added;
    std::copy_if(other.getPicks().begin(), other.getPicks().end(), std::back_inserter(added),
                 [this](const Pick& pick) { return !contains(pick); });
    erase([&](const Pick& pick) { return other.contains(pick); });
    insert(added);
    // Each pick of the other selection is either removed or added, so anything in it means a
    // change.
    return !other.isEmpty();
}

bool Selection::replaceBy(const Selection& other)
{
    // The arrays are compared in order, so the same picks in another order are taken over and
    // count as a change, although isEqual calls the two equal.
    if (m_contents == other.m_contents || getPicks() == other.getPicks())
        return false;
    m_contents = other.m_contents;
    return true;
}

bool Selection::notifyIf(bool changed)
{
    // The new contents are already in place, so an override of selectionChanged sees the result.
    if (changed)
        selectionChanged();
    return changed;
}

bool BogusElementPredicate::operator()(ElementId id) const
{
    // Without a document every id is accepted.
    return !m_document || !m_document->isElementValid(id);
}

bool removePicksOfMissingElements(Selection* selection, const ADocument* document)
{
    if (!selection)
        return false;
    if (!document)
        return selection->removePicksIf([](const Pick&) { return true; });
    return selection->removePicksOfMissing(*document);
}

bool removeStalePicksFromSelection(Selection* selection, const ElementPredicate& isStale, StalePicks which)
{
    return selection && selection->removePicksIf([&](const Pick& pick) {
        // With WholeElementsOnly, picks on parts stay even if their element is stale, and the
        // predicate is not asked about them.
        return (which == StalePicks::All || pick.isWholeElement()) && isStale(pick.getElementId());
    });
}

} // namespace tlv
