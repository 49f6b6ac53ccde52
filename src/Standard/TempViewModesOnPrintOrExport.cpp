// Before views are printed or exported, asks about those that show a temporary view mode, which would end up on the
// paper or in the file.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Text/StringUtil.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/CoordinationModelOverrides.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/TemporaryViewModes.h"

namespace tlv {
namespace {

const AString disableTempViewModesTransaction = registerTransaction("DisableTempViewModesOnPrintOrExportTransaction");

constexpr std::size_t titlesShown = 6;

enum class Operation { Print, Export };

using ViewsByMode = Map<TemporaryViewMode, Set<ElementId>>;

/// The texts that word the question for one kind of operation.
struct OperationTexts {
    const char* operation;
    const char* operationing;
    const char* operationLC;
};

constexpr OperationTexts printTexts{"String_Talvo_TVMPrint", "String_Talvo_TVMPrinting", "String_Talvo_TVMPrintLC"};
constexpr OperationTexts exportTexts{"String_Talvo_TVMExport", "String_Talvo_TVMExporting", "String_Talvo_TVMExportLC"};

/// The given views, the views on the given sheets, and of those the ones in each temporary mode.
ViewsByMode findViewsInTempModes(const ADocument& document, const Arr<ElementId>& viewIds)
{
    Set<ElementId> views;
    for (const ElementId id : viewIds) {
        views.insert(id);
        if (document.getElement<DBView>(id)) {
            for (const ElementId placed : getViewsForSheet(&document, id))
                views.insert(placed);
        }
    }
    ViewsByMode byMode;
    for (const ElementId id : views) {
        const auto* view = document.getElement<DBView>(id);
        if (!view)
            continue;
        for (const TemporaryViewMode mode : getAllTempViewModes()) {
            if (view->isInTemporaryViewMode(mode))
                byMode[mode].insert(id);
        }
    }
    return byMode;
}

/// Switches the mode off in the views, as one undo step of its own unless a transaction is open already. A failed
/// regeneration leaves the mode on in all of them.
bool disableTempViewModes(ADocument& document, TemporaryViewMode mode, const Set<ElementId>& viewIds)
{
    Transaction transaction;
    if (!document.isModifiable())
        transaction.start(TransactionIdentity(disableTempViewModesTransaction), &document,
                          TransactionName(ResourceId("String_Talvo_DisableTempViewModes")));
    for (const ElementId id : viewIds) {
        if (auto* view = document.getElement<DBView>(id); view && view->canUseTemporaryVisibilityModes())
            view->disableTemporaryViewMode(mode);
    }
    if (failed(
            document.regenerate(RegenerateOptions("CheckForTempViewModesOnViewPrintOrExport::disableTempViewModes"))))
        return false;
    document.updateAllViews();
    if (transaction.hasStarted())
        return transaction.commit() == TransactionStatus::Committed;
    return true;
}

NamedArguments questionArguments(const ADocument& document, TemporaryViewMode mode, const Set<ElementId>& viewIds,
                                 Operation operation)
{
    Set<AString> titles;
    for (const ElementId id : viewIds) {
        if (const auto* view = document.getElement<DBView>(id))
            titles.insert(view->getTitle());
    }
    const AString modeName = getNameForTempViewMode(mode);
    const OperationTexts& texts = operation == Operation::Print ? printTexts : exportTexts;
    const AString consequences = operation == Operation::Print
                                     ? AString::formatRes(ResourceId("String_Talvo_TVMPrintConsequences"), modeName)
                                     : AString::loadString(ResourceId("String_Talvo_TVMExportConseqences"));
    return {
        {"Mode", modeName},
        {"views", StringUtil::createAndXMoreString(titlesShown, titles, {}, ResourceId("String_Talvo_TVMMoreViews"))},
        {"Operation", AString::loadString(ResourceId(texts.operation))},
        {"operationing", AString::loadString(ResourceId(texts.operationing))},
        {"operationLC", AString::loadString(ResourceId(texts.operationLC))},
        {"consequences", consequences},
    };
}

/// Asks about each mode in turn. Answers false when the user cancels.
bool askAboutModes(ADocument& document, const ViewsByMode& byMode, Operation operation)
{
    for (const auto& [mode, viewIds] : byMode) {
        const int answer = ATaskDialog::show("TaskDialog_Really_Print_Or_Export_Temp_View_Modes",
                                             questionArguments(document, mode, viewIds, operation));
        switch (answer) {
        case ButtonId::Cancel:
            return false;
        case ButtonId::Choice1:
            // Printing in a mode that could not be switched off would put it on paper unasked.
            if (!disableTempViewModes(document, mode, viewIds))
                return false;
            break;
        case ButtonId::Choice2:
            break;
        default:
            dbgWarn("Task dialog about printing temp view modes returned a strange value.");
            return true;
        }
    }
    return true;
}

/// A background export draws the views as they are stored, so it can only tell the user what it will leave out.
bool warnAboutBackgroundExport(const ADocument& document, const ViewsByMode& byMode)
{
    if (!byMode.empty()) {
        NamedArguments arguments;
        ManageOnlineHelp::addHelpURL("HID_BACKGROUND_EXPORT_TEMPORARY_MODES_UNAVAILABLE", arguments);
        if (ATaskDialog::conditionallyDontShowAgain("TaskDialog_Background_Export_Temporary_Modes_Unavailable",
                                                    arguments, "Background Export Temporary Modes Unavaliable") ==
            ButtonId::Cancel)
            return false;
    }
    const CoordinationModelClientManager* coordination = CoordinationModelClientManager::get();
    if (coordination && coordination->hasAnyTemporaryGraphicsOverrides(document)) {
        NamedArguments arguments;
        ManageOnlineHelp::addHelpURL("HDIALOG_PDF_EXPORT_IN_BACKGROUND", arguments);
        if (ATaskDialog::conditionallyDontShowAgain(
                "TaskDialog_Background_Export_Coordination_Model_Changes_Mode_Unavailable", arguments,
                "Background Export Coordination Model Changes Mode Unavaliable") == ButtonId::Cancel)
            return false;
    }
    return true;
}

void checkTempViewModes(ADocument* document, const Arr<ElementId>& viewIds, Operation operation, TalvoEventArgs& event,
                        bool inBackground)
{
    if (!document)
        return;
    const ViewsByMode byMode = findViewsInTempModes(*document, viewIds);
    const bool goOn =
        inBackground ? warnAboutBackgroundExport(*document, byMode) : askAboutModes(*document, byMode, operation);
    if (!goOn)
        event.cancel();
}

class TempViewModesOnPrint final : public SelfRegisteringEventObserver<DocumentPrintingEventArgs> {
    void handleEvent(DocumentPrintingEventArgs& event) override
    {
        checkTempViewModes(event.getDocument(), event.getViewElementIds(), Operation::Print, event, false);
    }
};

class TempViewModesOnExport final : public SelfRegisteringEventObserver<FileExportingEventArgs> {
    void handleEvent(FileExportingEventArgs& event) override
    {
        if (event.getExportKind() == ExportKind::Database)
            return;
        checkTempViewModes(event.getDocument(), event.getViewElementIds(), Operation::Export, event,
                           event.isExportInBackground());
    }
};

/// "CheckForTempViewModesOnPrintOrExport": hears both events from load to unload.
struct CheckForTempViewModesOnViewPrintOrExport {
    TempViewModesOnPrint printing;
    TempViewModesOnExport exporting;
};

const CheckForTempViewModesOnViewPrintOrExport checkForTempViewModesOnViewPrintOrExport;

} // namespace
} // namespace tlv
