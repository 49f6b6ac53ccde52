#pragma once

#include "TalvoDB/ExternalServices/ExternalService.h"

namespace tlv {

/// What the built-in services that show an add-in's dialog have in common: one active server, the program's vendor
/// id, and no interest in a difference of servers, since documents do not remember them.
class BuiltInUIService : public ISingleServerService {
public:
    static constexpr const char* vendorId = "Qbar";

    AString getVendorId_() const override { return vendorId; }
    DisparityResponse onServersDisparity_(ADocument*, Arr<GUIDvalue>&) override { return DisparityResponse::Cancel; }
    void onServersChanged_(ADocument*, ServerChangeCause, Arr<GUIDvalue>&) override {}

protected:
    BuiltInUIService() = default;
};

class IFCEntityTreeUIService final : public BuiltInUIService {
public:
    static constexpr ExternalServiceId serviceId{"536EC2F2-C89B-5911-8F19-70EC9D364043"};

    ExternalServiceId getServiceId_() const override { return serviceId; }
    AString getName_() const override;
    AString getDescription_() const override;
    bool isValidServer_(IExternalServer* server) const override;
    bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
};

class MacroManagerUIService final : public BuiltInUIService {
public:
    static constexpr ExternalServiceId serviceId{"7079AF66-AE5B-579C-B9F0-D4AB64934F91"};

    ExternalServiceId getServiceId_() const override { return serviceId; }
    AString getName_() const override;
    AString getDescription_() const override;
    bool isValidServer_(IExternalServer* server) const override;
    bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
};

class RevisionsOnSheetUIService final : public BuiltInUIService {
public:
    static constexpr ExternalServiceId serviceId{"E219A062-183A-5084-9864-81CFB13CBFBA"};

    ExternalServiceId getServiceId_() const override { return serviceId; }
    AString getName_() const override;
    AString getDescription_() const override;
    bool isValidServer_(IExternalServer* server) const override;
    bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
};

/// Its servers are asked directly, so executing it does nothing.
class SiteLinkerUIService final : public BuiltInUIService {
public:
    static constexpr ExternalServiceId serviceId{"942FC8BE-B543-5862-B1C7-08F4FCCB6F7B"};

    ExternalServiceId getServiceId_() const override { return serviceId; }
    AString getName_() const override;
    AString getDescription_() const override;
    bool isValidServer_(IExternalServer* server) const override;
    bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
};

class ViewSheetSetUIService final : public BuiltInUIService {
public:
    static constexpr ExternalServiceId serviceId{"96EB710D-2EF9-5623-B636-6E24BF302C38"};

    ExternalServiceId getServiceId_() const override { return serviceId; }
    AString getName_() const override;
    AString getDescription_() const override;
    bool isValidServer_(IExternalServer* server) const override;
    bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
};

/// The id under which the application registered the service of that fixed id when it started; invalid before that
/// and for services whose id is not kept.
ExternalServiceId initializedServiceId(const ExternalServiceId& serviceId);

/// The name of the observer that registers the service at the application's start.
const char* serviceInitializerName(const ExternalServiceId& serviceId);

} // namespace tlv
