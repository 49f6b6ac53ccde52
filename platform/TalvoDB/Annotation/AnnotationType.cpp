/*
 * Gives annotations a text size by type, and helps to scale and place them in a view. The size is
 * kept as a length on paper and becomes a length in the model only when textHeightOf multiplies it
 * by the view's scale.
 */
#include "AnnotationType.h"

#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<AnnotationType> annotationTypeFactory;

}

AnnotationType::AnnotationType(ElementId category, const AString& familyName, const AString& name, double textSize)
    : m_textSize(textSize)
{
    setCategoryId(category);
    setFamilyName(familyName);
    setName(name);
}

double AnnotationType::textHeightOf(const Element& annotation, const DBView& view)
{
    const auto* type = annotation.linked<AnnotationType>(annotation.getTypeId());
    // At a view scale of 100 the default of 2.5 mm gives 250 mm. The default also serves an
    // annotation whose type cannot be found.
    return (type ? type->m_textSize : defaultTextSize) * view.getViewScale();
}

const ParamTable& AnnotationType::parameters() const
{
    static const ParamTable table(ElementType::parameters(), {bindParam(Param::textSize, &AnnotationType::getTextSize,
                                                                        &AnnotationType::setTextSize)});
    return table;
}

void AnnotationType::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    visit("textSize", m_textSize);
    // The check follows the visit of the field, so a visitor that fills it in is judged by the new
    // value.
    visit.require(isBuildableLength(m_textSize), "textSize");
}

XYZ onAnnotationPlane(const XYZ& point, const DBView& view)
{
    const std::optional<PlanRange> range = view.getPlanRange();
    // At 1:100 the point lands 100 mm above the cut. A view without a plan range gets it back
    // unchanged.
    return range ? point.withZ(range->cut + view.fromPaper(1)) : point;
}

} // namespace tlv
