#pragma once

#include "ShellMFC/Animation/SolarStudySimulator.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {

class ParametersProvider;

/// The base of editors that a timer drives.
class TimerAnimationEditor : public ITimerAnimationCallback, public Editor {
protected:
    void startTimer(int intervalMs) { m_timer.Start(this, intervalMs); }
    void stopTimer() { m_timer.Stop(); }

private:
    TimerWindowClass m_timer;
};

/// The solar study tool: animates the sun and the shadows of the active view's study. Space or Loop runs the frames
/// round and round, Play runs them once, the arrows step and change the speed, and the palette shows the tool's
/// values. While it runs the frames are transient; stopping stores the last one as one undo step.
class SolarStudyEditor final : public TimerAnimationEditor {
public:
    static constexpr int slowest = 1;
    static constexpr int fastest = 10;
    static constexpr int defaultSpeed = 5;
    static constexpr int tickMs = 10;

    SolarStudyEditor(ADocument* document, ElementId viewerId);
    ~SolarStudyEditor() override;

    /// The editor that a journal being played, or a test, drives through frame directives; null when none.
    static SolarStudyEditor* playbackEditor();

    Err listParametersImpl(Arr<ElementId>* out) const override;
    bool isParameterModifiableImpl(ElementId parameter) const override;
    ParameterValue getParameterValueImpl(ElementId parameter) const override;
    Err setParameterValueImpl(ElementId parameter, const ParameterValue& value) override;

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    void getStatusPrompt(AString* prompt) override;
    bool onCommand(CoreId command, EditorResult* result) override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    void onAnimationTimer() override;

    void setActiveFrame(double frame);
    void stepActiveFrame(double delta) { setActiveFrame(m_simulator->getActiveFrame() + delta); }
    void startSimulation();
    void stopSimulation();
    void toggleSimulation();
    bool changeAnimationSpeed(int delta);
    bool processStudyType(SunAndShadowType type);

    bool isRunning() const { return m_running; }
    int getSpeed() const { return m_speed; }
    const AString& getStatusText() const { return m_statusText; }
    SolarStudySimulator& simulator() const { return *m_simulator; }

private:
    bool isSteppable() const;
    void processPlay();
    /// Whatever the user does to the tool during a play ends it first, so that it works from the frame that the study
    /// holds and not from the one that the play shows.
    void endPlay();
    void refreshViews();
    void refreshRibbonAndFocus();
    AString buildStatusText() const;
    void announce(std::initializer_list<std::int64_t> parameters) const;
    void announceTypeValues(SunAndShadowType type) const;
    void initParametersProvider();
    void assimilateSliderGroup();
    void journalAnalytics(std::initializer_list<const char*> words) const;

    ADocument* m_document;
    ElementId m_viewerId;
    AString m_statusText;
    Owner<SolarStudySimulator> m_simulator;
    bool m_running = false;
    double m_activeFrame = 1;
    std::int64_t m_startTime = 0;
    int m_speed = defaultSpeed;
    std::uint64_t m_lastTick = 0;
    int m_framesInADay = 0;
    Owner<ParametersProvider> m_parametersProvider;
    TransactionGroup m_sliderGroup;
    ElementId m_lastSliderParameter;
};

} // namespace tlv
