/*
 * Keeps one static array of services, each entry holding its servers, its options and the id of
 * its active server. Registration moves a service in; adding or removing a server then settles the
 * active one before the service is told of the change. Execution finds the entry by service id and
 * goes either to the active server or through the servers of a multi-server service. The functions
 * take no lock around the shared array.
 */
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/AddIns/AddInRecords.h"

#include <algorithm>

namespace tlv {
namespace {

// Members are destroyed in reverse order, so the servers of an entry go before the service that
// they serve.
struct RegisteredService {
    Owner<IExternalService> service;
    // The same object as `service`, not owned; null marks a single-server service, and the code
    // branches on that.
    IMultiServerService* multi = nullptr;
    ExternalServiceOptions options;
    ExecutionPolicy policy = ExecutionPolicy::FirstAble;
    OwnerArr<IExternalServer> servers;
    // Stays invalid for a multi-server service, and for a single-server one without servers.
    GUIDvalue activeServer;
};

/// In the order of registration, so that they go in the reverse one.
Arr<RegisteredService>& services()
{
    static Arr<RegisteredService> registered;
    return registered;
}

// The pointer leads into the array, so it must not be kept across a registration or a clear, which
// can move or destroy the entries.
RegisteredService* find(const ExternalServiceId& id)
{
    auto& all = services();
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const RegisteredService& entry) { return entry.service->getServiceId_() == id; });
    return found == all.end() ? nullptr : &*found;
}

IExternalServer* serverOf(const RegisteredService& entry, const GUIDvalue& serverId)
{
    for (const auto& server : entry.servers) {
        if (server->getServerId() == serverId)
            return server.get();
    }
    return nullptr;
}

GUIDvalue serverNamedByProfile(const ExternalServiceId& serviceId)
{
    const AString named =
        getOptions()->getProfileString(ExternalServiceRegistry::profileSection, serviceId.asAString());
    return GUIDvalue::parse(named.utf8()).value_or(GUIDvalue());
}

/// The active server is the profile's choice while that server is here, else the first one added.
void chooseActiveServer(RegisteredService& entry)
{
    if (entry.multi)
        return;
    const GUIDvalue named = serverNamedByProfile(entry.service->getServiceId_());
    // Checked again at each addition and removal, as the named server may arrive late. With B
    // named in the profile, adding A makes A active, and adding B then switches to B.
    if (named.isValid() && serverOf(entry, named))
        entry.activeServer = named;
    else if (!serverOf(entry, entry.activeServer))
        entry.activeServer = entry.servers.empty() ? GUIDvalue() : entry.servers.front()->getServerId();
}

Arr<GUIDvalue> serverIds(const RegisteredService& entry)
{
    Arr<GUIDvalue> ids;
    for (const auto& server : entry.servers)
        ids.push_back(server->getServerId());
    return ids;
}

/// Only a recordable service keeps its servers in documents, and so has anything to do when they change.
void tellServersChanged(RegisteredService& entry, ServerChangeCause cause)
{
    if (!entry.options.getIsRecordable())
        return;
    // The service gets a list of its own, so changing it through the reference does not touch the
    // registry. The document is null because the change concerns the run, not one document.
    Arr<GUIDvalue> ids = serverIds(entry);
    entry.service->onServersChanged_(nullptr, cause, ids);
}

ExternalServiceId enter(Owner<IExternalService> service, IMultiServerService* multi,
                        const ExternalServiceOptions* options, ExecutionPolicy policy)
{
    // Read before the move in the next statement, which leaves `service` null.
    const ExternalServiceId id = service->getServiceId_();
    // Without options the service is recordable and not self-synchronizing. It starts with no
    // servers and an invalid active id.
    services().push_back({std::move(service), multi, options ? *options : ExternalServiceOptions(), policy, {}, {}});
    return id;
}

template <class Service>
bool isFresh(const Owner<Service>& service)
{
    if (!service) {
        dbgWarn("A null service cannot be registered.");
        return false;
    }
    if (!service->getServiceId_().isValid()) {
        dbgWarn("A service without an id cannot be registered.");
        return false;
    }
    // A duplicate is turned away without a warning, unlike the two cases above, because
    // registering twice still answers a usable id.
    return find(service->getServiceId_()) == nullptr;
}

