#include "Core/Network/NetworkHandlers.h"

#include "Core/ClientIds.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

namespace Qor_Engine
{
CNwmHandlers NwmHandlers;
CNwmHandlerWithWorkingMsg HideInLocalNetworkHandler(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK);
CNwmPwdHashHandler NwmPwdHashHandler;
CEnableWifiHandler EnableWifiHandler;
CNetworkDetailConfigHandler NetworkDetailConfigHandler;
CConnectionWatchdogActiveHandler ConnectionWatchdogActiveHandler;
CConnectionWatchdogTimeoutHandler ConnectionWatchdogTimeoutHandler;
CNwmNetworkLedBrightnessHandler NwmNetworkLedBrightnessHandler;
CNwmTriggerCronySyncHandler NwmTriggerCronySyncHandler;
CRestartContainerHandler RestartContainerHandler;
CNwmAvailableHandler NwmAvailableHandler;
CConnectionWatchdogPopupHandler ConnectionWatchdogPopupHandler;
CConnWatchdogCloseHandler ConnWatchdogCloseHandler;
CWifiParmanentlyDisableHandler WifiParmanentlyDisableHandler;
CSohClockSourceStatusHandler SohClockSourceStatusHandler;
CSohDataForTelemetryFeedHandler SohDataForTelemetryFeedHandler;
CStoreScreenshotResponseHandler StoreScreenshotResponseHandler;

namespace
{
CStdMsg requestFor(CParams::Enum eId, uint32_t u32Client)
{
    return CCoreParamHandler::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}
}  // namespace

void CCommCoreHandlerBase::handleUiParam(CStdMsg& msg)
{
    msg.setClient(CLIENT_ALL);
    sendToNwm(msg);
}

void CCommCoreHandlerBase::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToNwm(request);
}

bool CNwmHandlers::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::NM_ENABLE_LAN,         CParams::NM_ENABLE_VPN,
        CParams::NM_ICON_STATUS,        CParams::NM_ICON_DATATRANSFER,
        CParams::NM_ICON_PROBLEM,       CParams::NM_WIFI_LIST_CONTENT,
        CParams::NM_WIFI_ACCESS_POINT_SELECTED, CParams::NM_WIFI_CURRENT_TOP_LIST_IDX,
        CParams::NM_WIFI_PSK_SAVED,     CParams::NM_WIFI_PSK,
        CParams::NM_WIFI_ACTIVE_IPV4,   CParams::NM_WIFI_FORGET_ALL_AP,
        CParams::NM_WIFI_FOCUS_SELECT,  CParams::NM_WIFI_FORGET_AP,
        CParams::NM_WIFI_DISCONNECT_AP, CParams::NM_LAN_IPV4,
        CParams::WEB_OFF_ON,            CParams::NM_HIDDEN_NETWORK_CONNECT,
        CParams::NM_ACTIVE_CONNECTION_STATUS, CParams::NM_ACTIVE_CONNECTION_STATUS_REASON,
        CParams::NM_INTERNET_STATUS,    CParams::NM_WEB_SERVER_URL,
        CParams::GATEWAY_SERVER,        CParams::CLOUD_ID,
        CParams::NM_QOR_CONNECT_STATUS, CParams::NM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M,
        CParams::FW_UPDATE_ANCHOR,      CParams::CLOUD_FILE_SYNC_STATUS,
        CParams::NM_LAN_CONFIG_APPLY,   CParams::NM_WLAN_CONFIG_APPLY,
        CParams::NM_WIFI_STOP_AUTH_TRY,
    };
    static_assert(std::size(kaIds) == 31);
    return registerMyParams(kaIds);
}

void CNwmHandlerWithWorkingMsg::applyWithWorkingMessage(CStdMsg& msg)
{
    msg.setClient(CLIENT_ALL);
    sendToNwm(msg);
    BlockingPopup.open(CWorkingMessage::WORKING, m_WorkingMessages);
}

void CNwmHandlerWithWorkingMsg::handleNwmParam(CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ALL)
    {
        // The network manager's confirmation of the oldest change.
        BlockingPopup.close(m_WorkingMessages);
        sendToAllUis(msg);
        return;
    }
    sendToUi(msg);
}

void CNwmPwdHashHandler::handleUiParam(CStdMsg& msg)
{
    if (ParamData.getUint32Value(CParams::LOCK_PASSWORD) != 0 && !isMsgFromLocalUi(msg))
        return;
    applyWithWorkingMessage(msg);
}

void CEnableWifiHandler::handleUiParam(CStdMsg& msg)
{
    if (ParamData.getUint32Value(CParams::WIFI_PERMANENTLY_DISABLED) == 1)
        msg.setUInt(0);
    sendToNwm(msg);
}

bool CNetworkDetailConfigHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::NM_LAN_NETWORK_CONFIGURATION, CParams::NM_WLAN_NETWORK_CONFIGURATION, CParams::NM_LAN_IP_ADDRESS_SET,
        CParams::NM_WLAN_IP_ADDRESS_SET,       CParams::NM_LAN_SUBNET_MASK_SET,        CParams::NM_WLAN_SUBNET_MASK_SET,
        CParams::NM_LAN_GATEWAY_IP_SET,        CParams::NM_WLAN_GATEWAY_IP_SET,        CParams::NM_LAN_DNS_IP_SET,
        CParams::NM_WLAN_DNS_IP_SET,           CParams::NM_LAN_MAC_ADDRESS,            CParams::NM_WLAN_MAC_ADDRESS,
    };
    return registerMyParams(kaIds);
}

void CNetworkDetailConfigHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg copy;
    if (copy.copy(msg))
        sendToAllUis(copy);
    sendToNwm(msg);
}

