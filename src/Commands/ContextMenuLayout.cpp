/*
 * Turns a flat list of entries into commands linked to their containers. Each entry takes the
 * innermost open container as its parent; an accepted beginning is then pushed on `m_open`, and
 * its end pops it. The stack matters only during construction, after which lookups go through
 * `m_byId`.
 */
#include "ContextMenuLayout.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

ContextMenuLayout::ContextMenuLayout(std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        append(entry);
    if (!m_open.empty())
        dbgWarn("Improper Context Menu nesting: BEGIN_GROUPs don't all have matching END_GROUPs");
}

ACommand ContextMenuLayout::find(CoreId id) const
{
    const ACommand* command = findValue(m_byId, id);
    return command ? *command : ACommand();
}

ACommand ContextMenuLayout::innermost() const
{
    return m_open.empty() ? ACommand() : ACommand(m_open.back());
}

void ContextMenuLayout::append(const Entry& entry)
{
    using enum ACommandType;
    const CoreId id(entry.id);
    // The descriptor is made before the entry is tested, so a misplaced entry still keeps its
    // place in `commands()`. An end marker gets the container it closes as its parent, since the
    // pop comes later.
    RichCommandImpl* descriptor =
        m_descriptors.emplace_back(std::make_unique<RichCommandImpl>(entry.kind, id, innermost())).get();
    const ACommand command = m_commands.emplace_back(descriptor);

    if (const char* objection = objectionTo(entry)) {
        dbgWarn(objection);
        return;
    }
    // Returns before the id is recorded: a flyout's end repeats the id of its beginning and would
    // be reported as a duplicate.
    if (entry.kind == END_GROUP || entry.kind == END_FLYOUT) {
        m_open.back()->m_terminator = command;
        m_open.pop_back();
        return;
    }
    if (entry.kind == BEGIN_GROUP || entry.kind == BEGIN_FLYOUT)
        m_open.push_back(descriptor);
    // `emplace` keeps the first command under an id, so `find` goes on returning that one after a
    // duplicate.
    if (id.isValid() && !m_byId.emplace(id, command).second)
        dbgWarn(
            AString::format("Context menu command/flyout %d (%s) created multiple times.", id, id.getCoreDescriptor()));
}

const char* ContextMenuLayout::objectionTo(const Entry& entry) const
{
    using enum ACommandType;
    const CoreId id(entry.id);
    const ACommandType container = innermost().getType();
    const bool marksGroup = entry.kind == BEGIN_GROUP || entry.kind == END_GROUP;

    if (entry.kind == RESOURCE)
        return "Rich commands must be ordered";
    if (marksGroup && id.isValid())
        return "Context menu groups can't have command IDs";
    if (!marksGroup && !id.isValid())
        return "Everything but context menu groups need a command ID";
    if ((entry.kind == COMMAND || entry.kind == BEGIN_FLYOUT) && container != BEGIN_GROUP)
        return "Context menu flyouts and commands must be within other groups";
    if (entry.kind == BEGIN_GROUP && container == BEGIN_GROUP)
        return "Context menu groups cannot be within other groups";
    // Comparing ids is enough for a flyout's end, as an open group carries no valid id to match.
    if ((entry.kind == END_GROUP && container != BEGIN_GROUP) ||
        (entry.kind == END_FLYOUT && innermost().transactionId() != id))
        return "Improper Context Menu nesting: group/flyout ended without matching beginning";
    return nullptr;
}

} // namespace tlv
