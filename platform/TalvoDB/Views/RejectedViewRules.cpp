/*
 * Tests a view's type against a rule set, null included.
 */
#include "RejectedViewRules.h"

#include "DBView.h"

namespace tlv {

bool isViewAllowedByRules(const DBView* view, const RejectedViewRules& rules)
{
    return rules.allows(view ? view->getViewType() : ViewType::Undefined);
}

} // namespace tlv
