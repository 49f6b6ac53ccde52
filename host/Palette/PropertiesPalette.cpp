/*
 * Shows parameters in a dock and takes the user's entries for them. Events from the program only
 * mark the values as outdated or note other elements to show; the next idle moment, or a call of
 * contents, runs refresh, which reads m_contents and passes its groups to m_model. An entry goes
 * from the tree through the model's callback to enter, which validates, journals and sets it, then
 * marks the values as outdated again. A replayed entry calls enter directly. While
 * m_toolProviderId is set, a tool's parameters take the place of the selection's.
 */
#include "PropertiesPalette.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"
#include "TalvoHost/MainWindow/MainWindow.h"
#include "TalvoHost/Replay/JournalCheck.h"
#include "TalvoUI/BindingFramework/ParametersExposureMgr.h"
#include "TalvoUI/BindingFramework/ParametersProviderEvents.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include <utility>

namespace tlv {
namespace {

// The dock is registered under this name, and isShown and setShown look it up by the same one.
constexpr const char* paletteDockName = "properties";
// enter writes its records under this name and paletteAction plays them back by it, so a change
// here leaves journals already recorded without a player.
constexpr const char* paletteRecordName = "Palette";

QLabel* newPaletteLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Names come from the document, and as plain text a name with angle brackets is not taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The width of the text is ignored, so a long title wraps and does not force the dock to grow
    // wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

/// Tab goes from one value that can be changed to the next, past headings and read-only rows.
class PaletteTree final : public QTreeView {
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action != MoveNext && action != MovePrevious)
            return QTreeView::moveCursor(action, modifiers);
        // Steps are made in the name column, but the test is made in the value column, as only its
        // cells can be editable or checkable. The result is an invalid index when no such row is
        // left in that direction or when no cell is current.
        QModelIndex row = currentIndex();
        do {
            row = row.siblingAtColumn(PaletteModel::NameColumn);
            row = (action == MoveNext ? indexBelow(row) : indexAbove(row)).siblingAtColumn(PaletteModel::ValueColumn);
        } while (row.isValid() && !(row.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));
        return row;
    }
};

// Finds the row that a journal names. As contents refreshes outdated values first, a replay need
// not wait for an idle moment. The reference leads into the palette's contents and should not be
// kept.
const PaletteRow& journaledRow(const JournalValue& name)
{
    if (const PaletteRow* row = PropertiesPalette::instance()->contents().findRow(name.asString()))
        return *row;
    throw JournalFormatError(AString::format("The palette shows no \"%s\".", name.asString()));
}

void playPaletteEntry(const JournalEntry& entry)
{
    PropertiesPalette& palette = *PropertiesPalette::instance();
    const bool wasRefused = entry.get("refused", false).asBool();
    // The row is copied because enter can set off changes to the contents that journaledRow's
    // reference leads into.
    const bool refused = !palette.enter(PaletteRow(journaledRow(entry.at(0))), entry.at(1).asString());
    // The replay must end as the recording did. If the journal says refused and the text is now
    // accepted, or the reverse, playback stops with an error; an unexpected refusal carries the
    // palette's own message.
    if (refused != wasRefused)
        throw JournalFormatError(refused ? palette.message() : "The palette took a value that it had refused.");
}

const JournalAction paletteAction{paletteRecordName, playPaletteEntry};
const JournalCheck paletteCheck{"Palette",
                                [](const CheckQuery& query) { return journaledRow(query.argument(0)).text; }};
/// `Check PaletteReadOnly "Length" true`: whether the row is greyed, as those of a linked element are.
const JournalCheck paletteReadOnlyCheck{
    "PaletteReadOnly", [](const CheckQuery& query) { return journaledRow(query.argument(0)).readOnly; }};
const FrameExtension<Dock> paletteDock{
    {paletteDockName, ResourceId("IDS_PALETTE_TITLE"), DockSide::Right, [] { return new PropertiesPalette; }}};

} // namespace

PropertiesPalette::PropertiesPalette()
    : m_model([this](PaletteRow row, const AString& text) {
          // While a journal plays, entries come from its records through playPaletteEntry, so what
          // an editor commits at that time is dropped and not entered a second time. The same
          // holds while ManageEditing is dispatching.
          if (!FYI::filePlaying() && !ManageEditing::instance().isDispatching())
              enter(row, text);
      }),
      m_delegate(m_model, m_contents),
      m_title(newPaletteLabel("paletteTitle")),
      m_subtitle(newPaletteLabel("paletteSubtitle")),
      m_tree(new PaletteTree),
      m_message(newPaletteLabel("paletteMessage")),
      m_selectionObserver(DLLAccess_TalvoUI::getInstance()->createPropertiesPaletteObserver(this))
{
    buildWidgets();
    followTheProgram();
    followActiveView();
}

PropertiesPalette::~PropertiesPalette()
{
    // The observer goes back to the library that created it.
    DLLAccess_TalvoUI::getInstance()->destroyPropertiesPaletteObserver(std::move(m_selectionObserver));
    // As a child widget the tree would be deleted by QWidget's destructor, after the members
    // m_model and m_delegate are gone. Deleting it here lets it close its editors while both still
    // exist.
    m_tree->reset();
    delete m_tree;
}

