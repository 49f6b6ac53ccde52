#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The commands of exchange files: export of the active 3D view, import, update of an import, and conversion.
namespace tlv::ExchangeCmd {

inline constexpr CoreId ExportGxpXML{56280};
inline constexpr CoreId ExportGxpX{56293};
inline constexpr CoreId ExportNZJJSON{56331};
inline constexpr CoreId ExportNZJJSONWithParameters{56338};
inline constexpr CoreId ImportGxpXMLAsOneShape{56365};
inline constexpr CoreId ImportGxpXML{56366};
inline constexpr CoreId ImportNZJJSON{35898};
inline constexpr CoreId ImportGxpXAsOneShape{55425};
inline constexpr CoreId ImportGxpX{55426};
inline constexpr CoreId UpdateFromGxpXML{55414};
inline constexpr CoreId UpdateFromGxpX{55415};
inline constexpr CoreId ConvertRhinoToACIS{35858};
inline constexpr CoreId ConvertGxpXToGxpXML{35897};
inline constexpr CoreId ConvertGxpXMLToGxpX{35867};
inline constexpr CoreId ConvertIFCToGxpXML{35868};
inline constexpr CoreId ConvertSTEPToGxpXML{35856};
inline constexpr CoreId SeparateACISSolids{35859};

} // namespace tlv::ExchangeCmd
