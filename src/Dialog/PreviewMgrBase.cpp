#include "PreviewMgrBase.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Views/MFCDlgView.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

PreviewMgrBase::PreviewMgrBase(ADocument* document) : m_document(document) {}

PreviewMgrBase::~PreviewMgrBase() = default;

void PreviewMgrBase::createMFCDlgViewForView(ElementId viewId)
{
    if (!m_dlgParent || m_plateId == 0) {
        dbgWarn("The host dialog or palete is NULL, can't create dialog view");
        return;
    }
    if (!viewId.isValid())
        return;
    if (m_activeView)
        m_activeView->destroy();
    m_activeView = std::make_unique<MFCDlgView>();
    m_activeView->create(m_document, viewId, m_dlgParent, m_plateId);
}

void PreviewMgrBase::destroyPreview()
{
    if (m_activeView)
        m_activeView->destroy();
}

DBView* PreviewMgrBase::previewedView() const
{
    if (!m_activeView || !m_document)
        return nullptr;
    const ElementId id = m_activeView->getDBViewId();
    return id.isValid() ? m_document->getElement<DBView>(id) : nullptr;
}

void PreviewMgrBase::doHide(Arr<ElementId>& ids)
{
    DBView* view = previewedView();
    if (!view)
        return;
    for (const ElementId id : ids)
        view->hideElementTemporary(id);
    view->refreshTemporaryVisibility();
    if (succeeded(m_document->regenerate(RegenerateOptions("PreviewMgrBase::doHide"))))
        m_document->updateAllViews();
}

void PreviewMgrBase::doHilight(const Arr<ElementId>& ids)
{
    if (!previewedView())
        return;
    m_activeView->setAlarmHiliting(nullptr);
    auto highlighted = std::make_unique<Selection>();
    highlighted->setSelectedElements(ids);
    m_activeView->setAlarmHiliting(std::move(highlighted));
    if (succeeded(m_document->regenerate(RegenerateOptions("PreviewMgrBase::doHilight"))))
        m_document->updateAllViews();
}

void PreviewMgrBase::doIsolate(const Arr<ElementId>& ids)
{
    DBView* view = previewedView();
    if (!view || ids.empty())
        return;
    view->isolateElementsTemporary(Set<ElementId>(ids.begin(), ids.end()));
    m_document->regenerate(RegenerateOptions("PreviewMgrBase::doIsolate"));
}

void PreviewMgrBase::zoomFit()
{
    if (m_activeView)
        m_activeView->zoomFit();
}

void PreviewMgrBase::zoomInX2()
{
    if (m_activeView)
        m_activeView->zoomInX2();
}

void PreviewMgrBase::zoomOutX2()
{
    if (m_activeView)
        m_activeView->zoomOutX2();
}

void PreviewMgrBase::resizeView()
{
    if (m_activeView)
        m_activeView->resizeView(m_plateId);
}

void PreviewMgrBase::setIsPreview(ADocument* document, ElementId viewId, bool preview)
{
    if (auto* view = document ? document->getElement<DBView>(viewId) : nullptr)
        view->setIsPreview_(preview);
}

} // namespace tlv
