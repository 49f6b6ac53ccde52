#pragma once

#include "ShapeKit/Outline.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Links/HostOrLinkElementId.h"

namespace tlv {

class FamilySymbol;
class Wall;

/// A placed `FamilySymbol`. It either stands freely on a level, or sits in a wall, which it cuts and follows.
class FamilyInstance : public Element {
    TLV_RUNTIME_CLASS(FamilyInstance, Element);

public:
    FamilyInstance() = default;
    /// The z of `position` is the offset from the level; `rotation` is counter-clockwise.
    FamilyInstance(const FamilySymbol& symbol, ElementId level, const XYZ& position, double rotation = 0);
    /// `distance` runs from the start of the wall to the middle of the opening.
    FamilyInstance(const FamilySymbol& symbol, const Wall& host, double distance, double sillHeight = 0);

    const FamilySymbol* getSymbol() const;
    const Wall* getHostWall() const;

    /// What it was placed on: a floor of a linked model, named through the link instance that shows it; by default
    /// none. It stays where it was put whether that model is loaded or not.
    HostOrLinkElementId getLinkHost() const { return {m_linkHostInstance, {m_linkHostElement}}; }
    void setLinkHost(const HostOrLinkElementId& host);

    /// From the symbol's coordinates to the model's.
    Trf getPlacement() const;

    /// Above the level, or above the foot of the host.
    double getBaseOffset() const { return m_position.z; }
    void setBaseOffset(double offset) { modify(m_position.z, offset); }

    double getRotation() const { return m_rotation; }
    void setRotation(double rotation) { modify(m_rotation, rotation); }

    /// Never so near an end that the opening would leave the wall.
    double getDistanceAlongHost() const;
    void setDistanceAlongHost(double distance) { modify(m_position.x, distance); }
    /// Moves it along its host by that much from where it stands, even where the host no longer holds it.
    void shiftAlongHost(double distance) { modify(m_position.x, m_position.x + distance); }

    bool isHandFlipped() const { return m_handFlipped; }
    void setHandFlipped(bool flipped) { modify(m_handFlipped, flipped); }
    bool isFacingFlipped() const { return m_facingFlipped; }
    void setFacingFlipped(bool flipped) { modify(m_facingFlipped, flipped); }

    /// What it cuts from its wall, with x along the wall and y up from its foot.
    Outline getOpening() const;
    /// Whether its wall is long enough for it where it was put. One that is not is drawn pushed back into the wall.
    bool fitsInHost() const;

    std::shared_ptr<const GRep> getGRep() const override;
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override { return getPlacement().origin; }

    bool canBeMoved() const override { return true; }
    /// In a wall it only slides along.
    void transform(const Trf& trf) override;

    Err regenerate() override;
    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    double getDepth(const FamilySymbol& symbol) const;
    double keptWithinHost(double distance) const;

    XYZ m_position; ///< In the frame of the host wall, if there is one.
    double m_rotation = 0;
    bool m_handFlipped = false;
    bool m_facingFlipped = false;
    ElementId m_linkHostInstance;
    ElementId m_linkHostElement; ///< In the linked model.
};

} // namespace tlv
