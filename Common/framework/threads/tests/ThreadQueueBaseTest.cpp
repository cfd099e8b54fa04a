/*
 * Exercises CThreadQueueBase over real POSIX message queues: the tests send, a recording thread
 * receives, and the results are read back as copies taken under a lock. They cover message order,
 * payload ownership, the counting and logging of lost messages, and the time terminate() may take.
 * Queues are filled on purpose, either by not starting the thread or by holding it in a message
 * handler. The fixture supplies a root of its own, whose prefix goes into the queue names, and a
 * log capture for each test.
 */
#include "LogCapture.h"
#include "PollUntil.h"
#include "ProgramHeapFixture.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/ThreadQueueBase.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mqueue.h>
#include <mutex>
#include <thread>
#include <vector>

namespace thread_queue_base_test
{

using namespace Qor_Engine;
using namespace std::chrono_literals;

namespace
{
using SWords = std::array<uint32_t, 6>;

// A queue thread with the run loop every queue thread follows: receive,
// leave on TERMINATE_THREAD, otherwise hand the message to the test and
// free its payload.
class CRecordingQueueThread : public CThreadQueueBase
{
public:
    CRecordingQueueThread(EThreadXID eId, int iDepth)
        : CThreadQueueBase(eId, iDepth, 0, POLICY_OTHER, 0, 0, CPU_ASSIGN_NONE)
    {
    }
    ~CRecordingQueueThread() override { join(); }  // before the members the body uses go

    // Called on the queue thread for each message; may block.
    std::function<void(const CStdMsg&)> onMessage;

    std::vector<SWords> received()
    {
        // Returns a copy, since the queue thread may append while the test looks at the result.
        std::lock_guard lock(m_Lock);
        return m_aReceived;
    }
    std::vector<std::string> payloads()
    {
        std::lock_guard lock(m_Lock);
        return m_astrPayloads;
    }

protected:
    void _run() override
    {
        CStdMsg msg;
        for (;;)
        {
            // A thread without a queue stays in this branch for good. The sleep keeps it from
            // spinning and is also the cancellation point at which terminate() can end it.
            if (m_MsgQueue.receive(msg) < 0)
            {
                // Interrupted, or a queue that was never created.
                std::this_thread::sleep_for(5ms);
                continue;
            }
            // Leaves before the recording, so received() never contains the message that ends the
            // thread.
            if (msg.id() == TERMINATE_THREAD)
                break;
            {
                // The lock covers the recording only. Held during onMessage, which may block for
                // good, it would hang every call of received().
                std::lock_guard lock(m_Lock);
                SWords w{};
                msg.storeWords(w.data());
                m_aReceived.push_back(w);
                // The text is copied here because the payload is freed at the end of the round.
                if (msg.hasPayload())
                    m_astrPayloads.emplace_back(static_cast<const char*>(msg.getpValue()));
            }
            if (onMessage)
                onMessage(msg);
            // The receiver owns the payload, so each message is freed here; the call after the
            // loop does it for the message that ended the loop.
            msg.freePayload();
        }
        msg.freePayload();
    }

private:
    std::mutex m_Lock;
    std::vector<SWords> m_aReceived;
    std::vector<std::string> m_astrPayloads;
};

class CThreadQueueTest : public zeltest::CProgramHeapTest
{
protected:
    // The name as the kernel knows it, for a test that opens the queue itself. POSIX names start
    // with a slash.
    std::string realQueueName(const char* pszName) const { return "/" + m_Root.ipcPrefix() + pszName; }

