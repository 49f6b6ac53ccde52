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
inline constexpr CoreId ImportIFC{56367};
inline constexpr CoreId ImportIFCWithDefaultCategories{56376};
inline constexpr CoreId UpdateFromIFC{55427};
inline constexpr CoreId UpdateFromIFCWithDefaultCategories{55428};
inline constexpr CoreId ExportGBXML{56294};
inline constexpr CoreId PublishNZJ{56330};
inline constexpr CoreId PublishNZJWithParameters{56451};
inline constexpr CoreId ImportNZJExchange{35899};
inline constexpr CoreId UpdateFromNZJExchange{35855};
inline constexpr CoreId ImportGxpXIntoContentLink{35900};
inline constexpr CoreId LoadIFCSchemas{35860};

} // namespace tlv::ExchangeCmd
