#pragma once

#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

class ADialogBar;
class ParametersProvider;

/// The base of the tools in which the user picks one thing or several, and then confirms.
///
/// Its option bar has Finish, Cancel and the switch between single and multiple mode; that switch is also its one
/// parameter. The tool does its work in `endMultiPick`.
class MultiPickEditor : public PickEditor {
public:
    /// The parameter that mirrors the mode switch.
    static constexpr ElementId multipleParamId{-1612357};

    ~MultiPickEditor() override;

    /// Whether the pick is complete, so that the editor is to end.
    bool isFinished() const { return m_finished; }
    void setFinished(bool finished) { m_finished = finished; }
    bool isMultSel() const { return m_multSel; }
    bool isAllowChangeMulti() const { return m_allowChangeMulti; }
    void setAllowChangeMulti(bool allow) { m_allowChangeMulti = allow; }

    /// Offers the mode switch to the properties palette.
    void createParameterProvider();

    Err listParametersImpl(Arr<ElementId>* parameters) const override;
    bool isParameterModifiableImpl(ElementId parameter) const override;
    ParameterValue getParameterValueImpl(ElementId parameter) const override;
    Err setParameterValueImpl(ElementId parameter, const ParameterValue& value) override;

    bool onCommand(CoreId command, EditorResult* result) override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    void onSelectionChanged(SelectionChange change, const Pick* firstPick) override;

    EditorResult onMouseMove(MouseEvent*) override { return endIfFinished(); }
    EditorResult onLButtonDown(MouseEvent*) override { return endIfFinished(); }
    EditorResult onLButtonUp(MouseEvent*) override { return endIfFinished(); }
    EditorResult onLButtonDblClk(MouseEvent*) override { return endIfFinished(); }
    EditorResult onMButtonDown(MouseEvent*) override { return endIfFinished(); }
    EditorResult onMButtonUp(MouseEvent*) override { return endIfFinished(); }
    EditorResult onMButtonDblClk(MouseEvent*) override { return endIfFinished(); }
    EditorResult onRButtonDown(MouseEvent*) override { return endIfFinished(); }
    EditorResult onRButtonUp(MouseEvent*) override { return endIfFinished(); }
    EditorResult onRButtonDblClk(MouseEvent*) override { return endIfFinished(); }
    EditorResult onMouseWheel(MouseEvent*) override { return endIfFinished(); }

protected:
    /// With `finishOnSinglePick`, the first pick in single mode completes the tool.
    MultiPickEditor(PickFilter* filter, CoreId command, bool multSel, bool allowChangeMulti, bool finishOnSinglePick);

    /// Runs at every finish, cancel and abort. The tool applies its result when `isFinished`; if that fails it clears
    /// the flag, and the editor goes on with its pick.
    virtual void endMultiPick() = 0;

    virtual bool onFinishMultiPick(EditorResult* result);
    virtual bool onCancelMultiPick(EditorResult* result) { return onCancelEditor(result); }
    /// Empties the pick; the editor goes on.
    virtual bool onCancelEditor(EditorResult* result);
    virtual bool onMultiCheck(EditorResult* result);
    virtual void setMultSel(bool multiple);
    virtual void createDialogBar();
    virtual EditorResult getFinishedRetCode() const { return EditorResult::Finished; }

    /// Forgets what was picked, without reporting a change.
    virtual void clearPicks();
    /// Runs `endMultiPick`. False when the tool's work failed, which leaves everything as it was.
    bool concludePick();

private:
    /// Runs `onAbortEditor` and answers `ifFinished` when the editor is then to end.
    EditorResult end(EditorResult ifFinished);
    EditorResult endIfFinished() { return m_finished ? end(EditorResult::Finished) : EditorResult::Continue; }
    bool maySwitchMode() const;
    void startAfresh();
    void announceModeSwitch() const;

    CoreId m_command;
    Owner<ADialogBar> m_dialogBar;
    Owner<ParametersProvider> m_parametersProvider;
    bool m_finished = false;
    bool m_multSel;
    bool m_allowChangeMulti;
    bool m_finishOnSinglePick;
};

} // namespace tlv
