#pragma once

#include "MultiAnythingDBar.h"
#include "OffsetDBarHelper.h"

namespace tlv {

/// The option bar of the Offset tool: graphical or numerical, the distance, and whether to copy, which Ctrl inverts.
class OffsetToolDBar : public MultiAnythingDBar {
public:
    /// The bar keeps the caller's variables up to date; `copy` and `graphicalMode` may be null.
    /// With `rememberInOptions` it keeps the modify options up to date too.
    OffsetToolDBar(ADocument* document, double* offset, AllowedValues allowed, bool* copy, bool* graphicalMode,
                   bool rememberInOptions);

    /// False until the bar has been created.
    bool isInGraphMode() const { return m_mode == Graphical; }
    void setInGraphMode(bool graphical);
    void setOffset(double offset);
    Err commitEditBoxes(bool showError) override { return m_helper.applyEditBox(showError); }

protected:
    void doDataExchange(DataExchange& exchange) override;
    bool onControl(ControlId id) override;
    void onUpdateControls() override;
    void savePermSettings() override;
    const ControlCoreIdMap& getControlCoreIdMap() const override;

private:
    /// The position of the radio button.
    enum Mode { NotLoaded = -1, Graphical, Numerical };

    void saveGraphicsMode(bool graphical);

    int m_mode = NotLoaded;
    bool* m_callersGraphicalMode;
    OffsetDBarHelper m_helper;
    bool m_rememberInOptions;
};

} // namespace tlv
