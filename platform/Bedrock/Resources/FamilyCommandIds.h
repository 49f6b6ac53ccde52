#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The commands of families and their types, and the export of a project to a database.
namespace tlv::FamilyCmd {

inline constexpr CoreId ImportTypes{3404};
inline constexpr CoreId ExportTypes{3405};
inline constexpr CoreId EditLoadedFamily{3043};
inline constexpr CoreId EditLoadedFamilyFromSelection{2118};
inline constexpr CoreId ExportDatabase{33693};

} // namespace tlv::FamilyCmd
