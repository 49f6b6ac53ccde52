/*
 * Carries out an add-in's requests on one view window, which it reaches through a link that goes
 * null when the window closes. The public requests run their counterparts with a trailing
 * underscore inside PublicEntry's filter. Those that zoom or read the corners first call
 * IsValidGraphicalView, which throws unless the window is open and shows a graphical view, and
 * their counterparts rely on that and use the link untested. Closing, the rectangle and the view
 * id skip this check and deal with a closed window themselves.
 */
#include "UIView.h"

#include "Bedrock/Api/PublicEntry.h"
#include "DrawKernel/View/GView.h"
#include "ShapeKit/Outline.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewType.h"

#include <cmath>

namespace tlv {
namespace {

/// From the view plane, with the target as origin, to the model, and back.
XYZ projToGlobal(const GView& view, const XYZ& point)
{
    return view.getTrf().transformPoint(point);
}

// Dropping the depth makes points on one line of sight equal: (2, 3, 5) and (2, 3, 9) in view
// coordinates both become (2, 3, 0).
XYZ globalToProj(const GView& view, const XYZ& point)
{
    return view.localToView().transformPoint(point).withZ(0);
}

bool arePointsDifferentInView(const GView& view, const XYZ& point1, const XYZ& point2)
{
    return !vecAlmostEqual(globalToProj(view, point1), globalToProj(view, point2));
}

} // namespace

// The comma expression puts the pointer to the null check before the link is made from it.
UIView::UIView(CanvasInterface* pCView) : m_window((PublicEntry().notNull(pCView, "pCView"), pCView)) {}

UIView::~UIView() = default;

bool UIView::isPreviewWindow(const CanvasInterface*)
{
    return false;
}

DBView* UIView::getViewElement() const
{
    CanvasInterface* window = m_window.get();
    return window ? window->getDBView() : nullptr;
}

void UIView::Close()
{
    PublicEntry().filtered([&] { Close_(); });
}

Owner<ScreenRectangle> UIView::GetWindowRectangle()
{
    return PublicEntry().filtered([&] { return GetWindowRectangle_(); });
}

Arr<XYZ> UIView::GetZoomCorners()
{
    // This runs ahead of the filter and outside it, so its exceptions do not pass through
    // filtered.
    IsValidGraphicalView();
    return PublicEntry().filtered([&] { return GetZoomCorners_(); });
}

void UIView::Zoom(double zoomFactor)
{
    IsValidGraphicalView();
    PublicEntry().filtered([&] { Zoom_(zoomFactor); });
}

void UIView::ZoomAndCenterRectangle(XYZ modelPoint1, XYZ modelPoint2)
{
    IsValidGraphicalView();
    PublicEntry().filtered([&] { ZoomAndCenterRectangle_(modelPoint1, modelPoint2); });
}

void UIView::ZoomSheetSize()
{
    IsValidGraphicalView();
    PublicEntry().filtered([&] { ZoomSheetSize_(); });
}

void UIView::ZoomToFit()
{
    IsValidGraphicalView();
    PublicEntry().filtered([&] { ZoomToFit_(); });
}

ElementId UIView::getViewId() const
{
    return PublicEntry().filtered([&] { return getViewId_(); });
}

bool UIView::IsValidGraphicalView() const
{
    return IsValidGraphicalView_();
}

// Answers true or throws, so callers can ignore the result. The link is tested first because
// getViewElement also gives null for a closed window, and the two cases have different messages.
bool UIView::IsValidGraphicalView_() const
{
    if (!m_window)
        throw InternalException(FunctionId(), "m_pM_pCView is null.");
    const DBView* view = getViewElement();
    if (!view)
        throw InternalException(FunctionId(), "The view object is not valid.");
    if (!isGraphicalView(view->getViewType()))
        throw InvalidOperationException(FunctionId(), "View is not a graphical view.");
    return true;
}

void UIView::Close_()
{
    CanvasInterface* window = m_window.get();
    // Closing a second time, after the window has gone, does nothing.
    if (!window)
        return;
    if (isPreviewWindow(window))
        throw InvalidOperationException(FunctionId(), "A preview view window cannot be closed with this method.");
    ManageViewWindows& windows = ManageViewWindows::instance();
    const ADocument* document = window->getADocument();
    // Counts the windows listed for this document: with two, one may be closed; with one, the call
    // throws.
    if (windows.windows(document).size() < 2)
        throw InvalidOperationException(FunctionId(), "Cannot close a project's only open view.");
    windows.closeView(document, window->getDBViewId());
}

Owner<ScreenRectangle> UIView::GetWindowRectangle_()
{
    const CanvasInterface* window = m_window.get();
    return window ? std::make_unique<ScreenRectangle>(window->getWindowRect()) : nullptr;
}

Arr<XYZ> UIView::GetZoomCorners_()
{
    Canvas& canvas = m_window->canvas();
    const GView& view = canvas.getGView();
    // The page runs from (0, 0) to (width, height), so a window of 800 by 600 is read at (0, 0)
    // and (800, 600). Each corner then goes from the page to the view plane and from there to the
    // model.
    const XYZ topLeft = canvas.xformOutputPageToProj({0, 0, 0});
    const XYZ bottomRight = canvas.xformOutputPageToProj({double(view.width()), double(view.height()), 0});
    return {projToGlobal(view, topLeft), projToGlobal(view, bottomRight)};
}

void UIView::Zoom_(double zoomFactor)
{
    // Infinity would pass the test for a positive factor below, so it has to be stopped here,
    // together with NaN.
    if (!std::isfinite(zoomFactor))
        throw ArgumentException(FunctionId(), "zoomFactor", "zoomFactor must be a finite number.");
    if (!(zoomFactor > 0))
        throw ArgumentException(FunctionId(), "zoomFactor", "zoomFactor must be positive.");
    m_window->canvas().zoomByFactor(zoomFactor);
}

void UIView::ZoomAndCenterRectangle_(XYZ modelPoint1, XYZ modelPoint2)
{
    if (!modelPoint1.isFinite() || !modelPoint2.isFinite()) {
        throw ArgumentsInconsistentException(FunctionId(), "modelPoint1,modelPoint2",
                                             "View corner points must be finite.");
    }
    Canvas& canvas = m_window->canvas();
    const GView& view = canvas.getGView();
    // The box is spanned in the view plane, so points that differ only in depth would leave it
    // without any size. Looking straight down, (0, 0, 0) and (0, 0, 10) are refused.
    if (!arePointsDifferentInView(view, modelPoint1, modelPoint2)) {
        throw ArgumentsInconsistentException(
            FunctionId(), "modelPoint1,modelPoint2",
            "View corner points must differ when projected onto a plane perpendicular to the view direction.");
    }
    const Outline box = Outline::between(globalToProj(view, modelPoint1), globalToProj(view, modelPoint2));
    canvas.zoomAndCenterRect(box.min, box.max);
    m_window->refresh();
}

void UIView::ZoomSheetSize_()
{
    m_window->canvas().zoomBySheetSize();
}

void UIView::ZoomToFit_()
{
    m_window->canvas().zoomFit();
}

ElementId UIView::getViewId_() const
{
    const CanvasInterface* window = m_window.get();
    return window ? window->getDBViewId() : ElementId();
}

} // namespace tlv
