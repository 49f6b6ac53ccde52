/*
 * Writes the elements of a document into a database through ODBC, one table per category and
 * another for its types. The tables are first built in memory, because their columns are
 * discovered while the elements are read. Then a single connection drops, creates and fills them
 * in one transaction, which is committed at the end. ODBC errors travel as OdbcFailure exceptions
 * up to exportDocument, which turns them into the error value of its result. Two further functions
 * build connection strings, and one lists the data sources known to ODBC.
 */
#include "DatabaseExport.h"

#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <algorithm>
#include <numbers>
#include <sql.h>
#include <sqlext.h>

namespace tlv {
namespace {

/// The SQLite driver waits this long for a database that another program has locked, and then gives up.
constexpr int lockedDatabaseWaitMs = 2000;
// An SQLULEN because ODBC takes this attribute as an integer passed in place of a pointer.
constexpr SQLULEN loginTimeoutSeconds = 10;
constexpr SQLSMALLINT longestDiagnostic = 1024;

/// A value in a connection string: in braces, a closing brace doubled.
AString braced(const AString& value)
{
    // For example, a}b becomes {a}}b}.
    return "{" + value.replaced("}", "}}") + "}";
}

/// An identifier of SQL: in double quotes, a double quote doubled.
std::string quotedIdentifier(const AString& name)
{
    // Table and column names cannot be bound as parameters, so they are quoted into the statement.
    // Wall "A" becomes "Wall ""A""".
    return "\"" + name.replaced("\"", "\"\"").utf8() + "\"";
}

enum class ExportColumnType { Integer, Real, Text };

const char* sqlTypeName(ExportColumnType type)
{
    switch (type) {
    case ExportColumnType::Integer:
        return "INTEGER";
    case ExportColumnType::Real:
        return "REAL";
    case ExportColumnType::Text:
        break;
    }
    return "TEXT";
}

/// A cell: nothing, or a value of its column's type.
struct ExportCell {
    // While this is false the cell is written as NULL. Otherwise the column's type decides which
    // of the three values below is read.
    bool present = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

/// A number as the database gets it, in metric units.
double exportedNumber(double value, UnitKind unit)
{
    constexpr double metresPerFoot = 0.3048;
    // The factor is applied once per dimension: a length of 10 feet becomes 3.048 metres, and 10
    // square feet become 10 * 0.3048 * 0.3048, about 0.929 square metres. Angles go from radians
    // to degrees, so pi / 2 becomes 90.
    switch (unit) {
    case UnitKind::Length:
        return value * metresPerFoot;
    case UnitKind::Area:
        return value * metresPerFoot * metresPerFoot;
    case UnitKind::Volume:
        return value * metresPerFoot * metresPerFoot * metresPerFoot;
    case UnitKind::Angle:
        return value * 180 / std::numbers::pi;
    case UnitKind::None:
    case UnitKind::YesNo:
        break;
    }
    return value;
}

/// One table: its columns, found in the order the elements bring them, and its rows.
class ExportTable {
public:
    // withType adds the Type Id column. Tables of elements have it; tables of types do not.
    ExportTable(AString name, bool withType) : m_name(std::move(name)), m_withType(withType) {}

    const AString& name() const { return m_name; }
    std::size_t rowCount() const { return m_rows.size(); }

    void add(const Element& element)
    {
        // The row is as wide as the columns known so far. Later elements may bring new columns, so
        // stored rows can be shorter than columnCount(); insertRows fills them up.
        Arr<ExportCell> row(fixedColumns() + m_parameters.size());
        row[0] = integerCell(element.getId().value());
        if (m_withType)
            row[1] = element.getTypeId().isValid() ? integerCell(element.getTypeId().value()) : ExportCell();
        for (const ParamBinding& binding : element.parameters()) {
            const ParamDef& parameter = *binding.definition;
            if (!parameter.isUserVisible() || !parameter.hasValues())
                continue;
            const std::size_t column = columnOf(parameter);
            // columnOf may just have added a column. With two fixed columns and three parameters
            // the row has 5 cells; a fourth parameter gets column 5, and the row grows to 6.
            if (row.size() <= column)
                row.resize(column + 1);
            row[column] = cellOf(element.getParam(parameter.getId()), parameter);
        }
        m_rows.push_back(std::move(row));
    }

    // To be called after the last add(), since the list of columns grows until then. The columns
    // follow the order of m_parameters, on which insertStatement relies because it names no
    // columns.
    std::string createStatement() const
    {
        std::string sql = "CREATE TABLE " + quotedIdentifier(m_name) + " (\"Id\" INTEGER PRIMARY KEY";
        if (m_withType)
            sql += ", \"Type Id\" INTEGER";
        for (std::size_t i = 0; i < m_parameters.size(); ++i)
            sql += ", " + quotedIdentifier(m_parameters[i].column) + " " + sqlTypeName(m_parameters[i].type);
        return sql + ")";
    }

