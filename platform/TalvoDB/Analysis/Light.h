#pragma once

#include "ShapeKit/XYZ.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;

/// A point light, shown in model views as a small marker.
class Light : public Element {
    TLV_RUNTIME_CLASS(Light, Element);

public:
    explicit Light(const XYZ& position = {});

    const XYZ& getPosition() const { return m_position; }
    std::optional<XYZ> getLocation() const override { return m_position; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    XYZ m_position;
};

/// Adds a light at `position`. Needs a transaction.
Light& makeNewLightElement(ADocument& document, const XYZ& position);

} // namespace tlv
