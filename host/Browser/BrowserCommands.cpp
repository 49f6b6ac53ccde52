/*
 * Registers handlers for three commands: showing or hiding the browser panel, starting a search in
 * its find box, and opening the type dialog on a listed type. The first two reach the panel
 * through BrowserPanel::instance(), which is null while no panel exists; isEnabled tests for that,
 * and execute then uses the pointer without asking again. BrowserPanel runs the toggle and type
 * commands through ManageEditing, so closing its dock or double-clicking a type ends up here too.
 */
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Resources/CommandIds.h"
#include "BrowserPanel.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Siblings/DLLAccess_CarrierMFC.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ChangeType.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class ToggleBrowserHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return BrowserPanel::instance() != nullptr; }

    // Reads as unchecked when there is no panel, so it can be asked before one exists.
    bool isChecked(const ACommandContext&) const override
    {
        return BrowserPanel::instance() && BrowserPanel::instance()->isVisible();
    }

    Err execute(const ACommandContext& context) const override
    {
        // Asks for the opposite of the present state: a visible panel gives isChecked true, so
        // setShown(false) hides it.
        BrowserPanel::instance()->setShown(!isChecked(context));
        return Err::Success;
    }
};

class StartFindingHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return BrowserPanel::instance() != nullptr; }

    Err execute(const ACommandContext&) const override
    {
        BrowserPanel::instance()->startFinding();
        return Err::Success;
    }
};

/// Opens the type dialog on a type itself. Choosing another type there changes the type of no element.
class EditListedTypeHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction | R_Regenerate | R_UpdateAllViews; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !ProjectBrowserUtils::isCurrentlyDisabledCommand(*context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        const ElementId type = context.getElement()->getId();
        ElementId chosen;
        const int answer = DLLAccess_CarrierMFC::getInstance()->editType(*context.getADocument(), type,
                                                                         TypeSymbolPredicate(type), &chosen);
        // Any answer but Ok counts as Failure, so leaving the dialog another way is not reported
        // as a completed edit.
        return answer == ButtonId::Ok ? Err::Success : Err::Failure;
    }
};

// Registered for ElementType, as execute takes the id of the context's element as the type to
// edit.
const RegisteredHandler<EditListedTypeHandler, ElementType> editListedType{Cmd::EditType};
const RegisteredHandler<ToggleBrowserHandler> toggleBrowser{Cmd::ToggleProjectBrowser};
const RegisteredHandler<StartFindingHandler> startFinding{Cmd::FindInBrowser};

} // namespace
} // namespace tlv