    std::string insertStatement() const
    {
        std::string sql = "INSERT INTO " + quotedIdentifier(m_name) + " VALUES (?";
        // Starts at 1 because the first placeholder is already there. Four columns give VALUES (?,
        // ?, ?, ?).
        for (std::size_t i = 1; i < columnCount(); ++i)
            sql += ", ?";
        return sql + ")";
    }

    std::size_t columnCount() const { return fixedColumns() + m_parameters.size(); }
    ExportColumnType columnType(std::size_t column) const
    {
        // Columns below fixedColumns() hold ids. The others are shifted by that number to reach
        // m_parameters.
        return column < fixedColumns() ? ExportColumnType::Integer : m_parameters[column - fixedColumns()].type;
    }
    const Arr<Arr<ExportCell>>& rows() const { return m_rows; }

private:
    struct Column {
        // The id identifies the column; the name beside it is unique within the table and may
        // differ from the parameter's own.
        ElementId parameter;
        AString column;
        ExportColumnType type;
    };

    std::size_t fixedColumns() const { return m_withType ? 2 : 1; }

    static ExportCell integerCell(std::int64_t value)
    {
        ExportCell cell;
        cell.present = true;
        cell.integer = value;
        return cell;
    }

    static ExportColumnType typeOf(const ParamDef& parameter)
    {
        switch (parameter.getStorageType()) {
        case StorageType::Integer:
        case StorageType::ElementId:
            return ExportColumnType::Integer;
        case StorageType::Double:
            return ExportColumnType::Real;
        case StorageType::String:
        case StorageType::None:
            break;
        }
        return ExportColumnType::Text;
    }

    ExportCell cellOf(const ParamStorage& value, const ParamDef& parameter) const
    {
        ExportCell cell;
        cell.present = !value.isEmpty();
        // An ElementId is stored as its number in the same field as an integer, matching typeOf.
        // An empty value keeps present false and so ends as NULL.
        switch (value.type()) {
        case StorageType::Integer:
            cell.integer = value.as<int>();
            break;
        case StorageType::ElementId:
            cell.integer = value.as<ElementId>().value();
            break;
        case StorageType::Double:
            cell.real = exportedNumber(value.as<double>(), parameter.getUnitKind());
            break;
        case StorageType::String:
            cell.text = value.as<AString>().utf8();
            break;
        case StorageType::None:
            break;
        }
        return cell;
    }

    // Finds the column of a parameter, or appends one. The comparison is by id, so two parameters
    // with the same name get separate columns.
    std::size_t columnOf(const ParamDef& parameter)
    {
        for (std::size_t i = 0; i < m_parameters.size(); ++i) {
            if (m_parameters[i].parameter == parameter.getId())
                return fixedColumns() + i;
        }
        AString column = parameter.getName();
        // Appends a number until the name is free. With Mark in use, the next parameter of that
        // name becomes Mark 2, then Mark 3; one called Id becomes Id 2.
        for (int copy = 2; isTaken(column); ++copy)
            column = AString::format("%s %d", parameter.getName(), copy);
        m_parameters.push_back({parameter.getId(), column, typeOf(parameter)});
        return fixedColumns() + m_parameters.size() - 1;
    }

    bool isTaken(const AString& column) const
    {
        // Compared without regard to case, because SQL engines such as SQLite treat Id and ID as
        // the same column.
        if (column.compareNoCase("Id") == 0 || (m_withType && column.compareNoCase("Type Id") == 0))
            return true;
        return std::ranges::any_of(m_parameters,
                                   [&](const Column& other) { return other.column.compareNoCase(column) == 0; });
    }

