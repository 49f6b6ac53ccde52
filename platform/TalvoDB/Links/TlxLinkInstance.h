#pragma once

#include "ShapeKit/Trf.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;
class Pick;
class TlxLinkSymbol;

/// A placed `TlxLinkSymbol`: the linked model, shown in the host through the instance's transform. It moves, turns
/// and is deleted like any element; the linked model's own elements are read-only.
class TlxLinkInstance final : public Element {
    TLV_RUNTIME_CLASS(TlxLinkInstance, Element);

public:
    TlxLinkInstance() = default;
    TlxLinkInstance(const TlxLinkSymbol& symbol, const XYZ& position, double rotation = 0);

    const TlxLinkSymbol* getSymbol() const;

    /// The element of the loaded linked model that `pick`, made in the host, names; null for any other pick.
    static const Element* getLinkedElement(const ADocument& host, const Pick& pick);

    /// From the linked model's coordinates to the host's.
    Trf getTransform() const;
    double getRotation() const { return m_rotation; }

    std::shared_ptr<const GRep> getGRep() const override;
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override { return m_position; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    void visitFields(FieldVisitor& visit) override;

private:
    std::shared_ptr<const GRep> placed(const DBView* view) const;

    XYZ m_position;
    double m_rotation = 0;
};

} // namespace tlv
