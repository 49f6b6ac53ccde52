/*
 * Fills the hooks that report events to the user in task dialogs. Reports that only pass texts on
 * are instances of the showDialog template, while those that pick a dialog, compose a text or
 * throw have a function or lambda of their own. Some reports also end the operation: schema
 * conflicts through throwArchiveException, and server refusals through a typed exception when the
 * load options are set for the API. The fill functions group the hooks by subject, each with its
 * own HookSet at the end.
 */
#include "Bedrock/Api/StorageExceptions.h"
#include "HookSet.h"
#include "ResourceName.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "TalvoDB/AddIns/AddInRecords.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoUI/UIUtil/ArchiveErrors.h"

namespace tlv {
namespace {

// Yields the same type whatever the name is. It exists so that expanding the pack of names
// produces one parameter for each: two names give a function that takes two texts.
template <ResourceName>
using TextFor = const AString&;

/// A hook whose texts become, in their order, the arguments with these names.
template <ResourceName dialog, ResourceName... names>
void showDialog(TextFor<names>... texts)
{
    // Both packs expand in step, pairing the first name with the first text and so on. With
    // "DGNFileName" as the only name, the list has one entry holding the only text; without names
    // it is empty. The button pressed is dropped.
    ATaskDialog::show(dialog.name, NamedArguments{NamedArguments::value_type(names.name, texts)...});
}

// Returns the button because the load report needs it; the merge report ignores it.
int showSchemaConflict(const char* dialogId, const AddInSchema& schema)
{
    return ATaskDialog::show(dialogId, {{"schemaName", schema.schemaName}, {"vendorId", schema.vendorId}});
}

void reportAddInSchemaConflictOnLoad(const AddInSchema* schema)
{
    // Only Choice1 abandons the load; after any other button the function returns normally. The
    // schema is dereferenced unchecked, so it must not be null.
    if (showSchemaConflict("TaskDialog_Schema_Conflict_Load", *schema) == ButtonId::Choice1)
        throwArchiveException(Archive::Error::userCancelledLoad);
}

void reportAddInSchemaConflictOnMerge(const AddInSchema* schema, bool fromLink)
{
    showSchemaConflict(fromLink ? "TaskDialog_Schema_Conflict_From_Link_On_Merge"
                                : "TaskDialog_Schema_Conflict_From_Host_On_Merge",
                       *schema);
    // A merge leaves the user no choice: whatever button closed the dialog, the operation ends
    // with the same error as a load that the user cancelled.
    throwArchiveException(Archive::Error::userCancelledLoad);
}

void reportAddInSchemaConflictsOnUpgrade(const Arr<const AddInSchema*>& schemas, const AString& docName)
{
    const AString suppliedBy = AString::loadString(ResourceId("String_Talvo_AddInStorageVendor"));
    AString list;
    // Each entry begins with a line break, so the list starts on a fresh line below the text
    // before it. With no schemas the list is empty and the dialog is still shown.
    for (const AddInSchema* schema : schemas)
        list += AString::format("\n\"%s\" - %s \"%s\"", schema->schemaName, suppliedBy, schema->vendorId);
    ATaskDialog::show("TaskDialog_Schema_Conflict_Upgrade", {{"docName", docName}, {"conflictingSchemasList", list}});
}

// Exception must be constructible from the caller's FunctionId and the message. It is named
// explicitly at the call, as it cannot be deduced from the arguments.
template <class Exception>
void reportServerRefusal(const FunctionId& caller, const char* dialogId, const char* messageForAddIn)
{
    // In API use the refusal travels to the calling code as an exception and no dialog appears.
    // Otherwise the function returns normally after the dialog, so callers must be ready for both
    // outcomes.
    if (getLoadStoreOptions_().isForAPI)
        throw Exception(caller, messageForAddIn);
    NamedArguments arguments;
    // Adds to the arguments, so it has to come before the dialog is shown with them.
    ManageOnlineHelp::addHelpURL("ID_ZEPH_PROJECT", arguments);
    ATaskDialog::show(dialogId, arguments);
}

void fillWorksharingReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportBorrowAtRisk, showDialog<"TaskDialog_Cannot_Edit_Element">);
    hooks.fill(UIHook::reportBorrowAtRiskNoGood, showDialog<"TaskDialog_Element_In_Use">);
    // The names determine the signature: "files" makes a function with one text parameter, while
    // the instances above without names take none. Their number must therefore agree with what the
    // hook passes.
    hooks.fill(UIHook::reportCannotChangeUsername, showDialog<"TaskDialog_Cannot_Change_Username", "files">);
    hooks.fill(UIHook::reportEditabilityNotGrantedForDeleted, showDialog<"TaskDialog_Element_Not_Found">);
    hooks.fill(UIHook::reportFoundGhostComputedSymbolsAfterMerge,
               showDialog<"TaskDialog_Found_Ghost_Computed_Symbols_After_Merge">);
    hooks.fill(UIHook::reportFoundGhostComputedSymbolsBeforeMerge,
               showDialog<"TaskDialog_Found_Ghost_Computed_Symbols_Before_Merge">);
    hooks.fill(UIHook::reportNonLocalCentralSaving, showDialog<"TaskDialog_Syncing_Conflict">);
    hooks.fill(UIHook::reportOwnElementsButOutOfDate, showDialog<"TaskDialog_File_Out_Of_Date">);
    hooks.fill(UIHook::reportRestoreWorksets2, showDialog<"TaskDialog_Deleted_Worksets_Restored", "worksets">);
    hooks.fill(UIHook::reportSplitProjStdsStatement, showDialog<"TaskDialog_Editable_Project_Standards">);
    hooks.fill(UIHook::reportUsernameChange, showDialog<"TaskDialog_Username_Change">);
    // The caller brings the finished argument list, so there are no names to pair up here.
    hooks.fill(UIHook::removeInvalidCharactersFromUserId, [](const NamedArguments& arguments) {
        ATaskDialog::show("TaskDialog_Remove_Invalid_Characters_From_Username", arguments);
    });
    hooks.fill(UIHook::reportServerUnauthenticatedException, [](const FunctionId& caller) {
        reportServerRefusal<TalvoServerUnauthenticatedUserNativeException>(
            caller, "TaskDialog_Unauthenticated_User",
            "You will need to sign in before you can perform the requested action.");
    });
    hooks.fill(UIHook::reportServerUnauthorizedException, [](const FunctionId& caller) {
        reportServerRefusal<TalvoServerUnauthorizedNativeException>(
            caller, "TaskDialog_Quillbar_Zeph_Authorization", "You do not have permission to perform this action.");
    });
}

void fillAddInReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportAddInSchemaConflictOnLoad, reportAddInSchemaConflictOnLoad);
    hooks.fill(UIHook::reportAddInSchemaConflictOnMerge, reportAddInSchemaConflictOnMerge);
    hooks.fill(UIHook::reportAddInSchemaConflictsOnUpgrade, reportAddInSchemaConflictsOnUpgrade);
    hooks.fill(UIHook::reportExceptionInPointCloudEngine,
               showDialog<"TaskDialog_Engine_Produced_Exception_Will_Be_Removed", "engine_id">);
    // Seven names make seven text parameters in just this order. All have the same type, so a
    // swapped pair would compile and show the texts under the wrong names.
    hooks.fill(UIHook::reportExternalResourceServerException,
               showDialog<"TaskDialog_External_Resource_Addin_Error", "doSomething", "vendorId", "vendorURL",
                          "serverName", "serverDescription", "serverId", "serverMethod">);
    hooks.fill(UIHook::reportExternalServerNameInvalid,
               showDialog<"TaskDialog_External_Resource_Invalid_Server_Name", "GUID", "Short Server Name", "Vendor Id",
                          "Description">);
    hooks.fill(UIHook::reportUpdaterRegistrationWithTalvoIniAddIn,
               showDialog<"TaskDialog_Updater_Registration_With_TalvoIni_Add_In", "updater_name">);
    // Returns the dialog's button to the caller, unlike the other reports in this function.
    hooks.fill(UIHook::reportInitializationException, [](const AString& message, const AString& helpURL) {
        return ATaskDialog::show("TaskDialog_Talvo_Initialize_Error", {{"errMsg", message}, {"helpURL", helpURL}});
    });
}

void fillLinkAndImportReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportLinkLoadResult, TalvoLinkUI::reportLinkLoadResult);
    hooks.fill(UIHook::reportCannotLoadGeoData, showDialog<"TaskDialog_Cannot_Read_Geolocation_Data">);
    hooks.fill(UIHook::reportElementsNotFound, showDialog<"TaskDialog_Elements_Not_Found", "DGNFileName">);
    hooks.fill(UIHook::reportImageElementsInImport, showDialog<"TaskDialog_Imported_Image_Visibility">);
    hooks.fill(UIHook::reportInvalidScaleFactor, showDialog<"TaskDialog_Invalid_Scale_Factor", "scalefactor">);
    hooks.fill(UIHook::reportLostElementOnImport, showDialog<"TaskDialog_Elements_Lost_On_Import">);
    hooks.fill(UIHook::reportNoElementImport, showDialog<"TaskDialog_NoDesignModels", "DGNFileName">);
    hooks.fill(UIHook::reportSatFileHasNoUnits, showDialog<"TaskDialog_SAT_File_Has_No_Units">);
    hooks.fill(UIHook::reportWarnSecondLevelLinks, [](const AString& link, const AString& host) {
        ATaskDialog::conditionallyDontShowAgain("TaskDialog_Nested_Links_Invisible", {{"file1", link}, {"file2", host}},
                                                "Nested Links - Invisible");
    });
}

void fillModelReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportFailedToStartPrint, showDialog<"TaskDialog_Cannot_Print">);
    hooks.fill(UIHook::reportInsulationLiningUpgrade, showDialog<"TaskDialog_Insulation_And_Lining_Upgrading">);
    // Needs a lambda because the hook passes an ElementId, which must be turned into text, whereas
    // showDialog accepts only AString parameters.
    hooks.fill(UIHook::reportSaveRecoveryFile, [](ElementId element) {
        ATaskDialog::show("TaskDialog_Element_Corrupted", {{"element", AString::number(element)}});
    });
    hooks.fill(UIHook::unsupportedViewAnchor, [](const AString& anchor) {
        // The anchor is worked into a complete sentence first, as the dialog receives the whole
        // message and not the anchor alone.
        const AString message = AString::formatRes(ResourceId("String_Talvo_UnsupportedViewAnchor"), anchor);
        ATaskDialog::show("TaskDialog_Unsupported_View_Anchor", {{"messageString", message}});
    });
}

const HookSet worksharingReports{fillWorksharingReports};
const HookSet addInReports{fillAddInReports};
const HookSet linkAndImportReports{fillLinkAndImportReports};
const HookSet modelReports{fillModelReports};

} // namespace
} // namespace tlv
