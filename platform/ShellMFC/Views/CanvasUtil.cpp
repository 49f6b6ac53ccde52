/*
 * Applies one action to the open view windows, which ManageViewWindows lists with the latest
 * active last. A null document clears the alarm highlights in the windows of all documents.
 */
#include "CanvasUtil.h"

#include "CanvasInterface.h"
#include "ManageViewWindows.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

void CanvasUtil::clearAlarmHilitingInAllCanvases(const ADocument* document)
{
    for (const CanvasInterface* window : ManageViewWindows::instance().windows(document))
        window->canvas().setAlarmHiliting(nullptr);
}

void CanvasUtil::applyToGraphicalViews(const std::function<bool(CanvasInterface&, DBView&)>& f)
{
    for (CanvasInterface* window : ManageViewWindows::instance().windows()) {
        // The view can be null, so it is tested before its type is asked.
        if (DBView* view = window->getDBView(); view && isGraphicalView(view->getViewType()) && f(*window, *view))
            return;
    }
}

} // namespace tlv
