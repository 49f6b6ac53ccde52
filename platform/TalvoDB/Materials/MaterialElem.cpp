/*
 * Implements the Material value and the element that keeps one in a document. The element's name
 * is a second copy of the material's name, so the constructor and setMaterial_() set both
 * together.
 */
#include "MaterialElem.h"

#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<MaterialElem> materialElemFactory;

} // namespace

void Material::visitFields(FieldVisitor& visit)
{
    visit("name", m_name);
    visit("class", m_materialClass);
    visit("keywords", m_keywords);
    visit("renderingAsset", m_renderingAsset);
    visit("structuralPropertySet", m_structuralPropertySetId);
    visit("color", m_color);
    visit("transparency", m_transparency);
    visit("surfacePattern", m_surfacePatternId);
}

Material Material::clone(const AString& newName) const
{
    Material copy = *this;
    // Everything but the name is carried over, including the ids of the property set and surface
    // pattern, so both materials refer to the same elements.
    copy.m_name = newName;
    return copy;
}

MaterialElem::MaterialElem(Material material) : m_material(std::move(material))
{
    setCategoryId(CAT_Materials);
    setName(m_material.getName());
}

void MaterialElem::setMaterial_(const Material& material)
{
    // The comparison covers every member of Material, so an equal value records no change.
    if (material == m_material)
        return;
    modify(m_material, material);
    setName(material.getName());
}

const ParamTable& MaterialElem::parameters() const
{
    // One table serves all material elements; it describes the parameters and their empty
    // defaults.
    static const ParamTable table{storedParam(Param::comments, AString()), storedParam(Param::mark, AString()),
                                  storedParam(Param::description, AString())};
    return table;
}

void MaterialElem::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("material", m_material);
}

} // namespace tlv
