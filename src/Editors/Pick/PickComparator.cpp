/*
 * Turns a candidate into a number for its place among the wanted targets, and tidies the list once
 * it is sorted. `setView` and `setTargets` must come first: `targetRank` walks the targets in
 * order, gives each a band of 32 ranks and looks up the element in the view's document. For a
 * reference target it passes the band on to `referenceRank`, which shifts it by small steps. After
 * the sort, `tuckElementPicks` hands the list to `ElementPickTucker`, whose three passes change it
 * in place.
 */
#include "PickComparator.h"

#include "DrawKernel/Nodes/GFace.h"
#include "PickNesting.h"
#include "SnagLib/GPicker.h"
#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {

namespace {

/// The ranks of one target. What refines the order within a band stays below this.
constexpr int bandWidth = 32;
// Above what a target can give: the fourth band is 128, a cut edge adds at most 129 and the
// reference steps at most 31, which makes 288.
constexpr int outsideAllBands = 1000;

// Steps within the band of references.
constexpr int pointStep = 16;
constexpr int endPointStep = 8;
constexpr int priorityStep = 4;
constexpr int edgeStep = 2;
// Added up, the steps make 16 + 8 + 4 + 2 + 1 = 31, one less than `bandWidth`.
constexpr int visibilityStep = 1;

int stepFor(bool preferred, int step)
{
    return preferred ? -step : step;
}

bool isNodeOfType(const GNode* node, GNodeType type)
{
    return node && node->getGNodeType() == type;
}

/// Whether the pick is on a numbered place of a node that is made up rather than drawn, such as a centre.
bool isOnImpliedNode(const Pick& pick)
{
    return pick.getParameter() &&
           std::ranges::any_of(pick.level(pick.levelCount() - 1).tags, [](int tag) { return tag < GNode::noTag; });
}

// For a special point on a face the flag is read from the face's foreground filling, not from the
// face. Without a filling the answer is no.
bool isOfferedBeforeItsElement(const GPick& gpick)
{
    const GFace* face = gpick.isSpecPointPick() && gpick.lastNode ? gpick.lastNode->as<GFace>() : nullptr;
    const GNode* node = face ? face->getForegroundFilling() : gpick.lastNode;
    return node && node->hasFlag(GNodeFlag::BeforeElement);
}

/// The pass that follows the sort. A *plain* candidate is a whole element that the picker found.
class ElementPickTucker {
public:
    ElementPickTucker(const DBView& view, OwnerArr<GenericCandidate>& list) : m_view(view), m_list(list) {}

    void putAssembliesBeforeComponents()
    {
        // The assembly takes the place of the first component nested in it: from 4, with the
        // component at 1, it goes to 1 and the component to 2. Index 0 has nothing before it, so
        // the loop ends at 1.
        for (std::size_t index = m_list.size(); index-- > 1;) {
            const Element* assembly = plainElementAt(index);
            for (std::size_t earlier = 0; assembly && earlier < index; ++earlier) {
                const Element* component = plainElementAt(earlier);
                if (component && hasRepFlagInView(m_view, *assembly, GRepFlag::HasComponents) &&
                    hasRepFlagInView(m_view, *component, GRepFlag::IsComponent) &&
                    isNestedIn(m_view, *component, *assembly)) {
                    move(index, earlier);
                    break;
                }
            }
        }
    }

    /// An element that moves towards the front is met again, and so always ends just behind its stand-in.
    void putElementsBehindTheirStandIns(const Selection* selection)
    {
        for (std::size_t index = m_list.size(); index-- > 0;) {
            const Element* element = plainElementAt(index);
            if (!element || (selection && selection->contains(element->getId())))
                continue;
            if (const std::optional<std::size_t> standIn = findStandIn(*element, index))
                move(index, *standIn);
        }
    }

    // Whole-element picks and parts that can be selected by themselves are kept, and so are
    // candidates that are no `Cand` or whose element is not found.
    void dropPicksThatMeanTheElement()
    {
        std::erase_if(m_list, [this](const Owner<GenericCandidate>& listed) {
            const Cand* candidate = kindCast<Cand>(listed.get());
            if (!candidate || candidate->getPick().isWholeElement() || isSelectablePart(*candidate))
                return false;
            const Element* element = elementOf(*candidate);
            return element && getWholeElementPick(*element) == candidate->getPick();
        });
    }

private:
    static bool isSelectablePart(const Cand& candidate)
    {
        const GNode* node = candidate.getLastGNode();
        return node && (node->hasFlag(GNodeFlag::SubElement) || node->hasFlag(GNodeFlag::BeforeElement));
    }

    const Element* elementOf(const Cand& candidate) const
    {
        return m_view.getDocument()->getElement(candidate.getPick().getElementId());
    }

    const Element* plainElementAt(std::size_t index) const
    {
        const Cand* candidate = kindCast<Cand>(m_list[index].get());
        return candidate && candidate->getPick().isWholeElement() ? elementOf(*candidate) : nullptr;
    }

    // Gives the first place of something that stands for the element: another whole element that
    // forwards its picks to it, or a selectable part of it if the element follows its own parts.
    std::optional<std::size_t> findStandIn(const Element& element, std::size_t ownIndex) const
    {
        for (std::size_t index = 0; index < m_list.size(); ++index) {
            const Cand* other = kindCast<Cand>(m_list[index].get());
            if (!other || index == ownIndex)
                continue;
            if (const Element* plain = plainElementAt(index); plain && plain->fact(forwardsPicksTo) == element.getId())
                return index;
            if (other->getPick().getElementId() != element.getId())
                continue;
            if (!isSelectablePart(*other))
                break;
            if (element.fact(followsOwnParts))
                return index;
        }
        return std::nullopt;
    }

