/*
 * Handles commands on a Surrogate, which stands in for an original element that may not be
 * available. While the original is missing, one handler offers to open its workset; once it is
 * available, the wildcard handler redirects commands to it. Both depend on isOriginalAvailable(),
 * so they take effect in opposite states.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/Surrogate.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class SurrogateHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Rs request() const override { return R_UndoTransaction; }

protected:
    static const Surrogate& surrogate(const ACommandContext& context)
    {
        // The cast is dereferenced without a test, so handlers derived from this class must be
        // registered for Surrogate elements only.
        return *kindCast<Surrogate>(context.getElement());
    }
};

class SurrogateOpenWorksetHandler final : public SurrogateHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isVisible(const ACommandContext& context) const override { return !surrogate(context).isOriginalAvailable(); }
    Expected<bool> isEnabled(const ACommandContext& context) const override { return isVisible(context); }

    Err execute(const ACommandContext& context) const override
    {
        // An original that has become available in the meantime skips the opening, and with it the
        // message.
        if (!surrogate(context).isOriginalAvailable() && !openWorkset(surrogate(context)))
            stdMessageBox("TaskDialog_Cannot_Open_Workset");
        return Err::Success;
    }

private:
    // A function of its own, so that the wait cursor ends before the caller shows a message box.
    static bool openWorkset(const Surrogate& surrogate)
    {
        const WaitCursorScope waiting;
        return surrogate.openWorkset();
    }
};

/// Passes every other command on to the real element, once that is there.
class SurrogateAnyCommandHandler final : public SurrogateHandler {
public:
    Ws will() const override { return W_Redirect; }

    Element* redirect(const ACommandContext& context) const override
    {
        const Surrogate& standIn = surrogate(context);
        // Null while the original is missing, so there is no element to redirect to.
        return standIn.isOriginalAvailable() ? context.getADocument()->getElement(standIn.getOriginalId()) : nullptr;
    }
};

const RegisteredHandler<SurrogateOpenWorksetHandler, Surrogate> surrogateOpenWorkset{Cmd::OpenElementWorkset};
const RegisteredHandler<SurrogateAnyCommandHandler, Surrogate> surrogateAnyCommand{ACommand::wildcard()};

} // namespace
} // namespace tlv
