/*
 * Answers one question to a view's graphics by filling a list of picks. `run` clears the old
 * answer and takes one of two ways. At a point, the elements near the cursor are probed from front
 * to back, and `report` turns each admitted hit into picks that `offer` adds or merges. In a
 * window or the whole scene, elements are tested as wholes, sorted by id and listed without
 * graphics picks. Target, filter and switches are read during the run, so they must be set before
 * it.
 */
#include "GPicker.h"

#include "BoxProbe.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GLinkedElement.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "Index/SceneIndex.h"
#include "PointProbe.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

UV placeOnPage(const GView& view, const XYZ& point)
{
    const XYZ page = view.localToPage(point);
    return {page.x, page.y};
}

/// The nearest place that the view's crop leaves visible.
UV withinCrop(const GView& view, const UV& page)
{
    const std::optional<Outline>& crop = view.camera().crop;
    if (!crop)
        return page;
    const UV low = placeOnPage(view, view.getTrf().transformPoint(crop->min.withZ(0)));
    const UV high = placeOnPage(view, view.getTrf().transformPoint(crop->max.withZ(0)));
    // On the page v runs against the crop's own vertical, so `high.v` is the lower bound. With low
    // (10, 90) and high (110, 20), the place (130, 5) becomes (110, 20). A place within the crop
    // comes back unchanged, which `run` relies on.
    return {std::min(std::max(page.u, low.u), high.u), std::min(std::max(page.v, high.v), low.v)};
}

/// An element near the cursor, with the depth of its foremost corner.
struct NearElement {
    double front;
    ElementId id;
    const GSceneEntry* entry;

    // A greater `front` is nearer, hence the minus signs; equal depths go by id. Front 5 with id 9
    // comes before front 3 with id 2.
    bool operator<(const NearElement& other) const { return std::pair(-front, id) < std::pair(-other.front, other.id); }
};

/// From front to back. The order of the tree depends on its history, and that of a replay must not.
Arr<NearElement> elementsNear(const PointProbe& probe, SceneIndex& index)
{
    // Zoomed far out, a whole district may fit under the cursor. Nobody tabs through that: the foremost will do.
    constexpr std::ptrdiff_t mostElements = 128;

    Arr<NearElement> found;
    index.query(probe.aperture(), probe.widenedAperture(), [&](const SceneIndex::Item& item) {
        found.push_back({item.liesOverModel ? Outline::far : probe.frontOf(item.outline), item.id, item.entry});
    });
    const auto last = found.begin() + std::min(std::ssize(found), mostElements);
    // Only the part that is kept gets sorted: of 500 elements found the foremost 128, of 50 all.
    std::partial_sort(found.begin(), last, found.end());
    found.erase(last, found.end());
    return found;
}

/// What a tagged node can be picked as, besides as its element.
GTarget geometryTargetsOf(const NodeHit& hit)
{
    // Being cut changes the targets: a curve or edge gives `CutEdge` in place of its plain target,
    // and a face keeps only its surface point.
    switch (hit.node->getGNodeType()) {
    case GNodeType::Point:
        return GTarget::Reference;
    case GNodeType::Curve:
        return GTarget::Reference | (hit.context.hasFlag(GNodeFlag::Cut) ? GTarget::CutEdge : GTarget::Curve);
    case GNodeType::Edge:
        return GTarget::Reference | (hit.context.hasFlag(GNodeFlag::Cut) ? GTarget::CutEdge : GTarget::Edge);
    case GNodeType::Face:
        return GTarget::SurfacePoint | (hit.context.hasFlag(GNodeFlag::Cut) ? GTarget::None : GTarget::Face);
    case GNodeType::PolyMesh:
        return GTarget::SurfacePoint;
    default:
        return GTarget::None;
    }
}

Pick pickOfNode(ElementId element, const GNode& node, PickLevelKind kind = PickLevelKind::Element)
{
    // Without a tag the node cannot be named, so the pick falls back to the whole element.
    return node.tag() == GNode::noTag ? Pick(element) : Pick(element, node.tag(), kind);
}

/// Of two hits that give the same pick.
bool isBetterHit(const GPick& a, const GPick& b)
{
    const auto key = [](const GPick& gpick) {
        // Compared from left to right: visible before hidden, edge before interior, then the
        // smaller distance from the cursor, then the greater depth value. Interior hits all count
        // as distance 0, so depth decides among them.
        return std::tuple(gpick.occluded, gpick.interior, gpick.interior ? 0 : gpick.cursorOffset.lengthSquared(),
                          -gpick.depth);
    };
    return key(a) < key(b);
}

