#include "ProjectBrowserUtils.h"

#include "ProjectBrowser.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv::ProjectBrowserUtils {
namespace {

Arr<ElementId> selectedViews(const ADocument& document)
{
    Arr<ElementId> views = getSelectedElements(document);
    std::erase_if(views, [&](ElementId id) { return !document.getElement<DBView>(id); });
    return views;
}

const DBView* onlySelectedView(const ADocument& document)
{
    const Arr<ElementId> selected = getSelectedElements(document);
    return selected.size() == 1 ? document.getElement<DBView>(selected.front()) : nullptr;
}

ElementId sheetOfSelectedView(const ADocument& document)
{
    const DBView* view = onlySelectedView(document);
    if (!view)
        return {};
    for (const auto& [holder, link] : document.elements().dependentsOf(view->getId())) {
        if (const auto* viewport = document.getElement<Viewport>(holder); viewport && viewport->getDBView_() == view)
            return viewport->getOwnerDBViewId();
    }
    return {};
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

Arr<ElementId> getSelectedElements(const ADocument& document)
{
    const ProjectBrowser* browser = ProjectBrowser::getInstance();
    return browser ? browser->selectedElements(document) : Arr<ElementId>();
}

std::optional<TreeItemData> getTreeItemData(const ADocument& document, ElementId id)
{
    const Element* element = document.getElement(id);
    if (isKind<DBView>(element))
        return TreeItemData{TItemType::View, id};
    if (const auto* viewer = kindCast<Viewer>(element))
        return TreeItemData{TItemType::View, viewer->getDBViewId()};
    if (isKind<ElementType>(element))
        return TreeItemData{TItemType::Type, id};
    if (element && element->getType())
        return TreeItemData{isKind<ElementGroup>(element) ? TItemType::Group : TItemType::Type, element->getTypeId()};
    return std::nullopt;
}

const char* itemTypeName(TItemType type)
{
    return type == TItemType::View ? "View" : type == TItemType::Group ? "Group" : "Type";
}

bool isUpdateDBViewOpenEnable(const ADocument& document)
{
    return !selectedViews(document).empty();
}

void dbViewOpen(ADocument& document)
{
    for (const ElementId view : selectedViews(document))
        ManageViewWindows::instance().openView(*document.getElement<DBView>(view));
}

bool isUpdateDBViewOpenSheetEnable(const ADocument& document)
{
    return sheetOfSelectedView(document).isValid();
}

void dbViewOpenSheet(ADocument& document)
{
    if (auto* sheet = document.getElement<DBView>(sheetOfSelectedView(document)))
        ManageViewWindows::instance().openView(*sheet);
}

void findViewGenerator(ADocument& document)
{
    const DBView* view = onlySelectedView(document);
    const auto* callout = kindCast<Section>(view ? view->getViewer() : nullptr);
    DBView* parent = callout ? document.getElement<DBView>(callout->getParentDBViewId()) : nullptr;
    if (!parent) {
        stdMessageBox(ResourceId("IDS_NO_REFERRING_VIEW"));
        return;
    }
    ManageViewWindows::instance().openView(*parent);
    ModScopeProjectionDB::getInstance()->setSelected(&document, callout->getId());
}

void startRenameForNewSymbol(const ADocument& document, ElementId type)
{
    if (ProjectBrowser* browser = ProjectBrowser::getInstance())
        browser->startRename(document, type);
}

} // namespace tlv::ProjectBrowserUtils
