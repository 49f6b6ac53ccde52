/*
 * Runs the editing of a walkthrough's path on top of the pick editor. The representation flag held
 * by WalkthroughPath is the state that this editor, its path bar and its tools share: loading sets
 * it to Camera, switchTool starts the tool it names, and NotEditing means that editing is over.
 * Each way out sets NotEditing first and then calls leave.
 */
#include "WalkthroughEditEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/WalkthroughModifyDlg.h"
#include "TalvoDB/Controls/WalkthroughControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/WalkthroughPath.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "WalkthroughModifyEditor.h"

namespace tlv {
namespace {

constexpr char quitDialog[] = "TaskDialog_Quit_Walkthrough";

// Insert and Delete run as sub-editors; for Camera and KeyPoints this editor does the picking
// itself.
bool isTool(WalkthroughRepresentation representation)
{
    return representation == WalkthroughRepresentation::Insert || representation == WalkthroughRepresentation::Delete;
}

} // namespace

bool WalkthroughFilter::allowElement(const Element* element)
{
    return kindCast<WalkthroughControl>(element) != nullptr;
}

WalkthroughEditEditor::WalkthroughEditEditor(ADocument* document, ElementId viewer)
    : PickEditor(&m_filter), m_document(document), m_viewerId(viewer)
{
    m_filter.viewerId = viewer;
    setTarget(GTarget::Control);
}

WalkthroughEditEditor::~WalkthroughEditEditor() = default;

Selection* WalkthroughEditEditor::getSelectionToHilite(bool)
{
    return ModScopeUtil::getModScope(m_document);
}

EditorResult WalkthroughEditEditor::onLoadEditor()
{
    // Paired with showElementDialogBars in leave.
    ModScopeUtil::getModScope(m_document)->hideElementDialogBars();
    WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation::Camera);
    m_bar = std::make_unique<WalkthroughModifyDlg>(std::static_pointer_cast<WalkthroughEditEditor>(validateShared()),
                                                   m_document, m_viewerId);
    m_bar->createBar();
    showControls();
    return EditorResult::Continue;
}

void WalkthroughEditEditor::showControls()
{
    ModScopeTempElemUpdate::updateTempElementsForEditor(m_document, this, RestrictTempElemCreation::Default);
    m_document->updateAllViews();
}

EditorResult WalkthroughEditEditor::processLButtonDown(MouseEvent* event)
{
    // Pressing where there is neither a control nor a candidate counts as a click away from the
    // path. Answering No swallows the press; another answer sets NotEditing and still passes the
    // press to the base class.
    if (!currentCandidateIsControl() && !getCurrentCandidate()) {
        if (ATaskDialog::show(quitDialog) == ButtonId::No)
            return EditorResult::Continue;
        WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation::NotEditing);
    }
    const EditorResult result = PickEditor::processLButtonDown(event);
    // A killed editor returns before leave can touch the bar or the selection scope.
    if (result == EditorResult::Killed)
        return result;
    // Read after the base class has handled the press, so it covers the answer given above as well
    // as a change made during that call.
    if (WalkthroughPath::getRepresentationFlag() != WalkthroughRepresentation::NotEditing)
        return result;
    leave();
    return EditorResult::NoChange;
}

bool WalkthroughEditEditor::onCommand(CoreId command, EditorResult* result)
{
    if (command != Cmd::Cancel)
        return false;
    WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation::NotEditing);
    leave();
    *result = EditorResult::Finished;
    return true;
}

EditorResult WalkthroughEditEditor::onChildFinished(EditorResult)
{
    // Only a tool resets the flag. When a drag ends the flag is left alone, so a path that shows
    // its key points goes on showing them.
    if (isTool(WalkthroughPath::getRepresentationFlag())) {
        WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation::Camera);
        showControls();
    }
    return EditorResult::Continue;
}

// Unlike Cancel, an abort also clears the selection.
void WalkthroughEditEditor::onAbortEditor()
{
    WalkthroughPath::setRepresentationFlag(WalkthroughRepresentation::NotEditing);
    ModScopeUtil::getModScope(m_document)->clearSelected();
    leave();
}

// Expects the flag to be at NotEditing already, since the temporary elements are updated here for
// the last time.
void WalkthroughEditEditor::leave()
{
    m_bar.reset();
    ModScopeUtil::getModScope(m_document)->showElementDialogBars();
    ModScopeTempElemUpdate::updateTempElementsForEditor(m_document, this, RestrictTempElemCreation::Default);
}

void WalkthroughEditEditor::switchTool()
{
    // The tool that ends would put the flag back.
    const WalkthroughRepresentation chosen = WalkthroughPath::getRepresentationFlag();
    // If Delete is chosen while Insert runs, the flag already says Delete; onChildFinished takes
    // that for a tool and sets Camera, so the choice has to be written again afterwards.
    killSubEditors();
    WalkthroughPath::setRepresentationFlag(chosen);
    std::shared_ptr<Editor> tool;
    switch (chosen) {
    // These need no sub-editor, just a redraw of the controls.
    case WalkthroughRepresentation::Camera:
    case WalkthroughRepresentation::KeyPoints:
        break;
    case WalkthroughRepresentation::Insert:
        tool = std::make_shared<WalkthroughInsertEditor>(m_document, m_viewerId);
        break;
    case WalkthroughRepresentation::Delete:
        tool = std::make_shared<WalkthroughDeleteEditor>(m_document, m_viewerId);
        break;
    // NotEditing ends up here too, after the running tool has been killed.
    default:
        dbgWarn("Not existing flag representation!");
        return;
    }
    showControls();
    if (tool)
        linkSubEditor(&tool);
}

} // namespace tlv
