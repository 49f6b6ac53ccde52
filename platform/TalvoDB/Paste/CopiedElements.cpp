// Taking the snapshot. Pasting it is in CopiedElementsPaste.cpp.

#include "CopiedElements.h"

#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

/// The picture is drawn anew at every move of the mouse.
constexpr std::size_t mostElementsInPicture = 300;

// Follows hosts and groups down to any depth: a group brings its wall, and the wall its windows.
// Only an id that is new to the set is queued, so each is expanded once and the loop ends even if
// links form a circle.
Set<ElementId> withHostedAndMembers(const ADocument& document, Set<ElementId> ids)
{
    for (Arr<ElementId> pending(ids.begin(), ids.end()); !pending.empty();) {
        const ElementId id = pending.back();
        pending.pop_back();
        for (const auto& [holderId, link] : document.elements().dependentsOf(id)) {
            const Element& holder = *document.getElement(holderId);
            // Dependents that merely refer to the element in another way stay behind.
            const bool comesAlong = holder.getHostId() == id || holder.getGroupId() == id;
            if (comesAlong && CopiedElements::canCopy(holder) && ids.insert(holderId).second)
                pending.push_back(holderId);
        }
    }
    return ids;
}

} // namespace

bool takesAnnotations(const DBView& view)
{
    using enum ViewType;
    constexpr ViewType drawings[] = {Plan, Elevation, Section, Sheet, Drafting, Legend};
    return contains(drawings, view.getViewType());
}

// An element that links to a view other than its owner cannot be copied, since that view would not
// come along. The class must also have a factory.
bool CopiedElements::canCopy(const Element& element)
{
    const auto namesAnotherView = [&](const ElementLink& link) {
        return link.target != element.getOwnerDBViewId() && element.linked<DBView>(link.target);
    };
    // A clip box is part of its 3D view, and would make no sense in the drawings that take a view's own elements.
    return element.canBeMoved() && !element.isTransient() && !isKind<DBView>(&element) &&
           !isKind<ModelClipBox>(&element) && ElementFactoryBase::find(element.getClassName()) &&
           std::ranges::none_of(element.links(), namesAnotherView);
}

// Takes everything that a paste needs while the document is at hand: clones, types, level
// elevations, outline and picture. No later step of a paste reads the originals for these.
CopiedElements::CopiedElements(ADocument& document, const DBView* view, const Set<ElementId>& ids) : m_source(&document)
{
    const Set<ElementId> all = withHostedAndMembers(document, ids);
    for (const ElementId id : all) {
        const Element& original = *document.getElement(id);
        remember(original);
        // Checked against the widened set, so a window whose wall is copied with it needs no host.
        m_needsHost |= original.getHostId().isValid() && !all.contains(original.getHostId());
    }

    // The level of a plan is the base. In other views it is the lowest level that the copies are
    // on: with levels at 0 and 10 it is 0. Without levels the base stays 0.
    if (view && view->getPlanRange())
        m_baseElevation = Level::elevationOf(*view);
    else if (!m_levelElevations.empty())
        m_baseElevation =
            std::ranges::min_element(m_levelElevations, {}, [](const auto& level) { return level.second; })->second;
    takePicture(document, view);
}

void CopiedElements::remember(const Element& original)
{
    // The ids come in ascending order, so each belongs at the end of the map and the hint spares
    // the search.
    m_copies.emplace_hint(m_copies.end(), original.getId(), Copy{original.clone(), original.getLocation()});
    (original.isElementViewSpecific() ? m_hasAnnotations : m_hasModelElements) = true;
    if (const Level* level = original.linked<Level>(original.getLevelId()))
        m_levelElevations.emplace(level->getId(), level->getElevation());
    // Many copies can share a type, which is cloned once.
    if (const ElementType* type = original.getType(); type && !m_types.contains(type->getId()))
        m_types.emplace(type->getId(), type->clone());
}

void CopiedElements::takePicture(const ADocument& document, const DBView* view)
{
    auto picture = std::make_shared<GGroup>();
    for (const auto& [id, copy] : m_copies) {
        const GRepPtr rep = view ? view->getGRep_Impl(id) : document.getElement(id)->getGRep();
        // Graphics that show only on highlighting are left out; such an element, like one without
        // graphics, counts in the outline by its location if it has one.
        if (rep && !rep->hasFlag(GNodeFlag::HighlightOnly))
            picture->attachSubNode(rep);
        else if (copy.location)
            m_outline.add(*copy.location);
    }
    m_outline.add(picture->outline());
    // Gives the outline a point at the origin, so that it is never empty.
    if (m_outline.isEmpty())
        m_outline.add(XYZ());

    // Past the limit the picture is dropped and its view type stays Undefined, but the outline
    // above covers all copies.
    if (view && m_copies.size() <= mostElementsInPicture) {
        m_picture = std::move(picture);
        m_pictureViewType = view->getViewType();
    }
}

GNodePtr CopiedElements::getPicture(const DBView& view) const
{
    // The same elements look different in another kind of view, so the picture is offered only for
    // the kind it was taken in.
    return view.getViewType() == m_pictureViewType ? m_picture : nullptr;
}

bool CopiedElements::fitsView(const DBView& view) const
{
    // One suitable kind is enough; the paste itself leaves out the copies that the view cannot
    // take.
    return (m_hasModelElements && isModelViewType(view.getViewType())) || (m_hasAnnotations && takesAnnotations(view));
}

} // namespace tlv
