/*
 * Moves failed files aside, and carries family types between a document and a text catalog in both
 * directions. An import first reads the whole catalog into a `CatalogReading`, which resolves
 * columns to parameter ids and converts values to feet, and only then opens a transaction and
 * applies the rows. An export writes headings with units in the form that the import parses.
 * Refused imports go through `refuse`, so the journal, the caller's `reason` and the error code
 * stay in step.
 */
#include "FamilyFileUtils.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Text/Unicode.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TypeCatalogText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace tlv {

// The new place is worked out from the paths alone: with the root "/lib" and the failure folder
// "/bad", "/lib/doors/a.tqf" goes to "/bad/doors/a.tqf".
bool FamilyFileUtils::moveBadFilesOut(const FilePath& file, const FilePath& root, const FilePath& failureFolder)
{
    const std::filesystem::path relative =
        std::filesystem::path(file.native()).lexically_relative(std::filesystem::path(root.native()));
    // An empty result means that the two paths have no relative form, and a leading ".." means
    // that the file lies outside the root. Joining either to the failure folder could lead to a
    // place outside it.
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute())
        return false;
    const FilePath target = failureFolder / FilePath(relative.string());
    if (FileUtil::fileExists(target) || FileUtil::dirExists(target))
        return false;
    // The folder must exist before the rename; if it cannot be made, the file stays where it is.
    return FileUtil::createDirectory(target.directory()) && FileUtil::rename(file, target);
}

} // namespace tlv

namespace tlv {
namespace {

using TypeCatalogText::Heading;
using TypeCatalogText::LengthUnit;

/// A type as a catalog line gives it.
struct CatalogRow {
    AString name;
    Arr<double> values; ///< of the columns, in feet
    // The line in the file, kept so that a value refused later, while the family is being changed,
    // can still be traced to it.
    int line;
};

/// The whole of a catalog, checked against the family before anything changes.
class CatalogReading {
public:
    // Holds the family by reference, so the family must outlive the reading.
    CatalogReading(const FamilyBase& family, const FilePath& path) : m_family(family), m_path(path) {}

    // Returns the first fault, or nothing when the catalog is good; `columns` and `rows` are to be
    // used only in the latter case. It appends to the members without clearing them, so one object
    // serves for one call.
    std::optional<AString> read()
    {
        const std::optional<std::string> bytes = FileUtil::readFile(m_path);
        if (!bytes)
            return AString::format("%s cannot be read.", m_path.fileName());
        std::string_view text = *bytes;
        // Left in place, the mark would become part of the first cell.
        if (text.starts_with(utf8Mark))
            text.remove_prefix(utf8Mark.size());
        const std::string body(text);
        // Bytes that are not valid UTF-8 do not survive the trip to UTF-16 and back, so any
        // difference shows bad input.
        if (Unicode::toUtf8(Unicode::toUtf16(body)) != body)
            return AString::format("%s is not UTF-8 text.", m_path.fileName());

        // Dropping the carriage returns makes both styles of line end read alike. As the text is
        // split into lines before the quotes are looked at, a quoted cell cannot run over a line
        // end.
        const std::vector<AString> lines = AString(body).replaced("\r", "").split(u'\n');
        bool headed = false;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (lines[index].trimmed().empty())
                continue;
            const auto lineNumber = static_cast<int>(index + 1);
            const std::optional<Arr<AString>> cells = TypeCatalogText::cellsOf(lines[index]);
            if (!cells)
                return atLine(lineNumber, "a quote is not closed");
            // The first line that is not blank is the heading, wherever it stands; `readRow` needs
            // the columns and units that it sets.
            std::optional<AString> fault = headed ? readRow(*cells, lineNumber) : readHeading(*cells, lineNumber);
            if (fault)
                return fault;
            headed = true;
        }
        if (!headed)
            return AString::format("%s is empty: its first line must name the parameters.", m_path.fileName());
        return std::nullopt;
    }

    const Arr<ElementId>& columns() const { return m_columns; }
    const Arr<CatalogRow>& rows() const { return m_rows; }

private:
    static constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

    AString atLine(int line, const AString& what) const
    {
        return AString::format("Line %d of %s: %s.", line, m_path.fileName(), what);
    }

