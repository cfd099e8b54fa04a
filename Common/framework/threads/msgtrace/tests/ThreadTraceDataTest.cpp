/*
 * Checks the name tables behind the message tracer: the lists of valid names, the trace mode of a
 * thread id, and the look-up from name to id and back. A thread's trace mode decides which
 * direction lists it appears in, while the queues form a list of their own. The functions under
 * test are static, so no thread has to run and nothing is traced.
 */
#include "TestProgramIds.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <gtest/gtest.h>

#include <string>

namespace thread_trace_data_test
{

using namespace Qor_Engine;

// The lists follow the test program's table (TestProgram.cpp): trace mode 1
// names a source only, 2 a source and a destination; every queue is listed.
TEST(MsgTraceNames, ListsFollowTheTraceModesOfTheTable)
{
    EXPECT_EQ(MsgTraceDirections::m_strValidSources(),
              "CORE|WORKER|HELPER|RECORDER|DISPLAY|REMOTEDISP|KEYEVENT|TIMER|PEER|*");
    EXPECT_EQ(MsgTraceDirections::m_strValidDestinations(), "CORE|WORKER|HELPER|RECORDER|DISPLAY|REMOTEDISP|TIMER|PEER|*");
    EXPECT_EQ(MsgTraceQStatus::m_strValidQueues(), "CORE|WORKER|HELPER|RECORDER|MTRACE|TIMER");
    // The wildcard counts as a name: nine sources and * make 10. KEYEVENT, with mode 1, drops out
    // of the destinations and leaves 9. The queue list has no wildcard.
    EXPECT_EQ(MsgTraceDirections::m_numOfValidTraceSourceNames(), 10u);
    EXPECT_EQ(MsgTraceDirections::m_numOfValidTraceDestinationNames(), 9u);
    EXPECT_EQ(MsgTraceQStatus::m_numOfValidQueueNames(), 6u);
}

TEST(MsgTraceNames, TraceModesAndThreadIds)
{
    struct SCase
    {
        uint32_t u32Id;
        uint32_t u32Mode;
    };
    const SCase aCases[] = {
        {MAIN, 0}, {MTRACE, 0}, {MTRACESOCK, 0}, {UNKNOWN, 0}, {KEYEVENT, 1}, {CORE, 2}, {PEER, 2}, {UNKNOWN + 1, 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CThreadTraceData::getThreadTraceMode(c.u32Id), c.u32Mode) << c.u32Id;
    EXPECT_STREQ(CThreadTraceData::getThreadTraceName(TIMER), "TIMER");
    EXPECT_STREQ(CThreadTraceData::getThreadTraceName(UNKNOWN + 1), "UNKNOWN");
    EXPECT_EQ(CThreadTraceData::anyThread(), static_cast<uint32_t>(UNKNOWN));
    // One above the wildcard's id, so a failed look-up cannot be mistaken for "*".
    EXPECT_EQ(CThreadTraceData::invalidThread(), UNKNOWN + 1u);
    EXPECT_EQ(CThreadTraceData::tracerThread(), static_cast<uint32_t>(MTRACE));
    EXPECT_EQ(CThreadTraceData::consoleThread(), static_cast<uint32_t>(MTRACESOCK));
}

TEST(MsgTraceNames, LookUpIsCaseInsensitiveOverTheWholeName)
{
    constexpr uint32_t ANY = UNKNOWN;
    constexpr uint32_t INVALID = UNKNOWN + 1;
    struct SCase
    {
        uint32_t u32Direction;
        const char* pszText;
        uint32_t u32Expected;
    };
    // A prefix (DISP) fails like a longer name (DISPLAYX). MTRACE and MAIN are threads, but their
    // mode 0 keeps them out of both lists. Direction 2 is neither source nor destination and finds
    // nothing, even for a valid name.
    const SCase aCases[] = {
        {DIRECTION_SOURCE, "display", DISPLAY},    {DIRECTION_SOURCE, "Display", DISPLAY},
        {DIRECTION_SOURCE, "*", ANY},              {DIRECTION_DESTINATION, "*", ANY},
        {DIRECTION_SOURCE, "KEYEVENT", KEYEVENT},  {DIRECTION_DESTINATION, "KEYEVENT", INVALID},  // source only
        {DIRECTION_SOURCE, "DISP", INVALID},       {DIRECTION_SOURCE, "DISPLAYX", INVALID},
        {DIRECTION_SOURCE, "MTRACE", INVALID},     {DIRECTION_SOURCE, "MAIN", INVALID},
        {DIRECTION_SOURCE, "CORE", CORE},          {2, "CORE", INVALID},
    };
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(MsgTraceDirections::translateDirection(c.u32Direction, c.pszText, std::string(c.pszText).size()),
                  c.u32Expected)
            << c.pszText;
    }
    EXPECT_STREQ(MsgTraceDirections::getTraceName(DIRECTION_DESTINATION, DISPLAY), "DISPLAY");
    EXPECT_STREQ(MsgTraceDirections::getTraceName(DIRECTION_DESTINATION, KEYEVENT), "UNKNOWN");

    EXPECT_EQ(MsgTraceQStatus::translateQueueName("recorder", 8), RECORDER);
    // A failed queue look-up gives ANY, unlike translateDirection(), which gives INVALID.
    EXPECT_EQ(MsgTraceQStatus::translateQueueName("record", 6), ANY);
    EXPECT_EQ(MsgTraceQStatus::translateQueueName("DISPLAY", 7), ANY);  // a socket pair, no queue
    EXPECT_STREQ(MsgTraceQStatus::getQueueName(MTRACE), "MTRACE");
    EXPECT_STREQ(MsgTraceQStatus::getQueueName(DISPLAY), "");
    // The index is the position in the queue list, not the thread id: CORE is 0 and TIMER, the
    // sixth name, is 5.
    EXPECT_EQ(MsgTraceQStatus::findItemIndex(TIMER), 5);
    EXPECT_EQ(MsgTraceQStatus::findItemIndex(DISPLAY), -1);
}
}  // namespace thread_trace_data_test
