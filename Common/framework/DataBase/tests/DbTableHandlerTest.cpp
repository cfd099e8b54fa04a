#include "DataBase/DbTableHandler.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace db_table_handler_test
{

using namespace Qor_Engine;
using zeltest::sqliteCli;

namespace
{
constexpr const char* kpszColumns = "id INTEGER NOT NULL PRIMARY KEY, name TEXT";

// A table "items" with rows 1 "one", 2 "two", 3 "three" and, beside it, a
// table "victim" that no statement of the handler may touch.
class CDbTableHandlerOnItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strFile = RuntimeEnv::pathForCreate("/root/Test.sqlite3");
        m_pHandler = std::make_unique<CDbTableHandler>(m_strFile.c_str(), "items", kpszColumns);
        ASSERT_TRUE(m_pHandler->InitTable());
        sqliteCli(m_strFile, "INSERT INTO items VALUES (1, 'one'), (2, 'two'), (3, 'three');"
                             "CREATE TABLE victim (x); INSERT INTO victim VALUES (42);");
    }

    std::string tables() { return sqliteCli(m_strFile, "SELECT group_concat(name, '|') FROM sqlite_master;"); }
    std::string ids() { return sqliteCli(m_strFile, "SELECT group_concat(id) FROM items;"); }
    bool victimIntact() { return sqliteCli(m_strFile, "SELECT x FROM victim;") == "42"; }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    std::string m_strFile;
    std::unique_ptr<CDbTableHandler> m_pHandler;
};
}  // namespace

// The reference: Python's hashlib over the data with the length appended as
// four little-endian bytes. The 300-byte row puts a second byte into the
// length, which a big-endian or one-byte length would get wrong.
TEST(DbTableHandlerHash, IsTheMd5OfTheDataFollowedByItsLittleEndianLength)
{
    zeltest::CTempRoot root;
    CDbTableHandler handler(RuntimeEnv::pathForCreate("/root/Hash.sqlite3").c_str());

    struct SCase
    {
        std::vector<unsigned char> data;
        const char* pszPythonData;
    };
    std::vector<unsigned char> ramp(300);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<unsigned char>(i * 7);
    const SCase aCases[] = {
        {{0x01, 0x02, 0x03}, "bytes([1, 2, 3]) + bytes([3, 0, 0, 0])"},
        {{0x00}, "bytes([0]) + bytes([1, 0, 0, 0])"},
        {ramp, "bytes((i * 7) % 256 for i in range(300)) + bytes([0x2c, 0x01, 0, 0])"},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszPythonData);
        const std::string strExpected =
            zeltest::python(std::string("import hashlib; print(hashlib.md5(") + c.pszPythonData + ").hexdigest())");
        std::unique_ptr<char[]> pszHash(handler.HashBlob(c.data.data(), static_cast<int>(c.data.size())));
        ASSERT_NE(pszHash, nullptr);
        EXPECT_EQ(std::string(pszHash.get()), strExpected);
    }
}

TEST(DbTableHandlerHash, RefusesNullDataAndLengthsBelowOne)
{
    zeltest::CTempRoot root;
    zeltest::CLogCapture log;
    CDbTableHandler handler(RuntimeEnv::pathForCreate("/root/Hash.sqlite3").c_str());
    const unsigned char au8Data[3] = {1, 2, 3};
    EXPECT_EQ(handler.HashBlob(nullptr, 3), nullptr);
    EXPECT_EQ(handler.HashBlob(au8Data, 0), nullptr);
    EXPECT_EQ(handler.HashBlob(au8Data, -1), nullptr);
    EXPECT_EQ(log.count(ERROR, "HashBlob: cannot create hash: bad parameter"), 3u);
}

TEST(DbTableHandlerConnect, OpensNamesWithBlanksAndRefusesQuotesAndUnreachableFiles)
{
    zeltest::CTempRoot root;
    const std::string strBlank = RuntimeEnv::pathForCreate("/root/with blank.sqlite3");
    {
        CDbTableHandler handler(strBlank.c_str(), "t", "x");
        EXPECT_TRUE(handler.IsConnected());
        EXPECT_TRUE(handler.InitTable());
    }
    EXPECT_EQ(sqliteCli(strBlank, "SELECT name FROM sqlite_master;"), "t");

    // The rest of a quoted name would become options of the connect string.
    const std::string strQuote = RuntimeEnv::pathForCreate("/root/a\" vfs=unix-none \"b.sqlite3");
    EXPECT_ANY_THROW(CDbTableHandler handler(strQuote.c_str()));
    EXPECT_ANY_THROW(CDbTableHandler handler((root.path() / "missing-folder/x.sqlite3").c_str()));
}

