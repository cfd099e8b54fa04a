#include "QueueQuotaGate.h"
#include "RuntimeEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mqueue.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zeltest;

namespace
{
// Another test process of the user, holding the slot until it is killed.
class CSlotHolder
{
public:
    CSlotHolder()
    {
        int aiPipe[2];
        if (::pipe(aiPipe) != 0)
            return;
        const std::string strPath = queueQuotaSlotPath();
        m_Pid = ::fork();
        if (m_Pid == 0)
        {
            const int iFd = ::open(strPath.c_str(), O_RDWR | O_CREAT, 0666);
            if (iFd < 0 || ::flock(iFd, LOCK_EX) != 0)
                ::_exit(1);
            const char c = 'h';
            (void)!::write(aiPipe[1], &c, 1);
            for (;;)
                ::pause();
        }
        ::close(aiPipe[1]);
        char c = 0;
        m_bHolding = m_Pid > 0 && ::read(aiPipe[0], &c, 1) == 1;
        ::close(aiPipe[0]);
    }
    ~CSlotHolder() { release(); }
    CSlotHolder(const CSlotHolder&) = delete;
    CSlotHolder& operator=(const CSlotHolder&) = delete;

    bool holding() const { return m_bHolding; }
    void release()
    {
        if (m_Pid > 0)
        {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
            m_Pid = -1;
        }
    }

private:
    pid_t m_Pid = -1;
    bool m_bHolding = false;
};
}  // namespace

TEST(QueueQuotaSlot, ATestThatDoesNotGetItsTurnFailsSayingSoAndGetsItOnceFree)
{
    if (queueSlotTestsSkip())
        GTEST_SKIP() << "this build has no queue-quota slot: its queue tests skip";
    if (holdsQueueQuotaSlot())
        GTEST_SKIP() << "an earlier test of this process holds the slot";
    CSlotHolder other;
    ASSERT_TRUE(other.holding());

    std::string strWhy;
    EXPECT_FALSE(holdQueueQuotaSlot(std::chrono::milliseconds(50), &strWhy));
    EXPECT_NE(strWhy.find("another test process has held the queue-quota slot"), std::string::npos) << strWhy;
    EXPECT_FALSE(holdsQueueQuotaSlot());

    other.release();
    EXPECT_TRUE(holdQueueQuotaSlot(std::chrono::seconds(10), &strWhy)) << strWhy;
    EXPECT_TRUE(holdsQueueQuotaSlot());
}

// No test has to ask: opening a queue takes the slot on the way.
TEST(QueueQuotaSlot, OpeningAQueueTakesTheSlotFirst)
{
    if (queueSlotTestsSkip())
        GTEST_SKIP() << "this build has no queue-quota slot: its queue tests skip";
    if (holdsQueueQuotaSlot())
        GTEST_SKIP() << "an earlier test of this process holds the slot";
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName("zelGateTest" + std::to_string(::getpid()));
    mq_attr attr{};
    attr.mq_maxmsg = 1;
    attr.mq_msgsize = 8;
    const mqd_t mqd = ::mq_open(strName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600, &attr);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1));
    ::mq_close(mqd);
    ::mq_unlink(strName.c_str());
    EXPECT_TRUE(holdsQueueQuotaSlot());
}

// Where queue tests skip, a test process that opens a queue says why and
// ends with the skip code, before the queue exists; elsewhere it goes on.
TEST(QueueQuotaSlot, WhereQueueTestsSkipOpeningAQueueEndsTheProcessAsSkipped)
{
    int aiPipe[2];
    ASSERT_EQ(::pipe(aiPipe), 0);
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName("zelSkipTest" + std::to_string(::getpid()));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        ::dup2(aiPipe[1], STDERR_FILENO);
        if (!queueSlotTestsSkip())
            ::_exit(0);  // the real open would wait for the slot here
        mq_attr attr{};
        attr.mq_maxmsg = 1;
        attr.mq_msgsize = 8;
        const mqd_t mqd = ::mq_open(strName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600, &attr);
        ::_exit(mqd == static_cast<mqd_t>(-1) ? 2 : 3);
    }
    ::close(aiPipe[1]);
    std::string strErr;
    char ac[256];
    for (ssize_t n; (n = ::read(aiPipe[0], ac, sizeof(ac))) > 0;)
        strErr.append(ac, static_cast<std::size_t>(n));
    ::close(aiPipe[0]);
    int iStatus = 0;
    ASSERT_EQ(::waitpid(pid, &iStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(iStatus));
    if (!queueSlotTestsSkip())
    {
        EXPECT_EQ(WEXITSTATUS(iStatus), 0);
        return;
    }
    EXPECT_EQ(WEXITSTATUS(iStatus), QUEUE_SLOT_SKIP_CODE);
    EXPECT_EQ(strErr, "skipped in the sanitizer build: this test opens the message queue " + strName +
                          "; tests that need the queue-quota slot run one at a time, in the plain build only\n");
    EXPECT_EQ(::mq_unlink(strName.c_str()), -1) << "the queue was made";
}
