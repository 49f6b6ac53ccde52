/*
 * Opens the dialogs that add-ins supply. A launch looks up the id kept when the service was
 * registered, then executes that service through `ExternalServiceRegistry` with a data object,
 * which the service hands to its server. An id that is still invalid ends the launch with a debug
 * warning instead of an exception. The operations without a trailing underscore check for null;
 * those with one expect arguments already checked.
 */
#include "TalvoUI/ExternalServices/ExternalServiceUILaunch.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Views/ViewSheetSetData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIData.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"
#include "TalvoUI/ExternalServices/ViewSheetSetUIData.h"

namespace tlv {
namespace {

DebugModes::DebugMode oldViewSheetSetUI("OldViewSheetSetUI", DebugModes::Category::Tracing,
                                        "Use Old UI on managing ViewSheetSet");

/// The id of the registered service, or invalid with the warning that it is not there yet.
GUIDvalue startedService(const ExternalServiceId& fixedId, const char* notYet)
{
    // `fixedId` is only the key of the search; the answer is the id that the registry gave at
    // registration.
    const GUIDvalue id = initializedServiceId(fixedId);
    if (!id.isValid())
        dbgWarn(notYet);
    return id;
}

} // namespace

void IFCEntityTreeUI::launchDialog(IFCExternalServiceUIData* data)
{
    PublicEntry().notNull(data, "data");
    launchDialog_(data);
}

void IFCEntityTreeUI::launchDialog_(IFCExternalServiceUIData* data)
{
    const GUIDvalue id =
        startedService(IFCEntityTreeUIService::serviceId, "IFCEntityTreeUIService has not yet been initialized.");
    // The document is taken from the data itself, so the two cannot disagree.
    if (id.isValid())
        ExternalServiceRegistry::executeService(id, data->getDocument(), data);
}

void MacroManagerUI::launchMacroManagerDialog(TalvoApplication* application)
{
    PublicEntry().notNull(application, "application").filtered([&] { launchMacroManagerDialog_(application); });
}

void MacroManagerUI::launchMacroManagerDialog_(TalvoApplication* application)
{
    const GUIDvalue id =
        startedService(MacroManagerUIService::serviceId, "MacroManagerUIService has not yet been initialized.");
    if (!id.isValid())
        return;
    // Lives on the stack for this call only, so a server must not keep a pointer to it once its
    // dialog has returned.
    MacroManagerUIData data(application);
    ExternalServiceRegistry::executeService(id, &data);
}

bool MacroManagerUI::hasServer()
{
    const GUIDvalue id = initializedServiceId(MacroManagerUIService::serviceId);
    // The registry is asked only with a valid id, so before the application has started the answer
    // is false. Going past `startedService` keeps this query from logging its warning.
    return id.isValid() && ExternalServiceRegistry::getActiveServerId(id).isValid();
}

void RevisionsOnSheetUI::launchDialog(RevisionsOnSheetUIServiceData* data)
{
    PublicEntry().notNull(data, "data");
    launchDialog_(data);
}

void RevisionsOnSheetUI::launchDialog_(RevisionsOnSheetUIServiceData* data)
{
    const GUIDvalue id =
        startedService(RevisionsOnSheetUIService::serviceId, "RevisionsOnSheetUIService has not yet been initialized.");
    if (id.isValid())
        ExternalServiceRegistry::executeService(id, data->getDocument(), data);
}

void ViewSheetSetUI::launchDialog(ADocument* document, const ElementId& defaultSetId, void* parentHwnd)
{
    PublicEntry().notNull(document, "document").notNull(parentHwnd, "parentHwnd").filtered([&] {
        launchDialog_(document, defaultSetId, parentHwnd);
    });
}

void ViewSheetSetUI::launchDialog(ViewSheetSetData* data, const ElementId& defaultSetId, void* parentHwnd)
{
    PublicEntry().notNull(data, "data").notNull(parentHwnd, "parentHwnd");
    launchDialog_(data, defaultSetId, parentHwnd);
}

void ViewSheetSetUI::launchDialog_(ADocument* document, const ElementId& defaultSetId, void* parentHwnd)
{
    // This state ends with the call. A caller that wants to read it after the dialog must create
    // it and use the overload taking `ViewSheetSetData`.
    ViewSheetSetData data(document);
    data.getDefaults();
    launchDialog_(&data, defaultSetId, parentHwnd);
}

void ViewSheetSetUI::launchDialog_(ViewSheetSetData* data, const ElementId& defaultSetId, void* parentHwnd)
{
    // Decided before the id is looked up, so this path works even while the service is not
    // registered.
    if (oldViewSheetSetUI.isSet()) {
        DLLAccess_TalvoMFC::getInstance()->manageViewSheetSets(data, {}, nullptr);
        return;
    }
    const GUIDvalue id =
        startedService(ViewSheetSetUIService::serviceId, "ViewSheetSetUIService has not yet been initialized.");
    if (!id.isValid())
        return;
    ViewSheetSetUIData uiData(*data);
    uiData.setDefaultViewSheetSetId(defaultSetId);
    uiData.setParentHwnd(parentHwnd);
    // `ViewSheetSetUIService::execute_` refuses a null document, so the caller's data must hold
    // one.
    ExternalServiceRegistry::executeService(id, data->m_document, &uiData);
}

} // namespace tlv
