#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Resources/ResourceId.h"
#include "DrawKernel/View/Camera.h"
#include "ShellMFC/Views/CanvasInterface.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

namespace tlv {

class AcceleratedBar;
class TempViewModeFrame;
class ViewInputFilter;

/// The window of one view: a page for the main window to place, with the canvas on it.
///
/// The canvas fills the page, except in a hidden or replayed run: there it has a size of its own, so that nothing
/// depends on the window. Until its camera is first moved, the view is kept fitted to the canvas.
class ViewWindow final : public CanvasInterface, NonCopyable {
public:
    explicit ViewWindow(DBView& view);
    ~ViewWindow();

    QWidget& page() const { return *m_page; }
    void fixSize(int width, int height);
    /// The page has a new size.
    void layOut();

    ScreenRectangle getWindowRect() const override;

    void journalChangedState();
    /// Journals the camera only if it moved in a way that a replay does not repeat by itself.
    void journalUnreplayedMove();
    void forgetJournaledState();

    ADocument* getADocument() const override { return &m_document; }
    DBView* getDBView() const override;
    ElementId getDBViewId() const override { return m_viewId; }
    GView* getGView() const override;
    Canvas& canvas() const override { return *m_canvas; }
    QWidget* widget() const override { return m_widget; }
    void refresh() override;
    void refreshOverlays() override;
    void setFocus() override;
    void setCapture() override { m_hasCapture = true; }
    void releaseCapture() override { m_hasCapture = false; }
    bool hasCapture() const override { return m_hasCapture; }
    void setCursor(const ResourceId& cursor) override;
    void refreshAcceleratedBar() override;
    bool showsAcceleratedBar() const;

    const TempViewModeFrame& modeFrame() const { return *m_modeFrame; }

private:
    void resizeView(QSize size);

    ADocument& m_document;
    ElementId m_viewId;
    Owner<Canvas> m_canvas;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_widget;
    Owner<ViewInputFilter> m_input;
    Owner<TempViewModeFrame> m_modeFrame;
    Owner<AcceleratedBar> m_accelBar;
    Connection m_viewChanged;

    std::optional<QSize> m_fixedSize;
    QSize m_journaledSize;
    std::optional<Camera> m_journaledCamera;
    std::optional<Camera> m_fittedCamera;
    ResourceId m_cursor;
    bool m_hasCapture = false;
};

} // namespace tlv
