/*
 * Clears the mod scope after an exception, and looks up selectable elements and the family to
 * edit. The two lookups only forward, and their results are returned as they come.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/Handlers/System/Families/FamilyToEdit.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {

void DLLAccess_TalvoUIImpl::clearModScopeOnException(ADocument* document, const ApplicationException& exception)
{
    // A document without a mod scope has nothing to clear, so the exception is then ignored
    // without a warning.
    if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document))
        scope->clearModScopeOnException(exception);
}

int DLLAccess_TalvoUIImpl::getSelectableElementsWithGivenType(ADocument* document, ElementId type, DBView* view,
                                                              bool viewSpecific, Arr<ElementId>* out)
{
    return ModScopeUtil::getSelectableElementsWithGivenType(document, type, view, viewSpecific, out);
}

ElementId DLLAccess_TalvoUIImpl::getSelectionFamIdForEditing(const ADocument* document)
{
    return familyToEditFromSelection(document);
}

} // namespace tlv
