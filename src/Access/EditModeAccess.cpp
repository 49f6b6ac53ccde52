/*
 * Passes document activation, deactivation and toolbar requests for an edit mode manager to a UI
 * helper created for each call. The helper is tested before the document, and a missing one of
 * either makes the call do nothing or, for the toolbar id, return a default CoreId. Unlike the
 * cutting environment calls, these give no warning, and the other document, previous or next, is
 * passed on untested.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {

void DLLAccess_TalvoUIImpl::onEditModeActivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* previous)
{
    if (const auto helper = EditModeMgrUI::createHelper(manager); helper && document)
        helper->onActivateDoc(document, previous);
}

void DLLAccess_TalvoUIImpl::onEditModeDeactivateDoc(EditModeMgr* manager, ADocument* document, const ADocument* next)
{
    if (const auto helper = EditModeMgrUI::createHelper(manager); helper && document)
        helper->onDeactivateDoc(document, next);
}

CoreId DLLAccess_TalvoUIImpl::getEditModeToolbarId(EditModeMgr* manager, const ADocument* document)
{
    const auto helper = EditModeMgrUI::createHelper(manager);
    return helper && document ? helper->getToolbarId(document) : CoreId();
}

void DLLAccess_TalvoUIImpl::updateEditModeToolbarAndMenu(EditModeMgr* manager, const ADocument* document)
{
    if (const auto helper = EditModeMgrUI::createHelper(manager); helper && document)
        helper->updateToolbarAndMenu(document);
}

} // namespace tlv
