/*
 * Stores handlers in a table indexed by parameter id and runs the receive loop that looks them up.
 * Each entry's kind tells which of its two member pointers is set, so registration and
 * dispatchMessage() must agree on it. The loop ignores handler results and frees the payload
 * itself.
 */
#include "threads/ThreadQueueDispatch.h"

#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
CThreadQueueDispatch::CThreadQueueDispatch(EThreadXID eId, int iQueueDepth, int32_t i32Priority)
    : CThreadQueueBase(eId, iQueueDepth, i32Priority, CPU_ASSIGN_NONE)
{
}

CThreadQueueDispatch::CThreadQueueDispatch(EThreadXID eId, int iQueueDepth, int32_t i32Priority, int32_t i32Policy,
                                           EThreadCpuAssignment eCpu)
    : CThreadQueueBase(eId, iQueueDepth, i32Priority, i32Policy, 0, 0, eCpu)
{
}

void CThreadQueueDispatch::registerWithMsg(CParams::Enum eId, PfnWithMsg pfn)
{
    // Keeps the write inside the array; the registration is dropped without a log line.
    if (eId >= m_aDispatchTable.size())
        return;
    m_aDispatchTable[eId] = {HANDLER_WITH_MSG, nullptr, pfn};
}

void CThreadQueueDispatch::registerWithoutArg(CParams::Enum eId, PfnWithoutArg pfn)
{
    if (eId >= m_aDispatchTable.size())
        return;
    m_aDispatchTable[eId] = {HANDLER_WITHOUT_ARG, pfn, nullptr};
}

unsigned CThreadQueueDispatch::dispatchMessage(const CStdMsg& msg)
{
    const uint32_t u32Id = msg.id();
    if (u32Id < m_aDispatchTable.size())
    {
        // An id that was not registered still has HANDLER_NONE here, matches neither branch and
        // falls through to the error line.
        const SHandlerEntry& entry = m_aDispatchTable[u32Id];
        if (entry.eKind == HANDLER_WITHOUT_ARG && entry.pfnWithoutArg != nullptr)
            return (this->*entry.pfnWithoutArg)();
        if (entry.eKind == HANDLER_WITH_MSG && entry.pfnWithMsg != nullptr)
            return (this->*entry.pfnWithMsg)(msg);
    }
    ZEL_LOG(ERROR, "(%s): Attempt to dispatch a message where no handler was registered: %u (%s)", threadName(),
            u32Id, CThreadBaseData::getParamName(u32Id));
    return DISPATCH_NO_HANDLER;
}

void CThreadQueueDispatch::dispatchUntilTerminated(const char* pszReceiveError)
{
    CStdMsg msg;
    for (;;)
    {
        receiveNext(msg, pszReceiveError);
        if (msg.id() == TERMINATE_THREAD)
            break;
        dispatchMessage(msg);
        msg.freePayload();
    }
    // The break skips the free inside the loop, so the terminating message's payload is released
    // here.
    msg.freePayload();
}
}  // namespace Qor_Engine
