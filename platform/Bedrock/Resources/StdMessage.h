#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// A message for the user, made where there is no user interface: a text resource and a detail to go below it.
class StdMessage {
public:
    StdMessage() = default;
    explicit StdMessage(const ResourceId& id, AString detail = {}) : m_id(id), m_detail(std::move(detail)) {}

    const ResourceId& getResourceId() const { return m_id; }
    void setDetail(AString detail) { m_detail = std::move(detail); }

    /// Empty for a message with neither resource nor detail.
    AString getText() const
    {
        const AString text = m_id.isValid() ? AString::loadString(m_id) : AString();
        return text.empty() || m_detail.empty() ? text + m_detail : text + "\n\n" + m_detail;
    }

private:
    ResourceId m_id;
    AString m_detail;
};

} // namespace tlv
