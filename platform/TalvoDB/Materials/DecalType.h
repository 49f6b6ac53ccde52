#pragma once

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Resources/ExternalResourceHolder.h"

namespace tlv {

/// A picture that renderings lay on a surface: its image file, and the size in which it is laid.
class DecalType final : public ElementType, public ExternalResourceHolder {
    TLV_RUNTIME_CLASS(DecalType, ElementType);

public:
    static constexpr double defaultSide = meters(1);

    explicit DecalType(const AString& name = {});

    /// The image, a `DecalImage` resource; invalid while none is chosen.
    const ExternalResourceReference& getDecalImage() const { return m_image; }
    void setDecalImage(const ExternalResourceReference& image) { modify(m_image, image); }
    /// The image's file as the user knows it; empty while none is chosen.
    AString getImagePath() const { return m_image.getPathForUser(); }

    double getWidth() const { return m_width; }
    void setWidth(double width) { modify(m_width, width); }
    double getHeight() const { return m_height; }
    void setHeight(double height) { modify(m_height, height); }

    ExternalResourceReferenceMap getExternalResourceReferences() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ExternalResourceReference m_image;
    double m_width = defaultSide;
    double m_height = defaultSide;
};

} // namespace tlv
