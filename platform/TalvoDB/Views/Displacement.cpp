/*
 * Keeps the sets of elements that an exploded 3D view draws away from their true places, and the
 * dashed paths leading back there. Queries start at an element and walk its dependents to find its
 * set in one view; the offset is then summed up the chain of parent sets. `create` tests neither
 * the view type nor the elements, so `canElementsBeDisplaced` has to come first and also supplies
 * the parent. A path stores a set, an element, a curve tag and an end, and looks its anchor up
 * afresh whenever it is drawn.
 */
#include "Displacement.h"

#include "DBView.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<DisplacementElement> displacementElementFactory;
const ElementFactory<DisplacementPath> displacementPathFactory;

// The id is the negated number: 1152601 becomes ElementId(-1152601).
ParamSpec displacementParam(int number, const char* name)
{
    return {.id = ElementId(-number),
            .name = ResourceId(name),
            .storage = StorageType::Double,
            .group = ParamGroup::Constraints,
            .unit = UnitKind::Length};
}

const ParamDef displacementXParam(displacementParam(1152601, "Param_DisplacementX"));
const ParamDef displacementYParam(displacementParam(1152602, "Param_DisplacementY"));
const ParamDef displacementZParam(displacementParam(1152603, "Param_DisplacementZ"));

constexpr GStyle pathStyle{.line = Color::rgb(0x3c4650), .lineWeight = 1.5f, .pattern = LinePattern::Dashed};

/// Model categories whose elements are not parts of the building that an exploded view pulls apart.
constexpr ElementId fixedCategories[] = {CAT_Topography, CAT_TopographySurface, CAT_Site, CAT_CurtainGrids};

/// The elements that a wall carries along.
constexpr ElementId carriedCategories[] = {CAT_Doors, CAT_Windows};

// Relies on `create` taking elements out of the parent set: with one set per element and view, the
// first match is also the innermost.
const DisplacementElement* innermostSetOf(const DBView& view, ElementId element)
{
    const ADocument* document = view.getDocument();
    if (!document || !element.isValid())
        return nullptr;
    for (const auto& [holder, link] : document->elements().dependentsOf(element)) {
        const auto* set = document->getElement<DisplacementElement>(holder);
        // Dependents can be of other kinds, belong to another view, or hold a different link. A
        // child set depends on its parent through `m_parentId` without displacing it, so
        // membership is tested as well.
        if (set && set->getOwnerDBViewId() == view.getId() && set->getDisplacedElementIds().contains(element))
            return set;
    }
    return nullptr;
}

} // namespace

// Answers an invalid id, and changes nothing, when there is no document or no element. For a
// parent holding {A, B, C} and ids {B}, the new set holds {B} and the parent is left with {A, C}.
ElementId DisplacementElement::create(ADocument* document, const Set<ElementId>& ids, const XYZ& displacement,
                                      const DBView& view, const DisplacementElement* parent)
{
    if (!document || ids.empty())
        return {};
    auto& set = document->add<DisplacementElement>();
    // The owner view has to be set before the elements are, because `setDisplacedElementIds`
    // measures the extent in that view and skips it when there is none.
    set.setOwnerDBView(view.getId());
    set.setName(AString("Displacement Set"));
    set.modify(set.m_displacement, displacement);
    set.setDisplacedElementIds(ids);
    if (parent) {
        set.modify(set.m_parentId, parent->getId());
        // The parent comes in as const, so it is fetched again from the document to be changed.
        auto* writable = document->getElement<DisplacementElement>(parent->getId());
        Set<ElementId> remaining = writable->getDisplacedElementIds();
        for (const ElementId id : ids)
            remaining.erase(id);
        // Going through the setter also shrinks the parent's extent to the elements it keeps.
        writable->setDisplacedElementIds(remaining);
    }
    return set.getId();
}

ElementId DisplacementElement::getDisplacementElementId(const DBView& view, ElementId element)
{
    const DisplacementElement* set = innermostSetOf(view, element);
    return set ? set->getId() : ElementId();
}

