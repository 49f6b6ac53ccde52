/*
 * Decides which of two candidates is offered first by asking a chain of keys until one tells them
 * apart. `comparePicks` builds a `Contest` for the pair, whose two `Contender` objects look up the
 * element, category and helper once for the keys to share. A key that does not apply answers
 * `equivalent` and so passes the pair on. The settings come from the `PickComparator`, whose
 * `targetRank` also supplies one of the keys. The first keys cope with an element that was not
 * found; the later ones rely on `missingLast` to have settled such pairs.
 */
#include "PickComparator.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "PickJournal.h"
#include "PickNesting.h"
#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

#include <algorithm>

namespace tlv {

namespace {

/// `less` puts the first candidate first; `equivalent` leaves the decision to the next key.
using Order = std::weak_ordering;

// The place in this table counts, not just the membership: `datumsLast` compares positions, so
// moving an entry changes which of two datums is offered first.
constexpr ElementId datumCategories[] = {CAT_Grids,     CAT_Levels, CAT_CLines, CAT_SysSketchGrid, CAT_GuideGrid,
                                         CAT_MEPSpaces, CAT_Areas,  CAT_Rooms,  CAT_PointClouds};
constexpr ElementId openingCategories[] = {CAT_Windows, CAT_Doors, CAT_CurtainWallMullions};
constexpr ElementId siteCategories[] = {CAT_CurtainWallPanels, CAT_Site, CAT_BuildingPad, CAT_Topography,
                                        CAT_LineLoads};
constexpr ElementId basePointCategories[] = {CAT_ProjectBasePoint, CAT_SharedBasePoint};
constexpr ElementId analyticalCategories[] = {
    CAT_BeamAnalytical,           CAT_BeamStartSegment,         CAT_BeamEndSegment,   CAT_BraceAnalytical,
    CAT_BraceStartSegment,        CAT_BraceEndSegment,          CAT_ColumnAnalytical, CAT_ColumnStartSegment,
    CAT_ColumnEndSegment,         CAT_FloorAnalytical,          CAT_WallAnalytical,   CAT_IsolatedFoundationAnalytical,
    CAT_WallFoundationAnalytical, CAT_FoundationSlabAnalytical, CAT_AnalyticalMember, CAT_AnalyticalPanel,
    CAT_AnalyticalOpening};
/// Of each pair the first is offered before the second.
constexpr std::pair<ElementId, ElementId> precedingCategories[] = {
    {CAT_Mass, CAT_MassFloor}, {CAT_SysGroups, CAT_Assemblies}, {CAT_SysModelGroups, CAT_Assemblies}};

/// In a new-style family these controls come after all others, and the next to last is `lateControl`.
constexpr int lastControls[] = {32977, 32981, 32989, 33903};
constexpr int lateControl = 24;

/// A control that is this many times the size of another of its kind gives way to it.
constexpr double dwarfingFactor = 3;
/// Depths and distances that differ by less than this share of the pick tolerance are alike.
constexpr double indifferenceDivisor = 6;

/// From 1; 0 for a category that is not listed.
int positionIn(std::span<const ElementId> table, ElementId category)
{
    const auto found = std::ranges::find(table, category);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin()) + 1;
}

// False sorts below true, so the operands are swapped: `a` true and `b` false gives `less`, and
// the first candidate wins. Equal answers give `equivalent`.
Order firstIf(bool a, bool b)
{
    return b <=> a;
}

// A negative difference favours the first candidate. `differs` carries the caller's tolerance test
// and must be false for a difference of 0, which would otherwise count as `greater`.
Order beyond(double difference, bool differs)
{
    return !differs ? Order::equivalent : difference < 0 ? Order::less : Order::greater;
}

/// One of the two candidates, with what several keys look up.
struct Contender {
    Contender(const Cand& candidate, const DBView& view)
        : candidate(candidate),
          pick(candidate.getPick()),
          gpick(candidate.getGPick()),
          id(pick.getElementId()),
          element(view.getDocument()->getElement(id)),
          category(element ? element->getCategoryId() : ElementId()),
          helper(DMHelper::createHelper(element))
    {
    }

