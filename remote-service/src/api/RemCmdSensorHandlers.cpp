// The sensor's EEPROM pages and the microphone service of the control API:
// each command checks its parameters, builds its request and sends it to
// ZelNonTA, which relays it to the sensor thread; the server waits for the
// answer.

#include "api/RemCmdHandlerTools.h"

#include "Payloads/SensorEeprom.h"
#include "ZelLog.h"
#include "links/RemCmdHandlers.h"
#include "micsvc/MicService.h"
#include "parser/RemoteParser.h"

#include <cstring>
#include <type_traits>

namespace Qor_Engine
{
namespace
{
using namespace remcmd;

constexpr int64_t kMicServiceTimeoutMs = 10000;

// The EEPROM devices (CVmdEepromDevice) and their page counts.
constexpr uint32_t kDeviceDs2431 = 0;
constexpr uint32_t kDeviceDs24B33 = 1;
constexpr uint32_t kaPagesOfDevice[] = {4, 16};
constexpr uint32_t kPageHexDigits = 2 * sizeof(CVmdPageData::SData::PageData);
constexpr std::size_t kCapsuleSerialMax = 15;

// The page that the command's suffix names; a suffix left out is page 1.
uint32_t pageIndexOf(const SParsedData& parsed, uint32_t u32Device, uint32_t& u32PageIndex)
{
    if (parsed.u32NumSuffixes != 1)
        return REMOTE_ERR_SUFFIX_COUNT;
    const uint32_t u32Page = parsed.au32Suffixes[0] == CParserCmdTypes::SUFFIX_NOT_GIVEN ? 1 : parsed.au32Suffixes[0];
    if (u32Page < 1 || u32Page > kaPagesOfDevice[u32Device])
        return REMOTE_ERR_SUFFIX_RANGE;
    u32PageIndex = u32Page - 1;
    return REMOTE_ERR_NONE;
}

// A payload of the record's size, zeroed; false when the heap has none.
template <class TData>
bool allocPayload(hheapobj_t& hPayload, TData*& pData, const char* pszFor)
{
    static_assert(std::is_trivially_copyable_v<TData>);
    int iErr = 0;
    hPayload = hheapobj_t::alloc(sizeof(TData), &iErr);
    if (hPayload == INVALID_PAYLOAD_HEAPOBJECT)
    {
        ZEL_LOG(ERROR, "No payload buffer for %s: %s", pszFor, hheapobj_t::excodeErrorText(iErr));
        return false;
    }
    pData = static_cast<TData*>(hPayload.dataptr());
    std::memset(pData, 0, sizeof(TData));
    return true;
}

uint32_t relayPayload(CParams::Enum eParam, EThreadXID eSender, hheapobj_t hPayload, sRemCmdCtlData& ctl,
                      int64_t i64TimeoutMs)
{
    CStdMsg msg(eParam, eSender, hPayload);
    return relay(msg, ctl, i64TimeoutMs);
}

uint32_t pageRead(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, uint32_t u32Device, bool bSuffix)
{
    if (!hasListType(parsed, CRemCmdApiHandlers::PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32PageIndex = 0;
    if (bSuffix)
    {
        const uint32_t u32Err = pageIndexOf(parsed, u32Device, u32PageIndex);
        if (u32Err != REMOTE_ERR_NONE)
            return u32Err;
    }
    CVmdPageRequest::SData request{u32Device, u32PageIndex};
    CStdMsg msg(CParams::SENSOR_VMD_PAGE_REQUEST, eSender);
    msg.setValue64ByRef(&request);
    return relay(msg, ctl, 0);
}

uint32_t pageWrite(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, uint32_t u32Device, bool bSuffix)
{
    if (!hasListType(parsed, CRemCmdApiHandlers::PLT_UNQUOTED_STRING))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32PageIndex = 0;
    uint32_t u32Err = REMOTE_ERR_NONE;
    if (bSuffix)
    {
        u32Err = pageIndexOf(parsed, u32Device, u32PageIndex);
        if (u32Err != REMOTE_ERR_NONE)
            return u32Err;
    }
    const char* pText = nullptr;
    uint32_t u32Length = 0;
    u32Err = CRemoteParser::doTranslateString(0, parsed, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    uint8_t au8Page[sizeof(CVmdPageData::SData::PageData)] = {};
    if (u32Length != kPageHexDigits)
        return REMOTE_ERR_VMD_HEX_STREAM;
    for (uint32_t u = 0; u < sizeof(au8Page); ++u)
    {
        if (!CRemCmdApiHandlers::hexToBin(pText[2 * u], pText[2 * u + 1], au8Page[u]))
            return REMOTE_ERR_VMD_HEX_STREAM;
    }
    hheapobj_t hPayload;
    CVmdPageData::SData* pPage = nullptr;
    if (!allocPayload(hPayload, pPage, "an EEPROM page"))
        return REMOTE_ERR_NO_PAYLOAD_BUFFER;
    pPage->Result = 0;
    pPage->Device = u32Device;
    pPage->PageIndex = u32PageIndex;
    std::memcpy(pPage->PageData, au8Page, sizeof(au8Page));
    return relayPayload(CParams::SENSOR_VMD_PAGE_WRITE, eSender, hPayload, ctl, 0);
}

// A calendar date "YYYY-MM-DD" whose year the check accepts; 42 otherwise.
uint32_t calDateOf(const SParsedData& parsed, uint32_t u32Index, bool (*pfnYearValid)(uint32_t),
                   CParserCmdTypes::SDate& date)
{
    const uint32_t u32Err = CRemoteParser::doTranslateDateFromUnquotedString(u32Index, parsed, date);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return pfnYearValid(date.u16Year) ? REMOTE_ERR_NONE : REMOTE_ERR_PARAM_VALUE;
}

uint32_t floatOf(const SParsedData& parsed, uint32_t u32Index, float& f32Value)
{
    double dValue = 0.0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdDouble(u32Index, parsed, dValue);
    f32Value = static_cast<float>(dValue);
    return u32Err;
}

// A whole number that the check accepts; 42 otherwise.
uint32_t checkedUInt32(const SParsedData& parsed, uint32_t u32Index, bool (*pfnValid)(uint32_t), uint32_t& u32Value)
{
    const uint32_t u32Err = CRemoteParser::doTranslateCmdUInt32(u32Index, parsed, u32Value);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return pfnValid(u32Value) ? REMOTE_ERR_NONE : REMOTE_ERR_PARAM_VALUE;
}
}  // namespace

bool CRemCmdApiHandlers::hexToBin(char cHigh, char cLow, uint8_t& u8Byte)
{
    const auto nibble = [](char c, uint8_t& u8) {
        if (c >= '0' && c <= '9')
            u8 = static_cast<uint8_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            u8 = static_cast<uint8_t>(c - 'A' + 10);
        else
            return false;
        return true;
    };
    uint8_t u8High = 0;
    uint8_t u8Low = 0;
    if (!nibble(cHigh, u8High) || !nibble(cLow, u8Low))
        return false;
    u8Byte = static_cast<uint8_t>(u8High << 4 | u8Low);
    return true;
}

uint32_t CRemCmdApiHandlers::doVmdDS2431PageReadQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                             EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageRead(parsed, ctl, eSender, kDeviceDs2431, true);
}

uint32_t CRemCmdApiHandlers::doVmdDS2431PageWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                         EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageWrite(parsed, ctl, eSender, kDeviceDs2431, true);
}

uint32_t CRemCmdApiHandlers::doVmdDS24B33PageReadQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                              EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageRead(parsed, ctl, eSender, kDeviceDs24B33, true);
}

uint32_t CRemCmdApiHandlers::doVmdDS24B33PageWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                          EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageWrite(parsed, ctl, eSender, kDeviceDs24B33, true);
}