/// In ascending order of id. The ids of one model lie close together, so that a window over many elements is sorted
/// by placing each at its id's distance from the least, in time that follows the count.
void sortById(Arr<std::pair<ElementId, XYZ>>& boxed)
{
    constexpr std::size_t fewElements = 1024;
    constexpr std::int64_t idsPerElement = 4;
    const auto byId = [](const auto& element) { return element.first; };
    if (boxed.size() < fewElements) {
        std::ranges::sort(boxed, {}, byId);
        return;
    }
    // `minmax` needs a list that is not empty, which the return for short lists ensures.
    const auto [least, most] = std::ranges::minmax(boxed, {}, byId);
    const std::int64_t spread = most.first.value() - least.first.value() + 1;
    // The table may have at most four places per element. For 2000 elements, ids 5001 to 11000
    // spread over 6000 places and fit the limit of 8000; a spread of 9000 goes to the ordinary
    // sort.
    if (spread > idsPerElement * std::ssize(boxed)) {
        std::ranges::sort(boxed, {}, byId);
        return;
    }

    constexpr std::uint32_t none = ~std::uint32_t(0);
    Arr<std::uint32_t> placeOf(static_cast<std::size_t>(spread), none);
    for (std::size_t i = 0; i < boxed.size(); ++i) {
        std::uint32_t& place = placeOf[static_cast<std::size_t>(boxed[i].first.value() - least.first.value())];
        if (place != none) {
            // Seen twice: no order to be had from places.
            std::ranges::sort(boxed, {}, byId);
            return;
        }
        place = static_cast<std::uint32_t>(i);
    }
    Arr<std::pair<ElementId, XYZ>> sorted;
    sorted.reserve(boxed.size());
    // The table runs from the least id upwards, so reading it in order yields ascending ids;
    // places without an element are skipped.
    for (const std::uint32_t place : placeOf) {
        if (place != none)
            sorted.push_back(boxed[place]);
    }
    boxed = std::move(sorted);
}

} // namespace

// The cursor is stored as it is, not moved into the crop, so that `run` can tell when it lies
// outside.
GPicker::GPicker(const GView& view, const XYZ& point)
    : m_view(view), m_scope(Scope::Point), m_corner(placeOnPage(view, point))
{
}

// Corners beyond the crop are pulled to its border, so that a window dragged past it does not take
// in what the crop hides.
GPicker::GPicker(const GView& view, const XYZ& corner, const XYZ& opposite, PickBoxRule rule)
    : m_view(view),
      m_scope(Scope::Box),
      m_corner(withinCrop(view, placeOnPage(view, corner))),
      m_opposite(withinCrop(view, placeOnPage(view, opposite))),
      m_rule(rule)
{
}

void GPicker::run(const Admission& admission)
{
    m_picks.clear();
    m_gpicks.clear();
    // Only a point heeds `m_target`. With no target, or with the cursor outside the crop, the
    // lists stay empty.
    if (m_scope != Scope::Point)
        pickInBox(admission);
    else if (m_target != GTarget::None && withinCrop(m_view, m_corner) == m_corner)
        pickAtPoint(admission);
}

// Both lists must be equally long, as `offer` leaves them, because pick and graphics pick belong
// together by index. The order is kept on both sides.
void GPicker::movePicksTo(GPicker& other, const std::function<bool(const Pick&)>& wanted)
{
    GPicker kept(m_view);
    for (std::size_t i = 0; i < m_gpicks.size(); ++i) {
        GPicker& home = wanted(m_picks[i]) ? other : kept;
        home.m_picks.push_back(std::move(m_picks[i]));
        home.m_gpicks.push_back(std::move(m_gpicks[i]));
    }
    m_picks = std::move(kept.m_picks);
    m_gpicks = std::move(kept.m_gpicks);
}

