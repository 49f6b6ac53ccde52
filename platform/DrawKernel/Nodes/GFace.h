#pragma once

#include "DrawKernel/Nodes/GNode.h"
#include "ShapeKit/Face.h"

namespace tlv {

/// An edge of a solid.
class GEdge : public GNode {
public:
    explicit GEdge(const Edge& edge) : m_edge(edge) {}

    GNodeType getGNodeType() const override { return GNodeType::Edge; }
    Outline outline() const override { return Outline::between(m_edge.start, m_edge.end); }

    const Edge& edge() const { return m_edge; }

private:
    Edge m_edge;
};

/// A filled planar face, seen from both sides. Its border is not drawn: edges are nodes of their own.
class GFace : public GNode {
public:
    explicit GFace(Face face) : m_face(std::move(face)), m_mesh(m_face.triangulate()), m_normal(m_face.normal()) {}

    GNodeType getGNodeType() const override { return GNodeType::Face; }
    Outline outline() const override { return m_face.outline(); }

    const Face& face() const { return m_face; }
    const Mesh& mesh() const { return m_mesh; }
    const XYZ& normal() const { return m_normal; }

    /// The pattern that lies on the face, if any; it is drawn along with it.
    const GNode* getForegroundFilling() const { return m_foregroundFilling.get(); }
    void setForegroundFilling(GNodePtr filling) { m_foregroundFilling = std::move(filling); }

private:
    Face m_face;
    Mesh m_mesh;
    XYZ m_normal;
    GNodePtr m_foregroundFilling;
};

/// A faceted surface without edges.
class GPolyMesh : public GNode {
public:
    explicit GPolyMesh(Mesh mesh) : m_mesh(std::move(mesh)) {}

    GNodeType getGNodeType() const override { return GNodeType::PolyMesh; }
    Outline outline() const override { return m_mesh.outline(); }

    const Mesh& mesh() const { return m_mesh; }

private:
    Mesh m_mesh;
};

} // namespace tlv
