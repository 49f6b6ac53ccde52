/*
 * Shows the project browser: a find box, a tree and a message line, kept in step with the active
 * document. What the user does becomes a call such as selectRow, expandRow or lookFor, which
 * journals the action, changes the stored state and then mirrors it into the widget. While
 * m_mirroring is set, signals from the widget are taken as echoes and not as user actions.
 * Document changes only mark the tree as outdated; tree() rebuilds it on demand or when idle.
 * Selection and folding are stored by key, since a rebuild replaces the rows.
 */
#include "BrowserPanel.h"

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "BrowserMenu.h"
#include "BrowserRecords.h"
#include "BrowserRename.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <utility>

namespace tlv {
namespace {

constexpr int browserIndentation = 16;

const FrameExtension<Dock> browserDock{
    {"browser", ResourceId("IDS_BROWSER_TITLE"), DockSide::Left, [] { return new BrowserPanel; }}};

// Set by the constructor and cleared by the destructor; it does not own the panel.
BrowserPanel* theBrowserPanel = nullptr;

// False while a journal is replayed or a command is being dispatched, so that live input can't mix
// with either.
bool browserTakesInput()
{
    return !FYI::filePlaying() && !ManageEditing::instance().isDispatching();
}

void journalUserAction(const JournalEntry& action)
{
    ManageWorkstationInput::instance().record(action);
}

// Wheel events are not in the list, so the tree can still be scrolled while input is refused.
bool isMouseOrKeyInput(const QEvent& event)
{
    constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseMove,
                                      QEvent::KeyPress, QEvent::ContextMenu};
    return contains(types, event.type());
}

} // namespace

// Kept with the document through state(), not in the panel, so each document has its own selection
// and folding.
struct BrowserPanel::State {
    /// Only the rows that the user has folded or unfolded.
    Map<TreeItemData, bool> expanded;
    Set<TreeItemData> selected;
};

BrowserPanel::BrowserPanel()
    : m_model([this](const BrowserRow& row, const AString& name) {
          if (browserTakesInput() && name != row.name)
              rename(row, name);
      }),
      m_findBox(new QLineEdit),
      m_message(new QLabel),
      m_view(new QTreeView)
{
    // The order matters: buildWidgets attaches the model, which gives the view the selection model
    // that followTheUser connects to. turnTo comes last, as it fills widgets that must exist by
    // then.
    theBrowserPanel = this;
    buildWidgets();
    followTheUser();
    followTheProgram();
    turnTo(ManageEditing::instance().getActiveDocument());
}

BrowserPanel::~BrowserPanel()
{
    theBrowserPanel = nullptr;
    // The view goes before the model does. Left to the QWidget destructor, it would outlive
    // m_model, which is a member and is destroyed earlier.
    m_view->reset();
    delete m_view;
}

BrowserPanel* BrowserPanel::instance()
{
    return theBrowserPanel;
}

void BrowserPanel::buildWidgets()
{
    setObjectName("browserPanel");
    setAttribute(Qt::WA_StyledBackground);

    m_findBox->setObjectName("browserFind");
    m_findBox->setPlaceholderText(toQString(AString::loadString(ResourceId("IDS_BROWSER_FIND"))));
    m_findBox->setClearButtonEnabled(true);
    m_findBox->setFocusPolicy(Qt::ClickFocus);

    m_message->setObjectName("browserMessage");
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->hide();

    m_view->setObjectName("browserTree");
    m_view->setModel(&m_model);
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(true);
    m_view->setIndentation(browserIndentation);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No click or key starts an edit; only startRenamingSelection does, by calling edit.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    // The message is below the tree so that no row moves under the cursor when it comes or goes.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_findBox);
    column->addWidget(m_view, 1);
    column->addWidget(m_message);
}

void BrowserPanel::followTheUser()
{
    // The viewport needs the filter as well, because a scroll area gets its mouse events there and
    // its key events on the view itself.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_findBox, m_view, m_view->viewport()})
        widget->installEventFilter(this);

    const auto onFolding = [this](bool expanded) {
        return [this, expanded](const QModelIndex& index) {
            // Folding done by mirrorExpansion raises the same signals and must not be journaled as
            // the user's.
            if (!m_mirroring)
                expandRow(m_model.rowAt(index), expanded);
        };
    };
    connect(m_view, &QTreeView::expanded, onFolding(true));
    connect(m_view, &QTreeView::collapsed, onFolding(false));
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BrowserPanel::onSelectionChanged);
    // Clicking a row that is already selected changes no selection, so an inactive browser would
    // stay inactive. If the click did change it, selectionChanged came first and m_active is
    // already true.
    connect(m_view, &QTreeView::pressed, [this] {
        if (!m_active)
            onSelectionChanged({}, {});
    });
    connect(m_view, &QTreeView::doubleClicked, [this](const QModelIndex& index) { open(m_model.rowAt(index)); });
    connect(m_view, &QWidget::customContextMenuRequested, [this] { showContextMenu(); });
    // textEdited is not emitted by setText, so setTextToFind can fill the box without starting
    // another search.
    connect(m_findBox, &QLineEdit::textEdited, [this](const QString& text) { lookFor(toAString(text)); });
}