    bool isOn(GNodeType type) const { return gpick.lastNode && gpick.lastNode->getGNodeType() == type; }
    // Reads the element without a check, so it is meant for keys that run after `missingLast`.
    bool isFaceOfForm() const { return isOn(GNodeType::Face) && element->fact(selectsByFace); }

    // The fields are initialised in this order, and later ones use earlier ones: `id` needs
    // `pick`, `element` needs `id`, `category` and `helper` need `element`. The candidate is held
    // by reference and must outlive the comparison.
    const Cand& candidate;
    const Pick& pick;
    const GPick& gpick;
    ElementId id;
    const Element* element;
    ElementId category;
    Owner<const DMHelper> helper;
};

// A control is neutral, and so is a selectable part of an element that would otherwise come after
// its members. `byGroups` then leaves the pair to later keys.
GroupPickKind groupKindOf(const Contender& side)
{
    if (side.gpick.isControl())
        return GroupPickKind::Neutral;
    const GroupPickKind kind = getGroupPickKind(*side.element);
    const bool onPart = side.gpick.lastNode && side.gpick.lastNode->hasFlag(GNodeFlag::SubElement);
    return kind == GroupPickKind::AfterMembers && onPart ? GroupPickKind::Neutral : kind;
}

// The values are the order of offering: `byDetailLayer` compares them and the lower one goes
// first.
enum class DetailLayer { Foreground = -1, Model = 0, Background = 1 };

DetailLayer detailLayerOf(const Contender& side)
{
    if (!side.helper)
        return DetailLayer::Model;
    // While a journal older than `detailDrawOrder` is played, a fact about the element decides
    // instead of its helper, and `detailInBackground` has no say.
    if (!JournalData::filePlayingIsOlderThan(PickVersion::detailDrawOrder)) {
        if (!side.helper->useDetailPresentationPickRanking())
            return DetailLayer::Model;
        return side.element->fact(detailInBackground) ? DetailLayer::Background : DetailLayer::Foreground;
    }
    if (!side.element->fact(SelectionFacts::isDetailPresentation))
        return DetailLayer::Model;
    // On this older path a detail counts as behind only if its element is not view-specific and
    // the journal is also older than `datumsLast`.
    const bool behind =
        !side.element->isElementViewSpecific() && JournalData::filePlayingIsOlderThan(PickVersion::datumsLast);
    return behind ? DetailLayer::Background : DetailLayer::Foreground;
}

int controlKindOf(const Contender& side)
{
    return side.gpick.lastNode ? side.gpick.lastNode->commandId() : 0;
}

} // namespace

/// The comparison of one pair of candidates.
class PickComparator::Contest {
public:
    // Dereferences the view, which `comparePicks` checks beforehand.
    Contest(const PickComparator& rules, const Cand& first, const Cand& second)
        : m_rules(rules), m_view(*rules.m_view), m_a(first, m_view), m_b(second, m_view)
    {
    }

    bool firstWins() const
    {
        // The order of the table is the order of precedence. Keys from `byGroups` on use both
        // elements unchecked and must stay behind `missingLast`. `newestFirst` separates any two
        // different ids, so a key placed after it sees only two picks of the same element.
        static constexpr Order (Contest::*keys[])() const = {
            &Contest::selectedFirst,      &Contest::underlaysLast,
            &Contest::revealedLast,       &Contest::missingLast,
            &Contest::byGroups,           &Contest::assembliesFirst,
            &Contest::byHelperRanks,      &Contest::byTargetBand,
            &Contest::byCandidateRanks,   &Contest::byDetailLayer,
            &Contest::datumsLast,         &Contest::byCategoryPreference,
            &Contest::smallControlsFirst, &Contest::preferredFaceFirst,
            &Contest::pointsFirst,        &Contest::nearestFirst,
            &Contest::fewDimensionsFirst, &Contest::openingsFirstSiteLast,
            &Contest::newestFirst,        &Contest::byTags,
        };
        for (const auto key : keys) {
            if (const Order order = (this->*key)(); order != 0)
                return order < 0;
        }
        // Candidates that no key tells apart are not before each other, whichever is passed first.
        return false;
    }

private:
    template <class Rank>
    Order lowerFirst(Rank rank) const
    {
        return rank(m_a) <=> rank(m_b);
    }

