#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <optional>
#include <string>

namespace tlv::gxp {

/// What a gbXML file says of the building besides its surfaces. Lengths in metres, the area in square metres.
struct GbXmlProject {
    double latitude = 0;
    double longitude = 0;
    double elevation = 0;
    std::string zipcodeOrPostalCode;
    std::string stationId;
    std::string locationName;
    std::string buildingName;
    std::string uri;
    std::string guid;
    std::string buildingType; ///< One of the schema's building types, such as "Office"; empty for none.
    std::optional<double> buildingArea;
};

/// Writes the location, the building and a surface for each triangle of each object. The surface type follows the
/// object's category: walls, floors, roofs, ceilings, and shades for the rest; windows and doors are left out, as
/// openings of their walls.
ExchangeResult<void> writeGbXml(const ExchangeModel& model, const GbXmlProject& project, const std::string& path);

} // namespace tlv::gxp
