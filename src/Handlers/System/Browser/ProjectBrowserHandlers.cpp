/*
 * Connects the project browser's menu commands with the functions that do the work. Simple
 * commands go through `ForwardingHandler`, which holds an action and an optional question and is
 * filled from a table. Commands that need their id, a tick or a selected type have classes of
 * their own. The handlers keep no selection: both the enabled state and the execution ask the
 * browser afresh.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "BrowserHandler.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Elements/CreateSimilar.h"
#include "TalvoDB/Worksharing/PermissionsServices.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

namespace Browser = ProjectBrowserUtils;

/// Leaves both the question and the action to the browser. Without a question it is always enabled.
class ForwardingHandler : public BrowserHandler {
public:
    using Question = bool (*)(const ADocument&);
    using Action = void (*)(ADocument&);

    // The question may be left out, and null then stands for "always enabled". The action has no
    // default and is called without a test.
    explicit ForwardingHandler(Action action, Question question = nullptr) : m_action(action), m_question(question) {}

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !m_question || m_question(*context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        // The action returns nothing, so the command reports `Success` whatever came of it.
        m_action(*context.getADocument());
        return Err::Success;
    }

private:
    Action m_action;
    Question m_question;
};

// Passes no question to the base and is therefore always enabled. The tick is read from the
// browser's setting at each request, so it can't drift from what `toggleViewIcons` changed.
class ToggleViewIconsHandler final : public ForwardingHandler {
public:
    ToggleViewIconsHandler() : ForwardingHandler(Browser::toggleViewIcons) {}

    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isChecked(const ACommandContext&) const override { return Browser::getShowViewPlacementOnSheetStatusIcons(); }
};

// Shared by the section box and camera commands. The inherited constructor takes the action alone;
// the question of the base can't be used, because it receives only the document and this one needs
// the command's id as well.
class SelectViewPartHandler final : public ForwardingHandler {
public:
    using ForwardingHandler::ForwardingHandler;

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return Browser::updateSelectCamera(*context.getADocument(), commandId());
    }
};

// Serves six commands with one class. What is selected, and where, follows from `commandId()`,
// which must go to both the update and the action so that they speak of the same command.
class SelectAllHandler final : public BrowserHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return Browser::updateSelectAll(*context.getADocument(), commandId());
    }

    Err execute(const ACommandContext& context) const override
    {
        Browser::selectAll(*context.getADocument(), commandId());
        return Err::Success;
    }
};

class CreateInstanceHandler final : public BrowserHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ElementType* type = Browser::getSingleSelectedType(*context.getADocument());
        // An empty `CoreId` stands for "no tool", both when no single type is selected and when
        // the type has no command for creating a similar element. The test below then disables the
        // command before the editing manager is asked about an id that means nothing.
        const CoreId tool = type ? overloadedGetCreateSimilarCommand(*type) : CoreId();
        return tool != CoreId() && !Browser::isCurrentlyDisabledCommand(*context.getADocument()) &&
               ManageEditing::instance().isCommandEnabled(tool);
    }

    Err execute(const ACommandContext& context) const override
    {
        // The selection is read again, as it may differ from the one seen by `isEnabled`.
        const ElementType* type = Browser::getSingleSelectedType(*context.getADocument());
        // The graphics window must be active again before the tool starts, because the tool works
        // in the active view. Without a type the window isn't touched.
        if (!type || !Browser::reactivateGraphicsWindow())
            return Err::Failure;
        Browser::invokeCreateInstanceCommandInActiveView(*type);
        return Err::Success;
    }
};

class MakeElementsEditableHandler final : public BrowserHandler {
public:
    // Takes back the permission that the base class gives for assembly views.
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return false; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        // Enabled when at least one element in scope is not editable; with nothing left to make
        // editable the command would have no effect. `execute` takes its elements from the same
        // function.
        return !Browser::isCurrentlyDisabledCommand(document) &&
               PermissionsServices::anyNonEditable(document, Browser::getModScopeSelectedElements(document));
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        PermissionsServices::MakeEditable(document, Browser::getModScopeSelectedElements(document));
        return Err::Success;
    }
};

using Forwarded = RegisteredHandler<ForwardingHandler>;
// An entry without a second function is always enabled, as the four collapse and expand commands
// are. `BrowserDelete` and `UnloadFamily` share the action `deleteNode` and differ only in their
// question.
const Forwarded forwardedCommands[] = {
    Forwarded{Cmd::CollapseSelected, &Browser::collapseSelectedItem},
    Forwarded{Cmd::CollapseAllNodes, &Browser::collapseAllNodes},
    Forwarded{Cmd::ExpandSelected, &Browser::expandSelectedItem},
    Forwarded{Cmd::ExpandAllNodes, &Browser::expandAllNodes},
    Forwarded{Cmd::BrowserRename, &Browser::rename, &Browser::isUpdateRenameEnable},
    Forwarded{Cmd::BrowserDelete, &Browser::deleteNode, &Browser::updateDelete},
    Forwarded{Cmd::UnloadFamily, &Browser::deleteNode, &Browser::updateUnloadFamily},
    Forwarded{Cmd::RemoveFromSheet, &Browser::removeFromSheet, &Browser::isUpdateRemoveFromSheetEnable},
    Forwarded{Cmd::PropagateDependentViews, &Browser::propagateDependentViews,
              &Browser::isPropagateDependentViewsEnable},
    Forwarded{Cmd::SplitPlace, &Browser::splitPlace, &Browser::isSplitPlaceEnable},
    Forwarded{Cmd::CopyToExistingFile, &Browser::copyToExistingFile, &Browser::updateCopyToExistingFile},
    Forwarded{Cmd::SaveToProjectAsImage, &Browser::saveToProjectAsImage, &Browser::updateSaveToProjectAsImage},
};

const RegisteredHandler<ToggleViewIconsHandler> toggleViewIcons{Cmd::ToggleViewIcons};
const RegisteredHandler<SelectViewPartHandler> selectSectionBox{Cmd::SelectSectionBox, &Browser::selectSectionBox};
const RegisteredHandler<SelectViewPartHandler> selectCamera{Cmd::SelectCamera, &Browser::selectCamera};
// The inner braces hold a list of ids for a single registration. A new id here must also be known
// to `updateSelectAll` and `selectAll`, which receive it.
const RegisteredHandler<SelectAllHandler> selectAll{{Cmd::SelectInstancesInView, Cmd::SelectInstancesInProject,
                                                     Cmd::SelectInstancesWithLegends, Cmd::SelectAlikeInView,
                                                     Cmd::SelectAlikeInProject, Cmd::SelectAlikeWithLegends}};
const RegisteredHandler<CreateInstanceHandler> createInstance{Cmd::CreateInstance};
// Both ids do exactly the same, since this handler doesn't look at `commandId()`.
const RegisteredHandler<MakeElementsEditableHandler> makeElementsEditable{
    {Cmd::MakeElementsEditable, Cmd::MakeSelectionEditable}};

} // namespace
} // namespace tlv
