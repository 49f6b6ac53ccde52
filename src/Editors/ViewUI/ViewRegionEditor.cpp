/*
 * Moves one side or the offset of a viewer's crop region, chosen by the last tag of the pick. The
 * first mouse move only fixes the start point; later moves work out a layout from the viewer's
 * stored one and draw it as a temporary preview, leaving the viewer itself unchanged. Releasing
 * the button works the layout out once more, stores it in the viewer and regenerates the document.
 * The viewer is kept as an id and looked up again for each move and release, and a lookup that
 * finds none gives NoChange.
 */
#include "ViewRegionEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Controls/ViewRegionControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Views/Viewer.h"

#include <utility>

namespace tlv {
namespace {

constexpr ResourceId boundPrompt{"String_Talvo_ViewerMoveRegionBound", 7646};
constexpr ResourceId offsetPrompt{"String_Talvo_ViewerMoveRegionOffset", 7671};
constexpr ResourceId failedChange{"String_Talvo_ViewerRegionFailed"};

/// The bound and side that a side grip moves.
struct GripBound {
    RegionGrip grip;
    int bound;
    int side;
};

// The offset grip has no row here, so boundOf returns null for it and callers go on to ask
// isOffsetGrip.
constexpr GripBound gripBounds[] = {
    {RegionGrip::Top, BoundedSpace::verticalAxis, static_cast<int>(BoundedSpace::Side::High)},
    {RegionGrip::Bottom, BoundedSpace::verticalAxis, static_cast<int>(BoundedSpace::Side::Low)},
    {RegionGrip::Right, BoundedSpace::horizontalAxis, static_cast<int>(BoundedSpace::Side::High)},
    {RegionGrip::Left, BoundedSpace::horizontalAxis, static_cast<int>(BoundedSpace::Side::Low)},
};

const GripBound* boundOf(int controlTag)
{
    for (const GripBound& entry : gripBounds) {
        if (static_cast<int>(entry.grip) == controlTag)
            return &entry;
    }
    return nullptr;
}

bool isOffsetGrip(int controlTag)
{
    return controlTag == static_cast<int>(RegionGrip::Offset);
}

} // namespace

// The initializers test viewer for null because they run before the assertion in the body. A pick
// without depth leaves the region at -1.
ViewRegionEditor::ViewRegionEditor(Viewer* viewer, const Pick& pick)
    : m_viewerId(viewer ? viewer->getId() : ElementId()),
      m_document(viewer ? viewer->getDocument() : nullptr),
      m_controlTag(pick.getLastTag()),
      m_region(pick.depth() > 0 ? pick.getTag(1) : -1)
{
    fatalAssert(viewer != nullptr);
    m_layout.clear();
    m_layout = viewer->getViewLayout();
}

Viewer* ViewRegionEditor::viewer() const
{
    return m_document ? m_document->getElement<Viewer>(m_viewerId) : nullptr;
}

ResourceId ViewRegionEditor::statusPrompt() const
{
    if (boundOf(m_controlTag))
        return boundPrompt;
    return isOffsetGrip(m_controlTag) ? offsetPrompt : ResourceId("", -1);
}

// The whole delta from the start point is applied to a fresh copy of the stored layout, so moves
// do not add up: a drag from x = 10 over 12 to 15 applies 2 and then 5, not 7. A tag that is no
// known grip returns the copy unchanged.
ViewLayout ViewRegionEditor::draggedLayout(const XYZ& point) const
{
    const Viewer* dragged = viewer();
    if (!dragged)
        return {};
    ViewLayout layout = dragged->getViewLayout();
    const XYZ delta = point - m_startPoint;
    if (const GripBound* entry = boundOf(m_controlTag))
        dragged->moveViewRegionBound(m_region, entry->bound, entry->side, delta, layout);
    else if (isOffsetGrip(m_controlTag))
        dragged->moveViewRegionOffset(m_region, delta, layout);
    return layout;
}

EditorResult ViewRegionEditor::onLoadEditor()
{
    return viewer() ? EditorResult::Continue : EditorResult::NoChange;
}

EditorResult ViewRegionEditor::onMouseMove(MouseEvent* event)
{
    // The old preview goes first, so that none stays on display when the viewer is missing.
    giveTmpDrawListToUndrawList();
    const Viewer* dragged = viewer();
    if (!dragged)
        return EditorResult::NoChange;
    if (std::exchange(m_firstMove, false)) {
        m_startPoint = event->point;
        return EditorResult::Continue;
    }
    m_layout = draggedLayout(event->point);
    auto preview = std::make_shared<GElement>(GObjectType::Annotation);
    buildViewerGraphic(*preview, *dragged, m_layout, true);
    lendToTmpDrawList(std::move(preview));
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult ViewRegionEditor::onLButtonDown(MouseEvent*)
{
    return EditorResult::Continue;
}

EditorResult ViewRegionEditor::onLButtonUp(MouseEvent* event)
{
    giveTmpDrawListToUndrawList();
    Viewer* dragged = viewer();
    if (!dragged)
        return EditorResult::NoChange;
    // Without a move there is no start point yet; taking the release point gives the drag zero
    // length.
    if (m_firstMove)
        m_startPoint = event->point;
    // Worked out from the release point, which may differ from that of the last preview.
    m_layout = draggedLayout(event->point);
    dragged->setViewLayout(m_layout);
    dragged->markTouched();
    if (failed(m_document->regenerate(RegenerateOptions("ViewRegionEditor::onLButtonUp")))) {
        stdMessageBox(failedChange);
        return EditorResult::NoChange;
    }
    m_document->updateAllViews(ViewUpdate::Everything);
    return EditorResult::Finished;
}

// Nothing is written to the viewer before the release, so taking back the preview is enough.
void ViewRegionEditor::onAbortEditor()
{
    giveTmpDrawListToUndrawList();
}

std::shared_ptr<Editor> makeViewRegionEditor(Viewer* viewer, const Pick& pick)
{
    return std::make_shared<ViewRegionEditor>(viewer, pick);
}

} // namespace tlv
