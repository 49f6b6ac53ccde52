#pragma once

#include "ShellMFC/Editing/EditorResult.h"
#include "SnagLib/GenericCandidate.h"

namespace tlv {

class PickComparator;
class PickEditor;

/// What the user could mean where the cursor is, in the order in which Tab offers it.
///
/// The list remembers the candidates that Tab has passed, so that Tab goes on where it was when a small move of the
/// mouse rebuilds the list.
class Candidates {
public:
    static constexpr int none = -1;

    int size() const { return static_cast<int>(m_candidates.size()); }
    bool isEmpty() const { return m_candidates.empty(); }
    const OwnerArr<GenericCandidate>& all() const { return m_candidates; }
    /// For a tool that adds candidates while the list is being built, when none is current.
    OwnerArr<GenericCandidate>* allForWrite() { return &m_candidates; }
    OwnerArr<GenericCandidate> takeAll();
    /// What Tab has passed is kept.
    void clear() { takeAll(); }
    /// Tab starts afresh: what it passed belongs to another view, another document or an earlier visit.
    void forgetPassed() { m_visited.clear(); }
    /// The list is about to be built in `view`; what Tab passed elsewhere is forgotten.
    void buildIn(const void* view);

    int currentIndex() const { return m_current; }
    /// Null when there is none, or when it is not a `Kind`.
    template <class Kind = GenericCandidate>
    const Kind* current() const
    {
        return m_current == none ? nullptr : kindCast<Kind>(at(m_current));
    }
    /// Of a current candidate that is one pick, be it a control's.
    const Pick* currentPick() const;
    /// The current candidate if it is a control.
    const Cand* currentControl() const;
    GTarget currentTarget() const;

    /// Of two equal candidates the one that `comparator` prefers stays.
    void add(Owner<GenericCandidate> candidate, const PickComparator& comparator);
    void addOrReplace(Owner<GenericCandidate> candidate);
    int find(const GenericCandidate& candidate) const;
    void removeAt(int index);
    void sort(const PickComparator& comparator);

    /// Inserts what `editor` offers after the current candidate. Each of the original candidates is expanded once.
    EditorResult addAfterCurrent(PickEditor& editor);
    void next(PickEditor& editor);
    void previous();
    /// Chooses the current candidate of a rebuilt list. Answers whether something that Tab had passed is gone.
    bool reset(PickEditor& editor, EditorResult* hookResult = nullptr);

    void journalComment() const;

private:
    const GenericCandidate* at(int index) const { return m_candidates[static_cast<std::size_t>(index)].get(); }
    bool wasVisited(int index) const;
    void markCurrentVisited();
    void stepForward();
    void nextChain(PickEditor& editor);
    EditorResult seekFirstUnvisited(PickEditor& editor);

    OwnerArr<GenericCandidate> m_candidates;
    OwnerArr<GenericCandidate> m_visited; ///< Copies, oldest first.
    int m_current = none;
    int m_nextToExpand = none;
    const void* m_view = nullptr; ///< Where the list was last built.
};

} // namespace tlv
