/*
 * Defines the built-in services behind the add-in dialogs and registers them when the application
 * has started. A static table holds one `ServiceInitializer` per service; on the start event each
 * makes its service, registers it and, if told to, keeps the id that launches later ask for
 * through `initializedServiceId`. When a service is executed, it casts the general server and data
 * to its own types and shows the dialog. A mismatch gives a debug warning and false, not an
 * exception.
 */
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServers.h"
#include "TalvoUI/ExternalServices/ViewSheetSetUIData.h"

namespace tlv {
namespace {

struct ExecutionWarnings {
    const char* serverMissing;
    const char* dataMissing;
};

/// Hands the data to the server's dialog. The service has done its part once the dialog ran, whatever it answered.
template <class Server, class Data, class Show>
bool showWith(IExternalServer* server, IExternalData* data, const ExecutionWarnings& warnings, Show show)
{
    // `dynamic_cast` gives null for a null pointer as well as for another type, so one test covers
    // both. The server is tested first: if both arguments are wrong, only its warning appears.
    auto* typedServer = dynamic_cast<Server*>(server);
    if (!typedServer) {
        dbgWarn(warnings.serverMissing);
        return false;
    }
    // Sharing a base class is not enough: `RevisionsOnSheetUIServiceData` passed to the IFC
    // service fails here, although both data types derive from `ElementsUIServiceData`.
    auto* typedData = dynamic_cast<Data*>(data);
    if (!typedData) {
        dbgWarn(warnings.dataMissing);
        return false;
    }
    show(*typedServer, typedData);
    return true;
}

/// Registers one service when the application has started, and keeps the id that the registry answered.
class ServiceInitializer final : public SelfRegisteringEventObserver<NativeApplicationInitializedEventArgs> {
public:
    using Make = Owner<ISingleServerService> (*)();

    // `name` is kept as a bare pointer and must outlive the initializer; the table passes string
    // literals.
    ServiceInitializer(const char* name, ExternalServiceId fixedId, Make make, bool keepsId)
        : m_name(name), m_fixedId(fixedId), m_make(make), m_keepsId(keepsId)
    {
    }

    const char* name() const { return m_name; }
    const ExternalServiceId& fixedId() const { return m_fixedId; }
    const GUIDvalue& serviceId() const { return m_serviceId; }

private:
    // Until this event arrives `m_serviceId` keeps its default, invalid value, and launches show
    // nothing. The service object is also made here, not when the table is constructed.
    void handleEvent(NativeApplicationInitializedEventArgs&) override
    {
        ExternalServiceOptions options;
        options.setIsRecordable(false);
        options.setIsSelfsynchronizing(true);
        Owner<ISingleServerService> service = m_make();
        const GUIDvalue id = ExternalServiceRegistry::registerService(service, &options);
        // Without `m_keepsId` the returned id is dropped, and `initializedServiceId` stays invalid
        // for that service even after registration, as for `SiteLinkerUIService`.
        if (m_keepsId)
            m_serviceId = id;
    }

