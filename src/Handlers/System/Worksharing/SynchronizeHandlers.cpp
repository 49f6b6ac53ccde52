// Synchronising a local copy with its central model, taking in what others sent, giving back what one holds, and
// the dialogs of worksets and of the server cache.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Worksharing/WorksetTray.h"
#include "StoreDB/Worksharing/ServerCache.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "WorksetsDialog.h"

namespace tlv {
namespace {

// Null without a document, and also when the document has no session, which is how isEnabled tells
// a local copy from other models.
WorksharingSession* sessionOf(const ACommandContext& context)
{
    return context.getADocument() ? WorksharingSession::of(*context.getADocument()) : nullptr;
}

// The tray may not exist, and then nobody needs telling. Commands call this last, so that
// listeners see the finished state.
void tellTray()
{
    if (WorksetTray* tray = getWorksetTray())
        tray->changed.raise();
}

/// What the server of a cached central answers now.
ModelServerStates stateOfServer(const AString& server)
{
    // Opening the store is itself the test, and its result is dropped. Only a ModelServerException
    // is turned into a state; any other exception passes on to the caller.
    try {
        openCentralStore({server.utf8()});
        return ModelServerStates::Valid;
    } catch (const ModelServerException& failure) {
        return failure.getState();
    }
}

class ServerCacheDialog final : public ADialog {
public:
    ServerCacheDialog() : ADialog(ResourceId("Dialog_Talvo_ServerCache")) {}

private:
    static constexpr ControlId list = 100, clear = 101;

    void onInitDialog() override { fill(); }

    // Rebuilds the list from nothing, so it serves both the first display and the refresh after
    // clearing. Each row opens its entry's server, so slow servers delay the dialog, and two
    // entries on one server ask it twice.
    void fill()
    {
        control(list).clearItems();
        for (const ServerCache::Entry& entry : ServerCache::list()) {
            // The size is divided as a double to keep the fraction: 1536 bytes are shown as 1.5
            // KB.
            control(list).addRow({entry.central.asAString(), entry.server,
                                  AString::loadString(ResourceId(stateOfServer(entry.server) == ModelServerStates::Valid
                                                                     ? "Worksharing_ServerAnswers"
                                                                     : "Worksharing_ServerDoesNotAnswer")),
                                  AString::format("%d", entry.versions),
                                  AString::format("%.1f KB", double(entry.bytes) / 1024)});
        }
        control(list).fitColumns();
        // Depends on the rows just added, so it has to follow the loop. An empty cache leaves
        // nothing to clear.
        control(clear).setEnabled(control(list).itemCount() > 0);
    }

    bool onControl(ControlId id) override
    {
        if (id != clear)
            return false;
        // A failed clearing names the cache folder to the user. The list is filled again in either
        // case, since some entries may be gone.
        if (!ServerCache::clear())
            stdMessageBox(ResourceId("Worksharing_CacheNotCleared"), ServerCache::folder().asAString());
        fill();
        return true;
    }
};

void showServerCacheDialog()
{
    ServerCacheDialog().doModal();
}

/// The commands of a local copy: ended editing first, then the session's work.
class LocalCopyHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The session is tested first. A non-null session proves that there is a document, which
        // makes the dereference on the right valid.
        return sessionOf(context) != nullptr && context.getADocument()->getUndoMgr().isTransactionStateClean(false);
    }

    // Open editing is completed before perform touches the model. The session is dereferenced
    // unchecked, so execute relies on isEnabled having found one. Views and tray are refreshed
    // even when perform fails, because it may have changed part of the model by then.
    Err execute(const ACommandContext& context) const override
    {
        ManageEditing::instance().completeDocEditing(context.getADocument());
        const bool done = perform(*sessionOf(context));
        context.getADocument()->updateAllViews(ViewUpdate::Everything);
        tellTray();
        return done ? Err::Success : Err::Failure;
    }

protected:
    // False becomes Err::Failure. A user's cancel is not a failure and has to return true.
    virtual bool perform(WorksharingSession& session) const = 0;
};

/// What a synchronise says and keeps.
class SynchronizeDialog final : public ADialog {
public:
    SynchronizeDialog() : ADialog(ResourceId("Dialog_Talvo_Synchronize")) {}

    // Public because the handler reads it after doModal has returned.
    SynchronizeOptions options;

private:
    static constexpr ControlId comment = 100, keepWorksets = 101;

    // Ties the two controls to the fields of options, so an added option needs both a control id
    // and a line here.
    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(comment, options.comment);
        exchange.check(keepWorksets, options.keepWorksets);
    }
};

// Passes default options, so no dialog appears and nothing is asked.
class SynchronizeNowHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override { return session.synchronize({}); }
};

class SynchronizeWithOptionsHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override
    {
        SynchronizeDialog dialog;
        // Cancelling skips the synchronise but returns true, so the command ends in Success.
        // Editing has already been completed by then, and the views and tray are still refreshed.
        if (dialog.doModal() != ButtonId::Ok)
            return true;
        return session.synchronize(dialog.options);
    }
};

class ReloadLatestHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override { return session.reloadLatest(); }
};

class RelinquishAllMineHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override { return session.relinquishAll(); }
};

class WorksetsDialogHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    /// A family and a linked model are never shared, so they have no worksets.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        return document && !document->isFamilyOwned() && !document->isLinked();
    }

    Err execute(const ACommandContext& context) const override
    {
        showWorksetsDialog(*context.getADocument());
        // The dialog is modal, so this runs once it has closed. It may have made the model
        // workshared, which changes the commands on offer, such as those that need a session.
        context.getADocument()->updateToolbarAndMenu();
        tellTray();
        return Err::Success;
    }
};

// Declares no need for a document, as the cache is read through static calls and belongs to no
// model.
class ManageServerCacheConnectionHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        showServerCacheDialog();
        return Err::Success;
    }
};

// These objects register their commands as they are constructed, in the order written here, when
// the library's static objects are set up.
const RegisteredHandler<SynchronizeNowHandler> synchronizeNow{Cmd::SynchronizeNow};
const RegisteredHandler<SynchronizeWithOptionsHandler> synchronizeWithOptions{Cmd::SynchronizeAndModifySettings};
const RegisteredHandler<ReloadLatestHandler> reloadLatest{Cmd::ReloadLatest};
const RegisteredHandler<RelinquishAllMineHandler> relinquishAllMine{Cmd::RelinquishAllMine};
const RegisteredHandler<WorksetsDialogHandler> worksetsDialog{Cmd::Worksets};
const RegisteredHandler<ManageServerCacheConnectionHandler> serverCache{Cmd::ManageServerCacheConnection};

} // namespace
} // namespace tlv
