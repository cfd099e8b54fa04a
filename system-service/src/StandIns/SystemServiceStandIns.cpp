/*
 * Runs a queue thread that frees whatever it receives until told to terminate, and a parameter
 * handler that stores the value coming from the measurement program.
 */
#include "StandIns/SystemServiceStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
CQueueThreadStandIn::CQueueThreadStandIn(EThreadXID eId, int iQueueDepth, const char* pszWhat)
    : CThreadQueueBase(eId, iQueueDepth, 3), m_pszWhat(pszWhat)
{
}

CQueueThreadStandIn::~CQueueThreadStandIn()
{
    // Called here and not left to the base class, because _run belongs to this class and reads
    // m_pszWhat.
    terminate();
}

void CQueueThreadStandIn::_run()
{
    ZEL_LOG(INFO, "%s: stand-in, drops its messages", m_pszWhat);
    CStdMsg msg;
    for (;;)
    {
        receiveNext(msg);
        const bool bTerminate = msg.id() == TERMINATE_THREAD;
        if (!bTerminate)
            ZEL_LOG(DEBUG, "%s stand-in: dropped %s", m_pszWhat, CThreadBaseData::getParamName(msg.id()));
        // Also runs for the terminate message, so its payload is freed before the loop ends.
        msg.freePayload();
        if (bTerminate)
            return;
    }
}

CKeptInStepHandlerStandIn::CKeptInStepHandlerStandIn(CParams::Enum eId) : m_eId(eId)
{
    m_bMfCoreSync = true;
}

void CKeptInStepHandlerStandIn::handleMfCoreParam(CStdMsg& msg)
{
    ZEL_LOG(DEBUG, "%s: stand-in keeps the measurement program's value", CThreadBaseData::getParamName(msg.id()));
    ParamData.storeParam(msg);
}
}  // namespace Qor_Engine
