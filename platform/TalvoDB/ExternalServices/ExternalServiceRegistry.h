#pragma once

#include "TalvoDB/ExternalServices/ExternalService.h"

namespace tlv {

/// What came of executing a service.
enum class ExternalServiceResult {
    NoServer = 0, ///< no such service, or none of its servers could take the work
    Failed = 1,   ///< the server took the work and did not do it
    Done = 2,
};

/// The external services of this run and their servers.
///
/// The program registers its services once it has started; add-ins then add their servers, which stay the
/// registry's until the add-in removes them again as it stops. A single-server service executes with its active
/// server: the one that the profile names (section "ExternalServices", the service's id as key), else the first
/// added. A multi-server service executes with those of its servers that can take the data, in the order added.
class ExternalServiceRegistry {
public:
    static constexpr const char* profileSection = "ExternalServices";

    /// Takes the service from the owner and answers its id. A service whose id is already registered stays with its
    /// owner, and the first registration holds.
    static ExternalServiceId registerService(Owner<ISingleServerService>& service,
                                             const ExternalServiceOptions* options);
    static ExternalServiceId registerService(Owner<IMultiServerService>& service, const ExternalServiceOptions* options,
                                             ExecutionPolicy policy);

    /// Takes the server from the owner. False, with a warning and the server left with its owner, for a server of
    /// no registered service, one that its service refuses, or one whose id the service already has.
    static bool addServer(Owner<IExternalServer>& server);
    /// Gives the server back to the add-in that added it; null when the service has no server of that id.
    static Owner<IExternalServer> removeServer(const ExternalServiceId& serviceId, const GUIDvalue& serverId);

    static ExternalServiceResult executeService(const ExternalServiceId& serviceId, ADocument* document,
                                                IExternalData* data);
    static ExternalServiceResult executeService(const ExternalServiceId& serviceId, IExternalData* data);

    /// Null when no service of that id is registered.
    static IExternalService* getService(const ExternalServiceId& serviceId);
    static bool isRecordable(const ExternalServiceId& serviceId);
    /// In the order that they were added.
    static Arr<GUIDvalue> getRegisteredServerIds(const ExternalServiceId& serviceId);
    static IExternalServer* getServer(const ExternalServiceId& serviceId, const GUIDvalue& serverId);

    /// The server that a single-server service executes with; invalid while it has none.
    static GUIDvalue getActiveServerId(const ExternalServiceId& serviceId);
    /// For this run. False when the service has no such server or is a multi-server one.
    static bool setActiveServerId(const ExternalServiceId& serviceId, const GUIDvalue& serverId);

    /// Asks the user whether to go on when recordable services have no server at all; true to go on.
    static bool confirmRecordableServicesHaveServers();
    /// A document names servers of a recordable service that are not in this run. A self-synchronizing service
    /// answers for itself; for the others the user is asked.
    static DisparityResponse resolveServerDisparity(ADocument* document, const ExternalServiceId& serviceId,
                                                    const Arr<ExServerInfo>& recordedServers);

    /// Every service, from the newest; for tests that start the program afresh.
    static void clear();
};

} // namespace tlv
