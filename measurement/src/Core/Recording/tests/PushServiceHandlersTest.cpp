// The core passes the recording thread's push lock and finished files on to
// the system service's socket.

#include "Core/Recording/PushServiceHandlers.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"
#include "recording/LockFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace push_service_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CPushServiceHandlersTest : public CCoreTest
{
protected:
    CPushServiceHandlersTest()
    {
        // Both handlers must be in the dispatch table before a message is dispatched, or
        // handleParam() would have nothing to pass it to.
        PushLockTimeHandler.registerObjectToDispatcher();
        PushServiceNotifyHandler.registerObjectToDispatcher();
        watchQueue(m_Core);
    }
    // What the recording thread queued for the core, dispatched there.
    void dispatchFromRecording()
    {
        CStdMsg msg;
        // Drains the queue, so each call covers everything sent since the one before. The payload
        // is released here, after the handler has finished with it.
        while (m_Core.next(msg))
        {
            EXPECT_EQ(msg.getSource(), REC);
            ParamDispatchTabObj.handleParam(msg, "test");
            msg.freePayload();
        }
    }
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

TEST_F(CPushServiceHandlersTest, PushLockTimeAndFinishedFilesReachTheSystemService)
{
    CRecordingPathSetup::SData setup{};
    setup.PushLock = 1;
    ASSERT_TRUE(CLockFile::CreatePushLock(setup, 0));
    // Announced while the lock is held. Only the lock time arrives at first; the file follows once
    // the lock is removed.
    CLockFile::PushFile("/media/SdCard1/P/M/a.txt");
    dispatchFromRecording();
    std::vector<SSent> sent = m_Links.all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eTo, PAVOCORE);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::PUSH_LOCK_TIME));
    // The value differs from run to run, so only a lower bound can be checked.
    EXPECT_GT(sent[0].u64Value, 1700000000u);

    // Cleared so that the indices below count from the unlocking.
    m_Links.clear();
    CLockFile::RemovePushLock();
    dispatchFromRecording();
    sent = m_Links.all();
    ASSERT_EQ(sent.size(), 2u);
    // The order is part of the check: the held-back file comes first, then the new lock time.
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::NM_PUSH_SERVICE_NOTIFY));
    // The size is asserted before the payload is read as a string.
    ASSERT_GE(sent[0].au8Payload.size(), 1024u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].au8Payload.data()), "/media/SdCard1/P/M/a.txt");
    EXPECT_EQ(sent[1].u32Id, static_cast<uint32_t>(CParams::PUSH_LOCK_TIME));
    // The largest signed 64-bit number, not 0, is what goes out when the lock is removed.
    EXPECT_EQ(sent[1].u64Value, 0x7FFFFFFFFFFFFFFFu);

    // A notification without its payload goes nowhere.
    m_Links.clear();
    CStdMsg empty(CParams::NM_PUSH_SERVICE_NOTIFY, REC);
    // Handed straight to the dispatch table, without passing through the queue.
    ParamDispatchTabObj.handleParam(empty, "test");
    EXPECT_TRUE(m_Links.all().empty());
}
}  // namespace push_service_handlers_test
