// The Add-Ins menu: the commands of the add-ins that are loaded, shown only while there are any.

#include "Bedrock/Journal/FYI.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"
#include "TalvoUI/Api/AddInCommands.h"

#include <QMenu>

namespace tlv {
namespace {

void runAddInCommand(CoreId command)
{
    ManageEditing& editing = ManageEditing::instance();
    if (FYI::filePlaying() || editing.isDispatching())
        return;
    bool enabled = false;
    editing.runGuarded([&] { enabled = editing.isCommandEnabled(command); });
    if (enabled)
        editing.executeCommand(command);
}

void listAddInCommands(QMenu& menu)
{
    for (const AddInCommands::Command* command : AddInCommands::instance().commands()) {
        ActionUI ui;
        const bool served = ManageEditing::instance().updateCommand(command->id, &ui);
        QAction* action = menu.addAction(toQString(command->caption).replace("&", "&&"));
        action->setEnabled(served && ui.isEnabled());
        action->setCheckable(ui.isCheckable());
        action->setChecked(ui.isChecked());
        // Queued, so that the menu has closed before the command opens a dialog.
        QObject::connect(
            action, &QAction::triggered, &menu, [id = command->id] { runAddInCommand(id); }, Qt::QueuedConnection);
    }
}

bool hasAddInCommands()
{
    return !AddInCommands::instance().commands().empty();
}

const FrameExtension<MenuList> addInCommandList{{"addInCommands", listAddInCommands, hasAddInCommands}};

} // namespace
} // namespace tlv
