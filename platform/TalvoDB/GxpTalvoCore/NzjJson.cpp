/*
 * Converts exchange models to and from a JSON payload. Reading checks the format name and version
 * before it touches the objects, and the exceptions of `objectFrom` end in `parseNzjPayload`,
 * which turns them into errors about the path. Writing builds the whole document in memory through
 * `jsonOf` and then dumps it as text. `NzjJsonFormat` puts the two payload functions behind the
 * interface for whole files. The key names stand in both `objectFrom` and `jsonOf`, so a change to
 * one needs the same change in the other.
 */
#include "ExchangeFiles.h"

#include <nlohmann/json.hpp>

namespace tlv::gxp {
namespace {

constexpr const char* nzjFormatName = "nzj";
constexpr int nzjVersion = 1;

using Json = nlohmann::json;

/// Throws `Json::exception` on anything but what the writer below writes.
ExchangeObject objectFrom(const Json& item)
{
    ExchangeObject object;
    // `at` throws when the key is missing, so an id is required. `value` falls back to the default
    // for an absent key, but still throws when the key holds something other than a text.
    object.id = item.at("id").get<std::string>();
    object.name = item.value("name", std::string());
    object.className = item.value("class", std::string());
    object.category = item.value("category", std::string());
    // std::invalid_argument is no `Json::exception`, so `parseNzjPayload` has a handler of its own
    // for it.
    if (object.id.empty())
        throw std::invalid_argument("an object has no id");
    if (const auto parameters = item.find("parameters"); parameters != item.end())
        for (const auto& [name, value] : parameters->items())
            object.parameters.emplace_back(name, value.get<std::string>());
    for (const Json& meshItem : item.value("meshes", Json::array())) {
        Mesh& mesh = object.meshes.emplace_back();
        const auto coordinates = meshItem.at("vertices").get<std::vector<double>>();
        const auto indices = meshItem.at("triangles").get<std::vector<std::uint32_t>>();
        // Both arrays are flat: nine coordinates make three vertices, and ten are refused. The
        // test also keeps the `i + 2` in the loops below within the arrays.
        if (coordinates.size() % 3 != 0 || indices.size() % 3 != 0)
            throw std::invalid_argument("the mesh of object \"" + object.id + "\" is damaged");
        for (std::size_t i = 0; i < coordinates.size(); i += 3)
            mesh.vertices.push_back({coordinates[i], coordinates[i + 1], coordinates[i + 2]});
        for (std::size_t i = 0; i < indices.size(); i += 3)
            mesh.triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
        // One unsound mesh refuses the whole payload, because the exception leaves the loop over
        // the objects as well.
        if (!isSoundMesh(mesh))
            throw std::invalid_argument("the mesh of object \"" + object.id + "\" is damaged");
    }
    return object;
}

Json jsonOf(const ExchangeObject& object, const WriteOptions& options)
{
    Json item = {{"id", object.id}, {"name", object.name}, {"class", object.className}, {"category", object.category}};
    // Without parameters the key is left out altogether, which `objectFrom` reads as an object
    // that has none.
    if (options.withParameters) {
        Json parameters = Json::object();
        // Names become keys: of two parameters with the same name the later value stays, and the
        // library keeps the keys sorted, not in the model's order.
        for (const auto& [name, value] : object.parameters)
            parameters[name] = value;
        item["parameters"] = std::move(parameters);
    }
    Json meshes = Json::array();
    for (const Mesh& mesh : object.meshes) {
        Json coordinates = Json::array();
        for (const XYZ& point : mesh.vertices)
            coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
        Json indices = Json::array();
        for (const Mesh::Triangle& triangle : mesh.triangles)
            indices.insert(indices.end(), {triangle[0], triangle[1], triangle[2]});
        // Two pairs that each begin with a text make the library build an object here, not an
        // array of arrays.
        meshes.push_back({{"vertices", std::move(coordinates)}, {"triangles", std::move(indices)}});
    }
    item["meshes"] = std::move(meshes);
    return item;
}

class NzjJsonFormat : public WholeFileFormat {
protected:
    ExchangeResult<ExchangeModel> parse(const std::string& path, std::string bytes) const override
    {
        return parseNzjPayload(path, bytes);
    }

    std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const override
    {
        return composeNzjPayload(model, options);
    }
};

} // namespace

ExchangeResult<ExchangeModel> parseNzjPayload(const std::string& path, const std::string& bytes)
{
    try {
        const Json document = Json::parse(bytes);
        // A document that is valid JSON but no object, such as a bare list, makes `value` throw
        // and is reported as damaged JSON.
        if (document.value("format", std::string()) != nzjFormatName)
            return Unexpected(errorAbout(path, "it is not an exchange payload"));
        // The version has to match exactly; a missing one counts as 0 and is refused.
        if (document.value("version", 0) != nzjVersion)
            return Unexpected(errorAbout(path, "it was written in a version of the format this system does not know"));
        ExchangeModel model;
        model.name = document.value("name", std::string());
        // The "objects" key must be there, but an empty list is accepted and gives a model without
        // objects.
        for (const Json& item : document.at("objects"))
            model.objects.push_back(objectFrom(item));
        return model;
    } catch (const Json::exception& error) {
        return Unexpected(errorAbout(path, std::string("the JSON is damaged (") + error.what() + ")"));
    } catch (const std::invalid_argument& error) {
        return Unexpected(errorAbout(path, error.what()));
    }
}

std::optional<std::string> composeNzjPayload(const ExchangeModel& model, const WriteOptions& options)
{
    Json objects = Json::array();
    for (const ExchangeObject& object : model.objects)
        objects.push_back(jsonOf(object, options));
    const Json document = {
        {"format", nzjFormatName}, {"version", nzjVersion}, {"name", model.name}, {"objects", std::move(objects)}};
    try {
        return document.dump(1);
    } catch (const Json::exception&) {
        return std::nullopt; // a text that is not UTF-8
    }
}

const ExchangeFormat& nzjJsonFormat()
{
    // Made on the first call and shared from then on; it has no state of its own, so one instance
    // serves every caller.
    static const NzjJsonFormat format;
    return format;
}

const ExchangeFormat& nzjJsonFolderFormat()
{
    return nzjJsonFormat();
}

} // namespace tlv::gxp
