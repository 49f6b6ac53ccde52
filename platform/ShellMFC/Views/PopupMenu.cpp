/*
 * Gets a choice from a context menu and journals it. A playing journal answers first, through
 * readChoice; otherwise the operator set by setPopupMenuOperator chooses, and without one the user
 * does in a Qt menu, unless the run is hidden. Choices of the operator and the user are checked by
 * offersCommand before they are recorded, and a dismissed or refused choice leaves no record.
 */
#include "PopupMenu.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Application/ShellFrame.h"
#include "ShellMFC/Input/InputRecords.h"
#include "ShellMFC/Qt/QtText.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

constexpr const char* popupRecord = "ContextMenu";

PopupMenuOperator& popupOperator()
{
    static PopupMenuOperator menuOperator;
    return menuOperator;
}

// Searches sub-menus too, but not below a disabled item; for an item with children, its own
// command is not compared.
bool offersCommand(const Arr<PopupMenuItem>& items, CoreId command)
{
    return std::ranges::any_of(items, [command](const PopupMenuItem& item) {
        return item.enabled &&
               (item.children.empty() ? item.command == command : offersCommand(item.children, command));
    });
}

void fillPopup(QMenu& menu, const Arr<PopupMenuItem>& items)
{
    for (const PopupMenuItem& item : items) {
        // Qt reads a single ampersand as the mark of a shortcut letter, so "Cut & Paste" is passed
        // as "Cut && Paste".
        const QString caption =
            toQString(item.caption.empty() ? item.command.getCoreString() : item.caption).replace("&", "&&");
        if (item.isSeparator) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            fillPopup(*menu.addMenu(caption), item.children);
        } else {
            QAction* action = menu.addAction(caption);
            action->setData(item.command.value());
            action->setEnabled(item.enabled);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
        }
    }
}

std::optional<CoreId> askUserToChoose(const Arr<PopupMenuItem>& items)
{
    QMenu menu(ShellFrame::mainWidget());
    fillPopup(menu, items);
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? std::optional(CoreId(chosen->data().toInt())) : std::nullopt;
}

/// A journal without a choice at this point has dismissed the menu.
std::optional<CoreId> readChoice(JournalPlayer& player, const Arr<PopupMenuItem>& items)
{
    std::optional<CoreId> choice;
    player.read(popupRecord, [&](const JournalEntry& entry) {
        const CoreId command = commandNamedBy(entry.at(0));
        // A journal that names a command absent from this menu or disabled in it is an error,
        // whereas the same answer from an operator counts as no choice.
        if (!offersCommand(items, command))
            throw JournalFormatError(AString::format("The context menu does not offer %s.", entry.at(0).asString()));
        choice = command;
    });
    return choice;
}

} // namespace

std::optional<CoreId> trackPopupMenu(const Arr<PopupMenuItem>& items)
{
    if (JournalPlayer* player = FYI::filePlaying())
        return readChoice(*player, items);

    std::optional<CoreId> choice;
    if (popupOperator())
        choice = popupOperator()(items);
    else if (!ManageCommandLine::instance().runningHidden())
        choice = askUserToChoose(items);

    if (!choice || !offersCommand(items, *choice))
        return std::nullopt;
    ManageJournals::instance().record(JournalEntry(popupRecord).add(commandValue(*choice)));
    return choice;
}

PopupMenuOperator setPopupMenuOperator(PopupMenuOperator menuOperator)
{
    // Handing the returned operator back later restores the one before.
    return std::exchange(popupOperator(), std::move(menuOperator));
}

} // namespace tlv
