/*
 * Creates view editors and forwards view changes, boundary recentring and the sheet set dialog to
 * the code that does the work. Where a free function has the method's own name, the tlv::
 * qualifier is needed to reach it instead of calling the method again.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/Editors/Kestrix/CameraToolEditors.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"
#include "TalvoUI/Editors/ViewUI/ViewManipEditor.h"
#include "TalvoUI/ExternalServices/ExternalServiceUILaunch.h"

namespace tlv {

std::shared_ptr<Editor> DLLAccess_TalvoUIImpl::newViewManipEditor()
{
    return tlv::newViewManipEditor();
}

std::shared_ptr<Editor> DLLAccess_TalvoUIImpl::newMouseDrivenViewManipEditor()
{
    // Constructed directly with its own flags, whereas the plain variant leaves the construction
    // to a free function. Both flags are bool, so their order matters.
    return std::make_shared<ViewManipEditor>(false, true);
}

std::optional<DynViewMode> DLLAccess_TalvoUIImpl::getDynViewMode(const Editor* editor)
{
    // A null editor fails the cast too and gives an empty result. The mouse-driven editor made
    // above is a ViewManipEditor, so it does report its mode.
    const auto* dynamicView = dynamic_cast<const ViewManipEditor*>(editor);
    return dynamicView ? std::optional(dynamicView->getMode()) : std::nullopt;
}

std::shared_ptr<Editor> DLLAccess_TalvoUIImpl::newFirstPersonEditor()
{
    return std::make_shared<FirstPersonEditor>();
}

void DLLAccess_TalvoUIImpl::resetTempDBViewChanges(Canvas* canvas)
{
    ViewManipEditor::resetTempDBViewChanges(canvas);
}

void DLLAccess_TalvoUIImpl::saveTempViewChanges(ADocument* document, DBView* view, bool ownTransaction)
{
    tlv::saveTempViewChanges(document, view, ownTransaction);
}

void DLLAccess_TalvoUIImpl::launchViewSheetSetDialog(ADocument* document, ElementId& setId, void* parentHwnd)
{
    ViewSheetSetUI::launchDialog_(document, setId, parentHwnd);
}

void DLLAccess_TalvoUIImpl::recenterBoundary(DBView* view)
{
    tlv::recenterBoundary(view);
}

} // namespace tlv
