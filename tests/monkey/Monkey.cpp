#include "Monkey.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/FreeShapeCommandIds.h"
#include "Bedrock/Resources/StringCatalogue.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoHost/Browser/BrowserPanel.h"
#include "TalvoHost/EditModes/ActiveMode.h"
#include "TalvoHost/MainWindow/CommandLayout.h"
#include "TalvoHost/MainWindow/MenuLists.h"
#include "TalvoHost/Palette/PropertiesPalette.h"
#include "TalvoHost/Replay/Replay.h"

#include <algorithm>
#include <array>
#include <boost/core/demangle.hpp>
#include <utility>

namespace tlv {
namespace {

constexpr int largestCommandId = 0xffff;
constexpr std::size_t mostDocuments = 4;
constexpr int strongestHabit = 4;
constexpr std::size_t mostRivalCommands = 12;

} // namespace

namespace {

bool sparingServerWriteTests = false;

} // namespace

bool endsTheRun(CoreId command)
{
    static const Set<CoreId> commands = {Cmd::Exit,
                                         Cmd::JournalRecord,
                                         Cmd::JournalStop,
                                         Cmd::JournalPlayback,
                                         Cmd::DebugCrash,
                                         Cmd::DebugTestCrashReport,
                                         Cmd::DebugTestCrashReportInThread,
                                         Cmd::DebugExhaustAddressSpace,
                                         Cmd::DebugExhaustHeap};
    return commands.contains(command);
}

/// Besides those that end the run: one that the program sends to itself when it has prepared the selection, one that
/// warns the developer who has not written its word list, one that warns by design outside a workshared model, one
/// that warns by design that it is still experimental, the two state buttons of unloading links for oneself, which warn
/// by design that pressing them does nothing, the dump of the accelerated view, which needs a display with OpenGL and
/// so reports an error in a hidden run; and the developers' commands that raise exceptions or warnings on purpose,
/// start a thread that warns when stopped too soon, warn of every category's style elements, which this model does not
/// keep, forget the undo history that the checks go back through, or warn of every file that holds no geometry they
/// can import.
bool isSparedCommand(CoreId command)
{
    static const Set<CoreId> spared = {Cmd::EditSelectedSFilter,
                                       Cmd::SpellCheckWordListFile,
                                       Cmd::MoveElementsOutOfWorkset,
                                       Cmd::PurgeViewPositions,
                                       Cmd::LinkLocallyUnloadIsSet,
                                       Cmd::LocallyUnloadNewLinksIsSet,
                                       Cmd::AccelDumpImage,
                                       Cmd::DebugCheckAbnormalConditions,
                                       Cmd::DebugReclamationStart,
                                       Cmd::DebugReclamationStop,
                                       Cmd::DebugDumpCategoryTable,
                                       Cmd::DebugFlushUndo,
                                       FreeShapeCmd::ImportGeometry,
                                       FreeShapeCmd::ImportMesh,
                                       FreeShapeCmd::ImportGroup,
                                       FreeShapeCmd::ImportFaceSetFromVertices,
                                       FreeShapeCmd::ImportCurvesFromVertices,
                                       FreeShapeCmd::ImportClosedCurvesFromVertices};
    static const Set<CoreId> serverWriteTests = {Cmd::ServerTestWrite, Cmd::ServerTestWriteObsoleteVersion,
                                                 Cmd::ServerTestWriteIncompatibleVersion,
                                                 Cmd::ServerTestWriteObsoleteVersionAgain};
    return endsTheRun(command) || spared.contains(command) ||
           (sparingServerWriteTests && serverWriteTests.contains(command));
}

void spareTheServerWriteTests()
{
    sparingServerWriteTests = true;
}

namespace {

/// Names in the catalogue that have a command's form but that no user can give: the undo names of three modes of the
/// dynamic view (orbit, moving the camera and turning it), of casting shadows, of turning the camera to face a plane
/// and of the new 3D view with which the developers' Delete All Views begins; the names of the tools that add to a
/// displacement set and remove from it, which their option bar shows and which the set's edit mode starts by commands
/// of its own; the end of selection editing, which the program posts to itself when the mode has finished; and the end
/// of a tool, which only the selection filter's pick editor heeds and which no menu, key or button sends.
bool isNoCommand(CoreId id)
{
    static const Set<CoreId> names = {CoreId::fromDescriptor("ID_VIEW_ROTATE"),
                                      CoreId::fromDescriptor("ID_VIEW_DOLLY"),
                                      CoreId::fromDescriptor("ID_VIEW_WALK"),
                                      SunCmd::ShadowsOn,
                                      Cmd::OrientToPlane,
                                      Cmd::DebugNew3dView,
                                      Cmd::AddToDisplacement,
                                      Cmd::RemoveFromDisplacement,
                                      Cmd::SFilterEditModeEnded,
                                      Cmd::EndTool};
    return names.contains(id);
}

/// Commands that this program never enables: the memory scopes, which it does not keep, the cloud indicator of the
/// Debug menu, which no handler takes, Open Element Workset, as nothing makes the stand-ins for the elements of a
/// workset that is not open, a link's Save Positions, as nothing leaves a link with positions unsaved, and those whose
/// handlers only decide whether an element's context menu would offer them and which nothing in this program carries
/// out: Select Joined, the numbering partition and the three commands of view templates.
bool isNeverEnabled(CoreId id)
{
    static const Set<CoreId> commands = {Cmd::DebugMemscopeHtml,
                                         Cmd::DebugMemscopeHtmlDetailed,
                                         Cmd::DebugMemscopeJournal,
                                         CoreId::fromDescriptor("ID_DEBUG_CLOUD_INDICATOR"),
                                         Cmd::SelectJoined,
                                         Cmd::NumberingPartition,
                                         Cmd::ApplyTemplatePropertiesToCurrentView,
                                         Cmd::CreateTemplateFromCurrentView,
                                         Cmd::AssignViewTemplate,
                                         Cmd::OpenElementWorkset,
                                         Cmd::UpdateLinkSaveLocations};
    return commands.contains(id);
}

/// Every command of the catalogue, but the spared ones and the developers' tests, which report what they find in the
/// files of a folder as journal errors.
Arr<CoreId> allCommands()
{
    Arr<CoreId> commands;
    for (int id = 0; id <= largestCommandId; ++id) {
        const StringCatalogue::Entry* entry = StringCatalogue::instance().find(CoreId(id));
        if (entry && entry->name.startsWith("ID_") && !entry->name.startsWith("ID_TEST_") &&
            !isSparedCommand(entry->id) && !isNoCommand(entry->id) && !isNeverEnabled(entry->id))
            commands.push_back(entry->id);
    }
    return commands;
}

/// The commands for files and for the camera are many and nearly always enabled, and would crowd out the others.
bool isEditingCommand(CoreId command)
{
    static constexpr const char* others[] = {"ID_FILE_", "ID_VIEW_", "ID_WHEEL_", "ID_EXTRACT_", "ID_WINDOW_"};
    const AString name = command.getCoreDescriptor();
    return std::ranges::none_of(others, [&name](const char* prefix) { return name.startsWith(prefix); });
}

void collectModeCommands(const Arr<MenuRow>& rows, CoreId mode, Map<CoreId, CoreId>& modes)
{
    for (const MenuRow& row : rows) {
        if (row.kind == MenuRow::Kind::Command && mode.isValid())
            modes[row.command] = mode;
        collectModeCommands(row.rows, row.mode, modes);
    }
}

/// A view by its document's title and its own name, which stay the same from one run of a seed to the next.
AString nameOf(const DBView& view)
{
    return view.getDocument()->getTitleForDisplay() + ": " + view.getName();
}

void collectRows(BrowserTree& tree, const BrowserRow& parent, Arr<const BrowserRow*>& rows)
{
    for (const Owner<BrowserRow>& row : tree.childrenOf(parent)) {
        rows.push_back(row.get());
        collectRows(tree, *row, rows);
    }
}

} // namespace

Monkey::Monkey(std::uint64_t seed)
    : m_dice(seed), m_commandsTaken(observe<const CommandTaken>([this](const CommandTaken& taken) {
          m_tally.count("command", taken.command.getCoreDescriptor().utf8());
          // Once the central holds the random bytes of a write test, the write tests warn by design.
          if (taken.command == Cmd::ServerTestWrite)
              spareTheServerWriteTests();
      }))
{
    chooseHabits();
    collectModeCommands(loadCommandLayout(), {}, m_modeOfCommand);
}

Arr<CoreId> Monkey::neverRan() const
{
    Arr<CoreId> commands;
    std::ranges::copy_if(m_everyCommand, std::back_inserter(commands),
                         [this](CoreId command) { return timesRun(command) == 0; });
    return commands;
}

Arr<std::pair<CoreId, int>> Monkey::timesEachRan() const
{
    Arr<std::pair<CoreId, int>> counts;
    for (const CoreId command : m_everyCommand)
        counts.emplace_back(command, timesRun(command));
    return counts;
}

void Monkey::chooseHabits()
{
    constexpr std::pair<Action, int> usualShares[] = {
        {&Monkey::click, 20},
        {&Monkey::runEditingCommand, 16},
        {&Monkey::drag, 10},
        {&Monkey::runAnyCommand, 5},
        {&Monkey::hover, 5},
        {&Monkey::pressKey, 6},
        {&Monkey::rightClick, 4},
        {&Monkey::editPalette, 6},
        {&Monkey::doubleClick, 2},
        {&Monkey::workOptionBar, 4},
        {&Monkey::pressMetaKey, 2},
        {&Monkey::workBrowser, 5},
        {&Monkey::typeText, 2},
        {&Monkey::activateView, 3},
        {&Monkey::navigate, 1},
        {&Monkey::selectAndPullAGrip, 4},
        {&Monkey::copyAndPaste, 1},
        {&Monkey::runNeglectedCommand, 6},
        {&Monkey::seekNeglectedCommand, 8},
        {&Monkey::switchADebugMode, 1},
        {&Monkey::workTheSituation, 2},
    };
    for (const auto& [action, share] : usualShares)
        m_actions.insert(m_actions.end(), share * m_dice.between(1, strongestHabit), action);

    m_everyCommand = allCommands();
    for (const CoreId command : m_everyCommand) {
        const int habit = m_dice.between(0, strongestHabit);
        m_tally.count("command", command.getCoreDescriptor().utf8(), 0);
        m_commands.insert(m_commands.end(), habit, command);
        if (isEditingCommand(command))
            m_editingCommands.insert(m_editingCommands.end(), habit * habit, command);
    }
}

void Monkey::step()
{
    if (!ManageEditing::instance().getActiveCanvas() || TalvoApplication::get().documents().size() > mostDocuments)
        findWork();
    else if (ActiveMode::current().toolbar.isValid() && m_dice.oneIn(10))
        runCommandOfMode();
    else if (m_dice.oneIn(3) && isInARareState())
        workTheSituation();
    else
        (this->*m_dice.pick(m_actions))();
    noteEditor();
}

void Monkey::findWork()
{
    if (ManageEditing::instance().getActiveCanvas())
        run(Cmd::FileClose);
    else if (m_dice.oneIn(4))
        runAnyCommand();
    else
        run(CoreId::fromDescriptor("ID_FILE_OPEN"));
}

void Monkey::comeToRest()
{
    releaseButtons();
    const ManageEditing& editing = ManageEditing::instance();
    while (!editing.isIdle())
        run(m_dice.oneIn(2) ? Cmd::Modify : Cmd::Cancel);
}

void Monkey::noteEditor()
{
    const Editor* editor = ManageEditing::instance().getActiveEditor();
    if (std::exchange(m_lastEditor, editor) == editor || !editor)
        return;
    const std::string name = boost::core::demangle(typeid(*editor).name());
    m_tally.count("editor", name.substr(name.rfind(':') + 1));
}

bool Monkey::isOffered(CoreId command) const
{
    // What is spared can change during a run, as the server's write tests are after the first of them.
    if (isSparedCommand(command))
        return false;
    const auto mode = m_modeOfCommand.find(command);
    return (mode == m_modeOfCommand.end() || mode->second == ActiveMode::current().toolbar) &&
           ManageEditing::instance().isCommandEnabled(command);
}

int Monkey::timesRun(CoreId command) const
{
    return m_tally.times("command", command.getCoreDescriptor().utf8());
}

void Monkey::run(CoreId command)
{
    if (isOffered(command))
        ManageEditing::instance().executeCommand(command);
}

void Monkey::runAnyCommand()
{
    runOneOf(m_commands);
}

void Monkey::runEditingCommand()
{
    runOneOf(m_editingCommands);
}

void Monkey::runNeglectedCommand()
{
    if (!runNeglectedIfOffered())
        runAnyCommand();
}

Arr<CoreId> Monkey::neglectedAndOffered() const
{
    Arr<CoreId> neglected;
    std::ranges::copy_if(m_everyCommand, std::back_inserter(neglected),
                         [this](CoreId command) { return timesRun(command) == 0 && isOffered(command); });
    for (const CoreId command : neglected)
        ++m_offered[command];
    return neglected;
}

bool Monkey::runNeglectedIfOffered()
{
    // Many commands are enabled only in a mode or for one kind of selection, which chance seldom meets when it
    // samples: whenever such a command is offered and has not run yet, it goes first.
    Arr<CoreId> neglected = neglectedAndOffered();
    if (neglected.empty())
        return false;
    // Of those, mostly one of the most seldom enabled: the state that enables it may not come again soon.
    if (!m_dice.oneIn(3)) {
        const auto timesOffered = [this](CoreId command) { return m_offered[command]; };
        const int least = timesOffered(std::ranges::min(neglected, {}, timesOffered));
        std::erase_if(neglected, [&](CoreId command) { return timesOffered(command) > least; });
    }
    run(m_dice.pick(neglected));
    return true;
}

void Monkey::seekNeglectedCommand()
{
    // A command that has not run yet most likely waits for a view, a selection, a mode or a menu that chance seldom
    // meets: a user would open the view, pick the element, double-click it to edit it, or ask for its context menu.
    // What that offers first is what it was done for.
    const Arr<CoreId> offeredBefore = neglectedAndOffered();
    const int way = m_dice.below(8);
    const std::optional<UV> pixel = way < 2   ? std::nullopt
                                    : way < 5 ? aimAtAnUnusualElement()
                                              : aimAtAnUnusualControl();
    if (!pixel) {
        openAnUnusualView();
    } else if (way >= 5 && m_dice.oneIn(2)) {
        return dragFrom(*pixel);
    } else {
        mouse(MouseEvent::Kind::Move, *pixel);
        mouse(MouseEvent::Kind::LButtonDown, *pixel);
        mouse(MouseEvent::Kind::LButtonUp, *pixel);
        if (m_dice.oneIn(4)) {
            mouse(MouseEvent::Kind::LButtonDblClk, *pixel);
            mouse(MouseEvent::Kind::LButtonUp, *pixel);
        }
    }
    if (!runWhatIsOfferedNow(offeredBefore) && pixel && ManageEditing::instance().getActiveCanvas())
        for (const MouseEvent::Kind kind : {MouseEvent::Kind::RButtonDown, MouseEvent::Kind::RButtonUp})
            mouse(kind, *pixel);
}

bool Monkey::runWhatIsOfferedNow(const Arr<CoreId>& offeredBefore)
{
    pauseBetweenActions();
    Arr<CoreId> offeredNow = neglectedAndOffered();
    std::erase_if(offeredNow, [&](CoreId command) { return contains(offeredBefore, command); });
    if (offeredNow.empty())
        return false;
    run(m_dice.pick(offeredNow));
    return true;
}

void Monkey::openAnUnusualView()
{
    // Of the views of any document, one of those that have been opened least. A linked model is shown only through
    // its host.
    Arr<DBView*> views;
    for (ADocument* document : TalvoApplication::get().documents()) {
        for (const ElementId id : document->isLinked() ? Arr<ElementId>() : document->getAllDBViews())
            views.push_back(document->getElement<DBView>(id));
    }
    if (views.empty())
        return;
    const auto timesOpened = [this](const DBView* view) { return m_viewsOpened[nameOf(*view)]; };
    const int least = timesOpened(std::ranges::min(views, {}, timesOpened));
    std::erase_if(views, [&](const DBView* view) { return timesOpened(view) > least; });
    DBView& view = *m_dice.pick(views);
    ++m_viewsOpened[nameOf(view)];
    ManageViewWindows::instance().openViewForUser(view);
}

void Monkey::switchADebugMode()
{
    // Of the Debug menu's switches, those that enable commands of their own: a developer turns them on to try those.
    static constexpr const char* switches[] = {"EnableGlidecast", "USDPreviewRelease", "MassDisplayUseOldToggle"};
    if (DebugModes::DebugMode* mode = DebugModes::find(m_dice.pick(switches)))
        switchDebugMode(*mode, !mode->isSet());
}

void Monkey::runOneOf(const Arr<CoreId>& commands)
{
    // Of several, the one that has run least: a command that is seldom enabled must get its turn when it is.
    Arr<CoreId> offered;
    const std::size_t wanted = m_dice.oneIn(2) ? 1 : mostRivalCommands;
    for (std::size_t attempt = 0; attempt < commands.size() && offered.size() < wanted; ++attempt) {
        if (const CoreId command = m_dice.pick(commands); isOffered(command))
            offered.push_back(command);
    }
    if (!offered.empty())
        run(std::ranges::min(offered, {}, [this](CoreId command) { return timesRun(command); }));
}

void Monkey::runCommandOfMode()
{
    Arr<CoreId> commands;
    for (const auto& [command, mode] : m_modeOfCommand) {
        if (mode == ActiveMode::current().toolbar)
            commands.push_back(command);
    }
    if (!commands.empty())
        run(m_dice.pick(commands));
}

void Monkey::copyAndPaste()
{
    run(Cmd::Copy);
    if (m_dice.oneIn(4))
        activateView();
    pauseBetweenActions();
    run(m_dice.pick(std::array{Cmd::Paste, Cmd::Paste, Cmd::PasteInSamePlace, Cmd::PasteToCurrentView}));
    pauseBetweenActions();
    click();
    pauseBetweenActions();
    runCommandOfMode();
}

void Monkey::activateView()
{
    // The more there is in a document, the more can go wrong in it. A linked model is shown only through its host.
    Arr<ADocument*> documents = TalvoApplication::get().documents();
    std::erase_if(documents, [](const ADocument* document) { return document->isLinked(); });
    if (documents.empty())
        return;
    const auto size = [](const ADocument* document) { return document->elements().size(); };
    ADocument& document = m_dice.oneIn(4) ? *m_dice.pick(documents) : *std::ranges::max(documents, {}, size);
    if (const Arr<ElementId> views = document.getAllDBViews(); !views.empty())
        ManageViewWindows::instance().openViewForUser(*document.getElement<DBView>(m_dice.pick(views)));
}

void Monkey::editPalette()
{
    if (!PropertiesPalette::isPropertiesPaletteShown())
        return;
    PropertiesPalette& palette = *PropertiesPalette::instance();
    Arr<PaletteRow> rows;
    for (const PaletteGroup& group : palette.contents().groups())
        std::ranges::copy_if(group.rows, std::back_inserter(rows), std::not_fn(&PaletteRow::readOnly));
    if (rows.empty())
        return;

    const PaletteRow& row = m_dice.pick(rows);
    const Arr<ParamText::Choice> choices = palette.contents().choicesOf(row);
    if (row.control == PropertiesFramework::ControlType::Checkbox)
        palette.enter(row, m_dice.oneIn(2) ? "Yes" : "No");
    else
        palette.enter(row, choices.empty() ? m_dice.text() : m_dice.pick(choices).text);
}

void Monkey::workOptionBar()
{
    Arr<ADialogBar*> bars = ADialogBar::all();
    std::erase_if(bars, std::not_fn(&ADialogBar::isBarVisible));
    if (bars.empty())
        return click();
    if (ADialogBar& bar = *m_dice.pick(bars); m_dice.oneIn(5))
        bar.operate("return");
    else
        m_answers.workAControl(bar);
}

const BrowserRow& Monkey::rowOfAnUnusualKind(Arr<const BrowserRow*> rows)
{
    // Each kind of row has a context menu of its own: a link's or a view's of a kind that the browser seldom shows
    // would hardly ever be chosen among the many rows of types.
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    const auto kindOf = [document](const BrowserRow* row) {
        const Element* element = document && row->key.id.isValid() ? document->getElement(row->key.id) : nullptr;
        return AString::format("%d %d ", int(row->key.type), int(row->viewType)) +
               (element ? element->getClassName() : AString());
    };
    const auto timesChosen = [&](const BrowserRow* row) { return m_rowKindsChosen[kindOf(row)]; };
    const int least = timesChosen(std::ranges::min(rows, {}, timesChosen));
    std::erase_if(rows, [&](const BrowserRow* row) { return timesChosen(row) > least; });
    const BrowserRow& row = *m_dice.pick(rows);
    ++m_rowKindsChosen[kindOf(&row)];
    return row;
}

void Monkey::workBrowser()
{
    BrowserPanel& browser = *BrowserPanel::instance();
    if (!browser.isVisible())
        return;
    Arr<const BrowserRow*> rows;
    collectRows(browser.tree(), browser.tree().root(), rows);
    if (rows.empty() || m_dice.oneIn(12))
        return browser.lookFor(m_dice.oneIn(3) ? m_dice.text() : AString());

    if (m_dice.oneIn(2)) {
        // A row is chosen for what its context menu offers, and what that menu's command makes possible is done next,
        // as a camera selected from the browser is then edited.
        const Arr<CoreId> offeredBefore = neglectedAndOffered();
        browser.selectRow(&rowOfAnUnusualKind(rows), false);
        browser.showContextMenu();
        runWhatIsOfferedNow(offeredBefore);
        return;
    }
    const BrowserRow& row = *m_dice.pick(rows);
    if (m_dice.oneIn(8)) {
        browser.expandRow(row, !browser.isExpanded(row));
    } else if (m_dice.oneIn(5) && !row.name.empty()) {
        browser.rename(row, m_dice.text());
    } else {
        browser.selectRow(&row, m_dice.oneIn(4));
        if (m_dice.oneIn(2))
            browser.showContextMenu();
    }
}

} // namespace tlv
