#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

#include <optional>

namespace tlv {

class ADocument;

enum class TItemType { Type = 3, Group = 9, View = 14 };

/// The row of the project browser that stands for an element.
struct TreeItemData {
    TItemType type;
    ElementId id;
};

/// What commands do with the project browser. Without a browser it is neither visible nor active.
namespace ProjectBrowserUtils {

bool isBrowserVisible();
bool isBrowserActive();
Arr<ElementId> getSelectedElements(const ADocument& document);

/// A view or type has a row of its own; a viewer goes by its view's, any other element by its type's.
std::optional<TreeItemData> getTreeItemData(const ADocument& document, ElementId element);
const char* itemTypeName(TItemType type);

/// These concern the views that are selected in the browser.
bool isUpdateDBViewOpenEnable(const ADocument& document);
void dbViewOpen(ADocument& document);
/// These concern the sheet on which the one selected view is placed.
bool isUpdateDBViewOpenSheetEnable(const ADocument& document);
void dbViewOpenSheet(ADocument& document);
/// Opens the view that the one selected view is a callout of, with the callout selected.
void findViewGenerator(ADocument& document);

void startRenameForNewSymbol(const ADocument& document, ElementId type);

} // namespace ProjectBrowserUtils
} // namespace tlv