    // A record's message, without the "[level][file:line] " prefix.
    static std::string messageOf(const std::string& strRecord) { return strRecord.substr(strRecord.find("] ") + 2); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

// The text and its terminator must fit into 200 bytes. The handle is meant to be passed to a
// message, which then takes care of the block.
hheapobj_t payloadWithText(const char* pszText)
{
    const hheapobj_t h = hheapobj_t::alloc(200);
    std::strcpy(static_cast<char*>(h.dataptr()), pszText);
    return h;
}
}  // namespace

TEST_F(CThreadQueueTest, DeliversInOrderAndTheReceiverOwnsThePayload)
{
    CRecordingQueueThread thread(CORE, 8);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();

    CStdMsg withPayload(CParams::UNDEF, WORKER, payloadWithText("spectrum"));
    EXPECT_EQ(thread.send(withPayload), 0);
    EXPECT_FALSE(withPayload.hasPayload());  // handed on, not freed here
    CStdMsg value(CParams::UNITS_NONE, RECORDER, 77u);
    EXPECT_EQ(thread.send(value), 0);
    EXPECT_EQ(value.getUInt(), 77u);
    CStdMsg wide(CParams::UNDEF, PEER, 0x0102030405060708ULL);
    EXPECT_EQ(thread.send(wide), 0);

    ASSERT_TRUE(zeltest::pollUntil([&] { return thread.received().size() == 3; }));
    const std::vector<SWords> a = thread.received();
    // The first word is the message id, the third the sender. The last three words of a payload
    // message are not compared.
    EXPECT_EQ(a[0][0], 19u);
    EXPECT_EQ(a[0][1], 0x10000u);
    EXPECT_EQ(a[0][2], 2u);
    EXPECT_EQ(a[1], (SWords{0, 0, 4, 0x80000000, 77, 0}));
    // A 64-bit value travels low half first: 0x0102030405060708 arrives as 0x05060708, then
    // 0x01020304. The second word differs from that of the 32-bit message above.
    EXPECT_EQ(a[2], (SWords{19, 0x100000, PEER, 0x80000000, 0x05060708, 0x01020304}));
    EXPECT_EQ(thread.payloads(), std::vector<std::string>{"spectrum"});

    EXPECT_EQ(thread.terminate(), 0);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
    // This marker file appears with a lost message, so its absence confirms that nothing was lost.
    EXPECT_FALSE(std::filesystem::exists(m_Root / "/unpriv_shm/messages_lost"));
}

TEST_F(CThreadQueueTest, ASendToAFullQueueFailsAtOnceAndTheLossIsCountedMarkedAndLogged)
{
    // Created, not started: nothing drains the queue.
    CRecordingQueueThread thread(CORE, 4);
    ASSERT_EQ(thread.createThread(), 0);
    // Fills the queue to exactly its depth, so the next send is the first to find no room.
    for (unsigned i = 0; i < 4; ++i)
    {
        CStdMsg msg(CParams::UNDEF, WORKER, i);
        ASSERT_EQ(thread.send(msg), 0);
    }

    CStdMsg lost(CParams::UNITS_NONE, WORKER, payloadWithText("lost"));
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_LT(thread.send(lost), 0);
    // At once: a second is far beyond the failed send and its log line on a
    // busy machine, and half the room a terminate waits for.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
    EXPECT_FALSE(lost.hasPayload());
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));  // freed by the failed send

    CThreadBase::QUEUE_INFO info{};
    // The failed send counts as lost but not as queued: fill and maximum stay at 4.
    ASSERT_EQ(thread.getQueueInfo(&info), 0);
    EXPECT_EQ(info.i32MsgsInQueue, 4);
    EXPECT_EQ(info.i32QueueDepth, 4);
    EXPECT_EQ(info.i32MaxMsgsSeen, 4);
    EXPECT_EQ(info.i32LostMsgs, 1);
    EXPECT_EQ(thread.getMaxNumOfMsgs(), 4);
    EXPECT_EQ(thread.getNumOfMsgQueueEntries(), 4);
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/unpriv_shm/messages_lost"));

    const auto records = m_Log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, ERROR);
    // The reason given is a timeout although the send does not wait.
    EXPECT_EQ(messageOf(records[0].strText),
              std::string("Failed to send msg 0 (UNITS_NONE) to CORE queue from WORKER : ") + std::strerror(ETIMEDOUT) +
                  " (#msgs: 4)");

    // An id beyond the parameter table, from an unknown sender.
    CStdMsg odd(static_cast<CParams::Enum>(5000));
    EXPECT_LT(thread.send(odd), 0);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg 5000 (---) to CORE queue from UNKNOWN : "), 1u);
    ASSERT_EQ(thread.getQueueInfo(&info), 0);
    EXPECT_EQ(info.i32LostMsgs, 2);

    thread.resetLostMsgsCnt();
    thread.resetMaxNumOfMsgs();
    // The maximum goes back to 0 and not to the current fill, although four messages are still
    // queued.
    ASSERT_EQ(thread.getQueueInfo(&info), 0);
    EXPECT_EQ(info.i32LostMsgs, 0);
    EXPECT_EQ(info.i32MaxMsgsSeen, 0);
    EXPECT_EQ(thread.getQueueInfo(nullptr), -1);

    // Still at its gate: terminate must not wait for a thread that cannot read.
    const auto t1 = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t1, 1s);
    EXPECT_TRUE(thread.received().empty());
}

