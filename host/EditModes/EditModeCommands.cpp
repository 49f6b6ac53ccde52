// The way into a selection filter's edit mode, and the way out of a design option.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/SelectionFilters/SelectionFilterDialogs.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Filters/SFilterEditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// A filter shows in no view, so it is selected from a list.
class EditSelectionHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        // There must be a filter to choose, the document must be writable, and the edit mode must
        // be able to start.
        return document.findFirst<SelectionFilterElement>() && !document.isReadOnly() &&
               SFilterEditModeMgr::canStartEditing(document);
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // The choice comes before anything is ended: if the user backs out, the command succeeds
        // without disturbing the editing in progress.
        const ElementId filter = chooseSelectionFilter(*document, ResourceId("String_Talvo_SfilterEdit", 9717));
        if (!filter.isValid())
            return Err::Success;
        ManageEditing::instance().completeEditing(document);
        // The posted command takes no filter as an argument, so the selection carries it. It is
        // set after completeEditing, so that finishing the former edit comes before the new
        // selection and not after it.
        ModScopeUtil::getModScope(document)->setSelected(filter);
        ManageEditing::instance().postCommand(Cmd::EditSelectedSFilter);
        return Err::Success;
    }
};

class EditMainModelHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Enabled while an option other than the main model is active, since there is nothing to
        // leave otherwise.
        return isOptionNotMainModel(DesignOptionMgr::of(*context.getADocument()).getActiveOption());
    }

    Err execute(const ACommandContext& context) const override
    {
        // Editing in progress is completed first, while the option it belongs to is still the
        // active one.
        ManageEditing::instance().completeEditing(context.getADocument());
        // The empty id stands for no option, which makes the main model the one being edited.
        DesignOptionMgr::of(*context.getADocument()).onStartOptionEdit({});
        return Err::Success;
    }
};

// These two objects tie the handlers to their command ids during static initialisation.
const RegisteredHandler<EditSelectionHandler> editSelectionCommand{Cmd::EditSelection};
const RegisteredHandler<EditMainModelHandler> editMainModelCommand{Cmd::EditMainModel};

} // namespace
} // namespace tlv
