#pragma once

#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Parameters/VauntTypeId.h"

namespace tlv {

VauntTypeId getGroupTypeId(ParamGroup group);
/// Empty for an id that names no group.
AString getParameterGroupName(const VauntTypeId& group);
/// Every group, in the order in which they are shown.
Arr<VauntTypeId> getParameterGroupSortOrder();

} // namespace tlv
