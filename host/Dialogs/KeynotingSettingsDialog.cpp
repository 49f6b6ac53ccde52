// The document's keynote table: which resource it comes from, its rows, and choosing or reloading it.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/ExternalResourceUINotificationEvent.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoDB/Resources/IExternalResourceServer.h"
#include "TalvoDB/Resources/KeynoteSettings.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ExternalResources/ExternalResourceBrowser.h"

namespace tlv {
namespace {

constexpr ExternalResourceType keynoteTable = BuiltInExternalResourceTypes::KeynoteTable;

/// The server's name now, or as the document remembers it when its add-in is gone.
AString serverNameOf(const ADocument& document, const ExternalResourceReference& table)
{
    // Three sources are tried in turn: the running server, the name recorded in the document, and
    // the bare server id. A server whose getName() throws is treated like one that is not there.
    if (const IExternalResourceServer* server = ExternalResourceServiceUtils::getServerById(table.getServerId())) {
        try {
            return server->getName();
        } catch (...) {
            // Named as the document remembers it.
        }
    }
    const ExternalResourceAddInInfo* known =
        ExternalResourceErrorAppInfo::of(document).getAddInInfo(table.getServerId());
    // A recorded entry with an empty name is passed over as well, so the user sees the id rather
    // than a blank.
    return known && !known->name.empty() ? known->name : table.getServerId().asAString();
}

/// The user hears of a load as of any other: through the add-in dialogs and the server's own.
void tellOfLoad(ADocument& document, ExternalResourceLoadData loaded)
{
    ExternalResourceUINotificationEvent event(&document, false);
    event.addLoadData(std::move(loaded));
    event.raise();
}

// Shows the table in use and its rows. Browse and Reload change the document directly, within the
// transaction that the command handler has opened around the dialog.
class KeynotingSettingsDialog final : public ADialog {
public:
    explicit KeynotingSettingsDialog(ADocument& document)
        : ADialog(ResourceId("Dialog_Talvo_KeynotingSettings")), m_document(document)
    {
    }

private:
    enum : ControlId { Table = 100, Browse, Reload, Rows };

    void onInitDialog() override { showTable(); }

    bool onControl(ControlId id) override
    {
        if (id == Browse)
            browse();
        else if (id == Reload)
            reload();
        else
            return false;
        // Shown again after both buttons, since either may have changed the reference and the
        // rows. It also runs when the user chose nothing, and then shows the same state again.
        showTable();
        return true;
    }

    void browse()
    {
        // Without a server that offers keynote tables there is nothing to browse, so the user gets
        // a message and the browser is not opened.
        if (!anyServerServesTables()) {
            stdMessageBox(ResourceId("Keynoting_NoServer"));
            return;
        }
        const ExternalResourceBrowseOutcome outcome = browseExternalResources(keynoteTable, false);
        // The settings are created here at the earliest, once a resource has been chosen. Leaving
        // the browser without a choice adds nothing to the document.
        if (outcome.chosen)
            tellOfLoad(m_document, KeynoteSettings::getOrCreate(m_document).chooseTable(*outcome.chosen));
    }

    void reload()
    {
        // find() looks without creating, so a document that has no settings, or no valid
        // reference, is left as it is. getOrCreate below therefore meets settings that already
        // exist and serves to get at them for changing.
        if (const KeynoteSettings* settings = KeynoteSettings::find(m_document);
            settings && settings->getTableReference().isValid())
            tellOfLoad(m_document,
                       KeynoteSettings::getOrCreate(m_document).loadTable(ExternalResourceLoadOperation::Explicit));
    }

    static bool anyServerServesTables()
    {
        for (const IExternalResourceServer* server : ExternalResourceServiceUtils::getAllServers()) {
            // The try block stands inside the loop, so one server that throws does not keep the
            // servers after it from being asked.
            try {
                if (server->supportsResourceType(keynoteTable))
                    return true;
            } catch (...) {
                // A server that cannot say serves nothing.
            }
        }
        return false;
    }

    void showTable()
    {
        const KeynoteSettings* settings = KeynoteSettings::find(m_document);
        // hasTable implies that settings is not null. The conditional expression below relies on
        // this when it dereferences settings for the name and the path.
        const bool hasTable = settings && settings->getTableReference().isValid();
        control(Table).setText(hasTable ? AString::formatRes(ResourceId("Keynoting_Table"),
                                                             serverNameOf(m_document, settings->getTableReference()),
                                                             settings->getTableReference().getPathForUser())
                                        : AString::loadString(ResourceId("Keynoting_NoTable")));
        control(Reload).setEnabled(hasTable);
        // The rows are cleared first because this method runs again after each button, and they
        // would otherwise pile up.
        control(Rows).clearItems();
        // This depends on the settings and not on hasTable: entries that the document holds are
        // listed even when the reference is not valid.
        if (settings)
            for (const KeynoteEntry& row : settings->getEntries())
                control(Rows).addRow({row.key, row.text, row.parentKey});
        control(Rows).fitColumns();
    }

    ADocument& m_document;
};

class KeynotingSettingsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The document is dereferenced without a test, relying on need(), which asks for
        // N_Document.
        return !context.getADocument()->isReadOnly();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // The transaction must be open before the dialog, because Browse and Reload write to the
        // document while it is showing. All that happens in one session falls under a single
        // transaction named by Keynoting_Undo.
        Transaction settings(TransactionIdentity(), &document, ResourceId("Keynoting_Undo"));
        KeynotingSettingsDialog(document).doModal();
        // The answer of doModal is not consulted: loads made in the dialog are committed however
        // it was closed.
        settings.commit();
        return Err::Success;
    }
};

const RegisteredHandler<KeynotingSettingsHandler> keynotingSettings{Cmd::KeynotingSettings};

} // namespace
} // namespace tlv
