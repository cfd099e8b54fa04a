#include "api/PavoCommandHandlers.h"

#include "KoltThreads.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/StorageExplorer.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"
#include "api/ConfigFileError.h"
#include "api/RemCmdApiHandlers.h"
#include "configfile/CfgFileTools.h"
#include "configfile/ConfigFileHeader.h"
#include "configuration/ConfigDoc.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "threads/MsgPayloadHeap.h"

#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t NO_PAYLOAD = 500;

// The name in a payload, at most 115 characters.
std::string nameOf(const void* pData, std::size_t size)
{
    const char* p = static_cast<const char*>(pData);
    return std::string(p, strnlen(p, size < 115 ? size : 115));
}

template <class TData>
bool payloadRecord(const CStdMsg& msg, TData& data)
{
    if (!msg.hasPayload())
        return false;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TData))
        return false;
    std::memcpy(&data, h.dataptr(), sizeof(TData));
    return true;
}
}  // namespace

PavoCommandHandlers::PavoCommandHandlers()
{
    using C = PavoCommandHandlers;
    registerFn(CParams::EXPLORER_CONFIG_LOAD, &C::onExplorerConfigLoad);
    registerFn(CParams::EXPLORER_CONFIG_BACKUP_SAVE, &C::onExplorerBackupConfigSave);
    registerFn(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, &C::onExplorerConfigFromFileResponse);
    registerFn(CParams::MEAS_FUNCTION_REMOTE_RESPONSE, &C::onOsCoreMeasFuncLoadResponse);
    registerFn(CParams::TIME_ZONE_SET_SUCCESS, &C::onTimeZoneSetSuccess);
}

uint32_t PavoCommandHandlers::translateParserError(uint32_t u32Result)
{
    switch (u32Result)
    {
        case 0: return 0;
        case 300: case 301: case 302: case 303:
            ZEL_LOG(ERROR, "translating parser timeout error %u to general timeout 1018", u32Result);
            return 18;
        case 351: return 17;
        case 370: case 371: return 16;
        case 500: return 19;
        case 550: return 13;
        case 551: return 14;
        case 552: return 15;
        case 560: return 23;
        case 561: return 24;
        case 562: return 25;
        case 563: return 26;
        case 564: return 27;
        case 565: return 28;
        case 700: return 29;
        default: break;
    }
    if (u32Result < 1000)
        return 21;
    if (u32Result <= 1058)
        return u32Result - 1000;
    return 20;
}

int PavoCommandHandlers::sendToPavoCore(CStdMsg& msg)
{
    return configSockets()->sendSetupMsgToPavoCore(msg);
}

uint32_t PavoCommandHandlers::doConfigLoad(const char* pszName, EThreadXID eSender, std::string& strError,
                                           bool bFlag, uint32_t u32Source)
{
    // The name becomes a path.
    if (!CRemCmdApiHandlers::isPlainConfigName(pszName, std::strlen(pszName)))
        return CRemCmdApiHandlers::REMOTE_ERR_INVALID_CONFIG_NAME;
    std::string strConfig;
    std::string strHeaderText;
    uint32_t u32Err = CfgFileTools::doReadConfigFromFile(strConfig, strHeaderText,
                                                         CfgFileTools::appendExtensionToConfigname(pszName));
    if (u32Err != 0)
    {
        strError = CConfigFileError::getConfigurationFileErrorText(u32Err);
        return u32Err;
    }
    strConfig = CConfigDoc::trimPrettyConfigString(strConfig);
    ConfigFileHeader header;
    u32Err = header.parseAndDeserializeInStream(strHeaderText);
    if (u32Err != 0)
        return u32Err;
    CConfigurationLoadStartParam::SData start{};
    start.SetupMode = bFlag ? 2 : 1;
    start.Source = static_cast<uint16_t>(u32Source);
    start.MeasFunction = header.getMeasurementFunction();
    return CRemCmdApiHandlers::doLoadConfigStream(strConfig, eSender, strError, start);
}

unsigned PavoCommandHandlers::onExplorerConfigLoad(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = false;
    CConfigLoadData::SData request{};
    std::string strError;
    uint32_t u32Result = NO_PAYLOAD;
    if (payloadRecord(msg, request))
        u32Result = doConfigLoad(nameOf(request.Name.String, sizeof(request.Name.String)).c_str(), eReceiver,
                                 strError, request.Backup == 1, request.Source);
    const uint32_t u32Error = translateParserError(u32Result);

    int iHeapError = 0;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CConfigLoadResponse::SData), &iHeapError);
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
    {
        ZEL_LOG(ERROR, "No payload buffer to answer configuration load: %s", hheapobj_t::excodeErrorText(iHeapError));
        return 0;
    }
    auto* pAnswer = static_cast<CConfigLoadResponse::SData*>(h.dataptr());
    std::memset(pAnswer, 0, sizeof(*pAnswer));
    pAnswer->Response.Param = CParams::EXPLORER_CONFIG_LOAD;
    pAnswer->Response.Error = u32Error;
    if (u32Error != 0)
        std::strncpy(pAnswer->ErrorText.String, strError.c_str(), sizeof(pAnswer->ErrorText.String) - 1);
    pAnswer->Source = request.Source;
    CStdMsg answer(CParams::EXPLORER_CONFIG_LOAD_RESPONSE, eReceiver, h);
    sendToPavoCore(answer);
    return 0;
}

unsigned PavoCommandHandlers::onExplorerBackupConfigSave(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = false;
    CString::SData name{};
    uint32_t u32Result = NO_PAYLOAD;
    if (payloadRecord(msg, name))
        u32Result = CRemCmdApiHandlers::doWriteConfiguration(nameOf(name.String, sizeof(name.String)).c_str(), 1,
                                                             eReceiver);
    CRemoteSetResponse::SData answer{CParams::EXPLORER_CONFIG_BACKUP_SAVE, translateParserError(u32Result)};
    uint64_t u64 = 0;
    std::memcpy(&u64, &answer, sizeof(u64));
    CStdMsg reply(CParams::EXPLORER_CONFIG_BACKUP_RESPONSE, eReceiver, u64);
    sendToPavoCore(reply);
    return 0;
}

unsigned PavoCommandHandlers::onExplorerConfigFromFileResponse(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    bComplete = false;
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    if (answer.Param != CParams::REMOTE_LOAD_CONFIG_FROM_FILE)
        ZEL_LOG(CRIT, "Assertion failed: respdata.Param == CParams::REMOTE_LOAD_CONFIG_FROM_FILE");
    configLoadFromFileFinishedSync.set(translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error));
    return 0;
}

unsigned PavoCommandHandlers::onOsCoreMeasFuncLoadResponse(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    bComplete = false;
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    if (answer.Param != CParams::REMOTE_MEAS_FUNCTION)
        ZEL_LOG(CRIT, "Assertion failed: respdata.Param == CParams::REMOTE_MEAS_FUNCTION");
    measFuncLoadFinishedSync.set(translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error));
    return 0;
}

unsigned PavoCommandHandlers::onTimeZoneSetSuccess(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    bComplete = false;
    ZEL_LOG(INFO, "Time Zone setting %s received from Pavo Core", msg.getUInt() == 1 ? "success" : "failure");
    // Local times of Kolt follow the new zone.
    tzset();
    return 0;
}
}  // namespace Qor_Engine
