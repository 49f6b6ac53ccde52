#include "CanvasUtil.h"

#include "CanvasInterface.h"
#include "ManageViewWindows.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

void CanvasUtil::clearAlarmHilitingInAllCanvases(const ADocument* document)
{
    for (const CanvasInterface* window : ManageViewWindows::instance().windows(document))
        window->canvas().setAlarmHiliting(nullptr);
}

} // namespace tlv
