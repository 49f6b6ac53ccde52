#pragma once

#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoUI/Editors/MultiPick/MultiPickEditor.h"

namespace tlv {

/// A multi-pick tool for whole elements, which it gathers in a selection of its own.
class MultiElementPickEditor : public MultiPickEditor {
public:
    ~MultiElementPickEditor() override;

    /// The elements picked so far, in the order of picking.
    const Arr<ElementId>& getCurrentSelElems() const { return m_currentSelElems; }
    /// Replaces the pick, without reporting a change. Null stands for none.
    void setPreselectedElements(const Arr<ElementId>* elements);
    void setPreselectedElements(const Set<ElementId>* elements);

    ResourceId statusPrompt() const override { return m_prompt; }
    ResourceId getCursorImpl() const override { return m_cursor; }
    bool restartOnViewSwitch() const override { return false; }
    EditorResult onMouseMove(MouseEvent*) override { return EditorResult::Continue; }
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    void onSelectionChanged(SelectionChange change, const Pick* firstPick) override;

protected:
    /// `mode` is a number of the tool's own, and must not be zero. The prompt and the cursor may be empty.
    MultiElementPickEditor(ADocument* document, Owner<PickFilter> filter, CoreId command, int mode, ResourceId prompt,
                           ResourceId cursor, bool multSel, bool allowChangeMulti);

    /// Of a change that does both, the removal is reported first.
    virtual Err onAddElemSel(const Arr<ElementId>& /*added*/) { return Err::Success; }
    virtual Err onRemoveElemSel(const Arr<ElementId>& /*removed*/) { return Err::Success; }

    void clearPicks() override;
    int getMode() const { return m_mode; }

private:
    ResourceId m_prompt;
    ResourceId m_cursor;
    int m_mode;
    Owner<PickFilter> m_pickFilter;
    ADocument* m_document;
    Selection m_ownSelection;
    Arr<ElementId> m_currentSelElems;
};

} // namespace tlv
