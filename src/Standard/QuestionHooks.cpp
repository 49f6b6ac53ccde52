/*
 * Puts questions to the user in dialogs and turns the pressed button into the answer that the hook
 * returns: a bool, a button id or an enum value. Where the buttons need translating, the dialog's
 * result goes through meaningOf with a table of button and answer pairs and a fallback; plain
 * confirmations compare it with a single button. The fill functions tie these functions and some
 * short lambdas to their UIHook entries, and the HookSet constants at the end put the fill
 * functions to use. Three confirmations also consult a journaled setting through which the user
 * can silence them.
 */
#include "Answers.h"
#include "Bedrock/Journal/JournaledSetting.h"
#include "HookSet.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/NameDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "StoreDB/Hooks/StoreHooks.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

// Hands back the dialog's button untranslated. The flag single only picks the wording; it is not
// checked against updaterNames.
int askAboutMissingThirdPartyUpdaters(const AString& filename, const AString& updaterNames, bool single)
{
    return ATaskDialog::show(single ? "TaskDialog_Missing_Third_Party_Updater"
                                    : "TaskDialog_Missing_Third_Party_Updaters",
                             {{"filename", filename}, {"updater_names", updaterNames}});
}

int askCantModifyImport(const AString& file)
{
    using namespace ButtonId;
    // Translates the dialog's own choices into the Retry, Ignore and Abort ids, so that the caller
    // need not know the order of the choices. Retry is also the fallback for a result outside the
    // table.
    return meaningOf(ATaskDialog::show("TaskDialog_Cannot_Modify_Imported_File", {{"file", file}}),
                     {{Choice1, Retry}, {Choice2, Ignore}, {Choice3, Abort}}, Retry,
                     "Cannot Modify Imported File returned unexpected result");
}

ImportFamilyTypesOption askAboutExistingFamilyTypes()
{
    using enum ImportFamilyTypesOption;
    // Cancel needs its own row because the fallback is DeleteExisting: without the row, a
    // cancelled dialog would be taken as an order to delete the existing types.
    return meaningOf(ATaskDialog::show("TaskDialog_Import_Family_Types_Type_Already_Exists"),
                     {{ButtonId::Choice1, DeleteExisting},
                      {ButtonId::Choice2, OverwriteExisting},
                      {ButtonId::Choice3, KeepExisting},
                      {ButtonId::Cancel, Cancel}},
                     DeleteExisting, "TaskDialog_Import_Family_Types_Type_Already_Exists returned an unknown value.");
}

int askQueryOverwriteCentralModel(const AString& modelName)
{
    using namespace ButtonId;
    // Choice1 is the refusal and Choice2 the consent, so the rows must not be put into the usual
    // yes-then-no order. Cancel has no row and is reached through the fallback, for which no
    // message is passed.
    return meaningOf(ATaskDialog::show("TaskDialog_Save_As_Central_Model", {{"modelName", modelName}}),
                     {{Choice1, No}, {Choice2, Yes}}, Cancel);
}

ReplaceSpareSpaceChoice askReplaceSpareSpaceChoice(bool switchboard, const AString& panelName)
{
    using enum ReplaceSpareSpaceChoice;
    ATaskDialog dialog(switchboard ? "TaskDialog_Switchboard_Device_Is_Full" : "TaskDialog_Panel_Device_Is_Full",
                       {{"PANEL_NAME", panelName}});
    // The button has to go before show() is called. The table still maps Choice3 to Cancel, so
    // that result would replace nothing either.
    dialog.removeButton(ButtonId::Choice3);
    return meaningOf(dialog.show(),
                     {{ButtonId::Choice1, ReplaceSpare},
                      {ButtonId::Choice2, ReplaceSpace},
                      {ButtonId::Choice3, Cancel},
                      {ButtonId::Cancel, Cancel}},
                     Cancel, "ReplaceSpareSpaceChoice Dialog returned unknown value.");
}

