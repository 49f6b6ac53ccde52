#pragma once

#include "ShellMFC/Controls/CanvasControl.h"
#include "TalvoDB/Sun/SunTime.h"

namespace tlv {

/// A date or a time of day to type or pick in a view, in the one format of each that sun studies are shown in and
/// within the years they may take. What the user types or picks is journaled as `Type <text>`.
class MFCDateTimeControl final : public CanvasValueControl {
public:
    explicit MFCDateTimeControl(bool isTime) : m_isTime(isTime) {}

    static constexpr DateParts earliest{1970, 1, 1, 0, 0, 0};
    static constexpr DateParts latest{3000, 12, 31, 23, 59, 0};

    bool isTime() const { return m_isTime; }

    /// Opens the window at `position`, showing `value` as local time of `clock`.
    void create(CanvasInterface& canvas, const SunClock& clock, SunTime value, const XYZ& position);
    /// The moment shown: the date with the time of day of the value it opened with, or the other way round. Throws
    /// `DateCompositionException` when it cannot be composed.
    SunTime getTime() const;
    void setFormat(const AString& format);

    AString getText() const override;
    bool enterText(const AString& text) override;

private:
    bool m_isTime;
    SunClock m_clock;
    DateParts m_opened;
};

} // namespace tlv
