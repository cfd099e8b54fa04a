/*
 * Tests the settings table against a real database file, with the sqlite3 tool as the second party
 * that prepares or inspects rows from outside the program. The fixture gives each test a new
 * interface on the file. The tests cover the schema, replacement and time stamps, partial reads,
 * absent rows, separation between tables, and failing statements. Buffers prefilled with a guard
 * pattern show which bytes a read has changed.
 */
#include "DataBase/ParamDbInterface.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace param_db_interface_test
{

using namespace Qor_Engine;
using zeltest::sqliteCli;

namespace
{
// Members are built in declaration order, so the file name exists before the interface opens it.
// They are destroyed in reverse, so the connection closes before the temporary root goes; keep
// m_Db last.
class CSettingsTable : public ::testing::Test
{
protected:
    // Reads the blob through the sqlite3 tool, so a mistake shared by SetParam and GetParam cannot
    // hide itself. An absent row gives an empty text.
    std::string hexOf(uint32_t u32MemId)
    {
        return sqliteCli(m_strFile, "SELECT hex(data) FROM core_settings WHERE memid = " + std::to_string(u32MemId));
    }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    std::string m_strFile = RuntimeEnv::pathForCreate("/root/ZelCore.sqlite3");
    CParamDbInterface m_Db{m_strFile.c_str()};
};

using Bytes8 = std::array<unsigned char, 8>;
// No value stored by these tests contains 0xAA, so a byte that still holds it was not written by
// the read.
constexpr Bytes8 kGuard = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
}  // namespace

TEST_F(CSettingsTable, CreatesTheSettingsTableWithItsColumns)
{
    // The tool adds IF NOT EXISTS to its output for a quoted table name; SQLite does not keep
    // those words in the stored schema.
    EXPECT_EQ(sqliteCli(m_strFile, ".schema core_settings"),
              "CREATE TABLE IF NOT EXISTS \"core_settings\" "
              "(memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, updated TEXT NULL);");
    // The settings must survive a power loss: synchronous NORMAL (1), not OFF.
    EXPECT_EQ(m_Db.GetPragma("synchronous"), "1");
}

// The first write is moved into the past from outside, so the second one
// must both replace the row and give it a stamp of the test's own clock.
TEST_F(CSettingsTable, WritingTwiceLeavesOneRowWithTheNewerStamp)
{
    const unsigned char au8First[4] = {1, 2, 3, 4};
    const unsigned char au8Second[4] = {5, 6, 7, 8};
    ASSERT_TRUE(m_Db.SetParam(7, au8First, 4));
    sqliteCli(m_strFile, "UPDATE core_settings SET updated = '2000-01-01 00:00:00';");

    // The clock is read on both sides of the write because a second may pass in between. The texts
    // have fixed width and run from year to second, so comparing them as strings compares the
    // times.
    const std::string strBefore = zeltest::utcNow("%Y-%m-%d %H:%M:%S");
    ASSERT_TRUE(m_Db.SetParam(7, au8Second, 4));
    const std::string strAfter = zeltest::utcNow("%Y-%m-%d %H:%M:%S");

    // One row proves the replacement, and typeof proves that the bytes were bound as a blob rather
    // than as text.
    EXPECT_EQ(sqliteCli(m_strFile, "SELECT count(*), typeof(data), hex(data) FROM core_settings;"), "1|blob|05060708");
    const std::string strUpdated = sqliteCli(m_strFile, "SELECT updated FROM core_settings WHERE memid = 7;");
    EXPECT_LE(strBefore, strUpdated);
    EXPECT_LE(strUpdated, strAfter);
}

TEST_F(CSettingsTable, ReadsAtMostTheRequestedLengthAndLeavesTheRestOfTheBuffer)
{
    struct SCase
    {
        const char* pszStoredHex;
        uint32_t u32Requested;
        Bytes8 expected;
    };
    // Each row gives the stored bytes, the requested length and the whole buffer afterwards. With
    // two bytes stored and four requested, only two change; with eight stored and four requested,
    // the last four stay 0xAA.
    const SCase aCases[] = {
        {"01020304", 4, {1, 2, 3, 4, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"0102", 4, {1, 2, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},              // shorter blob
        {"0102030405060708", 4, {1, 2, 3, 4, 0xAA, 0xAA, 0xAA, 0xAA}},        // longer blob
        {"0102030405060708", 8, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(std::string(c.pszStoredHex) + " read " + std::to_string(c.u32Requested));
        // The row is written from outside, so the stored length does not depend on SetParam.
        // Reusing id 9 replaces the row of the previous case.
        sqliteCli(m_strFile, std::string("INSERT OR REPLACE INTO core_settings VALUES (9, x'") + c.pszStoredHex +
                                 "', NULL);");
        Bytes8 buffer = kGuard;
        EXPECT_TRUE(m_Db.GetParam(9, buffer.data(), c.u32Requested));
        EXPECT_EQ(buffer, c.expected);
    }
}

TEST_F(CSettingsTable, AnAbsentMemoryIdLeavesTheBufferAlone)
{
    const unsigned char au8Value[4] = {1, 2, 3, 4};
    ASSERT_TRUE(m_Db.SetParam(5, au8Value, 4));
    Bytes8 buffer = kGuard;
    // The table holds a row, but for id 5, so this also shows that the lookup filters by id.
    EXPECT_FALSE(m_Db.GetParam(6, buffer.data(), 8));
    EXPECT_EQ(buffer, kGuard);

    EXPECT_TRUE(m_Db.DeleteParam(5));
    EXPECT_FALSE(m_Db.GetParam(5, buffer.data(), 8));
    EXPECT_EQ(buffer, kGuard);
    EXPECT_TRUE(m_Db.DeleteParam(5));  // nothing left to delete is no failure
    EXPECT_EQ(sqliteCli(m_strFile, "SELECT count(*) FROM core_settings;"), "0");
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
}

// Another table of the same file (the settings loaded with a measurement)
// and a table whose name carries SQL both keep to themselves.
TEST_F(CSettingsTable, OtherTablesKeepTheirOwnRows)
{
    const unsigned char au8Core[4] = {1, 0, 0, 0};
    const unsigned char au8Load[4] = {2, 0, 0, 0};
    const unsigned char au8Hostile[4] = {3, 0, 0, 0};
    CParamDbInterface load(m_strFile.c_str(), "core_settings_load");
    // Pasted into the INSERT without doubling its quote, this name would end the identifier early,
    // complete a statement of its own, add a DROP TABLE and comment out the rest.
    const std::string strHostile = "x\" (memid, data, updated) VALUES (1, x'ff', 0); DROP TABLE core_settings; --";
    CParamDbInterface hostile(m_strFile.c_str(), strHostile.c_str());
    // All three tables use id 1 with a different first byte, so a write that reached the wrong
    // table would show in the checks below.
    ASSERT_TRUE(m_Db.SetParam(1, au8Core, 4));
    ASSERT_TRUE(load.SetParam(1, au8Load, 4));
    ASSERT_TRUE(hostile.SetParam(1, au8Hostile, 4));

    EXPECT_EQ(hexOf(1), "01000000");
    EXPECT_EQ(sqliteCli(m_strFile, "SELECT hex(data) FROM core_settings_load;"), "02000000");
    Bytes8 buffer = kGuard;
    EXPECT_TRUE(hostile.GetParam(1, buffer.data(), 4));
    EXPECT_EQ(buffer[0], 3);
    EXPECT_TRUE(hostile.DeleteParam(1));
    // The delete in the oddly named table must leave the row with the same id in core_settings.
    EXPECT_EQ(hexOf(1), "01000000");
    // An INTEGER PRIMARY KEY needs no index of its own, so three tables make exactly three schema
    // entries.
    EXPECT_EQ(sqliteCli(m_strFile, "SELECT count(*) FROM sqlite_master;"), "3");
}

// An SQL text longer than its 512-character buffer is not run.
TEST_F(CSettingsTable, ATableNameTooLongForTheStatementIsNotUsed)
{
    // With its two quotes the name takes 502 characters. The shortest of the three statements, the
    // DELETE, adds 29 and reaches 531, so none of them fits.
    const std::string strLong(500, 't');
    CParamDbInterface db(m_strFile.c_str(), strLong.c_str());
    const unsigned char au8Value[4] = {1, 2, 3, 4};
    Bytes8 buffer = kGuard;
    EXPECT_FALSE(db.SetParam(3, au8Value, 4));
    EXPECT_FALSE(db.GetParam(3, buffer.data(), 4));
    EXPECT_FALSE(db.DeleteParam(3));
    EXPECT_EQ(buffer, kGuard);
    EXPECT_EQ(m_Log.count(ERROR, "Error preparing inserting/replace statement for parameter #03 in table ttt"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Error preparing select statement for parameter #03 in table ttt"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Error preparing delete statement for parameter #03 in table ttt"), 1u);
    // The table itself exists, since its creation does not go through that buffer; the count of 0
    // shows that the refused write left no row.
    EXPECT_EQ(sqliteCli(m_strFile, "SELECT count(*) FROM \"" + strLong + "\";"), "0");
}

TEST_F(CSettingsTable, AMissingTableIsReportedAndNothingIsRead)
{
    // The table disappears while m_Db stays connected, so the failure arises when each statement
    // runs, not at the connection check.
    sqliteCli(m_strFile, "DROP TABLE core_settings;");
    const unsigned char au8Value[4] = {1, 2, 3, 4};
    Bytes8 buffer = kGuard;
    EXPECT_FALSE(m_Db.GetParam(3, buffer.data(), 4));
    EXPECT_FALSE(m_Db.SetParam(3, au8Value, 4));
    EXPECT_FALSE(m_Db.DeleteParam(3));
    EXPECT_EQ(buffer, kGuard);
    // The expected texts stop after the colon because the rest is the library's own message.
    EXPECT_EQ(m_Log.count(ERROR, "Error selecting memid 3 from table core_settings: "), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Error inserting/replacing value for parameter #03 in table core_settings: "), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Error deleting parameter #03 from table core_settings: "), 1u);
}
}  // namespace param_db_interface_test
