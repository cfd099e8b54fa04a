// The measurement program's thread table as the framework is told it
// (profiles/MeasurementProfile.cpp), against the table written out here
// independently: names, queues, queue set-up and the names its trace console
// accepts.

#include "ProgramProfile.h"
#include "ThreadIdsMeasurement.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace measurement_thread_table_test
{

using namespace Qor_Engine;

namespace
{
// The measurement program's thread table, written out independently: name and
// queue name. Which object receives for each id is the program's own list,
// tested with the program.
struct SThreadRow
{
    uint32_t u32Id;
    const char* pszName;
    const char* pszQueue;
};
const SThreadRow kaMeasurementThreads[] = {
    {0, "MAIN", nullptr},
    {1, "MFCORE", "qorQueueMfCore"},
    {2, "DSP", "qorQueueSignalProc"},
    {3, "VOICNOTREC", "qorQueueVoiceNoteRec"},
    {4, "REC", "qorQueueRecording"},
    {5, "MTRACE", "qorZelQMsgTraceMfCore"},
    {6, "MTRACESOCK", nullptr},
    {7, "LOCALUI", nullptr},
    {8, "REMOTEUI", nullptr},
    {9, "XLRPLUGDET", nullptr},
    {10, "XLRPHANDET", nullptr},
    {11, "SENSORDATA", "qorQueueSensorData"},
    {12, "PEVENT", "qorQueuePeriodicEvent"},
    {13, "SWTEST", nullptr},
    {14, "KOLT", nullptr},
    {15, "KOLTCTL", nullptr},
    {16, "PAVOCORE", nullptr},
    {17, "WEATHER", nullptr},
    {18, "KOLTCONFIG", nullptr},
    {19, "HPJEVENT", nullptr},
    {20, "POSTPROC", "qorQueuePostProc"},
    {21, "REMSTREAM", nullptr},
    {22, "REMCORSOCK", nullptr},
    {23, "SOHADC", "qorQueueSohAdcData"},
    {24, "TANDPDATA", nullptr},
    {25, "LIVEDATA", nullptr},
    {26, "NOISELOC", "qorQueueNoiseLocToDsp"},
    {27, "M8ONEWIRE", "qorQueueM8OneWire"},
    {28, "ACCESSEXPL", "qorQueueAccessoryExpl"},
    {29, "DSPWORKER", "qorQueueDspWorker"},
    {30, "UNKNOWN", nullptr},
};

bool sameText(const char* psz1, const char* psz2)
{
    return psz1 == psz2 || (psz1 != nullptr && psz2 != nullptr && std::strcmp(psz1, psz2) == 0);
}
}  // namespace

TEST(MeasurementThreadTable, EveryIdHasItsNameAndQueue)
{
    for (const SThreadRow& row : kaMeasurementThreads)
    {
        SCOPED_TRACE(row.pszName);
        const auto eId = static_cast<EThreadXID>(row.u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), row.pszName);
        EXPECT_TRUE(sameText(CThreadBaseData::getQueueName(eId), row.pszQueue));
    }
    EXPECT_EQ(CThreadBaseData::threadInfoTable().size(), 31u);
    EXPECT_STREQ(programProfile().pszProgramName, "ZelNonTA");
    EXPECT_STREQ(programProfile().pszSettingsDatabase, "/root/ZelCore.sqlite3");
    EXPECT_EQ(programProfile().unknownThread(), UNKNOWN);
}

TEST(MeasurementThreadTable, EveryQueueThreadSetupNamesAThreadWithAQueue)
{
    const auto table = CThreadBaseData::threadInfoTable();
    for (uint32_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE(table[i].pszName);
        const CThreadBaseData::SQueueSetup setup = CThreadBaseData::queueSetup(static_cast<EThreadXID>(i));
        // The trace queue is the one queue that no queue-thread constructor
        // opens.
        if (i == MTRACE)
            EXPECT_EQ(setup.i32Depth, 0);
        else
            EXPECT_EQ(setup.i32Depth > 0, table[i].pszQueueName != nullptr);
    }
    const CThreadBaseData::SQueueSetup dsp = CThreadBaseData::queueSetup(DSP);
    EXPECT_EQ(dsp.i32Depth, 128);
    EXPECT_EQ(dsp.i32Priority, 11);
    EXPECT_EQ(dsp.eCpu, CThreadBase::CPU_ASSIGN_CORE1);
    EXPECT_EQ(CThreadBaseData::queueSetup(POSTPROC).eCpu, CThreadBase::CPU_ASSIGN_CORE0);
    EXPECT_EQ(CThreadBaseData::queueSetup(PEVENT).i32Depth, 10);
    EXPECT_EQ(CThreadBaseData::queueSetup(PEVENT).i32Priority, 10);
}

