#pragma once

#include "ACommandImpl.h"
#include "Bedrock/Core/Containers.h"

#include <span>

namespace tlv {

/// The order and nesting of a context menu: groups hold commands and flyouts, and flyouts hold groups.
/// To build a menu, walk `commands` and keep those that `ACommandRouter::lookupContextMenuCommands` reports.
class ContextMenuLayout {
public:
    struct Entry {
        static constexpr int noId = -1;

        constexpr Entry(int commandId) : kind(ACommandType::COMMAND), id(commandId) {}
        constexpr Entry(ACommandType entryKind, int commandId = noId) : kind(entryKind), id(commandId) {}

        ACommandType kind;
        int id;
    };

    /// A misplaced entry gives a debug warning, opens and closes nothing, and cannot be found.
    explicit ContextMenuLayout(std::span<const Entry> entries);

    /// The layout of the menu that opens over elements.
    static const ContextMenuLayout& elementMenu();

    /// Every entry in order, the markers of groups and flyouts included.
    const Arr<ACommand>& commands() const { return m_commands; }
    /// The command or flyout with this id, else the null command.
    ACommand find(CoreId id) const;

private:
    void append(const Entry& entry);
    const char* objectionTo(const Entry& entry) const;
    ACommand innermost() const;

    OwnerArr<RichCommandImpl> m_descriptors;
    Arr<ACommand> m_commands;
    Map<CoreId, ACommand> m_byId;
    Arr<RichCommandImpl*> m_open;
};

} // namespace tlv
