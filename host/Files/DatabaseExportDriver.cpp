// The export of a project to a database: the choice of the database, the export, and what the user is told.

#include "DatabaseExport.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "ShellMFC/Siblings/ExportDriver.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

/// Chooses where the project goes: a new SQLite file, or one of the data sources that ODBC knows.
class DatabaseExportDialog final : public ADialog {
public:
    DatabaseExportDialog()
        : ADialog(ResourceId("Dialog_Talvo_DatabaseExport")), m_sources(DatabaseExport::dataSources())
    {
    }

    /// Null for a new SQLite file.
    const AString* chosenSource() const { return m_chosen == 0 ? nullptr : &m_sources[m_chosen - 1]; }

private:
    static constexpr ControlId sourceList = 101;

    void onInitDialog() override
    {
        DialogControl list = control(sourceList);
        list.addItem(AString::loadString(ResourceId("IDS_DATABASE_NEW_SQLITE")));
        for (const AString& source : m_sources)
            list.addItem(source);
        updateData(false);
    }

    void doDataExchange(DataExchange& exchange) override { exchange.index(sourceList, m_chosen); }

    Arr<AString> m_sources;
    int m_chosen = 0;
};

/// The connection to the chosen database, or nothing when the user cancelled.
std::optional<AString> chooseDatabase()
{
    DatabaseExportDialog dialog;
    if (dialog.doModal() != ButtonId::Ok)
        return std::nullopt;
    if (const AString* source = dialog.chosenSource())
        return DatabaseExport::dataSourceConnection(*source);
    AFileDialog file(AFileDialog::Mode::Save, AString::loadString(ResourceId("IDS_DATABASE_FILTER")), "db");
    if (file.doModal() != ButtonId::Ok)
        return std::nullopt;
    const std::optional<AString> connection = DatabaseExport::sqliteFileConnection(file.getPathName());
    if (!connection)
        stdMessageBox(ResourceId("IDS_DATABASE_PATH_REFUSED"), file.getPathName(), MessageStyle::Warning);
    return connection;
}

class HostExportDriver final : public ExportDriver {
    bool copyViewsToNewFile(ADocument&, const Set<ElementId>&) override { return false; }

    void exportToDatabase(bool unsavedChanges, ADocument& document) override
    {
        if (unsavedChanges && stdMessageBox(ResourceId("IDS_DATABASE_UNSAVED"), MessageStyle::OkCancel) != ButtonId::Ok)
            return;
        const std::optional<AString> connection = chooseDatabase();
        if (!connection)
            return;
        Expected<DatabaseExport::Written, AString> written;
        {
            const WaitCursorScope waiting;
            written = DatabaseExport::exportDocument(document, *connection);
        }
        if (!written) {
            stdMessageBox(ResourceId("IDS_DATABASE_NOT_EXPORTED"), written.error(), MessageStyle::Warning);
            return;
        }
        stdMessageBox(ResourceId("IDS_DATABASE_EXPORTED"), document.getTitleForDisplay(),
                      AString::number(written->tables), AString::number(written->rows));
    }
};

HostExportDriver hostExportDriver;

} // namespace
} // namespace tlv
