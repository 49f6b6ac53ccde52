/*
 * Offers the project browser's commands on a linked file: finding it, managing its worksets,
 * opening it and updating save locations. One handler class serves them by holding two function
 * pointers, an action and the question whether it is enabled, which a table pairs with each
 * command. Finding a link is written out here, while the other entries point to functions of the
 * browser.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "BrowserHandler.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "ShellMFC/Links/TlxLinkMFC.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

constexpr ResourceId findLinkUndoName{"IDS_LINK_FILE_FIND", 39331};

/// A command on a link's type. None applies to a link to a content document.
class LinkHandler final : public BrowserHandler {
public:
    using Question = bool (*)(const ADocument&);
    using Action = Err (*)(ADocument&);

    LinkHandler(Action action, Question question) : m_action(action), m_question(question) {}

    Ns need() const override { return N_Document | N_Element; }
    // The action's own `Err` becomes the command's result.
    Err execute(const ACommandContext& context) const override { return m_action(*context.getADocument()); }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The cast gives null when the element isn't a link type. The content document test is
        // then skipped and the question alone decides.
        const auto* link = kindCast<TlxLinkSymbol>(context.getElement());
        return !(link && link->isContentDocLink_()) && m_question(*context.getADocument());
    }

private:
    Action m_action;
    Question m_question;
};

bool mayFindLink(const ADocument& document)
{
    return !document.fact(linkLoadingDisabled) && !document.isReadOnly();
}

// Looks for the file of the selected link inside one transaction, then reports the outcome.
// Leaving early counts as `Success`, since nothing went wrong.
Err findLink(ADocument& document)
{
    const ElementType* selected = ProjectBrowserUtils::getSingleSelectedType(document);
    auto* link = selected ? document.getElement<TlxLinkSymbol>(selected->getId()) : nullptr;
    // The order matters: the link is tested before it is dereferenced, and a running command is
    // ended only after the check for missing instances has let the search go on.
    if (!link || TalvoLinkUI::cancelLoadBecauseNoInstances(*link) || !killDocCommand(Cmd::FindLink))
        return Err::Success;

    // Created before the transaction because the search writes its results into it, and raised
    // only after the commit or rollback. The notification thus goes out for a failed search too,
    // with the document no longer in the middle of a change.
    ExternalResourceUINotificationEvent results(&document);
    Transaction transaction(TransactionIdentity(), &document, findLinkUndoName);
    // Both functions take the same arguments, so only the choice depends on the link's origin.
    const auto find = link->isGeneratedFromIFC() ? TlxLinkMFC::findIFCFile : TlxLinkMFC::findFile;
    if (succeeded(find(*link, results)))
        transaction.commit();
    else
        transaction.rollBack();
    results.raise();
    return Err::Success;
}

using OnLink = RegisteredHandler<LinkHandler, TlxLinkSymbol>;
// Each entry gives the command, the action and the question, in the order of the constructor's
// parameters.
const OnLink linkCommands[] = {
    OnLink{Cmd::FindLink, &findLink, &mayFindLink},
    OnLink{Cmd::ManageLinkedWorksets, &ProjectBrowserUtils::manageLinkedWorksets,
           &ProjectBrowserUtils::isManageLinkedWorksetsEnabled},
    OnLink{Cmd::OpenLinkedFile, &ProjectBrowserUtils::openLinkedFile, &ProjectBrowserUtils::isOpenLinkedFileEnabled},
    OnLink{Cmd::UpdateLinkSaveLocations, &ProjectBrowserUtils::linkSaveLocations,
           &ProjectBrowserUtils::isUpdateLinkSaveLocationsEnable},
};

} // namespace
} // namespace tlv
