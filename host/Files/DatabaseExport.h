#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Expected.h"
#include "Bedrock/Text/AString.h"

#include <optional>

namespace tlv {

class ADocument;

/// Writes a project to a database through ODBC: for each category a table of its elements and one of its types, a row
/// each, with a column for the id, the type's id, the name and each parameter. Lengths are in metres, areas in square
/// metres, volumes in cubic metres and angles in degrees. All of it is one transaction of the database: a failure
/// leaves the database as it was. Tables of those names that are there already are replaced.
namespace DatabaseExport {

/// What was written.
struct Written {
    int tables = 0;
    int rows = 0;
};

/// The data sources that ODBC knows, by name.
Arr<AString> dataSources();

/// The connection string of a data source, its name in braces so that it can add no key of its own.
AString dataSourceConnection(const AString& name);
/// The connection string of an SQLite file through its ODBC driver; nothing for a path that holds a semicolon or a
/// brace, which that driver would read as a key of its own.
std::optional<AString> sqliteFileConnection(const AString& path);

/// Writes `document` through the connection; the reason of a failure, from the database if it gave one.
Expected<Written, AString> exportDocument(const ADocument& document, const AString& connection);

} // namespace DatabaseExport
} // namespace tlv
