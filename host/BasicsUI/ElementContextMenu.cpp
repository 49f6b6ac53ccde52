/*
 * Builds the right-click menu as a list of items in which flyouts hold their own children. The
 * element under the cursor is first asked which commands it shows and which it excludes. The
 * shared layout is then filtered by these two sets, and fixed groups of commands are placed before
 * and after it. The sets and both contexts are filled in the builder's constructor and only read
 * afterwards.
 */
#include "ElementContextMenu.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoUI/Commands/ACommandRouter.h"
#include "TalvoUI/Commands/ContextMenuLayout.h"

#include <algorithm>
#include <span>

namespace tlv {

namespace {

constexpr CoreId leadingCommands[] = {Cmd::Cancel};
constexpr CoreId selectingCommands[] = {Cmd::SelectAlikeInView, Cmd::SelectAlikeInProject};
constexpr CoreId editingCommands[] = {Cmd::EditType, Cmd::HideElement, Cmd::Copy, Cmd::Delete};
constexpr CoreId viewingCommands[] = {Cmd::ZoomWindow, Cmd::ZoomToFit};
/// Commands of the element under the cursor that the layout of the element menu leaves out.
constexpr CoreId viewerCommands[] = {
    Cmd::CropTop,        Cmd::CropBottom, Cmd::CropRight,           Cmd::CropLeft,
    Cmd::CropFar,        Cmd::CropNear,   Cmd::BreakCropVertically, Cmd::BreakCropHorizontally,
    Cmd::WalkthroughEdit};
/// A viewport's anchor while its saved position is edited; Activate, Save and Edit are in the element menu's layout.
constexpr CoreId viewportCommands[] = {Cmd::ViewAnchorOrigin,   Cmd::ViewAnchorCenter,      Cmd::ViewAnchorTopLeft,
                                       Cmd::ViewAnchorTopRight, Cmd::ViewAnchorBottomRight, Cmd::ViewAnchorBottomLeft};
constexpr CoreId viewCommands[] = {Cmd::ResetTarget, Cmd::DeactivateView, Cmd::FinishViewPositionEditMode,
                                   Cmd::CancelViewPositionEditMode, Cmd::PurgeViewPositions};

class ContextMenuBuilder {
public:
    ContextMenuBuilder(const CanvasInterface& canvas, const Pick* pick)
        : m_elementContext(ACommandRouter::contextOf(&canvas, pick)),
          m_systemContext(ACommandRouter::contextOf(&canvas, nullptr))
    {
        // If no element is found, both sets stay empty, and every command of the layout is then
        // tested against the system context.
        if (succeeded(ACommandRouter::lookupElement(m_elementContext)))
            ACommandRouter::lookupContextMenuCommands(m_elementContext, m_shown, m_excluded);
    }

    /// A flyout is the span between its two markers.
    Arr<PopupMenuItem> itemsOf(std::span<const ACommand> layout) const
    {
        Arr<PopupMenuItem> items;
        for (auto entry = layout.begin(); entry != layout.end(); ++entry) {
            if (entry->getType() == ACommandType::BEGIN_FLYOUT) {
                // Relies on the terminator being in the same span, as the loop steps on from it.
                const auto end = std::find(entry, layout.end(), entry->getTerminator());
                // The part between the markers is built by recursion. For begin, c1, c2, end, x
                // the flyout gets c1 and c2, and the loop goes on with x. A flyout whose commands
                // were all filtered out is dropped.
                PopupMenuItem flyout{.command = entry->transactionId(), .children = itemsOf({entry + 1, end})};
                if (!flyout.children.empty())
                    items.push_back(std::move(flyout));
                entry = end;
            } else if (entry->getType() == ACommandType::COMMAND) {
                appendCommand(items, *entry);
            } else {
                appendSeparator(items);
            }
        }
        return items;
    }

    /// Those that are enabled on the element.
    void appendEnabledOnElement(Arr<PopupMenuItem>& items, std::span<const CoreId> commands) const
    {
        // Stricter than appendCommand: a command of the element that is disabled is left out here,
        // not shown greyed.
        for (const CoreId command : commands) {
            ActionUI ui;
            if (succeeded(
                    ACommandRouter::onUpdateCommand(ACommand::fromResourceId(command), m_elementContext, &ui, true)) &&
                ui.isEnabled())
                items.push_back(itemFor(command, ui));
        }
        appendSeparator(items);
    }

    static void appendSeparator(Arr<PopupMenuItem>& items)
    {
        // A separator follows only a real item, so a group that yields nothing leaves no leading
        // or doubled line.
        if (!items.empty() && !items.back().isSeparator)
            items.push_back(PopupMenuItem::separator());
    }

    static PopupMenuItem itemFor(CoreId command, const ActionUI& ui)
    {
        return {.command = command,
                .caption = ui.caption().value_or(AString()),
                .enabled = ui.isEnabled(),
                .checked = ui.isChecked()};
    }

private:
    void appendCommand(Arr<PopupMenuItem>& items, ACommand command) const
    {
        // There are three cases. A command that the element shows is listed even when disabled;
        // one that it excludes is dropped; any other appears only if it is enabled without the
        // element. A command in both sets counts as shown.
        const bool ofElement = m_shown.contains(command);
        if (!ofElement && m_excluded.contains(command))
            return;
        ActionUI ui;
        if (succeeded(
                ACommandRouter::onUpdateCommand(command, ofElement ? m_elementContext : m_systemContext, &ui, true)) &&
            (ofElement || ui.isEnabled()))
            items.push_back(itemFor(command.transactionId(), ui));
    }

    ACommandContext m_elementContext;
    ACommandContext m_systemContext;
    Set<ACommand> m_shown;
    Set<ACommand> m_excluded;
};

// Asks ManageEditing and not the router, with neither canvas nor pick, so the element under the
// cursor is not passed to the test.
void appendEnabledCommands(Arr<PopupMenuItem>& items, std::span<const CoreId> commands)
{
    for (const CoreId command : commands) {
        if (ActionUI ui; ManageEditing::instance().updateCommand(command, &ui) && ui.isEnabled())
            items.push_back(ContextMenuBuilder::itemFor(command, ui));
    }
    ContextMenuBuilder::appendSeparator(items);
}

} // namespace

// The order of the calls is the order of the menu. The viewer commands continue the layout's last
// group unless the layout ended with a separator.
Arr<PopupMenuItem> buildContextMenu(const CanvasInterface& canvas, const Pick* pick)
{
    Arr<PopupMenuItem> items;
    appendEnabledCommands(items, leadingCommands);
    const ContextMenuBuilder builder(canvas, pick);
    // The list is a temporary that lives as long as the loop, so its items, with their children,
    // can be moved out.
    for (PopupMenuItem& item : builder.itemsOf(ContextMenuLayout::elementMenu().commands()))
        items.push_back(std::move(item));
    builder.appendEnabledOnElement(items, viewerCommands);
    builder.appendEnabledOnElement(items, viewportCommands);
    appendEnabledCommands(items, viewCommands);
    appendEnabledCommands(items, selectingCommands);
    appendEnabledCommands(items, editingCommands);
    appendEnabledCommands(items, viewingCommands);
    return items;
}

} // namespace tlv
