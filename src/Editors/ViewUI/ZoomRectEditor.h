#pragma once

#include "ShellMFC/Editing/Editor.h"

#include <utility>

namespace tlv {

/// Has the user draw a rectangle on the view, by dragging or by two clicks.
class ProjRectEditor : public Editor {
public:
    enum class Mode {
        CornerToCorner = 0,
        /// The first point is the middle, and the rectangle has the shape of the window.
        Centered = 1,
    };

    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    void onAbortEditor() override;

protected:
    /// With `pendingPress` the button is down already, and the first move stands for the press.
    ProjRectEditor(Mode mode, bool pendingPress) : m_mode(mode), m_pendingPress(pendingPress) {}

    virtual void beginRect() = 0;
    /// The corners are in projection coordinates.
    virtual void onRect(const XYZ& min, const XYZ& max) = 0;

    bool isDragging() const { return m_dragging; }

private:
    std::pair<XYZ, XYZ> cornersTo(const XYZ& cursor) const;
    void drawProjRect(const XYZ& cursor);

    bool m_buttonDown = false;
    /// The cursor is far enough from the first corner for a rectangle to show.
    bool m_dragging = false;
    // On the page.
    XYZ m_firstCorner;
    XYZ m_secondCorner;
    Mode m_mode;
    bool m_pendingPress;
};

/// Zooms so that the rectangle fills the window.
class ZoomRectEditor final : public ProjRectEditor {
public:
    ZoomRectEditor(Mode mode, bool pendingPress) : ProjRectEditor(mode, pendingPress) {}

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;

private:
    void beginRect() override;
    void onRect(const XYZ& min, const XYZ& max) override;
    void showOnNavigationBar(bool running);
};

} // namespace tlv
