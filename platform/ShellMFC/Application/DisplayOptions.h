#pragma once

/// What the user has chosen to see in every view, kept in the profile's section "Graphics".
namespace tlv::DisplayOptions {

/// Whether a selected element of a shared model shows the control that makes it editable.
bool getShowMakeElementEditableControls();
void setShowMakeElementEditableControls(bool show);

/// Whether the status bar offers the worksets of a shared model, and the design options.
bool getShowWorksetOnStatusBar();
void setShowWorksetOnStatusBar(bool show);
bool getShowDesignOptionOnStatusBar();
void setShowDesignOptionOnStatusBar(bool show);

} // namespace tlv::DisplayOptions