TEST_F(CThreadQueueTest, MessagesOfAnEarlierRunAreNeverDelivered)
{
    mq_attr attr{};
    attr.mq_maxmsg = 8;
    // Six words of 4 bytes, the size of a message on the queue.
    attr.mq_msgsize = 24;
    const std::string strName = realQueueName("zelTestQueueCore");
    const mqd_t mqd = mq_open(strName.c_str(), O_RDWR | O_CREAT, 0644, &attr);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << std::strerror(errno);
    for (uint32_t i = 0; i < 3; ++i)
    {
        const uint32_t au32Old[6] = {19, 0, 2, 0x80000000, 0xBAD0 + i, 0};
        ASSERT_EQ(mq_send(mqd, reinterpret_cast<const char*>(au32Old), 24, 0), 0);
    }
    // Closing does not remove a POSIX queue: the name and the three messages stay until it is
    // unlinked, as after a program that ended early.
    mq_close(mqd);

    CRecordingQueueThread thread(CORE, 8);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    CStdMsg fresh(CParams::UNDEF, WORKER, 1u);
    ASSERT_EQ(thread.send(fresh), 0);
    ASSERT_TRUE(zeltest::pollUntil([&] { return !thread.received().empty(); }));
    // Messages are read in order, so by the time the thread has taken the terminate message, any
    // old one would have been recorded too. The size check below relies on this.
    EXPECT_EQ(thread.terminate(), 0);
    const std::vector<SWords> a = thread.received();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0][4], 1u);
    mq_unlink(strName.c_str());
}

TEST_F(CThreadQueueTest, TerminateOfAThreadWhoseQueueStaysFullIsBounded)
{
    CRecordingQueueThread thread(CORE, 2);
    std::atomic<bool> bInHandler{false};
    // Stuck in its first message, in a wait that cancellation can end.
    thread.onMessage = [&](const CStdMsg&) {
        bInHandler = true;
        for (;;)
            std::this_thread::sleep_for(10ms);
    };
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    CStdMsg first(CParams::UNDEF, WORKER, 0u);
    ASSERT_EQ(thread.send(first), 0);
    // The first message must have left the queue before the filling starts. With one in the
    // handler and two waiting, the queue of depth 2 is full and stays so.
    ASSERT_TRUE(zeltest::pollUntil([&] { return bInHandler.load(); }));
    for (unsigned i = 1; i <= 2; ++i)
    {
        CStdMsg msg(CParams::UNDEF, WORKER, i);
        ASSERT_EQ(thread.send(msg), 0);
    }
    m_Log.clear();

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.terminate(), 0);
    const auto elapsed = std::chrono::steady_clock::now() - t0;
    // terminate() first waits this long for room for its message and only then cancels. The upper
    // bound shows that the cancellation took effect before its own wait ran out.
    EXPECT_GE(elapsed, CThreadQueueBase::TERMINATE_ROOM_WAIT);
    EXPECT_LT(elapsed, CThreadQueueBase::TERMINATE_ROOM_WAIT + CThreadQueueBase::TERMINATE_CANCEL_WAIT);
    EXPECT_FALSE(thread.isRunning());
    // The only send after the log was cleared is that of terminate() itself. Its id lies beyond
    // the parameter table, hence the dashes.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg 4278242752 (---) to CORE queue from MAIN : "), 1u);
    EXPECT_EQ(m_Log.count(CRIT, ""), 1u);
    EXPECT_EQ(m_Log.count(CRIT, "Thread CORE did not take TERMINATE_THREAD within 2000 ms (#msgs: 2)"), 1u);
}

TEST_F(CThreadQueueTest, TerminateGoesOnWithoutAThreadThatIgnoresCancellation)
{
    CRecordingQueueThread thread(CORE, 1);
    std::atomic<bool> bInHandler{false};
    std::atomic<bool> bRelease{false};
    thread.onMessage = [&](const CStdMsg&) {
        int iOld = 0;
        // With cancellation disabled the request stays pending, so the thread outlasts both waits
        // of terminate().
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &iOld);
        bInHandler = true;
        while (!bRelease)
            std::this_thread::sleep_for(5ms);
        pthread_setcancelstate(iOld, &iOld);
    };
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    CStdMsg first(CParams::UNDEF, WORKER, 0u);
    ASSERT_EQ(thread.send(first), 0);
    ASSERT_TRUE(zeltest::pollUntil([&] { return bInHandler.load(); }));
    // Takes the only place in the queue, so the terminate message can't get in.
    CStdMsg filler(CParams::UNDEF, WORKER, 1u);
    ASSERT_EQ(thread.send(filler), 0);

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.terminate(), ETIMEDOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - t0,
              CThreadQueueBase::TERMINATE_ROOM_WAIT + CThreadQueueBase::TERMINATE_CANCEL_WAIT + 1s);
    // One for the terminate message that was not taken, one for the cancellation that had no
    // effect in time.
    EXPECT_EQ(m_Log.count(CRIT, ""), 2u);
    EXPECT_EQ(m_Log.count(CRIT, "Thread CORE did not end within 2000 ms of its cancellation"), 1u);

    // Let it go: the pending cancellation ends it at its next wait.
    bRelease = true;
    // The handler uses bInHandler and bRelease by reference, and both are destroyed before the
    // thread object joins in its destructor. The thread must therefore have ended before the test
    // returns.
    EXPECT_TRUE(zeltest::pollUntil([&] { return !thread.isRunning(); }));
}

