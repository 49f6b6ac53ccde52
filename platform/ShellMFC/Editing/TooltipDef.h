#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// The tooltip that an editor wants beside the resting cursor. Without a text of its own the status prompt is shown
/// instead, unless the tooltip is suppressible.
class TooltipDef {
public:
    bool hasTooltip() const { return !m_text.empty(); }
    const AString& getTooltip() const { return m_text; }
    void setTooltip(const AString& text) { m_text = text; }

    bool isSuppressible() const { return m_suppressible; }
    void setSuppressible(bool suppressible) { m_suppressible = suppressible; }

private:
    AString m_text;
    bool m_suppressible = true;
};

} // namespace tlv
