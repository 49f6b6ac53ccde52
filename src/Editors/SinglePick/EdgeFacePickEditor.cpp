/*
 * Asks for an edge or a face of an element. The base class handles the press and looks up the
 * picked node in the element's geometry; `take` in the derived class then converts the node and
 * stores it for the caller.
 */
#include "EdgeFacePickEditor.h"

#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/PickedNode.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

GeometryPickEditor::GeometryPickEditor(GTarget target, Selection* highlight, const ResourceId& prompt)
    : m_highlight(highlight), m_prompt(prompt)
{
    setTarget(target);
}

EditorResult GeometryPickEditor::onLButtonDown(MouseEvent*)
{
    const Pick* pick = getCurrentCandidate();
    // A press on nothing keeps the editor waiting, whereas one on a candidate ends it even if the
    // geometry is not found.
    if (!pick)
        return EditorResult::Continue;
    const Element* element = getADocument()->getElement(pick->getElementId());
    const GRepPtr geometry = element ? element->getGRep() : nullptr;
    if (const auto picked = geometry ? findPickInGRep(*geometry, *pick) : std::nullopt)
        take(*picked);
    return EditorResult::Finished;
}

EdgePickEditor::EdgePickEditor(std::optional<Edge>* edge, Selection* highlight, const ResourceId& prompt)
    : GeometryPickEditor(GTarget::Edge, highlight, prompt), m_edge(edge)
{
}

void EdgePickEditor::take(const PickedNode& picked)
{
    // The node's edge is in local coordinates, so both ends are transformed: under a shift by 10
    // along x, an end at x = 2 is stored at x = 12.
    if (const auto* node = picked.node->as<GEdge>())
        *m_edge = Edge{{picked.trf.transformPoint(node->edge().start), picked.trf.transformPoint(node->edge().end)}};
}

FacePickEditor::FacePickEditor(std::optional<Face>* face, Selection* highlight, const ResourceId& prompt)
    : GeometryPickEditor(GTarget::Face, highlight, prompt), m_face(face)
{
}

void FacePickEditor::take(const PickedNode& picked)
{
    if (const auto* node = picked.node->as<GFace>())
        *m_face = node->face().transformed(picked.trf);
}

} // namespace tlv
