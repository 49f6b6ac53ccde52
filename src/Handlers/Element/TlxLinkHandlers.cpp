// Reloading and unloading a linked model, for everyone or for the current user of a workshared copy.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Links/PromptUserSaveSharedCoordinatesCallback.h"
#include "ShellMFC/Links/TalvoLinkUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Handlers/Element/TlxLinkContext.h"

namespace tlv {
namespace {

// These names label the undo steps. A reload run by the restore command uses restoreLinkName
// instead of loadLinkName.
constexpr ResourceId loadLinkName{"String_Talvo_LoadLink", 9759};
constexpr ResourceId unloadLinkName{"String_Talvo_UnloadLink", 9876};
constexpr ResourceId restoreLinkName{"ID_RESTORE_LINK_TO_DEFAULT_LOAD_STATUS", 51832};

namespace LinkFailures {
constexpr FailureDefinitionId CannotReloadFile{"Failure_CannotReloadFile", FailureSeverity::Error};
constexpr FailureDefinitionId CannotUnlinkFile{"Failure_CannotUnlinkFile", FailureSeverity::Error};
} // namespace LinkFailures

// Asked by the isEnabled() of each handler in this file, so a document in which loading and
// unloading are disabled greys out all of these commands together.
bool linkCommandsDisabled(const ADocument& document)
{
    return TalvoLinkUtils::isLinkLoadUnloadCommandDisabledInDocument(&document);
}

/// Whether unloading for the current user alone applies to the link, rather than unloading for everyone.
bool locallyUnloadable(const ADocument& document, const TlxLinkSymbol& link)
{
    // Links generated from IFC are excluded even where unloading for one user is available, so
    // they get the command that unloads for everyone.
    return TlxLinkSymbolLocallyUnloadData::isLocallyUnloadAvailableInCurrentContext(&document) &&
           !isGeneratedFromIFC(&link);
}

// Sets the link's flag for the current user. Unlike the other handlers here it opens no
// transaction and does not regenerate, but asks for both through request().
class TlxLinkSymbolLocallyUnloadHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction | R_Regenerate; }

    bool isVisible(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        // Without a link the command stays visible, while isEnabled() refuses it, so it appears
        // greyed out.
        return !link || (!link->getIsNestedLink() && locallyUnloadable(*link.document(), *link));
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        // A link that already has the flag set is refused, as setting it again would change
        // nothing.
        return link && isVisible(context) && !linkCommandsDisabled(*link.document()) && !link->shouldLocallyUnload();
    }

    Err execute(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link)
            return Err::Failure;
        // Handed over by address, so it must live until the call below returns.
        PromptUserSaveSharedCoordinatesCallback callback;
        link.forWrite()->setShouldLocallyUnload_(true, &callback);
        return Err::Success;
    }
};

// One class for two commands: with m_variant false it reloads the link, with true it restores the
// default load status for the current user.
class TlxLinkSymbolReloadOrRestoreHandler final : public ACommandHandler {
public:
    explicit TlxLinkSymbolReloadOrRestoreHandler(bool restore) : m_variant(restore) {}

    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }

    bool isVisible(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link)
            return false;
        // Reload is offered for any link that is not nested; restore also needs a link that can be
        // unloaded for one user.
        return !link->getIsNestedLink() && (!m_variant || locallyUnloadable(*link.document(), *link));
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link || !isVisible(context) || linkCommandsDisabled(*link.document()))
            return false;
        // Restore makes sense only while the user's flag is set, whereas reload has no such
        // condition.
        return !m_variant || link->shouldLocallyUnload();
    }

    Err execute(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link)
            return Err::Failure;
        ADocument& document = *link.document();
        // A link that is unloaded for everyone stays unloaded after a restore, so only the user's
        // flag is cleared and no load is attempted.
        if (m_variant && link->isGloballyUnloaded_())
            return restoreOnly(document, *link.forWrite());
        // The outcome of the reload reaches the user through the posted error and the event, so
        // Success is returned even when it fails.
        reload(document, *link.forWrite());
        return Err::Success;
    }

private:
    static Err restoreOnly(ADocument& document, TlxLinkSymbol& link)
    {
        Transaction transaction(TransactionIdentity(), &document, restoreLinkName);
        link.setShouldLocallyUnload_(false, nullptr);
        document.updateAllViews(ViewUpdate::Changed);
        transaction.commit();
        return Err::Success;
    }

    void reload(ADocument& document, TlxLinkSymbol& link) const
    {
        ExternalResourceUINotificationEvent event(&document, false);
        LinkLoadResult result;
        Transaction transaction(TransactionIdentity(), &document, m_variant ? restoreLinkName : loadLinkName);
        // If the load is cancelled, the code falls through to the commit, and the event is raised
        // without any results.
        if (!TalvoLinkUI::cancelLoadBecauseNoInstances(link)) {
            link.reloadOrUnloadIfFailure(&document, &result);
            const Err regenerated =
                document.regenerate(RegenerateOptions("TlxLinkSymbolReloadOrRestoreHandler::execute"));
            // Filled in before the regeneration is checked, so that the event carries the load
            // result on both paths. The map has one entry, keyed by the model's path.
            event.setLinkLoadResultsMap_({{result.getModelName().getPath(), result}});
            if (failed(regenerated)) {
                transaction.rollBack();
                // Must follow the rollback, so that the linked models are matched to the
                // document's restored links and not to the abandoned ones.
                LinkedModels::get().followLinksOf(document);
                document.postError(FailureMessage(LinkFailures::CannotReloadFile));
                event.raise();
                return;
            }
        }
        document.updateAllViews(ViewUpdate::Changed);
        transaction.commit();
        // Raised last on either path, once the transaction has been committed or rolled back.
        event.raise();
    }

    bool m_variant;
};

