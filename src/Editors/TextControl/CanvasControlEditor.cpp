/*
 * Carries a control in the view from its creation to a commit, a cancel or an abort. All three go
 * through `end`, which drops the control and stores the result; from then on `retVal` answers with
 * that result instead of `Continue`.
 */
#include "CanvasControlEditor.h"

#include "ShellMFC/Controls/CanvasControl.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

CanvasControlEditor::CanvasControlEditor() = default;

CanvasControlEditor::~CanvasControlEditor() = default;

void CanvasControlEditor::setRetVals(EditorResult commitRetVal, EditorResult cancelRetVal, bool alwaysCommit)
{
    m_commitRetVal = commitRetVal;
    m_cancelRetVal = cancelRetVal;
    m_alwaysCommit = alwaysCommit;
}

void CanvasControlEditor::setControl(Owner<CanvasValueControl> control)
{
    m_control = std::move(control);
}

void CanvasControlEditor::cleanup()
{
    m_control.reset();
}

EditorResult CanvasControlEditor::onChar(unsigned character, MouseEvent*, bool* handled)
{
    *handled = true;
    if (character == Char::Enter)
        return onUserCommit();
    return character == Char::Escape ? onUserCancel() : retVal();
}

EditorResult CanvasControlEditor::onViewChanged()
{
    if (!m_control)
        return EditorResult::NoChange;
    m_control->onViewChanged(*getCanvasInterface());
    return EditorResult::Continue;
}

void CanvasControlEditor::onAbortEditor()
{
    // `aborted` runs before `end` does, so the derived editor can still reach its control.
    end(EditorResult::NoChange, aborted());
}

EditorResult CanvasControlEditor::onUserCommit()
{
    if (!m_control)
        return retVal();

    // A commit may show dialogs and regenerate, and either may end this editor; it must last until that has returned.
    // An abort takes the control with it.
    const std::shared_ptr<Editor> self = validateShared();
    const Commit outcome = commit();
    // Without a control the editor was ended during the commit, so the outcome no longer counts
    // and `end` must not run again.
    if (!m_control)
        return EditorResult::Killed;

    // A refused commit keeps the control and gives it the focus back, so the editor continues.
    if (outcome == Commit::Refused)
        m_control->setFocus();
    else
        end(outcome == Commit::Done ? m_commitRetVal : EditorResult::NoChange, outcome == Commit::Done);
    return retVal();
}

EditorResult CanvasControlEditor::onUserCancel()
{
    if (m_control)
        end(m_cancelRetVal, canceled());
    return retVal();
}

void CanvasControlEditor::end(EditorResult result, bool modelChanged)
{
    // The control goes before the views update, so they are not redrawn with it.
    cleanup();
    m_endRetVal = result;
    if (modelChanged)
        getADocument()->updateAllViews();
}

} // namespace tlv
