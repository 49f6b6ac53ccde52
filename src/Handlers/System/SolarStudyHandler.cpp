/*
 * Hands the active view to the solar study editor. The enabling check settles that there is a
 * document, a view of a model type and a viewer, and the editor is then built on these without
 * further checks. A view without shadows is changed in a transaction of its own first.
 */
#include "Bedrock/Resources/SunCommandIds.h"
#include "ShellMFC/Animation/SolarStudySimulator.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/SunStudy/SolarStudyEditor.h"

namespace tlv {
namespace {

constexpr ResourceId shadowsOnMessage{"String_Talvo_SolarStudyShadowsOn", 9714};
constexpr ResourceId shadowsOnUndoName{"ID_IMAGE_SHADOW_ON", 12210};

/// Opens the solar study tool in the active view, casting its shadows first.
class SolarStudyHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const DBView* view = context.getDBView();
        // The null tests come first because the rest of the condition, and the return below, call
        // through the same pointers.
        if (!context.getADocument() || !view || !isModelViewType(view->getViewType()) || !view->getViewer())
            return false;
        return SolarStudySimulator::isSolarStudyEnabled(context.getADocument(), view->getViewer()->getId());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        DBView* view = context.getDBView();
        // A view that already casts shadows skips the message and the transaction, and so gains no
        // undo step.
        if (!ViewSunStudy::castsShadows(*view)) {
            stdMessageBox(shadowsOnMessage);
            Transaction transaction(TransactionIdentity(), document, shadowsOnUndoName);
            ViewSunStudy::setCastShadows(*view, true);
            // Committed before the editor is created, so the shadows are a separate undo step that
            // does not depend on what the editor does later.
            transaction.commit();
        }
        return std::make_shared<SolarStudyEditor>(document, view->getViewer()->getId());
    }
};

const RegisteredHandler<SolarStudyHandler> solarStudy{SunCmd::SolarStudy};

} // namespace
} // namespace tlv
