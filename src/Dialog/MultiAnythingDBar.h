#pragma once

#include "ShellMFC/Dialogs/ADialogBar.h"

namespace tlv {

/// The option bar of a tool that acts once or repeatedly: one check box, bound to a flag of the tool's.
/// Holding Ctrl overrides the choice for the moment, by forcing it on or, with `invertOnOverride`, by inverting it.
class MultiAnythingDBar : public ADialogBar {
public:
    /// `multiple` may be null, and must else outlive the bar. An empty `label` keeps the layout's text.
    MultiAnythingDBar(const ResourceId& layout, ControlId checkBox, bool* multiple, bool invertOnOverride,
                      const ResourceId& label = {});
    ~MultiAnythingDBar() override;

    /// The choice with the override applied.
    bool usingMultipleNow() const;
    /// Holds until the controls are next updated.
    void setOverriden(bool overridden) { m_overridden = overridden; }

protected:
    /// The choice without the override.
    bool choice() const { return m_choice; }
    /// Follows each click of the check box.
    virtual void savePermSettings() {}

    void doDataExchange(DataExchange& exchange) override;
    bool onControl(ControlId id) override;
    void onUpdateControls() override;

private:
    void tellCaller() const;

    ControlId m_checkBox;
    bool* m_callersChoice;
    bool m_choice;
    bool m_overridden = false;
    bool m_invertOnOverride;
    ResourceId m_label;
};

} // namespace tlv
