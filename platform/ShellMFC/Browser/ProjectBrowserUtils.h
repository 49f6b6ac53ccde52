#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Resources/CoreId.h"
#include "TreeItemData.h"

#include <optional>

namespace tlv {

class ADocument;
class DBView;
class ElementType;
enum class DBViewCanCopyOptions;
enum class SheetDuplicateOption;

/// What commands do with the project browser's selection, which counts only while the browser is active. Each action
/// follows the question whether it can run. Without a browser it is neither visible nor active.
namespace ProjectBrowserUtils {

bool isBrowserVisible();
bool isBrowserActive();
/// Whether the document is in a state that no command of the browser may change.
bool isCurrentlyDisabledCommand(const ADocument& document);
bool isInPasteMode(const ADocument& document);

Arr<TreeItemData> getSelectedItems(const ADocument& document);
std::optional<TreeItemData> getSingleSelectedBrowserItemData(const ADocument& document);
/// The elements of the selected rows, with all the types of a selected family.
Arr<ElementId> getModScopeSelectedElements(const ADocument& document);
/// The views of the selected views and viewports.
Set<ElementId> getSelectedDBViewIds(const ADocument& document);
/// Null unless one view or viewport is all that is selected.
const DBView* getSingleSelectedDBView(const ADocument& document);
/// Null unless one type is all that is selected.
const ElementType* getSingleSelectedType(const ADocument& document);

/// A view or type has a row of its own; a viewer goes by its view's, any other element by its type's.
std::optional<TreeItemData> getTreeItemData(const ADocument& document, ElementId element);
const char* itemTypeName(TItemType type);
Arr<ElementId> getTypesOfFamily(const ADocument& document, const TreeItemData& family);

// The tree itself
void expandSelectedItem(ADocument& document);
void collapseSelectedItem(ADocument& document);
void expandAllNodes(ADocument& document);
void collapseAllNodes(ADocument& document);
bool getShowViewPlacementOnSheetStatusIcons();
void toggleViewIcons(ADocument& document);

// Renaming and deleting
bool isUpdateRenameEnable(const ADocument& document);
void rename(ADocument& document);
void startRenameForNewSymbol(const ADocument& document, ElementId type);
bool updateDelete(const ADocument& document);
void deleteNode(ADocument& document);
bool updateUnloadFamily(const ADocument& document);
bool isUpdateRemoveFromSheetEnable(const ADocument& document);
void removeFromSheet(ADocument& document);

// Views
bool isUpdateDBViewOpenEnable(const ADocument& document);
void dbViewOpen(ADocument& document);
/// These concern the sheet on which the one selected view is placed.
bool isUpdateDBViewOpenSheetEnable(const ADocument& document);
void dbViewOpenSheet(ADocument& document);
/// Opens the view that the one selected view is a callout of, with the callout selected.
void findViewGenerator(ADocument& document);
bool updateCopyCommon(const ADocument& document, DBViewCanCopyOptions purpose, bool allowSeveral);
/// Duplicates the view, opens the copy and lets the user name it.
void copyCommon(ADocument& document, bool withDetailing);
/// Duplicates the one selected view as a view that depends on it, and opens the copy.
void dependentView(ADocument& document);
bool isDuplicateViewWithDetailingEnabled(const ADocument& document);
/// The command that duplicates a sheet in this way.
CoreId sheetDuplicateCommand(SheetDuplicateOption option);
bool isDuplicateSheetEnabled(const ADocument& document, SheetDuplicateOption option);
void duplicateSheet(ADocument& document, SheetDuplicateOption option, bool withViews);
/// Opens the view, selects its row and, when asked, lets the user type its name.
void openViewAndSelectItInBrowser(ADocument& document, ElementId view, bool startRenaming);
/// For `Cmd::SelectCamera` and `Cmd::SelectSectionBox`.
bool updateSelectCamera(const ADocument& document, CoreId command);
/// Selects the view's camera in the active plan, which shows it for as long as it stays selected.
void selectCamera(ADocument& document);
void selectSectionBox(ADocument& document);

// These four actions tell the user that this program does not do them.
bool updateCopyToExistingFile(const ADocument& document);
void copyToExistingFile(ADocument& document);
bool updateSaveToProjectAsImage(const ADocument& document);
void saveToProjectAsImage(ADocument& document);
bool isSplitPlaceEnable(const ADocument& document);
void splitPlace(ADocument& document);
bool isPropagateDependentViewsEnable(const ADocument& document);
void propagateDependentViews(ADocument& document);

// Instances
/// The `Cmd::SelectInstances...` go by the browser's selection, and the `Cmd::SelectAlike...` by the view's.
bool updateSelectAll(ADocument& document, CoreId command);
void selectAll(ADocument& document, CoreId command);
/// Gives the keyboard back to the active view; false when there is none.
bool reactivateGraphicsWindow();
void invokeCreateInstanceCommandInActiveView(const ElementType& type);

// Links. Managing their worksets and saving their positions are refused.
bool isOpenLinkedFileEnabled(const ADocument& document);
Err openLinkedFile(ADocument& document);
bool isManageLinkedWorksetsEnabled(const ADocument& document);
Err manageLinkedWorksets(ADocument& document);
bool isUpdateLinkSaveLocationsEnable(const ADocument& document);
Err linkSaveLocations(ADocument& document);

} // namespace ProjectBrowserUtils
} // namespace tlv