    void move(std::size_t from, std::size_t to)
    {
        Owner<GenericCandidate> moved = std::move(m_list[from]);
        // `to` is applied after the removal. Going from 5 to 2, the candidate lands before what
        // stood at 2; going from 2 to 3, it lands behind what stood at 3.
        m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(from));
        m_list.insert(m_list.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    }

    const DBView& m_view;
    OwnerArr<GenericCandidate>& m_list;
};

} // namespace

void PickComparator::setView(const DBView* view)
{
    m_view = view;
    // New family selection rules out assembly selection, so at most one flag is set here. A null
    // view leaves both as they were, but `comparePicks` and `tuckElementPicks` then stop at once.
    if (view) {
        m_useNewFamilySelection = view->getDocument()->fact(newStyleFamilySelection);
        m_useAssemblySelection = view->getDocument()->fact(newStyleFamilyDocument) && !m_useNewFamilySelection;
    }
}

void PickComparator::setTargets(GTarget a, GTarget b, GTarget c, GTarget d)
{
    m_targets = {a, b, c, d};
    std::erase(m_targets, GTarget::None);
}

void PickComparator::getTargets(GTarget& a, GTarget& b, GTarget& c, GTarget& d) const
{
    // The targets come back without gaps: Control, None, Element, None is returned as Control,
    // Element, None, None.
    std::size_t index = 0;
    for (GTarget* target : {&a, &b, &c, &d})
        *target = index < m_targets.size() ? m_targets[index++] : GTarget::None;
}

bool PickComparator::tucksElementPicks() const
{
    return shouldTuckElemPick && m_targets.size() > 2 && m_targets[1] == GTarget::Element &&
           m_targets[2] == GTarget::SubElement;
}

void PickComparator::tuckElementPicks(OwnerArr<GenericCandidate>& candidates) const
{
    if (!m_view || !tucksElementPicks())
        return;
    ElementPickTucker tucker(*m_view, candidates);
    tucker.putAssembliesBeforeComponents();
    tucker.putElementsBehindTheirStandIns(selection);
    tucker.dropPicksThatMeanTheElement();
}

void PickComparator::separateCutEdgePicks(GPicker& source, GPicker& target)
{
    source.movePicksTo(target, &Pick::isCutEdge);
}

// Needs a view and, under new family selection, an element that exists. `Contest` asks for the
// rank only after `missingLast` has settled pairs without one.
int PickComparator::targetRank(const Cand& candidate) const
{
    const GPick& gpick = candidate.getGPick();
    const Element* element = m_view->getDocument()->getElement(candidate.getPick().getElementId());
    // A pick of the whole rep of an element that forwards its picks. It passes over targets for
    // elements alone and is taken by the first one for parts.
    const bool forwards = m_useNewFamilySelection && gpick.lastNode && gpick.lastNode->as<GRep>() &&
                          element->fact(forwardsPicksTo).isValid();
    // Pushes a cut edge past the last band: with two targets the penalty is 65, so a cut edge in
    // the first band gets 32 + 65 = 97, behind the 64 of the second.
    const int cutEdgePenalty =
        deferCutEdges && candidate.getPick().isCutEdge() ? 1 + bandWidth * static_cast<int>(m_targets.size()) : 0;

    int band = 0;
    int elementBand = 0;
    for (const GTarget target : m_targets) {
        band += bandWidth;
        const bool takesElements = hasAny(target, GTarget::Element);
        const bool takesParts = hasAny(target, GTarget::SubElement);
        if (takesElements)
            elementBand = band;
        if (forwards && takesElements && !takesParts)
            continue;
        if (!gpick.isInTargetSet(target) && !(forwards && takesParts))
            continue;

        if (hasAny(target, GTarget::Reference))
            return referenceRank(candidate, band + cutEdgePenalty);
        // With Control, Element and SubElement as targets such a part gets 63, just ahead of the
        // elements at 64, instead of 96. If no element target came before, it keeps its own band.
        if (takesParts && elementBand != 0 && isOfferedBeforeItsElement(gpick))
            return elementBand - 1;
        if (takesParts && m_useAssemblySelection) {
            const int dimensions = isNodeOfType(gpick.lastNode, GNodeType::Face)   ? 2
                                   : isNodeOfType(gpick.lastNode, GNodeType::Edge) ? 1
                                                                                   : 0;
            return band + 1 + dimensions;
        }
        return band + cutEdgePenalty;
    }
    return outsideAllBands;
}

int PickComparator::referenceRank(const Cand& candidate, int bandRank) const
{
    const GPick& gpick = candidate.getGPick();
    int rank = bandRank;
    if (isOnImpliedNode(candidate.getPick()))
        rank += pointStep;
    if (preferGPoints && isNodeOfType(gpick.lastNode, GNodeType::Point))
        rank -= pointStep;
    if (gpick.isSpecPointPick())
        rank += stepFor(preferEndPoints, endPointStep);
    // With `preferVisibleRefs` on, a pick that has a reference goes back by 1; with it off,
    // forward by 1.
    if (gpick.reference)
        rank += stepFor(!preferVisibleRefs, visibilityStep);

    // An edge of the element itself gets 2 with `preferEdges` and 6 without. An ordinary pick gets
    // 4, so the edge comes just before or just after it, and in both cases behind a high-priority
    // pick at -4.
    if (gpick.getElemId() == candidate.getPick().getElementId() && isNodeOfType(gpick.lastNode, GNodeType::Edge))
        return rank + priorityStep + stepFor(preferEdges, edgeStep);
    return rank + stepFor(gpick.highPriority && !ignoreHighPriority, priorityStep);
}

} // namespace tlv
