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
}  // namespace zeltest
