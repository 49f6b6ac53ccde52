#pragma once

class QTimer;

namespace tlv {

class ITimerAnimationCallback {
public:
    virtual ~ITimerAnimationCallback() = default;
    virtual void onAnimationTimer() = 0;
};

/// A repeating timer on the main thread. A tick is guarded like any other event, and may destroy the timer.
class TimerWindowClass {
public:
    TimerWindowClass() = default;
    TimerWindowClass(const TimerWindowClass&) = delete;
    TimerWindowClass& operator=(const TimerWindowClass&) = delete;
    ~TimerWindowClass() { Stop(); }

    void Start(ITimerAnimationCallback* callback, int intervalMs);
    void Stop();
    bool isRunning() const { return m_timer != nullptr; }

private:
    QTimer* m_timer = nullptr;
};

} // namespace tlv
