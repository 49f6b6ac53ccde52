#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class DBView;
enum class SheetDuplicateOption;

/// What the commands of the project browser do to a view that is given rather than selected in the browser, and the
/// browser's own menu and selection. Each change is one undo step, after which the copy is opened and selected in the
/// browser.
namespace WebProjectBrowserRouter {

/// False when there is nothing to copy or the copy could not be made.
bool duplicateDBView(ADocument& document, const DBView& view, bool startRenaming);
bool duplicateDBViewWithDetailing(ADocument& document, ElementId view);
/// The one view that the browser selects.
bool duplicateDBViewWithDetailing(ADocument& document);
bool duplicateDBViewAsDependent(ADocument& document, ElementId view);
bool duplicateSheet(ADocument& document, ElementId sheet, SheetDuplicateOption option, bool withViews);

/// Opens the browser's menu for its selection; false without a browser that has one.
bool createProjectBrowserContextMenu(ADocument& document, bool atCursor);
/// Makes the browser's selection the document's.
void updateModScope(ADocument& document);

} // namespace WebProjectBrowserRouter
} // namespace tlv
