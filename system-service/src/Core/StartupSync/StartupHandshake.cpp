/*
 * Runs the start-up exchange with the measurement program, the displays, the network manager and
 * the root service. The measurement program's first CORE_IS_STARTED sets off the parameter
 * requests, closed by OS_CORE_IS_SYNCED; when that comes back, receiving from the displays is
 * opened. The root service's side runs independently of this: its first HOST_SERVICE_IS_STARTED
 * initialises the parameters in m_InitTable and then lets a held shutdown go.
 */
#include "Core/StartupSync/StartupHandshake.h"

#include "Core/ClientIds.h"
#include "Core/Display/DisplayLinks.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/ScreenFocus/InputControl.h"
#include "Core/Shutdown/ShutdownHandlers.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"

namespace Qor_Engine
{
// In this order: the chain, and so the registration, follows it.
CCoreStartedHandler CoreStartedHandler;
COsCoreSyncedHandler OsCoreSyncedHandler;
CMfCoreSyncedHandler MfCoreSyncedHandler;
CHostServiceStartedHandler HostServiceStartedHandler;
CWssIsStartedHandler WssIsStartedHandler;

void CCoreStartedHandler::handleMfCoreParam(CStdMsg& msg)
{
    // Only 0 is answered. A 1 gets no reply, so two sides cannot go on answering each other.
    if (msg.getUInt() == 0)
        sendToMfCore(CParams::CORE_IS_STARTED, 1u);
    // A restarted measurement program is answered, but the values it owns
    // were taken over already.
    if (!m_bParamsRequested)
        requestMfCoreParams();
}

void CCoreStartedHandler::requestMfCoreParams()
{
    m_bParamsRequested = true;
    for (uint32_t u32Id = 0; u32Id < CParams::ENUM_N; ++u32Id)
    {
        // An id without a handler gives nullptr and is skipped, so a handler has to be registered
        // by now for its value to be fetched.
        const CCoreParamHandler* pHandler = getDispatcherObj(u32Id);
        if (pHandler != nullptr && pHandler->isMfCoreSync())
            sendToMfCore(CParams::PARAM_REQUEST, u32Id);
    }
    sendToMfCore(CParams::OS_CORE_IS_SYNCED, 0u);
}

void CCoreStartedHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Any client id but the local one counts as remote. Sending is enabled first because the
    // answer goes out over that link.
    if (u32Client == CLIENT_ID_LOCAL_UI)
        UICtrl()->enableLocalSending();
    else
        UICtrl()->enableRemoteSending();
    sendToUi(eId, 1u, u32Client);
}

void CCoreStartedHandler::handleNwmRequest(CParams::Enum)
{
    sendToNwm(CParams::CORE_IS_STARTED, 1u);
    sendToRootService(CParams::COMM_CORE_IS_STARTED, 0u);
    sendToRootService(CParams::PARAM_REQUEST, static_cast<uint32_t>(CParams::WIFI_PERMANENTLY_DISABLED));
}

void COsCoreSyncedHandler::handleMfCoreParam(CStdMsg&)
{
    ZEL_LOG(INFO, "start-up synchronisation with the measurement program complete: displays open");
    // Receiving is on before the announcement, so a display that replies at once is heard.
    UICtrl()->enableReceiving();
    CStdMsg started = makeMsg(CParams::CORE_IS_STARTED, 0u, CLIENT_ALL);
    started.setSilentSendFailure();
    sendToAllUis(started);
    if (!OnboardingCompleteHandler.isCompleted())
        OnboardingCompleteHandler.openOnBoardingScreen();
}

bool CHostServiceStartedHandler::registerObjectToDispatcher()
{
    sendToRootService(CParams::PARAM_REQUEST, static_cast<uint32_t>(CParams::HOST_SERVICE_IS_STARTED));
    return registerMyParam(CParams::HOST_SERVICE_IS_STARTED);
}

void CHostServiceStartedHandler::handleMfCoreParam(CStdMsg& msg)
{
    if (msg.getUInt() != 0)
        return;
    sendToRootService(CParams::CORE_IS_STARTED, 1u);
    ZEL_LOG(INFO, "%s: Pavo core sent CORE_IS_STARTED to Root Service", __func__);
}

void CHostServiceStartedHandler::handleRootServiceParam(CStdMsg& msg)
{
    if (msg.getUInt() == 0)
    {
        CStdMsg announcement = makeMsg(CParams::HOST_SERVICE_IS_STARTED, 0u, msg.getClient());
        sendToMfCore(announcement);
        ZEL_LOG(INFO, "%s: Pavo core sent HOST_SERVICE_IS_STARTED to Root Service", __func__);
    }
    // Two announcements of 0 give two relays to the measurement program but one initialisation.
    if (m_bRootServiceUp)
        return;
    for (CParams::Enum eId : m_InitTable)
        if (CCoreParamHandler* pHandler = getDispatcherObj(eId))
            pHandler->initRootService();
    // Set after the loop, so another thread that reads true knows the initRootService calls have
    // returned.
    m_bRootServiceUp = true;
    ShutdownHandler.checkPending();
    FirmwareUpdateStatusNotify::rootServiceWasGoingUp();
    ZEL_LOG(INFO, "%s: Pavo core initialized upon receiving HOST_SERVICE_IS_STARTED from Root Service", __func__);
}

void CWssIsStartedHandler::handleUiParam(CStdMsg&)
{
    UICtrl()->enableRemoteSending();
}
}  // namespace Qor_Engine
