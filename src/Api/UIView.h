#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/ScreenRectangle.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "ShapeKit/XYZ.h"

namespace tlv {

class DBView;
class CanvasInterface;

/// An add-in's handle on one open view window: it closes the window, tells where it is and what it shows, and zooms
/// it. The window is followed, not owned: once it has closed, the handle says so.
class UIView : public ReferenceableClass {
public:
    explicit UIView(CanvasInterface* pCView);
    ~UIView() override;

    void Close();
    /// Null once the window has closed.
    Owner<ScreenRectangle> GetWindowRectangle();
    /// The model points at the top left and the bottom right corner of the window.
    Arr<XYZ> GetZoomCorners();
    /// A factor above one magnifies.
    void Zoom(double zoomFactor);
    /// Shows the box around the two points as large as the window allows.
    void ZoomAndCenterRectangle(XYZ modelPoint1, XYZ modelPoint2);
    void ZoomSheetSize();
    void ZoomToFit();
    /// The invalid id once the window has closed.
    ElementId getViewId() const;

    const CanvasInterface* getCView() const { return getCView_(); }
    CanvasInterface* getCViewFW() const { return getCViewFW_(); }

    /// There are no preview windows of views.
    static bool isPreviewWindow(const CanvasInterface* window);

private:
    const CanvasInterface* getCView_() const { return m_window.get(); }
    CanvasInterface* getCViewFW_() const { return m_window.get(); }
    DBView* getViewElement() const;

    bool IsValidGraphicalView() const;
    bool IsValidGraphicalView_() const;

    void Close_();
    Owner<ScreenRectangle> GetWindowRectangle_();
    Arr<XYZ> GetZoomCorners_();
    void Zoom_(double zoomFactor);
    void ZoomAndCenterRectangle_(XYZ modelPoint1, XYZ modelPoint2);
    void ZoomSheetSize_();
    void ZoomToFit_();
    ElementId getViewId_() const;

    ProxyLink<CanvasInterface> m_window;
};

} // namespace tlv
