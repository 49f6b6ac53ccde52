#include "PanViewEditor.h"

#include "DrawKernel/View/CameraMoves.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewChanges.h"

namespace tlv {

PanViewEditor::~PanViewEditor()
{
    if (m_pan.hasStarted())
        m_pan.rollBack();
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
    if (!m_pan.hasStarted())
        startViewTransaction(m_pan, TransactionIdentity(), *getADocument(), ResourceId("String_Talvo_PanView"));
    m_anchor = event->point;
    return EditorResult::Continue;
}

EditorResult PanViewEditor::onMouseMove(MouseEvent* event)
{
    if (m_pan.hasStarted()) {
        // Saved at once, so that rolling back takes the pan back.
        DBView& view = *getDBView();
        view.moveCamera(moved(view.getCurrentCamera(), Trf::translation(m_anchor - event->point)), CameraChange::Saved);
        getCanvasInterface()->refresh();
    }
    return EditorResult::Continue;
}

EditorResult PanViewEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_pan.hasStarted())
        return EditorResult::Continue;
    onMouseMove(event);
    if (!regenerateAndCommit(m_pan, "PanViewEditor::onLButtonUp")) {
        onAbortEditor();
        return EditorResult::Cancelled;
    }
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->endRecordHistory();
    return EditorResult::Continue;
}

void PanViewEditor::onAbortEditor()
{
    if (m_pan.hasStarted())
        m_pan.rollBack();
    if (const auto engine = TalvoKestrixImpl::getActiveKestrix())
        engine->setNavBarPanActiveViewSelected(false);
}

} // namespace tlv
