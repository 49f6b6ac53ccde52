#include "ExternalResourceServiceUtils.h"

#include "TalvoDB/Resources/LocalExternalResourceServer.h"

#include <algorithm>

namespace tlv::ExternalResourceServiceUtils {
namespace {

Arr<std::shared_ptr<IExternalResourceServer>>& addedServers()
{
    static Arr<std::shared_ptr<IExternalResourceServer>> servers;
    return servers;
}

LocalExternalResourceServer& localServer()
{
    static LocalExternalResourceServer server;
    return server;
}

} // namespace

IExternalResourceServer* getServerById(const GUIDvalue& serverId)
{
    if (serverId == LocalExternalResourceServer::serverId)
        return &localServer();
    for (const auto& server : addedServers())
        if (server->getServerId() == serverId)
            return server.get();
    return nullptr;
}

Arr<IExternalResourceServer*> getAllServers()
{
    Arr<IExternalResourceServer*> servers{&localServer()};
    for (const auto& server : addedServers())
        servers.push_back(server.get());
    return servers;
}

bool addServer(std::shared_ptr<IExternalResourceServer> server)
{
    if (!server || !server->getServerId().isValid() || getServerById(server->getServerId()))
        return false;
    addedServers().push_back(std::move(server));
    return true;
}

void removeServer(const GUIDvalue& serverId)
{
    std::erase_if(addedServers(), [&](const auto& server) { return server->getServerId() == serverId; });
}

} // namespace tlv::ExternalResourceServiceUtils
