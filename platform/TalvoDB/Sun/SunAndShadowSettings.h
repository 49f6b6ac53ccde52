#pragma once

#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Sun/SolarPosition.h"

namespace tlv {

class DBView;
class GCurve;
class SunCurve;

enum class SunAndShadowType { Still = 0, SingleDay = 1, MultiDay = 2, Lighting = 3 };
inline constexpr int sunStudyTypeCount = 4;

constexpr bool isAnimatedStudy(SunAndShadowType type)
{
    return type == SunAndShadowType::SingleDay || type == SunAndShadowType::MultiDay;
}

/// The step between the frames of an animated study.
enum class SunStudyTimeInterval { FiveMinutes = 0, FifteenMinutes = 1, ThirtyMinutes = 2, OneHour = 3, OneDay = 4 };

SunTime stepOf(SunStudyTimeInterval interval);

/// The tags of the sun path's controls and of the annotation's texts, which say what a drag or a click edits.
namespace SunControlTag {
inline constexpr int sun = 0;
inline constexpr int sunOnAnalemma = 1;
inline constexpr int date = 2;
inline constexpr int startTime = 3;
inline constexpr int endTime = 4;
inline constexpr int interval = 5;
inline constexpr int startDate = 6;
inline constexpr int endDate = 7;
inline constexpr int rangeStartTime = 8;
inline constexpr int rangeEndTime = 9;
inline constexpr int range = 10;
inline constexpr int startDateText = 17;
inline constexpr int endDateText = 18;
inline constexpr int startTimeText = 33;
inline constexpr int endTimeText = 34;
inline constexpr int analemmaCurve = 101;
inline constexpr int dayPathCurve = 102;
} // namespace SunControlTag

/// A sun study: a moment, a day or a range of days at the document's site, or a light from a fixed direction. A 3D
/// view that uses it shows its sun path and casts its shadows.
///
/// Times are whole seconds, read in the site's time zone. The frames of an animated study run at the time step within
/// each day's start..end times, from 1; a day path's parameter runs from 0 at sunrise to 1 at sunset.
class SunAndShadowSettings : public Element {
    TLV_RUNTIME_CLASS(SunAndShadowSettings, Element);

public:
    static constexpr int maxIntensity = 100;
    static constexpr SunTime snapOfTime = 5 * secondsPerMinute;

    explicit SunAndShadowSettings(const AString& name = {}, SunAndShadowType type = SunAndShadowType::Still);

    /// The studies of one kind, by name.
    static Arr<ElementId> presetsOf(const ADocument& document, SunAndShadowType type);

    SunAndShadowType getSunAndShadowType() const { return m_type; }
    void setSunAndShadowType(SunAndShadowType type) { modify(m_type, type); }

    SunTime getStartDateAndTime_() const { return m_start; }
    SunTime getEndDateAndTime_() const { return m_end; }
    void setStartDateAndTime(SunTime time) { modify(m_start, time); }
    void setEndDateAndTime(SunTime time) { modify(m_end, time); }

    SunStudyTimeInterval getTimeInterval() const { return m_interval; }
    void setTimeInterval(SunStudyTimeInterval interval) { modify(m_interval, interval); }

    bool getSunriseToSunset() const { return m_sunriseToSunset; }
    void setSunriseToSunset(bool on) { modify(m_sunriseToSunset, on); }

    /// Kept within 1..`getTotalFrames()`. While an animation runs, the frame that it shows.
    double getActiveFrame() const;
    double getStoredActiveFrame() const;
    void setActiveFrame(double frame) { modify(m_activeFrame, frame); }

    bool getShowSun_() const { return m_showSun; }
    void setShowSun_(bool show) { modify(m_showSun, show); }

    /// A lighting study's sun, in degrees.
    double getLightingAzimuth() const { return m_lightingAzimuth; }
    double getLightingAltitude() const { return m_lightingAltitude; }
    void setLightingAzimuth(double degrees);
    void setLightingAltitude(double degrees);

    /// 0 to 100; values beyond are limited.
    int getSunlightIntensity() const { return m_sunlight; }
    int getShadowsIntensity() const { return m_shadows; }
    void setSunlightIntensity(int intensity);
    void setShadowsIntensity(int intensity);

