/*
 * Keeps the started commands in one list, latest at the front, and posts a chosen one again
 * through `ManageEditing`.
 */
#include "CommandHistory.h"

#include "ManageEditing.h"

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

bool CommandHistory::repeatCommand(int position) const
{
    ManageEditing& editing = ManageEditing::instance();
    // Positions count from 1, so position 1 reads index 0. An empty history fails the upper bound
    // before any element is read.
    if (position < 1 || position > std::ssize(m_commands) || !editing.isCommandEnabled(m_commands[position - 1]))
        return false;
    editing.postCommand(m_commands[position - 1]);
    return true;
}

CommandHistory& getCommandHistory()
{
    static CommandHistory history;
    return history;
}

} // namespace tlv
