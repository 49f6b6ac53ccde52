#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/ScreenRectangle.h"
#include "Bedrock/Objects/ProxyLink.h"

class QWidget;

namespace tlv {

class ADocument;
class AString;
class Canvas;
class DBView;
class GView;
class ResourceId;

/// An open view window, as editors and commands see it. Drawing and the camera are the business of its `Canvas`.
/// Links to a window turn null when it closes.
class CanvasInterface : public ReferenceableClass {
public:
    /// The window that takes input, or null while no view is open.
    static CanvasInterface* getActiveCanvasInterface();

    virtual ADocument* getADocument() const = 0;
    virtual DBView* getDBView() const = 0;
    virtual ElementId getDBViewId() const = 0;
    virtual GView* getGView() const = 0;
    virtual Canvas& canvas() const = 0;
    /// Where editors and commands work: the view of the viewport that is active on the sheet, or else the window's own.
    DBView* getWorkingDBView() const;
    ElementId getWorkingDBViewId() const;
    GView* getWorkingGView() const;
    /// The widget that the view is drawn in: the parent of controls that are laid over it.
    virtual QWidget* widget() const = 0;
    /// Where the canvas lies on the screen; in a hidden run, where it would lie.
    virtual ScreenRectangle getWindowRect() const = 0;

    /// Asks for a repaint with whatever has changed in the model.
    virtual void refresh() = 0;
    /// The same when, the model aside, only highlights or temporary graphics have changed.
    virtual void refreshOverlays() = 0;
    virtual void setFocus() = 0;

    /// While the mouse is captured it does not count as having left this window, and cannot activate another.
    virtual void setCapture() = 0;
    virtual void releaseCapture() = 0;
    virtual bool hasCapture() const = 0;

    /// Shows or hides the bar of the accelerated mode as the view and the options now say.
    virtual void refreshAcceleratedBar() {}

    /// An empty id stands for the arrow.
    virtual void setCursor(const ResourceId& cursor) = 0;

protected:
    ~CanvasInterface() override = default;
};

} // namespace tlv
