/*
 * Exercises a dispatch thread whose handlers record what they were called with, so the tests can
 * check which handler an id reaches, what it returns and when payload buffers are freed. The probe
 * class registers its handlers in its constructor and notes calls under a mutex, because they may
 * run on the probe's own thread while the test reads the list. One test calls the dispatch
 * function directly; the others create the thread, start it and let it end through termination.
 * The count of live small heap buffers, taken inside a handler, shows the order of dispatch and
 * free.
 */
#include "LogCapture.h"
#include "ProgramHeapFixture.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/ThreadQueueDispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace thread_queue_dispatch_test
{

using namespace Qor_Engine;

namespace
{
// What a handler saw: its own mark, the message value (or the first payload
// word) and how many small heap buffers were alive when it was called.
struct SCall
{
    const char* pszHandler;
    uint32_t u32Value;
    uint32_t u32SmallBuffersAlive;
    // Compares the handler marks by content, so the expected lists in the tests may use their own
    // string literals.
    bool operator==(const SCall& o) const
    {
        return std::strcmp(pszHandler, o.pszHandler) == 0 && u32Value == o.u32Value &&
               u32SmallBuffersAlive == o.u32SmallBuffersAlive;
    }
};

class CProbeDispatchThread : public CThreadQueueDispatch
{
public:
    CProbeDispatchThread(EThreadXID eId, int iDepth)
        : CThreadQueueDispatch(eId, iDepth, 0, POLICY_OTHER, CPU_ASSIGN_NONE)
    {
        registerMessageHandlers();
    }
    // Joins before the members are destroyed: a handler still running would otherwise use m_Lock
    // and m_aCalls after their end.
    ~CProbeDispatchThread() override { join(); }

    void useOtherHandlerForLastId() { registerFn(CParams::NC_RESULT_NAME, &CProbeDispatchThread::onLastIdAgain); }

    // Returns a copy made under the lock, so the caller can compare it while the thread goes on
    // adding calls.
    std::vector<SCall> calls()
    {
        std::lock_guard lock(m_Lock);
        return m_aCalls;
    }

protected:
    void _run() override { dispatchUntilTerminated(); }

private:
    void registerMessageHandlers()
    {
        registerFn(CParams::NC_RESULT_NAME, &CProbeDispatchThread::onLastId);
        registerFn(CParams::MEAS_FUNCTION, &CProbeDispatchThread::onWithoutArgument);
        // Beyond the table: must change nothing.
        registerFn(static_cast<CParams::Enum>(CParams::ENUM_N), &CProbeDispatchThread::onLastId);
    }

    // The base makes the result name both handler and value: value 5 gives 1005 here and 2005 from
    // onLastIdAgain.
    unsigned onLastId(const CStdMsg& msg) { return note("last id", msg, 1000); }
    unsigned onLastIdAgain(const CStdMsg& msg) { return note("last id again", msg, 2000); }
    // Handler form without a message. It records 0 as the value and returns a fixed 7, so a
    // message value of 5 must show up in neither.
    unsigned onWithoutArgument()
    {
        std::lock_guard lock(m_Lock);
        m_aCalls.push_back({"without argument", 0, zeltest::heapCounts().u32Small});
        return 7;
    }

    // Copies the first four bytes behind getpValue(), which serves a value set in the message as
    // well as a heap payload. A payload must therefore hold at least four bytes.
    unsigned note(const char* pszHandler, const CStdMsg& msg, unsigned u32Base)
    {
        uint32_t u32Value = 0;
        std::memcpy(&u32Value, msg.getpValue(), sizeof(u32Value));
        std::lock_guard lock(m_Lock);
        m_aCalls.push_back({pszHandler, u32Value, zeltest::heapCounts().u32Small});
        return u32Base + u32Value;
    }

    std::mutex m_Lock;
    std::vector<SCall> m_aCalls;
};

class CThreadQueueDispatchTest : public zeltest::CProgramHeapTest
{
protected:
    // Cuts off the record's head up to and including the first "] ", so that only the message text
    // is compared.
    static std::string messageOf(const std::string& strRecord) { return strRecord.substr(strRecord.find("] ") + 2); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

// Puts the value into a heap buffer of four bytes and hands its handle to the message. Nothing
// here frees it; the run loop test expects the receiving thread to do so.
CStdMsg withSmallPayload(CParams::Enum eId, uint32_t u32Value)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(u32Value));
    std::memcpy(h.dataptr(), &u32Value, sizeof(u32Value));
    return CStdMsg(eId, WORKER, h);
}
}  // namespace

// Dispatches on the test's own thread: the probe's thread is never created here, so results and
// log records can be checked straight after each call.
TEST_F(CThreadQueueDispatchTest, EachIdReachesItsHandlerAndAnIdWithoutOneIsLoggedAndRefused)
{
    CProbeDispatchThread thread(CORE, 8);
    struct SCase
    {
        uint32_t u32Id;
        uint32_t u32Value;
        unsigned u32Result;
        const char* pszNoHandlerLine;  // nullptr: a handler takes it
    };
    // Ids 1093 and 22 have handlers. The others must return 0xFFFFFFFF and log one error; ids
    // without a name, 1094 and 0xFFFFFFFF, appear there as "---".
    const SCase aCases[] = {
        {1093, 5, 1005, nullptr},
        {22, 5, 7, nullptr},
        {1094, 5, 0xFFFFFFFF, "(CORE): Attempt to dispatch a message where no handler was registered: 1094 (---)"},
        {23, 5, 0xFFFFFFFF,
         "(CORE): Attempt to dispatch a message where no handler was registered: 23 (PARAM_REQUEST)"},
        {0, 5, 0xFFFFFFFF, "(CORE): Attempt to dispatch a message where no handler was registered: 0 (UNITS_NONE)"},
        {0xFFFFFFFF, 5, 0xFFFFFFFF,
         "(CORE): Attempt to dispatch a message where no handler was registered: 4294967295 (---)"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Id);
        // Cleared for each case, so the record checked below can only come from this dispatch.
        m_Log.clear();
        CStdMsg msg(c.u32Id, WORKER);
        msg.setUInt(c.u32Value);
        EXPECT_EQ(thread.dispatchMessage(msg), c.u32Result);
        const auto records = m_Log.records();
        if (c.pszNoHandlerLine == nullptr)
        {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, ERROR);
        EXPECT_EQ(messageOf(records[0].strText), c.pszNoHandlerLine);
    }
    // Only the two ids with handlers left a call. Both saw 0 small buffers, since these messages
    // carry their value without a heap payload.
    EXPECT_EQ(thread.calls(), (std::vector<SCall>{{"last id", 5, 0}, {"without argument", 0, 0}}));

    // A second registration of an id replaces the first.
    thread.useOtherHandlerForLastId();
    CStdMsg msg(CParams::NC_RESULT_NAME, WORKER, 9u);
    EXPECT_EQ(thread.dispatchMessage(msg), 2009u);
}

TEST_F(CThreadQueueDispatchTest, TheRunLoopFreesEveryPayloadAfterItsDispatchAndStopsAtTerminate)
{
    // Depth 8 leaves room for the six messages below, which are all sent before anything takes
    // them out.
    CProbeDispatchThread thread(CORE, 8);
    ASSERT_EQ(thread.createThread(), 0);
    // Queued before the thread runs, so that each handler sees which of the
    // earlier payloads are already gone.
    CStdMsg aMsgs[] = {
        withSmallPayload(CParams::NC_RESULT_NAME, 1),
        withSmallPayload(CParams::PARAM_REQUEST, 2),  // no handler: freed all the same
        withSmallPayload(CParams::NC_RESULT_NAME, 3),
        withSmallPayload(CParams::NC_RESULT_NAME, 4),
        CStdMsg(TERMINATE_THREAD, MAIN),
        CStdMsg(CParams::NC_RESULT_NAME, WORKER, 99u),  // behind the terminate: never dispatched
    };
    for (CStdMsg& msg : aMsgs)
        ASSERT_EQ(thread.send(msg), 0);
    // Four of the six messages carry a payload, and none may be freed before the thread starts.
    EXPECT_EQ(zeltest::heapCounts().u32Small, 4u);

    thread.start();
    EXPECT_EQ(thread.join(), 0);  // ends by itself on TERMINATE_THREAD

    // The first handler sees all 4 buffers. Before value 3 is handled, payloads 1 and 2 must be
    // gone, which leaves 2; before value 4, payload 3 is gone too, which leaves 1. A loop that
    // freed late, or skipped the unhandled message, would show higher numbers.
    EXPECT_EQ(thread.calls(), (std::vector<SCall>{{"last id", 1, 4}, {"last id", 3, 2}, {"last id", 4, 1}}));
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
    // One record in total, and the next check finds the same single record for id 23, so no other
    // message was refused.
    EXPECT_EQ(m_Log.count(ERROR, "Attempt to dispatch a message where no handler was registered"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "no handler was registered: 23 (PARAM_REQUEST)"), 1u);
}

TEST_F(CThreadQueueDispatchTest, TerminateEndsAnIdleThread)
{
    CProbeDispatchThread thread(CORE, 8);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    EXPECT_EQ(thread.terminate(), 0);
    // Checked directly after terminate(), which must therefore return only once the thread has
    // ended.
    EXPECT_FALSE(thread.isRunning());
    EXPECT_TRUE(thread.calls().empty());
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
}
}  // namespace thread_queue_dispatch_test
