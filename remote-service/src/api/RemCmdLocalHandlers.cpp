// The handlers that answer from what Kolt holds: the mirror, the error queue
// and the clock. Each sets the answered-locally flag, so the server does not
// wait for ZelNonTA.

#include "api/CmdParserErrNo.h"
#include "api/OutputBuffer.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteErrorQueue.h"
#include "mirror/MirrorData.h"
#include "parser/RemoteParser.h"
#include "time/SystemTime.h"

#include <cstring>
#include <ctime>
#include <string>

namespace Qor_Engine
{
namespace
{
using SParsedData = CParserCmdTypes::SParsedData;

// The first check of every handler: the row's translator family.
bool hasListType(const SParsedData& parsed, CRemCmdApiHandlers::EParamListType eType)
{
    return parsed.u32ParamListType == eType;
}

constexpr uint32_t kItemOn = 1;

// "YYYY-MM-DD hh:mm:ss" of the local time, from the reentrant conversion:
// other threads of the program convert times too.
std::string localTimeText(std::time_t t)
{
    std::tm tmLocal{};
    char szText[32] = "";
    if (::localtime_r(&t, &tmLocal) != nullptr) {
        std::strftime(szText, sizeof(szText), "%Y-%m-%d %H:%M:%S", &tmLocal);
    }
    return szText;
}
}  // namespace

uint32_t CRemCmdApiHandlers::doIdentificationQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                          EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    std::string strSerial;
    std::string strVersion;
    remoteMirrorData.getSerialAndVersion(strSerial, strVersion);
    remoteOutputBuffer.appendf("QorAudio,Zel,%s,%s", strSerial.c_str(), strVersion.c_str());
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doClearStatusCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                  EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    // The answers of the line's earlier queries go too.
    remoteOutputBuffer.clear();
    kolt_errorqueue.clear();
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemErrorQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                       EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    const std::string strList = kolt_errorqueue.getErrorList();
    remoteOutputBuffer.append(strList.data(), strList.size());
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemErrorTextCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                      EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_CHARDATA)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    uint32_t u32Item = 0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdEnum(0, parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE) {
        return u32Err;
    }
    ctl.u8AnsweredLocally = 1;
    kolt_errorqueue.enableAddErrorTextsToList(u32Item == kItemOn);
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemErrorTextQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                           EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    remoteOutputBuffer.append(kolt_errorqueue.isAddErrorTextsToListEnabled() ? "ON" : "OFF");
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemDateTimeQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                          EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    CSystemTime now;
    now.now(CSystemTime::TSF_LOCAL);
    remoteOutputBuffer.appendf("\"%s\"", now.toIso8601FormatString(CSystemTime::DTF_YMD_HMS).c_str());
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doStdSingleLocalQuery(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                   EThreadXID /*eSender*/, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    if (eParam != CParams::MEAS_FUNCTION) {
        return REMOTE_ERR_LOCAL_QUERY_PARAM;
    }
    ctl.u8AnsweredLocally = 1;
    // Throws while the mirror is not filled; the server answers 401.
    CMeasFunction::Enum eFunction = remoteMirrorData.getMeasureFunction();
    // ZelNonTA's "global" function id arrives above the last member; like
    // every other reader of the function, take it as the level meter.
    if (eFunction >= CMeasFunction::ENUM_N) {
        eFunction = CMeasFunction::SLM;
    }
    const char* pszKeyword = MeasFunction.getRemoteText(eFunction);
    remoteOutputBuffer.appendToUpper(pszKeyword, std::strlen(pszKeyword));
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doMeasDecimalsCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                   EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_CHARDATA)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    uint32_t u32Item = 0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdEnum(0, parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE) {
        return u32Err;
    }
    ctl.u8AnsweredLocally = 1;
    // Items LCD and EXTended are the decimals settings 0 and 1; only the
    // replies use them, so ZelNonTA is not told.
    remoteMirrorData.setMeasureDecimals(u32Item);
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doMeasDecimalsQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                        EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    remoteOutputBuffer.append(remoteMirrorData.getMeasureDecimals() ==
                                      CMirrorData::cmdMeasureDecimalsChdatSeq::EXTENDED
                                  ? "EXTENDED"
                                  : "LCD");
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemTestMirrorUpdateQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                  EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    uint32_t u32Complete = 0;
    uint32_t u32Actual = 0;
    remoteMirrorData.debug_getUpdateMasks(u32Complete, u32Actual);
    remoteOutputBuffer.appendf("complete = %08X, actual = %08X", u32Complete, u32Actual);
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSysTestExtraQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                        EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE)) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    // The clocks and time conversions side by side, to see a wrong time zone
    // or clock at a glance.
    const long long llRealTimeMs = static_cast<long long>(CSystemTime::nowSinceEpoch());
    const long long llLocalMs = static_cast<long long>(CSystemTime::nowSinceEpochLocalTime());
    CSystemTime utc;
    utc.now(CSystemTime::TSF_UTC);
    const std::time_t now = std::time(nullptr);
    const std::string strLocal = localTimeText(now);
    remoteOutputBuffer.appendf("%lli / %lli - utc: %s   c_r: %s  std: %s  c: %s", llRealTimeMs, llLocalMs,
                               utc.toIso8601FormatString(CSystemTime::DTF_YMD_HMS).c_str(), strLocal.c_str(),
                               strLocal.c_str(), strLocal.c_str());
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doNothingRemCmdHndl(const SParsedData& /*parsed*/, sRemCmdCtlData& ctl,
                                                 EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    ctl.u8AnsweredLocally = 1;
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdPostExecHandlers::run(uint32_t u32Code, const CParserCmdTypes::SParsedData& parsed,
                                      EThreadXID eSender)
{
    switch (u32Code) {
    case POST_EXEC_CONFIG_FILE_LOAD:
        return doSystemLoadConfigurationFromFilePostExecHndl(parsed, eSender);
    case POST_EXEC_MEAS_FUNCTION:
        return doMeasFunctionPostExecHndl(parsed, eSender);
    default:
        return REMOTE_ERR_NO_HANDLER;
    }
}
}  // namespace Qor_Engine
