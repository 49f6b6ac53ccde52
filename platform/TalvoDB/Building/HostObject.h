#pragma once

#include "TalvoDB/Building/HostType.h"

namespace tlv {

struct Finish;
struct Geometry;
struct Outline;
struct PlanRange;

/// A wall, floor or roof: one solid, built as its `HostType` says, at an offset from its level.
class HostObject : public Element {
    TLV_RUNTIME_CLASS(HostObject, Element);

public:
    /// That of its type; a plain one when it has none.
    Construction getConstruction() const;

    double getBaseOffset() const { return m_baseOffset; }
    void setBaseOffset(double offset) { modify(m_baseOffset, offset); }
    double getBaseElevation() const;

    virtual Geometry createSolid() const = 0;
    double getVolume() const;

    std::shared_ptr<const GRep> getGRep() const override;
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;

    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) final;

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

protected:
    HostObject(ElementId category, ElementId type, ElementId level);

    /// Moves the points, all at z = 0, that place the element in plan.
    virtual void transformFootprint(const Trf& flat) = 0;

    /// The direction across the boards or seams of the surface.
    virtual XYZ getJointNormal() const = 0;

    virtual bool showsIn(const PlanRange& range, const Outline& solid) const;

private:
    Finish getFinish() const;

    double m_baseOffset = 0;
};

/// What is left of a rigid motion when it is seen from above: it keeps the plane z = 0.
Trf flattened(const Trf& trf);

} // namespace tlv
