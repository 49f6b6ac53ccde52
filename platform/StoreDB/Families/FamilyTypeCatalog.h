#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

class ADocument;

/// One type of a type catalog: its name, and a value for each parameter of the catalog.
struct CatalogType {
    AString name;
    Arr<double> values; ///< in feet, in the order of the catalog's parameters
};

/// The type catalog of a family file: "<family>.txt" beside it, a UTF-8 table of which a project loads only the types
/// it needs. The first line names the parameters, after a first cell that heads the type names; each further line is
/// a type, its name and then its values in millimetres, all separated by commas.
///
///     Type,Width,Depth,Height
///     Desk 1400,1400,700,740
class FileOpenFamilyData {
public:
    /// Reads the catalog of the family file at `path`. `Err::NotApplicable` when the family has none; `BadInput` when
    /// it cannot be read or is not such a table, which `getError` then describes.
    Err initFileOpenFamilyTypesData(const ADocument* document, const FilePath& path);

    /// The parameters, as the catalog names them: "Width", "Depth" or "Height", in any case.
    const Arr<AString>& getParameterNames() const { return m_parameters; }
    const Arr<CatalogType>& getDataValues() const { return m_types; }
    const AString& getError() const { return m_error; }

    static FilePath catalogPathOf(const FilePath& familyPath);

private:
    Err refuse(AString reason);

    Arr<AString> m_parameters;
    Arr<CatalogType> m_types;
    AString m_error;
};

/// What a family load takes besides the file: the catalog whose types are to be loaded in place of the family's own.
class LoadFamAuxData {
public:
    /// `silent` keeps the reason of a failure out of the journal.
    LoadFamAuxData(const FileOpenFamilyData* catalog, bool silent) : m_catalog(catalog), m_silent(silent) {}

    const FileOpenFamilyData* getCatalog() const { return m_catalog; }
    bool isSilent() const { return m_silent; }

private:
    const FileOpenFamilyData* m_catalog;
    bool m_silent;
};

} // namespace tlv
