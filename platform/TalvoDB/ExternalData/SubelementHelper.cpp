#include "SubelementHelper.h"

#include "TalvoDB/Elements/Element.h"

namespace tlv {

namespace {

const HelperFactory<SubelementHelper, Element> defaultSubelementHelperFactory;

} // namespace

Pick SubelementHelper::getSubelementPick(int index) const
{
    return getElement() ? Pick(getElement()->getId(), index, PickLevelKind::Subelement) : Pick();
}

int SubelementHelper::getSubelementIndex(const Pick& pick) const
{
    return pick.getLastKind() == PickLevelKind::Subelement ? pick.getLastTag() : noIndex;
}

} // namespace tlv
