#pragma once

#include "Bedrock/Files/FilePath.h"

#include <future>
#include <map>
#include <optional>
#include <string>

namespace tlv {

/// What the IFC parameter schemas say of units: which kind of quantity each property of each property set holds, and
/// how a value of that kind, in the schema's SI units, becomes one of the model's.
class VauntUnitsAdapter {
public:
    enum class Kind { None, Length, Area, Volume, Angle };

    void add(std::string propertySet, std::string property, Kind kind);

    /// Nothing for a property that no schema defines.
    std::optional<Kind> kindOf(const std::string& propertySet, const std::string& property) const;
    /// Metres become feet, square and cubic metres square and cubic feet; angles stay radians.
    static double toModelUnits(Kind kind, double value);

    std::size_t size() const { return m_kinds.size(); }

private:
    std::map<std::pair<std::string, std::string>, Kind> m_kinds;
};

/// The parameter schemas shipped with the program.
namespace IFCParameterSchemas {

/// Starts reading the shipped definitions on the background worker. A future dropped unread does not wait for it;
/// one read throws `std::runtime_error` naming the file when the definitions cannot be read.
std::future<VauntUnitsAdapter> loadSchemas();
/// The same, from a file of the caller's.
std::future<VauntUnitsAdapter> loadSchemasFrom(const FilePath& definitions);

} // namespace IFCParameterSchemas
} // namespace tlv
