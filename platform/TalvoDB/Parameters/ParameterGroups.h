#pragma once

#include "TalvoDB/Parameters/ParamDef.h"

namespace tlv {

/// The stable name of a parameter group, by which add-ins and dumps know it. Empty for no group.
class VauntTypeId {
public:
    VauntTypeId() = default;
    explicit VauntTypeId(AString typeId) : m_typeId(std::move(typeId)) {}

    const AString& getTypeId() const { return m_typeId; }
    auto operator<=>(const VauntTypeId&) const = default;

private:
    AString m_typeId;
};

VauntTypeId getGroupTypeId(ParamGroup group);
/// Empty for an id that names no group.
AString getParameterGroupName(const VauntTypeId& group);
/// Every group, in the order in which they are shown.
Arr<VauntTypeId> getParameterGroupSortOrder();

} // namespace tlv
