#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Picks/GTarget.h"

namespace tlv {

class Cand;
class DBView;
class GenericCandidate;
class GPicker;
class Selection;

/// Decides which of the things under the cursor is offered first, and which Tab reaches next.
///
/// The order is a chain of keys of which the first that tells two candidates apart decides. Some keys look at the pair
/// and some have a tolerance, so the order is not transitive and must not be handed to a standard sort.
class PickComparator {
public:
    /// Elements are looked up in the view's document.
    void setView(const DBView* view);
    /// The kinds of pick in the order of preference; `None` is skipped.
    void setTargets(GTarget a, GTarget b, GTarget c, GTarget d);
    void getTargets(GTarget& a, GTarget& b, GTarget& c, GTarget& d) const;

    /// Whether `a` is offered before `b`.
    bool comparePicks(const Cand& a, const Cand& b) const;

    /// After sorting, moves whole elements next to the parts that stand for them. Only with `shouldTuckElemPick`, and
    /// when elements are the second target and sub-elements the third.
    void tuckElementPicks(OwnerArr<GenericCandidate>& candidates) const;

    static void separateCutEdgePicks(GPicker& source, GPicker& target);

    /// What is in it comes first.
    const Selection* selection = nullptr;
    double localPickEps = 0;
    bool preferEndPoints = false;
    bool preferEdges = false;
    bool preferVisibleRefs = true;
    bool ignoreHighPriority = false;
    bool preferGPoints = false;
    bool shouldTuckElemPick = false;
    /// Cut edges come after every other kind of pick.
    bool deferCutEdges = true;

private:
    class Contest;

    bool tucksElementPicks() const;
    /// Lower is earlier.
    int targetRank(const Cand& candidate) const;
    int referenceRank(const Cand& candidate, int bandRank) const;

    const DBView* m_view = nullptr;
    Arr<GTarget> m_targets;
    bool m_useAssemblySelection = false;
    bool m_useNewFamilySelection = false;
};

} // namespace tlv
