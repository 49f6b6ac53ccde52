#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugBreak.h"
#include "Bedrock/Resources/StdMessage.h"
#include "HookSet.h"
#include "ResourceName.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {
namespace {

template <ResourceName text>
void showText()
{
    stdMessageBox(ResourceId(text.name));
}

template <ResourceName text, MessageStyle style = MessageStyle::Ok>
void showTextWith(const AString& placeholder)
{
    stdMessageBox(ResourceId(text.name), placeholder, style);
}

void reportCException(const FunctionId& caller, const std::exception* exception)
{
    const AString message = exception && *exception->what() ? exception->what() : "Unspecified CException";
    if (!getLoadStoreOptions_().isForAPI) {
        stdMessageBoxAsIs(message);
        return;
    }
    const AString place =
        AString::format("%s in file %s at line %d", AString(caller.signature()), AString(caller.file()), caller.line());
    dbgWarn(
        AString::format("API call accidentally reached UI-version of reportCException.  Function [%s]; exception [%s]",
                        place, message));
    throw InvalidOperationException(caller, message);
}

void reportCannotOpenFileWithWrongExtension(const FunctionId& caller, const AString& file, const AString& kind,
                                            const AString& extension)
{
    if (getLoadStoreOptions_().isForAPI) {
        constexpr char advice[] =
            "File %s is not a valid %s file. Try changing the file's extension to %s and opening it again.";
        throw FileAccessException(caller, AString::format(advice, file, kind, extension));
    }
    stdMessageBox(ResourceId("IDS_OPEN_FILE_WITH_WRONG_EXTENSION"), file, kind, extension);
}

void reportFileNotFound(const FunctionId& caller)
{
    if (getLoadStoreOptions_().isForAPI)
        throw FileNotFoundException(caller, "File Not Found");
    stdMessageBox(ResourceId("String_Talvo_FileNotFound"));
}

void reportMainLocksDebugContention(const AString& a, const AString& b, const AString& c)
{
    const int button = stdMessageBox(ResourceId("String_Talvo_ClickMe"), a, b, c, MessageStyle::YesNoCancel);
    if (button == ButtonId::Cancel)
        DebugModes::DebugFileContention.set(false);
    else if (button == ButtonId::No)
        dbgBreak();
}

void reportOptimisticBorrowingRollback(int transactionsAgo)
{
    ManageEditing::instance().completeEditingRegardless();
    constexpr char latest[] = "Optimistic Borrow During Latest Transaction Failed, Rolling Back.";
    constexpr char earlier[] = "Optimistic Borrow %d Transactions Ago Failed, Rolling Back These Transactions.";
    stdMessageBoxAsIs(transactionsAgo == 1 ? latest : AString::format(earlier, transactionsAgo));
}

void reportDocumentUpgrades(const AString& finding)
{
    stdMessageBox(
        StdMessage(ResourceId("String_Talvo_TransactionFailed"), "ListDocumentUpgrades debug mode: " + finding));
}

void fillFileReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportCannotOpenFileWithWrongExtension, reportCannotOpenFileWithWrongExtension);
    hooks.fill(UIHook::reportFileNotFound, reportFileNotFound);
    hooks.fill(UIHook::reportBadStairsOnUpgrade, showText<"String_Talvo_BadStairsOnUpgrade">);
    hooks.fill(UIHook::reportFileNotBackedUp, showText<"String_Talvo_FileNotBackedUp">);
    hooks.fill(UIHook::reportLoadingCorruptDocument, showText<"String_Talvo_LoadingCorruptDocument">);
    hooks.fill(UIHook::reportPvzFileHasDigitalSignature, showText<"IDS_PVZ_FILE_HAS_DIGITAL_SIGNATURE">);
    hooks.fill(UIHook::reportDocStillCorrupt,
               [] { stdMessageBox(ResourceId("IDS_DOC_STILL_CORRUPT"), MessageStyle::OkCancel); });
    hooks.fill(UIHook::reportCloseDocumentOnAbort,
               [](const AString& text, ResourceId message) { stdMessageBox(message, text); });
}

void fillImportReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportBadImportType, showTextWith<"String_Talvo_BadImportType">);
    hooks.fill(UIHook::reportCouldNotParseColumnHeader, showTextWith<"String_Talvo_CouldNotParseColumnHeader">);
    hooks.fill(UIHook::reportDBDrawingImportErrorMessage, showTextWith<"IDS_STRING_AS_IS">);
    hooks.fill(UIHook::reportEntitiesNotImported, showText<"String_Talvo_EntitiesNotImported">);
    hooks.fill(UIHook::reportErrorDuringImport, showTextWith<"String_Talvo_CorruptFileOnImport">);
    hooks.fill(UIHook::reportFamParamDoesNotExist,
               showTextWith<"String_Talvo_FamParamDoesNotExist", MessageStyle::Warning>);
    hooks.fill(UIHook::reportFilterDataOutOfRange, showText<"String_Talvo_FilterDataOutOfRange">);
    hooks.fill(UIHook::reportImportFamilyTypeError,
               showTextWith<"String_Talvo_ImportFamilyTypeError", MessageStyle::Warning>);
    hooks.fill(UIHook::reportInvalidColumnType, showTextWith<"String_Talvo_InvalidColumnType">);
    hooks.fill(UIHook::reportInvalidDisplayUnit, showTextWith<"String_Talvo_InvalidDisplayUnit">);
    hooks.fill(UIHook::reportInvalidExportTemplate, showText<"String_Talvo_InvalidTemplate">);
    hooks.fill(UIHook::reportLostDGNElementOnImport, showText<"String_Talvo_LostDgnElementsOnImport">);
    hooks.fill(UIHook::reportLostSATElementOnImport, showText<"String_Talvo_LostSatElementsOnImport">);
    hooks.fill(UIHook::reportMarkupsMissing, showText<"String_Talvo_MarkupsMissing">);
    hooks.fill(UIHook::reportPotentiallyInsecureSATFile, showText<"String_Talvo_PotentiallyInsecureSATFile">);
    hooks.fill(UIHook::reportWrongSatVersion, showText<"String_Talvo_WrongSatVersion">);
    hooks.fill(UIHook::reportZeroNamedParamInFamilyType, showText<"String_Talvo_ZeroNamedParamInFamilyType">);
}

void fillEditReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportOptimisticBorrowingRollback, reportOptimisticBorrowingRollback);
    hooks.fill(UIHook::reportErrOrderPhases, showText<"String_Talvo_ErrOrderPhases">);
    hooks.fill(UIHook::reportNoDefaultPhaseFilters, showText<"String_Talvo_NoDefaultPhaseFilters">);
    hooks.fill(UIHook::reportUndoClosesLastView, showText<"String_Talvo_UndoClosesLastView">);
    hooks.fill(UIHook::reportUndoRedoLacksPermissions, showText<"String_Talvo_UndoRedoLacksPermissions">);
}

void fillFaultReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportCException, reportCException);
    hooks.fill(UIHook::reportCExceptionMessage, showTextWith<"IDS_STRING_AS_IS">);
    hooks.fill(UIHook::reportStdMessageOrLog, showTextWith<"IDS_STRING_AS_IS", MessageStyle::Warning>);
    hooks.fill(UIHook::reportExceptionMessage, [](const AString& text, bool) { return stdMessageBox(text); });
    hooks.fill(UIHook::reportExternalDBApplicationException, [](const StdMessage& message) { stdMessageBox(message); });
}

void fillDebugReports(HookSet& hooks)
{
    hooks.fill(UIHook::reportMainLocksDebugContention, reportMainLocksDebugContention);
    hooks.fill(UIHook::reportDebugMode, showText<"String_Talvo_DebugMode">);
    hooks.fill(UIHook::reportRegenAllUndoCompareDiffFound, showTextWith<"String_Talvo_RegenAllUndoCompareDiffFound">);
    hooks.fill(UIHook::reportRegenAllUndoCompareNoDiffFound, showText<"String_Talvo_RegenAllUndoCompareNoDiffFound">);
    hooks.fill(UIHook::reportListDocumentUpgrades, [](const AString& path) {
        reportDocumentUpgrades("GUID-based document upgrades for this file are listed in " + path);
    });
    hooks.fill(UIHook::reportNoDocumentUpgrades,
               [] { reportDocumentUpgrades("No GUID-based document upgrades will be run for this file."); });
}

const HookSet fileReports{fillFileReports};
const HookSet importReports{fillImportReports};
const HookSet editReports{fillEditReports};
const HookSet faultReports{fillFaultReports};
const HookSet debugReports{fillDebugReports};

} // namespace
} // namespace tlv
