#include "threads/MsgQueue.h"

#include <atomic>

#include "RuntimeEnv.h"
#include "SanitizerQuirks.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Where a send and a receive of the same queue meet for the thread
// sanitizer (SanitizerQuirks.h): one address per queue name in the process.
const void* handOverToken([[maybe_unused]] const std::string& strName)
{
#ifdef ZEL_THREAD_SANITIZER
    static std::mutex s_Mutex;
    static auto* s_pTokens = new std::map<std::string, char>;
    const std::lock_guard<std::mutex> lock(s_Mutex);
    return &(*s_pTokens)[strName];
#else
    return nullptr;
#endif
}

// The host kernel's limit for the depth of a queue opened without
// CAP_SYS_RESOURCE. Deliberately the real /proc: a private root cannot change
// what the kernel allows. 10 is the kernel's own default.
long systemMaxQueueDepth()
{
    long lMax = 10;
    if (FILE* pFile = std::fopen("/proc/sys/fs/mqueue/msg_max", "r"))
    {
        if (std::fscanf(pFile, "%ld", &lMax) != 1 || lMax <= 0)
            lMax = 10;
        std::fclose(pFile);
    }
    return lMax;
}

// The least depth a fall-back for want of queue memory goes down to: below
// it a queue thread would lose messages in ordinary bursts.
constexpr long kLeastFallbackDepth = 10;
// The program's own user only: a message that another user takes out of a
// queue is lost to the program, a block of the audio recording with it, and
// one that another puts in is obeyed.
constexpr mode_t kQueueMode = 0600;

std::mutex g_FailedLock;
std::vector<std::string>& failedQueueList()
{
    static std::vector<std::string> aList;
    return aList;
}
// ENOSPC: the machine's count of queues (fs.mqueue.queues_max) was used up,
// a limit apart from the user's queue memory.
std::atomic<bool> g_bQueueCountUsedUp{false};

unsigned long long queueMemoryLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_MSGQUEUE, &limit) != 0)
        return 0;
    return static_cast<unsigned long long>(limit.rlim_cur);
}

timespec realtimeDeadline(std::chrono::milliseconds timeout)
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const long long llNs = static_cast<long long>(ts.tv_nsec) + (timeout.count() % 1000) * 1000000LL;
    ts.tv_sec += static_cast<time_t>(timeout.count() / 1000 + llNs / 1000000000LL);
    ts.tv_nsec = static_cast<long>(llNs % 1000000000LL);
    return ts;
}
}  // namespace

void CLostMessagesMarker::notifyMessageLost()
{
    const std::string strPath = RuntimeEnv::pathForCreate(m_pszPathname);
    // Readable and writable for all: the service programs run under different
    // users and each must be able to touch the file that another created.
    const int fd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "CLostMessagesMarker: failed to create marker file %d)", errno);
        return;
    }
    ::fchmod(fd, 0666);  // only the creator may; the others keep what is there
    ::close(fd);
}

CMsgQueue::CMsgQueue(const char* pName, int iDepth)
{
    m_Attr.mq_flags = 0;
    m_Attr.mq_maxmsg = iDepth;
    m_Attr.mq_msgsize = static_cast<long>(CStdMsg::SIZE);
    m_Attr.mq_curmsgs = 0;
    ZEL_ASSERT(pName != nullptr);
    if (pName == nullptr)
        return;  // stays closed: an empty name would address the prefix itself
    m_strName = RuntimeEnv::ipcName(pName);
    openOrCreate();
}

mqd_t openOrCreateQueue(const std::string& strName, mq_attr& attr, bool& bCreated)
{
    bCreated = false;
    mqd_t mqd = mq_open(strName.c_str(), O_RDWR | O_CLOEXEC);
    if (mqd != static_cast<mqd_t>(-1))
    {
        mq_attr existing{};
        if (mq_getattr(mqd, &existing) == 0 && existing.mq_msgsize == attr.mq_msgsize &&
            existing.mq_maxmsg == attr.mq_maxmsg)
        {
            // One made by an earlier version may be open to others.
            ::fchmod(mqd, kQueueMode);
            attr = existing;
            return mqd;
        }
        mq_close(mqd);
    }
    mq_unlink(strName.c_str());

    mq_attr wanted = attr;
    wanted.mq_flags = 0;
    wanted.mq_curmsgs = 0;
    mqd = mq_open(strName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kQueueMode, &wanted);
    if (mqd == static_cast<mqd_t>(-1) && errno == EINVAL)
    {
        const long lMax = systemMaxQueueDepth();
        errno = EINVAL;  // reading the limit may have changed it
        if (attr.mq_maxmsg > lMax)
        {
            wanted.mq_maxmsg = lMax;
            mqd = mq_open(strName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kQueueMode, &wanted);
            if (mqd != static_cast<mqd_t>(-1))
                ZEL_LOG(WARNING,
                        "Queue %s: depth %ld is above the system's limit, created with depth %ld "
                        "(see /proc/sys/fs/mqueue/msg_max)",
                        strName.c_str(), static_cast<long>(attr.mq_maxmsg), lMax);
        }
    }
    // EMFILE: the queue memory of the user (shared by every process of the
    // user) has no room for this depth; halve it while that is the reason.
    if (mqd == static_cast<mqd_t>(-1) && errno == EMFILE)
    {
        const long lAsked = wanted.mq_maxmsg;
        const long lLeast = std::min(lAsked, kLeastFallbackDepth);
        while (mqd == static_cast<mqd_t>(-1) && errno == EMFILE && wanted.mq_maxmsg > lLeast)
        {
            wanted.mq_maxmsg = std::max(wanted.mq_maxmsg / 2, lLeast);
            mqd = mq_open(strName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kQueueMode, &wanted);
        }
        if (mqd != static_cast<mqd_t>(-1))
            ZEL_LOG(WARNING,
                    "Queue %s: the user's message-queue memory (limit %llu bytes, ulimit -q) has no room for depth "
                    "%ld, created with depth %ld",
                    strName.c_str(), queueMemoryLimit(), lAsked, static_cast<long>(wanted.mq_maxmsg));
        else
            errno = EMFILE;
    }
    if (mqd == static_cast<mqd_t>(-1))
        return mqd;
    attr = wanted;
    bCreated = true;
    return mqd;
}

