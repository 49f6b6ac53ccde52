/*
 * Resolves a label in a tag's graphics to the parameter that it shows, and then to the element
 * that holds the value. findLabel() gives the parameter, getControlParamId() may name a step to
 * another element, and getParamElem() takes both ids and ends in findParamHolder(). The viewport
 * variant uses that step to get from a viewport to its view.
 */
#include "TagParamControl.h"

#include "IndependentTag.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {

std::optional<TagLabel> TagParamControl::findLabel(const ADocument& document, ElementId tagId, int labelTag) const
{
    const auto* tag = document.getElement<IndependentTag>(tagId);
    if (!tag || labelTag != IndependentTag::labelTag)
        return std::nullopt;
    return TagLabel{.paramId = tag->getLabelParamId()};
}

std::optional<TagLabel> TagParamControlViewport::findLabel(const ADocument& document, ElementId tagId,
                                                           int labelTag) const
{
    if (!document.getElement<ViewportAttributes>(tagId) || labelTag != Viewport::labelNameTag)
        return std::nullopt;
    return TagLabel{.paramId = Param::viewName.getId()};
}

ElementId TagParamControlViewport::getControlParamId(const HostOrLinkElementId&) const
{
    return Param::viewportView.getId();
}

const Element* findParamHolder(const Element& element, ElementId paramId)
{
    // The element is asked before its type, so its own parameter wins where both have it.
    if (element.parameters().find(paramId))
        return &element;
    const Element* type = element.getType();
    return type && type->parameters().find(paramId) ? type : nullptr;
}

std::optional<HostOrLinkElementId> getParamElem(const ADocument& document, const HostOrLinkElementId& tagged,
                                                ElementId controlParamId, ElementId labelParamId)
{
    // Answered as it came, without following the control parameter or checking for the label's, so
    // a result does not prove that the element has it.
    if (tagged.isInLink())
        return tagged;
    const Element* described = document.getElement(tagged.hostElementId);
    // For a viewport whose view parameter holds id 7, `described` becomes element 7, and the
    // holder is then sought there. An id that finds no element gives an empty result.
    if (described && controlParamId.isValid())
        described = document.getElement(described->getParam(controlParamId).as<ElementId>());
    const Element* holder = described ? findParamHolder(*described, labelParamId) : nullptr;
    return holder ? std::optional(HostOrLinkElementId{holder->getId()}) : std::nullopt;
}

} // namespace tlv