// Tells membership only, whatever the explosion switch says; `getDisplacementInView` also asks for
// the switch.
bool DisplacementElement::isElementDisplacedInView(const DBView& view, ElementId element)
{
    return innermostSetOf(view, element) != nullptr;
}

XYZ DisplacementElement::getDisplacementInView(const DBView& view, ElementId element)
{
    if (!view.isExplodedViewMode())
        return {};
    const DisplacementElement* set = innermostSetOf(view, element);
    return set ? set->getAbsoluteDisplacement() : XYZ();
}

// The type is tested on the category itself, the exclusions on its top-level category, so
// subcategories of a fixed category are refused too. An unknown category is refused.
bool DisplacementElement::canCategoryBeDisplaced(ElementId category)
{
    const CategoryTable& table = CategoryTable::builtIn();
    const Category* found = table.getCategory(category);
    if (!found || found->getCategoryType() != CategoryType::Model)
        return false;
    const ElementId top = table.getTopLevelId(category);
    return std::ranges::find(fixedCategories, top) == std::end(fixedCategories);
}

// The null test stands first because the later ones dereference the element.
bool DisplacementElement::isAllowedAsDisplacedElement(const Element* element)
{
    return element && !element->isTransient() && !element->isElementViewSpecific() && !kindCast<DBView>(element) &&
           !kindCast<DisplacementElement>(element) && !kindCast<EditModeMgr>(element) &&
           canCategoryBeDisplaced(element->getCategoryId());
}

// Writes `parent` only on success, so on false the caller's value is untouched. On success it may
// receive an invalid id, which means that the new set has no parent.
bool DisplacementElement::canElementsBeDisplaced(const DBView& view, const Set<ElementId>& ids, ElementId* parent)
{
    const ADocument* document = view.getDocument();
    if (!document || ids.empty() || view.getViewType() != ViewType::ThreeD)
        return false;
    // The optional tells "no element looked at yet" from "the elements so far are in no set",
    // which is a valid answer held as an invalid id. With A in set S and B in none, `common` is S
    // when B answers an invalid id, and the two are refused.
    std::optional<ElementId> common;
    for (const ElementId id : ids) {
        if (!isAllowedAsDisplacedElement(document->getElement(id)))
            return false;
        const ElementId set = getDisplacementElementId(view, id);
        if (common && *common != set)
            return false;
        common = set;
    }
    // A set may not take every element of its parent: the parent would be left showing nothing.
    if (const auto* outer = document->getElement<DisplacementElement>(common.value_or(ElementId()))) {
        // With an outer set of {A, B}, ids {A, B} are refused and {A} passes. Elements in no set
        // find no outer set and skip this test.
        if (std::ranges::all_of(outer->getDisplacedElementIds(), [&](ElementId id) { return ids.contains(id); }))
            return false;
    }
    if (parent)
        *parent = common.value_or(ElementId());
    return true;
}

// Looks one level deep: what is hosted by a returned door or window is not followed. The element
// itself is not in the result, and nothing is displaced here; the caller adds the ids to its own.
Set<ElementId> DisplacementElement::getAdditionalElementsToDisplace(const ADocument* document, const DBView& view,
                                                                    ElementId element)
{
    Set<ElementId> carried;
    if (!document || !view.getDocument() || !document->getElement(element))
        return carried;
    for (const ElementId hosted : document->elements().hostedBy(element)) {
        const Element* inserted = document->getElement(hosted);
        if (inserted && std::ranges::find(carriedCategories, inserted->getCategoryId()) != std::end(carriedCategories))
            carried.insert(hosted);
    }
    return carried;
}

// Every change of membership in this class goes through here, so that `m_extent` is measured again
// with it. Without an owner view the extent keeps its former value.
void DisplacementElement::setDisplacedElementIds(const Set<ElementId>& ids)
{
    modify(m_displaced, ids);
    if (const auto* view = linked<DBView>(getOwnerDBViewId()))
        updateExtent(*view);
}

// An element that is not in the set itself, such as one in a child set, leaves everything
// unchanged, and the extent is not measured again.
void DisplacementElement::removeDisplacedElement(const Element& element)
{
    if (!m_displaced.contains(element.getId()))
        return;
    Set<ElementId> remaining = m_displaced;
    remaining.erase(element.getId());
    setDisplacedElementIds(remaining);
}