void GPicker::pickAtPoint(const Admission& admission)
{
    GScene& scene = m_view.scene();
    const bool seesThrough = m_filter && m_filter->ignoreOcclusionByElems();
    PointProbe probe(m_view, m_corner, GView::pickTolerance, SceneIndex::of(scene).pixelReach(), seesThrough);
    for (const auto& [front, id, entry] : elementsNear(probe, SceneIndex::of(scene))) {
        // Elements come from front to back, so once one begins behind what hides the view, all
        // later ones do too. A filter that ignores occlusion needs them all.
        if (front < probe.hiddenBehind() && !seesThrough)
            break;
        probe.probe(id, *entry);
    }

    std::size_t elementCount = 0;
    ElementId asked;
    bool admitted = false;
    for (const NodeHit& hit : probe.hits()) {
        if (!counts(hit))
            continue;
        const bool hidden = probe.isHidden(hit);
        if (hidden && !seesThrough)
            continue;
        // The admission is asked only when the id differs from that of the hit before; the hits
        // that follow share its answer. Ids 7, 7, 9 ask twice. Once the limit is reached it is not
        // asked at all.
        if (std::exchange(asked, hit.id) != hit.id) {
            admitted = !hasEnough(elementCount) && admission.admitsElement(hit.id);
            // This counts admitted elements, even one whose picks are all refused later.
            elementCount += admitted;
        }
        if (admitted) {
            GPick gpick = gpickOf(hit);
            gpick.occluded = hidden;
            report(hit, std::move(gpick), admission);
        }
    }
}

void GPicker::pickInBox(const Admission& admission)
{
    GScene& scene = m_view.scene();
    const bool everything = m_scope == Scope::Everything;
    // The clip planes hold for the whole scene too: an element that they cut away entirely is not
    // enclosed, and so not picked.
    BoxProbe probe(everything ? PickVolume() : PickVolume::behindRectangle(m_view, m_corner, m_opposite),
                   scene.clipPlanes(), m_faceInterior);
    const auto isBoxed = [&](const SceneIndex::Item& item) {
        // An outline wholly inside satisfies both rules and spares the walk through the graphics.
        if (probe.surelyEncloses(item.outline))
            return true;
        const GRep& graphics = *item.entry->rep;
        return m_rule == PickBoxRule::Inside ? probe.encloses(graphics) : probe.touches(graphics);
    };

    Arr<std::pair<ElementId, XYZ>> boxed;
    const auto surelyEncloses = [&](const Outline& outline) { return probe.surelyEncloses(outline); };
    SceneIndex::of(scene).queryWindow(probe.window(), surelyEncloses,
                                      [&](const SceneIndex::Item& item, bool surelyInside) {
                                          // A window has no point of its own, so the centre of the
                                          // outline is kept for `admitsPick`.
                                          if (item.standsForElement && (surelyInside || isBoxed(item)))
                                              boxed.emplace_back(item.id, item.outline.center());
                                      });
    // The sorted order also decides which elements are left when the filter's limit cuts the list
    // short.
    sortById(boxed);

    m_picks.reserve(boxed.size());
    for (const auto& [id, center] : boxed) {
        if (hasEnough(m_picks.size()))
            break;
        if (Pick pick(id); admission.admitsElement(id) && admission.admitsPick(pick, center)) {
            admission.complete(pick);
            m_picks.push_back(pick);
        }
    }
}

bool GPicker::counts(const NodeHit& hit) const
{
    if (hit.control)
        return hasAny(m_target, GTarget::Control);
    if (!hit.interior || isAlwaysPickedInside(*hit.node, hit.context))
        return true;
    if (hit.context.hasFlag(GNodeFlag::NoFaceSelection) && !m_unwillingFaces)
        return false;
    // With `Element` as the only target and face interiors off, the middle of an ordinary face
    // gives nothing, while its edge gives the element.
    return m_faceInterior || hasAny(m_target, GTarget::Face | GTarget::SurfacePoint);
}

