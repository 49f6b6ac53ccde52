#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;

/// The tree of a document's views, sheets and types, as commands see it. The host supplies it.
class ProjectBrowser : public InstalledInstance<ProjectBrowser> {
public:
    virtual bool isVisible() const = 0;
    /// Whether commands apply to the browser's selection rather than to the view's.
    virtual bool isActive() const = 0;
    virtual void activate() = 0;
    /// Gives commands and the keyboard back to the view.
    virtual void deactivate() {}

    /// The elements of the selected rows; none when the browser shows another document.
    virtual Arr<ElementId> selectedElements(const ADocument& document) const = 0;
    virtual bool lists(const ADocument& document, ElementId element) const = 0;
    /// Unfolds the tree to the element's row and selects it. False when the browser does not show the document.
    virtual bool select(const ADocument& document, ElementId element) = 0;
    /// Also for an element that was added a moment ago.
    virtual void startRename(const ADocument& document, ElementId element) = 0;
};

} // namespace tlv
