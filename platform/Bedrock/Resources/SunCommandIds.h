#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The commands of sun studies: the drags of the sun path's controls, the clicks on the annotation's texts, the
/// study's context menu and the solar study tool with its buttons.
namespace tlv::SunCmd {

inline constexpr CoreId SolarStudy{4242};
inline constexpr CoreId StepBack{4243};
inline constexpr CoreId PreviousFrame{4244};
inline constexpr CoreId NextFrame{4245};
inline constexpr CoreId StepForward{4246};
inline constexpr CoreId Play{4247};
inline constexpr CoreId Loop{4248};
inline constexpr CoreId StillStudy{4249};
inline constexpr CoreId SingleDayStudy{4250};
inline constexpr CoreId MultiDayStudy{4251};
inline constexpr CoreId LightingStudy{4252};
inline constexpr CoreId ShowStudyProperties{12524};
inline constexpr CoreId ShadowsOn{12210};

inline constexpr CoreId DragStillSun{49930};
inline constexpr CoreId EditStillTime{49931};
inline constexpr CoreId DragSingleDaySun{49932};
inline constexpr CoreId DragSingleDayDate{49933};
inline constexpr CoreId EditStillDate{49934};
inline constexpr CoreId EditSingleDayStartTime{49935};
inline constexpr CoreId EditSingleDayEndTime{49936};
inline constexpr CoreId DragMultiDaySun{49937};
inline constexpr CoreId DragMultiDayStartDate{49938};
inline constexpr CoreId DragMultiDayEndDate{49939};
inline constexpr CoreId DragMultiDayStartTime{49940};
inline constexpr CoreId DragSingleDayStartTime{49941};
inline constexpr CoreId DragMultiDayEndTime{49942};
inline constexpr CoreId FitToModel{49943};
inline constexpr CoreId MakeStill{49944};
inline constexpr CoreId MakeSingleDay{49945};
inline constexpr CoreId MakeMultiDay{49946};
inline constexpr CoreId MakeLighting{49947};
inline constexpr CoreId EditMultiDayStartDate{49948};
inline constexpr CoreId EditMultiDayEndDate{49949};
inline constexpr CoreId EditMultiDayStartTime{49950};
inline constexpr CoreId EditMultiDayEndTime{49951};
inline constexpr CoreId DragStillSunOnAnalemma{49952};
inline constexpr CoreId DragSingleDayEndTime{49953};
inline constexpr CoreId DragSingleDayInterval{49963};
inline constexpr CoreId DragMultiDayRange{49964};
inline constexpr CoreId EditSingleDayDate{53183};

} // namespace tlv::SunCmd
