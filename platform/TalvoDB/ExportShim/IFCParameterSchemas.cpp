/*
 * Reads a JSON file of IFC property definitions on a background worker and delivers the result
 * through a future. The file maps measures to unit kinds and properties to measures; reading joins
 * the two, so the adapter maps a property directly to its kind. Callers then convert values by
 * that kind.
 */
#include "IFCParameterSchemas.h"

#include "Bedrock/Events/SerialWorker.h"
#include "Bedrock/Files/AutoName.h"
#include "TalvoDB/GxpTalvoCore/ExchangeModel.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tlv {
namespace {

using Kind = VauntUnitsAdapter::Kind;

constexpr const char* shippedDefinitions = "exchange/ifc-parameter-schemas.json";

const std::map<std::string, Kind, std::less<>> kindNames = {
    {"none", Kind::None},     {"length", Kind::Length}, {"area", Kind::Area},
    {"volume", Kind::Volume}, {"angle", Kind::Angle},
};

// The worker is created by the first load, and later loads share it.
SerialWorker& schemaWorker()
{
    static SerialWorker worker;
    return worker;
}

VauntUnitsAdapter readDefinitions(const FilePath& path)
{
    std::ifstream in(path.native());
    // Tested outside the `try` block, so a file that cannot be opened is not reported as damaged.
    if (!in)
        throw std::runtime_error("The IFC parameter schemas \"" + path.native() + "\" cannot be read.");
    try {
        const nlohmann::json definitions = nlohmann::json::parse(in);
        std::map<std::string, Kind> measureKinds;
        // The units are read first because each property below is resolved through them. A missing
        // key makes `at` throw, which the handler below turns into a message with the path.
        for (const auto& [measure, kind] : definitions.at("units").items()) {
            const auto found = kindNames.find(kind.get<std::string>());
            if (found == kindNames.end())
                throw std::runtime_error("the unit kind \"" + kind.get<std::string>() + "\" is not known");
            measureKinds.emplace(measure, found->second);
        }
        VauntUnitsAdapter adapter;
        for (const auto& [set, properties] : definitions.at("propertySets").items())
            for (const auto& [property, measure] : properties.items()) {
                const auto kind = measureKinds.find(measure.get<std::string>());
                // One unresolved measure rejects the whole file, so a caller never gets a partly
                // filled adapter.
                if (kind == measureKinds.end())
                    throw std::runtime_error("the measure \"" + measure.get<std::string>() + "\" has no unit");
                adapter.add(set, property, kind->second);
            }
        return adapter;
    } catch (const std::exception& error) {
        throw std::runtime_error("The IFC parameter schemas \"" + path.native() + "\" are damaged: " + error.what() +
                                 ".");
    }
}

} // namespace

void VauntUnitsAdapter::add(std::string propertySet, std::string property, Kind kind)
{
    // Adding the same property of the same set again replaces its kind.
    m_kinds[{std::move(propertySet), std::move(property)}] = kind;
}

std::optional<Kind> VauntUnitsAdapter::kindOf(const std::string& propertySet, const std::string& property) const
{
    const auto found = m_kinds.find({propertySet, property});
    if (found == m_kinds.end())
        return std::nullopt;
    return found->second;
}

double VauntUnitsAdapter::toModelUnits(Kind kind, double value)
{
    // The factor applies once for each dimension: 10 metres become about 32.81 feet, 10 square
    // metres about 107.64 square feet.
    constexpr double feetPerMetre = 1 / gxp::metresPerFoot;
    switch (kind) {
    case Kind::Length:
        return value * feetPerMetre;
    case Kind::Area:
        return value * feetPerMetre * feetPerMetre;
    case Kind::Volume:
        return value * feetPerMetre * feetPerMetre * feetPerMetre;
    case Kind::None:
    case Kind::Angle:
        break;
    }
    return value;
}

std::future<VauntUnitsAdapter> IFCParameterSchemas::loadSchemasFrom(const FilePath& definitions)
{
    // The task shares ownership of the promise, which therefore outlives this call.
    auto promise = std::make_shared<std::promise<VauntUnitsAdapter>>();
    std::future<VauntUnitsAdapter> future = promise->get_future();
    schemaWorker().post([promise, definitions] {
        try {
            promise->set_value(readDefinitions(definitions));
        } catch (...) {
            // An exception from reading is stored in the promise and rethrown to whoever calls
            // `get` on the future.
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

std::future<VauntUnitsAdapter> IFCParameterSchemas::loadSchemas()
{
    return loadSchemasFrom(AutoName::resourceDirectory() / shippedDefinitions);
}

} // namespace tlv
