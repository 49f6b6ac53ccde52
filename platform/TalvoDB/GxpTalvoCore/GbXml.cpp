// A subset of gbXML, the schema of building energy analysis: the location, the building and its surfaces.

#include "GbXml.h"
#include "ExchangeFiles.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

namespace tlv::gxp {
namespace {

constexpr const char* gbXmlNamespace = "http://www.gbxml.org/schema";
constexpr const char* gbXmlVersion = "0.37";

struct CategorySurface {
    std::string_view category;
    std::string_view surfaceType; ///< Empty: the category's objects are openings and written as none.
};

// Rows are matched by exact text. An empty type leaves the category out, while a category missing
// from the table is still written, so a further kind of opening needs its own row or it would
// appear as a shade.
constexpr CategorySurface surfaceTypes[] = {
    {"Walls", "ExteriorWall"}, {"Floors", "SlabOnGrade"}, {"Roofs", "Roof"},
    {"Ceilings", "Ceiling"},   {"Windows", ""},           {"Doors", ""},
};
constexpr std::string_view otherSurfaceType = "Shade";

// No value tells `addSurfaces` to skip the object: "Windows" gives none, "Roofs" gives "Roof", and
// "Furniture", which has no row, falls through to "Shade".
std::optional<std::string_view> surfaceTypeOf(std::string_view category)
{
    for (const CategorySurface& row : surfaceTypes)
        if (row.category == category)
            return row.surfaceType.empty() ? std::nullopt : std::optional(row.surfaceType);
    return otherSurfaceType;
}

void addText(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).text().set(text.c_str());
}

void addNumber(pugi::xml_node parent, const char* name, double value)
{
    // The format "{}" gives the shortest digits that read back as the same double: 0.1 is written
    // as 0.1, not as 0.10000000000000001.
    addText(parent, name, fmt::format("{}", value));
}

// Longitude, latitude and elevation are written even at their default of 0, whereas an empty text
// leaves its element out.
void addLocation(pugi::xml_node campus, const GbXmlProject& project)
{
    pugi::xml_node location = campus.append_child("Location");
    if (!project.stationId.empty()) {
        pugi::xml_node station = location.append_child("StationId");
        station.append_attribute("IDType") = "WMO";
        station.text().set(project.stationId.c_str());
    }
    if (!project.zipcodeOrPostalCode.empty())
        addText(location, "ZipcodeOrPostalCode", project.zipcodeOrPostalCode);
    addNumber(location, "Longitude", project.longitude);
    addNumber(location, "Latitude", project.latitude);
    addNumber(location, "Elevation", project.elevation);
    if (!project.locationName.empty())
        addText(location, "Name", project.locationName);
}

void addBuilding(pugi::xml_node campus, const GbXmlProject& project)
{
    pugi::xml_node building = campus.append_child("Building");
    building.append_attribute("id") = "building-1";
    if (!project.buildingType.empty())
        building.append_attribute("buildingType") = project.buildingType.c_str();
    if (!project.buildingName.empty())
        addText(building, "Name", project.buildingName);
    if (!project.uri.empty())
        addText(building, "Description", project.uri);
    // Tests whether an area was given, not its size: a given 0 is written, an unset area is left
    // out.
    if (project.buildingArea)
        addNumber(building, "Area", *project.buildingArea);
}

// The corners keep the triangle's own order, which tells the side that the surface faces. The
// indices are used without a range check, so the mesh must have been through the `isSoundMesh`
// pass in `writeGbXml` first.
void addPolyLoop(pugi::xml_node surface, const Mesh& mesh, const Mesh::Triangle& triangle)
{
    pugi::xml_node loop = surface.append_child("PlanarGeometry").append_child("PolyLoop");
    for (const std::uint32_t index : triangle) {
        const XYZ& point = mesh.vertices[index];
        pugi::xml_node cartesian = loop.append_child("CartesianPoint");
        for (const double coordinate : {point.x, point.y, point.z})
            addNumber(cartesian, "Coordinate", coordinate);
    }
}

void addSurfaces(pugi::xml_node campus, const ExchangeModel& model)
{
    // Runs on across meshes and objects, since the ids must be unique in the document. Two
    // triangles of one wall become two surfaces with the same Name and CADObjectId, and the id
    // alone tells them apart.
    std::size_t count = 0;
    for (const ExchangeObject& object : model.objects) {
        const std::optional<std::string_view> type = surfaceTypeOf(object.category);
        if (!type)
            continue;
        for (const Mesh& mesh : object.meshes)
            for (const Mesh::Triangle& triangle : mesh.triangles) {
                // Tested before `count` moves, so a skipped triangle leaves no gap: with the
                // second of three skipped, the others are su-1 and su-2.
                if (mesh.normalOf(triangle) == XYZ())
                    continue;
                pugi::xml_node surface = campus.append_child("Surface");
                surface.append_attribute("id") = fmt::format("su-{}", ++count).c_str();
                surface.append_attribute("surfaceType") = std::string(*type).c_str();
                addText(surface, "Name", object.name);
                addText(surface, "CADObjectId", object.id);
                addPolyLoop(surface, mesh, triangle);
            }
    }
}

} // namespace

ExchangeResult<void> writeGbXml(const ExchangeModel& model, const GbXmlProject& project, const std::string& path)
{
    // Goes through the whole model before any XML is built, so a damaged mesh ends the export
    // before `path` is touched. Windows and doors are tested too, although their surfaces are not
    // written.
    for (const ExchangeObject& object : model.objects)
        for (const Mesh& mesh : object.meshes)
            if (!isSoundMesh(mesh))
                return Unexpected(errorAbout(path, fmt::format("the mesh of object \"{}\" is damaged", object.id)));
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("gbXML");
    root.append_attribute("xmlns") = gbXmlNamespace;
    root.append_attribute("version") = gbXmlVersion;
    root.append_attribute("lengthUnit") = "Meters";
    root.append_attribute("areaUnit") = "SquareMeters";
    root.append_attribute("volumeUnit") = "CubicMeters";
    root.append_attribute("temperatureUnit") = "C";
    root.append_attribute("useSIUnitsForResults") = "true";
    pugi::xml_node campus = root.append_child("Campus");
    // The joined string is a temporary that lives to the end of this statement, long enough for
    // pugixml to copy it.
    campus.append_attribute("id") = project.guid.empty() ? "campus-1" : ("campus-" + project.guid).c_str();
    addLocation(campus, project);
    addBuilding(campus, project);
    addSurfaces(campus, model);
    std::ostringstream out;
    document.save(out, "  ");
    return replaceFile(path, out.str());
}

} // namespace tlv::gxp
