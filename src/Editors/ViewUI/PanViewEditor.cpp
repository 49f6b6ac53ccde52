/*
 * Pans a view by dragging. A press opens a transaction and remembers the camera, moves shift the
 * view temporarily, and the release saves and commits the shift. Each drag is a transaction of its
 * own inside a group that opens on loading and is merged when the editor is destroyed.
 */
#include "PanViewEditor.h"

#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"
#include "ViewChanges.h"

namespace tlv {

PanViewEditor::~PanViewEditor()
{
    // A drag still in progress is rolled back first, so that the group merges finished pans only.
    abandon();
    if (m_pans.hasStarted())
        m_pans.assimilate();
}

ResourceId PanViewEditor::statusPrompt() const
{
    return ResourceId("ID_VIEW_PAN_ACTIVE");
}

ResourceId PanViewEditor::getCursorImpl() const
{
    return ResourceId("IDC_CUR_DYN_DOLLY");
}

EditorResult PanViewEditor::onLoadEditor()
{
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->setNavBarPanActiveViewSelected(true);
    m_pans.start(TransactionIdentity(), getADocument());
    return EditorResult::Continue;
}

EditorResult PanViewEditor::onLButtonDown(MouseEvent* event)
{
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->beginRecordHistory();
    // A second press while a pan is still open moves the anchor but keeps the first camera, so
    // abandoning goes back to the true start.
    if (!m_pan.hasStarted()) {
        startViewTransaction(m_pan, TransactionIdentity(), *getADocument(), ResourceId("String_Talvo_PanView"));
        m_cameraAtPress = getDBView()->getCurrentCamera();
    }
    m_anchor = event->point;
    return EditorResult::Continue;
}

/// A temporary change, which the sheet shows without drawing the viewport again.
void PanViewEditor::panTo(const XYZ& point)
{
    // The camera moves against the cursor: from anchor (10, 0, 0) to point (12, 0, 0) it goes by
    // (-2, 0, 0).
    if (Viewer* viewer = getDBView()->getViewer())
        viewer->dolly(m_anchor - point);
    getCanvasInterface()->refresh();
}

EditorResult PanViewEditor::onMouseMove(MouseEvent* event)
{
    if (m_pan.hasStarted())
        panTo(event->point);
    return EditorResult::Continue;
}

EditorResult PanViewEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_pan.hasStarted())
        return EditorResult::Continue;
    panTo(event->point);
    DBView& view = *getDBView();
    view.saveTempViewChanges();
    // There may be no active viewport, or it may show another view; then no crop is adjusted.
    if (Viewport* viewport = getADocument()->getElement<Viewport>(getCanvas()->getActiveViewport());
        viewport && viewport->getDBViewId() == view.getId())
        viewport->keepCropInPlace(*m_cameraAtPress);
    if (!regenerateAndCommit(m_pan, "PanViewEditor::onLButtonUp")) {
        onAbortEditor();
        return EditorResult::Cancelled;
    }
    // Cleared only after the commit, since a failed one needs it to move the camera back. Once it
    // is empty, abandon() leaves the finished pan alone.
    m_cameraAtPress.reset();
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->endRecordHistory();
    return EditorResult::Continue;
}

void PanViewEditor::abandon()
{
    if (m_pan.hasStarted())
        m_pan.rollBack();
    DBView* view = m_cameraAtPress ? getDBView() : nullptr;
    // The camera is put back explicitly, because the drag changed it only temporarily, outside
    // what the rollback is relied on to restore.
    if (view)
        view->moveCamera(*m_cameraAtPress);
    m_cameraAtPress.reset();
}

void PanViewEditor::onAbortEditor()
{
    abandon();
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->setNavBarPanActiveViewSelected(false);
}

} // namespace tlv
