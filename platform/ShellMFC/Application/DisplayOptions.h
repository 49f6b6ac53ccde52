#pragma once

/// What the user has chosen to see in every view, kept in the profile's section "Graphics".
namespace tlv::DisplayOptions {

/// Whether a selected element of a shared model shows the control that makes it editable.
bool getShowMakeElementEditableControls();
void setShowMakeElementEditableControls(bool show);

} // namespace tlv::DisplayOptions
