#pragma once

#include "Bedrock/Text/AString.h"
#include "ShellMFC/Application/TimerWindowClass.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"

#include <functional>

namespace tlv {

class DBView;

/// Plays the sun study of one 3D view: its kind and presets, its frames, and the transient frame that an animation
/// shows in place of the stored one. The values that the solar study tool offers come in two forms, a share from 0
/// to 100 and a text, each with its range: a still study's date within its year and time within the day, an animated
/// study's frame within its frames, and a lighting study's azimuth (0 to 360 degrees) and altitude (0 to 90).
///
/// The changes of stored values are transactions of their own; the transient frame is outside them.
class SolarStudySimulator : private ITimerAnimationCallback {
public:
    static constexpr double maxPercent = 100;
    /// One play runs through a day of frames in this many seconds.
    static constexpr double playSecondsPerDay = 6;

    SolarStudySimulator(ADocument* document, ElementId viewerId);
    ~SolarStudySimulator() override;

    /// Whether the view of the viewer has a study to play.
    static bool isSolarStudyEnabled(const ADocument* document, ElementId viewerId);

    DBView* getView() const;
    SunAndShadowSettings* getStudy() const;

    SunAndShadowType getSolarStudyType() const;
    /// Switches the view to its study of that kind, or the first of the kind; false when there is none.
    bool setSolarStudyType(SunAndShadowType type);
    ElementId getCurrentSunSettingsPreset(SunAndShadowType type) const;
    /// Makes a study of any kind the view's study of its kind.
    bool setCurrentSunSettingsPreset(ElementId study);

    double getActiveFrame() const;
    double getTotalFrames() const;
    int getFramesInADay() const;
    /// Stores the frame; needs a transaction.
    void setActiveFrame(double frame, const AString& text);
    /// Shows the frame without storing it.
    void setSimulationActiveFrame(double frame);
    void resetSimulationActiveFrame();
    /// The frame `delta` steps of an hour, or a day in a multi-day study, away, within the frames.
    double getFrameAtDelta(int delta) const;

    /// Plays once through the frames from the active one, with the host's playback flag set meanwhile; then the
    /// stored frame shows again. Each frame that it shows is journaled, so that a replay shows it between the same
    /// inputs; one play runs at a time.
    void play(std::function<void()> onFrame);
    bool isPlayingBack() const { return m_playingBack; }
    void stopPlayback();
    /// Shows a frame of the play that runs; one at or past the last frame ends it.
    void showPlayFrame(double frame);

    int getSunlightIntensity() const;
    int getShadowsIntensity() const;
    void setSunlightIntensity(int intensity);
    void setShadowsIntensity(int intensity);

    double getStillDateParamPercent() const;
    AString getStillDateParamText() const;
    bool setStillDateParamPercent(double percent);
    bool setStillDateParamText(const AString& text);
    double getStillTimeParamPercent() const;
    AString getStillTimeParamText() const;
    bool setStillTimeParamPercent(double percent);
    bool setStillTimeParamText(const AString& text);
    double getFrameParamPercent() const;
    AString getFrameParamText() const;
    bool setFrameParamPercent(double percent);
    bool setFrameParamText(const AString& text);
    AString getDateTimeParamText() const;
    double getAzimuthParamPercent() const;
    AString getAzimuthParamText() const;
    bool setAzimuthParamPercent(double percent);
    bool setAzimuthParamText(const AString& text);
    double getAltitudeParamPercent() const;
    AString getAltitudeParamText() const;
    bool setAltitudeParamPercent(double percent);
    bool setAltitudeParamText(const AString& text);

private:
    void onAnimationTimer() override;
    /// Runs `change` on the study in a transaction of its own.
    bool changeStudy(const std::function<bool(SunAndShadowSettings&)>& change);
    bool setStart(SunTime start);

    ADocument* m_document;
    ElementId m_viewerId;
    bool m_playingBack = false;
    double m_playFrame = 1;
    std::uint64_t m_playTick = 0;
    std::function<void()> m_onFrame;
    TimerWindowClass m_playTimer;
};

} // namespace tlv

namespace tlv {

/// Whether the window of the active view has the keyboard; a run without windows counts as having it.
bool activeViewHasKeyboardFocus();

} // namespace tlv
