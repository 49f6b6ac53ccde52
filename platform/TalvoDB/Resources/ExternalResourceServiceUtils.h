#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"

#include <memory>

namespace tlv {

class IExternalResourceServer;

/// Finds the external-resource servers. The built-in local server is always there; add-ins add theirs.
namespace ExternalResourceServiceUtils {

/// Null when no server of that id is registered.
IExternalResourceServer* getServerById(const GUIDvalue& serverId);
/// Every registered server, the built-in local one first, then in the order they were added.
Arr<IExternalResourceServer*> getAllServers();

/// Adds a server; a second server with the id of one already there is refused and answers false.
bool addServer(std::shared_ptr<IExternalResourceServer> server);
/// Takes a server away, as when its add-in is unloaded. The built-in server stays.
void removeServer(const GUIDvalue& serverId);

} // namespace ExternalResourceServiceUtils
} // namespace tlv
