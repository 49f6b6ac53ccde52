#pragma once

#include "TalvoDB/Views/ViewType.h"

#include <initializer_list>

namespace tlv {

class DBView;

/// The types of view in which a command is available.
class RejectedViewRules {
public:
    static constexpr RejectedViewRules allowAllViewTypes() { return RejectedViewRules(0); }
    static constexpr RejectedViewRules rejectAllViewTypes() { return RejectedViewRules(~0U); }

    static constexpr RejectedViewRules allowOnly(std::initializer_list<ViewType> types)
    {
        RejectedViewRules rules = rejectAllViewTypes();
        for (ViewType type : types)
            rules.setBit(type, true);
        return rules;
    }

    static constexpr bool viewTypeIsInRange(ViewType type)
    {
        return type >= ViewType::Undefined && type <= lastViewType;
    }

    constexpr void setBit(ViewType type, bool allowed)
    {
        m_rejected = allowed ? m_rejected & ~bit(type) : m_rejected | bit(type);
    }

    constexpr bool allows(ViewType type) const { return (m_rejected & bit(type)) == 0; }

    bool operator==(const RejectedViewRules&) const = default;

private:
    constexpr explicit RejectedViewRules(unsigned rejected) : m_rejected(rejected) {}

    static constexpr unsigned bit(ViewType type)
    {
        return 1U << static_cast<unsigned>(viewTypeIsInRange(type) ? type : ViewType::Undefined);
    }

    unsigned m_rejected;
};

/// No view counts as a view of undefined type: rules that name the types they allow refuse it.
bool isViewAllowedByRules(const DBView* view, const RejectedViewRules& rules);

} // namespace tlv
