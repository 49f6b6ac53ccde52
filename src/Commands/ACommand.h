#pragma once

#include "Bedrock/Resources/CoreId.h"

#include <compare>

namespace tlv {

class ACommandImpl;

enum class ACommandType {
    NONE,     ///< The null command and the wildcard.
    RESOURCE, ///< A plain command.
    COMMAND,  ///< An entry of the element context menu.
    BEGIN_GROUP,
    END_GROUP,
    BEGIN_FLYOUT,
    END_FLYOUT,
};

/// A command: a handle on the one descriptor of its id, valid for as long as the library is loaded.
/// Commands are ordered arbitrarily, but the same way throughout a run.
class ACommand {
public:
    /// The null command.
    ACommand() = default;
    explicit ACommand(const ACommandImpl* descriptor) : m_descriptor(descriptor) {}

    static ACommand fromResourceId(const CoreId& id);
    /// A handler registered under the wildcard is offered every command for its element class.
    static ACommand wildcard();

    bool valid() const { return m_descriptor != nullptr; }
    /// The command's id, which also names its transaction.
    const CoreId& transactionId() const;
    ACommandType getType() const;
    /// The context-menu group or flyout that holds this command.
    ACommand getParent() const;
    /// The marker that ends this group or flyout.
    ACommand getTerminator() const;

    friend bool operator==(ACommand, ACommand) = default;
    friend std::strong_ordering operator<=>(ACommand a, ACommand b)
    {
        return std::compare_three_way()(a.m_descriptor, b.m_descriptor);
    }

private:
    const ACommandImpl* m_descriptor = nullptr;
};

} // namespace tlv