    template <class Predicate>
    Order firstWho(Predicate holds) const
    {
        return firstIf(holds(m_a), holds(m_b));
    }

    Order selectedFirst() const
    {
        const Selection* selection = m_rules.selection;
        if (!selection || m_a.gpick.isControl() || m_b.gpick.isControl())
            return Order::equivalent;
        if (m_rules.m_useAssemblySelection) {
            // A part of a selected element, then the element, then what is not selected.
            const Order order = lowerFirst([&](const Contender& side) {
                return !selection->hasPicksForElement(side.id) ? 2 : side.pick.isWholeElement() ? 1 : 0;
            });
            if (order != 0)
                return order;
        }
        // Under assembly selection this still decides within one class, for instance between two
        // parts of an element of which only one is selected.
        return firstWho([&](const Contender& side) { return selection->contains(side.pick); });
    }

    Order underlaysLast() const
    {
        return firstWho(
            [](const Contender& side) { return !side.gpick.rep || !side.gpick.rep->hasRepFlag(GRepFlag::Underlay); });
    }

    Order revealedLast() const
    {
        return firstWho([this](const Contender& side) {
            // A missing element counts as not hidden, so the pair goes on to `missingLast` unless
            // the other candidate is hidden and loses here.
            return !side.element || getElementVisibility(m_view, *side.element) < ElementVisibility::HiddenElement;
        });
    }

    /// The keys after this one rely on both elements.
    Order missingLast() const
    {
        // If both are missing the answer is `greater` either way round, so neither candidate is
        // before the other.
        if (!m_a.element) {
            dbgWarn("Cannot get pElem1 for tab preference order comparison.");
            return Order::greater;
        }
        if (!m_b.element) {
            dbgWarn("Cannot get pElem2 for tab preference order comparison.");
            return Order::less;
        }
        return Order::equivalent;
    }

    Order byGroups() const
    {
        const GroupPickKind a = groupKindOf(m_a);
        const GroupPickKind b = groupKindOf(m_b);
        if (a == GroupPickKind::Neutral || b == GroupPickKind::Neutral)
            return Order::equivalent;
        // The lower enumerator goes first, so the order of `GroupPickKind` matters. Two of the
        // same kind are told apart only if one lies within the other.
        if (a != b)
            return a <=> b;
        const ADocument& document = *m_view.getDocument();
        return firstIf(isWithinGroup(document, m_b.id, m_a.id), isWithinGroup(document, m_a.id, m_b.id));
    }

    Order assembliesFirst() const
    {
        // `tuckElementPicks` moves the assemblies after the sort in that case.
        if (m_rules.tucksElementPicks())
            return Order::equivalent;
        const Order order =
            firstIf(isNestedIn(m_view, *m_b.element, *m_a.element), isNestedIn(m_view, *m_a.element, *m_b.element));
        // Being a control counts only for a nested pair, where it overrides the nesting: a control
        // of a component goes before a pick of its assembly that is no control.
        const Order controls = firstIf(m_a.gpick.isControl(), m_b.gpick.isControl());
        return order != 0 && controls != 0 ? controls : order;
    }

