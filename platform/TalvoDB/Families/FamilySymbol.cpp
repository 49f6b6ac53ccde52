/*
 * Holds a family type's shape and hands out its graphics, which are built on first request for
 * each depth and then shared. Setters change only the shape; getGraphics notices the difference at
 * its next call, so no setter has to clear the cache.
 */
#include "FamilySymbol.h"

#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<FamilySymbol> familySymbolFactory;

}

FamilySymbol::FamilySymbol(ElementId category, const AString& familyName, const AString& name, const FamilyShape& shape)
    : m_shape(shape)
{
    setCategoryId(category);
    setFamilyName(familyName);
    setName(name);
}

// The result refers into the cache, so it must not be kept across a change of shape: the next call
// after one clears the map.
const FamilySymbol::Graphics& FamilySymbol::getGraphics(double depth) const
{
    if (m_cachedShape != m_shape) {
        m_cachedShape = m_shape;
        m_graphicsByDepth.clear();
    }
    // A new depth gets an empty entry here, and its null model is the sign that nothing has been
    // built yet.
    Graphics& graphics = m_graphicsByDepth[depth];
    if (!graphics.model) {
        FamilyShape shape = m_shape;
        shape.depth = depth;
        graphics = {shape.createModelGraphics(), shape.createPlanGraphics()};
    }
    return graphics;
}

const ParamTable& FamilySymbol::parameters() const
{
    // Openings offer no depth, because theirs comes from the wall; other forms extend the same
    // table with it.
    static const ParamTable ofOpening(ElementType::parameters(),
                                      {bindParam(Param::width, &FamilySymbol::getWidth, &FamilySymbol::setWidth),
                                       bindParam(Param::height, &FamilySymbol::getHeight, &FamilySymbol::setHeight)});
    static const ParamTable ofComponent(ofOpening,
                                        {bindParam(Param::depth, &FamilySymbol::getDepth, &FamilySymbol::setDepth)});
    return m_shape.isOpening() ? ofOpening : ofComponent;
}

void FamilySymbol::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    visit("form", m_shape.form, FamilyForm::Tree);
    visit("width", m_shape.width);
    visit("depth", m_shape.depth);
    visit("height", m_shape.height);
    visit("color", m_shape.color);
    // The check follows the visits so that it sees values that have just been read.
    for (const double size : {m_shape.width, m_shape.depth, m_shape.height})
        visit.require(isBuildableLength(size), "size");
}

} // namespace tlv