    AString m_name;
    bool m_withType;
    Arr<Column> m_parameters;
    Arr<Arr<ExportCell>> m_rows;
};

/// The tables of a document: for each category with elements, those elements and their types.
Arr<ExportTable> tablesOf(const ADocument& document)
{
    const CategoryTable& categories = CategoryTable::builtIn();
    // Holds positions in tables rather than pointers, which would break when the array grows.
    Map<AString, std::size_t> byName;
    Arr<ExportTable> tables;
    for (const ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        // Elements of a subcategory go into the table of its top-level category. Those without a
        // category, or in one the user cannot see, are left out.
        const Category* category = categories.getCategory(categories.getTopLevelId(element.getCategoryId()));
        if (!category || !category->visibleToUser())
            continue;
        const bool isType = kindCast<ElementType>(&element) != nullptr;
        const AString name = isType ? category->getName() + " Types" : category->getName();
        // tables.size() is the index that a new table will get. try_emplace ignores it when the
        // name is known, and the entry then leads to the existing table.
        auto [entry, added] = byName.try_emplace(name, tables.size());
        if (added)
            tables.emplace_back(name, !isType);
        tables[entry->second].add(element);
    }
    return tables;
}

/// An ODBC handle, freed when it goes.
class OdbcHandle {
public:
    // Does not throw when the allocation fails. The handle stays null, which operator bool
    // reports.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &m_handle)))
            m_handle = SQL_NULL_HANDLE;
    }
    ~OdbcHandle()
    {
        if (m_handle != SQL_NULL_HANDLE)
            SQLFreeHandle(m_type, m_handle);
    }
    // A copy would free the same handle a second time.
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != SQL_NULL_HANDLE; }

private:
    SQLSMALLINT m_type;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

/// What the driver said of the last call on the handle.
AString diagnosticOf(const OdbcHandle& handle)
{
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLCHAR message[longestDiagnostic] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Asks for the first diagnostic record alone. A message longer than the buffer is cut off but
    // still ends in a null character, and SQL_SUCCEEDED accepts that outcome. For a null handle
    // the call fails, and the fixed text is used.
    if (!SQL_SUCCEEDED(SQLGetDiagRec(handle.type(), handle.get(), 1, state, &native, message, sizeof message, &length)))
        return "The database gave no reason.";
    return AString(std::string(reinterpret_cast<const char*>(message)));
}

class OdbcFailure {
public:
    explicit OdbcFailure(AString reason) : m_reason(std::move(reason)) {}
    const AString& reason() const { return m_reason; }

private:
    AString m_reason;
};

// The handle must be the one that the call was made on, since ODBC keeps its diagnostics per
// handle. A success with information passes without an exception.
void check(SQLRETURN result, const OdbcHandle& handle)
{
    if (!SQL_SUCCEEDED(result))
        throw OdbcFailure(diagnosticOf(handle));
}

/// A connection with its own transaction, rolled back unless committed.
class OdbcConnection {
public:
    explicit OdbcConnection(const AString& connection)
        : m_environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE), m_connection(SQL_HANDLE_DBC, odbc3Environment())
    {
        if (!m_environment || !m_connection)
            throw OdbcFailure("ODBC is not available.");
        // Has to be set before connecting to have an effect. The result is not checked, so a
        // driver that does not know the attribute is used all the same.
        SQLSetConnectAttr(m_connection.get(), SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(loginTimeoutSeconds),
                          0);
        std::string text = connection.utf8();
        // With SQL_DRIVER_NOPROMPT the driver asks the user nothing: an incomplete connection
        // string fails and ends as OdbcFailure. The text is a local copy because ODBC takes a
        // pointer to non-const.
        check(SQLDriverConnect(m_connection.get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr,
                               0, nullptr, SQL_DRIVER_NOPROMPT),
              m_connection);
        m_connected = true;
        // From here on statements collect in one transaction until commit() or the rollback in the
        // destructor.
        check(SQLSetConnectAttr(m_connection.get(), SQL_ATTR_AUTOCOMMIT,
                                reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_AUTOCOMMIT_OFF)), 0),
              m_connection);
    }

    ~OdbcConnection()
    {
        if (!m_connected)
            return;
        // The transaction has to end before SQLDisconnect, which refuses while one is open. The
        // members free the handles after this body.
        if (!m_committed)
            SQLEndTran(SQL_HANDLE_DBC, m_connection.get(), SQL_ROLLBACK);
        SQLDisconnect(m_connection.get());
    }

    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    void execute(const std::string& sql)
    {
        // If no statement handle could be had, SQLExecDirect reports an invalid handle and check
        // throws.
        const OdbcHandle statement(SQL_HANDLE_STMT, m_connection.get());
        std::string text = sql;
        check(SQLExecDirect(statement.get(), reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS), statement);
    }

    /// Fills the table through one prepared statement, every value bound.
    void insertRows(const ExportTable& table)
    {
        const OdbcHandle statement(SQL_HANDLE_STMT, m_connection.get());
        std::string sql = table.insertStatement();
        check(SQLPrepare(statement.get(), reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS), statement);
        const std::size_t columns = table.columnCount();
        // Sized once before the loop. ODBC keeps the addresses of these entries from binding until
        // execution, so the array must not be resized in between.
        Arr<SQLLEN> indicators(columns);
        for (const Arr<ExportCell>& stored : table.rows()) {
            // A copy, because binding needs addresses that are not const. It lives until
            // SQLExecute has read the values, and the next row binds its own cells anew.
            Arr<ExportCell> row = stored;
            // Makes up for columns found after this row was stored. A row of 3 cells in a table of
            // 5 columns gets two more with present false, which become NULL.
            row.resize(columns);
            for (std::size_t column = 0; column < columns; ++column)
                bind(statement, column, table.columnType(column), row[column], indicators[column]);
            check(SQLExecute(statement.get()), statement);
        }
    }

    void commit()
    {
        check(SQLEndTran(SQL_HANDLE_DBC, m_connection.get(), SQL_COMMIT), m_connection);
        // Set after the check, so a commit that fails is still followed by a rollback in the
        // destructor.
        m_committed = true;
    }

