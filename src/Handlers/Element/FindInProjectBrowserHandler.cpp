/*
 * Selects and activates the project browser's row for the element or view that the user is working
 * with. The enabling check and the execution resolve their target through the same helper, so they
 * agree on what is being looked for. A closed browser or an unlisted view leaves the command
 * enabled, and the execution then answers with a dialog instead of a selection.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/ManageOnlineHelp.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

/// Shows the browser's row for the one selected element or, with nothing selected, for the active view.
class FindInProjectBrowserHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    /// A closed browser and a view that it leaves out do not disable the command, so that the user can be told.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        if (!ProjectBrowserUtils::isBrowserVisible())
            return true;
        const std::optional<TreeItemData> item = itemDataToFind(context);
        // An unlisted view stays enabled because execute() has a message for it; an item of
        // another type must be in the browser's list.
        return item && (item->type == TItemType::View || isListed(context, *item));
    }

    Err execute(const ACommandContext& context) const override
    {
        if (!ProjectBrowserUtils::isBrowserVisible())
            return showBrowserWarning("TaskDialog_Project_Browser_Closed_Warning", "HID_VIEW_PROJECTEXPLORER");
        const std::optional<TreeItemData> item = itemDataToFind(context);
        if (!item)
            return Err::Failure;

        // Recorded before the listing check, so searches that end in the not-found dialog are
        // counted too.
        ManageJournals::instance().recordUsage(JournalEntry("FindInProjectBrowserAnalytics")
                                                   .add("ElementType", ProjectBrowserUtils::itemTypeName(item->type)));
        if (!isListed(context, *item))
            return showBrowserWarning("TaskDialog_Project_Browser_Not_Find_Warning", "HID_BROWSER_ORGANIZATION");
        if (!ProjectBrowser::getInstance()->select(*context.getADocument(), item->id)) {
            dbgWarn("null ProjectBrowserTabInfo");
            return Err::Failure;
        }
        ProjectBrowser::getInstance()->activate();
        return Err::Success;
    }

private:
    static std::optional<TreeItemData> itemDataToFind(const ACommandContext& context)
    {
        // The active view is the default target, and a selection that is not empty replaces it.
        ElementId id = context.getDBView()->getId();
        if (const ModScope* scope = ModScopeUtil::getModScopeOrNull(context.getADocument());
            scope && !scope->isEmpty()) {
            id = scope->getPick(0)->getElementId();
            // Several picks may lie on one element: picks on 7 and 7 give id 7, while picks on 7
            // and 9 give no item, which disables the command as long as the browser is open.
            if (!std::ranges::all_of(scope->getPicks(), [id](const Pick& pick) { return pick.getElementId() == id; }))
                return std::nullopt;
        }
        return ProjectBrowserUtils::getTreeItemData(*context.getADocument(), id);
    }

    static bool isListed(const ACommandContext& context, const TreeItemData& item)
    {
        return ProjectBrowser::getInstance()->lists(*context.getADocument(), item.id);
    }

    // Telling the user is a valid outcome of the command, so both warnings end in Success rather
    // than Failure.
    static Err showBrowserWarning(const char* dialogId, const char* helpTopic)
    {
        NamedArguments arguments;
        ManageOnlineHelp::addHelpURL(helpTopic, arguments);
        ATaskDialog::show(dialogId, arguments);
        return Err::Success;
    }
};

const RegisteredHandler<FindInProjectBrowserHandler> findInProjectBrowser{Cmd::FindInProjectBrowser};

} // namespace
} // namespace tlv
