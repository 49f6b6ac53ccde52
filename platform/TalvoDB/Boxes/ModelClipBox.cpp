/*
 * Bounds what a 3D view shows by an upright box, and draws that box as dashed lines. The box
 * belongs to its view through the owner id, by which findIn() gets from the view to the box. Clip
 * planes and drawn edges both come from the geometry in BoxBase, so they follow each push of a
 * face and each turn.
 */
#include "ModelClipBox.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<ModelClipBox> modelClipBoxFactory;

constexpr GStyle clipBoxStyle{.line = Color::rgb(0x4d6a8a), .pattern = LinePattern::Dashed};

} // namespace

ElementId ModelClipBox::getCategoryIdStatic()
{
    return CAT_SectionBox;
}

const ModelClipBox* ModelClipBox::findIn(const DBView& view)
{
    // Goes through the clip boxes of the whole document; the first one owned by this view is the
    // answer.
    for (const ElementId id : view.getDocument()->idsOf<ModelClipBox>()) {
        if (const auto* box = view.linked<ModelClipBox>(id); box->getOwnerDBViewId() == view.getId())
            return box;
    }
    return nullptr;
}

ModelClipBox::ModelClipBox(ElementId view, const Outline& bounds) : BoxBase(bounds)
{
    setCategoryId(getCategoryIdStatic());
    setOwnerDBView(view);
}

Arr<Plane> ModelClipBox::getClipPlanes() const
{
    // getFace() has normals that point outwards, so they are negated here. The planes keep the
    // order of the face numbers.
    Arr<Plane> planes;
    for (int face = 0; face < BoxProperties::faceCount; ++face)
        planes.push_back({getFace(face).origin, -getFace(face).normal});
    return planes;
}

GRepPtr ModelClipBox::createGraphics(const DBView&) const
{
    // Edges of the box from -1 to 1 go through one transform, which brings in size, turn and place
    // together.
    const Trf toModel = getUnitBoxTrf();
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(clipBoxStyle);
    for (const Edge& edge : Geometry::box({{-1, -1, -1}, {1, 1, 1}}).edges)
        rep->add<GLine>(toModel.transformPoint(edge.start), toModel.transformPoint(edge.end));
    return rep;
}

} // namespace tlv