void BrowserPanel::followTheProgram()
{
    // Another view of the same document comes this way too, and turnTo then only updates which row
    // is bold.
    m_connections.push_back(observe<const ViewActivatedEventArgs>([this](const ViewActivatedEventArgs& event) {
        setActive(false);
        turnTo(event.document);
    }));
    m_connections.push_back(observe<const ActiveCommandChanged>([this](const ActiveCommandChanged& event) {
        if (event.command != ActiveCommandChanged::none)
            deactivate();
    }));
    m_connections.push_back(observe<const DocumentChangedEventArgs>([this](const DocumentChangedEventArgs& event) {
        // Only marks the tree, so that a run of changes costs one rebuild, at the next idle time
        // or the next call of tree().
        if (event.getDocument() == m_document && m_model.tree().isOutdatedBy(event.ids)) {
            m_outdated = true;
            requestIdle();
        }
    }));
    m_connections.push_back(observe<const DocumentDestroyed>([this](const DocumentEvent& event) {
        if (event.getDocument() == m_document)
            turnTo(nullptr);
    }));
    m_connections.push_back(observe<const IdleEvent>([this](const auto&) { tree(); }));
}

bool BrowserPanel::event(QEvent* event)
{
    // The dock becomes the parent only after construction, so its close event can be watched from
    // here on and not earlier.
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool BrowserPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() != QEvent::Close)
            return false;
        // The dock's own button goes through the command, which is journaled.
        event->ignore();
        if (browserTakesInput())
            ManageEditing::instance().executeCommand(Cmd::ToggleProjectBrowser);
        // The close event is swallowed even when input is refused; the dock is hidden only by the
        // command.
        return true;
    }
    // Returning true keeps the event from the widget altogether.
    if (isMouseOrKeyInput(*event) && !browserTakesInput())
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;

    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // With nothing to clear, Escape falls through to the box's own handling.
    if (watched == m_findBox && key == Qt::Key_Escape && !m_textToFind.empty())
        lookFor({});
    else if (watched == m_findBox && (isReturn || key == Qt::Key_Down))
        selectFirstMatch();
    else if (watched == m_view && isReturn && m_view->hasFocus() && m_active)
        open(m_model.rowAt(m_view->currentIndex()));
    else
        return false;
    return true;
}

void BrowserPanel::onSelectionChanged(const QItemSelection& added, const QItemSelection& removed)
{
    if (m_mirroring || !m_document)
        return;
    // When rows were only added to an active selection, just those are recorded. With A and B
    // selected, adding C records C alone; a plain click on C removes A and B, so the whole
    // selection, now C, is recorded as a new one.
    const bool extends = m_active && removed.empty();
    const QModelIndexList rows = extends ? added.indexes() : m_view->selectionModel()->selection().indexes();

    // The widget shows the selection already.
    const ScopedValue mirrored(m_mirroring, true);
    // Everything was deselected, which is recorded as selecting no row.
    if (rows.empty() && !extends)
        selectRow(nullptr);
    // For a new selection the first row replaces the old one and the others add to it: A, B, C
    // become select A, add B, add C.
    for (const QModelIndex& index : rows)
        selectRow(&m_model.rowAt(index), extends || index != rows.front());
}

void BrowserPanel::open(const BrowserRow& row)
{
    if (!row.key.isElement())
        return;
    // A viewport row opens the view that it shows.
    const auto* viewport = m_document->getElement<Viewport>(row.key.id);
    if (auto* view = m_document->getElement<DBView>(viewport ? viewport->getDBViewId() : row.key.id)) {
        // Posted, as the tree that is still dealing with the click may be read again meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, id = view->getId()] {
                // Looked up again by id, as the view or the document may be gone when the posted
                // call runs.
                if (auto* stillThere = m_document ? m_document->getElement<DBView>(id) : nullptr)
                    ManageViewWindows::instance().openViewForUser(*stillThere);
            },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            this,
            [] {
                // The command works on the selection, not on the row that was passed in, and is
                // checked at the time it runs.
                if (ManageEditing::instance().isCommandEnabled(Cmd::EditType))
                    ManageEditing::instance().executeCommand(Cmd::EditType);
            },
            Qt::QueuedConnection);
    }
}

