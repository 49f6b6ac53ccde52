// Synchronising a local copy with its central model, taking in what others sent, giving back what one holds, and
// the dialogs of worksets and of the server cache.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Worksharing/WorksetTray.h"
#include "StoreDB/Worksharing/ServerCache.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "StoreDB/Worksharing/WorksharingUtils.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "WorksetsDialog.h"

namespace tlv {
namespace {

WorksharingSession* sessionOf(const ACommandContext& context)
{
    return context.getADocument() ? WorksharingSession::of(*context.getADocument()) : nullptr;
}

void tellTray()
{
    if (WorksetTray* tray = getWorksetTray())
        tray->changed.raise();
}

/// What the server of a cached central answers now.
ModelServerStates stateOfServer(const AString& server)
{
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

    void fill()
    {
        control(list).clearItems();
        for (const ServerCache::Entry& entry : ServerCache::list()) {
            control(list).addRow({entry.central.asAString(), entry.server,
                                  AString::loadString(ResourceId(stateOfServer(entry.server) == ModelServerStates::Valid
                                                                     ? "Worksharing_ServerAnswers"
                                                                     : "Worksharing_ServerDoesNotAnswer")),
                                  AString::format("%d", entry.versions),
                                  AString::format("%.1f KB", double(entry.bytes) / 1024)});
        }
        control(list).fitColumns();
        control(clear).setEnabled(control(list).itemCount() > 0);
    }

    bool onControl(ControlId id) override
    {
        if (id != clear)
            return false;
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
        return sessionOf(context) != nullptr && context.getADocument()->getUndoMgr().isTransactionStateClean(false);
    }

    Err execute(const ACommandContext& context) const override
    {
        ManageEditing::instance().completeDocEditing(context.getADocument());
        const bool done = perform(*sessionOf(context));
        context.getADocument()->updateAllViews(ViewUpdate::Everything);
        tellTray();
        return done ? Err::Success : Err::Failure;
    }

protected:
    virtual bool perform(WorksharingSession& session) const = 0;
};

/// What a synchronise says and keeps.
class SynchronizeDialog final : public ADialog {
public:
    SynchronizeDialog() : ADialog(ResourceId("Dialog_Talvo_Synchronize")) {}

    SynchronizeOptions options;

private:
    static constexpr ControlId comment = 100, keepWorksets = 101;

    void doDataExchange(DataExchange& exchange) override
    {
        exchange.text(comment, options.comment);
        exchange.check(keepWorksets, options.keepWorksets);
    }
};

class SynchronizeNowHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override { return session.synchronize({}); }
};

class SynchronizeWithOptionsHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override
    {
        SynchronizeDialog dialog;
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

/// The requests that wait for this user, which he grants or denies, and his own that wait for others.
class EditingRequestsDialog final : public ADialog {
public:
    EditingRequestsDialog(ADocument& document, WorksharingSession& session)
        : ADialog(ResourceId("Dialog_Talvo_EditingRequests")), m_document(document), m_session(session)
    {
    }

private:
    static constexpr ControlId forYou = 100, grant = 101, deny = 102, yours = 103;

    void onInitDialog() override { fill(); }

    /// Who holds the element itself, or else its workset.
    AString holderOf(ElementId id) const
    {
        try {
            if (AString holder = m_session.store()->elementOwner(id); !holder.empty())
                return holder;
        } catch (const ModelServerException&) {
            return {};
        }
        const Element* element = m_document.getElement(id);
        return element ? m_document.service<Worksets>().ownerOf(element->fact(worksetId)) : AString();
    }

    void fill()
    {
        Arr<EditingRequest> own;
        try {
            m_toAnswer = m_session.requestsToAnswer();
            own = m_session.ownRequests();
        } catch (const ModelServerException& failure) {
            m_toAnswer.clear();
            UIHook::handleModelServerStateError(ModelPath(), failure.getState(), false);
        }
        DialogControl list = control(forYou);
        list.clearItems();
        for (const EditingRequest& request : m_toAnswer)
            list.addRow({WorksharingUtils::elementLabel(m_document, request.element), request.requester});
        list.fitColumns();
        list.setCurrentIndex(m_toAnswer.empty() ? -1 : 0);
        DialogControl ownList = control(yours);
        ownList.clearItems();
        for (const EditingRequest& request : own)
            ownList.addRow({WorksharingUtils::elementLabel(m_document, request.element), holderOf(request.element)});
        ownList.fitColumns();
        onUpdateControls();
    }

    void onUpdateControls() override
    {
        const int row = control(forYou).currentIndex();
        const bool chosen = row >= 0 && row < int(m_toAnswer.size());
        control(grant).setEnabled(chosen);
        control(deny).setEnabled(chosen);
    }

    bool onControl(ControlId id) override
    {
        const int row = control(forYou).currentIndex();
        if ((id != grant && id != deny) || row < 0 || row >= int(m_toAnswer.size()))
            return id == forYou;
        const EditingRequest request = m_toAnswer[std::size_t(row)];
        id == grant ? m_session.grantEditingRequest(request) : m_session.denyEditingRequest(request);
        fill();
        return true;
    }

    ADocument& m_document;
    WorksharingSession& m_session;
    Arr<EditingRequest> m_toAnswer;
};

class EditingRequestsHandler final : public LocalCopyHandler {
    bool perform(WorksharingSession& session) const override
    {
        if (!session.isConnected() && session.probe(false) != ModelServerStates::Valid)
            return false;
        EditingRequestsDialog(session.document(), session).doModal();
        return true;
    }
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
        context.getADocument()->updateToolbarAndMenu();
        tellTray();
        return Err::Success;
    }
};

class ManageServerCacheConnectionHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        showServerCacheDialog();
        return Err::Success;
    }
};

const RegisteredHandler<SynchronizeNowHandler> synchronizeNow{Cmd::SynchronizeNow};
const RegisteredHandler<SynchronizeWithOptionsHandler> synchronizeWithOptions{Cmd::SynchronizeAndModifySettings};
const RegisteredHandler<ReloadLatestHandler> reloadLatest{Cmd::ReloadLatest};
const RegisteredHandler<RelinquishAllMineHandler> relinquishAllMine{Cmd::RelinquishAllMine};
const RegisteredHandler<EditingRequestsHandler> editingRequests{Cmd::EditingRequests};
const RegisteredHandler<WorksetsDialogHandler> worksetsDialog{Cmd::Worksets};
const RegisteredHandler<ManageServerCacheConnectionHandler> serverCache{Cmd::ManageServerCacheConnection};

} // namespace
} // namespace tlv
