// Renaming and deleting what is selected in the project browser.

#include "Bedrock/Resources/CommandIds.h"
#include "ProjectBrowser.h"
#include "ProjectBrowserUtils.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"

#include <algorithm>

namespace tlv::ProjectBrowserUtils {
namespace {

/// Deleting works on the view's selection, which is put back when nothing comes of it. The running command ends
/// first, and what it takes back with it, such as a type duplicated during a drag, is no longer there to delete.
void deleteWithWarnings(ADocument& document, Arr<ElementId> elements)
{
    // If the running command does not end, nothing is deleted and the selection stays untouched.
    if (!killDocCommand(Cmd::Delete))
        return;
    // The ids were gathered before the command ended, so they are checked against the document
    // again.
    std::erase_if(elements, [&](ElementId id) { return !document.isElementValid(id); });
    if (elements.empty())
        return;
    ModScopeProjectionDB& scope = *ModScopeProjectionDB::getInstance();
    // This must be a copy, taken before the next line replaces the selection, or there would be
    // nothing to put back.
    const Selection before = *scope.getSelection(&document);
    scope.setSelectedElements(&document, elements);
    if (!DLLAccess_TalvoUI::getInstance()->deleteElementsAndOrPostWarnings(&document, true))
        scope.synchronize(&document, before);
}

// A viewport's row answers with its own id. For a view, the viewport is looked up only if its kind
// cannot stand on several sheets, since otherwise it would be unclear which placement is meant. An
// invalid id means that there is nothing to take off a sheet.
ElementId selectedViewport(const ADocument& document)
{
    const std::optional<TreeItemData> item = getSingleSelectedBrowserItemData(document);
    if (item && item->type == TItemType::Viewport)
        return item->id;
    const DBView* view = getSingleSelectedDBView(document);
    return view && !mayStandOnSeveralSheets(view->getViewType()) ? Viewport::getSheetViewportId(*view) : ElementId();
}

} // namespace

bool isUpdateRenameEnable(const ADocument& document)
{
    const std::optional<TreeItemData> item = getSingleSelectedBrowserItemData(document);
    return item && item->canBeRenamed() && !isCurrentlyDisabledCommand(document);
}

// The document is not needed, as the browser renames whichever row is selected in it.
void rename(ADocument&)
{
    ProjectBrowser::getInstance()->startRenamingSelection();
}

void startRenameForNewSymbol(const ADocument& document, ElementId type)
{
    // Selecting comes first because renaming works on the selected row. Without a browser, or when
    // it does not show the document, the type just keeps its name.
    if (ProjectBrowser* browser = ProjectBrowser::getInstance(); browser && browser->select(document, type))
        browser->startRenamingSelection();
}

bool updateDelete(const ADocument& document)
{
    // `all_of` is true for an empty list, so that case is ruled out separately. A single row that
    // is neither an element nor a family disables the command for the whole selection.
    const Arr<TreeItemData> items = getSelectedItems(document);
    return !items.empty() && !isCurrentlyDisabledCommand(document) &&
           std::ranges::all_of(
               items, [](const TreeItemData& item) { return item.isElement() || item.type == TItemType::Family; });
}

void deleteNode(ADocument& document)
{
    // A family's row carries the id of its category, so the rows' own ids would not do here.
    deleteWithWarnings(document, getModScopeSelectedElements(document));
}

bool updateUnloadFamily(const ADocument& document)
{
    const std::optional<TreeItemData> item = getSingleSelectedBrowserItemData(document);
    return item && item->type == TItemType::Family && !isCurrentlyDisabledCommand(document);
}

bool isUpdateRemoveFromSheetEnable(const ADocument& document)
{
    return selectedViewport(document).isValid() && !isCurrentlyDisabledCommand(document);
}

void removeFromSheet(ADocument& document)
{
    // Only the viewport is deleted; the view it shows stays in the document.
    deleteWithWarnings(document, {selectedViewport(document)});
}

} // namespace tlv::ProjectBrowserUtils
