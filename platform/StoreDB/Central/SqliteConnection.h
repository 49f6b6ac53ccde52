#pragma once

#include "Bedrock/Files/FilePath.h"
#include "SqlConnection.h"

#include <cstdint>
#include <utility>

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
    /// Throws with `ModelNotFound` when the file at the path is no longer the one that was opened: a connection keeps
    /// reading a file that was moved, removed or replaced, and would find it sound.
    void ensureStillThere() const;

    sqlite3* m_db = nullptr;
    std::string m_path;
    /// The device and the number of the file that was opened.
    std::pair<std::uint64_t, std::uint64_t> m_file;
};

} // namespace tlv
