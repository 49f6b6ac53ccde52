/*
 * Shows the copied elements under the cursor and pastes them on a click. The preview and the paste
 * both take their shift from shiftTo, which keeps them in step; the preview adds the change of
 * level through rise, while the paste names the target level. Until a paste is committed, a click
 * leaves the editor running.
 */
#include "PasteEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Paste/CopiedElements.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoHost/Tools/ModelTool.h"
#include "TalvoUI/ModScope/ModScope.h"

namespace tlv {

PasteEditor::PasteEditor(std::shared_ptr<const CopiedElements> copied, PasteEditorCreationOptions options)
    : PickEditor(&m_walls), m_copied(std::move(copied)), m_options(options)
{
    setTarget(GTarget::Element);
    setPickFaceInterior(SelectFaceInteriors::EveryFace);
    // Picking is narrowed to walls only when something copied needs a host.
    if (m_copied->needsHost())
        m_walls.setCategory(CAT_Walls);
}

ResourceId PasteEditor::statusPrompt() const
{
    return m_copied->needsHost() ? ResourceId("IDS_PASTE_ON_WALL_PROMPT") : ResourceId("IDS_PASTE_PROMPT");
}

bool PasteEditor::isActionForbidden(AString* reason) const
{
    if (m_copied->fitsView(*getDBView()))
        return false;
    *reason = AString::loadString(ResourceId("IDS_PASTE_WRONG_VIEW"));
    return true;
}

double PasteEditor::rise() const
{
    // With the view's level at 10 and a base elevation of 4, the elements rise by 6. A view
    // without a plan range leaves their height alone.
    return getDBView()->getPlanRange() ? Level::elevationOf(*getDBView()) - m_copied->getBaseElevation() : 0;
}

XYZ PasteEditor::shiftTo(const MouseEvent& event) const
{
    const XYZ middle = m_copied->getOutline().center();
    if (const std::optional<XYZ> point = pointAtElevation(event, middle.z))
        return (*point - middle).withZ(0);
    // With no point at that height, the shift stays in the plane of the view: the part along the
    // line of sight is removed. For direction (0, 1, 0), an offset of (4, 7, 2) becomes (4, 0, 2).
    // This needs a direction of length 1.
    const XYZ offset = event.point - middle;
    return offset - event.direction * offset.dot(event.direction);
}

GRepPtr PasteEditor::createPreview(const XYZ& shift) const
{
    const Trf placement = Trf::translation(shift + XYZ{0, 0, rise()});
    auto preview = std::make_shared<GRep>();
    // Without a picture for this view, the frame alone is shown.
    if (const GNodePtr picture = m_copied->getPicture(*getDBView()))
        preview->add<GInstance>(picture, placement);

    const Outline box = m_copied->getOutline().transformed(placement).grown(getDBView()->fromPaper(1));
    GGroup& frame = preview->addGroup(Styles::overhead);
    for (const Edge& edge : Geometry::box(box).edges)
        frame.add<GLine>(edge.start, edge.end);
    return preview;
}

EditorResult PasteEditor::onMouseMove(MouseEvent* event)
{
    // The previous preview is withdrawn first; otherwise one would be left behind at each move.
    giveTmpDrawListToUndrawList();
    lendToTmpDrawList(createPreview(shiftTo(*event)));
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult PasteEditor::onLButtonUp(MouseEvent* event)
{
    const DBView& view = *getDBView();
    const Pick* wall = getCurrentCandidate();
    const PasteTarget target{.view = view,
                             .level = view.getPlanRange() ? view.getLevelId() : ElementId(),
                             .shift = shiftTo(*event),
                             .host = wall ? wall->getElementId() : ElementId(),
                             .preserve = m_options.preserve};
    // A line of sight that is almost level can meet the elevation extremely far away, so overlong
    // shifts are ignored.
    if (!m_copied->fitsView(view) || target.shift.length() > longestLength)
        return EditorResult::Continue;

    Transaction transaction(TransactionIdentity(), getADocument(), Cmd::Paste);
    // On failure the editor stays active, and the user can click elsewhere.
    if (failed(m_copied->paste(target)) || transaction.commit() != TransactionStatus::Committed)
        return EditorResult::Continue;
    ModScope::resetSelectionForPaste(getADocument(), getDBViewId(), getGView());
    return EditorResult::Finished;
}

} // namespace tlv
