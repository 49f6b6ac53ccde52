#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// A server that an add-in, or the program itself, offers to one of the model layer's services. Its identity is
/// fixed for the life of the server.
class IExternalServer : public ReferenceableClass {
public:
    ~IExternalServer() override = default;

    virtual GUIDvalue getServerId() const = 0;
    /// The service that the server serves.
    virtual GUIDvalue getServiceId() const = 0;
    virtual AString getName() const = 0;
    virtual AString getVendorId() const = 0;
    virtual AString getDescription() const = 0;

protected:
    IExternalServer() = default;
};

} // namespace tlv
