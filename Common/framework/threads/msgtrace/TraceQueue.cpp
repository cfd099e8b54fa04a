#include "threads/msgtrace/TraceQueue.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/MsgQueue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace Qor_Engine
{
std::string CTraceQueue::createQueueName(const char* pszName)
{
    if (pszName == nullptr)
    {
        ZEL_ASSERT(false, "pName != nullptr");
        return std::string();
    }
    return RuntimeEnv::ipcName(std::string("/") + pszName);
}

CTraceQueue::CTraceQueue(const char* pszName, int iDepth) : m_strName(createQueueName(pszName)), m_iDepth(iDepth)
{
    if (!m_strName.empty())
        openOrCreate();
}

void CTraceQueue::openOrCreate()
{
    mq_attr attr{};
    attr.mq_maxmsg = m_iDepth;
    attr.mq_msgsize = static_cast<long>(CTraceMsg::SIZE);
    bool bCreated = false;
    const mqd_t mqd = openOrCreateQueue(m_strName, attr, bCreated);
    if (mqd == static_cast<mqd_t>(-1))
    {
        const int iErr = errno;
        ZEL_LOG(ERROR, "Failed to create message tracing input queue %s: err = %d - %s", m_strName.c_str(), iErr,
                std::strerror(iErr));
        setErrMsg(std::strerror(iErr));
        return;
    }
    m_Mqd = mqd;
    m_bOpen = true;
    m_bCreated = bCreated;
    if (!bCreated)
        flush();
}

CTraceQueue::~CTraceQueue()
{
    if (!m_bOpen)
        return;
    if (m_bCreated)
        flush();
    mq_close(m_Mqd);
    if (m_bCreated)
        mq_unlink(m_strName.c_str());
    m_bOpen = false;
}

int CTraceQueue::send(const CTraceMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    // An absolute time-out in the past: a full queue fails at once.
    return mq_timedsend(m_Mqd, reinterpret_cast<const char*>(&msg), sizeof(msg), 0, &m_notimeout);
}

int CTraceQueue::receive(CTraceMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    const ssize_t n = mq_receive(m_Mqd, reinterpret_cast<char*>(&msg), sizeof(msg), nullptr);
    return n == static_cast<ssize_t>(sizeof(msg)) ? static_cast<int>(n) : -1;
}

int CTraceQueue::receiveNB(CTraceMsg& msg)
{
    if (!m_bOpen)
    {
        errno = EBADF;
        return -1;
    }
    const ssize_t n = mq_timedreceive(m_Mqd, reinterpret_cast<char*>(&msg), sizeof(msg), nullptr, &m_notimeout);
    return n == static_cast<ssize_t>(sizeof(msg)) ? static_cast<int>(n) : -1;
}

long CTraceQueue::getNumOfMsgs()
{
    long lCapacity = 0;
    long lCurrent = 0;
    return getMsgsInfo(lCapacity, lCurrent) == 0 ? lCurrent : 0;
}

int CTraceQueue::getMsgsInfo(long& lCapacity, long& lCurrent)
{
    mq_attr attr{};
    if (!m_bOpen || mq_getattr(m_Mqd, &attr) != 0)
        return -1;
    lCapacity = attr.mq_maxmsg;
    lCurrent = attr.mq_curmsgs;
    return 0;
}

void CTraceQueue::flush()
{
    CTraceMsg msg;
    for (int i = 0; i < m_iDepth; ++i)
        if (receiveNB(msg) < 0)
            break;
}
}  // namespace Qor_Engine
