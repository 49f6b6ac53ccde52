/*
 * Keeps the candidates under the cursor and moves the current one among them. `m_current` is an
 * index into the list, and `m_nextToExpand` is the index at which the editor is next asked for
 * further candidates. `m_visited` holds copies that are compared by `isEqual`, so it outlives a
 * rebuild of the list, and `reset` uses it to find the first candidate not yet passed.
 */
#include "Candidates.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/JournalData.h"
#include "PickEditor.h"
#include "PickJournal.h"
#include "TalvoUI/Commands/KillEditorCheck.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

int indexOfEqual(const OwnerArr<GenericCandidate>& list, const GenericCandidate& candidate)
{
    const auto found = std::ranges::find_if(list, [&](const auto& listed) { return listed->isEqual(candidate); });
    return found == list.end() ? Candidates::none : static_cast<int>(found - list.begin());
}

bool isOfferedBefore(const GenericCandidate* a, const GenericCandidate* b, const PickComparator& comparator)
{
    const Cand* first = kindCast<Cand>(a);
    const Cand* second = kindCast<Cand>(b);
    // Where either one is not a `Cand` the answer is false, so `add` keeps the listed candidate
    // and `sort` leaves the pair in place.
    return first && second && comparator.comparePicks(*first, *second);
}

} // namespace

OwnerArr<GenericCandidate> Candidates::takeAll()
{
    // Both indexes would otherwise point into a list that is now empty.
    m_current = none;
    m_nextToExpand = none;
    return std::exchange(m_candidates, {});
}

void Candidates::buildIn(const void* view)
{
    if (view != m_view)
        forgetPassed();
    m_view = view;
}

const Pick* Candidates::currentPick() const
{
    const SinglePickCand* candidate = current<SinglePickCand>();
    return candidate ? &candidate->getPick() : nullptr;
}

const Cand* Candidates::currentControl() const
{
    const Cand* candidate = current<Cand>();
    return candidate && candidate->isControl() ? candidate : nullptr;
}

GTarget Candidates::currentTarget() const
{
    const Cand* candidate = current<Cand>();
    if (!candidate)
        return GTarget::None;
    if (candidate->getPick().isWholeElement())
        return GTarget::Element;
    if (candidate->getPick().isCutEdge())
        return GTarget::CutEdge;

    const GPick& gpick = candidate->getGPick();
    // While a journal older than `subElementTarget` plays, the pick's own target is answered
    // instead.
    const bool isPart = gpick.isInTargetSet(GTarget::Reference) && gpick.lastNode &&
                        gpick.lastNode->hasFlag(GNodeFlag::SubElement) &&
                        !JournalData::filePlayingIsOlderThan(PickVersion::subElementTarget);
    return isPart ? GTarget::SubElement : gpick.target;
}

void Candidates::add(Owner<GenericCandidate> candidate, const PickComparator& comparator)
{
    const int equal = candidate ? find(*candidate) : none;
    // A null candidate also gets `none`, which skips the comparison, and `addOrReplace` then drops
    // it.
    if (equal == none || isOfferedBefore(candidate.get(), at(equal), comparator))
        addOrReplace(std::move(candidate));
}

void Candidates::addOrReplace(Owner<GenericCandidate> candidate)
{
    if (!candidate)
        return;
    if (const int equal = find(*candidate); equal != none)
        m_candidates[static_cast<std::size_t>(equal)] = std::move(candidate);
    else
        m_candidates.push_back(std::move(candidate));
}

int Candidates::find(const GenericCandidate& candidate) const
{
    return indexOfEqual(m_candidates, candidate);
}

void Candidates::removeAt(int index)
{
    fatalAssert(index >= 0 && index < size());
    m_candidates.erase(m_candidates.begin() + index);
    // The same candidate stays current: with 3 current, removing 1 makes it 2.
    if (m_current == index)
        m_current = none;
    else if (m_current > index)
        --m_current;
}

void Candidates::sort(const PickComparator& comparator)
{
    // An insertion sort stays within the list, and comes to an end, whatever the relation.
    const auto first = m_candidates.begin();
    for (auto next = first; next != m_candidates.end(); ++next) {
        for (auto place = next; place != first && isOfferedBefore(place->get(), place[-1].get(), comparator); --place)
            std::iter_swap(place, place - 1);
    }
    comparator.tuckElementPicks(m_candidates);
}

