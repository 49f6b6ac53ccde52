#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/ExternalServices/ExternalService.h"
#include "TalvoDB/Resources/ExternalResourceBrowserUINotificationEvent.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"

namespace tlv {

/// The id of the service with which the UI servers of resource servers register.
inline constexpr ExternalServiceId externalResourceUIServiceId{"08C05983-BE3B-5D8D-BB9D-1243DE4B74F1"};

/// What an add-in that serves resources shows its user of load and browse results, in its own way. The program calls
/// the public operations; an add-in implements the ones that end in an underscore.
class IExternalResourceUIServer : public IExternalServer {
public:
    ~IExternalResourceUIServer() override = default;

    GUIDvalue getServiceId() const override { return externalResourceUIServiceId; }

    /// The resource server whose results this UI server presents.
    GUIDvalue getDBServerId() const { return getDBServerId_(); }
    void handleLoadResourceResults(ADocument* document, const OwnerArr<ExternalResourceLoadData>& results) const;
    /// Refuses a result type that is not one of `ExternalResourceUIBrowseResultType`.
    void handleBrowseResult(ExternalResourceUIBrowseResultType::Enum type, const AString& text) const;

protected:
    IExternalResourceUIServer() = default;

    virtual GUIDvalue getDBServerId_() const = 0;
    virtual void handleLoadResourceResults_(ADocument* document,
                                            const OwnerArr<ExternalResourceLoadData>& results) const = 0;
    virtual void handleBrowseResult_(ExternalResourceUIBrowseResultType::Enum type, const AString& text) const = 0;
};

/// Every UI server registered with the service, in the order added; none while the service is missing.
void collectExternalResourceUIServers(Arr<IExternalResourceUIServer*>& out);
/// Adds to `out` each of `servers` that presents the results of the resource server `serverId`.
void findUIServersForDBServer(const Arr<IExternalResourceUIServer*>& servers, const GUIDvalue& serverId,
                              Set<IExternalResourceUIServer*>& out);

} // namespace tlv
