/*
 * Serves commands on a single element: it changes the element's type through the type dialog and
 * decides whether the command to select joined elements is offered. The type change is the only
 * one done here; it runs from the checks through the dialog to the element, and then brings
 * selection and palette up to date. The other two handlers answer `W_DoNothing` and have no
 * `execute`.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "ShellMFC/Siblings/DLLAccess_CarrierMFC.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// Only decides whether the context menu offers the command, which is served elsewhere.
class ElementSelectJoinedHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Element; }
    Ws will() const override { return W_DoNothing; }
    Rs request() const override { return R_UndoTransaction; }

    bool isVisible(const ACommandContext& context) const override
    {
        // Offered only for a wall that is joined to something; any other kind of element gives a
        // null cast and hides the command.
        const auto* wall = kindCast<Wall>(context.getElement());
        return wall && !wall->getJoinedElements().empty();
    }
};

/// Likewise.
class NumberingPartitionHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Element | N_Pick; }
    Ws will() const override { return W_DoNothing; }
};

/// Changes the element's type, or that type's parameters, through the type dialog.
class ElementEditType final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getElement()->getType() != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        if (const char* complaint = whatIsMissing(context)) {
            dbgWarn(complaint);
            return Err::Failure;
        }
        ADocument& document = *context.getADocument();
        const ElementId element = context.getElement()->getId();
        const ElementId type = context.getElement()->getTypeId();

        ElementId newType;
        DLLAccess_CarrierMFC* dialogs = DLLAccess_CarrierMFC::getInstance();
        // The present type is the starting point and also feeds the predicate. A missing dialog
        // library and any button but OK count as failure, and the element keeps its type.
        if (!dialogs || dialogs->editType(document, type, TypeSymbolPredicate(type), &newType) != ButtonId::Ok)
            return Err::Failure;
        // OK with the same type still counts as success: the dialog may have been used for the
        // type's parameters, and the element itself needs no change.
        if (newType == type)
            return Err::Success;
        if (failed(changeQuoteSymbolIds({element}, newType, document)))
            return Err::Failure;

        // After the change the element is selected again, the temporary elements are updated for
        // the current view, and the palette, if there is one, is told to display the element.
        ModScope& scope = *ModScopeUtil::getModScope(&document);
        scope.setSelected(element);
        scope.updateTempElements(context.getDBView()->getId(), nullptr, RestrictTempElemCreation::Default);
        if (PropertiesPaletteView* palette = PropertiesPaletteView::getInstance())
            palette->displayElementProperties(&document, {element});
        return Err::Success;
    }

private:
    // Answers the first thing missing, or null when the context is complete. The element is tested
    // before its type because the last step dereferences it.
    static const char* whatIsMissing(const ACommandContext& context)
    {
        if (!context.getADocument())
            return "Where is the Document?";
        if (!context.getDBView())
            return "Where is the DBView?";
        if (!context.getElement())
            return "Where is the Element?";
        return context.getElement()->getType() ? nullptr : "Where is the ElementType?";
    }
};

const RegisteredHandler<ElementSelectJoinedHandler, Element> elementSelectJoined{Cmd::SelectJoined};
const RegisteredHandler<ElementEditType, Element> elementEditType{Cmd::EditType};
const RegisteredHandler<NumberingPartitionHandler, Element> numberingPartition{Cmd::NumberingPartition};

} // namespace
} // namespace tlv
