#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/FamilyCommandIds.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <sqlite3.h>

namespace tlv {
namespace {

using testing::HasSubstr;

/// Reads what the export wrote, with SQLite itself.
class WrittenDatabase {
public:
    explicit WrittenDatabase(const FilePath& path)
    {
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~WrittenDatabase() { sqlite3_close(m_db); }
    WrittenDatabase(const WrittenDatabase&) = delete;
    WrittenDatabase& operator=(const WrittenDatabase&) = delete;

    /// The first column of each row, as text.
    std::vector<std::string> column(const std::string& sql) const
    {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return {"error: " + std::string(sqlite3_errmsg(m_db))};
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

class DatabaseExportTest : public AppTest {
protected:
    /// Exports to a new SQLite file through the dialogs, as the user does.
    void exportTo(const FilePath& path)
    {
        dialogs.press(ButtonId::Ok).chooseFile(path.asAString()).press(ButtonId::Ok);
        ASSERT_EQ(command(FamilyCmd::ExportDatabase), CommandOutcome::Done);
    }

    SampleHouse house = openSampleHouse();
    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(DatabaseExportTest, TheWallsAndTheirTypesAreInTheNewDatabase)
{
    const FilePath path = folder / "house.db";
    exportTo(path);
    EXPECT_THAT(dialogs.last().text, HasSubstr("was exported to the database"));

    const WrittenDatabase written(path);
    const std::vector<std::string> walls = written.column("SELECT \"Id\" FROM \"Walls\" ORDER BY \"Id\"");
    for (const ElementId wall : {house.southWall, house.eastWall, house.northWall, house.westWall})
        EXPECT_THAT(walls, testing::Contains(std::to_string(wall.value())));
    // A column per parameter; lengths in metres; the type of each wall among the types.
    EXPECT_EQ(
        written.column("SELECT COUNT(*) FROM \"Walls\" WHERE \"Type Id\" NOT IN (SELECT \"Id\" FROM \"Walls Types\")"),
        std::vector<std::string>{"0"});
    const std::vector<std::string> lengths =
        written.column("SELECT \"Length\" FROM \"Walls\" WHERE \"Id\" = " + std::to_string(house.southWall.value()));
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_GT(std::stod(lengths.front()), 1.0);
    EXPECT_LT(std::stod(lengths.front()), 30.0);
    EXPECT_THAT(written.column("SELECT name FROM sqlite_master WHERE type = 'table'"), testing::Contains("Doors"));

    // Again into the same file: the tables are replaced, not doubled.
    exportTo(path);
    EXPECT_EQ(WrittenDatabase(path).column("SELECT \"Id\" FROM \"Walls\"").size(), walls.size());
}

TEST_F(DatabaseExportTest, ADatabaseThatCannotBeWrittenSaysWhyAndKeepsWhatItHad)
{
    exportTo(folder / "none" / "house.db");
    EXPECT_THAT(dialogs.last().text, HasSubstr("was not exported"));

    // A database that another program holds locked.
    const FilePath path = folder / "locked.db";
    exportTo(path);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM \"Walls\";", nullptr, nullptr, nullptr);
    exportTo(path);
    EXPECT_THAT(dialogs.last().text, HasSubstr("was not exported"));
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(WrittenDatabase(path).column("SELECT \"Id\" FROM \"Walls\"").empty());

    // A path that would add a key to the connection is refused before any database is touched.
    dialogs.press(ButtonId::Ok).chooseFile((folder / "a.db;Timeout=0").asAString()).press(ButtonId::Ok);
    EXPECT_EQ(command(FamilyCmd::ExportDatabase), CommandOutcome::Done);
    EXPECT_THAT(dialogs.last().text, HasSubstr("may hold no semicolon"));

    dialogs.dismiss();
    EXPECT_EQ(command(FamilyCmd::ExportDatabase), CommandOutcome::Done);
}

} // namespace
} // namespace tlv
