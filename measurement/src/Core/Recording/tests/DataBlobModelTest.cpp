/*
 * Stores, reads, counts and deletes blobs in SQLite tables through CDataBlobModel, and inspects
 * the same file from outside with the sqlite3 shell and Python. The outside view matters because
 * an error made alike in writing and reading would cancel out in a plain round trip. The fixture
 * opens one model on a private database and wraps it in write() and read(); the captured log tells
 * a row that is simply absent from one that was rejected. The last test works without the fixture
 * and makes both of its databases impossible to open.
 */
#include "Core/Recording/DataBlobModel.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace data_blob_model_test
{

using namespace Qor_Engine;
using zeltest::sqliteCli;

namespace
{
// Byte i is i * step + 1, cut to eight bits: step 3 gives 1, 4, 7, 10 and so on. Different steps
// give different contents at the same size, and the first byte is always 1, so a zeroed blob can
// be told from the original.
std::vector<unsigned char> ramp(std::size_t size, unsigned u32Step)
{
    std::vector<unsigned char> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(i * u32Step + 1);
    return data;
}

// The reverberation-time data table of the core database under a private root.
class CDataBlobModelOnCoreDb : public ::testing::Test
{
protected:
    // The model is opened here because a fatal assertion cannot be used in a constructor.
    void SetUp() override
    {
        m_pModel = std::make_unique<CDataBlobModel>("Rt60CyclesData");
        ASSERT_TRUE(m_pModel->IsConnected());
    }

    int write(int i32Id, const std::vector<unsigned char>& data)
    {
        return m_pModel->Serialize(i32Id, data.data(), static_cast<int>(data.size()));
    }
    // A missing row and a rejected one both come back as an empty vector; tests that care about
    // the difference look at the log. The size is used only when there is data.
    std::vector<unsigned char> read(int i32Id)
    {
        int i32Size = -7;
        std::unique_ptr<unsigned char[]> pData = m_pModel->Deserialize(i32Id, i32Size);
        if (pData == nullptr)
            return {};
        return {pData.get(), pData.get() + i32Size};
    }
    std::string cli(const std::string& strSql) { return sqliteCli(m_strFile, strSql); }
    // SQLite's file change counter (header bytes 24..27, big-endian): it moves
    // with every transaction that writes to the file.
    std::string changeCounter()
    {
        // The result is a decimal string, good for comparing two moments for equality.
        return zeltest::python("print(int.from_bytes(open('" + m_strFile + "', 'rb').read(28)[24:28], 'big'))");
    }

    // The order of the members matters. The root comes first, so that the file path and the model
    // fall under it, and the model comes last, so that it is destroyed before the log and the
    // root.
    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    const std::string m_strFile = RuntimeEnv::path("/root/ZelCore.sqlite3");
    std::unique_ptr<CDataBlobModel> m_pModel;
};
}  // namespace

// Python's sqlite3 and hashlib read the file on their own: every row's digest
// is the MD5 over the id as signed 32-bit little-endian, the blob and the
// size as 32-bit little-endian. Id -1 gets a wrong sign byte from an unsigned
// or big-endian id; 300 bytes put a second byte into the size.
TEST_F(CDataBlobModelOnCoreDb, StoresRowsWhoseDigestAnOutsideCheckConfirms)
{
    // The digest column is UNIQUE. Because the digest covers the id as well, two ids may still
    // hold the same bytes without a conflict.
    EXPECT_EQ(cli(".schema Rt60CyclesData"),
              "CREATE TABLE IF NOT EXISTS \"Rt60CyclesData\" (blob_id INTEGER NOT NULL, blob BLOB NOT NULL, "
              "blob_size INTEGER NOT NULL, blob_hash TEXT NOT NULL UNIQUE, PRIMARY KEY(blob_id));");

    // The ids and sizes are picked for their byte patterns: 300 is stored as 2C 01 00 00, and
    // 70000 as 70 11 01 00, which reaches the third byte of the id.
    const std::vector<std::pair<int, std::vector<unsigned char>>> rows = {
        {-1, ramp(80, 3)}, {0, ramp(1192, 5)}, {1, ramp(300, 7)}, {2, ramp(1, 1)}, {70000, ramp(16, 11)}};
    for (const auto& [i32Id, data] : rows)
        ASSERT_EQ(write(i32Id, data), 0) << i32Id;

    const std::string strCheck = zeltest::python(
        "import sqlite3, hashlib, struct\n"
        "db = sqlite3.connect('" + m_strFile + "')\n"
        "rows = db.execute('SELECT blob_id, blob, blob_size, blob_hash FROM Rt60CyclesData').fetchall()\n"
        "def digest(i, b, n): return hashlib.md5(struct.pack('<i', i) + b + struct.pack('<I', n)).hexdigest()\n"
        "good = [i for (i, b, n, h) in rows if n == len(b) and h == digest(i, b, n)]\n"
        "print(len(rows), sorted(good))");
    // Both halves are needed: the count shows that there are no extra rows, the list that each
    // expected row has the right size and digest.
    EXPECT_EQ(strCheck, "5 [-1, 0, 1, 2, 70000]");

    for (const auto& [i32Id, data] : rows) {
        EXPECT_EQ(read(i32Id), data) << i32Id;
        EXPECT_EQ(m_pModel->QueryHash(i32Id), cli("SELECT blob_hash FROM Rt60CyclesData WHERE blob_id = " +
                                                  std::to_string(i32Id) + ";"));
    }
    // Id 3 was never written. Asking for it gives empty results and, as the log check below shows,
    // is not treated as an error.
    EXPECT_EQ(m_pModel->QueryHash(3), "");
    EXPECT_TRUE(read(3).empty());
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
}

// Triggers added from outside log each INSERT and UPDATE the program runs.
TEST_F(CDataBlobModelOnCoreDb, WritesOnlyRecordsThatChanged)
{
    // The triggers also tell an UPDATE from a replacing INSERT, which would log "insert" a second
    // time. They are created before the first counter reading, so their own write does not disturb
    // the comparison.
    cli("CREATE TABLE ops (op TEXT);"
        "CREATE TRIGGER ins AFTER INSERT ON Rt60CyclesData BEGIN INSERT INTO ops VALUES ('insert'); END;"
        "CREATE TRIGGER upd AFTER UPDATE ON Rt60CyclesData BEGIN INSERT INTO ops VALUES ('update'); END;");
    const std::vector<unsigned char> first = ramp(1192, 3);
    std::vector<unsigned char> second = first;
    // One flipped bit in the middle, 9 becoming 73 at byte 600, with the size unchanged: a
    // comparison of sizes or of the first bytes would miss it.
    second[600] ^= 0x40;

    const std::string strBefore = changeCounter();
    ASSERT_EQ(write(1, first), 0);
    const std::string strAfterFirst = changeCounter();
    EXPECT_NE(strAfterFirst, strBefore);
    ASSERT_EQ(write(1, first), 0);
    // An equal counter means that the second call wrote nothing to the file at all, which is more
    // than the triggers alone could show.
    EXPECT_EQ(changeCounter(), strAfterFirst) << "an unchanged record was written again";
    EXPECT_EQ(cli("SELECT group_concat(op) FROM ops;"), "insert");

    ASSERT_EQ(write(1, second), 0);
    EXPECT_EQ(cli("SELECT group_concat(op) FROM ops;"), "insert,update");
    EXPECT_EQ(read(1), second);
    EXPECT_EQ(cli("SELECT count(*) FROM Rt60CyclesData;"), "1");
}

// A row changed outside the program is no result: it reads back as missing,
// and a size that is not the blob's own neither overruns nor allocates.
TEST_F(CDataBlobModelOnCoreDb, AlteredRowsReadBackAsMissing)
{
    struct SCase
    {
        const char* pszAlteration;
        const char* pszLog;
    };
    // The first two cases keep the size right and break the link between contents and digest; an
    // 'x' is no hex digit, so the changed digest can never match. The others make blob_size
    // disagree with the real length of 80, by a longer blob, a small number, the largest 32-bit
    // value and a negative one. These are reported as size errors and not as digest errors.
    const SCase aCases[] = {
        {"UPDATE Rt60CyclesData SET blob = zeroblob(length(blob)) WHERE blob_id = 1;",
         "Error: blob hash does not match"},
        {"UPDATE Rt60CyclesData SET blob_hash = 'x' || substr(blob_hash, 2) WHERE blob_id = 1;",
         "Error: blob hash does not match"},
        {"UPDATE Rt60CyclesData SET blob = blob || x'00' WHERE blob_id = 1;", "stored size does not match the blob"},
        {"UPDATE Rt60CyclesData SET blob_size = 4 WHERE blob_id = 1;", "stored size does not match the blob"},
        {"UPDATE Rt60CyclesData SET blob_size = 2147483647 WHERE blob_id = 1;", "stored size does not match the blob"},
        {"UPDATE Rt60CyclesData SET blob_size = -80 WHERE blob_id = 1;", "stored size does not match the blob"},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszAlteration);
        // Each case starts again from two intact rows. Without this the damage of the case before
        // would remain in the table.
        ASSERT_EQ(m_pModel->DeleteBlob(CDataBlobModel::ALL_BLOBS), 0);
        ASSERT_EQ(write(1, ramp(80, 9)), 0);
        ASSERT_EQ(write(2, ramp(80, 13)), 0);
        // Cleared after the writes, so that the count of 1 below belongs to this case's read
        // alone.
        m_Log.clear();
        cli(c.pszAlteration);
        EXPECT_TRUE(read(1).empty());
        EXPECT_EQ(m_Log.count(ERROR, c.pszLog), 1u);
        // The damage stays confined to its row: the neighbour still reads back in full.
        EXPECT_EQ(read(2), ramp(80, 13));
    }
}

