#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"
#include "Bedrock/Resources/CoreId.h"
#include "TreeItemData.h"

namespace tlv {

class ADocument;

/// The tree of a document's views, sheets and types, as commands see it. The host supplies it.
class ProjectBrowser : public InstalledInstance<ProjectBrowser> {
public:
    enum class Rows { Selected, All };

    virtual bool isVisible() const = 0;
    /// Whether commands apply to the browser's selection rather than to the view's.
    virtual bool isActive() const = 0;
    virtual void activate() = 0;
    /// Gives commands and the keyboard back to the view.
    virtual void deactivate() = 0;

    /// None when the browser shows another document.
    virtual Arr<TreeItemData> selectedItems(const ADocument& document) const = 0;
    Arr<ElementId> selectedElements(const ADocument& document) const;
    virtual bool lists(const ADocument& document, ElementId element) const = 0;
    /// Unfolds the tree to the element's row and selects it. False when the browser does not show the document.
    virtual bool select(const ADocument& document, ElementId element) = 0;
    /// Lets the user type another name over the one selected row.
    virtual void startRenamingSelection() = 0;

    /// Unfolds or folds the rows and all below them.
    virtual void setExpanded(Rows rows, bool expanded) = 0;
    /// Whether a view that is on a sheet is marked so.
    virtual bool showsViewPlacement() const = 0;
    virtual void setShowsViewPlacement(bool shows) = 0;
    /// Opens the menu of the selected rows. False where the browser has none.
    virtual bool showContextMenu() { return false; }
    /// Whether the command is one of the browser's that changes the model, and so ends the running command first.
    virtual bool changesTheModel(CoreId /*command*/) const { return false; }
};

} // namespace tlv
