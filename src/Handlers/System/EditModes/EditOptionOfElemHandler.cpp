/*
 * Starts the editing of a design option from a click on one of its elements. The registered
 * handler is enabled while the document has design options and returns a pick editor. The editor's
 * filter admits elements of options other than the active one. A click passes the option of the
 * picked element to the DesignOptionMgr of the document, and the editor then ends.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {
namespace {

class EditOptionOfElemFilter final : public PickFilter {
public:
    bool allowElement(const Element* element) override
    {
        // The null test comes first because the other operands dereference the element. With
        // option A active, an element of option B passes, while one of A or of the main model does
        // not.
        return element && isOptionNotMainModel(element->getDesignOptionId()) &&
               element->getDesignOptionId() != DesignOptionMgr::of(*element->getDocument()).getActiveOption();
    }
};

/// Starts editing the design option of the element that the user clicks.
class EditOptionOfElemEditor final : public PickEditor {
public:
    EditOptionOfElemEditor() : PickEditor(&m_filter) { setTarget(GTarget::Element); }

    ResourceId statusPrompt() const override { return {"String_Talvo_EditPicksOption", 8651}; }
    ResourceId getCursorImpl() const override { return {"Cursor_Talvo_EditOptionOfElem", 3088}; }
    bool restartOnViewSwitch() const override { return false; }

    EditorResult onLButtonDown(MouseEvent*) override
    {
        const Pick* candidate = getCurrentCandidate();
        const Element* element = candidate ? getADocument()->getElement(candidate->getElementId()) : nullptr;
        DesignOptionMgr& options = DesignOptionMgr::of(*getADocument());
        // A click beside everything gives a null element. Like a click on the active option, it
        // changes nothing and leaves the editor waiting for the next click.
        if (!element || element->getDesignOptionId() == options.getActiveOption())
            return EditorResult::Continue;
        options.onStartOptionEdit(element->getDesignOptionId());
        return EditorResult::Cancelled;
    }

private:
    EditOptionOfElemFilter m_filter;
};

class EditOptionOfElemEditorCreateHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return DesignOptionMgr::of(*context.getADocument()).haveDesignOptions();
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        return std::make_shared<EditOptionOfElemEditor>();
    }
};

const RegisteredHandler<EditOptionOfElemEditorCreateHandler> pickToEditCommand{Cmd::PickToEdit};

} // namespace
} // namespace tlv
