/*
 * Creates editors, a pick filter and selection transients for callers that know only the
 * DLLAccess_BasicsUI interface. It keeps no state, and the caller gets ownership of what is
 * created. The walk editor is not built here but requested from DLLAccess_TalvoUI.
 */
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"

#include "BoxRotateEditor.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "ElementDragEditor.h"
#include "SelectionTransients.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoHost/Navigation/LookAtEditor.h"

namespace tlv {
namespace {

class SelectAllInViewFilter final : public PickFilter {
public:
    // A null element is refused before it is read, and transient elements are kept out of the
    // selection.
    bool allowElement(const Element* element) override { return element && !element->isTransient(); }
};

class BasicsUIAccess final : public DLLAccess_BasicsUI {
public:
    Owner<ModScopeTransients> createModScopeTransients(ADocument& document) override
    {
        return std::make_unique<SelectionTransients>(document);
    }

    Owner<PickFilter> createSelectAllInViewFilter(const ADocument&, const DBView&) override
    {
        return std::make_unique<SelectAllInViewFilter>();
    }

    std::shared_ptr<Editor> createElementDragEditor(const XYZ& point, const Pick& held, const Selection& dragged,
                                                    bool snaps) override
    {
        return std::make_shared<ElementDragEditor>(point, held, dragged, snaps);
    }

    // Lets a caller tell a cancelled drag, which includes a release with nothing moved, from a
    // finished one without knowing ElementDragEditor.
    EditorResult getDragCancelCode() const override { return ElementDragEditor::cancelCode; }

    std::shared_ptr<Editor> createLookAtEditor(Plane* picked) override
    {
        return std::make_shared<LookAtEditor>(picked);
    }
    std::shared_ptr<Editor> createWalkEditor() override
    {
        return DLLAccess_TalvoUI::getInstance()->newFirstPersonEditor();
    }

    std::shared_ptr<Editor> createBoxRotateEditor(const BoxBase* box) override
    {
        // The editor keeps the box's id and not the pointer, so `box` need only live through this
        // call. Without a box the answer is null.
        return box ? std::make_shared<BoxRotateEditor>(*box) : nullptr;
    }
};

BasicsUIAccess basicsUIAccess;

} // namespace
} // namespace tlv
