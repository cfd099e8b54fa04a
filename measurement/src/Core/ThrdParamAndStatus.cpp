/*
 * Runs the core thread: a fixed start-up sequence, then a loop that takes one message at a time
 * until told to terminate. The dispatch table filled by initDispatchTable is what the loop later
 * uses to find the handler for an id. Because handlers are called from this loop, one that blocks
 * holds up all messages queued behind it.
 */
#include "Core/ThrdParamAndStatus.h"

#include "Core/ClientIds.h"
#include "Core/CoreParamHandler.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/RunStatus/RestBeforeStop.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/ParamDispatchTable.h"
#include "threads/ThreadBaseData.h"

#include <cerrno>
#include <ctime>

namespace Qor_Engine
{
CThrdParamAndStatus::CThrdParamAndStatus()
    : CThreadQueueBase(MFCORE, CThreadBaseData::queueSetup(MFCORE).i32Depth,
                       CThreadBaseData::queueSetup(MFCORE).i32Priority, CPU_ASSIGN_NONE)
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
        // The announcement is a courtesy to each peer, so a failed send is not to be reported.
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
        // A refusal does not end the walk, so the remaining handlers are still registered.
        if (!p->registerObjectToDispatcher())
            ZEL_LOG(ERROR, "could not register parameter object at index %d to core dispatcher", iIndex);
    }
}

void CThrdParamAndStatus::_run()
{
    CZelLog::safe_printf("thread ParamAndStatus is running\n");
    sendCoreIsStarted();
    TaManager().checkContainer();
    ResultDataManager().init();
    initDispatchTable();
    LegacyParamManager().processLoad();
    LegacyParamManager().removeParamsFromDatabase();
    CGlobalStateInit::exec();
    PhantomPower().initAtStartup();
    MeasFunctionHandler.initAtStartup();

    for (;;)
    {
        CStdMsg msg;
        receiveNext(msg, "Core thread message queue receive error");
        // Checked before dispatch, so no handler sees this id; messages queued behind it are not
        // processed by this loop.
        if (msg.id() == TERMINATE_THREAD)
        {
            msg.freePayload();
            CZelLog::safe_printf("thread ParamAndStatus is terminating\n");
            return;
        }
        if (msg.id() == CORE_REST_BEFORE_STOP)
            CRestBeforeStop::handleRequest();
        else
            ParamDispatchTabObj.handleParam(msg, "MFCore");
        // The loop releases the payload once the handler has returned, so a handler that needs the
        // data longer has to copy it.
        msg.freePayload();
        // Called after every message except the terminating one, the rest request included, so a
        // pending silent stop is looked at again each time the state may have changed.
        CRestBeforeStop::onSilentStopAdvanced();
    }
}
}  // namespace Qor_Engine
