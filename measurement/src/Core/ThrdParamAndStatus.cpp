#include "Core/ThrdParamAndStatus.h"

#include "Core/ClientIds.h"
#include "Core/CoreParamHandler.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ThreadAccessors.h"
#include "ParamDispatchTable.h"
#include "StandIns/CoreCollaboratorStandIns.h"
#include "StandIns/RecordingAcousticsStandIns.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

#include <cerrno>
#include <ctime>

namespace Qor_Engine
{
CThrdParamAndStatus::CThrdParamAndStatus()
    : CThreadQueueBase(MFCORE, CThreadBaseData::m_MfQueueSetupTable[MFCORE].i32Depth,
                       CThreadBaseData::m_MfQueueSetupTable[MFCORE].i32Priority, CPU_ASSIGN_NONE)
{
}

bool CThrdParamAndStatus::isMsgFromLocalUi(const CStdMsg& msg)
{
    return msg.source() == LOCALUI;
}

void CThrdParamAndStatus::sendCoreIsStarted()
{
    const auto send = [](CThreadCommBase* pTarget, uint32_t u32Client) {
        CStdMsg msg(CParams::CORE_IS_STARTED, MFCORE, 0u);
        msg.setClient(u32Client);
        msg.setSilentSendFailure();
        pTarget->send(msg);
    };
    send(ICommQSPavoCoreCtrl(), CLIENT_ID_ALL_UIS);
    send(ICommQSARCtlCtrl(), CLIENT_ID_NONE);
    send(ICommQSPostProcedures(), CLIENT_ID_POST_PROC);
}

void CThrdParamAndStatus::initDispatchTable()
{
    int iIndex = 0;
    for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj(), ++iIndex)
    {
        if (!p->registerObjectToDispatcher())
            ZEL_LOG(ERROR, "could not register parameter object at index %d to core dispatcher", iIndex);
    }
}

void CThrdParamAndStatus::_run()
{
    CZelLog::safe_printf("thread ParamAndStatus is running\n");
    sendCoreIsStarted();
    CTaManager::checkContainer();
    ResultDataManager.init();
    initDispatchTable();
    LegacyParamManager.processLoad();
    LegacyParamManager.removeParamsFromDatabase();
    CGlobalStateInit::exec();
    CPhantomPower::initAtStartup();
    MeasFunctionHandler.initAtStartup();

    bool bReceiveFailing = false;
    for (;;)
    {
        CStdMsg msg;
        if (m_MsgQueue.receive(msg) <= 0)
        {
            if (errno == EINTR)
                continue;
            // A queue that failed to open fails at once, every time: a thread
            // of this priority must not spin on it, nor flood the journal.
            ZEL_LOG(bReceiveFailing ? DEBUG : ERROR, "Core thread message queue receive error");
            bReceiveFailing = true;
            const timespec retry = {0, 100 * 1000 * 1000};
            nanosleep(&retry, nullptr);
            continue;
        }
        bReceiveFailing = false;
        if (msg.id() == TERMINATE_THREAD)
        {
            msg.freePayload();
            CZelLog::safe_printf("thread ParamAndStatus is terminating\n");
            return;
        }
        ParamDispatchTabObj.handleParam(msg, "MFCore");
        msg.freePayload();
    }
}
}  // namespace Qor_Engine
