#include "Core/MeasSettings/MeasurementSettingsHandlers.h"

#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CUIAccessoryHandler UIAccessoryHandler;
CAccessoryExplorerContentHandler AccessoryExplorerContentHandler;
CAccessoryExplorerForwardToMfCoreHandler AccessoryExplorerForwardToMfCoreHandler;
CAccessoryExplorerForwardToUiHandler AccessoryExplorerForwardToUiHandler;
CAudioTimingStatHandler AudioTimingStatHandler;
CMeasFunctionHandler MeasFunctionHandler;
CRemoteMeasFunctionHandler RemoteMeasFunctionHandler;
CHeadphoneJackStatusHandler HeadphoneJackStatusHandler;
CWebsocketClientCountHandler WebsocketClientCountHandler;
CPasswordLockHandler PasswordLockHandler;
CSlmFolderStructForwardHandler SlmFolderStructForwardHandler;
CPushServiceNotificationHandler PushServiceNotificationHandler;
CScreenLockToggleRedirect ScreenLockToggleRedirect;
CAudioRecDisabledHandler AudioRecDisabledHandler;
CNameHandler NameHandler;

namespace
{
CStdMsg requestFor(CParams::Enum eId, uint32_t u32Client)
{
    return CCoreParamHandler::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}

bool isMeasurementRunning()
{
    return CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING);
}
}  // namespace

void CUIAccessoryHandler::handleUiParam(CStdMsg& msg)
{
    if (isMeasurementRunning())
        return;
    sendToMfCore(msg);
}

void CAccessoryExplorerContentHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToMfCore(request);
}

bool CAccessoryExplorerForwardToMfCoreHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX,
        CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED,
    };
    return registerMyParams(kaIds);
}

bool CAccessoryExplorerForwardToUiHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::WEATHER_SENSOR_ACCESSORY_SCAN_FINISHED, CParams::ACCESSORY_EXPLORER_DETAILED_INFO,
    };
    return registerMyParams(kaIds);
}

void CAudioTimingStatHandler::handleMfCoreParam(CStdMsg& msg)
{
    CStdMsg copy;
    if (copy.copy(msg))
        sendToRootService(copy);
}

void CMeasFunctionHandler::handleMfCoreParam(CStdMsg& msg)
{
    // Kept here as well: the configuration explorer starts from it, and the
    // displays that ask get the function in force.
    ParamData.storeParam(msg);
    sendToFileExplorer(msg);
}

void CMeasFunctionHandler::handleFileExplorerParam(CStdMsg& msg)
{
    CStdMsg toMf;
    msg.plaincopy(toMf);
    toMf.setClient(CLIENT_ALL);
    storeAndSendToAllUis(msg);
    sendToMfCore(toMf);
}

void CRemoteMeasFunctionHandler::answer(uint32_t u32Code)
{
    CStdMsg msg(CParams::MEAS_FUNCTION_REMOTE_RESPONSE, OSCORE);
    msg.setUInt64(static_cast<uint64_t>(CParams::REMOTE_MEAS_FUNCTION) | (static_cast<uint64_t>(u32Code) << 32));
    sendToKoltSetup(msg);
}

void CRemoteMeasFunctionHandler::handleKoltParam(CStdMsg& msg)
{
    uint32_t u32Code = 0;
    if (isMeasurementRunning())
        u32Code = CODE_MEASUREMENT_RUNNING;
    else if (CGlobalStateA::isStateActive(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        u32Code = CODE_SERIES_ACTIVE;
    if (u32Code != 0)
    {
        answer(u32Code);
        return;
    }
    m_bRemoteResponsePending = true;
    sendToFileExplorer(msg);
}

void CRemoteMeasFunctionHandler::handleMfCoreParam(CStdMsg&)
{
    if (!m_bRemoteResponsePending)
        return;
    m_bRemoteResponsePending = false;
    answer(0);
}

void CWebsocketClientCountHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getClient() != CLIENT_ID_WSS_COUNT)
        return;
    storeAndSendToAllUis(msg);
}