// Measures from the graphics that the elements make for the view, without adding the displacement;
// whoever needs the drawn place adds `getAbsoluteDisplacement`. Missing elements and those without
// graphics add nothing. The box is rebuilt from nothing rather than grown, so it can shrink.
void DisplacementElement::updateExtent(const DBView& view)
{
    Outline extent;
    for (const ElementId id : m_displaced) {
        const Element* element = linked(id);
        if (const GRepPtr graphics = element ? element->createGraphics(view) : nullptr)
            extent.add(graphics->outline());
    }
    modify(m_extent, extent);
}

// Recurses through the child sets to any depth. It is needed because a parent gives up the
// elements that its children take: for {A, C} with a child {B} the answer is {A, B, C}.
Set<ElementId> DisplacementElement::getDisplacedElementIdsFromAllChildren() const
{
    Set<ElementId> all = m_displaced;
    for (const ElementId child : getChildIds()) {
        if (const auto* set = linked<DisplacementElement>(child))
            all.merge(set->getDisplacedElementIdsFromAllChildren());
    }
    return all;
}

const DisplacementElement* DisplacementElement::getParent() const
{
    return linked<DisplacementElement>(m_parentId);
}

// The dependents of a set also include its paths, which the kind test drops. Sorting makes the
// order depend on the ids alone, not on that of the links.
Arr<ElementId> DisplacementElement::getChildIds() const
{
    Arr<ElementId> children;
    const ADocument* document = getDocument();
    if (!document)
        return children;
    for (const auto& [holder, link] : document->elements().dependentsOf(getId())) {
        if (const auto* set = document->getElement<DisplacementElement>(holder); set && set->m_parentId == getId())
            children.push_back(holder);
    }
    std::ranges::sort(children);
    return children;
}

// A set moved by (1, 0, 0) inside a parent moved by (0, 0, 10) answers (1, 0, 10). Nothing is
// cached, so moving a parent shows in its children at the next call.
XYZ DisplacementElement::getAbsoluteDisplacement() const
{
    XYZ total = m_displacement;
    // The parents form a chain that creation cannot close; the bound guards against a damaged file.
    int depth = 0;
    // The set's own displacement plus those of at most 64 parents are added.
    constexpr int deepestNesting = 64;
    for (const DisplacementElement* set = getParent(); set && depth < deepestNesting; set = set->getParent(), ++depth)
        total = total + set->m_displacement;
    return total;
}

const ParamTable& DisplacementElement::parameters() const
{
    // Built once, at the first call, and shared by all sets; the bindings name member functions,
    // not one object. Each setter replaces one coordinate and keeps the other two.
    static const ParamTable table(
        Element::parameters(),
        {bindParam(displacementXParam, &DisplacementElement::getDisplacementX, &DisplacementElement::setDisplacementX),
         bindParam(displacementYParam, &DisplacementElement::getDisplacementY, &DisplacementElement::setDisplacementY),
         bindParam(displacementZParam, &DisplacementElement::getDisplacementZ,
                   &DisplacementElement::setDisplacementZ)});
    return table;
}

void DisplacementElement::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("displaced", m_displaced);
    visit("extent", m_extent);
    visit("displacement", m_displacement);
    // Of these fields only the parent is visited with a link flag, the one that ties a child's
    // life to its parent's.
    visit("parent", m_parentId, Link::DiesWith);
}

// The pick is tested before anything is added, so a refusal leaves no half-made path in the
// document. The path takes the owner view of its set.
ElementId DisplacementPath::create(ADocument* document, ElementId set, const Pick& pick, double endParameter)
{
    const auto* displacement = document ? document->getElement<DisplacementElement>(set) : nullptr;
    if (!displacement || !isValidReference(*displacement, pick))
        return {};
    auto& path = document->add<DisplacementPath>();
    path.setOwnerDBView(displacement->getOwnerDBViewId());
    path.setAnchorPoint(*displacement, pick, endParameter);
    return path.getId();
}

