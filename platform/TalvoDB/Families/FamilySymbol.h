#pragma once

#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Families/FamilyShape.h"

namespace tlv {

/// A type of door, window, furniture or other component. All its instances share one copy of its graphics.
class FamilySymbol : public ElementType {
    TLV_RUNTIME_CLASS(FamilySymbol, ElementType);

public:
    struct Graphics {
        GNodePtr model;
        GNodePtr plan;
    };

    FamilySymbol() = default;
    FamilySymbol(ElementId category, const AString& familyName, const AString& name, const FamilyShape& shape);

    const FamilyShape& getShape() const { return m_shape; }

    double getWidth() const { return m_shape.width; }
    void setWidth(double width) { modify(m_shape.width, width); }
    double getDepth() const { return m_shape.depth; }
    void setDepth(double depth) { modify(m_shape.depth, depth); }
    double getHeight() const { return m_shape.height; }
    void setHeight(double height) { modify(m_shape.height, height); }

    /// The graphics of the shape at `depth`, which for a door or window is the thickness of its wall.
    const Graphics& getGraphics(double depth) const;

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    FamilyShape m_shape;
    mutable FamilyShape m_cachedShape;
    mutable Map<double, Graphics> m_graphicsByDepth;
};

} // namespace tlv
