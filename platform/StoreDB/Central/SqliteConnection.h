#pragma once

#include "Bedrock/Files/FilePath.h"
#include "SqlConnection.h"

struct sqlite3;

namespace tlv {

/// A central model in one database file beside the project.
class SqliteConnection final : public SqlConnection {
public:
    enum class Mode { OpenExisting, Create };

    /// Throws a `ModelServerException`: `ModelNotFound` for a file that is not there.
    SqliteConnection(const FilePath& path, Mode mode);
    ~SqliteConnection() override;

    Arr<SqlRow> query(std::string_view sql, const Arr<SqlValue>& values = {}) override;
    void beginWrite() override;
    void commit() override;
    void rollback() override;
    bool checkIntegrity() override;
    bool checkTableIntegrity(std::string_view table) override;
    std::string describe() const override { return m_path; }
    void setReadWait(int milliseconds) override;

private:
    [[noreturn]] void fail(int code, std::string_view doing) const;

    sqlite3* m_db = nullptr;
    std::string m_path;
};

} // namespace tlv