SaveModifiedLinkChoice askSaveModifiedLinkChoice(const AString& filename)
{
    using enum SaveModifiedLinkChoice;
    // An unknown result counts as Cancel, so it is not mistaken for a decision to save the link or
    // to stop sharing.
    return meaningOf(ATaskDialog::show("TaskDialog_Location_Position_Changed", {{"filename", filename}}),
                     {{ButtonId::Cancel, Cancel},
                      {ButtonId::Choice1, Save},
                      {ButtonId::Choice2, DoNotSave},
                      {ButtonId::Choice3, StopSharing}},
                     Cancel, "SaveModifiedLinkChoice Dialog returned unknown value.");
}

int askToSaveOrReport(ResourceId message, bool yesNo, CoreId helpId)
{
    // The flag yesNo decides which ids can come back, so the caller has to read the result
    // accordingly. A Help button is added only for a helpId above 0: yesNo with helpId 0 shows
    // just Yes and No.
    const MessageStyle buttons = yesNo ? MessageStyle::YesNo : MessageStyle::Ok;
    return stdMessageBox(message, helpId.value() > 0 ? buttons | MessageStyle::Help : buttons, helpId.value());
}

bool confirmCanOpenVireoFileInFullTalvo(const AString& file)
{
    // Only an interactive load asks. When the options say that the load is for the API, no dialog
    // waits for a user: the same concern goes out as a warning of Info severity and the answer is
    // yes.
    if (!getLoadStoreOptions_().isForAPI)
        return ATaskDialog::show("TaskDialog_Open_Project_Vireo_Model", {{"file", file}}) == ButtonId::Ok;
    dbgWarn(AString::format("You are opening a Project Vireo model, %s. If you save this model in Talvo, you will not "
                            "be able to use Project Vireo to open it again.",
                            file),
            DbgWarnSeverity::Info);
    return true;
}

bool confirmChangeImportAndLinkKelmoraSpace(const AString& emptySpace, const AString& otherSpace, bool link)
{
    // The flag link changes only the wording. The two space names fill the text in the order
    // given, and both are AString, so the compiler would not notice a swap.
    const ResourceId question(link ? "String_Talvo_ChangeLinkKelmoraSpace" : "String_Talvo_ChangeImportKelmoraSpace");
    return stdMessageBox(question, emptySpace, otherSpace, MessageStyle::OkCancel) == ButtonId::Ok;
}

// Prompts once and does not ask again after a duplicate. The int result is just false or true, 0
// or 1, and not a button id. Both name and view must be valid pointers, as they are used without a
// check once the prompt ends with Ok.
int confirmNameInDBView3DLockingHelper(const AString& initialName, const AString& label, const Arr<AString>* choices,
                                       CharFilter filter, ResourceId title, AString* name, ADocument*, DBView* view)
{
    NameDialog prompt(title, initialName);
    prompt.setLabel(label);
    // A null choices is allowed and becomes an empty list.
    prompt.setChoices(choices ? *choices : Arr<AString>());
    prompt.setCharFilter(std::move(filter));
    if (prompt.doModal() != ButtonId::Ok)
        return false;

    *name = prompt.name();
    // By now *name holds the new text, even if it turns out to be a duplicate, whereas a cancelled
    // prompt leaves *name untouched. Callers must therefore go by the return value and not by a
    // change in *name.
    if (!view->isDuplicateName(*name))
        return true;
    stdMessageBox("TaskDialog_Duplicate_Name");
    return false;
}

bool confirmOptimisticBorrowingRollback(int transactionsAgo)
{
    // Runs before the box opens, so it takes effect whichever button the user presses.
    ManageEditing::instance().completeEditingRegardless();
    const AString when = transactionsAgo == 1 ? AString("During Latest Transaction")
                                              : AString::format("%d Transactions Ago", transactionsAgo);
    // True means roll back. The text assigns that to Cancel, and since the test is for anything
    // but Ok, an unexpected result also rolls back instead of working on at risk. A
    // transactionsAgo of 1 reads "During Latest Transaction", one of 3 reads "3 Transactions Ago".
    return stdMessageBoxAsIs("Optimistic Borrow " + when + " Timed Out. Click Cancel to Roll Back, OK to work at risk.",
                             MessageStyle::OkCancel | MessageStyle::Information) != ButtonId::Ok;
}

// These settings start as false, so the questions are asked until the user silences them. They
// stand ahead of the HookSet constants because objects in one source file are constructed in the
// order of their definitions: the settings exist before the hooks that use them are filled.
const JournaledSetting suppressConfirmDisableSavedPosition{"Confirmations", "SuppressConfirmDisableSavedPosition",
                                                           false};
