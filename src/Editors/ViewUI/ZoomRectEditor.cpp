/*
 * Lets the user draw a rectangle and zooms the view to it. ProjRectEditor tracks the corners in
 * page coordinates, draws the band and, on the release that ends a drag, hands the rectangle to
 * onRect in projection coordinates. ZoomRectEditor supplies beginRect, called at the press before
 * a corner is recorded, and onRect, which either lets the navigation engine move the camera or
 * zooms the canvas.
 */
#include "ZoomRectEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "TalvoUI/Editors/Pick/SelectRect.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

DebugModes::DebugMode zoomRectMovesCroppedCameras{
    "ZRMovesCameraInAllPespectiveViews", DebugModes::Category::General,
    "Turn this on to allow Zoom Rectangle to move the camera in CROPPED perspective views, not just uncropped ones. "
    "(Older version of Zoom Rectangle (ZR) uses page space zoom.)"};

// In pixels.
constexpr double smallestRectDiagonal = 4;
// Measured from the center to each end, so a line of the cross is 20 long.
constexpr double centerCrossReach = 10;

XYZ pageOf(const MouseEvent* event)
{
    fatalAssert(event);
    return ScreenPoint{event->x, event->y}.onPage();
}

} // namespace

EditorResult ProjRectEditor::onLButtonDown(MouseEvent* event)
{
    // A press while the rectangle is already begun is ignored, which keeps the first corner during
    // the second click of a two-click rectangle.
    if (!m_buttonDown && !m_dragging) {
        beginRect();
        m_firstCorner = m_secondCorner = pageOf(event);
        m_buttonDown = true;
    }
    return EditorResult::Continue;
}

EditorResult ProjRectEditor::onMouseMove(MouseEvent* event)
{
    // The flag is cleared as it is read, so just one move is replayed as a press.
    if (std::exchange(m_pendingPress, false))
        onLButtonDown(event);
    if (!m_buttonDown)
        return EditorResult::Continue;

    const XYZ cursor = pageOf(event);
    // The test is made anew on each move, so coming back near the first corner ends the drag
    // state: an offset of (3, 4) is 5 away and drags, (1, 2) does not. The previous state is kept
    // so that the band is erased once when that happens.
    const bool wasDragging = std::exchange(m_dragging, cursor.distanceTo(m_firstCorner) >= smallestRectDiagonal);
    if (m_dragging)
        m_secondCorner = cursor;
    if (m_dragging || wasDragging)
        drawProjRect(cursor);
    return EditorResult::Continue;
}

EditorResult ProjRectEditor::onLButtonUp(MouseEvent*)
{
    // A release too near the first corner leaves m_buttonDown set, so the rectangle goes on
    // following the cursor until a second click.
    if (!m_dragging || !m_buttonDown)
        return EditorResult::Continue;

    Canvas* canvas = getCanvas();
    fatalAssert(canvas);
    const auto [first, second] = cornersTo(m_secondCorner);
    const Outline rectangle =
        Outline::between(canvas->xformOutputPageToProj(first), canvas->xformOutputPageToProj(second));
    m_buttonDown = false;
    onRect(rectangle.min, rectangle.max);
    m_dragging = false;
    return EditorResult::Finished;
}

EditorResult ProjRectEditor::onMetaKey(unsigned key, bool down, MouseEvent* event)
{
    if (key != MetaKey::Control)
        return EditorResult::Continue;
    // Letting go of Control always gives CornerToCorner, whichever mode the constructor was given.
    m_mode = down ? Mode::Centered : Mode::CornerToCorner;
    if (m_buttonDown && m_dragging)
        drawProjRect(pageOf(event));
    return EditorResult::Continue;
}

void ProjRectEditor::onAbortEditor()
{
    giveTmpDrawListToUndrawList();
    dynamicRedrawRequest();
}

std::pair<XYZ, XYZ> ProjRectEditor::cornersTo(const XYZ& cursor) const
{
    if (m_mode == Mode::CornerToCorner)
        return {m_firstCorner, cursor};
    const double aspect = getGView()->aspect();
    const XYZ offset = cursor - m_firstCorner;
    // The larger need wins, so the cursor stays within the rectangle: with aspect 2 and an offset
    // of (30, 20) the half width is max(1, 30, 40) = 40 and the half height 20. The floor of 1
    // keeps the rectangle from collapsing when the cursor is on the center.
    const double halfWidth = std::max({1.0, std::abs(offset.x), std::abs(offset.y) * aspect});
    const XYZ half{halfWidth, halfWidth / aspect, 0};
    return {m_firstCorner - half, m_firstCorner + half};
}

void ProjRectEditor::drawProjRect(const XYZ& cursor)
{
    // Outside a drag this only erases the band.
    giveTmpDrawListToUndrawList();
    if (m_dragging) {
        const GView& view = *getGView();
        const auto [first, second] = cornersTo(cursor);
        Owner<GRep> band =
            drawSelectRect(view.pageToLocal(first), view.pageToLocal(second), true, &view, getADocument());
        if (m_mode == Mode::Centered) {
            for (const XYZ& arm : {XYZ::basisX() * centerCrossReach, XYZ::basisY() * centerCrossReach})
                band->add<GLine>(view.pageToLocal(m_firstCorner - arm), view.pageToLocal(m_firstCorner + arm));
        }
        lendToTmpDrawList(std::move(band));
    }
    dynamicRedrawRequest();
}

ResourceId ZoomRectEditor::statusPrompt() const
{
    return isDragging() ? ResourceId("String_Talvo_EndZoomIn") : ResourceId("String_Talvo_StartZoomIn");
}

ResourceId ZoomRectEditor::getCursorImpl() const
{
    return ResourceId("IDC_CURSOR_ZOOMIN");
}

EditorResult ZoomRectEditor::onLoadEditor()
{
    showOnNavigationBar(true);
    return EditorResult::Continue;
}

void ZoomRectEditor::onAbortEditor()
{
    showOnNavigationBar(false);
    ProjRectEditor::onAbortEditor();
}

void ZoomRectEditor::beginRect()
{
    fatalAssert(getCanvas());
    getCanvas()->pushPrevView();
}

void ZoomRectEditor::onRect(const XYZ& min, const XYZ& max)
{
    Canvas& canvas = *getCanvas();
    const auto engine = getKestrix();
    canvas.pushPrevView();
    if (engine)
        engine->beginRecordHistory();

    // The engine handles perspective views that are uncropped, or cropped ones when the debug mode
    // is set. The rest, and views without an engine, are zoomed on the canvas. Recording is begun
    // before and ended after either branch.
    if (engine && canvas.camera().perspective && (!canvas.camera().crop || zoomRectMovesCroppedCameras.isSet())) {
        engine->onZoomRectPerspective(min, max);
    } else {
        canvas.zoomAndCenterRect(min, max);
        canvas.journalFyiOpen();
        canvas.invalidate();
    }

    if (engine)
        engine->endRecordHistory();
    showOnNavigationBar(false);
}

void ZoomRectEditor::showOnNavigationBar(bool running)
{
    if (const auto engine = getKestrix())
        engine->setNavBarZoomRegionSelected(running);
}

} // namespace tlv
