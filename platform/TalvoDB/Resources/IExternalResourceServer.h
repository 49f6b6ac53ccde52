#pragma once

#include "Bedrock/Core/Containers.h"
#include "IExternalServer.h"
#include "TalvoDB/Resources/ExternalResourceType.h"

namespace tlv {

class ExternalResourceLoadContent;
class ExternalResourceReference;
struct ExternalResourceLoadContext;

/// The id of the service that every external-resource server serves.
inline constexpr GUIDvalue externalResourceServiceId{"5f0c3b7a-8e21-4c49-a6d2-3e9f1b7c2a10"};

/// Supplies external resources: linked models, images, keynote tables and the like. The program offers one for
/// files by path; add-ins offer others. A server may throw from any operation; the model layer then treats the
/// resource as one whose server failed.
class IExternalResourceServer : public IExternalServer {
public:
    GUIDvalue getServiceId() const override { return externalResourceServiceId; }

    /// Where a user learns more of the server; may be empty.
    virtual AString getInformationLink() const = 0;
    virtual bool supportsResourceType(const ExternalResourceType& type) const = 0;
    /// The resources of a type that a user may choose, by the paths that references keep.
    virtual Arr<AString> getResources(const ExternalResourceType& type) const = 0;
    /// Loads the resource into `content`, which was made for its type, and sets its load status there.
    virtual void loadResource(const GUIDvalue& loadRequestId, const ExternalResourceReference& reference,
                              const ExternalResourceLoadContext& context, ExternalResourceLoadContent& content) = 0;
    /// The version of the resource as the server has it now; empty when the server cannot tell.
    virtual AString getCurrentVersion(const ExternalResourceReference& reference) const = 0;

protected:
    IExternalResourceServer() = default;
};

} // namespace tlv
