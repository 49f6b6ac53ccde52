/*
 * Limits picking to the elements of a running paste and sets the color and line pattern they are
 * drawn with. The filter keeps no state: it finds the paste manager through the document of the
 * element it is asked about. Ending the mode clears the selection and then runs the base class
 * end, which redraws the views and gives back the earlier command.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Paste/PasteEditModeMgr.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

constexpr Color pastedColor = Color::rgb(0x408840);
constexpr ElementId pastedLinePattern{-3000012};

class PasteEditModePickFilter final : public PickFilter {
public:
    bool allowElement(const Element* element) override
    {
        // Tested first, because the manager is looked up through the element's document.
        if (!element)
            return false;
        const PasteEditModeMgr* manager = getPasteEditModeMgr(element->getDocument());
        // The warning does not settle the answer. Without a manager the element is refused, but a
        // manager that is not editing is still asked whether the element is active.
        if (!manager || !manager->isEditing())
            dbgWarn("using PasteEditModePickFilter while not in PasteEditMode");
        return manager && manager->isActiveElem(element->getId(), true);
    }
};

/// Only the pasted elements can be picked, and they are drawn in green.
class PasteEditModeMgrUI final : public EditModeMgrUI {
public:
    using EditModeMgrUI::EditModeMgrUI;

private:
    void onEndOrCancelEditing_(ADocument* document, ElementId edited, EndOrCancelEditMode mode) override
    {
        if (mode != EndOrCancelEditMode::End)
            return;
        // The selection goes before the base class redraws the views. A document without a mod
        // scope skips just this step and still gets the rest of the end.
        if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document))
            scope->clearSelected();
        EditModeMgrUI::onEndOrCancelEditing_(document, edited, mode);
    }

    CoreId getToolbarId_(const ADocument*) const override { return Toolbar::PasteEditMode; }

    const PickFilter* getPickFilter_() const override
    {
        // Static, so the pointer stays valid after the helper that returned it is gone.
        static PasteEditModePickFilter filter;
        return &filter;
    }

    void initGStyleOverrider_(const ADocument*, GMultiStyleOverrider* overrider) const override
    {
        // Only these two settings change; pen, fill and material keep what the overrider already
        // holds.
        overrider->color = pastedColor;
        overrider->linePatternId = pastedLinePattern;
    }
};

const HelperFactory<PasteEditModeMgrUI, PasteEditModeMgr> pasteEditModeMgrUIFactory;

} // namespace
} // namespace tlv
