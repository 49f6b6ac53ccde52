/*
 * An element type that stores the name of a tile pattern, not the pattern, and looks it up again
 * on each request.
 */
#include "TilePatternType.h"

#include "DrawKernel/Nodes/TilePattern.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<TilePatternType> tilePatternTypeFactory;

} // namespace

TilePatternType::TilePatternType(const AString& name, const AString& pattern) : m_patternName(pattern)
{
    setCategoryId(CAT_TilePatterns);
    setFamilyName(AString::loadString(ResourceId("IDS_TILE_PATTERNS_FAMILY")));
    setName(name);
}

const TilePattern* TilePatternType::getTilePattern() const
{
    return TilePattern::find(m_patternName.utf8());
}

void TilePatternType::visitFields(FieldVisitor& visit)
{
    // The base fields come first, so the name and category set in the constructor are left to
    // `ElementType`.
    ElementType::visitFields(visit);
    visit("pattern", m_patternName);
}

} // namespace tlv
