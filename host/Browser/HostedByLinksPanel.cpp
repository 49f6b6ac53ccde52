// The panel that lists, link by link, the elements that stand on elements of linked models, and whether they still
// do. It is opened by its command, lives in a dock of its own, and clears the main window's note of it as it goes.

#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "ShellMFC/Application/MainWindowInfo.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Links/HostedByLinks.h"
#include "TalvoHost/MainWindow/MainWindow.h"
#include "TalvoHost/Replay/JournalCheck.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <QBoxLayout>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace tlv {
namespace {

constexpr const char* dockName = "hostedByLinks";
constexpr const char* rowRecordName = "HostedByLinksRow";
constexpr const char* closeRecordName = "HostedByLinksClose";

enum Column { LinkedHostColumn, HostedColumn, StatusColumn, ColumnCount };

class HostedByLinksPanel;
// The open panel, or null. The journal's actions and the observer of closing documents reach the
// panel through it.
HostedByLinksPanel* thePanel = nullptr;

// Lists the rows of one document in two levels, links above what they host, and reads them again
// whenever that document changes. The rows themselves are in m_rows; a tree item carries only an
// index into it.
class HostedByLinksPanel final : public QWidget {
public:
    explicit HostedByLinksPanel(ADocument& document) : m_tree(new QTreeWidget), m_empty(new QLabel)
    {
        thePanel = this;
        m_document.referTo(&document);
        setObjectName("hostedByLinksPanel");
        m_tree->setColumnCount(ColumnCount);
        QStringList headings;
        // One resource holds all the headings, separated by "|", in the order of Column.
        for (const AString& heading : AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_COLUMNS")).split(u'|'))
            headings << toQString(heading);
        m_tree->setHeaderLabels(headings);
        m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_tree->setRootIsDecorated(false);
        m_empty->setText(toQString(AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_NONE"))));
        m_empty->setWordWrap(true);
        auto* column = new QVBoxLayout(this);
        column->addWidget(m_tree);
        column->addWidget(m_empty);
        connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
            const int index = item->data(0, Qt::UserRole).toInt();
            // A link's own item carries -1 and selects nothing. Clicks are also ignored while a
            // journal plays or a command is being dispatched.
            if (index >= 0 && !FYI::filePlaying() && !ManageEditing::instance().isDispatching())
                selectRow(index, true);
        });
        m_connections.push_back(observe<const DocumentChangedEventArgs>([this](const DocumentEvent& event) {
            if (event.getDocument() == m_document.get())
                fill();
        }));
        fill();
    }

    ~HostedByLinksPanel() override
    {
        // Without this, journal actions and the document observer would go on using a deleted
        // panel.
        thePanel = nullptr;
        getMainWindowInfo().setHostedByLinksViewShown(false);
    }

    /// Link by link, each row as "link | linked host | element | status".
    AString describe() const
    {
        AString text;
        for (const HostedByLinkRow& row : m_rows) {
            if (!text.empty())
                text += "; ";
            text += AString::format("%s | %s | %s | %s", row.linkName, row.linkedHostName, row.hostedName,
                                    describeHostedByLinkStatus(row.status));
        }
        return text;
    }

    /// Selects the element of a row in the host.
    void selectRow(int index, bool record)
    {
        // A journal can ask for any index, so it is tested here, before anything is recorded or
        // selected. A panel whose document is gone refuses every row.
        if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size() || !m_document.get())
            throw JournalFormatError(AString::format("The browser of what links host has no row %d.", index));
        // True for a click; playing passes false, so that a played row is not recorded again.
        if (record)
            ManageWorkstationInput::instance().record(JournalEntry(rowRecordName).add(index));
        if (ModScope* selection = ModScopeUtil::getModScope(m_document.get()))
            selection->setSelectedElements(Arr<ElementId>{m_rows[static_cast<std::size_t>(index)].hosted});
        m_document->updateAllViews();
    }

