#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "DrawKernel/Nodes/GText.h"

class QWidget;

namespace tlv {

class CanvasInterface;

/// Pixels from the top left corner of a canvas.
struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A small window laid over a view. It may outlive the view, and may be destroyed by the input that it reports.
class CanvasControl : NonCopyable {
public:
    virtual ~CanvasControl();

    /// Empty while there is no window.
    ClientRect getClientRect() const;
    void setFocus();
    void hide();
    /// Closes the window for good.
    void destroyWindow();
    /// Null while there is no window.
    QWidget* widget() const;

protected:
    CanvasControl();

    /// Takes over a new child of the canvas's widget, and shows it.
    void adopt(QWidget* widget);

private:
    class Window;

    Owner<Window> m_window;
};

/// A control that stands at a model point and has the keyboard for as long as it lives. Enter and Escape go on to the
/// active editor; what else the user does to it is journaled as `Type <text>`, and replayed from there.
class CanvasValueControl : public CanvasControl {
public:
    ~CanvasValueControl() override;

    /// The newest one, or null.
    static CanvasValueControl* getActive();

    virtual AString getText() const = 0;
    /// Does what the user would to make the control read `text`. False when it cannot.
    virtual bool enterText(const AString& text) = 0;

    /// Moves to where the view now shows the point, but never out of sight.
    void onViewChanged(const CanvasInterface& canvas);

protected:
    CanvasValueControl() = default;

    /// `align` names the part of the text that stands at `location`.
    void place(CanvasInterface& canvas, QWidget* widget, const XYZ& location, TextAlign align);
    static void journalText(const AString& text);

private:
    XYZ m_location;
    TextAlign m_align;
};

/// Takes out the invisible marks of reading direction, which come along with pasted text.
AString adjustForReadingDirection(const AString& text);

} // namespace tlv
