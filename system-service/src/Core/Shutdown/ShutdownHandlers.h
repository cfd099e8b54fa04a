#pragma once
// Powering down or rebooting the instrument: a request (a display, the
// measurement program, the battery thread) is saved and the measurement
// program asked to wind down; its finish sends the action to the root
// service, at once or as soon as the root service is up. The same unit
// relays the root service's shutdown request, the power key and the
// backlight lock, and the wake-up settings.

#include "Core/CoreParamHandler.h"
#include "ValueSets/PowerSensorNetwork.h"

namespace Qor_Engine
{
// SYSTEM_SHUT_DOWN_REQUEST from the root service or the measurement
// program: the displays ask the user.
class CShutdownRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SYSTEM_SHUT_DOWN_REQUEST); }
    void handleRootServiceParam(CStdMsg& msg) override { relay(msg); }
    void handleMfCoreParam(CStdMsg& msg) override { relay(msg); }

private:
    void relay(CStdMsg& msg);
};

// SYSTEM_SHUT_DOWN: a request with its action.
class CUIShutdownHandler final : public CCoreParamHandler
{
public:
    // A shutdown file on the card requests action 0 before the core loop runs.
    bool registerObjectToDispatcher() override;
    // Only while no measurement runs and no series is active.
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    // The battery thread, on very low battery.
    void handleHardwareParam(CStdMsg& msg) override;

    bool isShutdownAllowed() const;
    void requestShutdownOnMfCore(CShutDownAction::Enum eAction);
    CShutDownAction::Enum getSavedAction() const { return m_eSavedAction; }
    static bool isTestTriggerExisting();

private:
    CShutDownAction::Enum m_eSavedAction = CShutDownAction::REBOOT;
};

// CORE_SYSTEM_SHUTDOWN_FINISHED: the measurement program has wound down.
class CShutdownHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_SYSTEM_SHUTDOWN_FINISHED); }
    void handleMfCoreParam(CStdMsg& msg) override;
    // Once, when the root service first comes up.
    void checkPending();

private:
    void sendCmdToRootSvc();

    bool m_bPending = false;
};

// RSVC_SYSTEM_SHUTDOWN from the measurement program, to the root service.
class CProgramLostShutdownHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RSVC_SYSTEM_SHUTDOWN); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// NOTIFY_PWRKEY_PRESSED_BACKLIGHT_ON from the root service.
class CPowerKeyPressedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::NOTIFY_PWRKEY_PRESSED_BACKLIGHT_ON);
    }
    void handleRootServiceParam(CStdMsg& msg) override;
};

// NOTIFY_BACKLIGHT_LOCK_UNLOCK from the root service.
class CRSvcNotifyBacklightLockUnlockHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NOTIFY_BACKLIGHT_LOCK_UNLOCK); }
    void handleRootServiceParam(CStdMsg& msg) override;
};

// RTC_LOCAL_WAKE_UP_TIME, RTC_DISABLE_WAKE_UP: to the root service.
class CPowerSaveSleepHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override { sendToRootService(msg); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToRootService(msg); }
};

extern CUIShutdownHandler UIShutdownHandler;
extern CShutdownHandler ShutdownHandler;
}  // namespace Qor_Engine
