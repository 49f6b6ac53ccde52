/*
 * Duplicates views and sheets that are given by reference or id, and passes the browser's menu and
 * selection on. Each duplicating function first checks that its source exists and allows the kind
 * of copy, then hands a small function that makes the copy to copyAndOpen. That helper ends the
 * running command, runs the function inside a transaction, commits, and only then opens the result
 * and selects its row. A false result can come from any of these stages, so it doesn't say which
 * one failed.
 */
#include "WebProjectBrowserRouter.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ProjectBrowser.h"
#include "ProjectBrowserUtils.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/DBViewSheet.h"

#include <functional>

namespace tlv {
namespace {

/// Ends the running tool, whose own transaction would otherwise take the copy back with it, then makes the copy in a
/// transaction named by the command, opens it and selects it in the browser.
bool copyAndOpen(ADocument& document, CoreId command, const std::function<ElementId()>& copy, bool startRenaming)
{
    if (!killDocCommand(command))
        return false;
    Transaction transaction(TransactionIdentity(), &document, command);
    const ElementId made = copy();
    // An invalid id returns before commit is called. The copy is opened only once it is committed,
    // so no window shows a view that might still be taken back.
    if (!made.isValid() || transaction.commit() != TransactionStatus::Committed)
        return false;
    ProjectBrowserUtils::openViewAndSelectItInBrowser(document, made, startRenaming);
    return true;
}

} // namespace

bool WebProjectBrowserRouter::duplicateDBView(ADocument& document, const DBView& view, bool startRenaming)
{
    // Asked before copyAndOpen, so that a view that can't be copied doesn't cost the user the
    // running command.
    if (!canCopyView(view, DBViewCanCopyOptions::ForDuplicate))
        return false;
    return copyAndOpen(
        document, Cmd::DuplicateViewPlain, [&] { return view.duplicate(ViewDuplicateOption::Duplicate); },
        startRenaming);
}

bool WebProjectBrowserRouter::duplicateDBViewWithDetailing(ADocument& document, ElementId viewId)
{
    const auto* view = document.getElement<DBView>(viewId);
    if (!view || !canCopyView(*view, DBViewCanCopyOptions::ForDuplicate))
        return false;
    return copyAndOpen(
        document, Cmd::DuplicateWithDetailing, [&] { return view->duplicate(ViewDuplicateOption::WithDetailing); },
        false);
}

// Works only while the browser is active with a single view or viewport selected; otherwise there
// is no view and the result is false.
bool WebProjectBrowserRouter::duplicateDBViewWithDetailing(ADocument& document)
{
    const DBView* view = ProjectBrowserUtils::getSingleSelectedDBView(document);
    return view && duplicateDBViewWithDetailing(document, view->getId());
}

bool WebProjectBrowserRouter::duplicateDBViewAsDependent(ADocument& document, ElementId viewId)
{
    const auto* view = document.getElement<DBView>(viewId);
    // Dependent copies have a permission of their own, so a view may allow a plain duplicate and
    // still be refused here.
    if (!view || !canCopyView(*view, DBViewCanCopyOptions::ForDependent))
        return false;
    return copyAndOpen(
        document, Cmd::DuplicateAsDependent, [&] { return view->duplicate(ViewDuplicateOption::AsDependent); }, false);
}

bool WebProjectBrowserRouter::duplicateSheet(ADocument& document, ElementId sheetId, SheetDuplicateOption option,
                                             bool withViews)
{
    const auto* sheet = document.getElement<DBViewSheet>(sheetId);
    if (!sheet || !sheet->canBeDuplicated(option))
        return false;
    // `withViews` overrides the option for the copy alone, while the check above and the command
    // that names the transaction go by `option`. With Empty and true, the transaction is named by
    // DuplicateEmptySheet and the copy is made WithViews.
    const SheetDuplicateOption made = withViews ? SheetDuplicateOption::WithViews : option;
    // The call inside is qualified with `tlv::` because the plain name would find this namespace's
    // own duplicateSheet first.
    return copyAndOpen(
        document, ProjectBrowserUtils::sheetDuplicateCommand(option),
        [&] { return tlv::duplicateSheet(*sheet, made).getId(); }, false);
}

bool WebProjectBrowserRouter::createProjectBrowserContextMenu(ADocument&, bool)
{
    ProjectBrowser* browser = ProjectBrowser::getInstance();
    return browser && browser->showContextMenu();
}

// Replaces the document's selection rather than adding to it. From an inactive browser the list is
// empty, and that empty list is what the selection is set to.
void WebProjectBrowserRouter::updateModScope(ADocument& document)
{
    if (ModScopeProjectionDB* selection = ModScopeProjectionDB::getInstance())
        selection->setSelectedElements(&document, ProjectBrowserUtils::getModScopeSelectedElements(document));
}

} // namespace tlv
