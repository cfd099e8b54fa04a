// The thread ids of Kolt against the program's thread table: the code names a
// thread by its id, the framework by the table's row, and the two must agree.

#include "KoltThreadIds.h"
#include "ProgramProfile.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kolt_thread_table_test
{

using namespace Qor_Engine;

namespace
{
// One expected row. The number and names are literals rather than taken from the program, so a
// shifted enumerator shows up as well as a changed table.
struct SThreadRow
{
    EThreadXID eId;
    uint32_t u32Number;
    const char* pszName;
    const char* pszQueue;  // nullptr: no queue
};

// The remote service's thread table as the system defines it.
constexpr SThreadRow kaKoltThreads[] = {
    {MAIN, 0, "MAIN", nullptr},
    {KOLTREMOTE, 1, "KOLTREMOTE", nullptr},
    {MFCORESOCK, 2, "MFCORESOCK", nullptr},
    {MFCCTLSOCK, 3, "MFCCTLSOCK", nullptr},
    {CTRLWORKER, 4, "CTRLWORKER", "qorThrdRemCtlWrk"},
    {MTRACE, 5, "MTRACE", "qorKoltQMsgTrace"},
    {MTRACESOCK, 6, "MTRACESOCK", nullptr},
    {MFCONFIG, 7, "MFCONFIG", nullptr},
    {PAVOCONFIG, 8, "PAVOCONFIG", nullptr},
    {PAVOCSETUP, 9, "PAVOCSETUP", nullptr},
    {BSTREAM1, 10, "BSTREAM1", nullptr},
    {BSTREAM2, 11, "BSTREAM2", nullptr},
    {TSTREAM1, 12, "TSTREAM1", nullptr},
    {TSTREAM2, 13, "TSTREAM2", nullptr},
    {RECSTRSOCK, 14, "RECSTRSOCK", nullptr},
    {STREAMCORE, 15, "STREAMCORE", "qorThrdStreamCore"},
    {WEATHER, 16, "WEATHER", "qorQueueWeather"},
    {REMOTECORE, 17, "REMOTECORE", "qorQueueRemoteCore"},
    {REMCORSOCK, 18, "REMCORSOCK", nullptr},
    {WEATHITMR, 19, "WEATHITMR", "qorQueueWITmr"},
    {SDI12ITF, 20, "SDI12ITF", "qorQueueSdi12Itf"},
    {SDI12ATMR, 21, "SDI12ATMR", "qorQueueSdi12ATmr"},
    {UNKNOWN, 22, "UNKNOWN", nullptr},
};

TEST(KoltThreadTable, EveryIdNamesItsRowOfTheProgramsTable)
{
    ASSERT_STREQ(programProfile().pszProgramName, "Kolt");
    // Both sides must have 23 rows, ids 0 to 22. The loop below walks the expected rows only, so
    // an extra row in the program's table would be noticed nowhere but here.
    ASSERT_EQ(CThreadBaseData::threadInfoTable().size(), std::size(kaKoltThreads));
    EXPECT_EQ(programProfile().unknownThread(), UNKNOWN);
    for (const SThreadRow& row : kaKoltThreads)
    {
        // Names the row in each failure, since the checks in the loop are otherwise the same for
        // all threads.
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(static_cast<uint32_t>(row.eId), row.u32Number);
        EXPECT_STREQ(CThreadBaseData::getThreadName(row.eId), row.pszName);
        const char* pszQueue = CThreadBaseData::getQueueName(row.eId);
        // A thread without a queue must give a null pointer, not an empty name: MAIN gives
        // nullptr, CTRLWORKER gives "qorThrdRemCtlWrk". CKoltRun relies on the same distinction in
        // the profile when it unlinks queues.
        if (row.pszQueue == nullptr)
        {
            EXPECT_EQ(pszQueue, nullptr);
        }
        else
        {
            EXPECT_STREQ(pszQueue, row.pszQueue);
        }
    }
}

TEST(KoltThreadTable, AMessageWithoutSenderComesFromUnknown)
{
    // A default-constructed message must carry 22, the last row, as its source. A zero there would
    // pass for MAIN.
    EXPECT_EQ(CStdMsg().source(), static_cast<uint32_t>(UNKNOWN));
}
}  // namespace
}  // namespace kolt_thread_table_test