const JournaledSetting suppressConfirmUpdateSavedPosition{"Confirmations", "SuppressConfirmUpdateSavedPosition", false};
const JournaledSetting suppressConfirmSwapViewAndReplace{"Confirmations", "SuppressConfirmSwapViewAndReplace", false};

/// A confirmation that the user can switch off with the dialog's check box.
bool confirmUnlessSuppressed(const char* dialogId, const JournaledSetting& suppressed, const AString& message)
{
    // A silenced question counts as answered with yes, without a dialog.
    if (suppressed.get())
        return true;

    bool ticked = false;
    const int button = ATaskDialog::show(dialogId, {{"messageString", message}}, &ticked);
    // The tick is stored only along with a clear answer, and only Ok stores true. Ticked with Ok,
    // the next call returns true at the check above; ticked with Cancel, false is stored and the
    // question comes again. A refusal thus cannot turn into a silent yes.
    if (ticked && (button == ButtonId::Ok || button == ButtonId::Cancel))
        suppressed.set(button == ButtonId::Ok);
    return button == ButtonId::Ok;
}

void fillChoiceHooks(HookSet& hooks)
{
    hooks.fill(UIHook::askAboutMissingThirdPartyUpdaters, askAboutMissingThirdPartyUpdaters);
    hooks.fill(UIHook::askCantModifyImport, askCantModifyImport);
    hooks.fill(UIHook::askImport_Family_Types_Type_Already_Exists, askAboutExistingFamilyTypes);
    hooks.fill(UIHook::askQueryOverwriteCentralModel, askQueryOverwriteCentralModel);
    hooks.fill(UIHook::askReplaceSpareSpaceChoice, askReplaceSpareSpaceChoice);
    hooks.fill(UIHook::askSaveModifiedLinkChoice, askSaveModifiedLinkChoice);
    hooks.fill(UIHook::askSaveModifiedLinksOption, TalvoLinkUI::getSaveModifiedLinksOption);
    hooks.fill(UIHook::askToSaveOrReport, askToSaveOrReport);
    // This hook and the two below pass the message box's result on as it is, so it is the caller
    // who interprets the button.
    hooks.fill(UIHook::askQueryOverwrite, [](const AString& filename) {
        return stdMessageBox("TaskDialog_Replace_Existing_File", {{"filename", filename}});
    });
    hooks.fill(UIHook::askQueryOverwriteRelatedNonWorksetsFile, [](const AString& file) {
        return stdMessageBox("TaskDialog_Newer_File_Exists", {{"file", file}});
    });
    hooks.fill(UIHook::askQueryOverwriteWorksetsFile, [](const AString& file) {
        return stdMessageBox("TaskDialog_Workset_File_Already_Exists", {{"file", file}});
    });
}

// The lambdas here reduce the result to a bool by comparing it with the one button that means
// consent; any other result is a refusal. That button must belong to the box shown: an OkCancel
// box compared with Yes would refuse every time.
void fillFileConfirmations(HookSet& hooks)
{
    hooks.fill(UIHook::confirmCanOpenVireoFileInFullTalvo, confirmCanOpenVireoFileInFullTalvo);
    hooks.fill(UIHook::confirmBackupFailed, [](const AString& filename) {
        return stdMessageBox("TaskDialog_Backup_Failed", {{"filename", filename}}) == ButtonId::Yes;
    });
    hooks.fill(UIHook::confirmCantCreateFile, [](const AString& file) {
        return stdMessageBox(ResourceId("String_Talvo_CantCreateFile"), file, MessageStyle::OkCancel) == ButtonId::Ok;
    });
    hooks.fill(UIHook::confirmCantOpenFile, [](const AString& file) {
        return stdMessageBox(ResourceId("String_Talvo_CantOpenFile"), file, MessageStyle::OkCancel) == ButtonId::Ok;
    });
    hooks.fill(UIHook::confirmOverrideFile, [](const AString& file) {
        return stdMessageBox("TaskDialog_Overwrite_File", {{"File", file}}) == ButtonId::Yes;
    });
    hooks.fill(UIHook::confirmPvzFileInvalidateDigitalSignature, [] {
        return stdMessageBox(ResourceId("IDS_PVZ_FILE_INVALIDATE_DIGITAL_SIGNATURE"), MessageStyle::YesNo) ==
               ButtonId::Yes;
    });
}

