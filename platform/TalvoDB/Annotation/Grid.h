#pragma once

#include "ShapeKit/Curves.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// A line of the building's grid. Every plan shows it, with its name in a bubble at its end.
class Grid : public Element {
    TLV_RUNTIME_CLASS(Grid, Element);

public:
    explicit Grid(ElementId type = {}, const AString& name = {}, const Segment& line = {{}, XYZ::basisX()});

    const Segment& getLine() const { return m_line; }

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;
    std::optional<XYZ> getLocation() const override { return m_line.evaluate(0.5); }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Segment m_line;
};

} // namespace tlv
