#pragma once

#include "ACommand.h"

namespace tlv {

/// What an `ACommand` stands for. The base itself describes the wildcard.
class ACommandImpl {
public:
    virtual ~ACommandImpl() = default;

    virtual const CoreId& transactionId() const;
    virtual ACommand getParent() const { return {}; }
    virtual ACommand getTerminator() const { return {}; }
    virtual ACommandType getType() const { return ACommandType::NONE; }
};

/// A command that is no more than its id.
class ResourceCommandImpl final : public ACommandImpl {
public:
    explicit ResourceCommandImpl(CoreId id) : m_id(id) {}

    const CoreId& transactionId() const override { return m_id; }
    ACommandType getType() const override { return ACommandType::RESOURCE; }

private:
    CoreId m_id;
};

/// A command, or the beginning or end of a group or flyout, with its place in a `ContextMenuLayout`.
class RichCommandImpl final : public ACommandImpl {
public:
    RichCommandImpl(ACommandType kind, CoreId id, ACommand parent) : m_id(id), m_kind(kind), m_parent(parent) {}

    const CoreId& transactionId() const override { return m_id; }
    ACommand getParent() const override { return m_parent; }
    ACommand getTerminator() const override { return m_terminator; }
    ACommandType getType() const override { return m_kind; }

private:
    friend class ContextMenuLayout;

    CoreId m_id;
    ACommandType m_kind;
    ACommand m_parent;
    ACommand m_terminator;
};

} // namespace tlv