// The names the trace console of the measurement program accepts.
TEST(MeasurementThreadTable, TraceConsoleNames)
{
    EXPECT_EQ(MsgTraceDirections::m_strValidSources(),
              "MFCORE|DSP|VOICNOTREC|REC|LOCALUI|REMOTEUI|XLRPLUGDET|XLRPHANDET|SENSORDATA|PEVENT|SWTEST|KOLT|KOLTCTL|"
              "PAVOCORE|WEATHER|KOLTCONFIG|HPJEVENT|POSTPROC|REMSTREAM|REMCORSOCK|SOHADC|TANDPDATA|LIVEDATA|NOISELOC|"
              "M8ONEWIRE|ACCESSEXPL|DSPWORKER|*");
    EXPECT_EQ(MsgTraceDirections::m_strValidDestinations(),
              "MFCORE|DSP|VOICNOTREC|REC|LOCALUI|REMOTEUI|SENSORDATA|PEVENT|SWTEST|KOLT|KOLTCTL|"
              "PAVOCORE|WEATHER|KOLTCONFIG|POSTPROC|REMSTREAM|REMCORSOCK|SOHADC|LIVEDATA|NOISELOC|"
              "M8ONEWIRE|ACCESSEXPL|DSPWORKER|*");
    EXPECT_EQ(MsgTraceQStatus::m_strValidQueues(),
              "MFCORE|DSP|VOICNOTREC|REC|MTRACE|SENSORDATA|PEVENT|POSTPROC|SOHADC|NOISELOC|M8ONEWIRE|ACCESSEXPL|"
              "DSPWORKER");
    EXPECT_EQ(MsgTraceDirections::m_numOfValidTraceSourceNames(), 28u);
    EXPECT_EQ(MsgTraceDirections::m_numOfValidTraceDestinationNames(), 24u);
    EXPECT_EQ(MsgTraceQStatus::m_numOfValidQueueNames(), 13u);
}

TEST(MeasurementThreadTable, TraceModesAndThreadIds)
{
    struct SCase
    {
        uint32_t u32Id;
        uint32_t u32Mode;
    };
    const SCase aCases[] = {
        {MAIN, 0},     {MTRACE, 0},  {MTRACESOCK, 0}, {UNKNOWN, 0},  {XLRPLUGDET, 1}, {XLRPHANDET, 1},
        {HPJEVENT, 1}, {TANDPDATA, 1}, {MFCORE, 2},   {DSPWORKER, 2}, {SWTEST, 2},    {31, 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CThreadTraceData::getThreadTraceMode(c.u32Id), c.u32Mode) << c.u32Id;
    EXPECT_STREQ(CThreadTraceData::getThreadTraceName(NOISELOC), "NOISELOC");
    EXPECT_STREQ(CThreadTraceData::getThreadTraceName(31), "UNKNOWN");
    EXPECT_EQ(CThreadTraceData::anyThread(), 30u);
    EXPECT_EQ(CThreadTraceData::invalidThread(), 31u);
    EXPECT_EQ(CThreadTraceData::tracerThread(), 5u);
    EXPECT_EQ(CThreadTraceData::consoleThread(), 6u);
}

TEST(MeasurementThreadTable, TraceConsoleLookUp)
{
    struct SCase
    {
        uint32_t u32Direction;
        const char* pszText;
        uint32_t u32Expected;
    };
    const SCase aCases[] = {
        {DIRECTION_SOURCE, "localui", LOCALUI},    {DIRECTION_SOURCE, "LocalUi", LOCALUI},
        {DIRECTION_SOURCE, "*", 30},               {DIRECTION_DESTINATION, "*", 30},
        {DIRECTION_SOURCE, "HPJEVENT", HPJEVENT},  {DIRECTION_DESTINATION, "HPJEVENT", 31},  // source only
        {DIRECTION_SOURCE, "LOCAL", 31},           {DIRECTION_SOURCE, "LOCALUIX", 31},
        {DIRECTION_SOURCE, "MTRACE", 31},          {DIRECTION_SOURCE, "MAIN", 31},
        {DIRECTION_SOURCE, "DSP", DSP},            {DIRECTION_SOURCE, "DSPWORKER", DSPWORKER},
        {2, "MFCORE", 31},
    };
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(MsgTraceDirections::translateDirection(c.u32Direction, c.pszText, std::string(c.pszText).size()),
                  c.u32Expected)
            << c.pszText;
    }
    EXPECT_STREQ(MsgTraceDirections::getTraceName(DIRECTION_DESTINATION, LOCALUI), "LOCALUI");
    EXPECT_STREQ(MsgTraceDirections::getTraceName(DIRECTION_DESTINATION, XLRPLUGDET), "UNKNOWN");

    EXPECT_EQ(MsgTraceQStatus::translateQueueName("mfcore", 6), MFCORE);
    EXPECT_EQ(MsgTraceQStatus::translateQueueName("core", 4), 30u);
    EXPECT_EQ(MsgTraceQStatus::translateQueueName("LOCALUI", 7), 30u);  // a socket pair, no queue
    EXPECT_STREQ(MsgTraceQStatus::getQueueName(MTRACE), "MTRACE");
    EXPECT_STREQ(MsgTraceQStatus::getQueueName(LOCALUI), "");
    EXPECT_EQ(MsgTraceQStatus::findItemIndex(DSPWORKER), 12);
    EXPECT_EQ(MsgTraceQStatus::findItemIndex(LOCALUI), -1);
}
}  // namespace measurement_thread_table_test
