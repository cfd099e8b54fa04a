/*
 * Checks how the trace queue deals with a POSIX message queue that already exists under its name,
 * and how it behaves when full or without a name. Such queues outlive the process that made them,
 * so leaveQueue() first plants one and the test then opens a CTraceQueue over it. Matching
 * attributes mean that the queue is taken over and emptied, differing ones that it is replaced.
 * Who created the queue decides whether it vanishes with the object.
 */
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "threads/msgtrace/TraceQueue.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <mqueue.h>

namespace trace_queue_test
{

using namespace Qor_Engine;

namespace
{
// A queue left behind by an earlier run of the program.
void leaveQueue(const std::string& strName, long lDepth, long lMsgSize, int iRecords)
{
    mq_attr attr{};
    attr.mq_maxmsg = lDepth;
    attr.mq_msgsize = lMsgSize;
    const mqd_t mqd = mq_open(strName.c_str(), O_RDWR | O_CREAT, 0644, &attr);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1));
    CTraceMsg stale(CTraceMsg::CMD_TRACE);
    stale.m_u32Handle = 0x01020005;  // a handle of the earlier run's heap
    // The queue is opened in blocking mode, so iRecords must not exceed lDepth or mq_send() would
    // wait forever. lMsgSize may be at most the 64 bytes of a record; with 24 only its beginning
    // is sent.
    for (int i = 0; i < iRecords; ++i)
        ASSERT_EQ(mq_send(mqd, reinterpret_cast<const char*>(&stale), static_cast<std::size_t>(lMsgSize), 0), 0);
    // Closing gives up the descriptor only; the queue and its messages stay until mq_unlink().
    mq_close(mqd);
}
}  // namespace

TEST(CTraceQueue, StaleRecordsOfAnEarlierRunAreDrained)
{
    zeltest::CTempRoot root;
    const std::string strName = RuntimeEnv::ipcName("/zelTestQMsgTrace");
    leaveQueue(strName, 16, 64, 5);
    {
        CTraceQueue queue("zelTestQMsgTrace", 16);
        ASSERT_TRUE(queue.isOpen());
        // Starts at -1, so that the 0 expected below must come from the call.
        long lCapacity = 0, lCurrent = -1;
        ASSERT_EQ(queue.getMsgsInfo(lCapacity, lCurrent), 0);
        EXPECT_EQ(lCapacity, 16);
        EXPECT_EQ(lCurrent, 0);
        CTraceMsg msg;
        EXPECT_EQ(queue.receiveNB(msg), -1);
    }
    // Taken over, not created: the queue stays for the program that made it.
    const mqd_t mqd = mq_open(strName.c_str(), O_RDONLY);
    EXPECT_NE(mqd, static_cast<mqd_t>(-1));
    mq_close(mqd);
    mq_unlink(strName.c_str());
}

TEST(CTraceQueue, QueueOfOtherAttributesIsReplaced)
{
    zeltest::CTempRoot root;
    const std::string strName = RuntimeEnv::ipcName("/zelTestQMsgTrace");
    leaveQueue(strName, 16, 24, 3);  // standard messages, not trace records
    {
        CTraceQueue queue("zelTestQMsgTrace", 16);
        ASSERT_TRUE(queue.isOpen());
        EXPECT_EQ(queue.getNumOfMsgs(), 0);
        CTraceMsg out(CTraceMsg::CMD_START_STOP);
        out.m_u32Handle = 1;
        ASSERT_EQ(queue.send(out), 0);
        CTraceMsg in;
        ASSERT_EQ(queue.receive(in), 64);
        EXPECT_EQ(in.m_u32Cmd, CTraceMsg::CMD_START_STOP);
        EXPECT_EQ(in.m_u32Handle, 1u);
    }
    // Created here, so removed with the object.
    EXPECT_EQ(mq_open(strName.c_str(), O_RDONLY), static_cast<mqd_t>(-1));
}

TEST(CTraceQueue, FullQueueRefusesAtOnceAndNoNameMeansNoQueue)
{
    zeltest::CTempRoot root;
    CTraceQueue queue("zelTestQMsgTrace", 2);
    const CTraceMsg msg(CTraceMsg::CMD_TRACE);
    EXPECT_EQ(queue.send(msg), 0);
    EXPECT_EQ(queue.send(msg), 0);
    EXPECT_EQ(queue.send(msg), -1);
    EXPECT_EQ(queue.getNumOfMsgs(), 2);

    zeltest::CLogCapture log;
    // Constructed after the log capture, which has to see the one critical message of the
    // constructor.
    CTraceQueue none(nullptr, 2);
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(none.send(msg), -1);
    EXPECT_EQ(log.count(CRIT, "pName != nullptr"), 1u);
}
}  // namespace trace_queue_test