    const char* m_name;
    ExternalServiceId m_fixedId;
    Make m_make;
    bool m_keepsId;
    GUIDvalue m_serviceId;
};

// Each instance fits the function pointer type `Make`, which lets one table build services of
// different classes.
template <class Service>
Owner<ISingleServerService> make()
{
    return std::make_unique<Service>();
}

// A service in this file is registered only through its row here. The fixed ids are `constexpr`,
// so constructing the table does not depend on the initialization order of other files. They must
// differ, since the search stops at the first match.
ServiceInitializer initializers[] = {
    {"IFCEntityTreeUIServiceInitializer", IFCEntityTreeUIService::serviceId, make<IFCEntityTreeUIService>, true},
    {"MacroManagerUIServiceInitializer", MacroManagerUIService::serviceId, make<MacroManagerUIService>, true},
    {"RevisionsOnSheetUIServiceInitializer", RevisionsOnSheetUIService::serviceId, make<RevisionsOnSheetUIService>,
     true},
    {"SiteLinkerUIServiceInitObserver", SiteLinkerUIService::serviceId, make<SiteLinkerUIService>, false},
    {"ViewSheetSetUIServiceInitializer", ViewSheetSetUIService::serviceId, make<ViewSheetSetUIService>, true},
};

// For the id of `RevisionsOnSheetUIService` the first two rows fail to match and the third is
// returned. The pointer refers to the static table, so callers may use it without owning it; an
// unknown id gives null.
const ServiceInitializer* initializerOf(const ExternalServiceId& serviceId)
{
    for (const ServiceInitializer& initializer : initializers) {
        if (initializer.fixedId() == serviceId)
            return &initializer;
    }
    return nullptr;
}

} // namespace

// An unknown id and a service not yet registered give the same invalid answer, so callers must
// test the result before executing.
ExternalServiceId initializedServiceId(const ExternalServiceId& serviceId)
{
    const ServiceInitializer* initializer = initializerOf(serviceId);
    return initializer ? initializer->serviceId() : ExternalServiceId();
}

// Unlike the id, the name is there before the application has started. An unknown id gives an
// empty string, not null.
const char* serviceInitializerName(const ExternalServiceId& serviceId)
{
    const ServiceInitializer* initializer = initializerOf(serviceId);
    return initializer ? initializer->name() : "";
}

AString IFCEntityTreeUIService::getName_() const
{
    return "IFC EntityTree Service";
}

AString IFCEntityTreeUIService::getDescription_() const
{
    return "Talvo built-in service responsible for IFC EntityTree selection";
}

// Tests the same type as `execute_`, so a server accepted here also passes the cast there.
bool IFCEntityTreeUIService::isValidServer_(IExternalServer* server) const
{
    return dynamic_cast<IIFCEntityTreeUIServer*>(server) != nullptr;
}

bool IFCEntityTreeUIService::execute_(IExternalServer* server, ADocument*, IExternalData* data)
{
    return showWith<IIFCEntityTreeUIServer, IFCExternalServiceUIData>(
        server, data, {"IIFCEntityTreeUIServer server unavailable", "IFCExternalServiceUIData data unavailable"},
        [](IIFCEntityTreeUIServer& shower, IFCExternalServiceUIData* shown) { shower.showDialog(shown); });
}

AString MacroManagerUIService::getName_() const
{
    return "Macro Manager UI Service";
}

AString MacroManagerUIService::getDescription_() const
{
    return "Talvo built-in UI service responsible for showing dialog managing Talvo Macro.";
}

bool MacroManagerUIService::isValidServer_(IExternalServer* server) const
{
    return dynamic_cast<IMacroManagerUIServer*>(server) != nullptr;
}

bool MacroManagerUIService::execute_(IExternalServer* server, ADocument*, IExternalData* data)
{
    return showWith<IMacroManagerUIServer, MacroManagerUIData>(
        server, data,
        {"Invalid IExternalServer when executing MacroManagerUIService.",
         "Invalid IExternalData when executing MacroManagerUIService."},
        [](IMacroManagerUIServer& shower, MacroManagerUIData* shown) { shower.showMacroManagerDialog(shown); });
}

AString RevisionsOnSheetUIService::getName_() const
{
    return "Revisions on Sheets UI Service";
}

AString RevisionsOnSheetUIService::getDescription_() const
{
    return "This service is responsible for the UI for a sheet's Revisions on Sheet property.";
}

bool RevisionsOnSheetUIService::isValidServer_(IExternalServer* server) const
{
    return dynamic_cast<IRevisionsOnSheetUIServer*>(server) != nullptr;
}

bool RevisionsOnSheetUIService::execute_(IExternalServer* server, ADocument*, IExternalData* data)
{
    return showWith<IRevisionsOnSheetUIServer, RevisionsOnSheetUIServiceData>(
        server, data,
        {"IRevisionsOnSheetUIServer server unavailable", "RevisionsOnSheetUIServiceData data unavailable"},
        [](IRevisionsOnSheetUIServer& shower, RevisionsOnSheetUIServiceData* shown) { shower.showDialog(shown); });
}

AString SiteLinkerUIService::getName_() const
{
    return "Site Linker UI Service";
}

AString SiteLinkerUIService::getDescription_() const
{
    return "Talvo built-in service responsible for showing new link topography dialog.";
}

bool SiteLinkerUIService::isValidServer_(IExternalServer* server) const
{
    return dynamic_cast<ISiteLinkerUIServer*>(server) != nullptr;
}

// Answers false, as the other services do when they refuse their arguments, and looks at neither
// server nor data.
bool SiteLinkerUIService::execute_(IExternalServer*, ADocument*, IExternalData*)
{
    return false;
}

AString ViewSheetSetUIService::getName_() const
{
    return "View Sheet Set UI Service";
}

AString ViewSheetSetUIService::getDescription_() const
{
    return "Talvo built-in UI service responsible for showing dialog managing View/Sheet Set";
}

bool ViewSheetSetUIService::isValidServer_(IExternalServer* server) const
{
    return dynamic_cast<IViewSheetSetUIServer*>(server) != nullptr;
}

// Does its own checks instead of using `showWith`, which passes no document on, while this
// server's dialog needs one. The order is server, document, data, and only the first failure is
// logged. The dialog's answer is ignored: true means that it ran.
bool ViewSheetSetUIService::execute_(IExternalServer* server, ADocument* document, IExternalData* data)
{
    auto* shower = dynamic_cast<IViewSheetSetUIServer*>(server);
    if (!shower) {
        dbgWarn("Invalid IExternalServer when executing ViewSheetSetUIService.");
        return false;
    }
    if (!document) {
        dbgWarn("Invalid ADocument when executing ViewSheetSetUIService.");
        return false;
    }
    auto* shown = dynamic_cast<ViewSheetSetUIData*>(data);
    if (!shown) {
        dbgWarn("Invalid IExternalData when executing ViewSheetSetUIService.");
        return false;
    }
    shower->showDialog(document, shown);
    return true;
}

} // namespace tlv
