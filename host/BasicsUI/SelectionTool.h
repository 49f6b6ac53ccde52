#pragma once

#include "SelectableFilter.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

class SelectionUIController;

/// The tool that runs in a document when no other does. It selects, drags what is selected, opens the context menu, and
/// takes commands to the element that is pointed at or selected.
class SelectionTool final : public PickEditor {
public:
    explicit SelectionTool(ADocument& document);
    ~SelectionTool() override;

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    Selection* getSelectionToHilite(bool forDrawing) override;
    bool enableDeleteButton() const override { return true; }
    bool updateRibbonOnSelChange() const override { return true; }
    bool restartOnViewSwitch() const override { return false; }
    void onViewSwitch(DBView*) override { invalidateMousePosition(); }
    EditorResult onViewChanged() override;
    EditorResult onChildFinished(EditorResult) override;

    EditorResult onLoadEditor() override;
    EditorResult onLButtonDblClk(MouseEvent* event) override;
    EditorResult onRButtonUp(MouseEvent* event) override;
    bool onCommand(CoreId command, EditorResult* result) override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;

    void preUpdateCandidates(const MouseEvent*) override;
    void onDrag(MouseEvent* event, const XYZ& pressPoint, const XYZ& pressDirection, Owner<Pick>* pickForDrag) override;
    EditorResult addGenericCandidatesAfterCurrent(const XYZ& point, const XYZ& direction,
                                                  OwnerArr<GenericCandidate>* out) override;

private:
    bool runsAsBatch(CoreId command) const;
    const Pick* pickForCommand(CoreId command) const;
    void postCommandFor(CoreId command, std::optional<Pick> pick);
    std::optional<XYZ> candidatePoint(const Pick& pick) const;
    XYZ grabbedPoint(const Pick& pick, const Ray& press) const;

    SelectableFilter m_filter;
    ProxyLink<SelectionUIController> m_barsOfferedBy;
    /// What a posted command is meant for. By the time it runs the cursor may be elsewhere.
    std::optional<Pick> m_postedPick;
};

} // namespace tlv
