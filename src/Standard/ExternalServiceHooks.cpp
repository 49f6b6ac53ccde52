#include "Answers.h"
#include "HookSet.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoDB/AddIns/AddInRecords.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {
namespace {

constexpr std::size_t mostListedServices = 5;

AString describeServiceBriefly(const ExServiceInfo& service)
{
    return AString::formatRes(ResourceId("String_Talvo_ExternalServiceInfo"), service.name, service.vendorId);
}

AString describeServiceInFull(const ExServiceInfo* service)
{
    return AString::formatRes(ResourceId("String_Talvo_ExternalServiceMoreInfo"), service->name,
                              service->serviceId.asAString(), service->vendorId);
}

template <class Service, class Describe>
NamedArguments listServices(const Arr<Service>& services, Describe describe)
{
    AString list;
    for (std::size_t i = 0; i < services.size() && i < mostListedServices; ++i)
        list += describe(services[i]) + "\n";
    if (services.size() > mostListedServices)
        list += "\n" + AString::formatRes(ResourceId("String_Talvo_ExternalServiceAddtional"),
                                          services.size() - mostListedServices);
    return {{"servicesInfo", list}};
}

int showForService(const char* dialogId, const ExServiceInfo& service)
{
    return ATaskDialog::show(dialogId, {{"serviceName", service.name}, {"company", service.vendorId}});
}

DisparityResponse askToResolveServerDisparity(ExternalService& service, const Arr<ExServerInfo>&)
{
    using enum DisparityResponse;
    return meaningOf(showForService("TaskDialog_Ask_To_Resolve_Server_Disparity", service),
                     {{ButtonId::Cancel, Cancel}, {ButtonId::Choice1, UseInstalledServers}}, UseInstalledServers,
                     "askToResolveServerDisparity Dialog returned unknown value.");
}

bool confirmLaunchingTalvoWithInvalidServices(const Arr<const ExternalService*>& services)
{
    const AString name = AString::loadString(ResourceId("String_Talvo_LaunchingTalvoWithInvalidServices"));
    return ATaskDialog::conditionallyDontShowAgain("TaskDialog_Launch_Talvo_With_Invalid_Services",
                                                   listServices(services, describeServiceInFull),
                                                   name) == ButtonId::Choice1;
}

bool confirmRemovingUnavailableExternalServices(const Arr<ExServiceInfo>& services)
{
    constexpr int keepThem = ButtonId::Choice1;
    return ATaskDialog::show("TaskDialog_Remove_Unavailable_External_Services",
                             listServices(services, describeServiceBriefly)) != keepThem;
}

void reportExternalServiceDisparityBetweenLocalAndCentral(const Arr<const ExServiceInfo*>& services)
{
    ATaskDialog::show("TaskDialog_Conflict_Between_Local_And_Central_Models",
                      listServices(services, describeServiceInFull));
}

void reportUnavailableServersAfterUndo(const ExServiceInfo& service, const Arr<ExServerInfo>&)
{
    showForService("TaskDialog_Unavailable_Servers_After_Undo", service);
}

void fillExternalServiceHooks(HookSet& hooks)
{
    hooks.fill(UIHook::askToResolveServerDisparity, askToResolveServerDisparity);
    hooks.fill(UIHook::confirmLaunchingTalvoWithInvalidServices, confirmLaunchingTalvoWithInvalidServices);
    hooks.fill(UIHook::confirmRemovingUnavailableExternalServices, confirmRemovingUnavailableExternalServices);
    hooks.fill(UIHook::reportExternalServiceDisparityBetweenLocalAndCentral,
               reportExternalServiceDisparityBetweenLocalAndCentral);
    hooks.fill(UIHook::reportUnavailableServersAfterUndo, reportUnavailableServersAfterUndo);
}

const HookSet externalServiceHooks{fillExternalServiceHooks};

} // namespace
} // namespace tlv
