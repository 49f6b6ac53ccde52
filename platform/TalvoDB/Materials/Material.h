#pragma once

#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GStyle.h"
#include "TalvoDB/Materials/RenderingAsset.h"

namespace tlv {

class FieldVisitor;

/// What a surface or a body is made of: its name, how it is classed and found, how it looks drawn and rendered, and
/// its structural properties by the property set it refers to. A value; `MaterialElem` keeps one in a document.
class Material {
public:
    Material() = default;
    explicit Material(AString name) : m_name(std::move(name)) {}

    const AString& getName() const { return m_name; }
    void setName(const AString& name) { m_name = name; }
    const AString& getMaterialClass() const { return m_materialClass; }
    void setMaterialClass(const AString& materialClass) { m_materialClass = materialClass; }
    /// Words to find it by, separated as the user likes.
    const AString& getKeywords() const { return m_keywords; }
    void setKeywords(const AString& keywords) { m_keywords = keywords; }

    const RenderingAsset& getRenderingAsset_() const { return m_renderingAsset; }
    void setRenderingAsset_(const RenderingAsset& asset) { m_renderingAsset = asset; }
    /// The property-set element that gives its structural behaviour; none by default.
    ElementId getStructuralPropertySetId_() const { return m_structuralPropertySetId; }
    void setStructuralPropertySetId_(ElementId id) { m_structuralPropertySetId = id; }

    Color getColor() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// From 0, opaque, to 1, clear.
    double getTransparency() const { return m_transparency; }
    void setTransparency(double transparency) { m_transparency = transparency; }
    /// The tile pattern drawn on its surfaces; none by default.
    ElementId getSurfacePatternId() const { return m_surfacePatternId; }
    void setSurfacePatternId(ElementId id) { m_surfacePatternId = id; }

    Material clone() const { return *this; }
    Material clone(const AString& newName) const;
    void assign_(const Material& other) { *this = other; }

    bool operator==(const Material&) const = default;
    void visitFields(FieldVisitor& visit);

private:
    AString m_name;
    AString m_materialClass;
    AString m_keywords;
    RenderingAsset m_renderingAsset;
    ElementId m_structuralPropertySetId;
    Color m_color = Color::rgb(0x808080);
    double m_transparency = 0;
    ElementId m_surfacePatternId;
};

/// Makes a material from another with some of its properties changed.
class MaterialBuilder {
public:
    explicit MaterialBuilder(const Material& from) : m_material(from) {}

    MaterialBuilder& setMaterialClass(const AString& materialClass)
    {
        m_material.setMaterialClass(materialClass);
        return *this;
    }
    MaterialBuilder& setRenderingAsset(const RenderingAsset& asset)
    {
        m_material.setRenderingAsset_(asset);
        return *this;
    }
    Material build() const { return m_material; }

private:
    Material m_material;
};

} // namespace tlv
