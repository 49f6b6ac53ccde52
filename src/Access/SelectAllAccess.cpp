/*
 * Answers whether a select-all option can be used and performs it. Both go through
 * getSelectAllFilterManager, and just the selecting call takes seed elements, so the query cannot
 * depend on them.
 */
#include "DLLAccess_TalvoUIImpl.h"
#include "TalvoUI/SelectAll/SelectAllFilterManager.h"

namespace tlv {

bool DLLAccess_TalvoUIImpl::canSelectAll(ADocument* document, SelectAllOption option, ElementId view)
{
    return getSelectAllFilterManager().canEnable(document, option, view);
}

bool DLLAccess_TalvoUIImpl::selectAll(ADocument* document, const Arr<ElementId>& seeds, SelectAllOption option,
                                      ElementId view)
{
    return getSelectAllFilterManager().select(document, seeds, option, view);
}

} // namespace tlv