// Moves from the find box into the tree, as selectRow activates the browser. Without a match
// nothing changes.
void BrowserPanel::selectFirstMatch()
{
    if (const BrowserRow* match = tree().firstMatch()) {
        reveal(*match);
        selectRow(match);
    }
}

// What the user does

void BrowserPanel::selectRow(const BrowserRow* row, bool addToSelection)
{
    if (!m_document)
        return;
    journalUserAction(BrowserRecords::select(row, addToSelection));
    if (!addToSelection)
        state().selected.clear();
    if (row)
        state().selected.insert(row->key);
    // During m_mirroring the widget already shows the selection, so only the stored state and the
    // journal are brought up to date.
    if (row && !m_mirroring) {
        reveal(*row);
        mirrorRow(*row, addToSelection);
    } else if (!m_mirroring) {
        mirrorSelection();
    }
    activate();
}

void BrowserPanel::expandRow(const BrowserRow& row, bool expanded)
{
    journalUserAction(BrowserRecords::expand(row, expanded));
    expansion()[row.key] = expanded;
    // Also applies the stored folding of the rows below, which mirrorExpansion passes over while
    // this row is folded.
    mirrorExpansion(row);
}

void BrowserPanel::lookFor(const AString& text)
{
    journalUserAction(BrowserRecords::find(text));
    setTextToFind(text);
}

bool BrowserPanel::rename(const BrowserRow& row, const AString& name)
{
    // Copied, because the row belongs to the tree and may be gone once a change has led to a
    // rebuild.
    const TreeItemData key = row.key;
    const AString newName = name.trimmed();
    const AString objection = objectionToRename(*m_document, key, newName);
    // A refused name is recorded as well, along with the fact that it was refused.
    journalUserAction(BrowserRecords::rename(row, newName, !objection.empty()));
    setMessage(objection);
    if (!objection.empty())
        return false;

    // A family's key contains its name, so renaming gives it a new key. Folding and selection are
    // carried over first; the next refresh drops any selected key that the new tree lacks.
    if (key.type == TItemType::Family) {
        const TreeItemData renamed{key.type, key.id, newName};
        expansion()[renamed] = isExpanded(row);
        if (state().selected.contains(key))
            state().selected.insert(renamed);
    }
    ManageEditing::instance().runGuarded([&] { renameRow(*m_document, key, newName); });
    return true;
}

bool BrowserPanel::showContextMenu()
{
    // A hidden browser offers no menu.
    if (!m_document || !isVisible())
        return false;
    journalUserAction(BrowserRecords::menu());
    activate();
    // Carried out of the guarded call, so that the command is sent only after the menu has closed.
    // It stays empty when nothing is chosen.
    std::optional<CoreId> choice;
    ManageEditing::instance().runGuarded(
        [&] { choice = trackPopupMenu(buildBrowserMenu(*m_document, selectedItems(*m_document))); });
    if (choice)
        ManageEditing::instance().sendCommand(*choice);
    return true;
}

bool BrowserPanel::changesTheModel(CoreId command) const
{
    return browserCommandChangesTheModel(command);
}

// What commands ask for

bool BrowserPanel::isVisible() const
{
    // Asks whether the dock has been hidden, so the browser still counts as visible while
    // something above the dock is hidden.
    return parentWidget() && !parentWidget()->isHidden();
}

void BrowserPanel::setShown(bool shown)
{
    // Deactivated while still shown, so the focus moves to the canvas before the dock disappears.
    if (!shown)
        deactivate();
    parentWidget()->setVisible(shown);
}

bool BrowserPanel::isActive() const
{
    return m_active;
}

void BrowserPanel::activate()
{
    // Without a document the browser can't be active, although the view still takes the focus.
    setActive(m_document != nullptr);
    m_view->setFocus();
}

void BrowserPanel::deactivate()
{
    // An inactive browser leaves the focus alone, wherever it is.
    if (!m_active)
        return;
    setActive(false);
    if (CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface())
        canvas->setFocus();
}

