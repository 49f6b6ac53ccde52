/*
 * Builds the browser's context menu from constant tables and tells which of its commands change
 * the model. buildBrowserMenu lets menuFor choose a table by the type of the selected rows;
 * appendRows then asks ManageEditing for the state of each command and turns the rows into popup
 * items. browserCommandChangesTheModel reads the same tables, so a command added to one of them
 * counts as changing the model until it is also listed in showingCommands.
 */
#include "BrowserMenu.h"

#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace tlv {
namespace {

/// A command that is seldom of use is left out rather than greyed.
enum class Offer { Always, WhenEnabled };

struct BrowserMenuRow {
    CoreId command;
    Offer offer = Offer::Always;
};

// appendRows knows a separator by this default command value alone, so no real row may carry it.
constexpr BrowserMenuRow menuSeparator{};

constexpr BrowserMenuRow viewMenu[] = {
    {Cmd::OpenView},
    {Cmd::OpenSheet, Offer::WhenEnabled},
    {Cmd::CloseViewElement, Offer::WhenEnabled},
    {Cmd::FindViewGenerator, Offer::WhenEnabled},
    {Cmd::SelectCamera, Offer::WhenEnabled},
    {Cmd::SelectSectionBox, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::PlaceViewOnSheet},
    {Cmd::SplitPlace, Offer::WhenEnabled},
    {Cmd::RemoveFromSheet, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::DuplicateView},
    {Cmd::DuplicateWithDetailing, Offer::WhenEnabled},
    {Cmd::DuplicateAsDependent, Offer::WhenEnabled},
    {Cmd::DuplicateEmptySheet, Offer::WhenEnabled},
    {Cmd::DuplicateSheetWithDetailing, Offer::WhenEnabled},
    {Cmd::DuplicateSheetWithViews, Offer::WhenEnabled},
    {Cmd::ConvertToStandAlone, Offer::WhenEnabled},
    {Cmd::PropagateDependentViews, Offer::WhenEnabled},
    {Cmd::CopyToNewFile, Offer::WhenEnabled},
    {Cmd::CopyToExistingFile, Offer::WhenEnabled},
    {Cmd::SaveToProjectAsImage, Offer::WhenEnabled},
    {Cmd::BrowserRename},
    {Cmd::BrowserDelete},
};

constexpr BrowserMenuRow viewportMenu[] = {
    {Cmd::OpenView},        {Cmd::OpenSheet}, menuSeparator, {Cmd::ConvertToStandAlone, Offer::WhenEnabled},
    {Cmd::RemoveFromSheet},
};

constexpr BrowserMenuRow typeMenu[] = {
    {Cmd::EditType},
    {Cmd::CreateInstance},
    menuSeparator,
    {Cmd::SelectInstancesInView},
    {Cmd::SelectInstancesInProject},
    {Cmd::SelectInstancesWithLegends, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::DuplicateType},
    {Cmd::BrowserRename},
    {Cmd::BrowserDelete},
};

constexpr BrowserMenuRow familyMenu[] = {
    {Cmd::SelectInstancesInView},
    {Cmd::SelectInstancesInProject},
    {Cmd::SelectInstancesWithLegends, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::BrowserRename},
    {Cmd::UnloadFamily},
};

constexpr BrowserMenuRow linkMenu[] = {
    {Cmd::OpenLinkedFile},
    {Cmd::FindLink},
    {Cmd::ManageLinkedWorksets},
    {Cmd::UpdateLinkSaveLocations},
    menuSeparator,
    {Cmd::ReloadLink, Offer::WhenEnabled},
    {Cmd::UnloadLink, Offer::WhenEnabled},
    {Cmd::LocallyUnloadLink, Offer::WhenEnabled},
    {Cmd::UnloadLinkForUser, Offer::WhenEnabled},
    {Cmd::RestoreLinkLoadStatus, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::SelectInstancesInProject},
    {Cmd::BrowserRename},
    {Cmd::BrowserDelete},
};

// Both rows are left out while disabled, so a mixed selection may add nothing from this table.
constexpr BrowserMenuRow mixedMenu[] = {{Cmd::OpenView, Offer::WhenEnabled}, {Cmd::BrowserDelete, Offer::WhenEnabled}};
// Starts with a separator because it is appended after the rows chosen for the selection.
constexpr BrowserMenuRow foldingMenu[] = {menuSeparator, {Cmd::ExpandSelected}, {Cmd::CollapseSelected}};

constexpr BrowserMenuRow commonMenu[] = {
    {Cmd::MakeElementsEditable, Offer::WhenEnabled},
    menuSeparator,
    {Cmd::ExpandAllNodes},
    {Cmd::CollapseAllNodes},
    {Cmd::ToggleViewIcons},
    {Cmd::FindInBrowser},
};

/// The commands of the menus above that only open, select, find or fold something.
constexpr CoreId showingCommands[] = {
    Cmd::OpenView,
    Cmd::OpenSheet,
    Cmd::CloseViewElement,
    Cmd::FindViewGenerator,
    Cmd::SelectCamera,
    Cmd::SelectSectionBox,
    Cmd::SelectInstancesInView,
    Cmd::SelectInstancesInProject,
    Cmd::SelectInstancesWithLegends,
    Cmd::OpenLinkedFile,
    Cmd::ExpandSelected,
    Cmd::CollapseSelected,
    Cmd::ExpandAllNodes,
    Cmd::CollapseAllNodes,
    Cmd::ToggleViewIcons,
    Cmd::FindInBrowser,
};

// Picks the table by the type the selected rows share. The spans refer to the constant tables
// above, so they outlive the call.
std::span<const BrowserMenuRow> menuFor(const ADocument& document, const Arr<TreeItemData>& selected)
{
    if (selected.empty())
        return {};
    const TreeItemData& first = selected.front();
    // One row of another type is enough for the mixed menu: two views and a family give mixedMenu,
    // three views give viewMenu.
    if (!std::ranges::all_of(selected, [&](const TreeItemData& item) { return item.type == first.type; }))
        return mixedMenu;
    switch (first.type) {
    case TItemType::View:
        return viewMenu;
    case TItemType::Viewport:
        return viewportMenu;
    case TItemType::Family:
        return familyMenu;
    case TItemType::Type:
        // A link is listed as a type, so only the element itself tells the two apart. The span is
        // spelled out because the two arrays differ in length and have no common type.
        return document.getElement<TlxLinkSymbol>(first.id) ? std::span<const BrowserMenuRow>(linkMenu) : typeMenu;
    // Rows such as folders have no table of their own and get only the folding and common rows.
    default:
        return {};
    }
}

void appendRows(Arr<PopupMenuItem>& items, std::span<const BrowserMenuRow> rows)
{
    for (const auto& [command, offer] : rows) {
        // Made anew for each row, so no state is carried over from the command before.
        ActionUI ui;
        if (command == menuSeparator.command)
            items.push_back(PopupMenuItem::separator());
        else if (ManageEditing::instance().updateCommand(command, &ui); ui.isEnabled() || offer == Offer::Always)
            items.push_back({.command = command, .enabled = ui.isEnabled(), .checked = ui.isChecked()});
    }
}

} // namespace