// Serves the two unload commands. The flag steers only where each is visible and enabled;
// execute() is the same for both.
class TlxLinkSymbolUnloadHandler final : public ACommandHandler {
public:
    explicit TlxLinkSymbolUnloadHandler(bool forUserOnly) : m_variant(forUserOnly) {}

    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }

    bool isVisible(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link || link->getIsNestedLink())
            return false;
        // Shows exactly one of the pair. If the link can be unloaded for one user, true == true
        // shows the user's command and false == true hides the general one; for an IFC link it is
        // the other way round.
        return m_variant == locallyUnloadable(*link.document(), *link);
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link || !isVisible(context) || linkCommandsDisabled(*link.document()))
            return false;
        const bool loaded = link->getOtherADoc(false) != nullptr;
        // A link that is not loaded now but is not unloaded for everyone either can still be
        // unloaded for the user, while the general command needs a loaded document.
        return m_variant ? loaded || !link->isGloballyUnloaded_() : loaded;
    }

    Err execute(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link)
            return Err::Failure;
        ADocument& document = *link.document();
        Transaction transaction(TransactionIdentity(), &document, unloadLinkName);
        // Both questions come before the first change, so a refusal returns with an uncommitted
        // transaction that holds nothing.
        if (ATaskDialog::conditionallyDontShowAgain("TaskDialog_Unload_Linked_File") != ButtonId::Ok)
            return Err::Success;
        // A second confirmation, asked only when another open document uses the same link.
        if (link->isLoadedIntoOtherOpenDoc() &&
            stdMessageBox("TaskDialog_Unload_Linked_File_Warning", {{"file", link->getName()}}) != ButtonId::Yes)
            return Err::Success;

        PromptUserSaveSharedCoordinatesCallback callback;
        link.forWrite()->unloadInternal(&document, false, &callback);
        if (failed(document.regenerate(RegenerateOptions("TlxLinkSymbolUnloadHandler::execute")))) {
            // The end options have to be set before the rollback ends the transaction.
            transaction.setEndOptions({.keepSelection = true});
            FailureMessage failure(LinkFailures::CannotUnlinkFile);
            // Takes the link's id before the rollback, and lets the user find the link from the
            // message.
            failure.setRefToShow(link->getId());
            document.postError(failure);
            transaction.rollBack();
            LinkedModels::get().followLinksOf(document);
            return Err::Success;
        }
        // Asks for a wider update than the reload does, which passes ViewUpdate::Changed.
        document.updateAllViews(ViewUpdate::Everything);
        transaction.commit();
        return Err::Success;
    }

private:
    bool m_variant;
};

// A command that is not visible is not enabled either, so that a front end that lists the enabled commands shows
// the right variant.

/// Registered under the link type, as the browser offers them, and under its instances, as the canvas does.
template <class ElementClass>
struct TlxLinkHandlersRegistrar {
    // The arguments after the command id go to the handler's constructor, so the same class
    // appears twice with opposite flags. The five registrations are written once and instantiated
    // for each element class.
    RegisteredHandler<TlxLinkSymbolLocallyUnloadHandler, ElementClass> locallyUnload{Cmd::LocallyUnloadLink};
    RegisteredHandler<TlxLinkSymbolReloadOrRestoreHandler, ElementClass> reload{Cmd::ReloadLink, false};
    RegisteredHandler<TlxLinkSymbolReloadOrRestoreHandler, ElementClass> restore{Cmd::RestoreLinkLoadStatus, true};
    RegisteredHandler<TlxLinkSymbolUnloadHandler, ElementClass> unload{Cmd::UnloadLink, false};
    RegisteredHandler<TlxLinkSymbolUnloadHandler, ElementClass> unloadForUser{Cmd::UnloadLinkForUser, true};
};

// Two instances are enough for both element classes, because TlxLinkContext resolves an instance
// to its type before a handler works on it.
const TlxLinkHandlersRegistrar<TlxLinkSymbol> onLinkTypes;
const TlxLinkHandlersRegistrar<TlxLinkInstance> onLinkInstances;

} // namespace
} // namespace tlv