EditorResult Candidates::addAfterCurrent(PickEditor& editor)
{
    // Candidates before this index have been dealt with, so coming back to them adds nothing
    // twice.
    if (m_current != m_nextToExpand)
        return EditorResult::Continue;
    // A control is passed over without asking the editor.
    if (currentControl()) {
        ++m_nextToExpand;
        return EditorResult::Continue;
    }

    OwnerArr<GenericCandidate> added;
    const KillEditorCheck check(editor.validateShared());
    const EditorResult result =
        editor.addGenericCandidatesAfterCurrent(editor.getCurrentPoint(), editor.getViewDirection(), &added);
    // The hook may have destroyed the editor, so nothing is stored once it was killed.
    if (check.wasKilled())
        return EditorResult::Killed;
    // Nulls must go before the size is used to move the index.
    std::erase(added, nullptr);
    // With A current at 0 in the list A, B and two additions X, Y, the list becomes A, X, Y, B and
    // the index 0 + 1 + 2 = 3, which is B. The additions themselves are not expanded. With nothing
    // current, both indexes are -1 and the additions go to the front.
    m_nextToExpand += 1 + static_cast<int>(added.size());
    m_candidates.insert(m_candidates.begin() + (m_current + 1), std::make_move_iterator(added.begin()),
                        std::make_move_iterator(added.end()));
    if (!added.empty() || endsEditor(result))
        journalComment();
    return result;
}

void Candidates::next(PickEditor& editor)
{
    if (m_current == none)
        return;
    markCurrentVisited();
    if (editor.getPreferChainSelection())
        return nextChain(editor);
    // This ends even if everything was passed, because stepping over the end empties `m_visited`.
    do
        stepForward();
    while (wasVisited(m_current));
}

void Candidates::nextChain(PickEditor& editor)
{
    // The pointer stays good while the list grows, as insertions move the owners and not the
    // candidates. Meeting it again means a full round without a chain.
    const GenericCandidate* start = current();
    for (stepForward(); !current<PickChainCand>() && current() != start; stepForward()) {
        if (addAfterCurrent(editor) == EditorResult::Killed || !current())
            return;
        markCurrentVisited();
    }
}

void Candidates::stepForward()
{
    if (++m_current == size()) {
        m_current = 0;
        m_visited.clear();
    }
}

void Candidates::previous()
{
    // The candidate passed last has to count as not visited, or the loop below would skip it.
    if (!m_visited.empty())
        m_visited.pop_back();
    do
        --m_current;
    while (m_current >= 0 && wasVisited(m_current));
    // From the front it wraps to the last candidate; for an empty list `size() - 1` is -1, which
    // is `none`.
    if (m_current < 0) {
        m_current = size() - 1;
        m_visited.clear();
    }
}

bool Candidates::reset(PickEditor& editor, EditorResult* hookResult)
{
    const EditorResult result = seekFirstUnvisited(editor);
    if (hookResult)
        *hookResult = result;
    // This comes after the search, which may have brought passed candidates back into the list by
    // expansion.
    return std::erase_if(m_visited, [this](const auto& visited) { return find(*visited) == none; }) > 0;
}

EditorResult Candidates::seekFirstUnvisited(PickEditor& editor)
{
    const bool wantsChain = editor.getPreferChainSelection();
    EditorResult result = EditorResult::Continue;
    for (m_current = 0; m_current < size() && !endsEditor(result); ++m_current) {
        if (!wasVisited(m_current) && (!wantsChain || current<PickChainCand>()))
            return result;
        // A passed candidate is expanded again, since a rebuilt list lacks what the editor had
        // added after it.
        result = addAfterCurrent(editor);
    }
    // When nothing qualifies, or the hook ends the editor, the first candidate becomes current.
    m_current = isEmpty() ? none : 0;
    return result;
}

bool Candidates::wasVisited(int index) const
{
    return indexOfEqual(m_visited, *at(index)) != none;
}

void Candidates::markCurrentVisited()
{
    m_visited.push_back(current()->copyGenericCandidate());
}

void Candidates::journalComment() const
{
    AString text = AString::format("Candidates (curIdx = %d): ", m_current);
    for (const auto& candidate : m_candidates)
        candidate->appendDebugStr(&text) += " ";
    JournalData::fyiComment(text);
}

} // namespace tlv
