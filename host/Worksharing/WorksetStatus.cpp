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

namespace tlv {
namespace {

AString modelStatus(const ADocument& document)
{
    const WorksharingSession* session = WorksharingSession::of(document);
    if (!document.isWorksharingEnabled() || !session)
        return AString::loadString(ResourceId("Worksharing_StatusNotShared"));
    if (!session->isConnected())
        return AString::loadString(ResourceId("Worksharing_StatusOffline"));
    if (const WorksetTray* tray = getWorksetTray(); tray && tray->modelStatus())
        return AString::loadString(ResourceId("Worksharing_StatusActive"));
    return AString::loadString(ResourceId("Worksharing_StatusCurrent"));
}

AString statusText()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document || !document->isWorksharingEnabled())
        return {};
    // The active workset has its own tray beside this.
    return modelStatus(*document);
}

/// Follows the commands' refresh at idle, and the tray's own news.
class WorksetStatusLabel final : public QLabel {
public:
    WorksetStatusLabel()
    {
        setObjectName("worksetStatus");
        setTextFormat(Qt::PlainText);
        refresh();
    }

private:
    void refresh() { setText(toQString(statusText())); }

    Connection m_refreshed =
        observe<const CommandsRefreshedEvent>([this](const CommandsRefreshedEvent&) { refresh(); });
    Connection m_tray = getWorksetTray() ? getWorksetTray()->changed.connect([this] { refresh(); }) : Connection();
};

const FrameExtension<StatusBarItem> worksetStatus{{[] { return new WorksetStatusLabel(); }}};

} // namespace
} // namespace tlv
