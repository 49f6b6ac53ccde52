/*
 * Reads the catalog beside a family file into parameter names and types with sizes in feet,
 * without touching a document. The reading either succeeds as a whole or ends in `refuse`, which
 * drops whatever was gathered and keeps only the reason. The names and each type's values share
 * one order, which the code that applies a row relies on.
 */
#include "FamilyTypeCatalog.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Text/Unicode.h"
#include "TalvoDB/Building/BuildingParams.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

constexpr const char* catalogExtension = "txt";
// Each name here needs a setter of its own where catalog rows are applied to a type, or its column
// has no effect.
constexpr const char* knownParameters[] = {"Width", "Depth", "Height"};

/// The cells of a line, trimmed.
Arr<AString> cellsOf(const AString& line)
{
    // Every comma separates and quotes have no special meaning, so a type name cannot contain a
    // comma.
    Arr<AString> cells;
    for (const AString& cell : line.split(u','))
        cells.push_back(cell.trimmed());
    return cells;
}

bool isKnownParameter(const AString& name)
{
    return std::ranges::any_of(knownParameters, [&](const char* known) { return name.compareNoCase(known) == 0; });
}

} // namespace

FilePath FileOpenFamilyData::catalogPathOf(const FilePath& familyPath)
{
    return familyPath.withExtension(catalogExtension);
}

// Clears the results first, so a caller that ignores the error finds no half-read catalog.
Err FileOpenFamilyData::refuse(AString reason)
{
    m_parameters.clear();
    m_types.clear();
    m_error = std::move(reason);
    return Err::BadInput;
}

// Starts from an empty state, so an object can be used again. A family without a catalog gives
// `NotApplicable` and leaves the error text empty, which tells it apart from a bad catalog.
Err FileOpenFamilyData::initFileOpenFamilyTypesData(const ADocument*, const FilePath& path)
{
    *this = {};
    const FilePath catalog = catalogPathOf(path);
    if (!FileUtil::fileExists(catalog))
        return Err::NotApplicable;
    const std::optional<std::string> bytes = FileUtil::readFile(catalog);
    if (!bytes)
        return refuse(AString::format("%s cannot be read", catalog.asAString()));
    // Invalid bytes change on the way to UTF-16 and back, which this comparison detects.
    if (Unicode::toUtf8(Unicode::toUtf16(*bytes)) != *bytes)
        return refuse(AString::format("%s is not UTF-8 text", catalog.asAString()));

    Arr<AString> lines = AString(*bytes).replaced("\r", "").split(u'\n');
    std::erase_if(lines, [](const AString& line) { return line.trimmed().empty(); });
    if (lines.empty())
        return refuse(AString::format("%s names no parameters", catalog.asAString()));

    const Arr<AString> heading = cellsOf(lines.front());
    // Leaves out the cell that heads the type names, so parameter i belongs to cell i + 1 of a
    // row.
    m_parameters.assign(heading.begin() + 1, heading.end());
    for (const AString& name : m_parameters) {
        // A name always matches itself once, so only a count above 1 is a repeat: "Width,width"
        // counts 2 and is refused.
        if (!isKnownParameter(name) || std::ranges::count_if(m_parameters, [&](const AString& other) {
                                           return other.compareNoCase(name) == 0;
                                       }) > 1) {
            return refuse(AString::format("%s has a column \"%s\" that is no parameter of a family type",
                                          catalog.asAString(), name));
        }
    }
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const Arr<AString> cells = cellsOf(lines[row]);
        const auto lineNumber = static_cast<int>(row + 1);
        // With the heading "Type,Width,Depth,Height", a row needs exactly four cells, the first of
        // them not empty.
        if (cells.size() != heading.size() || cells.front().empty())
            return refuse(AString::format("line %d of %s does not fit its heading", lineNumber, catalog.asAString()));
        CatalogType type{cells.front(), {}};
        if (std::ranges::any_of(m_types, [&](const CatalogType& other) { return other.name == type.name; }))
            return refuse(AString::format("%s names the type %s twice", catalog.asAString(), type.name));
        for (std::size_t cell = 1; cell < cells.size(); ++cell) {
            const std::optional<double> value = cells[cell].toDouble();
            // The number is tested before it is converted, and the limits apply to the converted
            // length: 1400 is judged as about 4.593 feet.
            if (!value || !std::isfinite(*value) || *value <= 0 || !isBuildableLength(millimeters(*value)))
                return refuse(AString::format("line %d of %s has a size that cannot be built: %s", lineNumber,
                                              catalog.asAString(), cells[cell]));
            type.values.push_back(millimeters(*value));
        }
        m_types.push_back(std::move(type));
    }
    return Err::Success;
}

} // namespace tlv
