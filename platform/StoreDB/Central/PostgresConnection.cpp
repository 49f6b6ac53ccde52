/*
 * Runs the statements of a central model on a PostgreSQL server through libpq, and keeps the
 * passwords used to sign in. An address text is parsed into host, port, folder and model; the
 * constructor looks up the password for that host and port, so a password has to be set before
 * connecting. A query is rewritten into the server's dialect with numbered parameters, sent, and
 * its text results are turned into typed values. Failed queries go through fail(), which sorts
 * them by SQLSTATE into exceptions and relies on the transaction flag kept by beginWrite(),
 * commit() and rollback().
 */
#include "PostgresConnection.h"

#include "Bedrock/Options/Options.h"
#include "CentralExceptions.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>

namespace tlv {
namespace {

/// Types by the server's numbers, as its catalogue gives them.
constexpr Oid byteaType = 17, int8Type = 20, int2Type = 21, int4Type = 23;

// Kept as text because libpq takes its connection parameters as strings.
constexpr const char* connectTimeoutSeconds = "5";

// Lets a result be freed on every way out, also when fail() throws while query() still holds it.
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

Map<std::pair<std::string, int>, std::string>& passwords()
{
    // Built at first use and kept until the process ends. Host and port form the key together, so
    // two servers on one host have separate passwords.
    static Map<std::pair<std::string, int>, std::string> known;
    return known;
}

// Doubles each quote inside the name, so that it cannot end the identifier early: a"b becomes
// "a""b". The outer quotes also make the server keep upper and lower case as written.
std::string quoted(std::string_view identifier)
{
    std::string text = "\"";
    for (const char c : identifier)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

/// Text parameters bound as text, bytes as binary.
struct BoundValues {
    explicit BoundValues(const Arr<SqlValue>& values)
    {
        // Every value adds one entry to texts, formats and nulls, a null value included, so that
        // one index means the same parameter in all the arrays.
        for (const SqlValue& value : values) {
            if (const auto* number = std::get_if<std::int64_t>(&value))
                texts.push_back(std::to_string(*number));
            else if (const auto* text = std::get_if<std::string>(&value))
                texts.push_back(*text);
            else if (const auto* blob = std::get_if<SqlBlob>(&value))
                texts.push_back(blob->bytes);
            else
                texts.emplace_back();
            const bool isNull = std::holds_alternative<std::monostate>(value);
            const bool isBlob = std::holds_alternative<SqlBlob>(value);
            formats.push_back(isBlob ? 1 : 0);
            nulls.push_back(isNull);
        }
        // A second loop, because texts may move its strings while it grows, which would leave
        // earlier pointers dangling. The pointers lead into this object's own texts, so it must
        // outlive the call that uses them and texts must not change afterwards.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A null pointer is how libpq is told of an SQL NULL; an empty string keeps a real
            // pointer and stays an empty string.
            pointers.push_back(nulls[i] ? nullptr : texts[i].data());
            // The server call needs the length for binary values, which may hold zero bytes; for
            // text values libpq ignores it and reads up to the terminator.
            lengths.push_back(static_cast<int>(texts[i].size()));
        }
    }

    Arr<std::string> texts;
    Arr<bool> nulls;
    Arr<const char*> pointers;
    Arr<int> lengths;
    Arr<int> formats;
};

// Expects results in text format, which query() asks for, so an integer arrives as digits and
// bytes arrive escaped.
SqlValue columnOf(const PGresult* result, int row, int column)
{
    // Has to come first: for a null column PQgetvalue gives an empty string, which would pass for
    // a real value.
    if (PQgetisnull(result, row, column))
        return std::monostate();
    const char* text = PQgetvalue(result, row, column);
    switch (PQftype(result, column)) {
    case int8Type:
    case int4Type:
    case int2Type: {
        std::int64_t number = 0;
        std::from_chars(text, text + PQgetlength(result, row, column), number);
        return number;
    }
    case byteaType: {
        std::size_t length = 0;
        // The unescaped bytes are in memory that libpq allocated, so they are copied into the blob
        // before PQfreemem releases them. In the hex form, \x4142 becomes the two bytes AB.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        SqlBlob blob{std::string(reinterpret_cast<const char*>(bytes), length)};
        PQfreemem(bytes);
        return blob;
    }
    default:
        // Types without a case of their own are handed on as the server's text for them.
        return std::string(text, static_cast<std::size_t>(PQgetlength(result, row, column)));
    }
}

} // namespace

// Tests whole classes by their first two characters and single errors by the full code. For
// instance 53100 matches the class 53 and gives DiskFull, while a code that matches nothing gives
// ServerFailure.
ModelServerStates stateOfServerError(std::string_view sqlState, std::string_view message)
{
    if (sqlState.starts_with("53"))
        return ModelServerStates::DiskFull;
    if (sqlState.starts_with("28"))
        return ModelServerStates::Unauthenticated;
    // One code covers every missing privilege, so the message decides: a denied schema closes the
    // whole folder, while any other denied object counts as read-only.
    if (sqlState == "42501")
        return message.find("schema") != std::string_view::npos ? ModelServerStates::Unauthorized
                                                                : ModelServerStates::ReadOnly;
    if (sqlState == "25006")
        return ModelServerStates::ReadOnly;
    if (sqlState == "3F000")
        return ModelServerStates::FolderNotFound;
    if (sqlState == "42P01")
        return ModelServerStates::ModelNotFound;
    if (sqlState == "42P07")
        return ModelServerStates::ModelAlreadyExists;
    // Serialization failure, deadlock, lock timeout and a duplicate key are all treated as a clash
    // with another writer. 55P03 is what the lock_timeout set in beginWrite() leads to.
    if (sqlState == "40001" || sqlState == "40P01" || sqlState == "55P03" || sqlState == "23505")
        return ModelServerStates::LockedBySynchronize;
    return ModelServerStates::ServerFailure;
}

std::optional<ServerAddress> ServerAddress::parse(std::string_view text)
{
    constexpr std::string_view scheme = "tserver://";
    if (!text.starts_with(scheme))
        return std::nullopt;
    text.remove_prefix(scheme.size());
    const std::size_t hostEnd = text.find('/');
    const std::size_t folderEnd = text.find('/', hostEnd == text.npos ? text.npos : hostEnd + 1);
    if (hostEnd == text.npos || folderEnd == text.npos)
        return std::nullopt;
    ServerAddress address;
    std::string_view host = text.substr(0, hostEnd);
    // Without a colon the port keeps its default.
    if (const std::size_t colon = host.find(':'); colon != host.npos) {
        const std::string_view port = host.substr(colon + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        // The number must use up the whole port text, so an empty port, 80x and 70000 are all
        // refused.
        if (error != std::errc() || end != port.data() + port.size() || address.port <= 0 || address.port > 65535)
            return std::nullopt;
        host = host.substr(0, colon);
    }
    address.host = host;
    address.folder = text.substr(hostEnd + 1, folderEnd - hostEnd - 1);
    address.model = text.substr(folderEnd + 1);
    // Also catches a host that was only a port, as in :5432, and a further slash, which would
    // otherwise become part of the model's name.
    if (address.host.empty() || address.folder.empty() || address.model.empty() ||
        address.model.find('/') != std::string::npos)
        return std::nullopt;
    return address;
}

std::string ServerAddress::describe() const
{
    // The port is written even when it is the default, so the text may be longer than the one
    // parsed; parse() reads it back to the same parts.
    return "tserver://" + host + ":" + std::to_string(port) + "/" + folder + "/" + model;
}

void ServerCredentials::setPassword(const std::string& host, int port, std::string password)
{
    passwords()[{host, port}] = std::move(password);
}

std::optional<std::string> ServerCredentials::password(const std::string& host, int port)
{
    // The pointer leads into the shared map, so the password is copied out before anything can
    // erase or replace it.
    const std::string* known = findValue(passwords(), std::pair(host, port));
    return known ? std::optional(*known) : std::nullopt;
}

void ServerCredentials::forget(const std::string& host, int port)
{
    passwords().erase({host, port});
}

std::pair<std::string, int>& pendingServer()
{
    // A single slot for the whole process: a later setPending() replaces the earlier server. Until
    // the first one it holds an empty host and port 0.
    static std::pair<std::string, int> server;
    return server;
}

void ServerCredentials::setPending(const std::string& host, int port)
{
    pendingServer() = {host, port};
}

std::pair<std::string, int> ServerCredentials::pending()
{
    return pendingServer();
}

std::string PostgresConnection::databaseName()
{
    const AString chosen = getOptions()->getProfileString("Servers", "Database");
    return chosen.empty() ? std::string("talvo") : chosen.utf8();
}

PostgresConnection::PostgresConnection(const ServerAddress& address, const std::string& user) : m_address(address)
{
    // Named locals, since the values array below keeps bare pointers into these strings until the
    // connection call returns.
    const std::string port = std::to_string(address.port);
    const std::string database = databaseName();
    const std::optional<std::string> password = ServerCredentials::password(address.host, address.port);
    // Keys and values are matched by position and both end with a null pointer, so an entry has to
    // be added or removed in both arrays at the same place.
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name", nullptr};
    const char* values[] = {
        address.host.c_str(),  port.c_str(), database.c_str(), user.c_str(), password ? password->c_str() : "",
        connectTimeoutSeconds, "talvo",      nullptr};
    // The final 0 turns off expansion of dbname, so the configured name is taken as a plain name
    // and not as a connection string.
    m_connection = PQconnectdbParams(keys, values, 0);
    if (PQstatus(m_connection) == CONNECTION_OK)
        return;
    // Copied before PQfinish, which frees the text along with the connection.
    const std::string message = PQerrorMessage(m_connection);
    // A constructor that throws does not run the destructor, so the connection is closed here.
    PQfinish(std::exchange(m_connection, nullptr));
    // A failed connection has no result and so no SQLSTATE to read; the words of the message are
    // all there is to sort by.
    const bool refusedSignIn =
        message.find("authentication") != std::string::npos || message.find("password") != std::string::npos;
    if (refusedSignIn)
        throw CentralModelException(FunctionId(), AString(describe()), ModelServerStates::Unauthenticated);
    if (message.find("does not exist") != std::string::npos)
        throw CentralModelException(FunctionId(), AString(describe()), ModelServerStates::ModelNotFound);
    // What is left counts as a server out of reach, such as a refused or timed-out connection.
    throw HttpRequestFailedException(FunctionId(), AString(describe() + ": " + message));
}

PostgresConnection::~PostgresConnection()
{
    if (m_connection)
        PQfinish(m_connection);
}

std::string PostgresConnection::inDialect(std::string_view sql) const
{
    // With folder plans and model house, the table Items becomes "plans"."house_Items", or just
    // "house_Items" where the folder is left out.
    const auto table = [this](std::string_view name, bool withFolder) {
        const std::string inModel = quoted(m_address.model + "_" + std::string(name));
        return withFolder ? quoted(m_address.folder) + "." + inModel : inModel;
    };
    // A list of ids travels as one JSON text in one parameter, whatever its length. EXCLUSIVE mode
    // shuts out other writers but still lets plain reads through.
    const SqlDialect dialect{
        .blob = "BYTEA",
        .ids = "(SELECT (jsonb_array_elements_text(?::jsonb))::bigint)",
        .idRows = "(SELECT (jsonb_array_elements_text(?::jsonb))::bigint AS value) AS ids",
        // An index lives beside its table, and is named without the folder.
        .table = [&](std::string_view name, bool inIndexName) { return table(name, !inIndexName); },
        .lock = [&](std::string_view name) { return "LOCK TABLE " + table(name, true) + " IN EXCLUSIVE MODE"; },
    };
    // The namespace is spelled out because this member function hides the free function of the
    // same name.
    const std::string text = tlv::inDialect(sql, dialect);
    std::string numbered;
    int next = 1;
    // Done after the marks are replaced, because the texts for ids bring their own question marks,
    // and the numbers must follow the order of the bound values. Every question mark is counted: a
    // = ? AND b = ? becomes a = $1 AND b = $2.
    for (const char c : text)
        numbered += c == '?' ? "$" + std::to_string(next++) : std::string(1, c);
    return numbered;
}

void PostgresConnection::fail(const char* state, const std::string& message) const
{
    const AString text = AString(describe() + ": " + message);
    const std::string_view sqlState = state ? state : "";
    // The connection's own status is asked too, since a broken connection may leave no SQLSTATE at
    // all.
    if (sqlState.starts_with("08") || PQstatus(m_connection) != CONNECTION_OK)
        throw HttpRequestFailedException(FunctionId(), text);
    // The server's codes for damaged data and a damaged index. findsSound() turns this exception
    // into a failed check.
    if (sqlState == "XX001" || sqlState == "XX002")
        throw CentralModelCorruptException(FunctionId(), text);
    ModelServerStates result = stateOfServerError(sqlState, message);
    // A missing table of a missing schema is a missing folder.
    if (result == ModelServerStates::ModelNotFound && !m_inTransaction) {
        // Asked only outside a transaction, because the error has already aborted an open one and
        // the server would refuse this query. If the lookup itself fails, the answer stays
        // ModelNotFound.
        const char* folder[] = {m_address.folder.c_str()};
        const Result found(PQexecParams(m_connection, "SELECT 1 FROM pg_namespace WHERE nspname = $1", 1, nullptr,
                                        folder, nullptr, nullptr, 0));
        if (PQresultStatus(found.get()) == PGRES_TUPLES_OK && PQntuples(found.get()) == 0)
            result = ModelServerStates::FolderNotFound;
    }
    throwDatabaseFailure(FunctionId(), text, result);
}

Arr<SqlRow> PostgresConnection::query(std::string_view sql, const Arr<SqlValue>& values)
{
    const std::string text = inDialect(sql);
    Result result;
    if (values.empty()) {
        // Without values the simple protocol is used, which accepts several statements in one
        // text; beginWrite() depends on that. With values, libpq allows a single statement.
        result.reset(PQexec(m_connection, text.c_str()));
    } else {
        const BoundValues bound(values);
        result.reset(PQexecParams(m_connection, text.c_str(), static_cast<int>(values.size()), nullptr,
                                  bound.pointers.data(), bound.lengths.data(), bound.formats.data(), 0));
    }
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        // libpq may give no result at all, for example when the statement could not be sent; then
        // only the connection has a message.
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        fail(state, result ? PQresultErrorMessage(result.get()) : PQerrorMessage(m_connection));
    }
    Arr<SqlRow> rows;
    // A command that returns no rows has a count of 0 here, so the caller gets an empty list.
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        SqlRow& values = rows.emplace_back();
        for (int column = 0; column < PQnfields(result.get()); ++column)
            values.push_back(columnOf(result.get(), row, column));
    }
    return rows;
}