// Puts the rows for the selection first, then folding, then the common ones. With a view and a
// folder selected, the result is mixedMenu, foldingMenu and commonMenu in turn.
Arr<PopupMenuItem> buildBrowserMenu(const ADocument& document, const Arr<TreeItemData>& selected)
{
    Arr<PopupMenuItem> items;
    appendRows(items, menuFor(document, selected));
    // One row that is not an element brings in the folding commands. An empty selection does not,
    // since all_of is true for an empty range.
    if (!std::ranges::all_of(selected, &TreeItemData::isElement))
        appendRows(items, foldingMenu);
    appendRows(items, commonMenu);
    return items;
}

bool browserCommandChangesTheModel(CoreId command)
{
    // A new table has to be added here as well, or its commands are taken as not changing the
    // model.
    const std::span<const BrowserMenuRow> menus[] = {viewMenu, viewportMenu, typeMenu,    familyMenu,
                                                     linkMenu, mixedMenu,    foldingMenu, commonMenu};
    const auto offers = [&](std::span<const BrowserMenuRow> rows) {
        return std::ranges::find(rows, command, &BrowserMenuRow::command) != rows.end();
    };
    // BrowserDelete is in a table but not among the showing commands, so it gives true; OpenView
    // is in both and gives false. A command from no table gives false too.
    return std::ranges::any_of(menus, offers) &&
           std::ranges::find(showingCommands, command) == std::end(showingCommands);
}

} // namespace tlv
