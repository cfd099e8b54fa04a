/*
 * Takes synchronisation requests from its own queue, one at a time, and runs them against the
 * shared mirror. A whole synchronisation that fails is queued again with a higher count; a
 * synchronous one reports its result through the links.
 */
#include "mirror/ThrdCtrlWorker.h"

#include "ZelLog.h"
#include "mirror/MirrorData.h"

namespace Qor_Engine
{
CThrdCtrlWorker::CThrdCtrlWorker(EThreadXID eId, CMirrorData& mirror)
    : CThreadQueueDispatch(eId, QUEUE_DEPTH, PRIORITY), m_Mirror(mirror)
{
    registerMessageHandlers();
}

CThrdCtrlWorker::~CThrdCtrlWorker()
{
    terminate();
}

void CThrdCtrlWorker::registerMessageHandlers()
{
    registerFn(CParams::KOLT_MIRROR_DATA_SYNC, &CThrdCtrlWorker::onMirrorDataSync);
    registerFn(CParams::KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, &CThrdCtrlWorker::onSynchronousMirrorDataSync);
}

void CThrdCtrlWorker::_run()
{
    dispatchUntilTerminated();
}

unsigned CThrdCtrlWorker::onMirrorDataSync(const CStdMsg& msg)
{
    // 0 means that the queries were answered, not that the mirror is valid: a refused value is not
    // tried again.
    if (m_Mirror.syncMirror(getThreadXID(), CMirrorData::SYNC_ALL) == 0)
        return 0;
    const uint32_t u32Try = msg.getUInt();
    // The count starts at 0, so tries 0 to 30 make 31.
    if (u32Try >= SYNC_RETRIES) {
        ZEL_LOG(WARNING, "mirror synchronisation: %u tries found ZelNonTA's answers missing; the control API waits "
                         "for its next start",
                SYNC_RETRIES + 1);
        return 0;
    }
    // Queuing again instead of looping lets messages already waiting have their turn.
    CStdMsg again(CParams::KOLT_MIRROR_DATA_SYNC, getThreadXID(), u32Try + 1);
    send(again);
    return 0;
}

unsigned CThrdCtrlWorker::onSynchronousMirrorDataSync()
{
    CZelLog::safe_printf("Remote Control Worker: synchronous mirror sync\n");
    const int iResult = m_Mirror.syncMirror(getThreadXID(), CMirrorData::SYNC_SYNCHRONOUS);
    // A failure, -1, arrives as 4294967295.
    m_Mirror.links().synchronousSyncDone(static_cast<uint32_t>(iResult));
    return 0;
}
}  // namespace Qor_Engine
