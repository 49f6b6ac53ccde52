/*
 * Maps parameter groups to their stable type ids and back to display names, all from one table
 * whose order is both the order of the enumerators and the order in which groups are shown.
 */
#include "ParameterGroups.h"

namespace tlv {
namespace {

struct GroupTypeName {
    ParamGroup group;
    const char* typeId;
};

// The enumerator is the index into this table, so a new group goes in the same position here as in
// the enum.
constexpr GroupTypeName groupTypeNames[] = {
    {ParamGroup::Constraints, "talvo.group.constraints"},
    {ParamGroup::Construction, "talvo.group.construction"},
    {ParamGroup::Graphics, "talvo.group.graphics"},
    {ParamGroup::Text, "talvo.group.text"},
    {ParamGroup::Materials, "talvo.group.materials"},
    {ParamGroup::Dimensions, "talvo.group.dimensions"},
    {ParamGroup::Extents, "talvo.group.extents"},
    {ParamGroup::Identity, "talvo.group.identity"},
    {ParamGroup::Other, "talvo.group.other"},
};
// Checks the number of rows, with Other as the last enumerator; it does not check their order.
static_assert(std::size(groupTypeNames) == static_cast<std::size_t>(ParamGroup::Other) + 1);

} // namespace

VauntTypeId getGroupTypeId(ParamGroup group)
{
    return VauntTypeId(groupTypeNames[static_cast<std::size_t>(group)].typeId);
}

AString getParameterGroupName(const VauntTypeId& group)
{
    // Searched by text, since the id may come from elsewhere and name no group.
    for (const GroupTypeName& entry : groupTypeNames) {
        if (group.getTypeId() == entry.typeId)
            return paramGroupName(entry.group);
    }
    return {};
}

Arr<VauntTypeId> getParameterGroupSortOrder()
{
    Arr<VauntTypeId> order;
    for (const GroupTypeName& entry : groupTypeNames)
        order.emplace_back(entry.typeId);
    return order;
}

} // namespace tlv
