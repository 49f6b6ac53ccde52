/*
 * Keeps solids, meshes, curves and points as plain lists in an element and draws them from there.
 * Content arrives through setShape, which replaces all four lists, or through addSolid and
 * setMeshes, which touch one list each; getGRep then builds the graphics afresh from the lists on
 * each call. The visitFields functions carry the same lists to and from a stored model and check
 * mesh indices on loading. The GUID of an import is a string in the shape itself, which
 * ImportOrLinkGUIDDataCell reads and writes as a friend.
 */
#include "FreeShape.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/SolidGraphics.h"
#include "TalvoDB/Graphics/Styles.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<FreeShape> freeShapeFactory;

// Solids and meshes share this colour; curves and points take the symbolic style instead.
constexpr Color freeShapeColor = Color::rgb(0xb0a89c);

} // namespace

// An id that the built-in table does not know counts as invalid, as do subcategories and
// categories of another type than Model.
bool FreeShape::isValidCategoryId_(ElementId category)
{
    const Category* found = CategoryTable::builtIn().getCategory(category);
    return found && found->getCategoryType() == CategoryType::Model && !found->isSubcategory();
}

/// A mesh whose triangles name a vertex it lacks is refused.
void visitFields(FieldVisitor& visit, Mesh& mesh)
{
    // The vertices go first, since the check of the corners below needs their count.
    visit("vertices", mesh.vertices);
    // Triangles are stored as one flat list, three corners each. The corners are signed and 64
    // bits wide, so that a negative or oversized index is seen as such before it is narrowed to 32
    // bits.
    Arr<std::int64_t> corners;
    if (!visit.isLoading())
        for (const Mesh::Triangle& triangle : mesh.triangles)
            corners.insert(corners.end(), triangle.begin(), triangle.end());
    visit("triangles", corners);
    if (!visit.isLoading())
        return;
    const auto vertexCount = static_cast<std::int64_t>(mesh.vertices.size());
    // With 4 vertices, the corners 0 1 2 0 2 3 pass and make two triangles; a corner of 4 or -1,
    // or a list of five corners, does not. An empty list passes.
    const bool sound = corners.size() % 3 == 0 && std::ranges::all_of(corners, [vertexCount](std::int64_t corner) {
                           return corner >= 0 && corner < vertexCount;
                       });
    visit.require(sound, "triangles");
    // The old triangles go even when the list is refused, so none is left that could name a vertex
    // missing from the newly loaded ones.
    mesh.triangles.clear();
    if (!sound)
        return;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        mesh.triangles.push_back({static_cast<std::uint32_t>(corners[i]), static_cast<std::uint32_t>(corners[i + 1]),
                                  static_cast<std::uint32_t>(corners[i + 2])});
}

void visitFields(FieldVisitor& visit, FreeShapeCurve& curve)
{
    visit("points", curve.points);
    visit("tag", curve.tag);
}

FreeShape* FreeShape::createElement(ADocument& document, ElementId category, const AString& firstId,
                                    const AString& secondId)
{
    // Checked before anything is made, so a refused category leaves the document as it was.
    if (!isValidCategoryId_(category))
        return nullptr;
    // The fields are set directly, without modify or an Edit, because the shape belongs to no
    // document yet. The document then takes ownership, and the pointer returned is looked up by
    // the new id.
    auto shape = std::make_unique<FreeShape>();
    shape->setCategoryId(category);
    shape->m_externalId = firstId;
    shape->m_externalSource = secondId;
    return document.getElement<FreeShape>(document.addElement(std::move(shape)));
}

