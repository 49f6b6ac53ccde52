#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "ElementDragEditor.h"
#include "SelectionTransients.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {
namespace {

class SelectAllInViewFilter final : public PickFilter {
public:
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

    EditorResult getDragCancelCode() const override { return ElementDragEditor::cancelCode; }
};

BasicsUIAccess basicsUIAccess;

} // namespace
} // namespace tlv