private:
    SQLHANDLE odbc3Environment()
    {
        // ODBC wants its version declared on the environment before a connection handle is
        // allocated from it. This is therefore called from the initialiser of m_connection.
        if (m_environment)
            SQLSetEnvAttr(m_environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return m_environment.get();
    }

    static void bind(const OdbcHandle& statement, std::size_t column, ExportColumnType type, ExportCell& cell,
                     SQLLEN& indicator)
    {
        // ODBC counts parameters from 1, so column 0 is parameter 1.
        const auto number = static_cast<SQLUSMALLINT>(column + 1);
        SQLRETURN result = SQL_SUCCESS;
        switch (type) {
        case ExportColumnType::Integer:
            // For numbers the indicator matters just as a sign of NULL, so 0 does for a value that
            // is present.
            indicator = cell.present ? 0 : SQL_NULL_DATA;
            result = SQLBindParameter(statement.get(), number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                      &cell.integer, 0, &indicator);
            break;
        case ExportColumnType::Real:
            indicator = cell.present ? 0 : SQL_NULL_DATA;
            result = SQLBindParameter(statement.get(), number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                      &cell.real, 0, &indicator);
            break;
        case ExportColumnType::Text:
            // The length is in bytes of UTF-8: a single é counts 2. A text that is present but
            // empty has length 0 and is stored as an empty string, not as NULL.
            indicator = cell.present ? static_cast<SQLLEN>(cell.text.size()) : SQL_NULL_DATA;
            result = SQLBindParameter(statement.get(), number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      std::max<SQLULEN>(cell.text.size(), 1), 0, cell.text.data(),
                                      static_cast<SQLLEN>(cell.text.size()), &indicator);
            break;
        }
        check(result, statement);
    }

    // The environment must be declared before the connection: members are initialised in this
    // order, and destroyed in reverse, so the connection handle is freed before its environment.
    OdbcHandle m_environment;
    OdbcHandle m_connection;
    bool m_connected = false;
    bool m_committed = false;
};

} // namespace

Arr<AString> DatabaseExport::dataSources()
{
    Arr<AString> names;
    const OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    if (!environment)
        return names;
    // The version has to be set before SQLDataSources may be called on the environment.
    SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[longestDiagnostic];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    // The first call starts the enumeration and the following ones continue it until ODBC has no
    // more data. The description is fetched because the call offers it, and is not used.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDataSources(environment.get(), direction, name, sizeof name, &nameLength, description,
                                      sizeof description, &descriptionLength));
         direction = SQL_FETCH_NEXT)
        names.push_back(AString(std::string(reinterpret_cast<const char*>(name))));
    return names;
}

AString DatabaseExport::dataSourceConnection(const AString& name)
{
    // A source named a}b gives DSN={a}}b};.
    return "DSN=" + braced(name) + ";";
}

std::optional<AString> DatabaseExport::sqliteFileConnection(const AString& path)
{
    // The SQLite driver takes its values as they stand, braces and all, up to the next semicolon.
    for (const char* separator : {";", "{", "}"}) {
        if (path.contains(separator))
            return std::nullopt;
    }
    return "DRIVER={SQLite3};DATABASE=" + path + ";Timeout=" + AString::number(lockedDatabaseWaitMs) + ";";
}

Expected<DatabaseExport::Written, AString> DatabaseExport::exportDocument(const ADocument& document,
                                                                          const AString& connection)
{
    // Reading the whole document before connecting completes the columns of each table before its
    // CREATE statement is made. It also keeps the database transaction short.
    const Arr<ExportTable> tables = tablesOf(document);
    Written written;
    try {
        OdbcConnection database(connection);
        for (const ExportTable& table : tables) {
            // A table left by an earlier export is replaced, not added to. Tables whose names do
            // not occur in this export stay as they are.
            database.execute("DROP TABLE IF EXISTS " + quotedIdentifier(table.name()));
            database.execute(table.createStatement());
            database.insertRows(table);
            ++written.tables;
            written.rows += static_cast<int>(table.rowCount());
        }
        database.commit();
    } catch (const OdbcFailure& failure) {
        // By now the connection has been destroyed during unwinding and its uncommitted work
        // rolled back. The counts gathered in written are dropped in favour of the reason.
        return Unexpected(failure.reason());
    }
    return written;
}

} // namespace tlv