void FreeShape::setShape(const Arr<const ShapeNode*>& nodes)
{
    // The edit opens before the first list is cleared and lasts until the function returns, so
    // clearing and refilling fall within one edit.
    const Edit edit(*this);
    m_solids.clear();
    m_meshes.clear();
    m_curves.clear();
    m_points.clear();
    // A lambda cannot name itself, so it is handed itself as a parameter in order to descend into
    // groups.
    const auto take = [this](const ShapeNode& node, const auto& self) -> void {
        switch (node.kind) {
        case ShapeNodeClass::Geometry:
            m_solids.push_back(node.solid);
            break;
        case ShapeNodeClass::PolyMesh:
            m_meshes.push_back(node.mesh);
            break;
        case ShapeNodeClass::Curve:
            m_curves.push_back({node.points, node.tag});
            break;
        case ShapeNodeClass::Point:
            // The points of all point nodes run together into one list; which node a point came
            // from is not kept.
            m_points.insert(m_points.end(), node.points.begin(), node.points.end());
            break;
        case ShapeNodeClass::Group:
            // Groups are flattened depth first: their contents join the same four lists, and the
            // nesting is lost. Empty entries are skipped.
            for (const Owner<ShapeNode>& sub : node.subNodes) {
                if (sub)
                    self(*sub, self);
            }
            break;
        // Text has no list to go to and is dropped.
        case ShapeNodeClass::Text:
            break;
        }
    };
    for (const ShapeNode* node : nodes) {
        if (node)
            take(*node, take);
    }
}

void FreeShape::addSolid(const Geometry& solid)
{
    const Edit edit(*this);
    m_solids.push_back(solid);
}

void FreeShape::setMeshes(Arr<Mesh> meshes)
{
    const Edit edit(*this);
    m_meshes = std::move(meshes);
}

void FreeShape::setExternalIdentity(const AString& id, const AString& source)
{
    modify(m_externalId, id);
    modify(m_externalSource, source);
}

std::shared_ptr<const GRep> FreeShape::getGRep() const
{
    // A shape without content has no graphics at all, rather than an empty node.
    if (m_solids.empty() && m_meshes.empty() && m_curves.empty() && m_points.empty())
        return nullptr;
    auto rep = std::make_shared<GElement>();
    // Running tag that numbers solids, then meshes, then points. If the solids leave it at 6, two
    // meshes get 6 and 7 and the first point gets 8. Changing the order of these steps changes the
    // tags.
    int tag = 0;
    for (const Geometry& solid : m_solids)
        tag = addShadedSolid(*rep, solid, {freeShapeColor}, tag);
    if (!m_meshes.empty()) {
        GGroup& surfaces = rep->addGroup(Styles::surface(freeShapeColor));
        for (const Mesh& mesh : m_meshes)
            surfaces.add<GPolyMesh>(mesh).setTag(tag++);
    }
    if (!m_curves.empty() || !m_points.empty()) {
        GGroup& lines = rep->addGroup(Styles::symbolic);
        // Curves keep the tag they were given and do not advance the running one.
        for (const FreeShapeCurve& curve : m_curves)
            lines.add<GPolyLine>(curve.points).setTag(curve.tag);
        for (const XYZ& point : m_points)
            lines.add<GPoint>(point).setTag(tag++);
    }
    return rep;
}

void FreeShape::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    // Fields are grouped by the format that introduced them; a shape loaded from an older format
    // keeps its empty defaults for the later groups.
    if (!visit.since(ModelFormat::v2))
        return;
    visit("solids", m_solids);
    visit("meshes", m_meshes);
    visit("externalId", m_externalId);
    visit("externalSource", m_externalSource);
    visit("importGUID", m_importGUID);
    if (!visit.since(ModelFormat::v4))
        return;
    visit("curves", m_curves);
    visit("points", m_points);
}

std::optional<GUIDvalue> ImportOrLinkGUIDDataCell::tryToRetrieveGUID(const Element& element)
{
    // Elements of other kinds, and shapes that never got a GUID, answer nothing.
    const auto* shape = kindCast<FreeShape>(&element);
    if (!shape || shape->m_importGUID.empty())
        return std::nullopt;
    return GUIDvalue::parse(shape->m_importGUID.utf8());
}

void ImportOrLinkGUIDDataCell::setGUID(Element& element, const GUIDvalue& guid)
{
    // An element of another kind is left alone without any report.
    if (auto* shape = kindCast<FreeShape>(&element))
        shape->modify(shape->m_importGUID, guid.asAString());
}

} // namespace tlv