TEST_F(CThreadQueueTest, AThreadWhoseQueueWasNeverCreatedLosesEverythingAndStillStops)
{
    // The stored error messages are shared by the whole program. They are cleared before and
    // after, so that the assertion provoked here does not mix with those of other tests.
    CNoExceptObj::clearErrMsgs();
    // DISPLAY has no queue in the thread table.
    CRecordingQueueThread thread(DISPLAY, 4);
    EXPECT_EQ(m_Log.count(CRIT, "Assertion Failed Expression : pName != nullptr"), 1u);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    ASSERT_TRUE(zeltest::pollUntil([&] { return thread.isRunning(); }));

    CStdMsg msg(CParams::UNDEF, WORKER, payloadWithText("x"));
    EXPECT_LT(thread.send(msg), 0);
    // A send that fails for want of a queue must free the payload just as one to a full queue
    // does.
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
    EXPECT_EQ(m_Log.count(ERROR, std::string("to DISPLAY queue from WORKER : ") + std::strerror(EBADF) + " (#msgs: 0)"),
              1u);
    CThreadBase::QUEUE_INFO info{};
    EXPECT_EQ(thread.getQueueInfo(&info), -1);

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.terminate(), 0);
    // With no queue there is no room to wait for, so terminate() must go straight on to the
    // cancellation.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, CThreadQueueBase::TERMINATE_ROOM_WAIT);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(m_Log.count(CRIT, "Thread DISPLAY did not take TERMINATE_THREAD"), 1u);
    CNoExceptObj::clearErrMsgs();
}

TEST_F(CThreadQueueTest, SendersOnManyThreadsLoseNothingWhileThereIsRoom)
{
    CRecordingQueueThread thread(CORE, 10);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    constexpr unsigned kPerSender = 200;
    std::atomic<unsigned> u32Lost{0};
    auto sender = [&](EThreadXID eFrom) {
        for (unsigned i = 0; i < kPerSender; ++i)
        {
            CStdMsg msg(CParams::UNDEF, eFrom, i);
            // The queue is small: a loss is allowed, and must then be counted.
            if (thread.send(msg) != 0)
                ++u32Lost;
        }
    };
    std::thread a(sender, WORKER), b(sender, RECORDER), c(sender, PEER);
    a.join();
    b.join();
    c.join();
    // Each send ends either in received() or in u32Lost, so the two add up to 600 once the queue
    // has been drained.
    ASSERT_TRUE(zeltest::pollUntil([&] { return thread.received().size() + u32Lost == 3 * kPerSender; }));
    CThreadBase::QUEUE_INFO info{};
    ASSERT_EQ(thread.getQueueInfo(&info), 0);
    EXPECT_EQ(static_cast<unsigned>(info.i32LostMsgs), u32Lost.load());
    EXPECT_LE(info.i32MaxMsgsSeen, 10);
    // Each loss must leave one log line, so log, queue statistics and the senders' own count have
    // to agree.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg"), u32Lost.load());
    // Per sender, the messages that arrived came in the order they were sent.
    for (uint32_t u32From : {2u, 4u, 14u})
    {
        // Signed and wider than the value, so that the first message, with value 0, already counts
        // as greater.
        int64_t i64Last = -1;
        for (const SWords& w : thread.received())
            if (w[2] == u32From)
            {
                // Greater, not greater by one: a lost message leaves a gap in the sequence, which
                // is allowed.
                EXPECT_GT(static_cast<int64_t>(w[4]), i64Last);
                i64Last = w[4];
            }
    }
    EXPECT_EQ(thread.terminate(), 0);
}
}  // namespace thread_queue_base_test
