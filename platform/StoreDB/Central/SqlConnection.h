#pragma once

#include "Bedrock/Core/Containers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace tlv {

struct SqlBlob {
    std::string bytes;
};

/// A bound value or a column: null, an integer, UTF-8 text or bytes.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string, SqlBlob>;
using SqlRow = Arr<SqlValue>;

std::int64_t sqlInt(const SqlValue& value);
std::string sqlText(const SqlValue& value);

/// How long a write waits for another to end before it gives up.
inline constexpr int writeLockWaitMilliseconds = 10000;

/// What an engine writes in place of the marks of a statement (see `SqlConnection`).
struct SqlDialect {
    std::string_view blob;   ///< for `{blob}`
    std::string_view ids;    ///< for `{ids ?}`
    std::string_view idRows; ///< for `{idrows ?}`
    /// For `{T:name}`; `inIndexName` where it follows `INDEX`, which names an index beside its table.
    std::function<std::string(std::string_view name, bool inIndexName)> table;
    /// For `{lock T:name}`: a statement, or nothing where a write transaction holds the whole database already.
    std::function<std::string(std::string_view name)> lock;
};

/// The statement with its marks in the engine's own words.
std::string inDialect(std::string_view sql, const SqlDialect& dialect);

/// One connection to the database of a central model. Statements are written once for both engines: `?` marks a
/// bound value, `{blob}` the type of bytes, `{T:name}` one of the model's tables, `{lock T:name}` a lock on it for
/// the rest of the transaction, and `{ids ?}` (in a list) or `{idrows ?}` (as rows) a JSON array of integers bound as
/// text, read as one column `value`. Failures throw a `ModelServerException` whose state says what went wrong.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual Arr<SqlRow> query(std::string_view sql, const Arr<SqlValue>& values = {}) = 0;
    void exec(std::string_view sql, const Arr<SqlValue>& values = {}) { query(sql, values); }

    /// A write transaction. Another writer makes `beginWrite` wait, up to a limit, and then throw with the state
    /// `LockedBySynchronize`.
    virtual void beginWrite() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    /// Whether the database finds itself sound, all of it. A database that cannot be reached, is locked or gone
    /// is not damaged: that throws, as any other statement does.
    virtual bool checkIntegrity() = 0;
    /// Whether one table and its indexes are sound, quickly: a check that costs what the table holds. It throws as
    /// `checkIntegrity` does.
    virtual bool checkTableIntegrity(std::string_view table) = 0;
    /// A text for messages: the file or the server and database.
    virtual std::string describe() const = 0;
    /// How long a read waits for a writer that holds the whole database; an engine whose readers never wait ignores
    /// it. A read that waits longer throws with the state `LockedBySynchronize`.
    virtual void setReadWait(int /*milliseconds*/) {}

protected:
    /// Runs the statement of a check: false when the database finds its data damaged on the way, or `sound` does
    /// not hold of the rows. Every other failure throws.
    bool findsSound(std::string_view check, bool (*sound)(const Arr<SqlRow>& rows));
};

/// Makes reads give up at once while it lives: for looks that must never hold up the user.
class ImpatientReads {
public:
    explicit ImpatientReads(SqlConnection& connection) : m_connection(connection) { m_connection.setReadWait(0); }
    ~ImpatientReads() { m_connection.setReadWait(writeLockWaitMilliseconds); }
    ImpatientReads(const ImpatientReads&) = delete;
    ImpatientReads& operator=(const ImpatientReads&) = delete;

private:
    SqlConnection& m_connection;
};

/// Rolls back unless committed.
class SqlWriteTransaction {
public:
    explicit SqlWriteTransaction(SqlConnection& connection) : m_connection(connection) { m_connection.beginWrite(); }
    ~SqlWriteTransaction()
    {
        if (!m_committed) {
            try {
                m_connection.rollback();
            } catch (...) { // The connection is gone: so is the transaction.
            }
        }
    }
    SqlWriteTransaction(const SqlWriteTransaction&) = delete;
    SqlWriteTransaction& operator=(const SqlWriteTransaction&) = delete;

    void commit()
    {
        m_connection.commit();
        m_committed = true;
    }

private:
    SqlConnection& m_connection;
    bool m_committed = false;
};

} // namespace tlv