    Order byHelperRanks() const
    {
        if (!m_a.helper || !m_b.helper)
            return Order::equivalent;
        // Each helper gives its rank against the other candidate, and the lower number goes first.
        // Two different elements stop here; two picks of one element go on to the finer ranks.
        Order order = m_a.helper->getPickRank(m_b.element) <=> m_b.helper->getPickRank(m_a.element);
        if (order != 0 || m_a.id != m_b.id)
            return order;
        if (m_a.pick.getLastKind() == PickLevelKind::Subelement && m_b.pick.getLastKind() == PickLevelKind::Subelement)
            order = m_a.helper->getSubelementPickRank(m_b.pick) <=> m_b.helper->getSubelementPickRank(m_a.pick);
        return order != 0 ? order : m_a.helper->getSubPickRank(m_b.pick) <=> m_b.helper->getSubPickRank(m_a.pick);
    }

    Order byTargetBand() const
    {
        return lowerFirst([this](const Contender& side) { return m_rules.targetRank(side.candidate); });
    }

    // `classifierRank` counts only when `elementRank` is equal.
    Order byCandidateRanks() const
    {
        return lowerFirst(
            [](const Contender& side) { return std::pair(side.candidate.elementRank, side.candidate.classifierRank); });
    }

    Order byDetailLayer() const
    {
        const DetailLayer layer = detailLayerOf(m_a);
        const Order order = layer <=> detailLayerOf(m_b);
        if (order != 0 || layer == DetailLayer::Model ||
            JournalData::filePlayingIsOlderThan(PickVersion::detailDrawOrder))
            return order;
        // Within one layer the higher draw order goes first, hence the swapped operands. Two
        // candidates in the `Model` layer never get here.
        return m_b.element->fact(detailDrawOrder) <=> m_a.element->fact(detailDrawOrder);
    }

    Order datumsLast() const
    {
        if (JournalData::filePlayingIsOlderThan(PickVersion::datumsLast))
            return Order::equivalent;
        // A category that is not a datum has position 0 and goes first. Among datums, grids at 1
        // come before rooms at 8.
        return lowerFirst([](const Contender& side) { return positionIn(datumCategories, side.category); });
    }

    // Three rules in turn: base points first, then the listed pairs, then analytical categories
    // last. Each pair is looked up both ways round, as either candidate may be its first half.
    Order byCategoryPreference() const
    {
        const auto isBasePoint = [](const Contender& side) { return contains(basePointCategories, side.category); };
        if (const Order order = firstWho(isBasePoint); order != 0)
            return order;
        const Order byPair = firstIf(contains(precedingCategories, std::pair(m_a.category, m_b.category)),
                                     contains(precedingCategories, std::pair(m_b.category, m_a.category)));
        if (byPair != 0)
            return byPair;
        return firstWho([](const Contender& side) { return !contains(analyticalCategories, side.category); });
    }

    Order smallControlsFirst() const
    {
        if (!m_a.gpick.isControl() || !m_b.gpick.isControl())
            return Order::equivalent;
        // Ordinary controls give (false, false), `lateControl` gives (false, true) and those in
        // `lastControls` give (true, false), which sorts them in that order. The result is used
        // only under new family selection.
        const Order byKind = lowerFirst([](const Contender& side) {
            return std::pair(contains(lastControls, controlKindOf(side)), controlKindOf(side) == lateControl);
        });
        if (m_rules.m_useNewFamilySelection && byKind != 0)
            return byKind;
        // Sizes are compared only between controls of the same kind on the same element, and only
        // if both have a node to measure.
        if (m_a.gpick.getElemId() != m_b.gpick.getElemId() || controlKindOf(m_a) != controlKindOf(m_b) ||
            !m_a.gpick.lastNode || !m_b.gpick.lastNode)
            return Order::equivalent;

        const Outline a = m_a.gpick.lastNode->outline();
        const Outline b = m_b.gpick.lastNode->outline();
        if (a.isEmpty() || b.isEmpty())
            return Order::equivalent;
        // With diagonals of 1 and 4 the smaller goes first, as 4 is more than 3 times 1; with 1
        // and 2.5 the next key decides. `lengthTolerance` keeps outlines of almost no size from
        // deciding.
        return firstIf(b.diagonal() > dwarfingFactor * a.diagonal() + lengthTolerance,
                       a.diagonal() > dwarfingFactor * b.diagonal() + lengthTolerance);
    }

