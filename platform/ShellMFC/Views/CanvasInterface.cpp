/*
 * Answers which canvas is active and which view is being worked in. The three working getters test
 * for a working viewport first and take the canvas's answer, falling back to the window's own view
 * when there is none.
 */
#include "CanvasInterface.h"

#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

CanvasInterface* CanvasInterface::getActiveCanvasInterface()
{
    return ManageEditing::instance().getActiveCanvas();
}

DBView* CanvasInterface::getWorkingDBView() const
{
    return canvas().getWorkingViewport() ? canvas().getWorkingDBView() : getDBView();
}

ElementId CanvasInterface::getWorkingDBViewId() const
{
    const DBView* view = canvas().getWorkingViewport() ? canvas().getWorkingDBView() : nullptr;
    return view ? view->getId() : getDBViewId();
}

GView* CanvasInterface::getWorkingGView() const
{
    return canvas().getWorkingViewport() ? &canvas().getWorkingGView() : getGView();
}

} // namespace tlv
