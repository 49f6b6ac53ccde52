#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Application/ShellFrame.h"
#include "ShellMFC/Qt/QtText.h"

#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

namespace tlv {
namespace {

/// Shows progress in the status bar, painting it directly: no event is processed while the work goes on.
class StatusBarProgress final : public ProgressDisplay {
public:
    StatusBarProgress() { ProgressNotifierManager::setDisplay(this); }
    ~StatusBarProgress() override { ProgressNotifierManager::setDisplay(nullptr); }

    void showProgress(const ProgressScope& scope) override
    {
        QStatusBar* statusBar = ShellFrame::statusBar();
        if (!statusBar || !statusBar->isVisible())
            return;
        if (!m_bar) {
            m_bar = new QProgressBar(statusBar);
            m_bar->setFixedWidth(barWidth);
            statusBar->addWidget(m_bar);
            m_bar->show();
            statusBar->layout()->activate();
        }
        const AString label = scope.label().empty() ? AString::loadString(ResourceId("IDS_WORKING")) : scope.label();
        m_bar->setFormat(toQString(label));
        m_bar->setValue(scope.total() > 0 ? static_cast<int>(m_bar->maximum() * scope.done() / scope.total()) : 0);
        statusBar->repaint();
    }

    void hideProgress() override { delete m_bar; }

private:
    static constexpr int barWidth = 260;

    QPointer<QProgressBar> m_bar;
};

StatusBarProgress statusBarProgress;

} // namespace
} // namespace tlv
