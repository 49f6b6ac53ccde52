#pragma once

#include "Bedrock/Resources/CoreId.h"

/// Every command id that the code names, in ascending order. Their texts are in resources/strings.
namespace tlv::Cmd {

inline constexpr CoreId None{0};
inline constexpr CoreId EditSketch{1055};
inline constexpr CoreId EditType{1105};
inline constexpr CoreId Modify{32776};
inline constexpr CoreId Delete{32778};
inline constexpr CoreId Cancel{32793};
inline constexpr CoreId ModifySelection{32911};
inline constexpr CoreId Redo{33031};
inline constexpr CoreId Undo{33032};
inline constexpr CoreId EditFamily{33125};
inline constexpr CoreId ActivateView{33181};
inline constexpr CoreId RotateBox{33335};
inline constexpr CoreId DynamicZoom{33411};
inline constexpr CoreId DynamicRotate{33412};
inline constexpr CoreId DynamicPan{33444};
inline constexpr CoreId FileClose{57602};
inline constexpr CoreId Exit{57665};
inline constexpr CoreId CloseView{60100};
inline constexpr CoreId SelectLinks{60400};
inline constexpr CoreId SelectUnderlay{60401};
inline constexpr CoreId SelectPinned{60402};
inline constexpr CoreId SelectByFace{60403};
inline constexpr CoreId DragOnSelection{60404};
inline constexpr CoreId PlaceViewOnSheet{60410};

} // namespace tlv::Cmd
