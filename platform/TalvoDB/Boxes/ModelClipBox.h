#pragma once

#include "TalvoDB/Boxes/BoxBase.h"

namespace tlv {

/// Cuts away, in the 3D view that owns it, all of the model that lies outside it.
class ModelClipBox : public BoxBase {
    TLV_RUNTIME_CLASS(ModelClipBox, BoxBase);

public:
    static ElementId getCategoryIdStatic();
    /// Null for a view that is not clipped.
    static const ModelClipBox* findIn(const DBView& view);

    explicit ModelClipBox(ElementId view = {}, const Outline& bounds = {});

    /// Their normals point into the box.
    Arr<Plane> getClipPlanes() const;

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
};

} // namespace tlv
