#include "Core/Forwarding/ForwardingHandlers.h"

#include "Core/ClientIds.h"
#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/ParamMemory/ParamData.h"

namespace Qor_Engine
{
// In this order.
CSpreadToMfHandler SpreadToMfHandler;
CForwardToMfReadOnlyHandler ForwardToMfReadOnlyHandler;
CForwardToMfHandler ForwardToMfHandler;
CAutoSveModeHandler AutoSveModeHandler;
CScreenShotHandler ScreenShotHandler;
CFileSwitchHandler FileSwitchHandler;
CFileHistoryHandler FileHistoryHandler;
CInvalidateFileList InvalidateFileList;
CSerialNoHandler SerialNoHandler;
CProgramLostHandler ProgramLostHandler;
CBadUsbEthernetAdapterHandler BadUsbEthernetAdapterHandler;
CFileExplActionSyncHandler FileExplActionSyncHandler;
CAudioClockTimeShiftHandler AudioClockTimeShiftHandler;

namespace
{
// A PARAM_REQUEST naming the member, for the measurement program or the
// file explorer, with the client the answer is for.
CStdMsg requestFor(CParams::Enum eId, uint32_t u32Client)
{
    return CCoreParamHandler::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}
}  // namespace

bool CSpreadToMfHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::APPERANCE_LANGUAGE, CParams::APPERANCE_COLOR_SCHEME,
                                              CParams::KEYBOARD_LAYOUT};
    return registerMyParams(kaIds);
}

void CSpreadToMfHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg toMf;
    msg.plaincopy(toMf);
    storeAndSendToAllUis(msg);
    toMf.setClient(CLIENT_ALL);
    sendToMfCore(toMf);
}

void CSpreadToMfHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToUi(eId, ParamData.getUint32Value(eId), u32Client);
}

void CSpreadToMfHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToMfCore(eId, ParamData.getUint32Value(eId), u32Client);
}

bool CForwardToMfReadOnlyHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::SENSOR_DETECTED,   CParams::SENSOR_MODEL_STRING, CParams::GLOBAL_STATE_SET_A,
        CParams::GLOBAL_STATE_SET_B, CParams::WEATHER_SENSOR_CONNECTION_STATUS, CParams::GPS_STATE,
        CParams::NOISELOC_CONNECTION_STATUS,
    };
    return registerMyParams(kaIds);
}

void CForwardToMfReadOnlyHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToMfCore(request);
}

void CForwardToMfReadOnlyHandler::handleMfCoreParam(CStdMsg& msg)
{
    ParamData.storeParam(msg);
    sendToUi(msg);
}

bool CForwardToMfHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::DECIMAL_SEPARATOR,      CParams::SLM_EXTENDED_PRECISION,        CParams::STREAM_VISIBILITY_GLOBAL_OFF,
        CParams::WAS_ANY_USER_INTERACTION, CParams::UI_RUNSTAT_EVENT,            CParams::DISABLE_SENSOR_ADJUSTMENT,
        CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2,
        CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4,
    };
    return registerMyParams(kaIds);
}

void CForwardToMfHandler::handleUiParam(CStdMsg& msg)
{
    msg.setClient(CLIENT_ALL);
    sendToMfCore(msg);
}

void CAutoSveModeHandler::handleMfCoreParam(CStdMsg& msg)
{
    // The measurement program's value, taken over at start-up.
    ParamData.storeParam(msg);
}

void CFileHistoryHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client + CLIENT_TAG_MF_PROJECT);
    sendToFileExplorer(request);
}

void CFileHistoryHandler::handleMfCoreParam(CStdMsg& msg)
{
    msg.setClient(msg.getClient() + CLIENT_TAG_MF_PROJECT);
    sendToFileExplorer(msg);
}

void CFileHistoryHandler::handleFileExplorerParam(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    if ((u32Client & CLIENT_TAG_MF_PROJECT) != 0)
    {
        msg.setClient(u32Client & ~CLIENT_TAG_MF_PROJECT);
        sendToMfCore(msg);
    }
    else if (u32Client != CLIENT_ALL)
        sendToUi(msg);
    else
        sendToAllUis(msg);
}

void CSerialNoHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToMfCore(request);
}

void CSerialNoHandler::handleNwmRequest(CParams::Enum eId)
{
    CStdMsg request = requestFor(eId, CLIENT_ID_NWM);
    sendToMfCore(request);
}

void CSerialNoHandler::handleMfCoreParam(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    if (u32Client == CLIENT_ID_NWM)
    {
        msg.setClient(CLIENT_ALL);
        sendToNwm(msg);
        return;
    }
    if (u32Client == CLIENT_ALL)
    {
        // The network manager gets a copy with a payload of its own: the
        // displays' send converts the original in place.
        CStdMsg copy;
        if (copy.copy(msg))
            sendToNwm(copy);
        storeAndSendToAllUis(msg);
        return;
    }
    ParamData.storeParam(msg);
    sendToUi(msg);
}
}  // namespace Qor_Engine
