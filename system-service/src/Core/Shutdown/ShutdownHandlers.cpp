#include "Core/Shutdown/ShutdownHandlers.h"

#include "Core/ClientIds.h"
#include "Core/Display/DisplayManager.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ScreenFocus/InputControl.h"
#include "Core/StartupSync/StartupHandshake.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <sys/stat.h>

namespace Qor_Engine
{
// In this order.
CShutdownRequestHandler ShutdownRequestHandler;
CUIShutdownHandler UIShutdownHandler;
CShutdownHandler ShutdownHandler;
CProgramLostShutdownHandler ProgramLostShutdownHandler;
CPowerKeyPressedHandler PowerKeyPressedHandler;
CRSvcNotifyBacklightLockUnlockHandler RSvcNotifyBacklightLockUnlockHandler;
CPowerSaveSleepHandler PowerSaveSleepHandler;

namespace
{
constexpr char kShutdownTrigger[] = "/media/SdCard1/ShutdownTrigger";

const char* actionText(uint32_t u32Action)
{
    return u32Action < CShutDownAction::ENUM_N ? CShutDownAction::m_pi8ReportTextTable[u32Action] : "?";
}

CShutDownAction::Enum actionOf(const CStdMsg& msg)
{
    return static_cast<CShutDownAction::Enum>(msg.getUInt());
}

// DISPLAY_BACKLIGHT_ON to the local system display and the measurement program.
void sendBacklightOn(uint32_t u32Value)
{
    CCoreParamHandler::sendToUi(CParams::DISPLAY_BACKLIGHT_ON, u32Value, CLIENT_ID_LOCAL_UI);
    CCoreParamHandler::sendToMfCore(CParams::DISPLAY_BACKLIGHT_ON, u32Value, CLIENT_ID_LOCAL_UI);
}
}  // namespace

void CShutdownRequestHandler::relay(CStdMsg& msg)
{
    if (InputControlStatusHandler.isOnMf())
        InputControlStatusHandler.set(CInputControlStatus::OS);
    sendToAllUis(msg);
}

bool CUIShutdownHandler::isTestTriggerExisting()
{
    struct stat st{};
    return ::stat(RuntimeEnv::path(kShutdownTrigger).c_str(), &st) == 0;
}

bool CUIShutdownHandler::registerObjectToDispatcher()
{
    if (isTestTriggerExisting())
        requestShutdownOnMfCore(CShutDownAction::SHUT_DOWN);
    return registerMyParam(CParams::SYSTEM_SHUT_DOWN);
}

bool CUIShutdownHandler::isShutdownAllowed() const
{
    return !CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING) &&
           !CGlobalStateA::isStateActive(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
}

void CUIShutdownHandler::handleUiParam(CStdMsg& msg)
{
    if (!isShutdownAllowed())
        return;
    ZEL_LOG(INFO, "shutdown requested by UI - %s\n", actionText(msg.getUInt()));
    requestShutdownOnMfCore(actionOf(msg));
}

void CUIShutdownHandler::handleMfCoreParam(CStdMsg& msg)
{
    ZEL_LOG(INFO, "shutdown requested by MFCore - %s\n", actionText(msg.getUInt()));
    requestShutdownOnMfCore(actionOf(msg));
}

void CUIShutdownHandler::handleHardwareParam(CStdMsg& msg)
{
    ZEL_LOG(INFO, "shutdown requested by Battery Manager - %s\n", actionText(msg.getUInt()));
    requestShutdownOnMfCore(actionOf(msg));
}

void CUIShutdownHandler::requestShutdownOnMfCore(CShutDownAction::Enum eAction)
{
    m_eSavedAction = eAction;
    CGlobalStateB::setBit(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    sendToMfCore(CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, 0u);
}

void CShutdownHandler::handleMfCoreParam(CStdMsg&)
{
    if (HostServiceStartedHandler.isRootServiceUp())
        sendCmdToRootSvc();
    else
        m_bPending = true;
}

void CShutdownHandler::checkPending()
{
    if (!m_bPending)
        return;
    m_bPending = false;
    sendCmdToRootSvc();
}

void CShutdownHandler::sendCmdToRootSvc()
{
    // The settings database writes each change as it happens: nothing to close.
    const CShutDownAction::Enum eAction = UIShutdownHandler.getSavedAction();
    ZEL_LOG(INFO, "Send shutdown to Root Service (database closed) - %s\n", actionText(eAction));
    sendToRootService(CParams::RSVC_SYSTEM_SHUTDOWN, eAction);
}

void CProgramLostShutdownHandler::handleMfCoreParam(CStdMsg& msg)
{
    if (HostServiceStartedHandler.isRootServiceUp())
        sendToRootService(msg);
}

void CPowerKeyPressedHandler::handleRootServiceParam(CStdMsg&)
{
    DisplayManager.powerKeySaveState();
    if (!DisplayManager.isLocked())
        return;
    DisplayManager.unlockDisplay();
    sendBacklightOn(1);
}

void CRSvcNotifyBacklightLockUnlockHandler::handleRootServiceParam(CStdMsg&)
{
    const bool bWasLocked = DisplayManager.powerKeySavedStateIsLocked();
    if (!bWasLocked)
    {
        DisplayManager.lockDisplay();
        DisplayManager.shutDownDisplay();
    }
    else
    {
        DisplayManager.unlockDisplay();
    }
    sendBacklightOn(bWasLocked ? 1u : 0u);
}

bool CPowerSaveSleepHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::RTC_LOCAL_WAKE_UP_TIME, CParams::RTC_DISABLE_WAKE_UP};
    return registerMyParams(kaIds);
}
}  // namespace Qor_Engine
