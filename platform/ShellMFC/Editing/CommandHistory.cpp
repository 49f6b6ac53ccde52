#include "CommandHistory.h"

namespace tlv {

CoreId CommandHistory::getLastCommand() const
{
    return m_commands.empty() ? CoreId() : m_commands.front();
}

void CommandHistory::bringCommandToTop(CoreId command)
{
    std::erase(m_commands, command);
    m_commands.insert(m_commands.begin(), command);
}

CommandHistory& getCommandHistory()
{
    static CommandHistory history;
    return history;
}

} // namespace tlv
