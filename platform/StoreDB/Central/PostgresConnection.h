#pragma once

#include "SqlConnection.h"
#include "TalvoDB/Worksharing/ModelServerStates.h"

#include <optional>

struct pg_conn;

namespace tlv {

/// Where a central model is on a database server: `tserver://HOST[:PORT]/FOLDER/MODEL`. A folder is a schema of the
/// server's database; a model is the set of tables in it whose names begin with the model's name.
struct ServerAddress {
    std::string host;
    int port = defaultPort;
    std::string folder;
    std::string model;

    static constexpr int defaultPort = 5432;
    /// Nothing for a text that is not such an address, or names an empty part.
    static std::optional<ServerAddress> parse(std::string_view text);
    std::string describe() const;
};

/// The passwords of this run, by server, in memory only: never in a file, journal or log.
namespace ServerCredentials {
void setPassword(const std::string& host, int port, std::string password);
std::optional<std::string> password(const std::string& host, int port);
void forget(const std::string& host, int port);
/// The server that asks for a sign-in now, for the dialog that asks the user.
void setPending(const std::string& host, int port);
std::pair<std::string, int> pending();
} // namespace ServerCredentials

/// What an error class of the server (SQLSTATE) and its message mean for a central model.
ModelServerStates stateOfServerError(std::string_view sqlState, std::string_view message);

/// A central model on a PostgreSQL server. Who may read or write what is the server's business: its own sign-in and
/// its grants. Names from the address reach SQL only as quoted identifiers or bound values.
class PostgresConnection final : public SqlConnection {
public:
    /// Signs in as the user with the password of this run, if any. Throws `HttpRequestFailedException` when the
    /// server does not answer and a `ModelServerException` with `Unauthenticated` when it refuses the sign-in.
    PostgresConnection(const ServerAddress& address, const std::string& user);
    ~PostgresConnection() override;

    Arr<SqlRow> query(std::string_view sql, const Arr<SqlValue>& values = {}) override;
    void beginWrite() override;
    void commit() override;
    void rollback() override;
    bool checkIntegrity() override;
    bool checkTableIntegrity(std::string_view table) override;
    std::string describe() const override { return m_address.describe(); }

    /// The name of the database on every server, from the profile; "talvo" unless it says otherwise.
    static std::string databaseName();

private:
    std::string inDialect(std::string_view sql) const;
    [[noreturn]] void fail(const char* state, const std::string& message) const;

    pg_conn* m_connection = nullptr;
    ServerAddress m_address;
    bool m_inTransaction = false;
};

} // namespace tlv
