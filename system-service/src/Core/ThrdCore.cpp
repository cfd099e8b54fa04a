/*
 * Brings the core up in a fixed order and then handles its queue one message at a time until the
 * terminate message arrives. The announcement to the other programs comes after the set-up, when
 * their requests can be handled.
 */
#include "Core/ThrdCore.h"

#include "Core/CoreParamHandler.h"
#include "Core/Display/DisplayManager.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"

#include <utility>

namespace Qor_Engine
{
CThrdCore::CThrdCore(std::vector<std::function<void()>> aStartSteps)
    : CThreadQueueBase(OSCORE, QUEUE_DEPTH, PRIORITY), m_aStartSteps(std::move(aStartSteps))
{
}

CThrdCore::~CThrdCore()
{
    // The thread runs this class's _run() and uses its members, so it must have ended before they
    // are destroyed.
    terminate();
}

void CThrdCore::sendCoreIsStarted()
{
    CStdMsg toMfCore = CCoreParamHandler::makeMsg(CParams::CORE_IS_STARTED, 0u, CCoreParamHandler::CLIENT_ALL);
    toMfCore.setSilentSendFailure();
    ICommQSMfCoreCtl()->send(toMfCore);
    CStdMsg toNwm = CCoreParamHandler::makeMsg(CParams::CORE_IS_STARTED, 1u, CCoreParamHandler::CLIENT_ALL);
    toNwm.setSilentSendFailure();
    ICommQSNWMCtrl()->send(toNwm);
}

void CThrdCore::_run()
{
    // No message can reach a handler before every handler is registered.
    CCoreParamHandler::initDispatchTable();
    ScreenFocusSelectManagerOs.initScreen();
    FirmwareUpdateStatusNotify::doInitialSetup();
    // The display always starts lit.
    DisplayManager.unlockDisplay();
    for (const std::function<void()>& step : m_aStartSteps)
        step();
    sendCoreIsStarted();
    CStdMsg msg;
    for (;;)
    {
        receiveNext(msg, "Core thread message queue receive error");
        // Taken before the dispatch, because the handler gets the message by reference and may
        // change it. The terminate message is not dispatched, but its payload is freed like the
        // others.
        const bool bTerminate = msg.id() == TERMINATE_THREAD;
        if (!bTerminate)
            CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
        if (bTerminate)
            break;
    }
}
}  // namespace Qor_Engine
