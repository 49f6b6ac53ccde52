// The decal types of the model, edited in their dialog: what the dialog changed stays as one undo step when it is
// confirmed, and is taken back without a trace when it is not.

#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_BasicsMFC.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Materials/RenderingAsset.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

constexpr ResourceId decalTypesStepName{"IDS_DECAL_TYPES_UNDO"};

class DecalTypesSettingHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    /// Decals are for renderings, and need what renders.
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        return RenderManager::getRenderingAssetManager() != nullptr && DLLAccess_BasicsMFC::getInstance() != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        DLLAccess_BasicsMFC* dialogs = DLLAccess_BasicsMFC::getInstance();
        if (!dialogs)
            return Err::Failure;
        TransactionGroup group(TransactionIdentity(), document, true);
        const ElementId none;
        if (dialogs->showDecalTypesDialog(document, &none, 0) == ButtonId::Ok)
            group.assimilate(TransactionName(decalTypesStepName));
        return Err::Success;
    }
};

const RegisteredHandler<DecalTypesSettingHandler> decalTypes{Cmd::DecalTypes};

} // namespace
} // namespace tlv
