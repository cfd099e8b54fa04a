/*
 * Checks the counter that numbers measurements, kept in the SQLite table ResultsIndices with one
 * row per project, day, function and prefix. MakeHash turns the four texts into the row's key. The
 * calls that take the texts create a missing row, while those that take a key work only on a row
 * that exists. Results are compared through Python and the sqlite command line, so the helper is
 * not its own witness. The fixture opens a database under a temporary root, and the last test
 * keeps that database from opening to see how each call fails.
 */
#include "Core/Recording/ResultsIndexHelper.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace results_index_helper_test
{

using namespace Qor_Engine;
using zeltest::sqliteCli;

namespace
{
// Python's MD5 of each text's bytes, handed over in hexadecimal so that no
// quoting stands between the two.
std::vector<std::string> md5(const std::vector<std::string>& texts)
{
    // Each byte becomes two digits, so P, which is 0x50, becomes 50. The loop variable is unsigned
    // because a byte above 0x7F, as in an umlaut, could otherwise be negative and index outside
    // the table.
    static constexpr char kaHex[] = "0123456789abcdef";
    std::string strList;
    for (const std::string& strText : texts) {
        strList += "'";
        for (const unsigned char c : strText)
            strList += std::string{kaHex[c >> 4], kaHex[c & 15]};
        strList += "',";
    }
    // One Python run for the whole list, printing one line per text in the same order; callers
    // match the results by position.
    return zeltest::splitLines(zeltest::python(
        "import hashlib\nfor t in [" + strList + "]: print(hashlib.md5(bytes.fromhex(t)).hexdigest())"));
}

std::string md5(const std::string& strText)
{
    // at throws if Python printed nothing, where an index would read past the end.
    return md5(std::vector<std::string>{strText}).at(0);
}

// The order of the members matters: the root must exist before the path is formed and the database
// opened, and the log must listen before the helper can write to it. They are destroyed in
// reverse, so the database is closed before its folder goes.
class CResultsIndexOnCoreDb : public ::testing::Test
{
protected:
    // A failed assertion here skips the test body, so no test runs on a closed database.
    void SetUp() override { ASSERT_TRUE(m_Index.IsConnected()); }

    // Runs in a process of its own and so sees only what the helper has committed to the file.
    std::string cli(const std::string& strSql) { return sqliteCli(m_strFile, strSql); }
    std::string changeCounter()
    {
        // Bytes 24 to 27 of an SQLite file hold its change counter, high byte first. It moves when
        // a transaction changes the file, so an equal value before and after means that nothing
        // was written.
        return zeltest::python("print(int.from_bytes(open('" + m_strFile + "', 'rb').read(28)[24:28], 'big'))");
    }
    std::string hashOf(const char* pszProject, const char* pszDay, const char* pszFunction, const char* pszPrefix)
    {
        return CResultsIndexHelper::MakeHash(pszProject, pszDay, pszFunction, pszPrefix);
    }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    const std::string m_strFile = RuntimeEnv::path("/root/ZelCore.sqlite3");
    CResultsIndexHelper m_Index;
};
}  // namespace

TEST(ResultsIndexKey, IsTheMd5OfTheTextsRunTogether)
{
    zeltest::CLogCapture log;
    struct SCase
    {
        const char* pszProject;
        const char* pszPrefix;
        std::string strJoined;
    };
    // The texts are joined in the order project, day, function, prefix with nothing between them.
    // A null prefix counts as an empty one, so the first two cases have the same key.
    const SCase aCases[] = {
        {"P", "", "P2024-05-01SLM"},
        {"P", nullptr, "P2024-05-01SLM"},
        {"P", "default", "P2024-05-01SLMdefault"},
        {"Büro 3", "#Screens", "Büro 32024-05-01SLM#Screens"},
    };
    std::vector<std::string> joined;
    for (const SCase& c : aCases)
        joined.push_back(c.strJoined);
    const std::vector<std::string> expected = md5(joined);
    // Needed before the loop, which indexes expected by the positions of joined.
    ASSERT_EQ(expected.size(), joined.size());
    for (std::size_t i = 0; i < joined.size(); ++i) {
        SCOPED_TRACE(joined[i]);
        EXPECT_EQ(CResultsIndexHelper::MakeHash(aCases[i].pszProject, "2024-05-01", "SLM", aCases[i].pszPrefix),
                  expected[i]);
    }

    struct SMissing
    {
        const char* pszProject;
        const char* pszDay;
        const char* pszFunction;
        const char* pszLog;
    };
    // Unlike the prefix, these three are required. A null and an empty text are treated alike: one
    // error in the log and an empty key.
    const SMissing aMissing[] = {
        {"", "2024-05-01", "SLM", "MakeHash: cannot create hash: undefined project"},
        {nullptr, "2024-05-01", "SLM", "MakeHash: cannot create hash: undefined project"},
        {"P", "", "SLM", "MakeHash: cannot create hash: undefined date stamp"},
        {"P", "2024-05-01", nullptr, "MakeHash: cannot create hash: undefined measurement function"},
    };
    for (const SMissing& c : aMissing) {
        SCOPED_TRACE(c.pszLog);
        // Cleared for each case, as the first two log the same message and would otherwise count
        // 2.
        log.clear();
        EXPECT_EQ(CResultsIndexHelper::MakeHash(c.pszProject, c.pszDay, c.pszFunction, "x"), "");
        EXPECT_EQ(log.count(ERROR, c.pszLog), 1u);
    }
}

TEST_F(CResultsIndexOnCoreDb, CountsUpAndDownPerKey)
{
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", "default"), 1);
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", "default"), 2);
    // Each of the four texts makes a key of its own.
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", "other"), 1);
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-02", "SLM", "default"), 1);
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "RT", "default"), 1);
    EXPECT_EQ(m_Index.IncIndex("Q", "2024-05-01", "SLM", "default"), 1);
    // A give-back frees the last number for reuse: from 2 down to 1, and the next call hands out 2
    // again.
    EXPECT_EQ(m_Index.DecIndex("P", "2024-05-01", "SLM", "default"), 1);
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", "default"), 2);

    // Midnight of 2024-05-01 is Julian day 2460431.5 and the next day's 2460432.5, so the limit of
    // 2460432 leaves out the row of 2024-05-02.
    EXPECT_EQ(cli("SELECT project, juliandate, measfunc, prefix, hash, measindex FROM ResultsIndices "
                  "WHERE measfunc = 'SLM' AND prefix = 'default' AND project = 'P' AND juliandate < 2460432;"),
              "P|2460431.5|SLM|default|" + md5("P2024-05-01SLMdefault") + "|2");
    // Five rows for the five different keys above. The tolerance of 0.01 day is a little over 14
    // minutes.
    EXPECT_EQ(cli("SELECT count(*) FROM ResultsIndices WHERE abs(updated - julianday('now')) < 0.01;"), "5");

    // The key forms.
    const std::string strKey = hashOf("P", "2024-05-01", "SLM", "default");
    EXPECT_EQ(m_Index.GetIndex(strKey), 2);
    EXPECT_EQ(m_Index.IncIndex(strKey), 3);
    EXPECT_EQ(m_Index.DecIndex(strKey), 2);
    EXPECT_EQ(m_Index.GetIndex(""), CResultsIndexHelper::NO_KEY);
    const std::string strUnknown = hashOf("nothing", "2024-05-01", "SLM", "");
    // A key cannot be turned back into its texts, so these calls have nothing to create a row from
    // and report NOT_FOUND.
    EXPECT_EQ(m_Index.GetIndex(strUnknown), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(m_Index.IncIndex(strUnknown), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(m_Index.DecIndex(strUnknown), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(m_Index.DecIndex(""), CResultsIndexHelper::NOT_FOUND);
    // Without a project there is no key, so nothing is counted. This is the one call here that
    // logs an error.
    EXPECT_EQ(m_Index.IncIndex("", "2024-05-01", "SLM", "default"), CResultsIndexHelper::NO_KEY);

    // A first give-back creates the key at 1.
    EXPECT_EQ(m_Index.DecIndex("N", "2024-05-01", "NC", ""), 1);
    EXPECT_EQ(m_Index.CreateIndex("M", "2024-05-01", "STIPA", ""), 1);
    // A row that exists is left as it is: CreateIndex starts a count but never resets one.
    EXPECT_EQ(m_Index.CreateIndex("M", "2024-05-01", "STIPA", ""), CResultsIndexHelper::NO_KEY);
    EXPECT_EQ(m_Log.count(ERROR, ""), 1u) << "only the missing project";
}

TEST_F(CResultsIndexOnCoreDb, AStoredZeroStaysWithoutAWrite)
{
    ASSERT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", ""), 1);
    const std::string strKey = hashOf("P", "2024-05-01", "SLM", "");
    // Written from outside, because giving back never leads to 0 from a new key. The time 1.5 is
    // one no clock would give, so any update by the helper would show.
    cli("UPDATE ResultsIndices SET measindex = 0, updated = 1.5;");
    // Read after the update above, which moves the counter itself.
    const std::string strCounter = changeCounter();
    // The count has its floor at 0, and both forms of the call must stop there.
    EXPECT_EQ(m_Index.DecIndex(strKey), 0);
    EXPECT_EQ(m_Index.DecIndex("P", "2024-05-01", "SLM", ""), 0);
    EXPECT_EQ(changeCounter(), strCounter);
    EXPECT_EQ(cli("SELECT measindex, updated FROM ResultsIndices;"), "0|1.5");
}

TEST_F(CResultsIndexOnCoreDb, AChangeThatDoesNotGoThroughGives255)
{
    ASSERT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", ""), 1);
    // Refuses updates but not inserts, and comes after the first IncIndex so that there is a row
    // to update.
    cli("CREATE TRIGGER refuse BEFORE UPDATE ON ResultsIndices BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");
    const std::string strKey = hashOf("P", "2024-05-01", "SLM", "");
    EXPECT_EQ(m_Index.IncIndex(strKey), CResultsIndexHelper::FAILED);
    EXPECT_EQ(m_Index.DecIndex(strKey), CResultsIndexHelper::FAILED);
    // One message for each of the two calls, with the reason from SQLite in the log as well.
    EXPECT_EQ(m_Log.count(ERROR, "Error updating index for hash " + strKey + " in table ResultsIndices: "), 2u);
    EXPECT_EQ(m_Log.count(ERROR, "refused by test"), 2u);
    EXPECT_EQ(cli("SELECT measindex FROM ResultsIndices;"), "1");
}

TEST_F(CResultsIndexOnCoreDb, DeletesOneKey)
{
    ASSERT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", ""), 1);
    ASSERT_EQ(m_Index.IncIndex("P", "2024-05-01", "RT", ""), 1);
    EXPECT_EQ(m_Index.DeleteIndex(hashOf("P", "2024-05-01", "SLM", "")), 0);
    // 0 means deleted; a second try finds no row and says so, without harm to the other key.
    EXPECT_EQ(m_Index.DeleteIndex(hashOf("P", "2024-05-01", "SLM", "")), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(m_Index.DeleteIndex(""), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(cli("SELECT group_concat(measfunc) FROM ResultsIndices;"), "RT");
    // The next name of the deleted key starts again at 1.
    EXPECT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", ""), 1);
}

TEST_F(CResultsIndexOnCoreDb, CleanupKeepsTwoDaysEitherSide)
{
    for (const char* pszDay : {"2024-04-30", "2024-05-01", "2024-05-02", "2024-05-03", "2024-05-04", "2024-05-06",
                               "2024-05-07"})
        ASSERT_EQ(m_Index.IncIndex("P", pszDay, "SLM", ""), 1);
    // Around 2024-05-04 the days from 05-02 to 05-06 stay, both ends included. That removes 04-30,
    // 05-01 and 05-07, which makes 3.
    EXPECT_EQ(m_Index.CleanupIndices("2024-05-04"), 3);
    EXPECT_EQ(cli("SELECT group_concat(date(juliandate)) FROM (SELECT juliandate FROM ResultsIndices ORDER BY 1);"),
              "2024-05-02,2024-05-03,2024-05-04,2024-05-06");

    // Without a date stamp: today.
    const std::string strToday = zeltest::utcNow("%Y-%m-%d");
    const std::string strLongAgo = cli("SELECT date('now', '-10 days');");
    ASSERT_EQ(m_Index.IncIndex("P", strToday.c_str(), "RT", ""), 1);
    ASSERT_EQ(m_Index.IncIndex("P", strLongAgo.c_str(), "RT", ""), 1);
    // The four rows left from above and the one ten days old make 5. Only today's row lies within
    // the two days.
    EXPECT_EQ(m_Index.CleanupIndices(), 5);
    EXPECT_EQ(cli("SELECT group_concat(date(juliandate)) FROM ResultsIndices;"), strToday);
}

// Project names and prefixes are the user's: they reach the file as values
// and never as SQL.
TEST_F(CResultsIndexOnCoreDb, UserTextsAreOnlyValues)
{
    // A bait: the project name below contains a statement that would drop this table if the text
    // became part of the SQL.
    cli("CREATE TABLE victim (x); INSERT INTO victim VALUES (42);");
    const char* pszProject = "x'); DROP TABLE victim; --";
    const char* pszPrefix = "a' OR '1'='1";
    EXPECT_EQ(m_Index.IncIndex(pszProject, "2024-05-01", "SLM", pszPrefix), 1);
    EXPECT_EQ(m_Index.IncIndex(pszProject, "2024-05-01", "SLM", pszPrefix), 2);
    ASSERT_EQ(m_Index.IncIndex("P", "2024-05-01", "SLM", ""), 1);
    EXPECT_EQ(m_Index.GetIndex("x' OR '1'='1"), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(m_Index.DeleteIndex("x' OR '1'='1"), CResultsIndexHelper::NOT_FOUND);
    // Pasted into the statement, this date stamp would make its condition true for every row. As a
    // value it is not a date, so it matches none and 0 rows go.
    EXPECT_EQ(m_Index.CleanupIndices("2024-05-01') OR 1=1 OR julianday('"), 0);
    // Both texts come back character for character, quotes included. P sorts before x, so its row
    // with the empty prefix comes first.
    EXPECT_EQ(cli("SELECT project || '|' || prefix || '|' || measindex FROM ResultsIndices ORDER BY project;"),
              "P||1\n" + std::string(pszProject) + "|" + pszPrefix + "|2");
    EXPECT_EQ(cli("SELECT x FROM victim;"), "42");
}

TEST(ResultsIndexWithoutDatabase, FailsEachOperationWithoutThrowing)
{
    zeltest::CTempRoot root;
    zeltest::CLogCapture log;
    // A plain file takes the name of the folder that should hold the database, so the database
    // cannot be opened or created there.
    std::ofstream(root.path() / "root") << "a file where the folder belongs";

    std::unique_ptr<CResultsIndexHelper> pIndex;
    // A failed open must not leave the constructor as an exception; callers learn of it through
    // IsConnected and the return values.
    ASSERT_NO_THROW(pIndex = std::make_unique<CResultsIndexHelper>());
    EXPECT_FALSE(pIndex->IsConnected());
    // Needs no database, so the key can still be formed.
    const std::string strKey = CResultsIndexHelper::MakeHash("P", "2024-05-01", "SLM", "");

    EXPECT_EQ(pIndex->IncIndex("P", "2024-05-01", "SLM", ""), -1);
    EXPECT_EQ(pIndex->DecIndex("P", "2024-05-01", "SLM", ""), -1);
    EXPECT_EQ(pIndex->CreateIndex("P", "2024-05-01", "SLM", ""), -1);
    EXPECT_EQ(pIndex->GetIndex(strKey), -2);
    EXPECT_EQ(pIndex->IncIndex(strKey), -2);
    EXPECT_EQ(pIndex->DecIndex(strKey), -2);
    EXPECT_EQ(pIndex->DeleteIndex(strKey), -2);
    EXPECT_EQ(pIndex->CleanupIndices(), -1);
    // Three from the calls with the four texts, which begin with an insert. The three calls with a
    // key begin with a select and make up the next count.
    EXPECT_EQ(log.count(ERROR, "Error inserting into table ResultsIndices: Database connection closed"), 3u);
    EXPECT_EQ(log.count(ERROR, "Error selecting from table ResultsIndices: Database connection closed"), 3u);
    EXPECT_EQ(log.count(ERROR, "Error deleting index for hash " + strKey +
                                   " in table ResultsIndices: Database connection closed"),
              1u);
    EXPECT_EQ(log.count(ERROR, "Error cleaning up table ResultsIndices: Database connection closed"), 1u);
}
}  // namespace results_index_helper_test
