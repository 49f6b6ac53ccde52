/*
 * Keeps the option bars that have a window in one shared list, through which replay finds a bar by
 * name and idle time refreshes the visible ones. `createBar` enters a bar in the list and
 * `destroyWindow` takes it out. Input without a handler of its own becomes a command to the active
 * editor, whose answers in turn set the enabled and checked states. All handlers run through
 * `runGuarded`, which first asks a running process to step aside.
 */
#include "ADialogBar.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Objects/Singleton.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/ShellFrame.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace tlv {
namespace {

constexpr char returnKeyInput[] = "return";

// The list does not own the bars. It holds no dangling pointer because the destructor goes through
// `destroyWindow`, which removes the entry.
Arr<ADialogBar*>& liveBars()
{
    return singleton<Arr<ADialogBar*>>();
}

/// A modal dialog reads its records itself, so one that reaches the replay loop is for a bar.
void playBarInput(const JournalEntry& record)
{
    const AString name = record.at(0).asString();
    // A disabled control refuses input, so the states are refreshed before the record is played.
    ADialogBar::updateAll();
    if (ADialogBar* bar = ADialogBar::find(name))
        bar->play(record);
    else
        FYI::reportError("No dialog or option bar " + name + " is showing.", JournalErrorSeverity::Severe);
}

const JournalAction barInputAction{ADialogCore::journalRecord, playBarInput};
const Connection barsFollowIdle = observe<const IdleEvent>([](const IdleEvent&) { ADialogBar::updateAll(); });

} // namespace

ADialogBar::ADialogBar(const ResourceId& layout, const ResourceId& title)
    : ADialogCore(AString(layout.name())), m_title(title)
{
}

ADialogBar::~ADialogBar()
{
    // The base destructor would call its own `destroyWindow`, which is not virtual and knows
    // nothing of the list.
    destroyWindow();
}

bool ADialogBar::createBar()
{
    // Also drops the list entry of an earlier window, so a bar is listed at most once.
    destroyWindow();
    QWidget* strip = ShellFrame::optionBarStrip();
    if (!createWindow(strip))
        return false;

    liveBars().push_back(this);
    if (m_title.isValid())
        widget()->setAccessibleName(toQString(AString::loadString(m_title)));
    if (auto* row = strip ? qobject_cast<QBoxLayout*>(strip->layout()) : nullptr) {
        // A stretch at the end of the row must stay last to keep the bars together. With two bars
        // and a stretch the count is 3 and the new bar goes in at 2; without a stretch it is
        // appended.
        const bool endsInStretch = row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem();
        row->insertWidget(row->count() - (endsInStretch ? 1 : 0), widget());
    }
    onInitDialog();
    showBar();
    return true;
}

void ADialogBar::destroyWindow()
{
    std::erase(liveBars(), this);
    m_shown = false;
    ADialogCore::destroyWindow();
}

void ADialogBar::showBar()
{
    // The flag is kept apart from Qt's visibility, so a bar without a strip still counts as
    // visible for replay and updates although nothing is on the screen.
    m_shown = hasWindow();
    // Without a strip there is no frame, and the bar would become a window of its own.
    if (m_shown && widget()->parentWidget())
        widget()->show();
}

void ADialogBar::hideBar()
{
    m_shown = false;
    if (hasWindow())
        widget()->hide();
}

bool ADialogBar::isBarVisible() const
{
    return m_shown && hasWindow();
}

Err ADialogBar::commitEditBoxes(bool)
{
    return Err::Success;
}

void ADialogBar::setProcessInterruptionHandler(IProcessInterruptionHandler* handler)
{
    m_interruptionHandler = handler;
}

bool ADialogBar::controlPressed()
{
    return ManageWorkstationInput::instance().isHeld(MouseEvent::Control);
}

const Arr<ADialogBar*>& ADialogBar::all()
{
    return liveBars();
}

ADialogBar* ADialogBar::find(const AString& dialogName)
{
    // Searched from the back because new bars are appended, so the newest of several with one name
    // is found first.
    const auto found = std::find_if(liveBars().rbegin(), liveBars().rend(), [&](const ADialogBar* bar) {
        return bar->isBarVisible() && bar->dialogName() == dialogName;
    });
    return found != liveBars().rend() ? *found : nullptr;
}

void ADialogBar::updateAll()
{
    // By index, with the size read anew each time, because `onUpdateControls` may create or
    // destroy bars and so invalidate iterators.
    for (std::size_t index = 0; index < liveBars().size(); ++index) {
        if (liveBars()[index]->isBarVisible())
            liveBars()[index]->updateControls();
    }
}

void ADialogBar::updateControls()
{
    for (const auto& [id, command] : getControlCoreIdMap()) {
        ActionUI ui;
        // The editor has nothing to say of this command, so the control keeps its state.
        if (!ManageEditing::instance().updateCommand(command, &ui))
            continue;
        control(id).setEnabled(!ui.isDisabled());
        if (ui.isCheckable())
            control(id).setChecked(ui.isChecked());
    }
    // Comes last, so a derived bar can overrule what the editor said.
    onUpdateControls();
}

const ControlCoreIdMap& ADialogBar::getControlCoreIdMap() const
{
    static const ControlCoreIdMap none;
    return none;
}

void ADialogBar::onJournalReturnKey()
{
    commitEditBoxes(true);
}

void ADialogBar::sendCommand(CoreId command)
{
    ManageEditing::instance().sendCommand(command);
}

void ADialogBar::onUnhandledControl(ControlId id)
{
    const ControlCoreIdMap& commands = getControlCoreIdMap();
    // A control without a command is ignored. Nothing may use the bar after the command is sent,
    // since it may be gone by then.
    if (const auto found = commands.find(id); found != commands.end())
        sendCommand(found->second);
}

void ADialogBar::onReturnKey()
{
    recordInput(returnKeyInput);
    runGuarded([this] { onJournalReturnKey(); });
}

void ADialogBar::runGuarded(const std::function<void()>& handler)
{
    ManageEditing::instance().runGuarded([&] {
        // A local copy, because the handler may destroy the bar and its member with it, while
        // `resume` still needs the link.
        const ProxyLink<IProcessInterruptionHandler> process = m_interruptionHandler;
        // Without a process the handler runs at once. If `mayInterrupt` says no,
        // `onInterruptionStarting` is not called.
        if (process && !(process->mayInterrupt() && process->onInterruptionStarting())) {
            // Writes the fields back over what was typed. The handler is skipped, and so is
            // `onInterruptionCompleted`, as no interruption took place.
            updateData(false);
            return;
        }
        // Lets the process go on even when the handler throws.
        const ScopeExit resume([&] {
            if (process)
                process->onInterruptionCompleted();
        });
        handler();
    });
}

bool ADialogBar::operateSpecial(const AString& name)
{
    if (name != returnKeyInput)
        return false;
    onReturnKey();
    return true;
}

} // namespace tlv
