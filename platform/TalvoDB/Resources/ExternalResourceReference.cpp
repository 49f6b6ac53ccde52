#include "ExternalResourceReference.h"

#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoDB/Resources/LocalExternalResourceServer.h"

namespace tlv {

ExternalResourceReference::ExternalResourceReference(const GUIDvalue& serverId, const ExternalResourceType& type,
                                                     AString inSessionPath)
    : m_serverId(serverId), m_type(type), m_inSessionPath(std::move(inSessionPath))
{
}

ExternalResourceReference ExternalResourceReference::forLocalFile(const ExternalResourceType& type, const AString& path)
{
    ExternalResourceReference reference(LocalExternalResourceServer::serverId, type, path);
    reference.setDisplayPath_(path);
    return reference;
}

bool ExternalResourceReference::isUsingBuiltInLocalServer_() const
{
    return m_serverId == LocalExternalResourceServer::serverId;
}

bool ExternalResourceReference::serverExists_() const
{
    return ExternalResourceServiceUtils::getServerById(m_serverId) != nullptr;
}

ResourceVersionStatus ExternalResourceReference::getResourceVersionStatus() const
{
    IExternalResourceServer* server = ExternalResourceServiceUtils::getServerById(m_serverId);
    if (!server || m_loadedVersion.empty())
        return ResourceVersionStatus::Unknown;
    AString current;
    try {
        current = server->getCurrentVersion(*this);
    } catch (...) {
        // A server that cannot tell now leaves the version unknown; loading the resource tells why.
        return ResourceVersionStatus::Unknown;
    }
    if (current.empty())
        return ResourceVersionStatus::Unknown;
    return current == m_loadedVersion ? ResourceVersionStatus::Current : ResourceVersionStatus::OutOfDate;
}

void ExternalResourceReference::visitFields(FieldVisitor& visit)
{
    visitGuidField(visit, "server", m_serverId);
    visitGuidField(visit, "type", m_type.id);
    visit("inSessionPath", m_inSessionPath);
    visit("displayPath", m_displayPath);
    visit("loadedVersion", m_loadedVersion);
}

} // namespace tlv