    /// The dome of the sun path: its centre on the ground and its radius.
    void getPathCenterRadius(XYZ* center, double* radius) const;
    void setPathCenterRadius(const XYZ& center, double radius);
    /// Sizes the dome to stand about the whole model.
    void fitToModel();

    SunClock getClock() const;
    GeoPosition getSite() const;

    /// Of the local day of `time`.
    SunTime getSunrise(SunTime time) const;
    SunTime getSunset(SunTime time) const;
    SolarDay getSolarDay(SunTime time) const;

    double getTotalFrames() const;
    /// Frames in each day of the study.
    double getDayFrames_() const;
    int getDays() const;
    /// The frame at a share (`normalised`) of the current day's frames, or at a place on the time path across the days.
    double getFrameForParameter_(double value, bool normalised) const;
    /// The moment that a frame shows; between two frames, the time between theirs.
    SunTime getMomentOfFrame(double frame) const;
    /// The moment shown now: the start of a still study, the active frame's of an animated one.
    SunTime getDateAndTime_() const { return getMomentOfFrame(getActiveFrame()); }

    SunPosition getSunPosition(SunTime moment) const;
    SunPosition getSunPosition() const { return getSunPosition(getDateAndTime_()); }
    XYZ getSunCenter(SunTime moment) const;
    XYZ getSunCenter() const { return getSunCenter(getDateAndTime_()); }
    double getSunRadius() const;

    // Day paths and analemmas as curves that can be dragged along.
    /// The time of day at a day path parameter of the current day, to the nearest 5 minutes.
    SunTime getSunPathSnapTime_(double parameter) const;
    double getClosestSunPathParam_(double parameter) const;
    /// The day of the start's year at an analemma parameter, at the current time of day.
    SunTime getAnalemmaSnapDay_(double parameter) const;
    double getClosestAnalemmaParam_(double parameter) const;
    double getDayPathParameter(SunTime moment) const;
    double getAnalemmaParameter(SunTime day) const;

    /// From `fromHours` to `toHours` of the day of `day`, within sunrise and sunset; -1 for either end of the day.
    std::shared_ptr<SunCurve> createPathForDay(SunTime day, double fromHours, double toHours) const;
    std::shared_ptr<SunCurve> createAnalemma() const;
    /// The sun at the time of day of `time` on each day from `start` to `end`.
    std::shared_ptr<SunCurve> createPathForTime(SunTime time, SunTime start, SunTime end) const;
    /// The current day's path; null when the sun never rises.
    std::shared_ptr<const GCurve> getSunPath_() const;
    GNodePtr createTotalSunAreaNode() const;
    GNodePtr createMultiDayRangeSurfaceNode(SunTime start, SunTime end) const;
    GNodePtr createAnalemmaDetents() const;
    GNodePtr createEndCircle(const XYZ& point) const;
    GNodePtr createSunGeometry(const XYZ& point) const;

    /// The sun path, in a 3D view that shows this study's.
    GRepPtr createGraphics(const DBView& view) const override;
    /// The whole sun path as it stands, without regard to a view.
    GRepPtr createSunPathGraphics() const;

    const ParamTable& parameters() const override;
    bool isValidParam(ElementId parameter, const ParamStorage& value) const override;
    void visitFields(FieldVisitor& visit) override;

private:
    SunTime currentDay() const;
    SunTime dayOfFrame(int dayIndex) const;
    XYZ domePoint(const SunPosition& position) const;

    SunAndShadowType m_type = SunAndShadowType::Still;
    SunTime m_start = 0;
    SunTime m_end = 0;
    SunStudyTimeInterval m_interval = SunStudyTimeInterval::FifteenMinutes;
    bool m_sunriseToSunset = false;
    double m_activeFrame = 1;
    bool m_showSun = true;
    double m_lightingAzimuth = 135;
    double m_lightingAltitude = 35;
    int m_sunlight = 80;
    int m_shadows = 60;
    XYZ m_pathCenter;
    double m_pathRadius = 60;
};

} // namespace tlv