    // Turns each heading cell into a parameter id and a unit. The first cell heads the type names,
    // so its text is not checked and the loop starts at 1.
    std::optional<AString> readHeading(const Arr<AString>& cells, int line)
    {
        const Arr<ElementId>& named = m_family.getDefaultParams().getNamedParams();
        for (std::size_t column = 1; column < cells.size(); ++column) {
            const Heading heading = TypeCatalogText::headingOf(cells[column]);
            const auto parameter = std::ranges::find_if(named, [&](ElementId id) {
                const ParamDef* definition = getParamDef(id);
                // Names are compared without regard to case, so "width (mm)" finds the parameter
                // "Width".
                return definition && definition->getName().compareNoCase(heading.name) == 0;
            });
            if (parameter == named.end())
                return atLine(
                    line, AString::format("\"%s\" is no parameter of the family %s", heading.name, m_family.getName()));
            // Compares ids and not texts, so "Width (mm)" and "WIDTH (in)" count as the same
            // parameter named twice.
            if (std::ranges::find(m_columns, *parameter) != m_columns.end())
                return atLine(line, AString::format("the parameter \"%s\" is named twice", heading.name));
            if (!heading.unit)
                return atLine(line,
                              AString::format("the unit of \"%s\" is none of mm, cm, m, in and ft", heading.name));
            // Both arrays grow together: `m_units[i]` is the unit of `m_columns[i]`. The unit has
            // been tested above, so no null pointer is stored.
            m_columns.push_back(*parameter);
            m_units.push_back(heading.unit);
        }
        return std::nullopt;
    }

    std::optional<AString> readRow(const Arr<AString>& cells, int line)
    {
        // One cell more than there are columns, for the type name: two parameters need three
        // cells. Passing this test is what makes `cells.front()` and `cells[column + 1]` valid
        // below.
        if (cells.size() != m_columns.size() + 1)
            return atLine(line,
                          AString::format("it has %d cells where the first line has %d", static_cast<int>(cells.size()),
                                          static_cast<int>(m_columns.size() + 1)));
        CatalogRow row{cells.front(), {}, line};
        if (row.name.empty())
            return atLine(line, "the type has no name");
        // Unlike parameter names, type names are compared with `==`, the same test that
        // `symbolNamed` uses to find existing types.
        if (std::ranges::any_of(m_rows, [&](const CatalogRow& other) { return other.name == row.name; }))
            return atLine(line, AString::format("the type %s is listed twice", row.name));
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            const AString& cell = cells[column + 1];
            const std::optional<double> number = cell.toDouble();
            // A cell that is no number counts as 0 here only so that the product can be formed;
            // the test of `number` below refuses it. In a column of millimetres, 900 becomes about
            // 2.953 feet.
            const double feet = number.value_or(0) * m_units[column]->feet;
            // Can be dereferenced because `readHeading` lets in only ids that have a definition.
            const ParamDef& parameter = *getParamDef(m_columns[column]);
            // The size must suit both the general limits of a buildable length and the rules of
            // this one parameter.
            if (!number || !isBuildableLength(feet) || !parameter.accepts(ParamStorage(feet)))
                return atLine(line, AString::format("\"%s\" is no size that %s can have", cell, parameter.getName()));
            row.values.push_back(feet);
        }
        m_rows.push_back(std::move(row));
        return std::nullopt;
    }

    const FamilyBase& m_family;
    FilePath m_path;
    Arr<ElementId> m_columns;
    Arr<const LengthUnit*> m_units;
    Arr<CatalogRow> m_rows;
};

// Returns null when the family has no type of that name. The ids that the family lists must belong
// to symbols, as the element is used without a test.
FamilySymbol* symbolNamed(ADocument& document, const FamilyBase& family, const AString& name)
{
    for (const ElementId id : family.getSymbolIds()) {
        if (auto* symbol = document.getElement<FamilySymbol>(id); symbol->getName() == name)
            return symbol;
    }
    return nullptr;
}

// The reason reaches the caller even when `silent` keeps it out of the journal.
Err refuse(const AString& why, bool silent, AString* reason)
{
    if (!silent)
        FYI::fyiComment(why);
    if (reason)
        *reason = why;
    return Err::BadInput;
}

/// The unit in which a document's catalogs give lengths.
const LengthUnit& catalogUnitOf(const ADocument& document)
{
    const Arr<LengthUnit>& units = TypeCatalogText::lengthUnits();
    const AString wanted = document.getDisplayUnitSystem() == UnitSystem::Imperial ? "in" : "mm";
    // The search result is used untested, so the unit table must keep both "in" and "mm".
    return *std::ranges::find_if(units, [&](const LengthUnit& unit) { return AString(unit.symbol) == wanted; });
}

/// A length in a catalog's unit, without the noise of the conversion.
AString catalogNumber(double feet, const LengthUnit& unit)
{
    // Six decimal places: a stored length that converts back to 899.9999999999 mm is written as
    // 900.
    constexpr double places = 1e6;
    return AString::number(std::round(feet / unit.feet * places) / places);
}

} // namespace

