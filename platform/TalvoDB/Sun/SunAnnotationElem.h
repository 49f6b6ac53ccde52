#pragma once

#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Sun/SunTime.h"

namespace tlv {

class SunAndShadowSettings;

/// The one format of dates and of times of day in which sun studies are shown and typed.
namespace TimeFormatUtil {
/// In the notation of date and time patterns: "yyyy-MM-dd", "HH:mm".
AString getTimeFormat(bool date, bool time);
AString formatDate(const SunClock& clock, SunTime time);
AString formatTime(const SunClock& clock, SunTime time);
AString formatDateTime(const SunClock& clock, SunTime time);
} // namespace TimeFormatUtil

/// The dates and times of a 3D view's sun study, as texts in the view that a click edits.
class SunAnnotationElem : public Element {
    TLV_RUNTIME_CLASS(SunAnnotationElem, Element);

public:
    explicit SunAnnotationElem(ElementId view = {});

    /// The annotation of the view; null when it has none.
    static const SunAnnotationElem* findIn(const ADocument& document, ElementId view);

    /// The study that the owner view uses now; invalid when it uses none. The annotation follows it.
    ElementId getSunAndShadowSettings() const { return m_settingsId; }
    void setSunAndShadowSettings(ElementId study) { modify(m_settingsId, study); }

    GRepPtr createGraphics(const DBView& view) const override;

    /// A label of the time of `time` at `point`.
    static void addCurrentTime(GGroup& graphics, const SunAndShadowSettings& settings, SunTime time, const XYZ& point);
    /// The sunrise and sunset of the day of `time`, at the ends of its day path.
    static void addSunriseAndSunset(GGroup& graphics, const SunAndShadowSettings& settings, SunTime time);
    /// The date and time now shown, below the compass.
    static void addCompassLabel(GGroup& graphics, const SunAndShadowSettings& settings);

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_settingsId;
};

} // namespace tlv
