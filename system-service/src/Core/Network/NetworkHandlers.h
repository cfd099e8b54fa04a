#pragma once
// The network manager seen from the system service: every network parameter
// relayed between the displays and the network manager, a few of its
// commands passed to the root service, its availability, the permanent WLAN
// switch-off of the root service, working messages while slow settings are
// applied, the connection watchdog's popup, and the state-of-health relays.

#include "Core/CoreParamHandler.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ValueSets/ScreenSelections.h"

#include <vector>

namespace Qor_Engine
{
// Display set to the network manager (client 0), its messages to the
// display they name, a display's request asked of it.
class CCommCoreHandlerBase : public CCoreParamHandler
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleNwmParam(CStdMsg& msg) override { sendToUi(msg); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The 31 plainly relayed parameters.
class CNwmHandlers final : public CCommCoreHandlerBase
{
public:
    bool registerObjectToDispatcher() override;
    void handleMfCoreParam(CStdMsg& msg) override { sendToNwm(msg); }
};

// A setting that takes a while: a working message until the network manager
// confirms it.
class CNwmHandlerWithWorkingMsg : public CCommCoreHandlerBase
{
public:
    explicit CNwmHandlerWithWorkingMsg(CParams::Enum eId) : m_eId(eId) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleUiParam(CStdMsg& msg) override { applyWithWorkingMessage(msg); }
    void handleMfCoreParam(CStdMsg& msg) override { applyWithWorkingMessage(msg); }
    void handleNwmParam(CStdMsg& msg) override;
    std::size_t pending() const { return m_WorkingMessages.getCount(); }

protected:
    void applyWithWorkingMessage(CStdMsg& msg);

private:
    CParams::Enum m_eId;
    CPopupIdFifo m_WorkingMessages;
};

// WEB_ADMIN_PWD_HASH: with the password lock on, only the local system
// display may change it.
class CNwmPwdHashHandler final : public CNwmHandlerWithWorkingMsg
{
public:
    CNwmPwdHashHandler() : CNwmHandlerWithWorkingMsg(CParams::WEB_ADMIN_PWD_HASH) {}
    void handleUiParam(CStdMsg& msg) override;
};

// NM_ENABLE_WIFI: never on while the root service has WLAN switched off for good.
class CEnableWifiHandler final : public CCommCoreHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_ENABLE_WIFI); }
    void handleUiParam(CStdMsg& msg) override;
};

// The network detail settings: every display sees an edit at once.
class CNetworkDetailConfigHandler final : public CCommCoreHandlerBase
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// NM_CONNECTION_WATCHDOG_ACTIVE, owned by the measurement program.
class CConnectionWatchdogActiveHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_CONNECTION_WATCHDOG_ACTIVE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;
};

// NM_CONNECTION_WATCHDOG_TIMEOUT from the measurement program.
class CConnectionWatchdogTimeoutHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_CONNECTION_WATCHDOG_TIMEOUT); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToNwm(msg); }
};

// NETWORK_LED_BRIGHTNESS, NM_TRIGGER_CRONY_SYNC, RESTART_COMM_CONTAINER:
// the network manager's commands for the root service.
template <CParams::Enum eParam>
class TNwmToRootService final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eParam); }
    void handleNwmParam(CStdMsg& msg) override { sendToRootService(msg); }
};
using CNwmNetworkLedBrightnessHandler = TNwmToRootService<CParams::NETWORK_LED_BRIGHTNESS>;
using CNwmTriggerCronySyncHandler = TNwmToRootService<CParams::NM_TRIGGER_CRONY_SYNC>;
using CRestartContainerHandler = TNwmToRootService<CParams::RESTART_COMM_CONTAINER>;

// NM_AVAILABLE.
class CNwmAvailableHandler final : public CCoreParamHandler
{
public:
    // Also asks the network manager whether it is there.
    bool registerObjectToDispatcher() override;
    void handleNwmParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleRootServiceRequest(CParams::Enum eId) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;

    // No network manager took the question at the start (no socket of its
    // own), until it reports: nothing will make the network available, so
    // the update service is not "starting".
    bool isNwmAbsent() const { return m_bAbsent; }

private:
    static void publishStateBit(uint32_t u32Available);
    uint32_t m_u32Available = 0;
    bool m_bAbsent = false;
};
extern CNwmAvailableHandler NwmAvailableHandler;

// NM_OPEN_CONN_WATCHDOG_POPUP: the popup closes by itself 30 s after it
// became visible.
class CConnectionWatchdogPopupHandler final : public CCoreParamHandler
{
public:
    static constexpr unsigned CLOSE_AFTER_MS = 30000;
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_OPEN_CONN_WATCHDOG_POPUP); }
    void handleRootServiceParam(CStdMsg& msg) override { open(msg); }
    void handleUiParam(CStdMsg& msg) override { open(msg); }
    void closePopup();

private:
    void open(CStdMsg& msg);
    void onShown();
    void onConfirmed(CPopupButton::Enum eButton);

    uint32_t m_u32PopupId = 0;
};

// NM_CLOSE_CONN_WATCHDOG_POPUP from the periodic-event thread.
class CConnWatchdogCloseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

// WIFI_PERMANENTLY_DISABLED from the root service.
class CWifiParmanentlyDisableHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WIFI_PERMANENTLY_DISABLED); }
    void handleRootServiceParam(CStdMsg& msg) override;
};

// SOH_CLOCK_SOURCE_STATUS: the root service knows it.
class CSohClockSourceStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SOH_CLOCK_SOURCE_STATUS); }
    void initRootService() override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleRootServiceParam(CStdMsg& msg) override;
};

// SOH_DATA_FOR_TELEMETRY_FEED from the measurement program, to the network manager.
class CSohDataForTelemetryFeedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SOH_DATA_FOR_TELEMETRY_FEED); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToNwm(msg); }
};

// STORE_SCREEN_SHOT_SUCCESS from the measurement program, to every display.
class CStoreScreenshotResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORE_SCREEN_SHOT_SUCCESS); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToAllUis(msg); }
};

extern CNwmHandlerWithWorkingMsg HideInLocalNetworkHandler;
extern CNwmPwdHashHandler NwmPwdHashHandler;
extern CConnectionWatchdogPopupHandler ConnectionWatchdogPopupHandler;
}  // namespace Qor_Engine