    /// Follows the document of the panel: it goes with it.
    bool shows(const ADocument* document) const { return document == m_document.get(); }

private:
    // Replaces the rows and the tree's items together, so the indexes in the items always fit
    // m_rows. Without a document both end up empty.
    void fill()
    {
        ADocument* document = m_document.get();
        m_rows = document ? listHostedByLinks(*document) : Arr<HostedByLinkRow>();
        m_tree->clear();
        QTreeWidgetItem* link = nullptr;
        ElementId linkInstance;
        for (std::size_t index = 0; index < m_rows.size(); ++index) {
            const HostedByLinkRow& row = m_rows[index];
            // A new link item starts whenever the link differs from that of the row before, so the
            // rows of one link must come one after another. Links A, A, B give two link items,
            // with rows 0 and 1 under the first and row 2 under the second.
            if (!link || row.linkInstance != linkInstance) {
                linkInstance = row.linkInstance;
                link = new QTreeWidgetItem(m_tree, {toQString(row.linkName)});
                link->setData(0, Qt::UserRole, -1);
                link->setFirstColumnSpanned(true);
            }
            auto* item = new QTreeWidgetItem(link, {toQString(row.linkedHostName), toQString(row.hostedName),
                                                    toQString(describeHostedByLinkStatus(row.status))});
            // The index runs through all links and does not start again under each; it is also the
            // number that the journal records.
            item->setData(0, Qt::UserRole, static_cast<int>(index));
        }
        m_tree->expandAll();
        // Just one of the two is visible: the tree, or the label saying that there is nothing to
        // list.
        m_tree->setVisible(!m_rows.empty());
        m_empty->setVisible(m_rows.empty());
    }

    ProjectRef m_document;
    QTreeWidget* m_tree;
    QLabel* m_empty;
    Arr<HostedByLinkRow> m_rows;
    Arr<Connection> m_connections;
};

// Finds the dock by its object name, which openPanel() must therefore set. Null without a main
// window or an open dock.
QDockWidget* panelDock()
{
    MainWindow* window = MainWindow::instance();
    return window ? window->findChild<QDockWidget*>(dockName) : nullptr;
}

/// Closed other than by the user, the panel leaves nothing in the journal.
bool closingQuietly = false;

void closePanel()
{
    if (QDockWidget* dock = panelDock()) {
        // closeEvent() runs inside close(), so the flag has to be set only around that call.
        closingQuietly = true;
        dock->close();
        closingQuietly = false;
    }
}

/// Closing the dock takes the panel with it.
class PanelDock final : public QDockWidget {
public:
    using QDockWidget::QDockWidget;

private:
    void closeEvent(QCloseEvent* event) override
    {
        // Reached from closePanel() as well as from the dock's own close button, but only the
        // user's closing is recorded.
        if (!closingQuietly && !FYI::filePlaying())
            ManageWorkstationInput::instance().record(JournalEntry(closeRecordName));
        QDockWidget::closeEvent(event);
    }
};

void openPanel(ADocument& document)
{
    MainWindow* window = MainWindow::instance();
    if (!window) {
        // No panel is made, so no destructor will clear the main window's note; it is done here
        // instead.
        getMainWindowInfo().setHostedByLinksViewShown(false);
        return;
    }
    auto* dock = new PanelDock(toQString(AString::loadString(ResourceId("IDS_HOSTED_BY_LINKS_TITLE"))), window);
    dock->setObjectName(dockName);
    // The deletion waits until control is back in the event loop, so thePanel stays set for a
    // while after close() has returned.
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // Floating is left out, so the dock stays in one of the three areas allowed above.
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // The dock owns the panel from here on and deletes it along with itself.
    dock->setWidget(new HostedByLinksPanel(document));
    window->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->show();
}

// The value is of no use in itself: its initializer hands openPanel() over while the program's
// statics are set up, so nothing here has to be called.
const bool panelInstalled = [] {
    ManageViewDocTemplates::instance().setHostedByLinksView(&openPanel);
    return true;
}();

/// A document that closes takes its panel along.
class PanelFollowsDocuments final : public SelfRegisteringEventObserver<DocumentDestroyed> {
    void handleEvent(DocumentDestroyed& event) override
    {
        // Only the panel's own document counts; others may close while it stays open.
        if (thePanel && thePanel->shows(event.getDocument()))
            closePanel();
    }
};

const PanelFollowsDocuments panelFollowsDocuments;

// For the actions and checks that need an open panel: they fail with a message when there is none.
HostedByLinksPanel& journaledPanel()
{
    if (!thePanel)
        throw JournalFormatError("The browser of what links host is not open.");
    return *thePanel;
}

// The index is a position in the list, so playing picks the same element only if the rows come in
// the order they had when recorded.
const JournalAction rowAction{
    rowRecordName, [](const JournalEntry& entry) { journaledPanel().selectRow(entry.at(0).asInt(), false); }};
// Goes through closePanel(), so it records nothing, and unlike the row action it does not fail
// when no panel is open.
const JournalAction closeAction{closeRecordName, [](const JournalEntry&) { closePanel(); }};
/// `Check HostedByLinks "annex.tlx | Floor: Polished Concrete 250 | Chair: Side | hosted"`.
const JournalCheck hostedCheck{"HostedByLinks", [](const CheckQuery&) { return journaledPanel().describe(); }};

} // namespace
} // namespace tlv
