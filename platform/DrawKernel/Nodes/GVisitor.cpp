/*
 * Walks a tree depth first and hands each drawable node to a hook along with its accumulated
 * context. `traverse` merges a node's own style and flags into the context, and `visit` then asks
 * `enter` and dispatches on the type. Sub-nodes, fillings and symbols go back through `traverse`,
 * so that their own style and flags count too.
 */
#include "GVisitor.h"

#include "GCurve.h"
#include "GFace.h"
#include "GGroup.h"
#include "GInstance.h"
#include "GPoint.h"
#include "GText.h"

namespace tlv {

void GVisitor::traverse(const GNode& node, const GContext& outer)
{
    // With nothing to merge, the outer context is passed on without a copy.
    if (!node.style() && !node.flags())
        return visit(node, outer);
    visit(node, {outer.trf, node.style().value_or(outer.style), outer.flags | node.flags()});
}

void GVisitor::visit(const GNode& node, const GContext& context)
{
    if (!enter(node, context))
        return;

    switch (node.getGNodeType()) {
    case GNodeType::Point:
        return visitPoint(static_cast<const GPoint&>(node), context);
    case GNodeType::Curve:
        return visitLines(node, static_cast<const GCurve&>(node).points(), context);
    case GNodeType::Edge: {
        const Edge& edge = static_cast<const GEdge&>(node).edge();
        const XYZ ends[] = {edge.start, edge.end};
        return visitLines(node, ends, context);
    }
    case GNodeType::Face: {
        const auto& face = static_cast<const GFace&>(node);
        visitTriangles(node, face.mesh(), context);
        if (const GNode* filling = face.getForegroundFilling())
            traverse(*filling, context);
        return;
    }
    case GNodeType::PolyMesh:
        return visitTriangles(node, static_cast<const GPolyMesh&>(node).mesh(), context);
    case GNodeType::Text:
        return visitText(static_cast<const GText&>(node), context);
    case GNodeType::Group:
    case GNodeType::BRep:
        for (const GNodePtr& subNode : static_cast<const GGroup&>(node).subNodes())
            traverse(*subNode, context);
        return;
    case GNodeType::Instance: {
        const auto& instance = static_cast<const GInstance&>(node);
        // The instance's transform applies first and the outer one after it: with shifts of 5 and
        // 10 along x, a symbol's point at 1 lands at 16.
        const GContext inner{context.trf * instance.getTrf(), context.style, context.flags};
        if (enterInstance(instance, inner))
            traverse(*instance.symbol(), inner);
        return;
    }
    }
}

} // namespace tlv
