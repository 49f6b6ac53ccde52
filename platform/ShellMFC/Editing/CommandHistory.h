#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

/// The commands that most recently started a tool, latest first and each only once.
class CommandHistory {
public:
    /// `CoreId()` while the history is empty.
    CoreId getLastCommand() const;
    void bringCommandToTop(CoreId command);

    const Arr<CoreId>& commands() const { return m_commands; }
    bool hasValidCommand() const { return !m_commands.empty(); }

    /// Has the command run once the current one is over. False when there is none, or it is disabled now.
    bool repeatLastCommand() const { return repeatCommand(1); }

private:
    friend class RecentCommandsHandler;

    /// The latest command is at position 1.
    bool repeatCommand(int position) const;

    Arr<CoreId> m_commands;
};

CommandHistory& getCommandHistory();

} // namespace tlv
