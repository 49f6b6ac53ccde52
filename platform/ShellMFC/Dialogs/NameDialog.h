#pragma once

#include "ShellMFC/Dialogs/ADialog.h"

namespace tlv {

/// Asks for a name, which may also be taken from a list. OK is disabled until the name is well-formed.
class NameDialog final : public ADialog {
public:
    NameDialog(const ResourceId& title, AString name);

    void setLabel(AString label) { m_label = std::move(label); }
    /// A title of the caller's own, in place of the one of the resources.
    void setTitleText(AString title) { m_titleText = std::move(title); }
    void setChoices(Arr<AString> choices) { m_choices = std::move(choices); }
    /// Which characters the name may hold, in place of the rule for the names of elements.
    void setCharFilter(std::function<bool(char16_t)> filter) { m_filter = std::move(filter); }

    AString name() const { return m_name.trimmed(); }

private:
    void onInitDialog() override;
    void doDataExchange(DataExchange& exchange) override;
    void onUpdateControls() override;

    ResourceId m_title;
    AString m_titleText;
    AString m_name;
    AString m_label;
    Arr<AString> m_choices;
    std::function<bool(char16_t)> m_filter;
};

} // namespace tlv
