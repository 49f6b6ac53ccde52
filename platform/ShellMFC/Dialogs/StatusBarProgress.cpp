#include "Bedrock/Core/Containers.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Application/ShellFrame.h"
#include "ShellMFC/Qt/QtText.h"

#include <QBackingStore>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QWindow>

namespace tlv {
namespace {

/// Shows progress in the status bar while the work goes on, and no event is processed. The bar has its place in the
/// status bar, but is painted through a window of its own over that place. A widget of the main window would paint all
/// of that window that waits to be painted, the views among them, which would show the model half changed and take
/// far longer than the bar.
class StatusBarProgress final : public ProgressDisplay {
public:
    StatusBarProgress() { ProgressNotifierManager::setDisplay(this); }
    ~StatusBarProgress() override { ProgressNotifierManager::setDisplay(nullptr); }

    void showProgress(const ProgressScope& scope) override
    {
        QStatusBar* statusBar = ShellFrame::statusBar();
        if (!statusBar || !statusBar->isVisible() || !statusBar->window()->windowHandle())
            return;
        if (!m_place || !m_surface) {
            hideProgress();
            open(*statusBar);
        }
        const AString label = scope.label().empty() ? AString::loadString(ResourceId("IDS_WORKING")) : scope.label();
        m_bar->setFormat(toQString(label));
        m_bar->setValue(scope.total() > 0 ? static_cast<int>(m_bar->maximum() * scope.done() / scope.total()) : 0);
        paintBar();
    }

    void hideProgress() override
    {
        m_store.reset();
        delete m_surface;
        delete m_place;
        m_bar.reset();
    }

private:
    static constexpr int barWidth = 260;

    void open(QStatusBar& statusBar)
    {
        m_place = new QWidget(&statusBar);
        m_place->setFixedWidth(barWidth);
        statusBar.addWidget(m_place);
        m_place->show();
        statusBar.layout()->activate();

        // Never shown itself: it only paints.
        m_bar = std::make_unique<QProgressBar>();
        m_bar->setPalette(statusBar.palette());
        m_bar->setFont(statusBar.font());
        m_bar->resize(m_place->size());

        m_surface = new QWindow(statusBar.window()->windowHandle());
        m_surface->setSurfaceType(QSurface::RasterSurface);
        m_surface->setGeometry(QRect(m_place->mapTo(m_place->window(), QPoint()), m_place->size()));
        m_store = std::make_unique<QBackingStore>(m_surface);
        m_store->resize(m_surface->size());
        m_surface->show();
    }

    void paintBar()
    {
        const QRect area(QPoint(), m_surface->size());
        m_store->beginPaint(area);
        {
            QPainter painter(m_store->paintDevice());
            m_bar->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        m_store->endPaint();
        m_store->flush(area);
    }

    /// The room that the status bar makes for the bar.
    QPointer<QWidget> m_place;
    Owner<QProgressBar> m_bar;
    QPointer<QWindow> m_surface;
    Owner<QBackingStore> m_store;
};

StatusBarProgress statusBarProgress;

} // namespace
} // namespace tlv