void CConnectionWatchdogActiveHandler::handleUiParam(CStdMsg& msg)
{
    msg.setClient(CLIENT_ALL);
    sendToMfCore(msg);
}

void CConnectionWatchdogActiveHandler::handleMfCoreParam(CStdMsg& msg)
{
    if (msg.getClient() != CLIENT_ID_NWM)
    {
        CStdMsg toDisplay;
        msg.plaincopy(toDisplay);
        sendToUi(toDisplay);
    }
    sendToNwm(msg);
}

void CConnectionWatchdogActiveHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToMfCore(request);
}

void CConnectionWatchdogActiveHandler::handleNwmRequest(CParams::Enum eId)
{
    CStdMsg request = requestFor(eId, CLIENT_ID_NWM);
    sendToMfCore(request);
}

bool CNwmAvailableHandler::registerObjectToDispatcher()
{
    const bool bRegistered = registerMyParam(CParams::NM_AVAILABLE);
    CStdMsg request = requestFor(CParams::NM_AVAILABLE, CLIENT_ALL);
    m_bAbsent = !sendToNwmReached(request);
    if (m_bAbsent)
        ZEL_LOG(INFO, "no network manager: the update service is not available");
    return bRegistered;
}

void CNwmAvailableHandler::publishStateBit(uint32_t u32Available)
{
    if (u32Available == 1)
        CGlobalStateB::clearBit(CGlobalStateSetB::NM_NOT_AVAILABLE);
    else
        CGlobalStateB::setBit(CGlobalStateSetB::NM_NOT_AVAILABLE);
}

void CNwmAvailableHandler::handleNwmParam(CStdMsg& msg)
{
    m_bAbsent = false;
    m_u32Available = msg.getUInt();
    sendToAllUis(CParams::NM_AVAILABLE, m_u32Available);
    publishStateBit(m_u32Available);
    // The word comes back from the measurement program; until then the copy
    // here says what was asked for, so the update status shows it at once.
    const uint32_t u32WordB = ParamData.getUint32Value(CParams::GLOBAL_STATE_SET_B);
    ParamData.setValue(CParams::GLOBAL_STATE_SET_B, m_u32Available == 1 ? u32WordB & ~CGlobalStateSetB::NM_NOT_AVAILABLE
                                                                         : u32WordB | CGlobalStateSetB::NM_NOT_AVAILABLE);
    FirmwareUpdateStatusNotify::onNwmAvailabilityChanged(m_u32Available == 1);
    if (CCoreParamHandler* pStorage = getDispatcherObj(CParams::STORAGE_DEVICE_CURRENT))
        pStorage->handleNwmRequest(CParams::STORAGE_DEVICE_CURRENT);
    CStdMsg feed = requestFor(CParams::SOH_DATA_FOR_TELEMETRY_FEED, CLIENT_ID_NWM);
    sendToMfCore(feed);
}

void CNwmAvailableHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToUi(eId, m_u32Available, u32Client);
}

void CNwmAvailableHandler::handleRootServiceRequest(CParams::Enum eId)
{
    sendToRootService(eId, m_u32Available);
}

void CNwmAvailableHandler::handleMfCoreRequest(CParams::Enum, uint32_t)
{
    publishStateBit(m_u32Available);
}

void CConnectionWatchdogPopupHandler::open(CStdMsg& msg)
{
    sendToMfCore(msg);
    m_u32PopupId = PopupManager.openPopup(CPopupWindow::CONNECTION_WATCHDOG_TRIGGERED,
                                          &CConnectionWatchdogPopupHandler::onShown,
                                          &CConnectionWatchdogPopupHandler::onConfirmed, *this);
}

void CConnectionWatchdogPopupHandler::onShown()
{
    // Counted from when it is seen: a popup waiting in the queue keeps no timer.
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->registerTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP, CLOSE_AFTER_MS, ICommQSCore(),
                               CPeriodicEvent::TIMER_ONE_SHOT);
}

void CConnectionWatchdogPopupHandler::onConfirmed(CPopupButton::Enum)
{
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->removeTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP);
}

void CConnectionWatchdogPopupHandler::closePopup()
{
    PopupManager.closePopup(m_u32PopupId);
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->removeTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP);
}

void CConnWatchdogCloseHandler::handlePeriodicParam(CStdMsg&)
{
    ConnectionWatchdogPopupHandler.closePopup();
}

void CWifiParmanentlyDisableHandler::handleRootServiceParam(CStdMsg& msg)
{
    const uint32_t u32Value = msg.getUInt();
    ParamData.setValue(CParams::WIFI_PERMANENTLY_DISABLED, u32Value);
    if (u32Value != 0)
        CGlobalStateB::setBit(CGlobalStateSetB::WIRELESS_NETWORK_DISABLED);
    else
        CGlobalStateB::clearBit(CGlobalStateSetB::WIRELESS_NETWORK_DISABLED);
    if (u32Value == 1)
    {
        sendToNwm(CParams::NM_WIFI_FORGET_ALL_AP, 0u);
        sendToNwm(CParams::NM_ENABLE_WIFI, 0u);
    }
}

void CSohClockSourceStatusHandler::initRootService()
{
    CStdMsg request = requestFor(CParams::SOH_CLOCK_SOURCE_STATUS, CLIENT_ALL);
    sendToRootService(request);
}

void CSohClockSourceStatusHandler::handleMfCoreRequest(CParams::Enum, uint32_t)
{
    initRootService();
}

void CSohClockSourceStatusHandler::handleRootServiceParam(CStdMsg& msg)
{
    ParamData.storeParam(msg);
    sendToMfCore(msg);
}
}  // namespace Qor_Engine
