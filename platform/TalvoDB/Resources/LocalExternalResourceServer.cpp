#include "LocalExternalResourceServer.h"

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"

#include <sys/stat.h>

namespace tlv {

AString LocalExternalResourceServer::getName() const
{
    return AString::formatRes(ResourceId("IDS_LOCAL_RESOURCE_SERVER_NAME"));
}

AString LocalExternalResourceServer::getVendorId() const
{
    return "Talvo";
}

AString LocalExternalResourceServer::getDescription() const
{
    return AString::formatRes(ResourceId("IDS_LOCAL_RESOURCE_SERVER_DESCRIPTION"));
}

bool LocalExternalResourceServer::supportsResourceType(const ExternalResourceType& type) const
{
    return ExternalResourceUtils::isFileBasedResourceType_(type);
}

void LocalExternalResourceServer::loadResource(const GUIDvalue&, const ExternalResourceReference& reference,
                                               const ExternalResourceLoadContext&, ExternalResourceLoadContent& content)
{
    const AString version = getCurrentVersion(reference);
    if (version.empty()) {
        content.setLoadStatus(ExternalResourceLoadStatus::NotFound);
        return;
    }
    content.setLoadedFilePath(reference.getInSessionPath());
    content.setVersion(version);
    content.setLoadStatus(ExternalResourceLoadStatus::Success);
}

AString LocalExternalResourceServer::getCurrentVersion(const ExternalResourceReference& reference) const
{
    struct stat status {};
    if (reference.getInSessionPath().empty() ||
        ::stat(FilePath(reference.getInSessionPath().utf8()).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return AString::format("%lld-%lld.%09ld", static_cast<long long>(status.st_size),
                           static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec);
}

} // namespace tlv
