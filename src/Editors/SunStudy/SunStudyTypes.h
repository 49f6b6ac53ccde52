#pragma once

#include "TalvoDB/Sun/SunAndShadowSettings.h"

namespace tlv {

/// Makes a study of another kind, with dates, times and step that suit it: a still moment in daylight, a single day
/// between sunrise and sunset, a multi-day study of at least a week. Needs a transaction; a date that cannot be
/// composed throws `DateCompositionException`, and the transaction rolls the switch back.
void switchSunStudyType(SunAndShadowSettings* settings, SunAndShadowType type);
void initSingleDaySunStudy(SunAndShadowSettings* settings);
void initMultiDaySunStudy(SunAndShadowSettings* settings);

} // namespace tlv