void PropertiesPalette::buildWidgets()
{
    setObjectName("palette");
    setAttribute(Qt::WA_StyledBackground);
    m_message->hide();
    m_messageTimer.setSingleShot(true);
    connect(&m_messageTimer, &QTimer::timeout, this, [this] { setMessage({}); });

    m_tree->setModel(&m_model);
    m_tree->setItemDelegate(&m_delegate);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_tree->setIndentation(0);
    m_tree->setItemsExpandable(false);
    // Together with the Maximum policy this makes the tree no taller than its rows, so the message
    // stands right below them and the stretch at the end of the column takes the rest.
    m_tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_tree->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    // No mouse trigger is set, because openEditor handles the press itself.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(m_tree, &QTreeView::pressed, this, &PropertiesPalette::openEditor);
    // A reset makes the view forget which groups are expanded and spanned, so both are set again.
    // This must be connected after setModel: Qt calls slots in the order of connection, and the
    // view's own reset has to run first.
    connect(&m_model, &QAbstractItemModel::modelReset, m_tree, [this] {
        m_tree->expandAll();
        for (int group = 0; group < m_model.rowCount(); ++group)
            m_tree->setFirstColumnSpanned(group, {}, true);
        m_tree->updateGeometry();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addWidget(m_tree);
    column->addWidget(m_message);
    column->addStretch();
}

// A press on the name serves as well as one on the value. Groups, greyed rows and check boxes are
// not editable and end here.
void PropertiesPalette::openEditor(const QModelIndex& cell)
{
    const QModelIndex value = cell.siblingAtColumn(PaletteModel::ValueColumn);
    if (!(value.flags() & Qt::ItemIsEditable))
        return;
    m_tree->setCurrentIndex(value);
    // An editor that is already open is kept, along with what was typed in it.
    if (!m_tree->indexWidget(value))
        m_tree->edit(value);
    // A list that only offers choices drops down at once, saving a second click; an editable one
    // stays closed so that the user can type.
    if (auto* list = qobject_cast<QComboBox*>(m_tree->indexWidget(value)); list && !list->isEditable())
        list->showPopup();
}

void PropertiesPalette::followTheProgram()
{
    m_connections.push_back(observe<const ViewActivatedEventArgs>([this](const auto&) { followActiveView(); }));
    m_connections.push_back(observe<const DocumentChangedEventArgs>([this](const DocumentEvent& event) {
        if (event.getDocument() == m_contents.document())
            updatePropertiesPalette();
    }));
    // The contents let go of the document at once, as waiting for the idle moment would mean
    // reading from a document that is gone.
    m_connections.push_back(observe<const DocumentDestroyed>([this](const DocumentEvent& event) {
        if (event.getDocument() == m_contents.document())
            showNothing();
    }));
    m_connections.push_back(
        observe<const ParametersProviderRegistrationEvent>([this](const auto& event) { followTool(event); }));
    m_connections.push_back(observe<const ParametersProviderParameterChangedEvent>([this](const auto& event) {
        if (event.getProviderId() == m_toolProviderId)
            updatePropertiesPalette();
    }));
    // While the dock is hidden the values stay marked as outdated and nothing is read; showEvent
    // asks for the idle event that catches up.
    m_connections.push_back(observe<const IdleEvent>([this](const auto&) {
        if (m_valuesOutdated && isShown())
            refresh();
    }));
}

void PropertiesPalette::followActiveView()
{
    const ModScope* selection = ModScopeUtil::getModScopeOrNull(ManageEditing::instance().getActiveDocument());
    Set<ElementId> selected;
    if (selection)
        selection->getAllPickedElements(&selected);
    // An empty list is not the same as no list: empty makes refresh turn to the active view, while
    // nullopt makes it stay with the elements it has.
    m_nextElements.emplace(selected.begin(), selected.end());
    updatePropertiesPalette();
}

// Gives the palette to the active tool when the event's provider has that tool's parameter source.
// Otherwise, if the event concerns the provider that has the palette now, the palette returns to
// the selection. Events of other providers change nothing.
void PropertiesPalette::followTool(const ParametersProviderRegistrationEvent& event)
{
    const Editor* tool = ManageEditing::instance().getActiveDocEditor();
    ParametersProvider* provider = ParametersExposureMgr::UISeekingParameters(event.getId(), ElementId());
    if (tool && provider && provider->hasSource(tool->getParameterSourceKey())) {
        // This comes first, so that an editor open on the old rows is closed before the contents
        // change hands.
        showNothing();
        m_toolProviderId = event.getId();
        m_contents.showTool(*tool->getADocument(), *provider,
                            ManageEditing::instance().getActiveDocCommand().getCoreString());
    } else if (event.getId() == m_toolProviderId) {
        m_toolProviderId.clear();
        showNothing();
        // The selection is gathered anew, since refresh throws away elements that were noted while
        // a tool had the palette.
        followActiveView();
    }
}

void PropertiesPalette::showNothing()
{
    // The model is emptied before the contents, which closes an open editor while its row can
    // still be found.
    m_model.setGroups({});
    m_contents.clear();
    setMessage({});
    updatePropertiesPalette();
}

// Only notes the elements, and only for the active document. They appear at the next refresh,
// which updatePropertiesPalette asks for.
void PropertiesPalette::displayElementProperties(ADocument* document, Arr<ElementId> elements)
{
    if (document == ManageEditing::instance().getActiveDocument())
        m_nextElements = std::move(elements);
}

void PropertiesPalette::updatePropertiesPalette()
{
    m_valuesOutdated = true;
    requestIdle();
}

void PropertiesPalette::refresh()
{
    // Cleared before reading, so that a change reported in the meantime marks the values again and
    // gets a refresh of its own.
    m_valuesOutdated = false;
    // The exchange uses up the noted elements even if a tool has the palette, so a later refresh
    // of values does not turn to them again.
    if (std::optional<Arr<ElementId>> elements = std::exchange(m_nextElements, std::nullopt);
        elements && m_toolProviderId.empty()) {
        // What was being typed was meant for other elements.
        m_model.setGroups({});
        const ManageEditing& editing = ManageEditing::instance();
        ADocument* document = editing.getActiveDocument();
        if (!document)
            m_contents.clear();
        else if (!showLinkedElement(*document))
            m_contents.show(*document,
                            elements->empty() ? Arr<ElementId>{editing.getActiveDBViewId()} : std::move(*elements));
    }
    m_contents.read();
    if (s_dumpElemGridDataInJournal) {
        for (const PaletteGroup& group : m_contents.groups()) {
            for (const PaletteRow& row : group.rows)
                FYI::fyiComment(AString::format("Palette row %s: %s", row.name, row.text));
        }
    }
    m_title->setText(toQString(m_contents.title()));
    m_subtitle->setText(toQString(m_contents.subtitle()));
    // If the rows are the same as before, an open editor stays. After new elements the model was
    // emptied above, so even equal parameters lead to a reset here.
    m_model.setGroups(m_contents.groups());
}

bool PropertiesPalette::showLinkedElement(const ADocument& host)
{
    const ModScope* selection = ModScopeUtil::getModScopeOrNull(&host);
    // Two or more picks, or none, leave this null; the function then returns false and refresh
    // shows the elements in the usual way.
    const Pick* only = selection && selection->size() == 1 ? selection->getPick(0) : nullptr;
    const Element* linked = only ? TlxLinkInstance::getLinkedElement(host, *only) : nullptr;
    if (!linked)
        return false;
    const Element* link = host.getElement(only->getElementId());
    // The element is shown from its own document, not from the host. The text is the name of the
    // link's type, or empty if the link or its type is not found.
    m_contents.show(*linked->getDocument(), {linked->getId()}, true,
                    link && link->getType() ? link->getType()->getName() : AString());
    return true;
}

const PaletteContents& PropertiesPalette::contents()
{
    if (m_valuesOutdated)
        refresh();
    return m_contents;
}

// Validation comes first, then the record, then the change. Refused texts are journaled too,
// marked as refused, so that a replay can check for the same refusal. True means that the text
// passed validation, even if the model turns the change down afterwards.
bool PropertiesPalette::enter(const PaletteRow& row, const AString& text)
{
    const Expected<ParamStorage, AString> value = m_contents.validate(row, text);
    JournalEntry record(paletteRecordName);
    record.add(row.name).add(text);
    if (!value)
        record.add("refused", true);
    ManageWorkstationInput::instance().record(record);

    setMessage(value ? AString() : value.error());
    if (value) {
        // A change that the model then turns down has shown its own failure.
        ManageEditing::instance().runGuarded([&] { m_contents.set(row.parameter, *value); });
        // Reading again brings back the value that the model really holds, whether it kept the
        // change or not.
        updatePropertiesPalette();
    }
    return value.has_value();
}

AString PropertiesPalette::message() const
{
    return toAString(m_message->text());
}

void PropertiesPalette::setMessage(const AString& text)
{
    m_message->setText(toQString(text));
    m_message->setVisible(!text.empty());
    // It outlasts a change of the selection: the click that makes one may be what ended the refused entry.
    constexpr int millisecondsShown = 8000;
    // Starting a running timer begins its count anew, so each new message gets the full time.
    if (!text.empty())
        m_messageTimer.start(millisecondsShown);
}

bool PropertiesPalette::isShown() const
{
    const MainWindow* window = MainWindow::instance();
    const QDockWidget* dock = window ? window->dock(paletteDockName) : nullptr;
    // Asks about visibility relative to the main window, so a minimised window does not count as a
    // hidden palette.
    return dock && dock->isVisibleTo(window);
}

void PropertiesPalette::setShown(bool shown)
{
    MainWindow::instance()->dock(paletteDockName)->setVisible(shown);
}

void PropertiesPalette::showEvent(QShowEvent*)
{
    requestIdle();
}

} // namespace tlv
