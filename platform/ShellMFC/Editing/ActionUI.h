#pragma once

#include "Bedrock/Text/AString.h"

#include <optional>

namespace tlv {

/// How a command's menu item, button or bar control should look, as filled in by whoever serves the command.
class ActionUI {
public:
    void enable(bool enabled = true) { m_enabled = enabled; }
    void setCheck(bool checked = true) { m_checked = checked; }
    /// Replaces the item's usual caption.
    void modifyMenu(const AString& caption) { m_caption = caption; }

    /// False until somebody enables the item.
    bool isEnabled() const { return m_enabled.value_or(false); }
    /// True only when somebody has disabled the item.
    bool isDisabled() const { return m_enabled == false; }
    bool isCheckable() const { return m_checked.has_value(); }
    bool isChecked() const { return m_checked.value_or(false); }
    const std::optional<AString>& caption() const { return m_caption; }

private:
    std::optional<bool> m_enabled;
    std::optional<bool> m_checked;
    std::optional<AString> m_caption;
};

} // namespace tlv