// One hit can give several picks, the element before its parts: at a named edge, the targets
// `Element` and `Edge` yield the element first and the edge second.
void GPicker::report(const NodeHit& hit, GPick gpick, const Admission& admission)
{
    const auto offerAs = [&](GTarget target, const GNode* lastNode, Pick pick) {
        gpick.target = target;
        gpick.lastNode = lastNode;
        offer(std::move(pick), gpick, admission);
    };

    if (hit.control)
        return offerAs(GTarget::Control, hit.control, pickOfNode(hit.id, *hit.control));

    // An interior hit may have counted only because faces or surface points are wanted. It must
    // not give the element as well.
    const bool givesElement = !hit.interior || m_faceInterior || isAlwaysPickedInside(*hit.node, hit.context);
    if (givesElement && hasAny(m_target, GTarget::Element))
        offerAs(GTarget::Element, hit.entry->rep.get(), Pick(hit.id));
    if (givesElement && hit.subElement && hasAny(m_target, GTarget::SubElement))
        offerAs(GTarget::SubElement, hit.subElement, pickOfNode(hit.id, *hit.subElement, PickLevelKind::Subelement));
    // An element of a linked model is a part of the instance that shows it, offered after the instance.
    if (givesElement && hit.linkedElement && hasAny(m_target, GTarget::SubElement))
        offerAs(GTarget::SubElement, hit.linkedElement,
                Pick::inLink(hit.id, Pick(hit.linkedElement->linkedElementId())));

    const bool named = hit.node->tag() != GNode::noTag;
    // A node without a tag can still yield a point on its surface, but nothing that needs a name.
    const GTarget targets = geometryTargetsOf(hit) & m_target & (named ? ~GTarget::None : GTarget::SurfacePoint);
    const bool cutEdge = hit.context.hasFlag(GNodeFlag::Cut) && !hit.interior;
    // At the border of a cut face only `CutEdge` will do. The face node itself offers no more than
    // `SurfacePoint`, so it ends here.
    if (targets == GTarget::None || (cutEdge && !hasAny(targets, GTarget::CutEdge)))
        return;
    Pick pick = pickOfNode(hit.id, *hit.node, cutEdge ? PickLevelKind::CutEdge : PickLevelKind::Element);
    pick.setPoint(hit.point);
    gpick.reference = hasAny(targets, GTarget::Reference) && !hit.context.hasFlag(GNodeFlag::HighlightOnly);
    offerAs(targets, hit.node, std::move(pick));
    // `gpick` still holds the `reference` and `lastNode` set above, and the picks of the ends take
    // them over.
    if (hasAny(targets, GTarget::Reference))
        reportEnds(hit, gpick, admission);
}

void GPicker::reportEnds(const NodeHit& hit, GPick gpick, const Admission& admission)
{
    const GCurve* curve = hit.node->as<GCurve>();
    if (!curve)
        return;
    const auto [start, end] = curve->getEnds();
    for (const auto& [place, parameter] : {std::pair(start, 0.0), std::pair(end, 1.0)}) {
        gpick.point = hit.context.trf.transformPoint(place);
        // The distance is measured on the page, as the tolerance is, and scaled by the pixel size
        // only afterwards, to match the offsets from `gpickOf`.
        const UV offset = placeOnPage(m_view, gpick.point) - m_corner;
        if (offset.length() > GView::pickTolerance)
            continue;
        gpick.target = GTarget::Reference;
        gpick.specialPoint = true;
        gpick.cursorOffset = offset * m_view.pixelSizeAt(gpick.point);
        // The curve has a tag here: `report` strips `Reference` from nodes without one.
        Pick pick(hit.id, curve->tag());
        pick.setParameter(parameter);
        pick.setPoint(gpick.point);
        offer(std::move(pick), gpick, admission);
    }
}

void GPicker::offer(Pick pick, GPick gpick, const Admission& admission)
{
    if (!gpick.isControl() && !admission.admitsPick(pick, gpick.point))
        return;
    // Must come before the search below, which compares with picks that are already completed.
    if (!gpick.isControl())
        admission.complete(pick);
    // Looks back only over the latest picks of the same element. The id is taken from the graphics
    // pick, because `complete` may have put another element in front of the pick. A better hit
    // replaces the old one in its place, so the order stays.
    for (std::size_t i = m_picks.size(); i-- > 0 && m_gpicks[i].elemId == gpick.elemId;) {
        if (m_picks[i] != pick || m_gpicks[i].isControl() != gpick.isControl())
            continue;
        if (isBetterHit(gpick, m_gpicks[i])) {
            m_picks[i] = std::move(pick);
            m_gpicks[i] = std::move(gpick);
        }
        return;
    }
    m_picks.push_back(std::move(pick));
    m_gpicks.push_back(std::move(gpick));
}

// Target, last node and reference are left for `report` to fill in.
GPick GPicker::gpickOf(const NodeHit& hit) const
{
    return {.elemId = hit.id,
            .rep = hit.entry->rep,
            .trf = hit.context.trf,
            .point = hit.point,
            .depth = hit.page.z,
            .cursorOffset = (UV{hit.page.x, hit.page.y} - m_corner) * m_view.pixelSizeAt(hit.point),
            .interior = hit.interior && !hit.control};
}

bool GPicker::hasEnough(std::size_t elementCount) const
{
    const int limit = m_filter ? m_filter->maxElementPicks() : PickFilter::unlimitedPicks;
    // With a limit of 2, counts 0 and 1 go on and 2 stops. `cmp_greater_equal` compares the
    // unsigned count with the signed limit without converting either.
    return limit != PickFilter::unlimitedPicks && std::cmp_greater_equal(elementCount, limit);
}

} // namespace tlv
