/*
 * Keeps the name, vendor and information link of external resource servers by server id, so that
 * they can be looked up without asking the server again. `recordServer` fills the table from a
 * registered server, and `visitFields` saves and loads it.
 */
#include "ExternalResourceErrorAppInfo.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"

namespace tlv {

void ExternalResourceAddInInfo::visitFields(FieldVisitor& visit)
{
    visit("link", informationLink);
    visit("name", name);
    visit("vendor", vendor);
}

ExternalResourceErrorAppInfo& ExternalResourceErrorAppInfo::of(const ADocument& document)
{
    return document.service<ExternalResourceErrorAppInfo>();
}

const ExternalResourceAddInInfo* ExternalResourceErrorAppInfo::getAddInInfo(const GUIDvalue& serverId) const
{
    return findValue(m_servers, serverId);
}

void ExternalResourceErrorAppInfo::setAddInInfo(const GUIDvalue& serverId, ExternalResourceAddInInfo info)
{
    m_servers[serverId] = std::move(info);
}

void ExternalResourceErrorAppInfo::recordServer(const GUIDvalue& serverId)
{
    const IExternalResourceServer* server = ExternalResourceServiceUtils::getServerById(serverId);
    if (!server)
        return;
    try {
        // The server is asked for all three values before the table is touched, so an exception
        // from it leaves an earlier entry as it was.
        setAddInInfo(serverId, {server->getInformationLink(), server->getName(), server->getVendorId()});
    } catch (...) {
        dbgWarn("An external resource server threw an exception! Exception handled.");
    }
}

void ExternalResourceErrorAppInfo::visitFields(FieldVisitor& visit)
{
    // The ids travel as text, through a list of pairs. Loading replaces the table and drops
    // entries whose id does not parse or is invalid; of two with the same id, the later wins.
    Arr<std::pair<AString, ExternalResourceAddInInfo>> servers;
    for (const auto& [id, info] : m_servers)
        servers.emplace_back(id.asAString(), info);
    visit("resourceServers", servers);
    if (visit.isLoading()) {
        m_servers.clear();
        for (auto& [text, info] : servers)
            if (const std::optional<GUIDvalue> id = GUIDvalue::parse(text.utf8()); id && id->isValid())
                m_servers[*id] = std::move(info);
    }
}

} // namespace tlv