// "RVMD" and "RVMD?": always page 1 of the DS2431.
uint32_t CRemCmdApiHandlers::doVmdZekCompRvmdPageReadQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                  EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageRead(parsed, ctl, eSender, kDeviceDs2431, false);
}

uint32_t CRemCmdApiHandlers::doVmdZekCompRvmdPageWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                              EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return pageWrite(parsed, ctl, eSender, kDeviceDs2431, false);
}

uint32_t CRemCmdApiHandlers::doVmdMicSvcCapsuleXchgWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_MICSVC_CAPSULE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    const char* pSerial = nullptr;
    uint32_t u32SerialLength = 0;
    uint32_t u32Err = CRemoteParser::doTranslateString(0, parsed, pSerial, u32SerialLength);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32SerialLength > kCapsuleSerialMax ||
        !CMicService::validateMicServiceCapsuleSerialNumber(pSerial, u32SerialLength))
        return CParserCmdTypes::ERR_WRONG_FORMAT;
    uint32_t u32MicModel = 0;
    uint32_t u32CapsuleModel = 0;
    float f32Sensitivity = 0.0f;
    CParserCmdTypes::SDate date;
    u32Err = checkedUInt32(parsed, 1, &CMicService::isCapsuleXchgMicModelNumberValid, u32MicModel);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = checkedUInt32(parsed, 2, &CMicService::isCapsuleXchgMicModelNumberValid, u32CapsuleModel);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = floatOf(parsed, 3, f32Sensitivity);
    if (u32Err == REMOTE_ERR_NONE && !CMicService::isCapsuleMicSensitivityValid(f32Sensitivity))
        u32Err = REMOTE_ERR_PARAM_VALUE;
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = calDateOf(parsed, 4, &CMicService::isCapsuleExchangeCalDateYearValid, date);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    hheapobj_t hPayload;
    CVmdMicsvcCapsuleXchgData::SData* pData = nullptr;
    if (!allocPayload(hPayload, pData, "a capsule exchange"))
        return REMOTE_ERR_NO_PAYLOAD_BUFFER;
    pData->MicModelNumber = u32MicModel;
    pData->CapsuleModelNumber = u32CapsuleModel;
    pData->Sensitivity = f32Sensitivity;
    pData->CalYear = date.u16Year;
    pData->CalMonth = static_cast<uint8_t>(date.u16Month);
    pData->CalDay = static_cast<uint8_t>(date.u16Day);
    std::memcpy(pData->CapsuleSerialNumber, pSerial, u32SerialLength);
    return relayPayload(eParam, eSender, hPayload, ctl, kMicServiceTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doVmdMicSvcCustomSensitivityWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                      EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_MICSVC_CAPSULE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    float f32Sensitivity = 0.0f;
    const uint32_t u32Err = floatOf(parsed, 0, f32Sensitivity);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (!CMicService::isCustomMicSensitivityValid(f32Sensitivity))
        return REMOTE_ERR_PARAM_VALUE;
    CStdMsg msg(eParam, eSender, f32Sensitivity);
    return relay(msg, ctl, kMicServiceTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doVmdMicSvcTedsEditorLightWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                    EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_MICSVC_TEDSLIGHT))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Model = 0;
    float f32Sensitivity = 0.0f;
    CParserCmdTypes::SDate date;
    const char* pInitials = nullptr;
    uint32_t u32InitialsLength = 0;
    uint32_t u32Visibility = 0;
    uint32_t u32Err = checkedUInt32(parsed, 0, &CMicService::isMicModelNumberValid, u32Model);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = floatOf(parsed, 1, f32Sensitivity);
    if (u32Err == REMOTE_ERR_NONE && !CMicService::isTedsLightMicSensitivityValid(f32Sensitivity))
        u32Err = REMOTE_ERR_PARAM_VALUE;
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = calDateOf(parsed, 2, &CMicService::isTedsLightCalDateYearValid, date);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = CRemoteParser::doTranslateString(3, parsed, pInitials, u32InitialsLength);
    // The record holds two initials and their terminator.
    if (u32Err == REMOTE_ERR_NONE && (u32InitialsLength >= sizeof(CVmdMicsvcTedsLightData::SData::Initials) ||
                                      !CMicService::validateCalInitials(pInitials, u32InitialsLength)))
        u32Err = REMOTE_ERR_PARAM_VALUE;
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = CRemoteParser::doTranslateCmdEnum(4, parsed, u32Visibility);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    hheapobj_t hPayload;
    CVmdMicsvcTedsLightData::SData* pData = nullptr;
    if (!allocPayload(hPayload, pData, "TEDS light data"))
        return REMOTE_ERR_NO_PAYLOAD_BUFFER;
    pData->ModelNumber = u32Model;
    pData->Sensitivity = f32Sensitivity;
    pData->CalYear = date.u16Year;
    pData->CalMonth = static_cast<uint8_t>(date.u16Month);
    pData->CalDay = static_cast<uint8_t>(date.u16Day);
    std::memcpy(pData->Initials, pInitials, u32InitialsLength);
    pData->CalDateVisibility = u32Visibility;
    return relayPayload(eParam, eSender, hPayload, ctl, kMicServiceTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doVmdMicSvcAdapterSerialWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                  EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_MICSVC_ADAPTER))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Model = 0;
    uint32_t u32Serial = 0;
    uint32_t u32Write = 0;
    uint32_t u32Err = checkedUInt32(parsed, 0, &CMicService::isMicModelNumberValid, u32Model);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = checkedUInt32(parsed, 1, &CMicService::isCustomAdapterSerialNumberValid, u32Serial);
    // "FALSE|TRUE", FALSE when left out.
    if (u32Err == REMOTE_ERR_NONE && CRemoteParser::parameterExists(2, parsed))
        u32Err = CRemoteParser::doTranslateCmdEnum(2, parsed, u32Write);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    hheapobj_t hPayload;
    CVmdMicsvcAdapterSerialData::SData* pData = nullptr;
    if (!allocPayload(hPayload, pData, "an adapter serial number"))
        return REMOTE_ERR_NO_PAYLOAD_BUFFER;
    pData->AdapterModelNumber = u32Model;
    pData->AdapterSerialNumber = u32Serial;
    pData->SerialWrite = u32Write == 1 ? 1 : 0;
    return relayPayload(eParam, eSender, hPayload, ctl, kMicServiceTimeoutMs);
}
}  // namespace Qor_Engine
