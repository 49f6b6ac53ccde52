#include "ExchangeFiles.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace tlv::gxp {
namespace {

constexpr const char* rootName = "gxp";
constexpr int formatVersion = 1;
constexpr const char* xmlEntryName = "model.gxpx";

/// Numbers separated by blanks; nothing when one is not a number.
template <class Number>
std::optional<std::vector<Number>> parseNumbers(const char* text)
{
    std::vector<Number> numbers;
    const char* at = text;
    const char* end = text + std::strlen(text);
    while (true) {
        while (at < end && std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        if (at == end)
            return numbers;
        Number value{};
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
            return std::nullopt;
        numbers.push_back(value);
        at = next;
    }
}

std::optional<Mesh> readMesh(const pugi::xml_node& node)
{
    const auto coordinates = parseNumbers<double>(node.child_value("vertices"));
    const auto indices = parseNumbers<std::uint32_t>(node.child_value("triangles"));
    if (!coordinates || !indices || coordinates->size() % 3 != 0 || indices->size() % 3 != 0)
        return std::nullopt;
    Mesh mesh;
    for (std::size_t i = 0; i < coordinates->size(); i += 3)
        mesh.vertices.push_back({(*coordinates)[i], (*coordinates)[i + 1], (*coordinates)[i + 2]});
    for (std::size_t i = 0; i < indices->size(); i += 3)
        mesh.triangles.push_back({(*indices)[i], (*indices)[i + 1], (*indices)[i + 2]});
    if (!isSoundMesh(mesh))
        return std::nullopt;
    return mesh;
}

ExchangeResult<ExchangeModel> parseXml(const std::string& path, const std::string& bytes)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed)
        return Unexpected(errorAbout(path, std::string("the XML is damaged (") + parsed.description() + ")"));
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        return Unexpected(errorAbout(path, "it is not an exchange model"));
    if (root.attribute("version").as_int() != formatVersion)
        return Unexpected(errorAbout(path, "it was written in a version of the format this system does not know"));
    ExchangeModel model;
    model.name = root.attribute("name").value();
    for (const pugi::xml_node& node : root.children("object")) {
        ExchangeObject& object = model.objects.emplace_back();
        object.id = node.attribute("id").value();
        object.name = node.attribute("name").value();
        object.className = node.attribute("class").value();
        object.category = node.attribute("category").value();
        if (object.id.empty())
            return Unexpected(errorAbout(path, "an object has no id"));
        for (const pugi::xml_node& parameter : node.children("parameter"))
            object.parameters.emplace_back(parameter.attribute("name").value(), parameter.attribute("value").value());
        for (const pugi::xml_node& meshNode : node.children("mesh")) {
            std::optional<Mesh> mesh = readMesh(meshNode);
            if (!mesh)
                return Unexpected(errorAbout(path, "the mesh of object \"" + object.id + "\" is damaged"));
            object.meshes.push_back(std::move(*mesh));
        }
    }
    return model;
}

/// Appends the shortest text that reads back as exactly this number, and a space.
template <class Number>
void appendNumber(std::string& out, Number value)
{
    constexpr std::size_t longestNumber = 32;
    char text[longestNumber];
    const std::to_chars_result written = std::to_chars(text, text + longestNumber, value);
    out.append(text, written.ptr);
    out += ' ';
}

std::string numbersOf(const Mesh& mesh, bool points)
{
    std::string out;
    if (points) {
        for (const XYZ& point : mesh.vertices) {
            appendNumber(out, point.x);
            appendNumber(out, point.y);
            appendNumber(out, point.z);
        }
    } else {
        for (const Mesh::Triangle& triangle : mesh.triangles) {
            for (const std::uint32_t corner : triangle)
                appendNumber(out, corner);
        }
    }
    return out;
}

std::string composeXml(const ExchangeModel& model, const WriteOptions& options)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName);
    root.append_attribute("version") = formatVersion;
    root.append_attribute("units") = "m";
    root.append_attribute("name") = model.name.c_str();
    for (const ExchangeObject& object : model.objects) {
        pugi::xml_node node = root.append_child("object");
        node.append_attribute("id") = object.id.c_str();
        node.append_attribute("name") = object.name.c_str();
        node.append_attribute("class") = object.className.c_str();
        node.append_attribute("category") = object.category.c_str();
        if (options.withParameters)
            for (const auto& [name, value] : object.parameters) {
                pugi::xml_node parameter = node.append_child("parameter");
                parameter.append_attribute("name") = name.c_str();
                parameter.append_attribute("value") = value.c_str();
            }
        if (ExportXDataUtil::s_DebugExportElementIdXData)
            node.append_child("xdata").append_attribute("elementId") = object.id.c_str();
        if (ExportXDataUtil::s_DebugExportAdditionalInfoXData) {
            pugi::xml_node info = node.append_child("xdata");
            info.append_attribute("class") = object.className.c_str();
            info.append_attribute("category") = object.category.c_str();
            info.append_attribute("parameters") = static_cast<unsigned>(object.parameters.size());
        }
        for (const Mesh& mesh : object.meshes) {
            pugi::xml_node meshNode = node.append_child("mesh");
            meshNode.append_child("vertices").text() = numbersOf(mesh, true).c_str();
            meshNode.append_child("triangles").text() = numbersOf(mesh, false).c_str();
        }
    }
    std::ostringstream out;
    document.save(out, "  ");
    return std::move(out).str();
}

class GxpXmlFormat : public WholeFileFormat {
protected:
    ExchangeResult<ExchangeModel> parse(const std::string& path, const std::string& bytes) const override
    {
        return parseXml(path, bytes);
    }
    std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const override
    {
        return composeXml(model, options);
    }
};

/// The same XML, zipped.
class GxpXFormat : public WholeFileFormat {
protected:
    ExchangeResult<ExchangeModel> parse(const std::string& path, const std::string& bytes) const override
    {
        const std::optional<std::string> xml = unzipEntry(bytes);
        if (!xml)
            return Unexpected(errorAbout(path, "it is not a sound zip archive"));
        return parseXml(path, *xml);
    }
    std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const override
    {
        return zipEntry(xmlEntryName, composeXml(model, options));
    }
};

} // namespace

const ExchangeFormat& gxpXmlFormat()
{
    static const GxpXmlFormat format;
    return format;
}

const ExchangeFormat& gxpXFormat()
{
    static const GxpXFormat format;
    return format;
}

} // namespace tlv::gxp
