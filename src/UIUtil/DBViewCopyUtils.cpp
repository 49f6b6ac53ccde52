/*
 * Decides whether a view may be copied, from the state of its document and then from the view
 * itself, and names the options that the duplicating commands pass for this.
 */
#include "DBViewCopyUtils.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

bool DBViewCopyUtils::canCopyDBView(const DBView& view, const ADocument& document, DBViewCanCopyOptions options)
{
    return !document.isReadOnly() && !document.isInFailureMode() && !EditModeMgr::inEditMode(&document) &&
           canCopyView(view, options);
}

DBViewCanCopyOptions DBViewCopyUtils::loadDuplicateViewOptions_()
{
    return DBViewCanCopyOptions::ForDuplicate;
}

DBViewCanCopyOptions DBViewCopyUtils::loadDuplicateWithDetailingOptions_()
{
    // Duplicating with detailing is allowed on the same terms as plain duplicating.
    return DBViewCanCopyOptions::ForDuplicate;
}

DBViewCanCopyOptions DBViewCopyUtils::loadDuplicateAsDependentOptions_()
{
    return DBViewCanCopyOptions::ForDependent;
}

} // namespace tlv
