/*
 * Serves the Unpin command with an editor instead of acting at once: the handler makes a new
 * UnpinEditor for each request, and the editor unpins the element picked when the left button
 * comes up.
 */
#include "ExampleCommands.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {
namespace {

class UnpinEditor : public PickEditor {
public:
    UnpinEditor() { setTarget(GTarget::Element); }

private:
    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }

    EditorResult onLButtonUp(MouseEvent*) override
    {
        const Pick* pick = getCurrentCandidate();
        // A click with no candidate keeps the editor going, so a miss does not end the command;
        // the first element unpinned does.
        if (!pick)
            return EditorResult::Continue;
        getADocument()->getElement(pick->getElementId())->setPinned(false);
        return EditorResult::Finished;
    }
};

class UnpinHandler : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override { return std::make_shared<UnpinEditor>(); }
};

const RegisteredHandler<UnpinHandler> unpin{ExampleCmd::Unpin};

} // namespace
} // namespace tlv
