#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"

namespace tlv {
namespace {

/// Tells the user of the links that could not be loaded.
class ExternalResourceUINotificationManager final
    : public SelfRegisteringEventObserver<ExternalResourceUINotificationEvent> {
    void handleEvent(ExternalResourceUINotificationEvent& event) override
    {
        for (const auto& [link, result] : event.getLinkLoadResultsMap_())
            TalvoLinkUI::reportLinkLoadResult(&result);
    }
};

ExternalResourceUINotificationManager externalResourceNotifications;

} // namespace
} // namespace tlv
