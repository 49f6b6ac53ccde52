#pragma once

#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Navigation/DynViewMode.h"

namespace tlv {

/// The controls of the dynamic view tool: a button for each mode that the view allows, and buttons for single steps.
class DynViewDialog final : public ADialogBar {
public:
    /// The tool, as its dialog sees it.
    class Listener {
    public:
        virtual void setMode(DynViewMode mode) = 0;
        virtual void onDlgDirectionButton(DynViewDirection direction) = 0;
        /// Ends the tool, and with it the dialog.
        virtual void onDlgCancelled() = 0;
        virtual void saveTempDBViewChanges() = 0;
        virtual void resetTempDBViewChanges() = 0;

    protected:
        ~Listener() = default;
    };

    struct ViewTraits {
        bool rotationAllowed = false;
        bool perspective = false;
        bool cropped = false;
        bool walkthrough = false;
    };

    struct ModifierModes {
        DynViewMode control;
        DynViewMode shift;
        DynViewMode plain;
    };

    DynViewDialog(Listener& listener, const ViewTraits& traits);

    DynViewMode getMode() const { return m_mode; }
    void setMode(DynViewMode mode);
    DynViewMode getNextMode() const;
    /// A modifier key changes the mode only while it is held.
    ModifierModes getModifierModes() const;
    void onEditorAborted() { hideBar(); }

private:
    bool onControl(ControlId id) override;
    void onUpdateControls() override;
    bool offers(DynViewMode mode) const;

    Listener& m_listener;
    ViewTraits m_traits;
    DynViewMode m_mode = DynViewMode::Pan;
    DynViewMode m_chosenMode = DynViewMode::Pan;
};

} // namespace tlv
