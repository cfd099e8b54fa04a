#pragma once
// Why a test finds no message queue where its program should have one. The
// queue memory of POSIX message queues (RLIMIT_MSGQUEUE) is counted per user
// across every process of the user; when other test processes or programs
// have used it up, no queue can be created and the threads run without
// theirs. A test that needs a queue asks here first, so that its failure
// says so instead of showing only what did not arrive.

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mqueue.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
// Empty when the queue exists under the process's IPC prefix; else a
// sentence for the failure message. pszQueue is the thread table's queue
// name (a leading "/" is allowed), lDepth the depth its owner asks for.
inline std::string queueMissing(const char* pszQueue, long lDepth)
{
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName(pszQueue);
    const mqd_t mqd = ::mq_open(strName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (mqd != static_cast<mqd_t>(-1))
    {
        ::mq_close(mqd);
        return {};
    }
    const int iMissing = errno;
    std::string str = "the message queue " + strName + " cannot be opened (" + std::strerror(iMissing) + "); ";

    // Can a queue of that size be created now?
    const std::string strProbe = Qor_Engine::RuntimeEnv::ipcName("zelQueueProbe" + std::to_string(::getpid()));
    mq_attr attr{};
    attr.mq_maxmsg = lDepth > 0 ? lDepth : 1;
    attr.mq_msgsize = 24;
    const mqd_t probe = ::mq_open(strProbe.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600, &attr);
    if (probe != static_cast<mqd_t>(-1))
    {
        ::mq_close(probe);
        ::mq_unlink(strProbe.c_str());
        return str + "a queue of its size can be created now, so the thread that owns it did not create it (see its log)";
    }
    const int iProbe = errno;
    rlimit limit{};
    ::getrlimit(RLIMIT_MSGQUEUE, &limit);
    return str + "no queue of its size can be created either (" + std::strerror(iProbe) +
           "): the message-queue memory of the user (RLIMIT_MSGQUEUE, " + std::to_string(limit.rlim_cur) +
           " bytes, shared by every process of the user) is used up; run the test again when fewer tests or "
           "programs hold queues";
}

// About the bytes of the user's queue memory that other processes hold now
// (never less than they hold): the limit less the room that probe queues
// find. A test that gives a program a limit of its own adds this to what it
// means the program to have.
inline unsigned long long queueMemoryInUse()
{
    constexpr long kDepth = 8;  // below a stock machine's msg_max of 10
    constexpr long kMsgSize = 1024;
    constexpr unsigned long long kProbeBytes = kDepth * (kMsgSize + 12 * sizeof(void*));
    rlimit limit{};
    ::getrlimit(RLIMIT_MSGQUEUE, &limit);
    std::vector<std::string> astrProbes;
    for (int i = 0; i < 200; ++i)
    {
        const std::string strProbe = Qor_Engine::RuntimeEnv::ipcName("zelRoomProbe" + std::to_string(::getpid()) +
                                                                     "_" + std::to_string(i));
        mq_attr attr{};
        attr.mq_maxmsg = kDepth;
        attr.mq_msgsize = kMsgSize;
        const mqd_t probe = ::mq_open(strProbe.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600, &attr);
        if (probe == static_cast<mqd_t>(-1))
            break;
        ::mq_close(probe);
        astrProbes.push_back(strProbe);
    }
    for (const std::string& strProbe : astrProbes)
        ::mq_unlink(strProbe.c_str());
    const unsigned long long u64Room = astrProbes.size() * kProbeBytes;
    return limit.rlim_cur > u64Room ? limit.rlim_cur - u64Room : 0;
}
}  // namespace zeltest
