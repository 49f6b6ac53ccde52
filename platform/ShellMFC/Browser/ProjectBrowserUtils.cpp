/*
 * Reads the project browser's selection and turns its rows into views, types and element ids, and
 * passes expanding and display settings on to the tree. The selection queries all rest on
 * getSelectedItems, which asks the browser anew each time and gives nothing while the browser is
 * inactive. A caller that is about to deactivate the browser must therefore fetch what it needs
 * first. No state is kept here: the selection and the icon setting belong to the browser, and
 * without a browser the queries about it answer false or empty and the tree actions do nothing.
 */
#include "ProjectBrowserUtils.h"

#include "ProjectBrowser.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv::ProjectBrowserUtils {
namespace {

void setRowsExpanded(ProjectBrowser::Rows rows, bool expanded)
{
    if (ProjectBrowser* browser = ProjectBrowser::getInstance())
        browser->setExpanded(rows, expanded);
}

// Goes by the element behind the id, not by the row's kind: a viewport leads to the view it shows,
// a view to itself, and anything else to null.
const DBView* viewOfItem(const ADocument& document, const TreeItemData& item)
{
    const auto* viewport = document.getElement<Viewport>(item.id);
    return viewport ? viewport->getDBView_() : document.getElement<DBView>(item.id);
}

} // namespace

bool isBrowserVisible()
{
    return ProjectBrowser::getInstance() && ProjectBrowser::getInstance()->isVisible();
}

bool isBrowserActive()
{
    return ProjectBrowser::getInstance() && ProjectBrowser::getInstance()->isActive();
}

bool isCurrentlyDisabledCommand(const ADocument& document)
{
    return document.isReadOnly() || document.isInFailureMode() || EditModeMgr::inEditMode(&document);
}

bool isInPasteMode(const ADocument& document)
{
    return document.getPasteModeState() != PasteModeState::None;
}

Arr<TreeItemData> getSelectedItems(const ADocument& document)
{
    return isBrowserActive() ? ProjectBrowser::getInstance()->selectedItems(document) : Arr<TreeItemData>();
}

// Empty for no row, for several rows and for an inactive browser alike, so the functions built on
// it can't tell these cases apart.
std::optional<TreeItemData> getSingleSelectedBrowserItemData(const ADocument& document)
{
    const Arr<TreeItemData> items = getSelectedItems(document);
    return items.size() == 1 ? std::optional(items.front()) : std::nullopt;
}

Arr<ElementId> getModScopeSelectedElements(const ADocument& document)
{
    // The set keeps a type from being listed twice. If a family with types 11 and 12 is selected
    // together with the row of type 12, the result is 11 and 12. Rows such as categories and view
    // folders add nothing.
    Set<ElementId> elements;
    Set<TreeItemData> families;
    for (const TreeItemData& item : getSelectedItems(document)) {
        if (item.isElement())
            elements.insert(item.id);
        else if (item.type == TItemType::Family)
            families.insert(item);
    }
    // The document's types are walked only if a family is selected, and just once however many
    // families there are.
    for (const ElementId id : families.empty() ? Arr<ElementId>() : document.idsOf<ElementType>()) {
        if (families.contains(TreeItemData::familyOf(*document.getElement<ElementType>(id))))
            elements.insert(id);
    }
    return {elements.begin(), elements.end()};
}

Set<ElementId> getSelectedDBViewIds(const ADocument& document)
{
    // A view and a viewport that shows it merge into one id here, so the result can be smaller
    // than the number of selected rows. updateCopyCommon relies on that difference.
    Set<ElementId> views;
    for (const TreeItemData& item : getSelectedItems(document)) {
        if (const DBView* view = viewOfItem(document, item))
            views.insert(view->getId());
    }
    return views;
}

const DBView* getSingleSelectedDBView(const ADocument& document)
{
    const std::optional<TreeItemData> item = getSingleSelectedBrowserItemData(document);
    return item ? viewOfItem(document, *item) : nullptr;
}

const ElementType* getSingleSelectedType(const ADocument& document)
{
    const std::optional<TreeItemData> item = getSingleSelectedBrowserItemData(document);
    return item ? document.getElement<ElementType>(item->id) : nullptr;
}

std::optional<TreeItemData> getTreeItemData(const ADocument& document, ElementId id)
{
    const Element* element = document.getElement(id);
    // Views and types are tested before the general case below, which would otherwise send one
    // that has a type of its own to the row of that type.
    if (isKind<DBView>(element) || isKind<ElementType>(element))
        return TreeItemData::of(element);
    if (const auto* viewer = kindCast<Viewer>(element))
        return TreeItemData{TItemType::View, viewer->getDBViewId()};
    if (element && element->getType())
        return TreeItemData{isKind<ElementGroup>(element) ? TItemType::Group : TItemType::Type, element->getTypeId()};
    return std::nullopt;
}

// Any kind other than a view or a group is named "Type", a family included.
const char* itemTypeName(TItemType type)
{
    return type == TItemType::View ? "View" : type == TItemType::Group ? "Group" : "Type";
}

Arr<ElementId> getTypesOfFamily(const ADocument& document, const TreeItemData& family)
{
    Arr<ElementId> types = document.idsOf<ElementType>();
    // Rows are compared by kind, id and name together, so `family` has to be the full row as
    // familyOf builds it; a category id alone matches nothing.
    std::erase_if(
        types, [&](ElementId id) { return TreeItemData::familyOf(*document.getElement<ElementType>(id)) != family; });
    return types;
}

void expandSelectedItem(ADocument&)
{
    setRowsExpanded(ProjectBrowser::Rows::Selected, true);
}

void collapseSelectedItem(ADocument&)
{
    setRowsExpanded(ProjectBrowser::Rows::Selected, false);
}

void expandAllNodes(ADocument&)
{
    setRowsExpanded(ProjectBrowser::Rows::All, true);
}

void collapseAllNodes(ADocument&)
{
    setRowsExpanded(ProjectBrowser::Rows::All, false);
}

bool getShowViewPlacementOnSheetStatusIcons()
{
    return ProjectBrowser::getInstance() && ProjectBrowser::getInstance()->showsViewPlacement();
}

void toggleViewIcons(ADocument&)
{
    if (ProjectBrowser* browser = ProjectBrowser::getInstance())
        browser->setShowsViewPlacement(!browser->showsViewPlacement());
}

} // namespace tlv::ProjectBrowserUtils
