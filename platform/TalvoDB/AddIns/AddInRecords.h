#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// The layout of the data that an add-in stores in models.
struct AddInSchema {
    AString schemaName;
    AString vendorId;
};

/// What a document remembers of an external service that it uses.
struct ExServiceInfo {
    AString name;
    AString vendorId;
    GUIDvalue serviceId;
};

/// A service that is registered in this run.
struct ExternalService : ExServiceInfo {};

/// One implementation of a service.
struct ExServerInfo {
    AString name;
    GUIDvalue serverId;
};

} // namespace tlv
