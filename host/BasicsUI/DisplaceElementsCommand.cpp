// Displace Elements: the selection becomes a displacement set of the exploded view.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

// Holds no state: both the test and the action are passed on to DLLAccess_TalvoUI. need() names
// the document and the view, and the methods below use both without a null check.
class DisplaceElementsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Test and action get the same document and view id, so the answer concerns the view that
        // the command would change.
        return DLLAccess_TalvoUI::getInstance()->canExecuteDisplacementCommand(context.getADocument(),
                                                                               context.getDBView()->getId());
    }

    Err execute(const ACommandContext& context) const override
    {
        DLLAccess_TalvoUI::getInstance()->executeDisplacementCommand(context.getADocument(),
                                                                     context.getDBView()->getId());
        // Comes after the command, so that the views show its outcome.
        context.getADocument()->updateAllViews();
        return Err::Success;
    }
};

const RegisteredHandler<DisplaceElementsHandler> displaceElementsCommand{Cmd::DisplaceElements};

} // namespace
} // namespace tlv