void BrowserPanel::setActive(bool active)
{
    // Also done when the browser stays active, since a changed selection can change which commands
    // are enabled.
    if (m_document && (active || m_active))
        m_document->updateToolbarAndMenu();
    if (std::exchange(m_active, active) != active) {
        m_view->setProperty("commandTarget", active);
        // Qt does not restyle a widget when a dynamic property changes, so style rules on
        // commandTarget need the polish.
        m_view->style()->polish(m_view);
        m_view->viewport()->update();
    }
}

Arr<TreeItemData> BrowserPanel::selectedItems(const ADocument& document) const
{
    if (&document != m_document)
        return {};
    Arr<TreeItemData> items(state().selected.begin(), state().selected.end());
    // The stored keys may name elements deleted since the last refresh. Keys that are not
    // elements, such as folders, are kept.
    std::erase_if(items, [&](const TreeItemData& key) { return key.isElement() && !document.isElementValid(key.id); });
    return items;
}

bool BrowserPanel::lists(const ADocument& document, ElementId element) const
{
    // Tells whether the element has a key as a row at all, not whether the current search shows
    // it.
    return TreeItemData::of(document.getElement(element)).isElement();
}

bool BrowserPanel::select(const ADocument& document, ElementId element)
{
    if (&document != m_document || !lists(document, element))
        return false;
    const TreeItemData key = TreeItemData::of(document.getElement(element));
    // The search text may be hiding the row, so it is cleared before the row is looked up again in
    // the rebuilt tree.
    if (!tree().find(key))
        setTextToFind({});
    const BrowserRow* row = tree().find(key);
    if (!row)
        return false;

    // Called by the program, so nothing is journaled and the browser is not activated, unlike in
    // selectRow.
    state().selected = {key};
    reveal(*row);
    mirrorRow(*row, false);
    m_document->updateToolbarAndMenu();
    return true;
}

void BrowserPanel::startRenamingSelection()
{
    // A replay has the name in a record of its own.
    const Arr<const BrowserRow*> rows = selectedRows();
    if (rows.size() != 1 || FYI::filePlaying())
        return;
    const QModelIndex index = m_model.indexOf(rows.front());
    m_view->scrollTo(index);
    m_view->edit(index);
}

void BrowserPanel::setExpanded(Rows rows, bool expanded)
{
    for (const BrowserRow* row : rows == Rows::All ? Arr<const BrowserRow*>{&tree().root()} : selectedRows())
        setExpandedBelow(*row, expanded);
    // The folding is first stored for all the rows and then brought into the widget in one go.
    refresh();
}

void BrowserPanel::setExpandedBelow(const BrowserRow& row, bool expanded)
{
    if (!m_document || !m_model.tree().mayHaveChildren(row))
        return;
    // Goes into the map for the current mode, so folding during a search is forgotten with that
    // search.
    expansion()[row.key] = expanded;
    for (const auto& child : m_model.tree().childrenOf(row))
        setExpandedBelow(*child, expanded);
}

void BrowserPanel::setShowsViewPlacement(bool shows)
{
    m_model.setShowsPlacement(shows);
    m_view->viewport()->update();
}

void BrowserPanel::startFinding()
{
    // Shown first, because a hidden widget can't take the focus.
    setShown(true);
    m_findBox->setFocus();
    m_findBox->selectAll();
}

// The rows, and the widget that mirrors them

BrowserTree& BrowserPanel::tree()
{
    // A rebuild frees the old rows, so row pointers from before a call of tree() may no longer be
    // valid.
    if (m_outdated)
        refresh();
    return m_model.tree();
}

Arr<const BrowserRow*> BrowserPanel::selectedRows()
{
    Arr<const BrowserRow*> rows;
    // Called before the keys are read, since a refresh drops those without a row.
    if (BrowserTree& rowTree = tree(); m_document) {
        for (const TreeItemData& key : state().selected)
            rows.push_back(rowTree.find(key));
    }
    return rows;
}

bool BrowserPanel::isExpanded(const BrowserRow& row)
{
    // The user's own choice comes first. Otherwise a row starts unfolded during a search or if it
    // is of the types listed below; a family row starts folded, but unfolded while text is being
    // looked for.
    if (const bool* chosen = findValue(expansion(), row.key))
        return *chosen;
    constexpr TItemType unfoldedAtFirst[] = {TItemType::Views, TItemType::ViewFolder, TItemType::Sheets};
    return !m_textToFind.empty() || contains(unfoldedAtFirst, row.key.type);
}

AString BrowserPanel::message() const
{
    return toAString(m_message->text());
}

BrowserPanel::State& BrowserPanel::state() const
{
    // Needs a document; callers check m_document first.
    return m_document->service<State>();
}