// synchronous 1 is NORMAL: with OFF a power loss during a write can corrupt
// the file. A fresh connection has it from its connect string, InitTable
// keeps it and adds the cache and temporary-store settings.
TEST_F(CDbTableHandlerOnItems, RunsWithSynchronousWritesNormal)
{
    EXPECT_EQ(m_pHandler->GetPragma("synchronous"), "1");
    EXPECT_EQ(m_pHandler->GetPragma("cache_size"), "-8192");
    EXPECT_EQ(m_pHandler->GetPragma("temp_store"), "2");

    CDbTableHandler fresh(m_strFile.c_str());
    EXPECT_EQ(fresh.GetPragma("synchronous"), "1");

    EXPECT_TRUE(m_pHandler->SetPragma("cache_size", "-100"));
    EXPECT_EQ(m_pHandler->GetPragma("cache_size"), "-100");
    EXPECT_EQ(m_pHandler->GetPragma("no_such_pragma"), "");
}

TEST_F(CDbTableHandlerOnItems, PragmaTakesOnlyPlainNamesAndValues)
{
    struct SCase
    {
        const char* pszName;
        const char* pszValue;
    };
    const SCase aCases[] = {
        {"synchronous", "OFF; DROP TABLE victim"},
        {"synchronous = OFF; DROP TABLE victim; --", "FULL"},
        {"synchronous", "'OFF'"},
        {"synchronous", ""},
        {"", "1"},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(std::string(c.pszName) + " / " + c.pszValue);
        EXPECT_FALSE(m_pHandler->SetPragma(c.pszName, c.pszValue));
    }
    EXPECT_EQ(m_pHandler->GetPragma("synchronous; DROP TABLE victim"), "");
    EXPECT_EQ(m_Log.count(ERROR, "Error running SQL command PRAGMA"), std::size(aCases) + 1);
    EXPECT_EQ(m_pHandler->GetPragma("synchronous"), "1");
    EXPECT_TRUE(victimIntact());
}

TEST_F(CDbTableHandlerOnItems, DeletesTheRowsOfABoundCondition)
{
    EXPECT_EQ(m_pHandler->DeleteFromTable("id = ?", {2LL}), 1);
    EXPECT_EQ(ids(), "1,3");
    EXPECT_EQ(m_pHandler->DeleteFromTable("id = ? OR name = ?", {1LL, std::string("nothing")}), 1);
    EXPECT_EQ(m_pHandler->DeleteFromTable("id = ?", {99LL}), 0);
    EXPECT_EQ(ids(), "3");
    // A text value is data, however it reads.
    sqliteCli(m_strFile, "INSERT INTO items VALUES (7, 'x''); DROP TABLE victim; --');");
    EXPECT_EQ(m_pHandler->DeleteFromTable("name = ?", {std::string("x'); DROP TABLE victim; --")}), 1);
    EXPECT_EQ(ids(), "3");
    EXPECT_EQ(m_pHandler->DeleteFromTable(nullptr), 1);
    EXPECT_EQ(ids(), "");
    EXPECT_TRUE(victimIntact());
}

// Without the check SOCI would run the first statement and drop the rest
// silently; the whole text is refused instead, so not even its first part
// runs.
TEST_F(CDbTableHandlerOnItems, AConditionCannotRunASecondStatement)
{
    const char* const apszConditions[] = {
        "id = 1; DROP TABLE victim",
        "id = 1; DROP TABLE victim; --",
        "id = 1;DELETE FROM victim",
        "id = 1 /* x */ ; INSERT INTO victim VALUES (1)",
    };
    for (const char* pszCondition : apszConditions) {
        SCOPED_TRACE(pszCondition);
        EXPECT_EQ(m_pHandler->DeleteFromTable(pszCondition), 0);
    }
    EXPECT_EQ(m_Log.count(ERROR, "refused: more than one statement"), std::size(apszConditions));
    EXPECT_EQ(ids(), "1,2,3");
    EXPECT_TRUE(victimIntact());

    EXPECT_EQ(m_pHandler->DeleteFromTable("no_such_column = 1"), 0);
    EXPECT_EQ(m_Log.count(ERROR, "Error running SQL command DELETE FROM \"items\" WHERE no_such_column = 1;"), 1u);
}

// The name is an identifier whatever it holds: the handler creates, finds,
// empties and drops a table of exactly that name and nothing else.
TEST_F(CDbTableHandlerOnItems, AHostileTableNameIsOnlyAName)
{
    const std::string strHostile = "t\"; DROP TABLE victim; --";
    EXPECT_EQ(m_pHandler->SetTableName(strHostile.c_str()), 0);
    EXPECT_EQ(tables(), "items|victim|" + strHostile);
    EXPECT_TRUE(m_pHandler->TableExists());
    sqliteCli(m_strFile, "INSERT INTO \"t\"\"; DROP TABLE victim; --\" VALUES (5, 'five');");
    EXPECT_EQ(m_pHandler->DeleteFromTable(nullptr), 1);
    EXPECT_EQ(m_pHandler->DeleteTable(), 1);
    EXPECT_FALSE(m_pHandler->TableExists());
    EXPECT_EQ(tables(), "items|victim");
    EXPECT_EQ(ids(), "1,2,3");
    EXPECT_TRUE(victimIntact());
}

