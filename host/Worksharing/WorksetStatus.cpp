// The status bar's account of worksharing: the active workset of the active document and how its copy stands with
// the central model.

#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Worksharing/WorksetTray.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace tlv {
namespace {

/// The central is asked at most this often; the label looks that often too, so that others' work shows unasked.
constexpr std::chrono::milliseconds lookInterval{3000};
/// How long an answer to the user's request stays in the status bar.
constexpr std::chrono::seconds newsShown{30};

AString modelStatus(const ADocument& document, Arr<AString>& news)
{
    WorksharingSession* session = WorksharingSession::of(document);
    if (!document.isWorksharingEnabled() || !session)
        return AString::loadString(ResourceId("Worksharing_StatusNotShared"));
    if (!session->isConnected())
        return AString::loadString(ResourceId("Worksharing_StatusOffline"));
    const WorksharingSession::Standing standing = session->standing(lookInterval);
    news = standing.news;
    AString status;
    if (const WorksetTray* tray = getWorksetTray(); tray && tray->modelStatus())
        status = AString::loadString(ResourceId("Worksharing_StatusActive"));
    else
        status =
            AString::loadString(ResourceId(standing.behind ? "Worksharing_StatusBehind" : "Worksharing_StatusCurrent"));
    if (standing.requestsToAnswer > 0)
        status = AString::formatRes(ResourceId("Worksharing_StatusRequests"), status, standing.requestsToAnswer);
    return status;
}

AString statusText(Arr<AString>& news)
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document || !document->isWorksharingEnabled())
        return {};
    // The active workset has its own tray beside this.
    return modelStatus(*document, news);
}

/// Follows the commands' refresh at idle, and the tray's own news.
class WorksetStatusLabel final : public QLabel {
public:
    WorksetStatusLabel()
    {
        setObjectName("worksetStatus");
        setTextFormat(Qt::PlainText);
        m_timer.setInterval(int(lookInterval.count()));
        connect(&m_timer, &QTimer::timeout, this, [this] { refresh(); });
        m_timer.start();
        refresh();
    }

private:
    void refresh()
    {
        Arr<AString> news;
        AString text = statusText(news);
        const auto now = std::chrono::steady_clock::now();
        if (!news.empty()) {
            // The newest says enough; the rest are counted, and all are in the journal.
            m_news = news.size() == 1 ? news.back()
                                      : AString::formatRes(ResourceId("Worksharing_StatusMoreNews"), news.back(),
                                                           int(news.size() - 1));
            m_newsUntil = now + newsShown;
        }
        if (!m_news.empty() && now < m_newsUntil && !text.empty())
            text += AString(" · ") + m_news;
        setText(toQString(text));
    }

    QTimer m_timer;
    AString m_news;
    std::chrono::steady_clock::time_point m_newsUntil;

    Connection m_refreshed =
        observe<const CommandsRefreshedEvent>([this](const CommandsRefreshedEvent&) { refresh(); });
    Connection m_tray = getWorksetTray() ? getWorksetTray()->changed.connect([this] { refresh(); }) : Connection();
};

const FrameExtension<StatusBarItem> worksetStatus{{[] { return new WorksetStatusLabel(); }}};

} // namespace
} // namespace tlv
