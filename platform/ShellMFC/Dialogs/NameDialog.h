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

    /// What the journal keeps of the typed name, in place of the name itself; for names that hold secrets. Then the
    /// journal keeps no keystrokes, only what `shown` makes of the name as it was confirmed.
    void setJournaledAs(std::function<AString(const AString&)> shown) { m_journaledAs = std::move(shown); }

private:
    void onInitDialog() override;
    void doDataExchange(DataExchange& exchange) override;
    void onUpdateControls() override;
    std::optional<Arr<AString>> journaledValues(const AString& controlName, const Arr<AString>& values) const override;

    ResourceId m_title;
    AString m_titleText;
    AString m_name;
    AString m_label;
    Arr<AString> m_choices;
    std::function<bool(char16_t)> m_filter;
    std::function<AString(const AString&)> m_journaledAs;
    mutable bool m_recordingConfirmedName = false;
};

} // namespace tlv