FilePath FamilyFileUtils::famFileName2TextCatalogName(const FilePath& familyFile)
{
    return familyFile.withExtension("txt");
}

Err FamilyFileUtils::readTypesFromTextCatalog(ADocument& document, ElementId familyId, const FilePath& path,
                                              bool silent, bool updateExisting, const FamilyTypeTable* types,
                                              AString* reason)
{
    const FamilyBase* family = document.getElement<FamilyBase>(familyId);
    if (!family)
        return refuse(AString::format("%s has no family to take types into.", document.getTitleForDisplay()), silent,
                      reason);
    // The first of these is the pattern for new types, so a family without types cannot take any
    // from a catalog.
    const Arr<ElementId> symbols = family->getSymbolIds();
    if (symbols.empty())
        return refuse(AString::format("The family %s has no type to copy.", family->getName()), silent, reason);
    CatalogReading catalog(*family, path);
    if (const std::optional<AString> fault = catalog.read())
        return refuse(*fault, silent, reason);

    // Everything that can be refused by reading alone has been refused by now, so those failures
    // leave the document unchanged.
    Transaction transaction(TransactionIdentity(), &document, ResourceId("IDS_IMPORT_FAMILY_TYPES"));
    if (!transaction.hasStarted())
        return refuse(AString::format("%s cannot be changed now.", document.getTitleForDisplay()), silent, reason);
    for (const CatalogRow& row : catalog.rows()) {
        // A null table lets every row through; otherwise rows that it does not list are skipped
        // without an error.
        if (types && !types->contains(row.name))
            continue;
        FamilySymbol* symbol = symbolNamed(document, *family, row.name);
        // An existing type that may not be updated is left as it is, and the import still
        // succeeds.
        if (symbol && !updateExisting)
            continue;
        if (!symbol) {
            // The copy brings along the first type's values for parameters that have no column;
            // the loop below sets the rest.
            symbol = document.getElement<FamilySymbol>(
                document.getElement<FamilySymbol>(symbols.front())->createIdenticalAndAdd(&document));
            symbol->setName(row.name);
            // The family is fetched again because `family` points to a const object.
            document.getElement<FamilyBase>(familyId)->addSymbol(*symbol);
        }
        for (std::size_t column = 0; column < catalog.columns().size(); ++column) {
            // One refused value undoes the whole import, including the rows applied before it, so
            // the family never keeps half a catalog.
            if (failed(symbol->setParam(catalog.columns()[column], row.values[column]))) {
                transaction.rollBack();
                return refuse(AString::format("Line %d of %s: the type %s cannot take these values.", row.line,
                                              path.fileName(), row.name),
                              silent, reason);
            }
        }
    }
    // Values that were accepted one by one can still fail together when the transaction is
    // committed.
    if (transaction.commit() != TransactionStatus::Committed)
        return refuse(AString::format("The types of %s cannot be built.", path.fileName()), silent, reason);
    return Err::Success;
}

Err FamilyFileUtils::writeTypesToTextCatalog(const ADocument& document, const FamilyBase& family, const FilePath& path,
                                             const AString& familyName, AString* reason)
{
    const LengthUnit& unit = catalogUnitOf(document);
    const Arr<ElementId>& named = family.getDefaultParams().getNamedParams();
    AString text = "Type";
    // The name and unit are quoted as one cell, so that a comma in a parameter's name does not
    // split the column.
    for (const ElementId id : named)
        text += "," + TypeCatalogText::quoted(AString::format("%s (%s)", getParamDef(id)->getName(), unit.symbol));
    text += "\n";
    for (const ElementId id : family.getSymbolIds()) {
        const auto* symbol = document.getElement<FamilySymbol>(id);
        text += TypeCatalogText::quoted(symbol->getName());
        // Runs through the same list as the heading, which keeps each value under its parameter.
        for (const ElementId parameter : named)
            text += "," + catalogNumber(symbol->getParam(parameter).as<double>(), unit);
        text += "\n";
    }
    if (FileUtil::memoryToFile(text.utf8(), path))
        return Err::Success;
    const AString why = AString::format("The types of %s cannot be written to %s: %s", familyName, path.asAString(),
                                        AString(std::strerror(errno)));
    // There is no silent mode for writing, so a failure is put in the journal each time.
    FYI::fyiComment(why);
    if (reason)
        *reason = why;
    return Err::Failure;
}

} // namespace tlv
