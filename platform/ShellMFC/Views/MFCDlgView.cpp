/*
 * Draws one view on a canvas of its own inside a plate of a dialog. create finds the plate, builds
 * the canvas, and installs an event filter and an observer; from then on a resize of the plate
 * leads to resizeView, and outdated views in the document lead to a repaint. destroy undoes this,
 * and the zoom methods do nothing while there is no canvas.
 */
#include "MFCDlgView.h"

#include "Bedrock/Events/EventArgs.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace tlv {
namespace {

constexpr double zoomStep = 2;

/// Keeps the canvas the size of its plate.
class PlateResizeFollower final : public QObject {
public:
    // Holds the view by reference, so the view owns the follower and drops it in destroy.
    PlateResizeFollower(MFCDlgView& view, int plateId) : m_view(view), m_plateId(plateId) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_view.resizeView(m_plateId);
        return QObject::eventFilter(watched, event);
    }

    MFCDlgView& m_view;
    int m_plateId;
};

} // namespace

MFCDlgView::MFCDlgView() = default;

MFCDlgView::~MFCDlgView()
{
    destroy();
}

QWidget* MFCDlgView::findPlate(int plateId) const
{
    if (!m_parent)
        return nullptr;
    // The id is the part of the object name after its last underscore: "plate_12" answers to 12,
    // and so does a plain "12".
    const QString id = QString::number(plateId);
    for (QWidget* child : m_parent->findChildren<QWidget*>()) {
        if (child->objectName().section('_', -1) == id)
            return child;
    }
    return nullptr;
}

bool MFCDlgView::create(ADocument* document, ElementId viewId, QWidget* parent, int plateId)
{
    // Runs before the checks, so a failed create leaves nothing shown.
    destroy();
    auto* view = document ? document->getElement<DBView>(viewId) : nullptr;
    m_parent = parent;
    QWidget* plate = findPlate(plateId);
    if (!view || !plate)
        return false;

    m_document = document;
    m_canvas = std::make_unique<Canvas>(*view);
    if (!plate->layout()) {
        auto* fill = new QVBoxLayout(plate);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    plate->layout()->addWidget(m_canvas->createWidget(plate));
    m_resizeFollower = std::make_unique<PlateResizeFollower>(*this, plateId);
    plate->installEventFilter(m_resizeFollower.get());
    m_viewsOutdated = observe<const ViewsOutdatedEvent>([this](const ViewsOutdatedEvent& event) {
        if (m_canvas && event.getDocument() == m_document.get())
            m_canvas->invalidate();
    });
    // The plate may already have its final size, so the first fit cannot wait for a resize event.
    resizeView(plateId);
    return true;
}

void MFCDlgView::destroy()
{
    // The observer and the filter both lead to the canvas, so they go before it.
    m_viewsOutdated = {};
    m_resizeFollower.reset();
    m_canvas.reset();
}

ElementId MFCDlgView::getDBViewId() const
{
    const DBView* view = m_canvas ? m_canvas->getDBView() : nullptr;
    return view ? view->getId() : ElementId();
}

void MFCDlgView::setAlarmHiliting(Owner<Selection> picks)
{
    if (m_canvas)
        m_canvas->setAlarmHiliting(std::move(picks));
}

void MFCDlgView::zoomFit()
{
    if (m_canvas && m_canvas->getDBView())
        m_canvas->zoomFit();
}

void MFCDlgView::zoomInX2()
{
    if (m_canvas && m_canvas->getDBView())
        m_canvas->zoomByFactor(zoomStep);
}

void MFCDlgView::zoomOutX2()
{
    if (m_canvas && m_canvas->getDBView())
        m_canvas->zoomByFactor(1 / zoomStep);
}

void MFCDlgView::resizeView(int plateId)
{
    QWidget* plate = findPlate(plateId);
    if (!m_canvas || !plate)
        return;
    m_canvas->setSize(plate->width(), plate->height());
    if (QWidget* shown = m_canvas->widget())
        shown->resize(plate->size());
    m_canvas->invalidate();
}

} // namespace tlv
