#include "LogCapture.h"
#include "process/ProgramInstance.h"
#include "TempRoot.h"
#include "threads/MsgQueue.h"
#include "TestProgramIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <mqueue.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace msg_queue_test
{

using namespace Qor_Engine;
using namespace std::chrono_literals;

namespace
{
class CMsgQueueTest : public ::testing::Test
{
protected:
    // The name the system gives the queue: "/" + private prefix + name.
    std::string realName(const std::string& strName) const { return "/" + m_Root.ipcPrefix() + strName; }

    // A queue as an earlier run would have left it, holding iMessages.
    void leaveStaleQueue(const std::string& strName, long lDepth, long lMsgSize, int iMessages)
    {
        mq_attr attr{};
        attr.mq_maxmsg = lDepth;
        attr.mq_msgsize = lMsgSize;
        const mqd_t mqd = mq_open(realName(strName).c_str(), O_RDWR | O_CREAT, 0644, &attr);
        ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << std::strerror(errno);
        const std::string strBody(static_cast<std::size_t>(lMsgSize), 'o');
        for (int i = 0; i < iMessages; ++i)
            ASSERT_EQ(mq_send(mqd, strBody.data(), strBody.size(), 0), 0);
        mq_close(mqd);
        m_astrToUnlink.push_back(realName(strName));
    }

    // Depth, message size and count of a queue as the system sees it; depth
    // -1 when there is no such queue.
    mq_attr systemView(const std::string& strName) const
    {
        mq_attr attr{};
        attr.mq_maxmsg = -1;
        const mqd_t mqd = mq_open(realName(strName).c_str(), O_RDONLY);
        if (mqd == static_cast<mqd_t>(-1))
            return attr;
        mq_getattr(mqd, &attr);
        mq_close(mqd);
        return attr;
    }

    void TearDown() override
    {
        for (const std::string& str : m_astrToUnlink)
            mq_unlink(str.c_str());
    }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    std::vector<std::string> m_astrToUnlink;
};

long systemMsgMax()
{
    long l = -1;
    std::ifstream("/proc/sys/fs/mqueue/msg_max") >> l;
    return l;
}
}  // namespace

TEST_F(CMsgQueueTest, CarriesTheSixWordsInOrderAndNeverWaits)
{
    CMsgQueue queue("qorTestQueue", 3);
    ASSERT_TRUE(queue.isOpen());
    EXPECT_TRUE(queue.isCreated());
    EXPECT_EQ(queue.name(), realName("qorTestQueue"));
    EXPECT_EQ(systemView("qorTestQueue").mq_maxmsg, 3);
    EXPECT_EQ(systemView("qorTestQueue").mq_msgsize, 24);

    for (unsigned i = 0; i < 3; ++i)
    {
        CStdMsg msg(CParams::UNDEF, WORKER, 0x1000u + i);
        msg.setClient(i);
        ASSERT_EQ(queue.send(msg), 0);
    }
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(queue.send(CStdMsg(CParams::UNDEF, WORKER, 99u)), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    // At once means no wait for room: a second is far beyond one system call
    // even on a busy machine, and far below any wait a send could make.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);

    long lDepth = 0;
    long lCount = 0;
    ASSERT_EQ(queue.getMsgsInfo(lDepth, lCount), 0);
    EXPECT_EQ(lDepth, 3);
    EXPECT_EQ(lCount, 3);
    EXPECT_EQ(queue.getNumOfMsgs(), 3);

    for (unsigned i = 0; i < 3; ++i)
    {
        CStdMsg msg;
        ASSERT_EQ(i == 0 ? queue.receive(msg) : queue.receiveNB(msg), 24);
        uint32_t au32[6];
        msg.storeWords(au32);
        EXPECT_EQ(au32[0], 19u);
        EXPECT_EQ(au32[2], 2u);
        EXPECT_EQ(au32[3], i);
        EXPECT_EQ(au32[4], 0x1000u + i);
    }
    CStdMsg msg;
    const auto t1 = std::chrono::steady_clock::now();
    EXPECT_EQ(queue.receiveNB(msg), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - t1, 1s);
}

TEST_F(CMsgQueueTest, AStaleQueueWithTheSameAttributesIsTakenOverEmpty)
{
    leaveStaleQueue("qorTestQueue", 4, 24, 3);
    {
        CMsgQueue queue("qorTestQueue", 4);
        ASSERT_TRUE(queue.isOpen());
        EXPECT_FALSE(queue.isCreated());
        EXPECT_EQ(queue.getNumOfMsgs(), 0);
        CStdMsg msg;
        EXPECT_EQ(queue.receiveNB(msg), -1);
        EXPECT_EQ(queue.send(CStdMsg(CParams::UNDEF, WORKER, 5u)), 0);
    }
    // Not ours to remove: only closed, and drained.
    const mq_attr attr = systemView("qorTestQueue");
    EXPECT_EQ(attr.mq_maxmsg, 4);
    EXPECT_EQ(attr.mq_curmsgs, 0);
}

TEST_F(CMsgQueueTest, AStaleQueueWithOtherAttributesIsReplaced)
{
    struct SCase
    {
        long lDepth;
        long lMsgSize;
    };
    for (const SCase& c : {SCase{3, 24}, SCase{5, 24}, SCase{4, 32}, SCase{4, 16}})
    {
        SCOPED_TRACE(::testing::Message() << c.lDepth << " x " << c.lMsgSize);
        leaveStaleQueue("qorTestQueue", c.lDepth, c.lMsgSize, 2);
        {
            CMsgQueue queue("qorTestQueue", 4);
            ASSERT_TRUE(queue.isOpen());
            EXPECT_TRUE(queue.isCreated());
            const mq_attr attr = systemView("qorTestQueue");
            EXPECT_EQ(attr.mq_maxmsg, 4);
            EXPECT_EQ(attr.mq_msgsize, 24);
            EXPECT_EQ(attr.mq_curmsgs, 0);
        }
        EXPECT_EQ(systemView("qorTestQueue").mq_maxmsg, -1);  // created here, so removed here
    }
    EXPECT_EQ(m_Log.count(CRIT, ""), 0u);
}

TEST_F(CMsgQueueTest, ADepthAboveTheSystemsLimitGetsTheLimitAndOneWarning)
{
    const long lMax = systemMsgMax();
    ASSERT_GT(lMax, 0);
    // Above what even a privileged process may ask for, so that the limit
    // applies whoever runs the test.
    CMsgQueue queue("qorTestQueue", 65537);
    ASSERT_TRUE(queue.isOpen());
    EXPECT_EQ(systemView("qorTestQueue").mq_maxmsg, lMax);
    long lDepth = 0;
    long lCount = 0;
    ASSERT_EQ(queue.getMsgsInfo(lDepth, lCount), 0);
    EXPECT_EQ(lDepth, lMax);
    EXPECT_EQ(m_Log.count(WARNING, ""), 1u);
    EXPECT_EQ(m_Log.count(WARNING, "depth 65537"), 1u);
    EXPECT_EQ(m_Log.count(CRIT, ""), 0u);
    EXPECT_EQ(queue.send(CStdMsg(CParams::UNDEF, WORKER, 1u)), 0);
}

TEST_F(CMsgQueueTest, AQueueThatCannotBeCreatedFailsEveryCall)
{
    CNoExceptObj::clearErrMsgs();
    CMsgQueue queue("bad/name", 4);  // a queue name holds no further slash
    EXPECT_FALSE(queue.isOpen());
    EXPECT_EQ(m_Log.count(CRIT, "Failed to create queue " + realName("bad/name") + ": err = "), 1u);
    EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 1u);

    CStdMsg msg(CParams::UNDEF, WORKER, 1u);
    EXPECT_EQ(queue.send(msg), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(queue.receive(msg), -1);
    EXPECT_EQ(queue.receiveNB(msg), -1);
    EXPECT_EQ(queue.getNumOfMsgs(), 0);
    long lDepth = 0;
    long lCount = 0;
    EXPECT_EQ(queue.getMsgsInfo(lDepth, lCount), -1);
    queue.flush();

    CMsgQueue unnamed(nullptr, 4);
    EXPECT_FALSE(unnamed.isOpen());
    EXPECT_EQ(m_Log.count(CRIT, "Assertion Failed Expression : pName != nullptr"), 1u);
    CNoExceptObj::clearErrMsgs();
}

TEST_F(CMsgQueueTest, LostMessageMarkerIsCreatedUnderTheRoot)
{
    const std::filesystem::path marker = m_Root / "/unpriv_shm/messages_lost";
    EXPECT_FALSE(std::filesystem::exists(marker));
    CLostMessagesMarker::notifyMessageLost();
    EXPECT_TRUE(std::filesystem::is_regular_file(marker));
    EXPECT_EQ(std::filesystem::file_size(marker), 0u);
    CLostMessagesMarker::notifyMessageLost();  // already there: still fine
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);

    // A folder that cannot hold the file.
    std::filesystem::remove(marker);
    std::filesystem::remove(marker.parent_path());
    std::ofstream(marker.parent_path()) << "not a folder";
    CLostMessagesMarker::notifyMessageLost();
    EXPECT_EQ(m_Log.count(ERROR, "CLostMessagesMarker: failed to create marker file " + std::to_string(ENOTDIR) + ")"),
              1u);
}

// The machine's count of message queues used up (fs.mqueue.queues_max) is
// another limit than the user's queue memory: the failure says which, so
// that the refusal at the start names the limit that was hit. A child of
// its own, in a queue namespace of its own whose count is set to none, and
// without the right to pass the count, meets it for sure.
TEST_F(CMsgQueueTest, AQueueRefusedForTheMachinesCountOfQueuesIsToldApart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "setting a queue namespace's count of queues needs root";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        if (::unshare(CLONE_NEWIPC) != 0)
            ::_exit(10);
        if (FILE* pFile = std::fopen("/proc/sys/fs/mqueue/queues_max", "w"))
        {
            std::fputs("0", pFile);
            if (std::fclose(pFile) != 0)
                ::_exit(11);
        }
        else
            ::_exit(11);
        // Root passes the count: drop the right to.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            ::_exit(12);
        data[CAP_TO_INDEX(CAP_SYS_RESOURCE)].effective &= ~CAP_TO_MASK(CAP_SYS_RESOURCE);
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(12);
        const bool bBefore = queueCountUsedUp();
        CMsgQueue queue("CountedOut", 10);
        ::_exit(bBefore ? 13 : queue.isOpen() ? 14 : !queueCountUsedUp() ? 15 : CProgramInstance::everyQueueOpen() ? 16 : 0);
    }
    int iStatus = 0;
    ASSERT_EQ(::waitpid(pid, &iStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(iStatus));
    EXPECT_EQ(WEXITSTATUS(iStatus), 0) << "10 no namespace, 11 no count set, 12 the right kept, 13 told before, 14 "
                                          "opened, 15 not told apart, 16 the start not refused";
}
}  // namespace msg_queue_test
