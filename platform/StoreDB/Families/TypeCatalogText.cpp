/*
 * Splits catalog lines into cells and heading cells into name and unit, with quoted as the writing
 * counterpart of cellsOf and units measured in feet.
 */
#include "TypeCatalogText.h"

#include "ShapeKit/Lengths.h"

#include <algorithm>
#include <string>

namespace tlv::TypeCatalogText {

std::optional<Arr<AString>> cellsOf(const AString& line)
{
    Arr<AString> cells;
    std::u16string cell;
    bool inQuotes = false;
    const std::u16string_view units = line.view();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // Tested before the single quote, or a doubled one would close and reopen the quoting and
        // be lost: "6"" pipe" gives 6" pipe.
        if (inQuotes && unit == u'"' && i + 1 < units.size() && units[i + 1] == u'"') {
            cell += u'"';
            ++i;
        } else if (unit == u'"') {
            inQuotes = !inQuotes;
        } else if (unit == u',' && !inQuotes) {
            cells.push_back(AString(cell).trimmed());
            cell.clear();
        } else {
            cell += unit;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // No comma ends the last cell, so "a," gives two cells and an empty line gives one empty cell.
    cells.push_back(AString(cell).trimmed());
    return cells;
}

AString quoted(const AString& cell)
{
    if (!cell.contains(",") && !cell.contains("\"") && cell.trimmed() == cell)
        return cell;
    return "\"" + cell.replaced("\"", "\"\"") + "\"";
}

const Arr<LengthUnit>& lengthUnits()
{
    static const Arr<LengthUnit> units{
        {"mm", millimeters(1)}, {"cm", millimeters(10)}, {"m", meters(1)}, {"in", 1.0 / 12}, {"ft", 1.0}};
    return units;
}

Heading headingOf(const AString& cell)
{
    const AString text = cell.trimmed();
    // The last parenthesis counts, so "Depth (max) (mm)" keeps "Depth (max)" as its name.
    const std::size_t open = text.view().rfind(u'(');
    if (open == std::u16string_view::npos || !text.endsWith(")"))
        return {text, &lengthUnits().front()};
    const auto from = static_cast<int>(open);
    // In "Width (mm)" the parenthesis is at 6 and the length is 10, so the symbol is the 2
    // characters from 7.
    const AString symbol = text.mid(from + 1, text.length() - from - 2).trimmed();
    const auto unit =
        std::ranges::find_if(lengthUnits(), [&](const LengthUnit& known) { return symbol == AString(known.symbol); });
    // The pointer leads into the static list and so outlives the heading.
    return {text.left(from).trimmed(), unit == lengthUnits().end() ? nullptr : &*unit};
}

} // namespace tlv::TypeCatalogText
