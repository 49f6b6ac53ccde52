#pragma once

#include "Bedrock/Events/Signal.h"
#include "BrowserModel.h"
#include "ShellMFC/Browser/ProjectBrowser.h"

#include <QWidget>

class QItemSelection;
class QLabel;
class QLineEdit;
class QTreeView;

namespace tlv {

/// The dock with the tree of the active document's views, sheets, families and types.
///
/// What is selected and unfolded is kept by key, for each document, and the widget only mirrors it. A change of the
/// model is just noted; the rows are read again when the program is idle or somebody asks for them.
class BrowserPanel final : public QWidget, public ProjectBrowser {
public:
    BrowserPanel();
    ~BrowserPanel() override;

    /// Null while there is no main window.
    static BrowserPanel* instance();

    bool isVisible() const override;
    void setShown(bool shown);
    /// Shows the browser with the cursor in its search box.
    void startFinding();
    bool isActive() const override;
    void activate() override;
    void deactivate() override;
    Arr<TreeItemData> selectedItems(const ADocument& document) const override;
    bool lists(const ADocument& document, ElementId element) const override;
    bool select(const ADocument& document, ElementId element) override;
    void startRenamingSelection() override;
    void setExpanded(Rows rows, bool expanded) override;
    bool showsViewPlacement() const override { return m_model.showsPlacement(); }
    void setShowsViewPlacement(bool shows) override;

    /// Brought up to date first. Its rows last until the model changes or another text is looked for.
    BrowserTree& tree();
    Arr<const BrowserRow*> selectedRows();
    bool isExpanded(const BrowserRow& row);
    /// Why the last name was refused.
    AString message() const;

    // What the user does. Each is journaled.
    void selectRow(const BrowserRow* row, bool addToSelection = false);
    void expandRow(const BrowserRow& row, bool expanded);
    void lookFor(const AString& text);
    /// False when the name is refused.
    bool rename(const BrowserRow& row, const AString& name);
    bool showContextMenu() override;
    bool changesTheModel(CoreId command) const override;

private:
    struct State;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

    void buildWidgets();
    void followTheUser();
    void followTheProgram();
    void onSelectionChanged(const QItemSelection& added, const QItemSelection& removed);
    void open(const BrowserRow& row);
    void selectFirstMatch();

    State& state() const;
    Map<TreeItemData, bool>& expansion();
    void turnTo(ADocument* document);
    void setTextToFind(const AString& text);
    void refresh();
    void mirrorExpansion(const BrowserRow& row);
    void mirrorSelection();
    void mirrorRow(const BrowserRow& row, bool addToSelection);
    void reveal(const BrowserRow& row);
    void setExpandedBelow(const BrowserRow& row, bool expanded);
    void setActive(bool active);
    void setMessage(const AString& text);

    BrowserModel m_model;
    QLineEdit* m_findBox;
    QLabel* m_message;
    QTreeView* m_view;

    ADocument* m_document = nullptr;
    AString m_textToFind;
    /// What was folded or unfolded among the rows found, which are not the document's usual tree.
    Map<TreeItemData, bool> m_expandedWhileFinding;
    bool m_outdated = false;
    bool m_active = false;
    /// The widget is being set, so its signals are not the user's.
    bool m_mirroring = false;
    Arr<Connection> m_connections;
};

} // namespace tlv
