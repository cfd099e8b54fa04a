/*
 * Runs placeholder threads that either drain a queue or sleep until cancelled, and controllers
 * that create, start and terminate them in set orders. A message sent to a link goes first to the
 * observer, if one is set, and is otherwise logged and refused; its payload is freed on both
 * paths. The observer is shared by all links and guarded by one mutex. A controller must get its
 * threads through setThreads before its other calls have any effect.
 */
#include "StandIns/StandInThreads.h"

#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unistd.h>

namespace Qor_Engine::StandIn
{
namespace
{
std::mutex g_ObserverLock;
FObserver g_fObserver;
}  // namespace

void setObserver(FObserver fObserver)
{
    std::lock_guard lock(g_ObserverLock);
    g_fObserver = std::move(fObserver);
}

bool notifyObserver(EThreadXID eTo, const CStdMsg& msg)
{
    std::lock_guard lock(g_ObserverLock);
    if (!g_fObserver)
        return false;
    g_fObserver(eTo, msg);
    return true;
}
}  // namespace Qor_Engine::StandIn

namespace Qor_Engine
{
namespace
{
CThreadBaseData::SQueueSetup setupOf(EThreadXID eId)
{
    return CThreadBaseData::queueSetup(eId);
}

constexpr int32_t kLinkPriority = 3;  // every socket-pair thread runs at RR 3

// Blocks until the thread is cancelled: pause() is a cancellation point, and
// the program's stop signals are blocked in every thread, so nothing else
// wakes it for long.
[[noreturn]] void waitForCancellation()
{
    for (;;)
        ::pause();
}
}  // namespace

CStandInQueueThread::CStandInQueueThread(EThreadXID eId)
    : CThreadQueueBase(eId, setupOf(eId).i32Depth, setupOf(eId).i32Priority, setupOf(eId).eCpu)
{
}

void CStandInQueueThread::_run()
{
    for (;;)
    {
        CStdMsg msg;
        receiveNext(msg);
        // The terminate message ends the loop here and never reaches handle(), so a subclass that
        // overrides handle() cannot block the stop.
        if (msg.id() == TERMINATE_THREAD)
        {
            ZEL_LOG(DEBUG, "%s stand-in: leaves on TERMINATE_THREAD", threadName());
            return;
        }
        handle(msg);
    }
}

void CStandInQueueThread::handle(CStdMsg& msg)
{
    ZEL_LOG(DEBUG, "%s stand-in: dropped %s from %s", threadName(), paramNameOf(msg.id()),
            threadNameOf(msg.source()));
    msg.freePayload();
}

CStandInLink::CStandInLink(EThreadXID eId) : CThreadCommBase(eId, kLinkPriority, POLICY_RR) {}

int CStandInLink::send(CStdMsg& msg)
{
    // The observer sees the message before its payload is freed, so it must read or copy the
    // payload during the call.
    if (StandIn::notifyObserver(getThreadXID(), msg))
    {
        msg.freePayload();
        return 0;
    }
    // Once per link at NOTICE: the link is missing by design until its
    // socket pair lands, which is no fault of the sender.
    const bool bFirst = !m_bDropLogged.exchange(true);
    ZEL_LOG(bFirst ? NOTICE : DEBUG, "%s stand-in: no link to the peer yet, %s from %s is dropped", threadName(),
            paramNameOf(msg.id()), threadNameOf(msg.source()));
    msg.freePayload();
    return -1;
}

void CStandInLink::_run()
{
    waitForCancellation();
}

// Only the pointer pszName is stored, so the string must outlive the thread.
CStandInEventThread::CStandInEventThread(EThreadXID eId, int32_t i32Priority, int32_t i32Policy,
                                         const char* pszName)
    : CThreadBase(eId, i32Priority, i32Policy), m_pszName(pszName)
{
}

const char* CStandInEventThread::threadName() const
{
    return m_pszName != nullptr ? m_pszName : CThreadBase::threadName();
}

void CStandInEventThread::_run()
{
    waitForCancellation();
}

void CStandInController::setThreads(std::initializer_list<CThreadBase*> threads,
                                    std::initializer_list<uint8_t> startOrder,
                                    std::initializer_list<uint8_t> terminateOrder)
{
    ZEL_ASSERT(threads.size() <= MAX_THREADS && startOrder.size() == threads.size() &&
               terminateOrder.size() == threads.size());
    // The smallest size wins, so no copy below reads past a list or writes past the arrays. Each
    // order entry must be an index below this count, because start() and terminate() use it
    // unchecked.
    m_u32Count = std::min({threads.size(), startOrder.size(), terminateOrder.size(), MAX_THREADS});
    std::copy_n(threads.begin(), m_u32Count, m_apThreads.begin());
    std::copy_n(startOrder.begin(), m_u32Count, m_au8StartOrder.begin());
    std::copy_n(terminateOrder.begin(), m_u32Count, m_au8TerminateOrder.begin());
}

// A failure does not stop the loop: results 0, 5, 7 still create all three threads and return 5,
// the first error.
int CStandInController::createThread()
{
    int iFirstError = 0;
    for (std::size_t i = 0; i < m_u32Count; ++i)
    {
        const int iResult = m_apThreads[i]->createThread();
        if (iFirstError == 0)
            iFirstError = iResult;
    }
    return iFirstError;
}

void CStandInController::start()
{
    for (std::size_t i = 0; i < m_u32Count; ++i)
        m_apThreads[m_au8StartOrder[i]]->start();
}

int CStandInController::terminate()
{
    int iFirstError = 0;
    for (std::size_t i = 0; i < m_u32Count; ++i)
    {
        const int iResult = m_apThreads[m_au8TerminateOrder[i]]->terminate();
        if (iFirstError == 0)
            iFirstError = iResult;
    }
    return iFirstError;
}

CStandInLinkController::CStandInLinkController(EThreadXID eId) : m_Link(eId)
{
    // Runs in the constructor body, when m_Link is already built; the base keeps only its address.
    setThreads({&m_Link}, {0}, {0});
}

}  // namespace Qor_Engine
