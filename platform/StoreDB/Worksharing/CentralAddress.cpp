/*
 * An address is turned into an open database connection: a path becomes an SQLite file, a server
 * address a PostgreSQL connection, and a cloud address an error the user is told of. The profile's
 * section "Servers" has two uses, to mark a host as a cloud or to give the real host behind a
 * name. `connectTo` does this for opening and creating alike.
 */
#include "CentralAddress.h"

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Options/Options.h"
#include "LocalCopy.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/PostgresConnection.h"
#include "TalvoDB/Hooks/ModelHooks.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr const char* serversSection = "Servers";

/// The value under a host's name in the section "Servers" that marks it as a cloud.
constexpr const char* cloudMark = "cloud";

/// The host of a server address, without its port.
std::string hostOf(std::string_view address)
{
    address.remove_prefix(std::min(address.size(), address.find("://") + 3));
    address = address.substr(0, address.find('/'));
    return std::string(address.substr(0, address.find(':')));
}

/// A name that the section "Servers" gives for a host stands for the host and port written under it.
void resolveServerName(ServerAddress& server)
{
    const std::string named = getOptions()->getProfileString(serversSection, AString(server.host)).trimmed().utf8();
    // No entry means that the host is meant literally, and the cloud mark is not a host to connect
    // to.
    if (named.empty() || AString(named).compareNoCase(cloudMark) == 0)
        return;
    // Only host and port are exchanged: an entry `db:70` for the host `office` keeps the folder
    // and the model.
    const std::optional<ServerAddress> real = ServerAddress::parse(std::string(CentralAddress::serverScheme) + named +
                                                                   "/" + server.folder + "/" + server.model);
    // An entry that does not parse leaves the address as it was given.
    if (real)
        server = *real;
}

} // namespace

// The cloud scheme decides by itself. A server address counts as cloud only through its profile
// entry, and a file path never does.
bool isCloudAddress(const CentralAddress& address)
{
    if (address.path.starts_with(CentralAddress::cloudScheme))
        return true;
    if (!address.path.starts_with(CentralAddress::serverScheme))
        return false;
    return getOptions()
               ->getProfileString(serversSection, AString(hostOf(address.path)))
               .trimmed()
               .compareNoCase(cloudMark) == 0;
}

Owner<SqlConnection> connectTo(const CentralAddress& address, SqliteConnection::Mode mode)
{
    if (!address.isServer())
        return std::make_unique<SqliteConnection>(FilePath(address.path), mode);
    // There is no cloud service to reach: the user hears why, and the state asks nothing more of anyone.
    if (isCloudAddress(address)) {
        UIHook::reportStdMessageOrLog(
            AString::formatRes(ResourceId("Worksharing_NoCloudService"), AString(address.path)));
        throw CentralModelException(FunctionId(), AString(address.path), ModelServerStates::NotApplicable);
    }
    std::optional<ServerAddress> server = ServerAddress::parse(address.path);
    if (!server)
        throw CentralModelException(FunctionId(), AString(address.path), ModelServerStates::ModelNotFound);
    // Comes after the cloud test, which looks up the host as it was written; after this the name
    // may be gone.
    resolveServerName(*server);
    const std::string user = getOptions()->getUsernameAsAString().utf8();
    try {
        return std::make_unique<PostgresConnection>(*server, user);
    } catch (const CentralModelException& failure) {
        // Only a missing login is worth asking the user about. Other failures go to the caller as
        // they are.
        if (failure.getState() != ModelServerStates::Unauthenticated)
            throw;
        // The pending server has to be noted before the prompt, which is given no argument to say
        // where the login is for. It is the resolved host and port.
        ServerCredentials::setPending(server->host, server->port);
        if (!UIHook::promptUserForSSOLogin())
            throw;
        // The second try is the last; a failure here goes to the caller.
        return std::make_unique<PostgresConnection>(*server, user);
    }
}

bool CentralAddress::isCentralPath(const std::string& path)
{
    // Judged by the text alone: nothing is opened, so the model need not exist.
    return CentralAddress{path}.isServer() || FilePath(path).hasExtension(fileExtension);
}

std::shared_ptr<CentralStore> openCentralStore(const CentralAddress& address)
{
    return std::make_shared<CentralStore>(connectTo(address, SqliteConnection::Mode::OpenExisting));
}

std::shared_ptr<CentralStore> createCentralStore(const CentralAddress& address)
{
    // A new central model gets an identity of its own from a fresh GUID.
    return CentralStore::create(connectTo(address, SqliteConnection::Mode::Create), GUIDvalue::generate());
}

bool isModelInCloud(const ADocument& document)
{
    const LocalCopyState* state = findLocalCopy(document);
    if (!state)
        return false;
    // Answered from the stored address and the profile, without a connection.
    return isCloudAddress({state->centralPath.utf8()});
}

} // namespace tlv