// A negative tag names no node, so graphics are not even made for it; this also covers a path
// whose `m_curveTag` is still -1. A node that is neither a curve nor an edge, such as a face,
// answers nothing.
std::optional<std::pair<XYZ, XYZ>> DisplacementPath::getPickedCurveEnds(const DBView& view, const Pick& pick)
{
    const ADocument* document = view.getDocument();
    const Element* element = document ? document->getElement(pick.getElementId()) : nullptr;
    const GRepPtr graphics = element && pick.getLastTag() >= 0 ? element->createGraphics(view) : nullptr;
    const GNode* node = graphics ? graphics->findNode(pick.getLastTag()) : nullptr;
    if (const auto* curve = node ? node->as<GCurve>() : nullptr)
        return curve->getEnds();
    if (const auto* edge = node ? node->as<GEdge>() : nullptr)
        return std::pair(edge->edge().start, edge->edge().end);
    return std::nullopt;
}

// Only the set's own elements count; one that has moved to a child set is no longer valid here.
bool DisplacementPath::isValidReference(const DisplacementElement& set, const Pick& pick)
{
    const ADocument* document = set.getDocument();
    const auto* view = document ? document->getElement<DBView>(set.getOwnerDBViewId()) : nullptr;
    return view && set.getDisplacedElementIds().contains(pick.getElementId()) &&
           getPickedCurveEnds(*view, pick).has_value();
}

void DisplacementPath::setAnchorPoint(const DisplacementElement& set, const Pick& pick, double endParameter)
{
    modify(m_setId, set.getId());
    modify(m_elementId, pick.getElementId());
    modify(m_curveTag, pick.getLastTag());
    // Snaps to an end: 0.3 is stored as 0 and 0.5 as 1. `getAnchorPoint` splits at the same value.
    modify(m_endParameter, endParameter < 0.5 ? 0.0 : 1.0);
}

std::optional<XYZ> DisplacementPath::getAnchorPoint(const DBView& view) const
{
    // The pick is rebuilt from the stored ids, so the anchor follows the element's present
    // geometry as long as the curve keeps its tag.
    const std::optional<std::pair<XYZ, XYZ>> ends = getPickedCurveEnds(view, Pick(m_elementId, m_curveTag));
    if (!ends)
        return std::nullopt;
    return m_endParameter < 0.5 ? ends->first : ends->second;
}

std::shared_ptr<const GRep> DisplacementPath::createGraphics(const DBView& view) const
{
    const std::optional<XYZ> anchor = getAnchorPoint(view);
    const auto* set = linked<DisplacementElement>(m_setId);
    // A displacement shorter than the tolerance would give a line without length, so nothing is
    // drawn, as in a view that is not exploded.
    if (!anchor || !set || !view.isExplodedViewMode() || set->getAbsoluteDisplacement().length() < lengthTolerance)
        return nullptr;
    auto rep = std::make_shared<GElement>();
    // `getAnchorPoint` gives the true place, so the offset is added at one end only: an anchor at
    // (0, 0, 0) moved by (0, 0, 10) gives a line from (0, 0, 10) to (0, 0, 0).
    rep->add<GLine>(*anchor + set->getAbsoluteDisplacement(), *anchor).setStyle(pathStyle).setTag(0);
    return rep;
}

void DisplacementPath::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    // Unlike a set's link to its parent, both links of a path are also marked `Follows`.
    visit("set", m_setId, Link::DiesWith | Link::Follows);
    visit("element", m_elementId, Link::DiesWith | Link::Follows);
    visit("curve", m_curveTag);
    visit("end", m_endParameter);
}

// The fact stores that the explosion is off, hence the negation. Other view types answer false
// whatever the fact holds.
bool DBView::isExplodedViewMode() const
{
    return getViewType() == ViewType::ThreeD && !fact(viewExplosionOff);
}

// Does nothing outside 3D views, so the fact is not written where it would have no effect.
void DBView::toggleExplodedViewMode()
{
    if (getViewType() == ViewType::ThreeD)
        setFact(viewExplosionOff, !fact(viewExplosionOff));
}

} // namespace tlv
