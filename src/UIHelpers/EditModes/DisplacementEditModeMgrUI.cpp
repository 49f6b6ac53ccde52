/*
 * Runs the user interface of the displacement edit mode. Its pick filter refuses everything, and
 * its style overrider sets a fixed pen, color, solid fill and material. Starting clears the
 * selection and then runs the base class start. Ending picks its steps by two things, whether the
 * mode was cancelled and whether an edited element came with the event.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

constexpr int displacedPen = 2;
constexpr Color displacedColor = Color::rgb(0x96ff54);
constexpr ElementId displacedMaterial{-4000063};

/// The tools of the mode do their own picking.
class DisplacementEditModeMgrPickFilter final : public PickFilter {
public:
    bool allowElement(const Element* element) override
    {
        // The warning reports a filter used in a document without a displacement manager. The
        // answer is false either way.
        if (element && !getDisplacementEditModeMgr(element->getDocument()))
            dbgWarn("");
        return false;
    }

    bool allowPick(const ADocument*, const Pick&, const XYZ&, const GView*) override { return false; }
};

class DisplacementEditModeMgrUI final : public EditModeMgrUI {
public:
    using EditModeMgrUI::EditModeMgrUI;

private:
    void onStartEditing_(ADocument* document, int restartAction) override
    {
        // Without a mod scope the whole start is skipped, including the base class part that saves
        // the command and redraws the views.
        ModScope* scope = ModScopeUtil::getModScope(document);
        if (!scope)
            return;
        // Cleared before the base class start, which redraws all views, so that redraw already
        // shows an empty selection.
        scope->clearSelected();
        EditModeMgrUI::onStartEditing_(document, restartAction);
        refreshUI(document);
    }

    void onEndOrCancelEditing_(ADocument* document, ElementId edited, EndOrCancelEditMode mode) override
    {
        const bool cancelled = mode == EndOrCancelEditMode::Cancel;
        if (!cancelled && mode != EndOrCancelEditMode::End)
            return;
        // There are three cases. Cancel runs the base class end and then completes the editing.
        // End without a valid edited id runs the base class end alone. End with a valid id only
        // completes the editing and refreshes.
        if (cancelled || !edited.isValid())
            EditModeMgrUI::onEndOrCancelEditing_(document, edited, mode);
        if (cancelled || edited.isValid()) {
            ManageEditing::instance().completeEditing(document);
            refreshUI(document);
        }
    }

    void updateToolbarAndMenu_(const ADocument* document) override
    {
        const auto* manager = kindCast<DisplacementEditModeMgr>(getEditModeMgr());
        // This can be called while the mode is not running, for instance when a document is
        // activated, so it refreshes only inside the mode and never in failure mode.
        if (!document->isInFailureMode() && manager && manager->inDisplacementEditMode())
            refreshUI(document);
    }

    CoreId getToolbarId_(const ADocument*) const override { return Toolbar::DisplacementEditMode; }

    const PickFilter* getPickFilter_() const override
    {
        // Static, because callers keep the pointer after the helper is destroyed. All helpers of
        // this class share the one filter, so it must hold no state of a single document.
        static DisplacementEditModeMgrPickFilter filter;
        return &filter;
    }

    void initGStyleOverrider_(const ADocument*, GMultiStyleOverrider* overrider) const override
    {
        overrider->setPenNumber(displacedPen);
        overrider->color = displacedColor;
        overrider->fillPatternId = GMultiStyleOverrider::solidFillPatternId;
        overrider->materialId = displacedMaterial;
    }
};

const HelperFactory<DisplacementEditModeMgrUI, DisplacementEditModeMgr> displacementEditModeMgrUIFactory;

} // namespace
} // namespace tlv
