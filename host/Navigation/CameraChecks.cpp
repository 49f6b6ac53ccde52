/*
 * Gives journals two checks on the active view: the place on the page where a model point appears,
 * and whether the view is in perspective. Both go through checkedView, which throws a
 * JournalFormatError when no view is open.
 */
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoHost/Replay/JournalCheck.h"

namespace tlv {
namespace {

const GView& checkedView()
{
    const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
    if (!window)
        throw JournalFormatError("No view is open.");
    return *window->getGView();
}

/// Where the active view shows a model point.
JournalValue pixelOfPoint(const CheckQuery& query)
{
    const XYZ page = checkedView().localToPage(
        {query.argument(0).asDouble(), query.argument(1).asDouble(), query.argument(2).asDouble()});
    // Rounded to whole numbers so that tiny differences do not matter: 120.4 and 79.6 give "120
    // 80".
    return AString::format("%.0f %.0f", page.x, page.y);
}

const JournalCheck cameraChecks[] = {
    {"Pixel", pixelOfPoint},
    {"Perspective", [](const CheckQuery&) { return checkedView().isPerspective(); }},
};

} // namespace
} // namespace tlv
