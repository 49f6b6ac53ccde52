#pragma once

#include "TalvoDB/Resources/IExternalResourceServer.h"

namespace tlv {

/// The program's own server: a resource is a file of this machine, named by its path. A file's version is its size
/// and time of last change, so that a file written again counts as a new version.
class LocalExternalResourceServer final : public IExternalResourceServer {
public:
    static constexpr GUIDvalue serverId{"2b7f4e90-1c35-4a8e-b6d1-7e0a9c3f5d21"};

    GUIDvalue getServerId() const override { return serverId; }
    AString getName() const override;
    AString getVendorId() const override;
    AString getDescription() const override;
    AString getInformationLink() const override { return {}; }
    bool supportsResourceType(const ExternalResourceType& type) const override;
    /// Files are chosen by path in a file dialog, not from a list.
    Arr<AString> getResources(const ExternalResourceType&) const override { return {}; }
    void loadResource(const GUIDvalue& loadRequestId, const ExternalResourceReference& reference,
                      const ExternalResourceLoadContext& context, ExternalResourceLoadContent& content) override;
    AString getCurrentVersion(const ExternalResourceReference& reference) const override;
};

} // namespace tlv