TEST_F(CDbTableHandlerOnItems, TableLifecycle)
{
    EXPECT_TRUE(m_pHandler->TableExists());
    // SQLite keeps the count of the previous statement across DROP TABLE; a
    // successful drop still answers 1 after a delete of no rows.
    EXPECT_EQ(m_pHandler->DeleteFromTable("id = ?", {99LL}), 0);
    EXPECT_EQ(m_pHandler->DeleteTable(), 1);
    EXPECT_FALSE(m_pHandler->TableExists());
    EXPECT_EQ(m_pHandler->DeleteTable(), 0);
    EXPECT_EQ(m_Log.count(ERROR, "Error running SQL command DROP TABLE \"items\";: no such table: items"), 1u);
    EXPECT_EQ(m_pHandler->SetTableName("items"), 0);
    EXPECT_TRUE(m_pHandler->TableExists());

    CDbTableHandler noColumns(m_strFile.c_str(), "other");
    EXPECT_FALSE(noColumns.InitTable());
    EXPECT_EQ(noColumns.SetTableName("other"), -1);
    EXPECT_EQ(m_Log.count(ERROR, "InitTable: missing connection parameters"), 2u);
    EXPECT_FALSE(noColumns.TableExists());
    EXPECT_EQ(tables(), "victim|items");

    CDbTableHandler badColumns(m_strFile.c_str(), "bad", "x); DROP TABLE victim; CREATE TABLE y (z");
    EXPECT_FALSE(badColumns.InitTable());
    EXPECT_EQ(m_Log.count(ERROR, "Error creating table \"bad\": refused: more than one statement"), 1u);
    EXPECT_TRUE(victimIntact());
}

// Expected texts are SQLite's documented strftime results for a fixed date,
// and for "now" the test's own reading of the UTC clock around the call.
TEST_F(CDbTableHandlerOnItems, FormatsDatesWithBoundTexts)
{
    EXPECT_EQ(m_pHandler->GetDatestamp("2024-02-29 13:14:15", "%d.%m.%Y %H:%M:%S"), "29.02.2024 13:14:15");
    EXPECT_EQ(m_pHandler->GetDatestamp("2024-02-29 13:14:15"), "2024-02-29");
    std::tm date{};
    date.tm_year = 2024 - 1900;
    date.tm_mon = 1;
    date.tm_mday = 29;
    EXPECT_EQ(m_pHandler->GetDatestamp(date, "%j"), "060");

    const std::string strBefore = zeltest::utcNow("%Y-%m-%d");
    const std::string strToday = m_pHandler->GetCurrentDatestamp();
    const std::string strAfter = zeltest::utcNow("%Y-%m-%d");
    EXPECT_TRUE(strToday == strBefore || strToday == strAfter) << strToday;

    // A format or date that carries SQL stays a text.
    const std::string strYearBefore = zeltest::utcNow("%Y");
    const std::string strHostile = m_pHandler->GetCurrentDatestamp("%Y'); DROP TABLE victim; --");
    const std::string strYearAfter = zeltest::utcNow("%Y");
    EXPECT_TRUE(strHostile == strYearBefore + "'); DROP TABLE victim; --" ||
                strHostile == strYearAfter + "'); DROP TABLE victim; --")
        << strHostile;
    EXPECT_EQ(m_pHandler->GetDatestamp("2024-01-01'); DROP TABLE victim; --"), "");
    EXPECT_EQ(m_pHandler->GetDatestamp("not a date", "%Y"), "");
    EXPECT_EQ(m_Log.count(ERROR, "Error getting current timestamp with format %Y-%m-%d"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Error getting current timestamp with format"), 2u);
    EXPECT_TRUE(victimIntact());
}

TEST_F(CDbTableHandlerOnItems, TimestampIsTheCurrentUtcTime)
{
    const std::string strBefore = zeltest::utcNow("%Y-%m-%d %H:%M:%S");
    const std::string strStamp = m_pHandler->MakeTimestampNow();
    const std::string strAfter = zeltest::utcNow("%Y-%m-%d %H:%M:%S");
    EXPECT_LE(strBefore, strStamp);
    EXPECT_LE(strStamp, strAfter);
    EXPECT_EQ(strStamp.size(), 19u);
}

TEST_F(CDbTableHandlerOnItems, FlushKeepsTheConnectionAndTheData)
{
    EXPECT_TRUE(m_pHandler->Flush());
    EXPECT_TRUE(m_pHandler->IsConnected());
    EXPECT_EQ(m_pHandler->GetPragma("synchronous"), "1");
    EXPECT_EQ(m_pHandler->DeleteFromTable("id = ?", {1LL}), 1);
    EXPECT_EQ(ids(), "2,3");
}

TEST_F(CDbTableHandlerOnItems, FileExistsWhenItCanBeRead)
{
    const std::string strText = m_Root.path() / "readable.txt";
    std::ofstream(strText) << "x";
    EXPECT_TRUE(m_pHandler->FileExists(strText));
    EXPECT_TRUE(m_pHandler->FileExists(m_strFile.c_str()));
    EXPECT_FALSE(m_pHandler->FileExists((m_Root.path() / "missing.txt").string()));
    EXPECT_FALSE(m_pHandler->FileExists(static_cast<const char*>(nullptr)));
}
}  // namespace db_table_handler_test
