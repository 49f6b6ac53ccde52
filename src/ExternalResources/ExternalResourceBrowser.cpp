/*
 * Finds the resource servers that serve a type and lets the user pick one of their resources in a
 * modal dialog. Both public functions take their candidates from serversOf: the yes-or-no query
 * stops at the first server with something to offer, while the browse hands the list to the
 * dialog. The dialog refills its resource list when another server is chosen, and remembers a
 * failed listing instead of letting the exception out. Once it closes, its server, failure and
 * resource decide the outcome, which goes back to the caller and, through tellServer, to the
 * listeners of the browse event.
 */
#include "ExternalResourceBrowser.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "TalvoDB/Resources/ExternalResourceBrowserUINotificationEvent.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoDB/Resources/LocalExternalResourceServer.h"

#include <exception>

namespace tlv {
namespace {

using BrowseResult = ExternalResourceUIBrowseResultType::Enum;

Arr<IExternalResourceServer*> serversOf(const ExternalResourceType& type, bool withLocal)
{
    Arr<IExternalResourceServer*> servers;
    for (IExternalResourceServer* server : ExternalResourceServiceUtils::getAllServers()) {
        const bool isLocal = server->getServerId() == LocalExternalResourceServer::serverId;
        try {
            // Without withLocal the local server is dropped before it is asked. A server that
            // throws here is left out, and the rest are still tried.
            if ((withLocal || !isLocal) && server->supportsResourceType(type))
                servers.push_back(server);
        } catch (...) {
            dbgWarn("An external resource server threw an exception! Exception handled.");
        }
    }
    return servers;
}

AString reasonOf(std::exception_ptr failure)
{
    // Rethrowing lets a catch-all at the call site still tell a standard exception, whose own text
    // is used, from anything else, which gets a general message. The pointer must not be null, so
    // call this from inside a handler.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return AString::loadString(ResourceId("ResourceBrowser_ServerFailed"));
    }
}

void tellServer(const IExternalResourceServer* server, BrowseResult result, const AString& text)
{
    // The server is null when the dialog had none to choose from; then no event is raised.
    if (server)
        ExternalResourceBrowserUINotificationEvent(server->getServerId(), result, text).raise();
}

/// The servers in a drop-down list, and the resources of the one chosen.
class ResourceBrowserDialog final : public ADialog {
public:
    ResourceBrowserDialog(const ExternalResourceType& type, Arr<IExternalResourceServer*> servers)
        : ADialog(ResourceId("Dialog_Talvo_ResourceBrowser")), m_type(type), m_servers(std::move(servers))
    {
    }

    // The list is filled in the order of m_servers, so its index serves for both. With no servers,
    // 0 < 0 fails and the answer is null, which callers must expect.
    IExternalResourceServer* server() const { return m_server < m_servers.size() ? m_servers[m_server] : nullptr; }
    const AString& resource() const { return m_resource; }
    /// Why the chosen server could not list its resources, if it could not.
    const std::optional<AString>& failure() const { return m_failure; }

private:
    static constexpr ControlId serverList = 100, resourceList = 101, note = 102;

    void onInitDialog() override
    {
        for (const IExternalResourceServer* server : m_servers)
            control(serverList).addItem(server->getName());
        control(serverList).setCurrentIndex(0);
        fill();
    }

    bool onControl(ControlId id) override
    {
        if (id != serverList)
            return false;
        // A negative index is raised to 0, since as an unsigned value it would lie far outside
        // m_servers.
        m_server = std::size_t(std::max(0, control(serverList).currentIndex()));
        fill();
        return true;
    }

    void fill()
    {
        control(resourceList).clearItems();
        // The old failure goes with the old rows; otherwise a server that lists well would still
        // end the browse with the error of the one before it.
        m_failure.reset();
        Arr<AString> resources;
        const IExternalResourceServer* chosen = server();
        const bool isLocal = chosen && chosen->getServerId() == LocalExternalResourceServer::serverId;
        // The local server is not asked for resources, so its list stays empty and disabled and
        // the note explains why.
        if (chosen && !isLocal) {
            try {
                resources = chosen->getResources(m_type);
            } catch (...) {
                m_failure = reasonOf(std::current_exception());
            }
        }
        for (const AString& resource : resources)
            control(resourceList).addRow({resource});
        if (!resources.empty())
            control(resourceList).setCurrentIndex(0);
        control(resourceList).setEnabled(!isLocal);
        // The order matters: a failed listing also leaves resources empty, so the failure is
        // tested before the empty case.
        control(note).setText(isLocal             ? AString::loadString(ResourceId("ResourceBrowser_LocalFiles"))
                              : m_failure         ? *m_failure
                              : resources.empty() ? AString::loadString(ResourceId("ResourceBrowser_NoResources"))
                                                  : AString());
    }

    void onOK() override
    {
        const IExternalResourceServer* chosen = server();
        const bool isLocal = chosen && chosen->getServerId() == LocalExternalResourceServer::serverId;
        const int row = control(resourceList).currentIndex();
        // OK does nothing while a row is needed and none is selected. Local files and a failed
        // server pass without one, the latter so that browseExternalResources can report the
        // failure.
        if (!isLocal && !m_failure && row < 0)
            return;
        m_resource = isLocal || m_failure ? AString() : control(resourceList).itemText(row);
        endDialog(ButtonId::Ok);
    }

    ExternalResourceType m_type;
    Arr<IExternalResourceServer*> m_servers;
    std::size_t m_server = 0;
    AString m_resource;
    std::optional<AString> m_failure;
};

} // namespace

bool anyServerOffersResources(const ExternalResourceType& type)
{
    for (const IExternalResourceServer* server : serversOf(type, false)) {
        try {
            // The first server with a resource settles the answer, so those after it are not
            // queried.
            if (!server->getResources(type).empty())
                return true;
        } catch (...) {
            // A server that cannot list its resources offers none now.
        }
    }
    return false;
}

ExternalResourceBrowseOutcome browseExternalResources(const ExternalResourceType& type, bool offerLocalFiles)
{
    ResourceBrowserDialog dialog(type, serversOf(type, offerLocalFiles));
    const int answer = dialog.doModal();
    const IExternalResourceServer* server = dialog.server();
    // Cancelling after a failed listing counts as cancelled, not as failed.
    if (answer != ButtonId::Ok || !server) {
        tellServer(server, ExternalResourceUIBrowseResultType::Cancelled, {});
        return {};
    }
    // Tested before the failure and the resource, because no resource was picked here: the caller
    // has to ask for the file, and no event is raised.
    if (server->getServerId() == LocalExternalResourceServer::serverId)
        return {.wantsLocalFile = true};
    if (dialog.failure()) {
        tellServer(server, ExternalResourceUIBrowseResultType::Failed, *dialog.failure());
        return {};
    }
    ExternalResourceReference reference(server->getServerId(), type, dialog.resource());
    reference.setDisplayPath_(dialog.resource());
    tellServer(server, ExternalResourceUIBrowseResultType::ResourceSelected, dialog.resource());
    return {.chosen = std::move(reference)};
}

} // namespace tlv
