/*
 * Runs the statements of a central model kept in one SQLite file. The constructor opens the file
 * and remembers its identity, which the integrity checks compare with what is at the path now. A
 * query is put into SQLite's dialect, then prepared, bound and stepped statement by statement.
 * SQLite's error codes end in fail(), which throws either the damage exception or one with a
 * matching state.
 */
#include "SqliteConnection.h"

#include "Bedrock/Files/FileUtil.h"
#include "CentralExceptions.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace tlv {
namespace {

// Finalizes a statement also when a failed step throws out of query().
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// A file holds one model, so its tables need no other name; a write transaction holds the whole file already.
const SqlDialect sqliteDialect{
    .blob = "BLOB",
    .ids = "(SELECT value FROM json_each(?))",
    .idRows = "(SELECT value FROM json_each(?)) AS ids",
    .table = [](std::string_view name, bool) { return std::string(name); },
    .lock = [](std::string_view) { return std::string(); },
};

ModelServerStates stateOf(int code)
{
    // The low eight bits hold the primary code, the rest is detail. SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ModelServerStates::LockedBySynchronize;
    case SQLITE_FULL:
        return ModelServerStates::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ModelServerStates::ReadOnly;
    case SQLITE_CANTOPEN:
        return ModelServerStates::ModelNotFound;
    default:
        return ModelServerStates::ServerFailure;
    }
}

// Parameter indexes start at 1, unlike the column indexes in readColumn(). SQLITE_TRANSIENT makes
// SQLite take its own copy, which matters because query() may pass a temporary value.
void bindValue(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(statement, index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else if (const auto* blob = std::get_if<SqlBlob>(&value))
        sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, index);
}

// SQLite owns the text and bytes of a column and may drop them at the next step, so both are
// copied out here.
SqlValue readColumn(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(statement, index));
    case SQLITE_TEXT:
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                           sqlite3_column_bytes(statement, index));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return SqlBlob{std::string(bytes, bytes + sqlite3_column_bytes(statement, index))};
    }
    // SqlValue has no floating-point kind, so a REAL column reads as null here, just as NULL does.
    default:
        return std::monostate();
    }
}

/// The device and the number of the file at the path, which stay the file's own whatever its name.
std::optional<std::pair<std::uint64_t, std::uint64_t>> identityOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

} // namespace

SqliteConnection::SqliteConnection(const FilePath& path, Mode mode) : m_path(path.native())
{
    // Tested before opening, so that a missing file is reported as a missing model without going
    // through SQLite.
    if (mode == Mode::OpenExisting && !FileUtil::fileExists(path))
        throw CentralModelException(FunctionId(), AString(m_path), ModelServerStates::ModelNotFound);
    // A file that cannot be written is opened read-only, so it can still be read. In Create mode
    // the file may not exist yet, so it is not asked.
    const bool writable = mode == Mode::Create || FileUtil::fileIsWritable(path);
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use this object
    // at the same time.
    const int flags = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                      (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // The connection is made even when it cannot open, and a constructor that throws runs no destructor.
        try {
            // Has to run before the close, because it reads the error text from the connection.
            fail(code, "open");
        } catch (...) {
            sqlite3_close_v2(std::exchange(m_db, nullptr));
            throw;
        }
    }
    // From here on steps return detailed codes, which is why stateOf() and fail() mask them.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, writeLockWaitMilliseconds);
    // Read after opening, since in Create mode there may be no file before that.
    m_file = identityOf(m_path).value_or(m_file);
}

void SqliteConnection::setReadWait(int milliseconds)
{
    // SQLite has one timeout for the whole connection, so this also limits how long beginWrite()
    // waits. With 0 a lock held by another fails at once.
    sqlite3_busy_timeout(m_db, milliseconds);
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(m_db);
}

void SqliteConnection::fail(int code, std::string_view doing) const
{
    // A failed open can leave no connection, and then only the general text for the code is
    // available.
    const std::string detail = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    const AString message = AString::format("%s: %s (%s)", m_path, detail, std::string(doing));
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw CentralModelCorruptException(FunctionId(), message);
    throwDatabaseFailure(FunctionId(), message, stateOf(code));
}

Arr<SqlRow> SqliteConnection::query(std::string_view sql, const Arr<SqlValue>& values)
{
    const std::string text = inDialect(sql, sqliteDialect);
    const char* rest = text.c_str();
    Arr<SqlRow> rows;
    std::size_t nextValue = 0;
    // Each prepare moves rest on to the next statement, and the rows of all statements gather in
    // one list.
    while (*rest) {
        sqlite3_stmt* raw = nullptr;
        const int prepared = sqlite3_prepare_v2(m_db, rest, -1, &raw, &rest);
        if (prepared != SQLITE_OK)
            fail(prepared, "prepare");
        const Statement statement(raw);
        if (!statement)
            continue; // only white space was left
        // The position in values runs on across statements: if the first takes two, the second
        // starts with values[2]. Parameters beyond the last value are bound to null.
        for (int index = 1; index <= sqlite3_bind_parameter_count(raw); ++index)
            bindValue(raw, index, nextValue < values.size() ? values[nextValue++] : SqlValue());
        for (int step; (step = sqlite3_step(raw)) != SQLITE_DONE;) {
            // Other codes, such as a busy file or a broken constraint, end the query; rows read so
            // far are dropped with the exception.
            if (step != SQLITE_ROW)
                fail(step, "step");
            SqlRow& row = rows.emplace_back();
            for (int index = 0; index < sqlite3_column_count(raw); ++index)
                row.push_back(readColumn(raw, index));
        }
    }
    return rows;
}

void SqliteConnection::beginWrite()
{
    // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not at the
    // first change halfway through the work.
    exec("BEGIN IMMEDIATE");
}

void SqliteConnection::commit()
{
    exec("COMMIT");
}

void SqliteConnection::rollback()
{
    // Some errors, a full disk among them, can make SQLite roll back by itself. Autocommit is then
    // on again, and a ROLLBACK would fail for want of a transaction.
    if (!sqlite3_get_autocommit(m_db))
        exec("ROLLBACK");
}

namespace {

// A sound database answers with the single row ok, a damaged one with descriptions of its
// problems. The size is tested first, so rows[0] exists when it is read.
bool saysOk(const Arr<SqlRow>& rows)
{
    return rows.size() == 1 && sqlText(rows[0][0]) == "ok";
}

} // namespace

void SqliteConnection::ensureStillThere() const
{
    // An open file can stay readable after it was deleted or replaced at its path. A missing file
    // gives no identity and a replacement gives another one, so both differ from the remembered
    // pair.
    if (identityOf(m_path) != m_file)
        throw CentralModelException(FunctionId(), AString(m_path), ModelServerStates::ModelNotFound);
}

bool SqliteConnection::checkIntegrity()
{
    // Comes first, or the check could call a file sound that is no longer the one at the path.
    ensureStillThere();
    return findsSound("PRAGMA integrity_check", saysOk);
}

bool SqliteConnection::checkTableIntegrity(std::string_view table)
{
    ensureStillThere();
    // Limited to one table, and cheaper than integrity_check because it does not match index
    // entries against the rows. The dialect turns the mark into the bare table name.
    return findsSound("PRAGMA quick_check({T:" + std::string(table) + "})", saysOk);
}

} // namespace tlv
