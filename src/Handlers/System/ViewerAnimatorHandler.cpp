/*
 * Offers the play command for views whose viewer is a walkthrough or a sun study, and answers it
 * with an editor instead of doing the work in an execute. The editor is given the document and the
 * viewer's id, not the viewer itself.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Animation/ViewerAnimator.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Walkthrough/ViewerAnimatorEditor.h"

namespace tlv {
namespace {

/// Plays a walkthrough or a solar study in its own view.
class ViewerAnimatorHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const Viewer* viewer = context.getDBView()->getViewer();
        return ViewerAnimator::isWalkthrough(context.getADocument(), viewer) ||
               ViewerAnimator::isSunStudy(context.getADocument(), viewer);
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const Viewer* viewer = context.getDBView()->getViewer();
        // A view without a viewer yields a null editor, so the id is never read through a null
        // pointer.
        return viewer ? std::make_shared<ViewerAnimatorEditor>(context.getADocument(), viewer->getId()) : nullptr;
    }
};

const RegisteredHandler<ViewerAnimatorHandler> playAnimation{Cmd::PlayAnimation};

} // namespace
} // namespace tlv
