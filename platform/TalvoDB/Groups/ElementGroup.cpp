/*
 * Works out a group's graphics, location and movement from its members, which are looked up in the
 * document on each call. Graphics and location use the flattened leaves, so nested groups add what
 * they hold and not themselves, while a transform is handed the direct members only.
 */
#include "ElementGroup.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GElementGroup.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementTransform.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<ElementGroup> elementGroupFactory;

}

ElementGroup::ElementGroup(ElementId type)
{
    setCategoryId(CAT_SysModelGroups);
    setTypeId(type);
}

Arr<ElementId> ElementGroup::getMemberIds() const
{
    return getDocument() ? getDocument()->elements().membersOf(getId()) : Arr<ElementId>{};
}

Arr<const Element*> ElementGroup::leaves() const
{
    // An explicit stack replaces recursion. A group holding wall w and group B, where B holds door
    // d, yields w first and then d.
    Arr<const Element*> found;
    for (Arr<const ElementGroup*> pending{this}; !pending.empty();) {
        const Arr<ElementId> members = pending.back()->getMemberIds();
        pending.pop_back();
        for (const ElementId id : members) {
            const auto* nested = linked<ElementGroup>(id);
            if (!nested)
                found.push_back(linked(id));
            else if (nested != this) // A damaged file may put a group inside itself.
                pending.push_back(nested);
        }
    }
    return found;
}

GRepPtr ElementGroup::createGraphics(const DBView& view) const
{
    Arr<GElementGroup::Member> shown;
    for (const Element* member : leaves()) {
        if (view.admits(*member))
            shown.push_back({member->getId(), member->createGraphics(view)});
    }
    auto rep = std::make_shared<GElementGroup>(std::move(shown));
    // The outline is taken before the box is added, so the margin is measured from the members
    // alone. If nothing shown has an extent, the group has no graphics.
    const Outline members = rep->outline();
    if (members.isEmpty())
        return nullptr;

    GGroup& box = rep->addGroup(Styles::overhead);
    box.setFlag(GNodeFlag::Unpickable);
    for (const Edge& edge : Geometry::box(members.grown(view.fromPaper(1))).edges)
        box.add<GLine>(edge.start, edge.end);
    return rep;
}

std::optional<XYZ> ElementGroup::getLocation() const
{
    // The location is the middle of the box around the members' location points, not their
    // average: points at x 0, 2 and 10 give 5, not 4.
    Outline box;
    for (const Element* member : leaves()) {
        // What is carried, such as a tag on this very group, may take its place from the group's.
        const auto location = member->getCarrierId().isValid() ? std::nullopt : member->getLocation();
        if (location)
            box.add(*location);
    }
    return box.isEmpty() ? std::nullopt : std::optional(box.center());
}

void ElementGroup::transform(const Trf& trf)
{
    // The document is dereferenced here, so the group must already belong to one.
    transformElements(*getDocument(), getMemberIds(), trf);
}

} // namespace tlv
