#pragma once

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

/// A type of text note, tag or grid, as its category says.
class AnnotationType : public ElementType {
    TLV_RUNTIME_CLASS(AnnotationType, ElementType);

public:
    static constexpr double defaultTextSize = millimeters(2.5);

    AnnotationType() = default;
    AnnotationType(ElementId category, const AString& familyName, const AString& name, double textSize);

    /// The height of capitals on paper.
    double getTextSize() const { return m_textSize; }
    void setTextSize(double size) { modify(m_textSize, size); }

    /// The height in the model of the text of `annotation`, at the scale of `view`.
    static double textHeightOf(const Element& annotation, const DBView& view);

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    double m_textSize = defaultTextSize;
};

/// `point` lifted to the height at which a flat view draws its annotation.
XYZ onAnnotationPlane(const XYZ& point, const DBView& view);

} // namespace tlv