Map<TreeItemData, bool>& BrowserPanel::expansion()
{
    // Folding during a search has its own map, so the lasting one is as it was once the text is
    // cleared.
    return m_textToFind.empty() ? state().expanded : m_expandedWhileFinding;
}

void BrowserPanel::turnTo(ADocument* document)
{
    m_model.setActiveView(ManageEditing::instance().getActiveDBViewId());
    m_view->viewport()->update();
    m_findBox->setEnabled(document != nullptr);
    if (document == m_document)
        return;
    // Done while m_document is still the old one, whose toolbar and menu have to be updated.
    setActive(false);
    m_document = document;
    setTextToFind({});
}

void BrowserPanel::setTextToFind(const AString& text)
{
    // Setting equal text would still move the cursor to the end while the user types in the
    // middle.
    if (m_findBox->text() != toQString(text))
        m_findBox->setText(toQString(text));
    // Only the searched text is trimmed: with " wall " in the box, "wall" is looked for.
    m_textToFind = text.trimmed();
    m_expandedWhileFinding.clear();
    refresh();
    if (const Arr<const BrowserRow*> rows = selectedRows(); rows.size() == 1)
        reveal(*rows.front());
}

void BrowserPanel::refresh()
{
    const ScopedValue mirroring(m_mirroring, true);
    // Read before setTree, whose reset loses the scroll position.
    const int scrolledTo = m_view->verticalScrollBar()->value();
    m_outdated = false;
    m_model.setTree(std::make_unique<BrowserTree>(m_document, m_textToFind));
    const bool foundNothing = !m_textToFind.empty() && m_model.rowCount({}) == 0;
    setMessage(foundNothing ? AString::loadString(ResourceId("IDS_BROWSER_NO_MATCH")) : AString());
    if (!m_document)
        return;

    // Comes before mirrorSelection, which looks up a row for each key. A search that hides a
    // selected row thereby deselects it.
    std::erase_if(state().selected, [this](const TreeItemData& key) { return !m_model.tree().find(key); });
    mirrorExpansion(m_model.tree().root());
    mirrorSelection();
    // The layout is done at once so that the scroll bar has its new range; otherwise the old
    // position could be cut to an outdated maximum.
    m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(scrolledTo);
}

void BrowserPanel::mirrorExpansion(const BrowserRow& row)
{
    const ScopedValue mirroring(m_mirroring, true);
    // The root counts as expanded whatever is stored for it. Its index is invalid, which
    // setExpanded ignores.
    const bool expanded = !row.parent || isExpanded(row);
    m_view->setExpanded(m_model.indexOf(&row), expanded);
    if (!expanded)
        return;
    for (const auto& child : m_model.tree().childrenOf(row)) {
        if (m_model.tree().mayHaveChildren(*child))
            mirrorExpansion(*child);
    }
}

void BrowserPanel::mirrorSelection()
{
    const ScopedValue mirroring(m_mirroring, true);
    QItemSelection selection;
    for (const TreeItemData& key : state().selected)
        selection.append(QItemSelectionRange(m_model.indexOf(m_model.tree().find(key))));
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.empty()) {
        // Without scrolling to it, which would unfold the rows above it.
        m_view->setAutoScroll(false);
        // Gives the arrow keys a row to start from without changing the selection.
        m_view->selectionModel()->setCurrentIndex(selection.front().topLeft(), QItemSelectionModel::NoUpdate);
        m_view->setAutoScroll(true);
    }
}

void BrowserPanel::mirrorRow(const BrowserRow& row, bool addToSelection)
{
    const ScopedValue mirroring(m_mirroring, true);
    m_view->selectionModel()->setCurrentIndex(
        m_model.indexOf(&row), addToSelection ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

void BrowserPanel::reveal(const BrowserRow& row)
{
    // Stops short of the root, which has no index. Rows unfolded on the way are stored in
    // expansion() but not journaled.
    for (const BrowserRow* above = row.parent; above && above->parent; above = above->parent) {
        if (!isExpanded(*above)) {
            expansion()[above->key] = true;
            mirrorExpansion(*above);
        }
    }
    // scrollTo may unfold rows itself, and those signals must not count as the user's.
    const ScopedValue mirroring(m_mirroring, true);
    m_view->scrollTo(m_model.indexOf(&row));
}

void BrowserPanel::setMessage(const AString& text)
{
    m_message->setText(toQString(text));
    m_message->setVisible(!text.empty());
}

} // namespace tlv