// One success outweighs any failures. Under `AllAble`, servers that answer false, true and false
// give `Done`; `Failed` needs at least one that took the work and none that did it.
ExternalServiceResult executeMulti(RegisteredService& entry, ADocument* document, IExternalData* data)
{
    ExternalServiceResult result = ExternalServiceResult::NoServer;
    for (std::size_t i = 0; i < entry.servers.size(); ++i) {
        IExternalServer* server = entry.servers[i].get();
        if (!entry.multi->canExecute_(server, document, data))
            continue;
        const bool done = entry.multi->execute_(server, document, data);
        if (done)
            result = ExternalServiceResult::Done;
        else if (result == ExternalServiceResult::NoServer)
            result = ExternalServiceResult::Failed;
        // Reached only by a server that could execute, so under `FirstAble` a failure of that
        // server ends the run too, and no later server is tried.
        if (entry.policy == ExecutionPolicy::FirstAble)
            break;
    }
    return result;
}

ExServiceInfo describe(const IExternalService& service)
{
    return {service.getName_(), service.getVendorId_(), service.getServiceId_()};
}

} // namespace

ExternalServiceId ExternalServiceRegistry::registerService(Owner<ISingleServerService>& service,
                                                           const ExternalServiceOptions* options)
{
    // The service has not been moved yet, so its id can still be read here. For a duplicate this
    // is the id of the first registration, and for a null service an invalid one.
    if (!isFresh(service))
        return service ? service->getServiceId_() : ExternalServiceId();
    return enter(std::move(service), nullptr, options, ExecutionPolicy::FirstAble);
}

ExternalServiceId ExternalServiceRegistry::registerService(Owner<IMultiServerService>& service,
                                                           const ExternalServiceOptions* options,
                                                           ExecutionPolicy policy)
{
    if (!isFresh(service))
        return service ? service->getServiceId_() : ExternalServiceId();
    // Taken before the move, while the type is still known; the entry itself holds the service
    // only as `IExternalService`.
    IMultiServerService* multi = service.get();
    return enter(std::move(service), multi, options, policy);
}

bool ExternalServiceRegistry::addServer(Owner<IExternalServer>& server)
{
    if (!server) {
        dbgWarn("A null server cannot be added.");
        return false;
    }
    RegisteredService* entry = find(server->getServiceId());
    if (!entry) {
        dbgWarn("The server \"" + server->getName() + "\" is for a service that is not registered.");
        return false;
    }
    // Asked before the check for a duplicate id, so a service may be asked about a server that is
    // then turned away.
    if (!entry->service->isValidServer_(server.get())) {
        dbgWarn("The service \"" + entry->service->getName_() + "\" refuses the server \"" + server->getName() + "\".");
        return false;
    }
    // Ids need to be unique only within one service, since every lookup of a server starts from
    // its service.
    if (serverOf(*entry, server->getServerId())) {
        dbgWarn("The service \"" + entry->service->getName_() + "\" already has a server of the id of \"" +
                server->getName() + "\".");
        return false;
    }
    // Ownership passes only after the last check, which is what leaves a refused server with its
    // caller. The notice comes last, so the service sees the new server in the list and an active
    // one already chosen.
    entry->servers.push_back(std::move(server));
    chooseActiveServer(*entry);
    tellServersChanged(*entry, ServerChangeCause::ServerAdded);
    return true;
}

