#pragma once

#include "Bedrock/Resources/CoreId.h"

/// Every command id that the code names, in ascending order. Their texts are in resources/strings.
namespace tlv::Cmd {

inline constexpr CoreId Modify{32776};
inline constexpr CoreId Delete{32778};
inline constexpr CoreId Cancel{32793};
inline constexpr CoreId Redo{33031};
inline constexpr CoreId Undo{33032};
inline constexpr CoreId Exit{57665};
inline constexpr CoreId CloseView{60100};

} // namespace tlv::Cmd
