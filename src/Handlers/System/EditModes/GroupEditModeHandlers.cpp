// The commands that begin and end the editing of a group.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Groups/GroupEditModeMgr.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// The one group selected, or an invalid id.
ElementId selectedGroup(ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    if (!scope)
        return {};
    const Arr<ElementId> ids = scope->getSelectedElements();
    // The size is tested first because front() needs a non-empty array. Two selected groups give
    // an invalid id, and so does a single element that is not an ElementGroup.
    return ids.size() == 1 && document->getElement<ElementGroup>(ids.front()) ? ids.front() : ElementId();
}

class EditGroupHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // The same lookup runs again in execute, so the command is offered for exactly the
        // selection that execute can use.
        return GroupEditModeMgr::canStartEditing(*document) && selectedGroup(document).isValid();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // The id has to be read before the editing is completed and the selection cleared, because
        // selectedGroup would find nothing afterwards.
        const ElementId group = selectedGroup(document);
        ManageEditing::instance().completeEditing(document);
        if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document))
            scope->clearSelected();
        // The result is kept rather than returned at once, so the toolbar and menu are refreshed
        // after a failed start as well.
        const Err result = GroupEditModeMgr::startEditing(document, group);
        document->updateToolbarAndMenu();
        return result;
    }
};

class FinishOrCancelGroupEditModeHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Both commands share this test: they are offered while the document has a group edit mode
        // manager.
        return groupEditModeMgr(context.getADocument()) != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // A tool that still ran would roll the end of the mode back with its own group.
        ManageEditing::instance().completeEditing(document);
        // One class serves two commands, and commandId() tells them apart. Cancel is the tested
        // case, so another id registered for this class would finish the mode.
        const Err result = commandId() == Cmd::CancelGroupEditMode ? GroupEditModeMgr::cancelEditing(document)
                                                                   : GroupEditModeMgr::finishEditing(document);
        document->updateToolbarAndMenu();
        return result;
    }
};

const RegisteredHandler<EditGroupHandler> editGroupCommand{Cmd::EditGroup};
// Both ids lead to the same handler class, which needs them both for the choice in execute.
const RegisteredHandler<FinishOrCancelGroupEditModeHandler> leaveGroupEditModeCommands{
    {Cmd::FinishGroupEditMode, Cmd::CancelGroupEditMode}};

} // namespace
} // namespace tlv
