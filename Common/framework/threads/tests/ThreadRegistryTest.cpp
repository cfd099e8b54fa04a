/*
 * Checks the lookups from thread id to name, queue name and queue setup against a table of
 * expected rows, and the lookup from name back to id. UNKNOWN plays two parts: it is the last row
 * of the table and the answer for ids or names that match nothing. Ids past the end must give
 * harmless defaults instead of reading beyond the table, and parameter names follow the same rule
 * with "---".
 */
#include "ProgramProfile.h"
#include "TestProgramIds.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace thread_registry_test
{

using namespace Qor_Engine;

namespace
{
// Two null pointers count as equal, which rows without a queue need; strcmp runs only when both
// texts exist.
bool sameText(const char* psz1, const char* psz2)
{
    return psz1 == psz2 || (psz1 != nullptr && psz2 != nullptr && std::strcmp(psz1, psz2) == 0);
}
}  // namespace

// The test program's table (TestProgram.cpp) as the threads see it.
TEST(ThreadRegistry, EveryIdHasItsNameQueueAndQueueSetup)
{
    struct SRow
    {
        EThreadXID eId;
        const char* pszName;
        const char* pszQueue;
        int32_t i32Depth;
        int32_t i32Priority;
        CThreadBase::EThreadCpuAssignment eCpu;
    };
    const SRow aRows[] = {
        {MAIN, "MAIN", nullptr, 0, 0, CThreadBase::CPU_ASSIGN_NONE},
        {CORE, "CORE", "zelTestQueueCore", 64, 9, CThreadBase::CPU_ASSIGN_NONE},
        {WORKER, "WORKER", "zelTestQueueWorker", 32, 11, CThreadBase::CPU_ASSIGN_CORE1},
        {MTRACE, "MTRACE", "zelTestQMsgTrace", 0, 0, CThreadBase::CPU_ASSIGN_NONE},
        {DISPLAY, "DISPLAY", nullptr, 0, 0, CThreadBase::CPU_ASSIGN_NONE},
        {TIMER, "TIMER", "zelTestQueueTimer", 10, 10, CThreadBase::CPU_ASSIGN_NONE},
        {UNKNOWN, "UNKNOWN", nullptr, 0, 0, CThreadBase::CPU_ASSIGN_NONE},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszName);
        EXPECT_STREQ(CThreadBaseData::getThreadName(row.eId), row.pszName);
        EXPECT_TRUE(sameText(CThreadBaseData::getQueueName(row.eId), row.pszQueue));
        const CThreadBaseData::SQueueSetup setup = CThreadBaseData::queueSetup(row.eId);
        EXPECT_EQ(setup.i32Depth, row.i32Depth);
        EXPECT_EQ(setup.i32Priority, row.i32Priority);
        EXPECT_EQ(setup.eCpu, row.eCpu);
    }
    // Ids index the table from 0 and UNKNOWN is the last, so the row count is UNKNOWN + 1. A new
    // id needs its own row in the table and here.
    EXPECT_EQ(CThreadBaseData::threadInfoTable().size(), UNKNOWN + 1u);
    EXPECT_EQ(programProfile().unknownThread(), UNKNOWN);
    EXPECT_EQ(programProfile().threadByName("TIMER"), TIMER);
    EXPECT_EQ(programProfile().threadByName("timer"), UNKNOWN);  // the names are exact
}

TEST(ThreadRegistry, IdsBeyondTheTableAreUnknown)
{
    // Covers the first ids past the end and both extremes; 0xFFFFFFFF would turn negative in a
    // signed comparison and slip past a check of the upper bound alone.
    for (const uint32_t u32Id : {UNKNOWN + 1u, UNKNOWN + 2u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Id);
        const auto eId = static_cast<EThreadXID>(u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), "UNKNOWN");
        EXPECT_EQ(CThreadBaseData::getQueueName(eId), nullptr);
        EXPECT_EQ(CThreadBaseData::queueSetup(eId).i32Depth, 0);
    }
    // 1093 is the highest id with a name, so 1094 tests the exact edge of the name table.
    EXPECT_STREQ(CThreadBaseData::getParamName(0), "UNITS_NONE");
    EXPECT_STREQ(CThreadBaseData::getParamName(1093), "NC_RESULT_NAME");
    EXPECT_STREQ(CThreadBaseData::getParamName(1094), "---");
    EXPECT_STREQ(CThreadBaseData::getParamName(0xFFFFFFFF), "---");
}
}  // namespace thread_registry_test
