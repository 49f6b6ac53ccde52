#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Objects/InterfaceBase.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {

class ADocument;

using ExternalServiceId = GUIDvalue;

/// One implementation of an external service, which an add-in supplies.
class IExternalServer : public ReferenceableClass, public InterfaceBase {
public:
    ~IExternalServer() override = default;

    virtual GUIDvalue getServerId() const = 0;
    /// The service that this server implements.
    virtual ExternalServiceId getServiceId() const = 0;
    virtual AString getName() const = 0;
    virtual AString getVendorId() const = 0;
    virtual AString getDescription() const = 0;

protected:
    IExternalServer() = default;
};

/// What travels between the caller of a service and its server: the input and the answer of one execution.
class IExternalData : public ReferenceableClass, public InterfaceBase {
public:
    ~IExternalData() override = default;

protected:
    IExternalData() = default;
};

/// Why the servers of a service changed.
enum class ServerChangeCause { ServerAdded = 0, ServerRemoved = 1, ActiveServerChanged = 2 };

/// How a service with many servers is executed: by the first of them that can, or by every one that can.
enum class ExecutionPolicy { FirstAble = 0, AllAble = 1 };

/// How a service is kept. A recordable service is remembered by the documents that use it, so that a document opened
/// where its servers are missing can say so; a self-synchronizing one settles a difference of servers by itself.
class ExternalServiceOptions {
public:
    bool getIsRecordable() const { return m_recordable; }
    void setIsRecordable(bool recordable) { m_recordable = recordable; }
    bool getIsSelfsynchronizing() const { return m_selfSynchronizing; }
    void setIsSelfsynchronizing(bool selfSynchronizing) { m_selfSynchronizing = selfSynchronizing; }

private:
    bool m_recordable = true;
    bool m_selfSynchronizing = false;
};

/// A job that the program declares and add-ins carry out: the program executes the service, and the service hands
/// the work to its server. The registry calls these operations; nobody else does.
class IExternalService : public ReferenceableClass, public InterfaceBase {
public:
    ~IExternalService() override = default;

    virtual ExternalServiceId getServiceId_() const = 0;
    virtual AString getName_() const = 0;
    virtual AString getVendorId_() const = 0;
    virtual AString getDescription_() const = 0;
    /// Whether the server implements what the service needs of it; a refused server is not added.
    virtual bool isValidServer_(IExternalServer* server) const = 0;
    /// True when the work was done.
    virtual bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) = 0;
    /// A document names servers that this run does not have.
    virtual DisparityResponse onServersDisparity_(ADocument* document, Arr<GUIDvalue>& missingServers) = 0;
    virtual void onServersChanged_(ADocument* document, ServerChangeCause cause, Arr<GUIDvalue>& servers) = 0;

protected:
    IExternalService() = default;
};

/// A service of which one server at a time is active.
class ISingleServerService : public IExternalService {
protected:
    ISingleServerService() = default;
};

/// A service whose servers all take part.
class IMultiServerService : public IExternalService {
public:
    /// Whether this server takes part in an execution with this data.
    virtual bool canExecute_(IExternalServer* server, ADocument* document, IExternalData* data) = 0;

protected:
    IMultiServerService() = default;
};

} // namespace tlv
