#pragma once

#include "Bedrock/Text/AString.h"
#include "DrawKernel/Picks/GTarget.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class PickEditor;
class PickFilter;

/// What a selection window takes.
enum class PickBoxMode : int {
    Crossing = 0,    ///< What it touches.
    Inside = 1,      ///< What it encloses.
    ByDirection = 2, ///< What it encloses when dragged to the right, else what it touches.
};

/// Selection by a window. While the mouse moves it draws the rubber band and pre-highlights what the band takes; at the
/// release it merges that into a selection, as the modifier keys say, and ends.
class SelectRectEditor : public Editor {
public:
    /// `target` and `filter` may be null, and must outlive the editor. A pick for an add-in names its document, and
    /// waits for a press instead of beginning at `start`.
    SelectRectEditor(Selection* target, const XYZ& start, PickFilter* filter, PickBoxMode mode,
                     const std::shared_ptr<PickEditor>& parent, ADocument* addInDocument = nullptr,
                     std::optional<AString> prompt = std::nullopt);

    GTarget getTarget() const { return m_target; }
    /// Controls are never boxed.
    void setTarget(const GTarget& target) { m_target = target & ~GTarget::Control; }
    ADocument* getMemberADocument() const { return m_addInDocument; }
    Selection& getSelectIncrementForWrite() { return m_boxed; }
    bool isSelectInside(const XYZ& point) const;
    bool isInAPIPickOperationAndTargetIsNotElement() const;

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    void getStatusPrompt(AString* prompt) override;
    ResourceId getCursorImpl() const override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    Selection* getSelectionToHilite(bool) override { return m_targetSelection; }
    Selection* getSelectionToPreHilite() override { return &m_boxed; }
    bool enableDeleteButton() const override { return true; }
    Owner<GRep> generatePostMortemGRep() override;

private:
    bool servesAddIn() const;
    bool awaitsPress() const { return servesAddIn() && !m_buttonPressed; }
    Arr<Pick> pickInBox(bool inside) const;
    void updateExternalDataInstancesPicks(Arr<Pick>& picks) const;
    void updateSelection(const MouseEvent& event);

    Selection* m_targetSelection;
    PickFilter* m_filter;
    PickBoxMode m_boxMode;
    std::weak_ptr<PickEditor> m_parent;
    ADocument* m_addInDocument;
    std::optional<AString> m_prompt;
    GTarget m_target = GTarget::None;

    XYZ m_firstCorner;
    XYZ m_secondCorner;
    Selection m_boxed;
    SelectionIncrementMode m_incrementMode = SelectionIncrementMode::Replace;
    bool m_buttonPressed = false;
    bool m_firstMove = true;
};

} // namespace tlv