TEST_F(CDataBlobModelOnCoreDb, CountsAndDeletesRows)
{
    for (const int i32Id : {0, 1, 2, 3})
        ASSERT_EQ(write(i32Id, ramp(64, static_cast<unsigned>(i32Id) + 1)), 0);
    // With ids 0 to 3 stored, the flag decides whether the count is 3 or 4.
    EXPECT_EQ(m_pModel->GetCount(false), 3);
    EXPECT_EQ(m_pModel->GetCount(true), 4);

    CHeaderBlobModel header("Rt60CyclesHeader");
    // The header model answers 1 even before this test has written its row, so its count does not
    // show whether a header exists.
    EXPECT_EQ(header.GetCount(true), 1);
    ASSERT_EQ(header.Serialize(CDataBlobModel::HEADER_ID, ramp(80, 2).data(), 80), 0);
    EXPECT_EQ(header.GetCount(false), 1);

    // Deleting an id that is not there counts as success and leaves the other rows alone.
    EXPECT_EQ(m_pModel->DeleteBlob(5), 0);
    EXPECT_EQ(m_pModel->GetCount(true), 4);
    EXPECT_EQ(m_pModel->DeleteBlob(2), 0);
    // The inner query sorts the ids, since group_concat by itself promises no order.
    EXPECT_EQ(cli("SELECT group_concat(blob_id) FROM (SELECT blob_id FROM Rt60CyclesData ORDER BY 1);"), "0,1,3");
    EXPECT_EQ(m_pModel->DeleteBlob(CDataBlobModel::ALL_BLOBS), 0);
    EXPECT_EQ(cli("SELECT count(*) FROM Rt60CyclesData;"), "0");
    EXPECT_EQ(m_pModel->GetCount(true), 0);
    EXPECT_EQ(cli("SELECT count(*) FROM Rt60CyclesHeader;"), "1") << "another table's rows were deleted";

    // One model serves several tables in turn.
    ASSERT_EQ(m_pModel->SetTableName("SiRt60CyclesData"), 0);
    // After SetTableName() the same object and the same calls work on the new table.
    ASSERT_EQ(write(1, ramp(16, 1)), 0);
    EXPECT_EQ(cli("SELECT count(*) FROM SiRt60CyclesData;"), "1");
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
}

