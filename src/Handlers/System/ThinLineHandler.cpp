/*
 * Toggles the thin-lines display option from a checkable command that needs a document. The
 * handler keeps no state: the check mark and the toggle both go through ThinLinesOptions.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Options/ThinLinesOptions.h"

namespace tlv {
namespace {

class ThinLineHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    bool isChecked(const ACommandContext&) const override { return ThinLinesOptions::getAreThinLinesEnabled(); }

    Err execute(const ACommandContext& context) const override
    {
        // Inverts what isChecked reports: with thin lines on it returns true, so false is stored.
        ThinLinesOptions::setAreThinLinesEnabled(!isChecked(context));
        return Err::Success;
    }
};

const RegisteredHandler<ThinLineHandler> thinLineHandler{Cmd::ThinLines};

} // namespace
} // namespace tlv
