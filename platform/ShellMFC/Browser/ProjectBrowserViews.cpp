// What commands do with the views that are selected in the project browser.

#include "Bedrock/Resources/CommandIds.h"
#include "ProjectBrowser.h"
#include "ProjectBrowserUtils.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Views/Viewport.h"
#include "WebProjectBrowserRouter.h"

#include <algorithm>

namespace tlv::ProjectBrowserUtils {
namespace {

// Finds the sheet through the viewport, whose owner view is the sheet. A selected viewport row is
// used directly, as it names one particular placement; for a view row the view's own viewport is
// looked up. The id is invalid if nothing is selected or the view is not on a sheet.
ElementId sheetOfSelectedView(const ADocument& document)
{
    const DBView* view = getSingleSelectedDBView(document);
    if (!view)
        return {};
    // The item can be dereferenced because a view was found above, which needs exactly one
    // selected row.
    const Element* viewport = document.getElement<Viewport>(getSingleSelectedBrowserItemData(document)->id);
    if (!viewport)
        viewport = document.getElement(Viewport::getSheetViewportId(*view));
    return viewport ? viewport->getOwnerDBViewId() : ElementId();
}

bool isSelectedViewOfType(const ADocument& document, ViewType type)
{
    const DBView* view = getSingleSelectedDBView(document);
    return view && view->getViewType() == type;
}

bool isActiveViewOfType(ViewType type)
{
    const DBView* view = ManageEditing::instance().getActiveDBView();
    return view && view->getViewType() == type;
}

// Deactivates the browser on the way, after which its selection reads as empty. Callers must have
// worked out both ids from the browser before they call this, and the view must exist.
void openAndSelect(ADocument& document, ElementId view, ElementId element)
{
    ManageViewWindows::instance().openView(*document.getElement<DBView>(view));
    reactivateGraphicsWindow();
    ModScopeProjectionDB::getInstance()->setSelected(&document, element);
}

/// The camera that is shown because the browser selected it.
class SelectedCamera {
public:
    explicit SelectedCamera(ADocument& document) : m_document(document) {}

    // An invalid id hides the camera that is shown now. Storing it also stops the idle check until
    // another camera is shown.
    void show(ElementId viewer)
    {
        m_viewer = viewer;
        Viewer::setVisibleCamera(m_document, viewer);
    }

private:
    // Runs on every idle event, so a camera must be in the document's selection by the next idle
    // event after show, or it is hidden again.
    void hideOnceDeselected()
    {
        if (m_viewer.isValid() && !ModScopeProjectionDB::getInstance()->contains(&m_document, m_viewer))
            show({});
    }