// Without its file the program goes on with results in memory only: every
// operation reports its failure and logs it, nothing throws.
TEST(DataBlobModelWithoutDatabase, FailsEachOperationWithoutThrowing)
{
    zeltest::CTempRoot root;
    zeltest::CLogCapture log;
    // The temporary stream is closed at the end of this statement, so a plain file already blocks
    // the path of the database folder when the first model is constructed.
    std::ofstream(root.path() / "root") << "a file where the folder belongs";

    std::unique_ptr<CDataBlobModel> pModel;
    ASSERT_NO_THROW(pModel = std::make_unique<CDataBlobModel>("Rt60CyclesData"));
    std::unique_ptr<CHeaderBlobModel> pOther;
    // The second model is given its file directly, in a folder that does not exist, so both
    // constructors are tried on a path that cannot be opened.
    ASSERT_NO_THROW(pOther = std::make_unique<CHeaderBlobModel>((root.path() / "no/such/dir/x.sqlite3").c_str(),
                                                                "Rt60CyclesHeader"));
    EXPECT_FALSE(pModel->IsConnected());
    EXPECT_FALSE(pOther->IsConnected());
    EXPECT_EQ(log.count(ERROR, "Error connecting to database"), 2u);

    const std::vector<unsigned char> data = ramp(80, 1);
    int i32Size = 0;
    // Failures are told apart from empty results where the return type allows it: -1 for the
    // integer calls, so that GetCount() does not look like an empty table's 0, a null pointer for
    // a read and an empty string for a hash.
    EXPECT_EQ(pModel->Serialize(1, data.data(), 80), -1);
    EXPECT_EQ(pModel->Deserialize(1, i32Size), nullptr);
    EXPECT_EQ(pModel->QueryHash(1), "");
    EXPECT_EQ(pModel->DeleteBlob(1), -1);
    EXPECT_EQ(pModel->GetCount(true), -1);
    EXPECT_EQ(pOther->Serialize(-1, data.data(), 80), -1);
    // Each message must appear exactly once and name its operation, id or table, so a failed call
    // neither stays silent nor logs twice.
    EXPECT_EQ(log.count(ERROR, "Error inserting blob #1 in table \"Rt60CyclesData\": Database connection closed"), 1u);
    EXPECT_EQ(log.count(ERROR, "Error reading blob #1 from table \"Rt60CyclesData\": Database connection closed"), 1u);
    EXPECT_EQ(log.count(ERROR, "Error getting blob hash for blob ID 1: Database connection closed"), 1u);
    EXPECT_EQ(log.count(ERROR, "Error deleting blob #1 from table \"Rt60CyclesData\": Database connection closed"), 1u);
    EXPECT_EQ(log.count(ERROR, "Error getting number of blobs in table Rt60CyclesData: \"Database connection closed\""),
              1u);
    EXPECT_EQ(log.count(ERROR, "Error inserting blob #-1 in table \"Rt60CyclesHeader\""), 1u);
    // The hash needs no connection.
    EXPECT_EQ(pModel->HashBlob(1, data.data(), 80).size(), 32u);
}
}  // namespace data_blob_model_test
