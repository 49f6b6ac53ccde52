/*
 * Stores a decal's image reference and size, and reports the image as an external resource so that
 * code working on resource holders can find it.
 */
#include "DecalType.h"

#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<DecalType> decalTypeFactory;
const ExternalResourceHolder::Registration decalTypeHoldsResources{DecalType::s_GetARunTimeClass()};

} // namespace

DecalType::DecalType(const AString& name)
{
    setName(name);
}

ExternalResourceReferenceMap DecalType::getExternalResourceReferences() const
{
    // With no image chosen the map is empty, rather than holding an entry with an invalid
    // reference.
    if (!m_image.isValid())
        return {};
    return {{m_image.getResourceType(), m_image}};
}

void DecalType::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    visit("image", m_image);
    visit("width", m_width);
    visit("height", m_height);
}

} // namespace tlv