    Order preferredFaceFirst() const
    {
        if (!m_rules.m_useNewFamilySelection || !m_a.isFaceOfForm() || !m_b.isFaceOfForm())
            return Order::equivalent;
        return firstWho([](const Contender& side) {
            return getPreferredFacePick(*side.element) == Pick(side.gpick.getElemId(), side.gpick.lastNode->tag());
        });
    }

    Order pointsFirst() const
    {
        if (PickDirective::dontIncreaseGPointSelectPriority.isInForce())
            return Order::equivalent;
        return firstIf(m_a.isOn(GNodeType::Point), m_b.isOn(GNodeType::Point));
    }

    Order nearestFirst() const
    {
        // False sorts first, so what is not occluded goes ahead, and `interior` counts only when
        // both are alike in that.
        const Order deferred =
            lowerFirst([](const Contender& side) { return std::pair(side.gpick.occluded, side.gpick.interior); });
        if (deferred != 0)
            return deferred;

        // With `localPickEps` at 6 the tolerance is 1. Depths 10 and 10.8 are then alike, and so
        // are 10.8 and 11.6, but of 10 and 11.6 the larger goes first. This is one place where the
        // order stops being transitive.
        const double tolerance = m_rules.localPickEps / indifferenceDivisor;
        if (const double behind = m_b.gpick.depth - m_a.gpick.depth; std::abs(behind) > tolerance)
            return beyond(behind, true);
        const double farther = m_a.gpick.cursorOffset.lengthSquared() - m_b.gpick.cursorOffset.lengthSquared();
        // The test for 0 matters when the tolerance is 0: `beyond` would otherwise report two
        // equal distances as `greater`.
        return beyond(farther, farther != 0 && std::abs(farther) >= tolerance);
    }

    Order fewDimensionsFirst() const
    {
        if (!m_rules.m_useNewFamilySelection)
            return Order::equivalent;
        // Points and whole forms give (false, true), edges and curves (true, false) and the rest
        // (true, true), so they are offered in that order.
        return lowerFirst([](const Contender& side) {
            const bool wholeForm =
                side.gpick.lastNode && side.gpick.lastNode->as<GRep>() && side.element->fact(selectsByFace);
            const bool pointLike = side.isOn(GNodeType::Point) || wholeForm;
            return std::pair(!pointLike, !side.isOn(GNodeType::Edge) && !side.isOn(GNodeType::Curve));
        });
    }

    Order openingsFirstSiteLast() const
    {
        // Windows, doors and mullions get -3, -2 and -1, unlisted categories 0 and the site table
        // 1 to 5, so one number serves both ends of the order.
        return lowerFirst([](const Contender& side) {
            const int opening = positionIn(openingCategories, side.category);
            return opening != 0 ? opening - 1 - static_cast<int>(std::size(openingCategories))
                                : positionIn(siteCategories, side.category);
        });
    }

    // The larger id goes first.
    Order newestFirst() const { return m_b.id <=> m_a.id; }

    Order byTags() const
    {
        // The deeper pick goes first. Tags are compared only at equal depth, so the depth of one
        // pick bounds the loop for both, and the lower tag wins at the first position that
        // differs.
        Order order = m_b.pick.depth() <=> m_a.pick.depth();
        for (int position = 1; order == 0 && position <= m_a.pick.depth(); ++position)
            order = m_a.pick.getTag(position) <=> m_b.pick.getTag(position);
        return order;
    }

    const PickComparator& m_rules;
    const DBView& m_view;
    Contender m_a;
    Contender m_b;
};

bool PickComparator::comparePicks(const Cand& a, const Cand& b) const
{
    // Without a view the answer is false both ways round, and no `Contest` is made.
    return m_view && Contest(*this, a, b).firstWins();
}

} // namespace tlv
