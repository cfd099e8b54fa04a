#include "QueueQuotaGate.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <mqueue.h>
#include <optional>
#include <cstdlib>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace queue_quota_gate_test
{

using namespace zeltest;

namespace
{
// Another test process of the user, holding slot k until it is killed.
class CSlotHolder
{
public:
    explicit CSlotHolder(std::size_t k)
    {
        int aiPipe[2];
        if (::pipe(aiPipe) != 0)
            return;
        const std::string strPath = queueQuotaSlotPath(k);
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

// TMPDIR, where the slots' lock files lie, set for the scope.
class CPrivateTmpdir
{
public:
    explicit CPrivateTmpdir(const std::string& strPath)
    {
        if (const char* psz = std::getenv("TMPDIR"); psz != nullptr)
            m_strOld = psz;
        ::setenv("TMPDIR", strPath.c_str(), 1);
    }
    ~CPrivateTmpdir()
    {
        if (m_strOld)
            ::setenv("TMPDIR", m_strOld->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    CPrivateTmpdir(const CPrivateTmpdir&) = delete;
    CPrivateTmpdir& operator=(const CPrivateTmpdir&) = delete;

private:
    std::optional<std::string> m_strOld;
};

// The holder's process id in the lock file of slot k.
std::string holderOf(std::size_t k)
{
    std::string str;
    std::ifstream(queueQuotaSlotPath(k)) >> str;
    return str;
}
}  // namespace

// With every slot held by others, a test waits in vain and says so; the slot
// that comes free is the one it takes, and where slots are users of their
// own, the process goes on as that slot's user.
TEST(QueueQuotaSlot, ATestThatDoesNotGetItsTurnFailsSayingSoAndGetsTheSlotThatComesFree)
{
    if (holdsQueueQuotaSlot())
        GTEST_SKIP() << "an earlier test of this process holds a slot";
    // Slots of a folder of the test's own: holding them all holds up no
    // other test process.
    const CTempRoot folder;
    const CPrivateTmpdir tmpdir(folder.path().string());
    const std::size_t nSlots = queueQuotaSlotCount();
    ASSERT_GE(nSlots, 1u);
    std::vector<std::unique_ptr<CSlotHolder>> others;
    for (std::size_t k = 0; k < nSlots; ++k)
    {
        others.push_back(std::make_unique<CSlotHolder>(k));
        ASSERT_TRUE(others.back()->holding()) << queueQuotaSlotPath(k);
    }

    std::string strWhy;
    EXPECT_FALSE(holdQueueQuotaSlot(std::chrono::milliseconds(50), &strWhy));
    EXPECT_NE(strWhy.find("other test processes have held every queue-quota slot"), std::string::npos) << strWhy;
    EXPECT_FALSE(holdsQueueQuotaSlot());

    const std::size_t kFree = nSlots - 1;
    const uid_t uidBefore = ::getuid();
    others[kFree]->release();
    EXPECT_TRUE(holdQueueQuotaSlot(std::chrono::seconds(10), &strWhy)) << strWhy;
    EXPECT_TRUE(holdsQueueQuotaSlot());
    EXPECT_EQ(holderOf(kFree), std::to_string(::getpid()));
    EXPECT_EQ(queueQuotaUser(), nSlots > 1 ? queueQuotaSlotUser(kFree) : uidBefore);
    EXPECT_EQ(::getuid(), uidBefore) << "the process keeps its own user";
}

// No test has to ask: opening a queue takes a slot on the way.
TEST(QueueQuotaSlot, OpeningAQueueTakesASlotFirst)
{
    if (holdsQueueQuotaSlot())
        GTEST_SKIP() << "an earlier test of this process holds a slot";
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

extern "C" mqd_t __real_mq_open(const char* pszName, int iFlags, ...);

// Slots that are users of their own each get the whole quota: a test
// process's queues are not charged to the user it runs as, so beside a
// process of that user that holds more than half the quota, it still gets
// as much again.
TEST(QueueQuotaSlot, TwoSlotsTogetherHoldMoreQueueMemoryThanOneUserMay)
{
    if (queueQuotaSlotCount() < 2)
        GTEST_SKIP() << "this run may not change its user: its test processes share one slot";
    if (holdsQueueQuotaSlot())
        GTEST_SKIP() << "an earlier test of this process holds a slot";
    std::string strWhy;
    ASSERT_TRUE(holdQueueQuotaSlot(std::chrono::seconds(30), &strWhy)) << strWhy;
    const uid_t uidSlot = queueQuotaUser();
    ASSERT_NE(uidSlot, ::getuid());
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_MSGQUEUE, &limit), 0);
    mq_attr attr{};
    attr.mq_maxmsg = 10;
    attr.mq_msgsize = 8192;
    // Three fifths of the limit each.
    const auto nQueues = static_cast<int>(limit.rlim_cur * 3 / 5 / (10 * 8192)) + 1;
    auto openQueues = [&](const std::string& strTag, bool bThroughGate) {
        std::vector<mqd_t> aQueues;
        for (int i = 0; i < nQueues; ++i)
        {
            const std::string strName = Qor_Engine::RuntimeEnv::ipcName("zelGate" + strTag + std::to_string(i));
            const int iFlags = O_RDWR | O_CREAT | O_CLOEXEC;
            const mqd_t mqd = bThroughGate ? ::mq_open(strName.c_str(), iFlags, 0600, &attr)
                                           : __real_mq_open(strName.c_str(), iFlags, 0600, &attr);
            ::mq_unlink(strName.c_str());  // the memory stays charged while open
            if (mqd == static_cast<mqd_t>(-1))
                break;
            aQueues.push_back(mqd);
        }
        return aQueues;
    };
    int aiPipe[2];
    ASSERT_EQ(::pipe(aiPipe), 0);
    int aiDone[2];
    ASSERT_EQ(::pipe(aiDone), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        // A process of another user that knows nothing of slots, holding
        // its queues while the test opens its own.
        ::close(aiPipe[0]);
        ::close(aiDone[1]);
        const bool bOtherUser = chargeToUser(uidSlot + 1000) == 0;
        const std::size_t nOpen = bOtherUser ? openQueues("B", false).size() : 0;
        const char c = static_cast<char>(nOpen);
        (void)!::write(aiPipe[1], &c, 1);
        char cDone = 0;
        (void)!::read(aiDone[0], &cDone, 1);
        ::_exit(0);
    }
    ::close(aiPipe[1]);
    ::close(aiDone[0]);
    char c = 0;
    ASSERT_EQ(::read(aiPipe[0], &c, 1), 1);
    // The same user as the other process, save for the slot.
    const uid_t uidOwn = ::getuid();
    ASSERT_EQ(chargeToUser(uidSlot + 1000), 0);
    const std::vector<mqd_t> aMine = openQueues("A", true);
    EXPECT_EQ(chargeToUser(uidOwn), 0);
    EXPECT_EQ(static_cast<int>(c), nQueues) << "the other process";
    EXPECT_EQ(static_cast<int>(aMine.size()), nQueues) << "this process, beside the other";
    for (mqd_t mqd : aMine)
        ::mq_close(mqd);
    ::close(aiDone[1]);
    ::close(aiPipe[0]);
    ::waitpid(pid, nullptr, 0);
}
}  // namespace queue_quota_gate_test
