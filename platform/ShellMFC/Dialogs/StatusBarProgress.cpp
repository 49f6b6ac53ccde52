#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Application/ShellFrame.h"
#include "ShellMFC/Qt/QtText.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>

namespace tlv {
namespace {

/// A window of its own that lies over a place in the main window and shows a progress bar there. It paints itself when
/// asked and when it is uncovered, and nothing else of the main window is painted with it.
class ProgressSurface final : public QWindow {
public:
    ProgressSurface(const QWidget& place, const QWidget& look) : QWindow(place.window()->windowHandle()), m_store(this)
    {
        setSurfaceType(RasterSurface);
        setGeometry(QRect(place.mapTo(place.window(), QPoint()), place.size()));
        m_store.resize(size());
        // Never shown itself: it only paints.
        m_bar.setPalette(look.palette());
        m_bar.setFont(look.font());
        m_bar.resize(size());
    }

    QProgressBar& bar() { return m_bar; }

    void paint()
    {
        const QRect area(QPoint(), size());
        m_store.beginPaint(area);
        {
            QPainter painter(m_store.paintDevice());
            m_bar.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        m_store.endPaint();
        m_store.flush(area);
    }

private:
    void exposeEvent(QExposeEvent*) override
    {
        if (isExposed())
            paint();
    }

    QBackingStore m_store;
    QProgressBar m_bar;
};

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
        QProgressBar& bar = m_surface->bar();
        const AString label = scope.label().empty() ? AString::loadString(ResourceId("IDS_WORKING")) : scope.label();
        bar.setFormat(toQString(label));
        // Work that steps the innermost scope as a part of larger work can count past the total of an outer one.
        const std::size_t done = std::min(scope.done(), scope.total());
        bar.setValue(scope.total() > 0 ? static_cast<int>(bar.maximum() * done / scope.total()) : 0);
        m_surface->paint();
    }

    void hideProgress() override
    {
        delete m_surface;
        delete m_place;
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
        m_surface = new ProgressSurface(*m_place, statusBar);
        m_surface->show();
    }

    /// The room that the status bar makes for the bar.
    QPointer<QWidget> m_place;
    QPointer<ProgressSurface> m_surface;
};

StatusBarProgress statusBarProgress;

} // namespace
} // namespace tlv
