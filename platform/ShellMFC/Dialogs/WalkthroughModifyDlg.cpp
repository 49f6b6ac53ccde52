/*
 * Ties four buttons to the representation flag that WalkthroughPath holds. A press sets the flag
 * and switches the editor's tool, and onUpdateControls then reads the flag back, so the checked
 * button shows the shared state rather than the last press. The bar holds the editor weakly and
 * looks up the viewer by id at each update, so either may disappear while the bar is open.
 */
#include "WalkthroughModifyDlg.h"

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/WalkthroughPath.h"

namespace tlv {
namespace {

constexpr ResourceId pathBarLayout{"Dialog_Talvo_WalkthroughModify"};
constexpr ResourceId pathBarTitle{"String_Talvo_WalkthroughBar"};

struct PathChoice {
    ControlId control;
    WalkthroughRepresentation representation;
};

constexpr PathChoice pathChoices[] = {
    {101, WalkthroughRepresentation::Camera},
    {102, WalkthroughRepresentation::KeyPoints},
    {103, WalkthroughRepresentation::Insert},
    {104, WalkthroughRepresentation::Delete},
};

} // namespace

WalkthroughModifyDlg::WalkthroughModifyDlg(std::weak_ptr<Editor> pathEditor, ADocument* document, ElementId viewer)
    : ADialogBar(pathBarLayout, pathBarTitle),
      m_pathEditor(std::move(pathEditor)),
      m_document(document),
      m_viewerId(viewer)
{
}

bool WalkthroughModifyDlg::onControl(ControlId id)
{
    for (const auto& [control, representation] : pathChoices) {
        if (id != control)
            continue;
        // The lock keeps the editor alive through the switch. If it is gone, the flag stays as it
        // was, but the press still counts as handled.
        const std::shared_ptr<Editor> editor = m_pathEditor.lock();
        DLLAccess_TalvoUI* access = DLLAccess_TalvoUI::getInstance();
        if (editor && access) {
            WalkthroughPath::setRepresentationFlag(representation);
            access->switchWalkthroughTool(editor);
        }
        // Runs even if nothing was switched, so that a button toggled by the press itself falls
        // back to what the flag says.
        onUpdateControls();
        return true;
    }
    return false;
}

void WalkthroughModifyDlg::onUpdateControls()
{
    const auto* viewer = m_document ? m_document->getElement<Viewer3d>(m_viewerId) : nullptr;
    const WalkthroughPath* path = viewer ? viewer->getWalkthroughPath() : nullptr;
    // True only with a non-null path, which the key point count below relies on.
    const bool editing = path && !m_pathEditor.expired();
    const WalkthroughRepresentation shown = WalkthroughPath::getRepresentationFlag();
    for (const auto& [control, representation] : pathChoices) {
        this->control(control).setEnabled(editing);
        this->control(control).setChecked(shown == representation);
    }
    // Two key points are the fewest that make a path.
    this->control(104).setEnabled(editing && path->getKeyPointCount() > WalkthroughPath::minKeyPointCount);
}

} // namespace tlv
