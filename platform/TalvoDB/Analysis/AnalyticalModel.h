#pragma once

#include "ShapeKit/Curves.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

class ADocument;
class Wall;

/// The analytical stand-in of a physical element: for a wall, its axis. It follows the wall and dies with it.
class AnalyticalModel : public Element {
    TLV_RUNTIME_CLASS(AnalyticalModel, Element);

public:
    explicit AnalyticalModel(ElementId physical = {});

    /// The physical element.
    ElementId getElementId_() const { return m_physical; }
    const Segment& getAxis() const { return m_axis; }

    Err regenerate() override;
    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    void visitFields(FieldVisitor& visit) override;

    /// Adds the analytical model of a wall. Needs a transaction.
    static AnalyticalModel& addForWall(ADocument& document, const Wall& wall);

private:
    ElementId m_physical;
    Segment m_axis;
};

} // namespace tlv
