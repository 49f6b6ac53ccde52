// A test updater of the Debug menu.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Updaters/UpdaterRegistry.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

constexpr ChangePriority testUpdaterPriority = 3;

/// The number of the next test updater, for as long as the library is loaded.
int nextTestUpdater = 0;

/// Gives the active document one more test updater, woken by any change of its structural framing.
class CreateTestDynamicUpdaterHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        if (!document)
            return Err::Failure;
        Owner<IUpdater> updater = std::make_unique<TestUpdater>(nextTestUpdater++, testUpdaterPriority);
        // The registry takes the updater over, so its id is read first.
        const UpdaterId id = updater->getUpdaterId_();
        try {
            if (!UpdaterRegistry::registerUpdater(updater, document))
                throw std::runtime_error("the updater was refused");
            const ElementCategoryFilter framing(CAT_StructuralFraming);
            const ChangeType anyChange = Element::getChangeTypeAny();
            UpdaterRegistry::addTrigger(id, document, &framing, &anyChange);
        } catch (const std::exception&) {
            dbgWarn("Updater creation threw an exception");
        }
        return Err::Success;
    }
};

const RegisteredHandler<CreateTestDynamicUpdaterHandler> createTestUpdater{Cmd::TestCreateDynamicUpdater};

} // namespace
} // namespace tlv
