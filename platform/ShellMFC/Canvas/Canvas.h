#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/ScreenRectangle.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Resources/CoreId.h"
#include "DrawKernel/View/GView.h"

#include <utility>

class QWidget;

namespace tlv {

class ADocument;
class DBView;
class GRep;
class Selection;
class TalvoKestrixImpl;
class Viewer;
class Viewport;

/// Pixels from the top left corner of a canvas.
struct ScreenPoint {
    int x = 0;
    int y = 0;

    XYZ onPage() const { return {double(x), double(y), 0}; }
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

enum class Redraw {
    /// Highlights and temporary graphics.
    Overlays = 1,
    Everything = 2,
};

/// The picture of one view: paints it, and moves its camera.
///
/// Requests to paint only mark, and are served together when the event loop next runs. The camera is the view's own,
/// and moves here are temporary changes of it: they need no transaction and leave no undo step. A move that the view
/// does not allow, such as turning a plan or a locked 3D view, does nothing.
class Canvas : public ReferenceableClass {
public:
    explicit Canvas(DBView& view);
    ~Canvas();

    /// The widget to paint in, owned by `parent`. In a hidden run it only keeps the canvas's size.
    QWidget* createWidget(QWidget* parent);
    QWidget* widget() const;

    ADocument* getADocument() const;
    /// Null once the view has been deleted.
    DBView* getDBView() const;
    Viewer* getViewer() const;
    /// With the view's camera as it is now.
    GView& getGView();
    void setSize(int width, int height) { m_gView.setSize(width, height); }

    /// The camera or the size has changed.
    Signal<> viewChanged;

    /// Only the active canvas shows the editors' pre-highlight and temporary graphics.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /// The viewport of a sheet through which the user works on the view that it shows; invalid for none.
    ElementId getActiveViewport() const { return m_activeViewport; }
    void setActiveViewport(ElementId viewport);
    /// The viewport, while it is active and stands on the canvas's sheet.
    const Viewport* getWorkingViewport() const;

    /// Where editors and commands work: the view of the active viewport, shown where the viewport stands, or else the
    /// canvas's own.
    DBView* getWorkingDBView() const;
    GView& getWorkingGView();
    /// Where the working viewport's box lies on the canvas; empty while no viewport is active.
    std::optional<ScreenRectangle> getWorkingViewportRect();

    /// The engine for the navigation tools; null while the debug switch `DisableKestrix` is on.
    std::shared_ptr<TalvoKestrixImpl> getKestrix() const;
    TalvoKestrixImpl& navigationEngine() const { return *m_engine; }

    // Painting

    void invalidate();
    void invalidateOverlays();
    /// Paints at once, not when the event loop next runs.
    void repaintNow();
    void redrawRequest(Redraw what) { what == Redraw::Overlays ? invalidateOverlays() : invalidate(); }

    /// Graphics of the canvas's own that lie over everything, such as the pivot ball; null for none.
    const std::shared_ptr<const GRep>& decoration() const { return m_decoration; }
    void setDecoration(std::shared_ptr<const GRep> graphics);

    /// What the user's attention is drawn to while nothing is pre-highlighted; null for nothing.
    const Selection* getAlarmHiliting() const { return m_alarmHiliting.get(); }
    void setAlarmHiliting(Owner<Selection> picks);

    /// For developers: whether prompts say at which pixel the cursor is.
    static bool isPrivateGraphicsRulerEnabled();
    ScreenPoint getPrivateGraphicsRulerPoint(const XYZ& point);

    // The camera. *Projection* coordinates are those of the view plane, with the target as their origin.

    const Camera& camera() { return getGView().camera(); }
    /// False when the view does not allow the move.
    bool setCamera(const Camera& camera);

    XYZ xformOutputPageToProj(const XYZ& page);
    ScreenPoint center() const { return {m_gView.width() / 2, m_gView.height() / 2}; }
    /// The plane of the face that shows at a pixel, with its origin under the pixel.
    std::optional<Plane> surfaceAt(ScreenPoint pixel);
    /// Moves a perspective's view plane to what shows at a pixel, so that this follows the hand in a pan. The picture
    /// stays as it is.
    void focusAt(ScreenPoint pixel);
    /// Whether zooming and panning move the eye, as in an uncropped perspective, and not just the window.
    bool navigatesWithTheEye();

    void panViewByScreenCoords(ScreenPoint from, ScreenPoint to);
    /// Moves the picture by a share of the window's height: to the right, and up.
    void panViewByProjDeltas(double dx, double dy);

    /// A factor above one magnifies. What lies at `pixel` stays there.
    void zoomAbout(ScreenPoint pixel, double factor);
    void zoomByFactor(double factor);
    /// Dragging down magnifies, about the middle of the window.
    void zoomViewDynamic(ScreenPoint from, ScreenPoint to);
    /// The corners are in projection coordinates. The rectangle may be without width or without height.
    void zoomAndCenterRect(const XYZ& min, const XYZ& max);
    bool zoomFit();
    /// Shows a sheet at the size it prints at, and a model view at its scale, on the screen's physical resolution.
    void zoomBySheetSize();
    /// Fits the picture around what the view draws of these elements. False when it draws none of them.
    bool zoomToElements(const Arr<ElementId>& ids);
    /// Notes in the journal, as a comment, what the canvas shows.
    void journalFyiOpen();

    bool setPerspective(bool perspective);
    /// Turns a 3D view as one of the Orient commands says, and fits it. False for any other command.
    bool onOrient3dViewToAngle(CoreId command);

    /// Orbits so that the model follows the hand; without a pivot, about the target.
    void rotateViewByTechnique(ScreenPoint from, ScreenPoint to, const std::optional<XYZ>& pivot = {});
    /// Slides eye and target sideways.
    void dollyViewDynamic(ScreenPoint from, ScreenPoint to);
    /// Turns the head.
    void walkViewDynamic(ScreenPoint from, ScreenPoint to);
    /// Dragging up moves along the line of sight, or with `level` along the ground.
    void forwardBackViewDynamic(ScreenPoint from, ScreenPoint to, bool level);
    /// Dragging up narrows a perspective's field of view. This changes the saved view, so it needs a transaction.
    void adjustFocalLength(ScreenPoint from, ScreenPoint to);

    /// The user is moving the camera in a way that a replay will not repeat, so the journal must give it the outcome.
    void noteUnreplayedMove() { m_hasUnreplayedMove = true; }
    /// Whether that was noted since this was last asked.
    bool takeUnreplayedMove() { return std::exchange(m_hasUnreplayedMove, false); }

    /// Remembers the camera for `showPrevView`.
    void pushPrevView();
    bool hasPrevView();
    bool showPrevView();

private:
    friend class CanvasWidget;

    /// The box around the model, or around the clip box that cuts it.
    Outline boundsToFit();

    ProxyLink<ADocument> m_document;
    ElementId m_viewId;
    GView m_gView;
    QWidget* m_widget = nullptr;
    bool m_active = false;
    bool m_hasUnreplayedMove = false;
    ElementId m_activeViewport;
    /// Over the scene of the active viewport's view.
    Owner<GView> m_viewportGView;
    std::shared_ptr<const GRep> m_decoration;
    Owner<Selection> m_alarmHiliting;
    Arr<Camera> m_previousViews;
    std::shared_ptr<TalvoKestrixImpl> m_engine;
};

} // namespace tlv