Owner<IExternalServer> ExternalServiceRegistry::removeServer(const ExternalServiceId& serviceId,
                                                             const GUIDvalue& serverId)
{
    RegisteredService* entry = find(serviceId);
    if (!entry)
        return nullptr;
    auto& servers = entry->servers;
    const auto found = std::find_if(servers.begin(), servers.end(), [&](const Owner<IExternalServer>& server) {
        return server->getServerId() == serverId;
    });
    if (found == servers.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the server along with its slot.
    Owner<IExternalServer> removed = std::move(*found);
    servers.erase(found);
    // Needs the server gone from the array, or it could be chosen again. If this changes the
    // active server, the service still hears only `ServerRemoved`.
    chooseActiveServer(*entry);
    tellServersChanged(*entry, ServerChangeCause::ServerRemoved);
    return removed;
}

ExternalServiceResult ExternalServiceRegistry::executeService(const ExternalServiceId& serviceId, ADocument* document,
                                                              IExternalData* data)
{
    RegisteredService* entry = find(serviceId);
    if (!entry)
        return ExternalServiceResult::NoServer;
    if (entry->multi)
        return executeMulti(*entry, document, data);
    // Looked up by id at each execution, so no pointer to a removed server is kept.
    IExternalServer* server = serverOf(*entry, entry->activeServer);
    if (!server)
        return ExternalServiceResult::NoServer;
    return entry->service->execute_(server, document, data) ? ExternalServiceResult::Done
                                                            : ExternalServiceResult::Failed;
}

ExternalServiceResult ExternalServiceRegistry::executeService(const ExternalServiceId& serviceId, IExternalData* data)
{
    return executeService(serviceId, nullptr, data);
}

IExternalService* ExternalServiceRegistry::getService(const ExternalServiceId& serviceId)
{
    RegisteredService* entry = find(serviceId);
    return entry ? entry->service.get() : nullptr;
}

bool ExternalServiceRegistry::isRecordable(const ExternalServiceId& serviceId)
{
    const RegisteredService* entry = find(serviceId);
    return entry && entry->options.getIsRecordable();
}

Arr<GUIDvalue> ExternalServiceRegistry::getRegisteredServerIds(const ExternalServiceId& serviceId)
{
    const RegisteredService* entry = find(serviceId);
    return entry ? serverIds(*entry) : Arr<GUIDvalue>();
}

IExternalServer* ExternalServiceRegistry::getServer(const ExternalServiceId& serviceId, const GUIDvalue& serverId)
{
    const RegisteredService* entry = find(serviceId);
    return entry ? serverOf(*entry, serverId) : nullptr;
}

GUIDvalue ExternalServiceRegistry::getActiveServerId(const ExternalServiceId& serviceId)
{
    const RegisteredService* entry = find(serviceId);
    return entry ? entry->activeServer : GUIDvalue();
}

bool ExternalServiceRegistry::setActiveServerId(const ExternalServiceId& serviceId, const GUIDvalue& serverId)
{
    RegisteredService* entry = find(serviceId);
    if (!entry || entry->multi || !serverOf(*entry, serverId))
        return false;
    // Choosing the server that is already active succeeds without a notice. The profile is not
    // written.
    if (entry->activeServer != serverId) {
        entry->activeServer = serverId;
        tellServersChanged(*entry, ServerChangeCause::ActiveServerChanged);
    }
    return true;
}

bool ExternalServiceRegistry::confirmRecordableServicesHaveServers()
{
    Arr<ExternalService> without;
    for (const RegisteredService& entry : services()) {
        if (entry.options.getIsRecordable() && entry.servers.empty())
            without.push_back({describe(*entry.service)});
    }
    if (without.empty())
        return true;
    // The pointers are taken only once `without` is complete, because growing that array could
    // move the services they point to.
    Arr<const ExternalService*> listed;
    for (const ExternalService& service : without)
        listed.push_back(&service);
    return UIHook::confirmLaunchingTalvoWithInvalidServices(listed);
}

DisparityResponse ExternalServiceRegistry::resolveServerDisparity(ADocument* document,
                                                                  const ExternalServiceId& serviceId,
                                                                  const Arr<ExServerInfo>& recordedServers)
{
    RegisteredService* entry = find(serviceId);
    // An unknown or non-recordable service has no record to reconcile, so nobody is asked.
    if (!entry || !entry->options.getIsRecordable())
        return DisparityResponse::UseInstalledServers;
    Arr<ExServerInfo> missing;
    Arr<GUIDvalue> missingIds;
    for (const ExServerInfo& recorded : recordedServers) {
        // Both lists grow together in the recorded order: the ids are for the service, the full
        // records for the user. Recorded A, B and C with only B installed gives A and C.
        if (!serverOf(*entry, recorded.serverId)) {
            missing.push_back(recorded);
            missingIds.push_back(recorded.serverId);
        }
    }
    if (missing.empty())
        return DisparityResponse::UseInstalledServers;
    if (entry->options.getIsSelfsynchronizing())
        return entry->service->onServersDisparity_(document, missingIds);
    ExternalService service{describe(*entry->service)};
    return UIHook::askToResolveServerDisparity(service, missing);
}

void ExternalServiceRegistry::clear()
{
    auto& all = services();
    // Popped one by one from the back because clearing the array at once does not promise an order
    // of destruction.
    while (!all.empty())
        all.pop_back();
}

} // namespace tlv
