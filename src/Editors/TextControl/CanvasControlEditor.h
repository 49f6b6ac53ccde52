#pragma once

#include "ShellMFC/Editing/Editor.h"

namespace tlv {

class CanvasValueControl;

/// The base of the editors that own a control in the view. Enter or a click elsewhere commits what the control holds,
/// Escape cancels, and the control keeps its place on the model when the view changes. Once there is no control the
/// editor ends at the next event.
class CanvasControlEditor : public Editor {
public:
    ~CanvasControlEditor() override;

    /// What the editor ends with after a commit and after a cancel; `Finished` by default. What was left as it was is
    /// not committed, unless `alwaysCommit`.
    virtual void setRetVals(EditorResult commitRetVal, EditorResult cancelRetVal, bool alwaysCommit);

    EditorResult onMouseMove(MouseEvent*) override { return retVal(); }
    EditorResult onLButtonDown(MouseEvent*) override { return onUserCommit(); }
    EditorResult onLButtonUp(MouseEvent*) override { return retVal(); }
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult onViewChanged() override;
    EditorResult onUserClearModScope() override { return m_cancelRetVal; }
    void onAbortEditor() override;

protected:
    CanvasControlEditor();

    CanvasValueControl* control() const { return m_control.get(); }
    void setControl(Owner<CanvasValueControl> control);
    virtual void cleanup();

    bool alwaysCommit() const { return m_alwaysCommit; }
    EditorResult cancelRetVal() const { return m_cancelRetVal; }

    // These answer as an event does. The editor may be gone after a commit.
    EditorResult onUserCommit();
    EditorResult onUserCancel();

    enum class Commit { Done, NoChange, Refused };

private:
    /// After `Refused` the user may try again.
    virtual Commit commit() = 0;
    // Whether they changed the model.
    virtual bool canceled() = 0;
    virtual bool aborted() = 0;

    EditorResult retVal() const { return m_control ? EditorResult::Continue : m_endRetVal; }
    void end(EditorResult result, bool modelChanged);

    Owner<CanvasValueControl> m_control;
    EditorResult m_commitRetVal = EditorResult::Finished;
    EditorResult m_cancelRetVal = EditorResult::Finished;
    EditorResult m_endRetVal = EditorResult::NoChange;
    bool m_alwaysCommit = false;
};

} // namespace tlv