void fillLinkConfirmations(HookSet& hooks)
{
    hooks.fill(UIHook::confirmChangeImportAndLinkKelmoraSpace, confirmChangeImportAndLinkKelmoraSpace);
    hooks.fill(UIHook::confirmCantLoadCoordinationModelAlreadyLinked,
               [] { return stdMessageBox("TaskDialog_Cannot_Load_Coordination_Model_Link") == ButtonId::Yes; });
    hooks.fill(UIHook::confirmCantLoadFileAlreadyLinked,
               [] { return stdMessageBox("TaskDialog_Cannot_Load_Linked_File") == ButtonId::Yes; });
    hooks.fill(UIHook::confirmCantModifyLinkedFile, [](const AString& file) {
        return ATaskDialog::show("TaskDialog_Cannot_Modify_Linked_File", {{"file", file}}) == ButtonId::Yes;
    });
    // True stands for Cancel here, while the other lambdas in this function return true for
    // consent. Pressing Ok yields false.
    hooks.fill(UIHook::confirmDBDrawingImportErrorMessageCancel,
               [](const AString& text) { return stdMessageBoxAsIs(text, MessageStyle::OkCancel) == ButtonId::Cancel; });
    hooks.fill(UIHook::confirmDGNExportUnsupportedElements, [] {
        return ATaskDialog::conditionallyDontShowAgain("TaskDialog_DGN_Export_Unsupported_Elements", {},
                                                       "DGN Export - Unsupported Elements") == ButtonId::Choice1;
    });
}

void fillEditConfirmations(HookSet& hooks)
{
    hooks.fill(UIHook::confirmNameInDBView3DLockingHelper, confirmNameInDBView3DLockingHelper);
    hooks.fill(UIHook::confirmOptimisticBorrowingRollback, confirmOptimisticBorrowingRollback);
    hooks.fill(UIHook::confirmEditTypeProperty, [](const AString& typeName) {
        return stdMessageBox(ResourceId("String_Talvo_EditTypeProperty"), typeName, MessageStyle::OkCancel) ==
               ButtonId::Ok;
    });
    hooks.fill(UIHook::confirmMultiUndo,
               [](const AString& text) { return stdMessageBoxAsIs(text, MessageStyle::YesNo) == ButtonId::Yes; });
    // This hook and the two below each pair their dialog with a setting of their own, so silencing
    // one leaves the others asking.
    hooks.fill(UIHook::confirmDisableSavedPosition, [](const AString& view, const AString& position) {
        return confirmUnlessSuppressed(
            "TaskDialog_View_Is_Pinned", suppressConfirmDisableSavedPosition,
            AString::formatRes(ResourceId("String_Talvo_PinnedViewPositionMessage"), view, position));
    });
    // Takes the position first and then the view, the reverse of the hook above. Both are AString,
    // so a swapped pair would compile and merely put the names in the wrong places of the message.
    hooks.fill(UIHook::confirmUpdateSavedPosition, [](const AString& position, const AString& view) {
        return confirmUnlessSuppressed(
            "TaskDialog_Update_Saved_Position", suppressConfirmUpdateSavedPosition,
            AString::formatRes(ResourceId("String_Talvo_ConfirmUpdateSavedPosition"), position, view));
    });
    hooks.fill(UIHook::confirmViewSwap, [](const AString& view, const AString& sheet) {
        return confirmUnlessSuppressed(
            "TaskDialog_View_Already_Placed", suppressConfirmSwapViewAndReplace,
            AString::formatRes(ResourceId("String_Talvo_ViewAlreadyPlacedMessage"), view, sheet));
    });
}

// Nothing else in this file uses the fill functions, so a new one takes effect only if it gets a
// HookSet here.
const HookSet choiceHooks{fillChoiceHooks};
const HookSet fileConfirmations{fillFileConfirmations};
const HookSet linkConfirmations{fillLinkConfirmations};
const HookSet editConfirmations{fillEditConfirmations};

} // namespace
} // namespace tlv
