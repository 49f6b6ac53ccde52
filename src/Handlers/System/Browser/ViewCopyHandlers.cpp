/*
 * Duplicates views, turns a dependent view into an independent one, and copies views to a new
 * file. Each handler first asks `updateCopyCommon` whether the selection allows its kind of copy,
 * told apart by a `DBViewCanCopyOptions` value. Duplicating is left to the browser's utilities,
 * the conversion runs in a transaction opened here, and the copy to a file goes to the export
 * driver.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "BrowserHandler.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Siblings/ExportDriver.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

// The check and the action both work on the browser's current selection, so no view is passed
// between them.
class CopySegmentsHandler final : public BrowserHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return ProjectBrowserUtils::updateCopyCommon(*context.getADocument(), DBViewCanCopyOptions::ForDuplicate,
                                                     false);
    }

    Err execute(const ACommandContext& context) const override
    {
        ProjectBrowserUtils::copyCommon(*context.getADocument(), true);
        return Err::Success;
    }
};

// Changes the selected view itself instead of making a second one. The conditions are tested again
// on execution, and the first that fails ends the command with `Failure` before anything is
// changed.
class ConvertToStandAloneHandler final : public BrowserHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return ProjectBrowserUtils::updateCopyCommon(*context.getADocument(), DBViewCanCopyOptions::ForStandalone,
                                                     false);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (ProjectBrowserUtils::isInPasteMode(document) ||
            !ProjectBrowserUtils::getSingleSelectedBrowserItemData(document))
            return Err::Failure;
        const DBView* view = ProjectBrowserUtils::getSingleSelectedDBView(document);
        if (!view) {
            dbgWarn("This view shouldn't be dependent");
            return Err::Failure;
        }
        // A running command must be ended before the transaction below opens. If it can't be, the
        // view stays as it was.
        if (!killDocCommand(commandId()))
            return Err::Failure;

        Transaction transaction(TransactionIdentity(), &document, commandId());
        // The selection gives a const view, so the view is fetched again by its id in a form that
        // can be changed. The views are refreshed and the change committed only when the
        // conversion succeeded.
        if (succeeded(convertToStandalone(*document.getElement<DBView>(view->getId())))) {
            document.updateAllViews();
            transaction.commit();
        }
        return Err::Success;
    }
};

class CopyToNewFileHandler final : public BrowserHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const Editor* editor = ManageEditing::instance().getActiveDocEditor();
        // A missing editor is no obstacle, but an active one must allow deleting. Documents owned
        // by a family are ruled out first, and the browser is asked last, only when the cheaper
        // tests have passed.
        return !context.getADocument()->isFamilyOwned() && (!editor || editor->enableDeleteButton()) &&
               ProjectBrowserUtils::updateCopyCommon(*context.getADocument(), DBViewCanCopyOptions::ForOtherFile, true);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (ProjectBrowserUtils::isInPasteMode(document))
            return Err::Failure;
        const WaitCursorScope waiting;
        const Set<ElementId> views = ProjectBrowserUtils::getSelectedDBViewIds(document);
        ExportDriver* driver = ExportDriver::getInstance();
        // An empty selection ends quietly. With views selected, a missing driver and a failed copy
        // lead to the same message, and the command still returns `Success` because the user has
        // already been told.
        if (!views.empty() && !(driver && driver->copyViewsToNewFile(document, views)))
            stdMessageBox(ResourceId("String_Talvo_ViewsNotCopied"));
        return Err::Success;
    }
};

const RegisteredHandler<CopySegmentsHandler> duplicateViewHandler{Cmd::DuplicateView};
const RegisteredHandler<ConvertToStandAloneHandler> convertToStandAloneHandler{Cmd::ConvertToStandAlone};
const RegisteredHandler<CopyToNewFileHandler> copyToNewFileHandler{Cmd::CopyToNewFile};

} // namespace
} // namespace tlv