std::vector<std::string> failedQueues()
{
    std::lock_guard lock(g_FailedLock);
    return failedQueueList();
}

bool queueCountUsedUp()
{
    return g_bQueueCountUsedUp.load();
}

namespace
{
std::atomic<uint64_t> g_u64AskedQueueBytes{0};
}  // namespace

uint64_t askedQueueBytes()
{
    return g_u64AskedQueueBytes.load();
}

void CMsgQueue::openOrCreate()
{
    mq_attr attr = m_Attr;
    g_u64AskedQueueBytes += queueMemoryBytes(attr.mq_maxmsg, attr.mq_msgsize);
    bool bCreated = false;
    const mqd_t mqd = openOrCreateQueue(m_strName, attr, bCreated);
    if (mqd == static_cast<mqd_t>(-1))
    {
        const int iErr = errno;
        ZEL_LOG(CRIT, "Failed to create queue %s: err = %d - %s", m_strName.c_str(), iErr, std::strerror(iErr));
        setErrMsg(std::strerror(iErr));
        if (iErr == ENOSPC)
            g_bQueueCountUsedUp = true;
        std::lock_guard lock(g_FailedLock);
        failedQueueList().push_back(m_strName + ": " + std::strerror(iErr));
        return;
    }
    m_Mqd = mqd;
    m_Attr = attr;
    m_bOpen = true;
    m_bCreated = bCreated;
    if (!bCreated)
        flush();
}

CMsgQueue::~CMsgQueue()
{
    if (!m_bOpen)
        return;
    flush();
    mq_close(m_Mqd);
    if (m_bCreated)
        mq_unlink(m_strName.c_str());
    m_bOpen = false;
}

int CMsgQueue::send(const CStdMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    char acBuf[CStdMsg::SIZE];
    msg.storeWords(acBuf);
    handOver(handOverToken(m_strName));
    // An absolute time-out in the past: a full queue fails at once.
    return mq_timedsend(m_Mqd, acBuf, sizeof(acBuf), 0, &m_notimeout);
}

int CMsgQueue::sendWithin(const CStdMsg& msg, std::chrono::milliseconds timeout)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    char acBuf[CStdMsg::SIZE];
    msg.storeWords(acBuf);
    handOver(handOverToken(m_strName));
    const timespec deadline = realtimeDeadline(timeout);
    int iResult;
    do
        iResult = mq_timedsend(m_Mqd, acBuf, sizeof(acBuf), 0, &deadline);
    while (iResult != 0 && errno == EINTR);
    return iResult;
}

int CMsgQueue::receive(CStdMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    char acBuf[CStdMsg::SIZE];
    const ssize_t n = mq_receive(m_Mqd, acBuf, sizeof(acBuf), nullptr);
    if (n != static_cast<ssize_t>(sizeof(acBuf)))
        return -1;
    takeOver(handOverToken(m_strName));
    msg.loadWords(acBuf);
    return static_cast<int>(n);
}

int CMsgQueue::receiveNB(CStdMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    char acBuf[CStdMsg::SIZE];
    const ssize_t n = mq_timedreceive(m_Mqd, acBuf, sizeof(acBuf), nullptr, &m_notimeout);
    if (n != static_cast<ssize_t>(sizeof(acBuf)))
        return -1;
    takeOver(handOverToken(m_strName));
    msg.loadWords(acBuf);
    return static_cast<int>(n);
}

long CMsgQueue::getNumOfMsgs()
{
    long lDepth = 0;
    long lCount = 0;
    return getMsgsInfo(lDepth, lCount) == 0 ? lCount : 0;
}

int CMsgQueue::getMsgsInfo(long& lDepth, long& lCount)
{
    if (!m_bOpen)
        return -1;
    mq_attr attr{};
    if (mq_getattr(m_Mqd, &attr) != 0)
        return -1;
    lDepth = attr.mq_maxmsg;
    lCount = attr.mq_curmsgs;
    return 0;
}

void CMsgQueue::flush()
{
    if (!m_bOpen)
        return;
    CStdMsg msg;
    for (long i = 0; i < m_Attr.mq_maxmsg && receiveNB(msg) >= 0; ++i)
    {
    }
}

void takeOverQueueMessage(const std::string& strIpcName)
{
    takeOver(handOverToken(strIpcName));
}
}  // namespace Qor_Engine
