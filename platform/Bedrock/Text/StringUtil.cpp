/*
 * Builds a list of limited length in a single pass over the items, counting those that no longer
 * fit.
 */
#include "StringUtil.h"

namespace tlv::StringUtil {

AString createAndXMoreString(std::size_t shown, const Set<AString>& items, const Set<AString>& left,
                             const ResourceId& more)
{
    AString text;
    std::size_t listed = 0;
    std::size_t rest = 0;
    for (const AString& item : items) {
        if (left.contains(item))
            continue;
        // With `shown` 2 and five items, one of them in `left`, two are listed and `rest` ends at
        // 2.
        if (listed == shown) {
            ++rest;
            continue;
        }
        if (listed++ > 0)
            text += "\n";
        text += item;
    }
    if (rest > 0)
        text += "\n" + AString::formatRes(more, int(rest));
    return text;
}

} // namespace tlv::StringUtil