void CPasswordLockHandler::refreshStateBit()
{
    if (ParamData.getUint32Value(CParams::LOCK_PASSWORD) == 1)
        CGlobalStateB::setBit(CGlobalStateSetB::PASSWORD_LOCKED);
    else
        CGlobalStateB::clearBit(CGlobalStateSetB::PASSWORD_LOCKED);
}

void CPasswordLockHandler::handleUiParam(CStdMsg& msg)
{
    storeAndSendToAllUis(msg);
    refreshStateBit();
}

void CPasswordLockHandler::handleMfCoreRequest(CParams::Enum, uint32_t)
{
    refreshStateBit();
}

void CSlmFolderStructForwardHandler::handleNwmRequest(CParams::Enum eId)
{
    CStdMsg request = requestFor(eId, CLIENT_ID_NWM);
    sendToMfCore(request);
}

void CScreenLockToggleRedirect::handleUiParam(CStdMsg& msg)
{
    if (msg.source() != REMOTEUI)
        return;
    CStdMsg copy;
    if (!copy.copy(msg))
        return;
    copy.setClient(CLIENT_ID_LOCAL_UI);
    sendToUi(copy);
}

void CAudioRecDisabledHandler::handleRootServiceParam(CStdMsg& msg)
{
    ParamData.storeParam(msg);
    sendToMfCore(msg);
}

void CAudioRecDisabledHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToMfCore(eId, ParamData.getUint32Value(eId), u32Client);
}

void CAudioRecDisabledHandler::initRootService()
{
    CStdMsg request = requestFor(CParams::AUDIO_REC_PERMANENTLY_DISABLED, CLIENT_ALL);
    sendToRootService(request);
}

bool CNameHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::USER_NAME, CParams::DEVICE_NAME};
    return registerMyParams(kaIds);
}

hheapobj_t CNameHandler::storedText(CParams::Enum eId)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText != nullptr)
    {
        std::memset(pText, 0, sizeof(*pText));
        ParamData.getValue(eId, pText, sizeof(*pText));
        pText->String[sizeof(pText->String) - 1] = '\0';
    }
    return h;
}

void CNameHandler::handleUiParam(CStdMsg& msg)
{
    const bool bDeviceName = msg.id() == CParams::DEVICE_NAME;
    bool bCopiesFailed = false;
    if (bDeviceName)
    {
        CStdMsg toMf;
        if (toMf.copy(msg))
            sendToMfCore(toMf);
        else
            ZEL_LOG(ERROR, "Failed to send device name to MF core due to payload alloc failure");
    }
    CStdMsg toNwm;
    if (toNwm.copy(msg))
        sendToNwm(toNwm);
    else
        bCopiesFailed = true;
    if (bDeviceName)
    {
        CStdMsg toRoot;
        if (toRoot.copy(msg))
            sendToRootService(toRoot);
        else
            bCopiesFailed = true;
    }
    // Without its copy the network manager is told to start over, so that it
    // asks for the names again.
    if (bCopiesFailed)
        sendToNwm(CParams::CORE_IS_STARTED, 1u);
    storeAndSendToAllUis(msg);
}

void CNameHandler::handleNwmRequest(CParams::Enum eId)
{
    const hheapobj_t h = storedText(eId);
    if (h.dataptr() != nullptr)
        sendToNwm(eId, h);
}

void CNameHandler::handleRootServiceRequest(CParams::Enum eId)
{
    const hheapobj_t h = storedText(eId);
    if (h.dataptr() != nullptr)
        sendToRootService(eId, h);
}

void CNameHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = storedText(eId);
    if (h.dataptr() != nullptr)
        sendToMfCore(eId, h, u32Client);
}

void CNameHandler::initRootService()
{
    handleRootServiceRequest(CParams::DEVICE_NAME);
}
}  // namespace Qor_Engine