    ADocument& m_document;
    ElementId m_viewer;
    // Declared last so that it is made after the members its handler uses and destroyed before
    // them. The handler holds `this`, so the object has to stay where it was made.
    Connection m_onIdle = observe<const IdleEvent>([this](const IdleEvent&) { hideOnceDeselected(); });
};

} // namespace

bool isUpdateDBViewOpenEnable(const ADocument& document)
{
    return !getSelectedDBViewIds(document).empty();
}

void dbViewOpen(ADocument& document)
{
    // The loop runs over a set taken beforehand, so whatever opening a view does to the browser's
    // selection doesn't disturb it. A view selected along with its viewport is opened once.
    for (const ElementId view : getSelectedDBViewIds(document))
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
    const DBView* view = getSingleSelectedDBView(document);
    const auto* callout = kindCast<Section>(view ? view->getViewer() : nullptr);
    // The message covers each way this can fail: no single view selected, a viewer that is not a
    // section, or a parent view that is not in the document.
    if (callout && document.getElement<DBView>(callout->getParentDBViewId()))
        openAndSelect(document, callout->getParentDBViewId(), callout->getId());
    else
        stdMessageBox(ResourceId("IDS_NO_REFERRING_VIEW"));
}

bool updateCopyCommon(const ADocument& document, DBViewCanCopyOptions purpose, bool allowSeveral)
{
    const Set<ElementId> views = getSelectedDBViewIds(document);
    const std::size_t rows = getSelectedItems(document).size();
    // The test for empty is needed because with no rows the counts agree, 0 and 0, and all_of is
    // true of an empty set. Equal counts mean that each row stands for a different view: a view
    // plus a type gives 1 view for 2 rows and is refused, and so is a view plus its own viewport.
    return !views.empty() && views.size() == rows && (allowSeveral || rows == 1) &&
           !isCurrentlyDisabledCommand(document) && std::ranges::all_of(views, [&](ElementId id) {
               return canCopyView(*document.getElement<DBView>(id), purpose);
           });
}

void copyCommon(ADocument& document, bool withDetailing)
{
    const DBView* original = getSingleSelectedDBView(document);
    // The running command is ended before the transaction opens, and a refusal to end it leaves
    // the document untouched.
    if (!original || !killDocCommand(Cmd::DuplicateView))
        return;
    Transaction transaction(TransactionIdentity(), &document, Cmd::DuplicateView);
    DBView& copy = duplicateView(*original, withDetailing);
    if (transaction.commit() != TransactionStatus::Committed)
        return;

    ManageViewWindows::instance().openView(copy);
    // The browser is activated again after the view has opened, so that the renaming takes place
    // in the tree. It exists, since the original was read from its selection.
    ProjectBrowser::getInstance()->activate();
    startRenameForNewSymbol(document, copy.getId());
}

void dependentView(ADocument& document)
{
    if (const DBView* view = getSingleSelectedDBView(document))
        WebProjectBrowserRouter::duplicateDBViewAsDependent(document, view->getId());
}

bool isDuplicateViewWithDetailingEnabled(const ADocument& document)
{
    return updateCopyCommon(document, DBViewCanCopyOptions::ForDuplicate, false);
}

CoreId sheetDuplicateCommand(SheetDuplicateOption option)
{
    // There is no default case, so a compiler can warn when an option is added without a command.
    // The return below serves values outside the enumerators.
    switch (option) {
    case SheetDuplicateOption::Empty:
        return Cmd::DuplicateEmptySheet;
    case SheetDuplicateOption::WithDetailing:
        return Cmd::DuplicateSheetWithDetailing;
    case SheetDuplicateOption::WithViews:
        return Cmd::DuplicateSheetWithViews;
    }
    return Cmd::None;
}

bool isDuplicateSheetEnabled(const ADocument& document, SheetDuplicateOption option)
{
    const auto* sheet = kindCast<DBViewSheet>(getSingleSelectedDBView(document));
    return sheet && getSelectedItems(document).size() == 1 && !isCurrentlyDisabledCommand(document) &&
           sheet->canBeDuplicated(option);
}

void duplicateSheet(ADocument& document, SheetDuplicateOption option, bool withViews)
{
    if (const DBView* sheet = getSingleSelectedDBView(document))
        WebProjectBrowserRouter::duplicateSheet(document, sheet->getId(), option, withViews);
}

void openViewAndSelectItInBrowser(ADocument& document, ElementId view, bool startRenaming)
{
    auto* opened = document.getElement<DBView>(view);
    if (!opened)
        return;
    ManageViewWindows::instance().openView(*opened);
    // The order of the conditions matters: select stands before startRenaming, so the row is
    // selected even if no renaming is asked for. Renaming starts only if the row was found. The
    // view has been opened by then, with or without a browser.
    if (ProjectBrowser* browser = ProjectBrowser::getInstance();
        browser && browser->select(document, view) && startRenaming) {
        browser->activate();
        browser->startRenamingSelection();
    }
}

bool updateSelectCamera(const ADocument& document, CoreId command)
{
    if (!isSelectedViewOfType(document, ViewType::ThreeD))
        return false;
    const DBView& view = *getSingleSelectedDBView(document);
    // The section box is selected in the 3D view itself, so a box in that view is enough. The
    // camera is shown in another view, so it needs a viewer and an active plan. Every command but
    // SelectSectionBox is treated as the camera's.
    return command == Cmd::SelectSectionBox ? ModelClipBox::findIn(view) != nullptr
                                            : view.getViewer() && isActiveViewOfType(ViewType::Plan);
}

// Relies on updateSelectCamera having allowed the command, as the selected view and its viewer are
// used without a test.
void selectCamera(ADocument& document)
{
    const ElementId viewer = getSingleSelectedDBView(document)->getViewer()->getId();
    if (!killDocCommand(Cmd::SelectCamera))
        return;
    // The camera is shown first and then selected in the active view, which is the plan and not
    // the selected 3D view. Nothing may wait for idle time between the two calls, or
    // SelectedCamera would find the viewer unselected and hide it.
    document.service<SelectedCamera>().show(viewer);
    openAndSelect(document, ManageEditing::instance().getActiveDBViewId(), viewer);
}

// Needs a 3D view with a section box, as updateSelectCamera checks. Unlike selectCamera, it opens
// the selected view itself, since the box is shown there.
void selectSectionBox(ADocument& document)
{
    const DBView& view = *getSingleSelectedDBView(document);
    if (killDocCommand(Cmd::SelectSectionBox))
        openAndSelect(document, view.getId(), ModelClipBox::findIn(view)->getId());
}

bool updateCopyToExistingFile(const ADocument& document)
{
    // Several views may be selected, but one that can't be copied to another file turns the
    // command off for them all.
    return updateCopyCommon(document, DBViewCanCopyOptions::ForOtherFile, true);
}

void copyToExistingFile(ADocument&)
{
    stdMessageBox(ResourceId("String_Talvo_ViewsNotCopied"));
}

bool updateSaveToProjectAsImage(const ADocument& document)
{
    return isSelectedViewOfType(document, ViewType::Rendering);
}

void saveToProjectAsImage(ADocument&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_IMAGE_IN_PROJECT"));
}

bool isSplitPlaceEnable(const ADocument& document)
{
    // Two different views are meant: the schedule is the one selected in the browser, and the
    // sheet is the one being worked on.
    return isSelectedViewOfType(document, ViewType::Schedule) && isActiveViewOfType(ViewType::Sheet);
}

void splitPlace(ADocument&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_SPLIT_SCHEDULE"));
}

bool isPropagateDependentViewsEnable(const ADocument& document)
{
    const DBView* view = getSingleSelectedDBView(document);
    return view && hasDependentViews(*view);
}

void propagateDependentViews(ADocument&)
{
    stdMessageBox(ResourceId("IDS_REFUSED_PROPAGATE_VIEWS"));
}

} // namespace tlv::ProjectBrowserUtils
