#pragma once

#include "TalvoDB/Controls/ControlElem.h"

namespace tlv {

class Viewer3d;
struct WalkthroughPath;

/// A control on a walkthrough's path: the camera at the active frame, its target, or one key point. Pressing it runs
/// the command that drags it.
class WalkthroughControl : public ControlElem {
    TLV_RUNTIME_CLASS(WalkthroughControl, ControlElem);

public:
    enum class Kind { Camera, Target, KeyPoint };

    WalkthroughControl(const Viewer3d& viewer, Kind kind, int keyPointIndex = -1);

    ElementId getViewerId() const { return getControlledId(); }
    Kind getKind() const { return m_kind; }
    /// -1 unless the control stands for a key point.
    int getKeyPointIndex() const { return m_keyPointIndex; }

    std::optional<XYZ> getOrigin() const override;

private:
    const WalkthroughPath* path() const;

    Kind m_kind;
    int m_keyPointIndex;
};

} // namespace tlv
