#pragma once

#include "DrawKernel/Nodes/GNode.h"
#include "ShapeKit/Trf.h"

#include <span>

namespace tlv {

class GInstance;
class GPoint;
class GText;
struct Mesh;

/// What holds for a node once the groups and instances around it are taken into account.
struct GContext {
    Trf trf; ///< From the node's coordinates to those in which the walk began.
    GStyle style;
    std::uint32_t flags = 0;

    bool hasFlag(GNodeFlag flag) const { return flags & static_cast<std::uint32_t>(flag); }
};

/// Walks a tree of nodes and sees it as the four things that can be drawn or hit: triangles, lines, points and text.
class GVisitor {
public:
    virtual ~GVisitor() = default;

    void traverse(const GNode& node, const GContext& outer = {});

protected:
    /// Called first for every node, whose own style and flags are in `context`. False skips it and all within it.
    virtual bool enter(const GNode&, const GContext&) { return true; }

    /// `context` has the transform of the symbol. False leaves the symbol unvisited.
    virtual bool enterInstance(const GInstance&, const GContext&) { return true; }

    /// A `GFace` or a `GPolyMesh`.
    virtual void visitTriangles(const GNode&, const Mesh&, const GContext&) {}
    /// A `GCurve` or a `GEdge`, as a chain of at least two points.
    virtual void visitLines(const GNode&, std::span<const XYZ>, const GContext&) {}
    virtual void visitPoint(const GPoint&, const GContext&) {}
    virtual void visitText(const GText&, const GContext&) {}

private:
    void visit(const GNode& node, const GContext& context);
};

} // namespace tlv
