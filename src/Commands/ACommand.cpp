#include "ACommand.h"

#include "ContextMenuLayout.h"

namespace tlv {
namespace {

constexpr CoreId noCommandId;

} // namespace

const CoreId& ACommandImpl::transactionId() const
{
    return noCommandId;
}

ACommand ACommand::fromResourceId(const CoreId& id)
{
    if (const ACommand menuEntry = ContextMenuLayout::elementMenu().find(id); menuEntry.valid())
        return menuEntry;
    static Map<CoreId, ResourceCommandImpl> descriptors;
    return ACommand(&descriptors.try_emplace(id, id).first->second);
}

ACommand ACommand::wildcard()
{
    static const ACommandImpl descriptor;
    return ACommand(&descriptor);
}

const CoreId& ACommand::transactionId() const
{
    return valid() ? m_descriptor->transactionId() : noCommandId;
}

ACommandType ACommand::getType() const
{
    return valid() ? m_descriptor->getType() : ACommandType::NONE;
}

ACommand ACommand::getParent() const
{
    return valid() ? m_descriptor->getParent() : ACommand();
}

ACommand ACommand::getTerminator() const
{
    return valid() ? m_descriptor->getTerminator() : ACommand();
}

} // namespace tlv
