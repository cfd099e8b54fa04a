#include "threads/ThreadIdsMeasurement.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qor_Engine;

// The test executables run as the measurement program.
TEST(MsgTraceNames, ListsOfTheMeasurementProgram)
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

TEST(MsgTraceNames, TraceModesAndThreadIds)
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

TEST(MsgTraceNames, LookUpIsCaseInsensitiveOverTheWholeName)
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
