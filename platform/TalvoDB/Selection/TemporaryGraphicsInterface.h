#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/InstalledInstance.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class Element;
class GMultiStyleOverrider;
class GRep;
class GView;

enum class HiliteKind { Selected = 1, PreSelected = 2 };

/// The elements that an edit mode singles out, and how it draws every other lasting element.
struct EditModeSingledOut {
    Arr<ElementId> ids;
    bool othersFaint = true;
    /// The style of the others when they are not faint; null when they keep their own.
    const GMultiStyleOverrider* othersStyle = nullptr;
};

/// How elements are drawn while an edit mode runs. The painter holds one for the length of a redraw.
class EditModeDataCacheHandle {
public:
    virtual bool faintWhileEditing(const Element* element) const = 0;
    /// Null for an element that keeps its own style.
    virtual const GMultiStyleOverrider* getStyleOverrider(const Element* element) const = 0;
    /// For a mode that can name the elements that it singles out, so that the painter need not ask about the others.
    /// The answer agrees with the two above.
    virtual std::optional<EditModeSingledOut> singledOut() const { return std::nullopt; }
    virtual ~EditModeDataCacheHandle() = default;
};

/// What the painter asks of the user interface: the selection, the highlights and the graphics of the active tools.
class TemporaryGraphicsInterfaceBase : public InstalledInstance<TemporaryGraphicsInterfaceBase> {
public:
    virtual bool isInSelectionScope(ADocument* document, ElementId element) = 0;
    virtual Err updateTempElements(ADocument* document, ElementId view, const GView* gView) = 0;
    /// The document's own selection, whichever editor runs.
    virtual const Selection& getSelectionPicks(const ADocument* document) = 0;
    /// Invalid unless one whole element is selected, and may be edited.
    virtual ElementId getSingleEditableSelectedElement(const ADocument* document) = 0;
    virtual bool isSingleEditableSelectedElement(const ADocument* document, ElementId element) = 0;
    /// The temporary elements of the selection.
    virtual const Set<ElementId>& getServiceIds(const ADocument* document) = 0;
    /// These two count what the active editors highlight as selected too.
    virtual bool isElementSelected(const ADocument* document, ElementId element) = 0;
    virtual void getSelectedElements(const ADocument* document, Set<ElementId>& out) = 0;
    virtual bool hasActiveEditor() = 0;
    /// What the active editors want highlighted, or null. A pre-selection is answered only `forDrawing`.
    virtual Selection* getSelectionToHilite(HiliteKind kind, bool forDrawing) = 0;
    /// Appends the view editor's graphics, and the document editor's when forced or when no view editor has run since
    /// the last call. Answers whether there is no view editor.
    virtual bool appendGRepsToDraw(bool force, Arr<std::shared_ptr<const GRep>>& graphics) = 0;
    virtual void movePendingTmpDrawListToTmpDrawList() = 0;
    virtual Owner<GRep> generatePostMortemGRep() = 0;
    virtual bool inEditMode(ADocument* document) = 0;
    /// Empty outside an edit mode.
    virtual Owner<EditModeDataCacheHandle> createEditModeDataCacheHandle(ADocument* document) = 0;
};

/// Null in a program without a user interface.
inline TemporaryGraphicsInterfaceBase* getTemporaryGraphicsInterface()
{
    return TemporaryGraphicsInterfaceBase::getInstance();
}

} // namespace tlv
