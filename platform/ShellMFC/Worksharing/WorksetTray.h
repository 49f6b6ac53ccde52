#pragma once

#include "Bedrock/Events/Signal.h"

namespace tlv {

/// The part of the status bar that shows the active workset and what the central model is doing. The host draws it;
/// commands tell it what changed.
class WorksetTray {
public:
    /// Whether the central model is busy with this copy, as the cloud's indicator shows it.
    void updateModelStatus(bool active);
    bool modelStatus() const { return m_active; }

    /// Raised when anything it shows may have changed.
    Signal<> changed;

private:
    bool m_active = false;
};

/// Null while there is no main window.
WorksetTray* getWorksetTray();

} // namespace tlv
