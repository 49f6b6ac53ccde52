/*
 * Keeps a weak reference to an editor across a call and afterwards reports whether it has expired.
 */
#include "KillEditorCheck.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"

#include <exception>

namespace tlv {

KillEditorCheck::KillEditorCheck(const std::shared_ptr<Editor>& editor, const std::shared_ptr<Editor>* newEditor)
    : m_newEditor(newEditor)
{
    if (Editor* watched = editor ? editor.get() : ManageEditing::instance().getActiveDocEditor()) {
        m_editor = watched->shared_from_this();
        // An empty weak pointer also counts as expired, so this flag tells a lost editor from none
        // at all.
        m_watching = true;
    }
}

KillEditorCheck::~KillEditorCheck()
{
    // A caller that an exception passes through had no chance to ask.
    if (!m_asked && std::uncaught_exceptions() == 0)
        dbgWarn("the caller of KillEditorCheck must check wasKilled()");
}

bool KillEditorCheck::wasKilled() const
{
    // Set before the early return, so asking counts even when no editor was watched.
    m_asked = true;
    if (!m_watching || !m_editor.expired())
        return false;
    if (m_newEditor && *m_newEditor)
        dbgWarn("ignoring new editor as the active one is gone!");
    return true;
}

} // namespace tlv
