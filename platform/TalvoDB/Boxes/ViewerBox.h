#pragma once

#include "TalvoDB/Boxes/BoxBase.h"

namespace tlv {

/// The box that stands for what a viewer sees. It is deleted with the viewer.
class ViewerBox : public BoxBase {
    TLV_RUNTIME_CLASS(ViewerBox, BoxBase);

public:
    explicit ViewerBox(ElementId viewer = {}, const Outline& bounds = {}) : BoxBase(bounds), m_viewerId(viewer) {}

    ElementId getViewerId() const { return m_viewerId; }
    bool canRotate() const override { return false; }

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_viewerId;
};

} // namespace tlv
