/*
 * Fills three menu lists at run time: the active document's views, the recently used tools and the
 * debug switches. The registrations at the end tie the filling functions to their keys. A switch
 * flipped by the user goes through switchDebugMode, which records an entry and then applies it. A
 * replayed entry arrives in playDebugMode and shares only setDebugMode, so replaying it records
 * nothing here.
 */
#include "MenuLists.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "FrameExtensions.h"
#include "ShellMFC/Editing/CommandHistory.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Views/DBView.h"

#include <QMenu>

namespace tlv {
namespace {

void listViews(QMenu& menu)
{
    ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document)
        return;
    for (const ElementId id : document->getAllDBViews()) {
        // Qt reads a single ampersand as a mnemonic mark, so it is doubled: a view titled R&D is
        // passed as R&&D and shows as R&D.
        QAction* action = menu.addAction(toQString(document->getElement<DBView>(id)->getTitle()).replace("&", "&&"));
        action->setCheckable(true);
        action->setChecked(id == document->getActiveViewId());
        // The action holds a ProjectRef and an id instead of pointers, because the document or the
        // view may be gone when it is chosen; then nothing opens.
        QObject::connect(action, &QAction::triggered, [project = ProjectRef(document), id] {
            if (DBView* view = project.get() ? project->getElement<DBView>(id) : nullptr)
                ManageViewWindows::instance().openViewForUser(*view);
        });
    }
}

void listRecentTools(QMenu& menu)
{
    int repeat = Cmd::RecentCommand1.value();
    for (const CoreId tool : getCommandHistory().commands()) {
        if (repeat > Cmd::RecentCommand5.value())
            break;
        QAction* action = menu.addAction(toQString(tool.getCoreString()).replace("&", "&&"));
        action->setEnabled(ManageEditing::instance().isCommandEnabled(tool));
        // The item runs the repeat command for its place in the list, not the tool itself: the
        // third tool gets RecentCommand1 plus 2. The increment happens while the lambda is made,
        // so the ids follow the order of the history.
        QObject::connect(action, &QAction::triggered,
                         [command = CoreId(repeat++)] { ManageEditing::instance().executeCommand(command); });
    }
}

constexpr const char* debugModeRecord = "DebugMode";

void setDebugMode(DebugModes::DebugMode& mode, bool on)
{
    mode.set(on);
    if (ADocument* document = ManageEditing::instance().getActiveDocument()) {
        document->updateAllViews();
        document->updateToolbarAndMenu();
    }
}

JournalEntry debugModeEntry(const DebugModes::DebugMode& mode, bool on)
{
    // The order is what playDebugMode reads back: the name at 0, the state at 1.
    return JournalEntry(debugModeRecord).add(JournalValue::word(mode.name())).add(on);
}

void journalDebugModesThatAreOn(const BroadcastJournalStatus&)
{
    // Switches that are off leave no entry, so a missing entry means off.
    for (const DebugModes::DebugMode* mode : DebugModes::all()) {
        if (mode->isSet())
            ManageJournals::instance().record(debugModeEntry(*mode, true));
    }
}

void playDebugMode(const JournalEntry& entry)
{
    DebugModes::DebugMode* mode = DebugModes::find(entry.at(0).asString().utf8());
    if (!mode)
        throw JournalFormatError(AString::format("There is no debug switch %s.", entry.at(0).asString()));
    setDebugMode(*mode, entry.at(1).asBool());
}

void listDebugSwitches(QMenu& menu)
{
    menu.setToolTipsVisible(true);
    for (DebugModes::DebugMode* mode : DebugModes::all()) {
        QAction* action = menu.addAction(mode->name());
        action->setToolTip(mode->description());
        action->setCheckable(true);
        action->setChecked(mode->isSet());
        // For a checkable action, triggered passes the state after the click. The setChecked above
        // does not raise it, so filling the menu records nothing.
        QObject::connect(action, &QAction::triggered, [mode](bool on) { switchDebugMode(*mode, on); });
    }
}

} // namespace

void switchDebugMode(DebugModes::DebugMode& mode, bool on)
{
    ManageWorkstationInput::instance().record(debugModeEntry(mode, on));
    setDebugMode(mode, on);
}

namespace {

const FrameExtension<MenuList> viewList{{"views", listViews}};
const FrameExtension<MenuList> recentToolList{{"recentTools", listRecentTools}};
const FrameExtension<MenuList> debugSwitchList{{"debugSwitches", listDebugSwitches}};
const JournalAction debugModeAction{debugModeRecord, playDebugMode};
const Connection debugModesAtRecordingStart = observe<const BroadcastJournalStatus>(&journalDebugModesThatAreOn);

} // namespace
} // namespace tlv
