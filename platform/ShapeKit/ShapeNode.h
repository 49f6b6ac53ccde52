#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "ShapeKit/Geometry.h"

#include <array>

namespace tlv {

/// The kinds of shape that geometry files hold.
enum class ShapeNodeClass { Geometry, PolyMesh, Group, Curve, Point, Text };

/// A shape as a geometry file holds it, with what ties it to a model: the elements that its parts were made for.
/// A group holds curves, points and texts, and may have a gap where a node is missing.
struct ShapeNode {
    ShapeNodeClass kind = ShapeNodeClass::Group;
    int tag = 0;

    Geometry solid;                      ///< Of a geometry.
    Arr<ElementId> faceCategories;       ///< Of a geometry: the category of each face, when it has them.
    Arr<ElementId> faceStyles;           ///< Of a geometry: the graphics style of each face, when it has them.
    Mesh mesh;                           ///< Of a mesh.
    std::array<ElementId, 3> meshRefs{}; ///< Of a mesh: its element, material and style.
    std::vector<XYZ> points;             ///< Of a curve, its chain; of a point, its position.
    ElementId reference;                 ///< Of a curve or point: the element it was made for.
    AString text;                        ///< Of a text.
    OwnerArr<ShapeNode> subNodes;        ///< Of a group; null where a node is missing.

    /// A deep copy.
    Owner<ShapeNode> clone() const;
    void attachSubNode(Owner<ShapeNode> node) { subNodes.push_back(std::move(node)); }
};

} // namespace tlv
