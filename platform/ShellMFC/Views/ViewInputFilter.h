#pragma once

#include <QObject>
#include <QTimer>

class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;
class QWheelEvent;

namespace tlv {

class ViewWindow;

/// Turns the toolkit's events for a view window into workstation input. Any of them may close the window and destroy
/// this filter, so each handler ends with the call that hands the event on.
class ViewInputFilter final : public QObject {
public:
    explicit ViewInputFilter(ViewWindow& window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool isActive() const;
    /// Activates the window for a press or a turn of the wheel. False when the event is not to be handed on.
    bool activateFor(const QSinglePointEvent& event);
    /// Lets the user point at things in a window beside the active one without first clicking into it.
    void activateForRestingCursor();
    void onMove(const QMouseEvent& event);
    void onButton(const QMouseEvent& event);
    void onWheel(const QWheelEvent& event);
    void onLeave();
    bool onKey(const QKeyEvent& event);
    void showTooltip(const QHelpEvent& event) const;

    ViewWindow& m_window;
    QTimer m_restTimer;
};

} // namespace tlv
