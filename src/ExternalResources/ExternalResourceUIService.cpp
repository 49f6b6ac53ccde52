// The service with which add-ins register what they show of their resources, and the forwarding of browse results.

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "IExternalResourceUIServer.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"

namespace tlv {

// The public way in to an add-in's handler. The document is tested before forwarding, so an
// implementation called through here can rely on it not being null.
void IExternalResourceUIServer::handleLoadResourceResults(ADocument* document,
                                                          const OwnerArr<ExternalResourceLoadData>& results) const
{
    if (!document)
        throw ArgumentNullException(FunctionId(), "document");
    handleLoadResourceResults_(document, results);
}

void IExternalResourceUIServer::handleBrowseResult(ExternalResourceUIBrowseResultType::Enum type,
                                                   const AString& text) const
{
    // A value without a name is not one of the enumeration's, for instance a number cast to the
    // type. It is refused before the add-in's handler sees it.
    if (!Enum::getNameAsConstChar(type))
        throw ArgumentOutOfRangeException(FunctionId(), "resultType",
                                          "Please refer to ExternalResourceUIBrowseResultType.");
    handleBrowseResult_(type, text);
}

namespace {

// Keeps the add-ins' UI servers registered so that they can be looked up. They are not run through
// the service: callers fetch them with collectExternalResourceUIServers and call them directly,
// which is why the execution methods only warn.
class ExternalResourceUIService final : public IMultiServerService {
public:
    ExternalServiceId getServiceId_() const override { return externalResourceUIServiceId; }
    AString getName_() const override
    {
        return AString::loadString(ResourceId("String_Talvo_ExternalResourceUIServiceName", 8939));
    }
    AString getVendorId_() const override { return "Qbar"; }
    AString getDescription_() const override
    {
        return AString::loadString(ResourceId("String_Talvo_ExternalResourceUIServiceDescription", 8940));
    }
    bool isValidServer_(IExternalServer* server) const override
    {
        // Refuses a server of another type, and a null one, for which the cast also gives null.
        // collectExternalResourceUIServers relies on the same cast when it reads the servers back.
        return dynamic_cast<IExternalResourceUIServer*>(server) != nullptr;
    }
    bool execute_(IExternalServer*, ADocument*, IExternalData*) override
    {
        dbgWarn("the service should not be executed yet");
        return true;
    }
    bool canExecute_(IExternalServer*, ADocument*, IExternalData*) override
    {
        dbgWarn("the service should not be executed yet");
        return true;
    }
    DisparityResponse onServersDisparity_(ADocument*, Arr<GUIDvalue>&) override
    {
        dbgWarn("not supposed to get here since this is an non-serializable service");
        // Reached only against expectation, as the warning says; the answer is then to cancel.
        return DisparityResponse::Cancel;
    }
    void onServersChanged_(ADocument*, ServerChangeCause, Arr<GUIDvalue>&) override
    {
        dbgWarn("not supposed to get here since this is an non-serializable service");
    }
};

/// Registers the service once the application has started.
class ExternalResourceUIAppInitObserver final
    : public SelfRegisteringEventObserver<NativeApplicationInitializedEventArgs> {
    // Registration waits for this event instead of happening in a constructor, because the order
    // in which static objects of different source files are constructed is not fixed, and the
    // registry might not be ready. Until it has run, collectExternalResourceUIServers finds no
    // service and gives an empty list.
    void handleEvent(NativeApplicationInitializedEventArgs&) override
    {
        ExternalServiceOptions options;
        options.setIsRecordable(false);
        options.setIsSelfsynchronizing(true);
        Owner<IMultiServerService> service = std::make_unique<ExternalResourceUIService>();
        ExternalServiceRegistry::registerService(service, &options, ExecutionPolicy::FirstAble);
    }
};

/// Hands the outcome of a browse to the UI servers of the resource server that was browsed.
class ExternalResourceBrowserUINotificationManager final
    : public SelfRegisteringEventObserver<ExternalResourceBrowserUINotificationEvent> {
    // Receives what tellServer raises after a browse. The UI servers are looked up anew for each
    // event, so one registered since the last browse is included.
    void handleEvent(ExternalResourceBrowserUINotificationEvent& event) override
    {
        Arr<IExternalResourceUIServer*> all;
        collectExternalResourceUIServers(all);
        Set<IExternalResourceUIServer*> servers;
        findUIServersForDBServer(all, event.getServerId(), servers);
        for (IExternalResourceUIServer* server : servers) {
            // The guard sits inside the loop so that one failing add-in does not keep the outcome
            // from the others. It also catches the exception that handleBrowseResult throws for an
            // unnamed result type.
            try {
                server->handleBrowseResult(event.getBrowseResultType(), AString(event.getBrowseText()));
            } catch (...) {
                dbgWarn("An exception was thrown by the UI server");
            }
        }
    }
};

// These objects are not used by name; they exist so that their base classes can deliver events to
// them.
const ExternalResourceUIAppInitObserver registerOnStart;
const ExternalResourceBrowserUINotificationManager browserNotifications;

} // namespace

void collectExternalResourceUIServers(Arr<IExternalResourceUIServer*>& out)
{
    // Cleared before the service is looked up, so a caller whose list was already in use gets an
    // empty one, not stale pointers, when there is no service.
    out.clear();
    if (!ExternalServiceRegistry::getService(externalResourceUIServiceId)) {
        dbgWarn("Where is the external resource UI service?");
        return;
    }
    for (const GUIDvalue& id : ExternalServiceRegistry::getRegisteredServerIds(externalResourceUIServiceId)) {
        // A null server and one of another type both fail the cast and are skipped with a warning,
        // so the list holds no null pointers. The pointers come from the registry, and callers do
        // not delete them.
        if (auto* server = dynamic_cast<IExternalResourceUIServer*>(
                ExternalServiceRegistry::getServer(externalResourceUIServiceId, id)))
            out.push_back(server);
        else
            dbgWarn("Expecting an ExternalResourceUIServer.");
    }
}

// Adds to the set without clearing it, so pass an empty one for the servers of a single resource
// server. Several UI servers may name the same resource server, and all that match are added; the
// set keeps a server listed twice from being called twice.
void findUIServersForDBServer(const Arr<IExternalResourceUIServer*>& servers, const GUIDvalue& serverId,
                              Set<IExternalResourceUIServer*>& out)
{
    for (IExternalResourceUIServer* server : servers) {
        if (!server) {
            dbgWarn("Invalid UI server pointer.");
            continue;
        }
        // A server that throws while naming its resource server is passed over, so that the others are still heard.
        try {
            if (server->getDBServerId() == serverId)
                out.insert(server);
        } catch (...) {
            dbgWarn("An exception was thrown by the UI server");
        }
    }
}

} // namespace tlv