void PostgresConnection::beginWrite()
{
    // SET LOCAL ends with the transaction, so later statements are not bound by this limit. BEGIN
    // takes no table lock; the wait comes at the first statement that needs a lock another holds.
    exec("BEGIN; SET LOCAL lock_timeout = '" + std::to_string(writeLockWaitMilliseconds) + "ms'");
    m_inTransaction = true;
}

void PostgresConnection::commit()
{
    // The flag falls only after the server has agreed, so while COMMIT is failing, fail() still
    // knows a transaction is open.
    exec("COMMIT");
    m_inTransaction = false;
}

void PostgresConnection::rollback()
{
    // Cleared first, so that it does not stay set when ROLLBACK throws.
    m_inTransaction = false;
    exec("ROLLBACK");
}

// The predicate accepts any rows, so false comes only from the damage codes that fail() turns into
// CentralModelCorruptException.
bool PostgresConnection::checkIntegrity()
{
    // The server keeps its own files sound; what is ours to check is the checksums. It must answer, though: on a
    // connection that broke the check throws, as the central is then out of reach, not damaged.
    return findsSound("SELECT 1", [](const Arr<SqlRow>&) { return true; });
}

bool PostgresConnection::checkTableIntegrity(std::string_view table)
{
    // Reading every row makes the server look at each page that holds one.
    return findsSound("SELECT count(*) FROM {T:" + std::string(table) + "}", [](const Arr<SqlRow>&) { return true; });
}

} // namespace tlv
