/*
 * Creates the animation bar for a viewer, adds the viewer to the selection and forces its
 * temporary elements to be updated, then waits for Cancel.
 */
#include "ViewerAnimatorEditor.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Animation/ViewerAnimatorDlg.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {

ViewerAnimatorEditor::ViewerAnimatorEditor(ADocument* document, ElementId viewer)
    : m_document(document), m_viewerId(viewer)
{
}

// Defined here because destroying m_bar needs the complete dialog type, which the header only
// declares.
ViewerAnimatorEditor::~ViewerAnimatorEditor() = default;

EditorResult ViewerAnimatorEditor::onLoadEditor()
{
    m_bar = std::make_unique<ViewerAnimatorDlg>(m_document, m_viewerId);
    m_bar->createBar();
    ModScope* scope = ModScopeUtil::getModScope(m_document);
    scope->addSelected(m_viewerId);
    ModScopeTempElemUpdate::forceUpdateTempElements(scope, {}, nullptr, RestrictTempElemCreation::Default);
    return EditorResult::Continue;
}

// Returns false and leaves result unwritten for commands other than Cancel.
bool ViewerAnimatorEditor::onCommand(CoreId command, EditorResult* result)
{
    if (command != Cmd::Cancel)
        return false;
    processAbortEditor();
    *result = EditorResult::Cancelled;
    return true;
}

} // namespace tlv
