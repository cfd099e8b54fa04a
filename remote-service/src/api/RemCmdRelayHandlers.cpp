// The relay handlers of the control API: each converts and checks its
// parameters and sends one message to ZelNonTA; the server then waits for
// the answer, which the data socket's answer handlers turn into the reply.
// Also the measurement-function command, which PavoCore carries out once the
// command lock is released.

#include "api/RemCmdHandlerTools.h"

#include "KoltThreads.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"
#include "api/RemoteCmdEnum.h"
#include "api/RemoteResponseHandlers.h"
#include "links/AnswerSyncs.h"
#include "links/AppClientSocket.h"
#include "links/RemCmdHandlers.h"
#include "parser/RemoteParser.h"
#include "time/SystemTime.h"

#include <ctime>

namespace Qor_Engine
{
namespace
{
using namespace remcmd;
using H = CRemCmdApiHandlers;

// Answer waits of the commands that take longer than the default.
constexpr int64_t kInitiateTimeoutMs = 47500;
constexpr int64_t kResetTimeoutMs = 8000;
constexpr int64_t kSensorServiceTimeoutMs = 10000;
constexpr int64_t kDateTimeTimeoutMs = 10000;
constexpr int64_t kCicTimeoutMs = 7000;
// PavoCore loads a measurement function.
constexpr int64_t kMeasFunctionLoadTimeoutMs = 20000;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kNoSplitTime = 0xFFFFFFFF;
// Seconds from the CSystemTime epoch (1900-01-01) to 1970-01-01.
constexpr long long kSecondsFrom1900To1970 = 2208988800LL;

// The item of a character-data parameter: items of the row's list in order.
uint32_t itemOf(const SParsedData& parsed, uint32_t& u32Item)
{
    return CRemoteParser::doTranslateCmdEnum(0, parsed, u32Item);
}

// "1/1|1/3|1/6|1/12|OCT|TERZ" to CSlmSpectrumOctRes.
constexpr uint32_t kaSpectrumResolution[] = {0, 1, 2, 3, 0, 1};
// "AF|AS|CF|CS|ZF|ZS|X-1F|X-1S|XF|XS" to CSlmSpectrumFwtw.
constexpr uint32_t kaSpectrumWeighting[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 7};
// "1/1|1/3|OCT|TERZ" to CTwelfthSpectrumOctRes.
constexpr uint32_t kaRt60Resolution[] = {0, 1, 0, 1};

// The single numeric suffix of a command ("GLEQtime2"): 0, 90 when the
// command has another number of suffixes.
uint32_t singleSuffix(const SParsedData& parsed, uint32_t& u32Suffix)
{
    if (parsed.u32NumSuffixes != 1)
        return REMOTE_ERR_SUFFIX_COUNT;
    u32Suffix = parsed.au32Suffixes[0];
    return REMOTE_ERR_NONE;
}

// The gliding-time parameter that the suffix 1..4 names.
uint32_t glidingParam(const SParsedData& parsed, CParams::Enum eFirst, CParams::Enum& eParam)
{
    uint32_t u32Suffix = 0;
    const uint32_t u32Err = singleSuffix(parsed, u32Suffix);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32Suffix < 1 || u32Suffix > 4)
        return REMOTE_ERR_SUFFIX_RANGE;
    eParam = static_cast<CParams::Enum>(eFirst + u32Suffix - 1);
    return REMOTE_ERR_NONE;
}

uint32_t relayItemAsValue(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, CParams::Enum eParam,
                          int64_t i64TimeoutMs = 0)
{
    if (!hasListType(parsed, H::PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return relayValue(eParam, eSender, u32Item, ctl, i64TimeoutMs);
}

// An item mapped through a table; an item beyond it is logged with the
// parameter's name and gives 403.
template <std::size_t N>
uint32_t relayMappedItem(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, CParams::Enum eParam,
                         const uint32_t (&au32Map)[N], const char* pszName)
{
    if (!hasListType(parsed, H::PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32Item >= N)
    {
        ZEL_LOG(ERROR, "%s: parsed param not implemented in command handler (%u)", pszName, u32Item);
        return REMOTE_ERR_PARAM_NOT_IMPLEMENTED;
    }
    return relayValue(eParam, eSender, au32Map[u32Item], ctl);
}
}  // namespace

namespace remcmd
{
uint32_t relay(CStdMsg& msg, sRemCmdCtlData& ctl, int64_t i64TimeoutMs)
{
    ctl.i64AnswerTimeoutMs = i64TimeoutMs;
    CRemCmdHandlers::relayRemoteCmdToMfCore(msg);
    return REMOTE_ERR_NONE;
}

uint32_t relayValue(CParams::Enum eParam, EThreadXID eSender, uint32_t u32Value, sRemCmdCtlData& ctl,
                    int64_t i64TimeoutMs)
{
    CStdMsg msg(eParam, eSender, u32Value);
    return relay(msg, ctl, i64TimeoutMs);
}

uint32_t relayBare(CParams::Enum eParam, EThreadXID eSender, sRemCmdCtlData& ctl, int64_t i64TimeoutMs)
{
    CStdMsg msg(eParam, eSender, 0u);
    return relay(msg, ctl, i64TimeoutMs);
}

CRemoteResponseHandlers* answerHandlers()
{
    CAppClientSocketCtrl* const pCtrl = appclisock();
    auto* const pHandlers = pCtrl != nullptr ? dynamic_cast<CRemoteResponseHandlers*>(&pCtrl->dataHandlers()) : nullptr;
    if (pHandlers == nullptr)
        ZEL_LOG(ERROR, "No answer handlers on the data socket to ZelNonTA");
    return pHandlers;
}
}  // namespace remcmd

uint32_t CRemCmdApiHandlers::doStdSinglePidQuery(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                 CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    return relayValue(CParams::PARAM_REQUEST, eSender, eParam, ctl);
}

uint32_t CRemCmdApiHandlers::doStdSinglePidCommand(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                   CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    return relayBare(eParam, eSender, ctl);
}

uint32_t CRemCmdApiHandlers::doMeasInitiateCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                   CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    return relayBare(CParams::REMOTE_MEASURE_INITIATE, eSender, ctl);
}

uint32_t CRemCmdApiHandlers::doRstCommonCommandCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                       EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    // ZelNonTA answers once the running measurement has stopped.
    return relayBare(eParam, eSender, ctl, kResetTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doVmdSyncCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                              CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    return relayBare(eParam, eSender, ctl, kSensorServiceTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doVmdMicSvcStandardQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                             EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    return relayBare(eParam, eSender, ctl, kSensorServiceTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doInitiateCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                               CParams::Enum /*eParam*/)
{
    // Items "STOP|START" are the run events STOP (0) and START (1); a start
    // is answered once the measurement runs.
    return relayItemAsValue(parsed, ctl, eSender, CParams::UI_RUNSTAT_EVENT, kInitiateTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doStdOffOnCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                               CParams::Enum eParam)
{
    // Items "OFF|ON" are the values 0 and 1.
    return relayItemAsValue(parsed, ctl, eSender, eParam);
}

uint32_t CRemCmdApiHandlers::doLogFolderStructCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                      EThreadXID eSender, CParams::Enum eParam)
{
    return relayItemAsValue(parsed, ctl, eSender, eParam);
}

uint32_t CRemCmdApiHandlers::doLogFileFormatCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                    CParams::Enum eParam)
{
    return relayItemAsValue(parsed, ctl, eSender, eParam);
}

uint32_t CRemCmdApiHandlers::doStdSingleChardatMTableEnumCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                 EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam]);
    if (pType == nullptr || u32Item >= pType->getNumOfMembers())
        return REMOTE_ERR_PARAM_VALUE;
    return relayValue(eParam, eSender, u32Item, ctl);
}

uint32_t CRemCmdApiHandlers::doStdUInt32CmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NUMERIC))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Value = 0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdUInt32(0, parsed, u32Value);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return relayValue(eParam, eSender, u32Value, ctl);
}

uint32_t CRemCmdApiHandlers::doStdSinglePiddBSPLFloatCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                             EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NUMERIC))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    double dValue = 0.0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdDouble(0, parsed, dValue);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (!CParserCmdTypes::checkStdRange_dBSPLValue(dValue))
        return REMOTE_ERR_PARAM_VALUE;
    CStdMsg msg(eParam, eSender, static_cast<float>(dValue));
    return relay(msg, ctl, 0);
}

uint32_t CRemCmdApiHandlers::doMeasSlmSplitTimeSinceMidnightCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                    EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NUMERIC))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    int32_t i32Seconds = 0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdSInt32(0, parsed, i32Seconds);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    // A negative time switches the split off; a later one is a time of day.
    const uint32_t u32Value = i32Seconds < 0 ? kNoSplitTime : static_cast<uint32_t>(i32Seconds) % kSecondsPerDay;
    return relayValue(eParam, eSender, u32Value, ctl);
}

uint32_t CRemCmdApiHandlers::doMeasTimerModeCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                    CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    CTimerMode::Enum eMode = CTimerMode::DEFAULT;
    try
    {
        eMode = RemoteCmdEnum::translateTimerModeItem(u32Item);
    }
    catch (const RemoteCmdEnumException& ex)
    {
        ZEL_LOG(ERROR, "%s", ex.what());
        return REMOTE_ERR_PARAM_INDEX;
    }
    CStdMsg msg(eParam, eSender, static_cast<int>(eMode));
    return relay(msg, ctl, 0);
}

uint32_t CRemCmdApiHandlers::doMeasSlmSpectrumResolutionCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return relayMappedItem(parsed, ctl, eSender, CParams::SLM_SPECTRUM_OCTRES, kaSpectrumResolution,
                           "SLM_SPECTRUM_OCTRES");
}

uint32_t CRemCmdApiHandlers::doMeasSlmSpectrumWeightingCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                               EThreadXID eSender, CParams::Enum /*eParam*/)
{
    return relayMappedItem(parsed, ctl, eSender, CParams::SLM_SPECTRUM_FWTW, kaSpectrumWeighting, "SLM_SPECTRUM_FWTW");
}

uint32_t CRemCmdApiHandlers::doMeasRT60OctaveResolutionCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                               EThreadXID eSender, CParams::Enum eParam)
{
    return relayMappedItem(parsed, ctl, eSender, eParam, kaRt60Resolution, "RT60_OCTAVE_RESOLUTION");
}

uint32_t CRemCmdApiHandlers::doCalibrationMicCICSetup(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                      EThreadXID eSender, CParams::Enum /*eParam*/)
{
    // Items "OFF|F1|F2" are the switch settings 0, 1 and 2.
    return relayItemAsValue(parsed, ctl, eSender, CParams::SENSOR_CAL_SWITCH_SET, kCicTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doMeasSlmGlidingLEqTimesCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                             EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    CParams::Enum eSlot = eParam;
    uint32_t u32Err = glidingParam(parsed, eParam, eSlot);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    // The items are the CGlidingTime members.
    uint32_t u32Item = 0;
    u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return relayValue(eSlot, eSender, u32Item, ctl);
}

uint32_t CRemCmdApiHandlers::doMeasSlmGlidingLEqTimesQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                  EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    CParams::Enum eSlot = eParam;
    const uint32_t u32Err = glidingParam(parsed, eParam, eSlot);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return relayValue(CParams::PARAM_REQUEST, eSender, eSlot, ctl);
}

namespace
{
uint32_t relayRt60Average(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, CParams::Enum eParam,
                          CRemoteResponseHandlers::ERT60AverageResultSel eSelection)
{
    if (!hasListType(parsed, H::PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32Item >= CRT60RemoteTSelect::ENUM_N)
        return REMOTE_ERR_PARAM_VALUE;
    CRemoteResponseHandlers* const pAnswers = answerHandlers();
    if (pAnswers == nullptr)
        return REMOTE_ERR_UNSPECIFIED;
    // Before the request leaves: its answer is read on the socket's thread.
    pAnswers->setRT60AverageResultSel(eSelection);
    return relayValue(eParam, eSender, CRT60RemoteTSelect::m_eRT60TMeasTable[u32Item], ctl);
}
}  // namespace

uint32_t CRemCmdApiHandlers::doMeasRT60AverageResultQueryHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                              EThreadXID eSender, CParams::Enum eParam)
{
    return relayRt60Average(parsed, ctl, eSender, eParam, CRemoteResponseHandlers::RT60_AVERAGES);
}

uint32_t CRemCmdApiHandlers::doMeasRT60AverageResultAttribQueryHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                    EThreadXID eSender, CParams::Enum eParam)
{
    return relayRt60Average(parsed, ctl, eSender, eParam, CRemoteResponseHandlers::RT60_ATTRIBUTES);
}

uint32_t CRemCmdApiHandlers::doSystemDateTimeCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                     CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_DATETIME))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    // Bit 0: no fraction of a second.
    CSystemTime local;
    const uint32_t u32Err = CRemoteParser::doTranslateDateTimeString(0, parsed, local, 1);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    // The client gives the local time; the clock is set in UTC. mktime knows
    // the zone's rules, summer time included.
    std::tm tmLocal{};
    tmLocal.tm_year = local.m_u16Year - 1900;
    tmLocal.tm_mon = local.m_u16Month - 1;
    tmLocal.tm_mday = local.m_u16Day;
    tmLocal.tm_hour = local.m_u16Hour;
    tmLocal.tm_min = local.m_u16Minute;
    tmLocal.tm_sec = local.m_u16Second;
    tmLocal.tm_isdst = -1;
    const std::time_t tUtc = std::mktime(&tmLocal);
    CSystemTime utc;
    if (tUtc == static_cast<std::time_t>(-1) ||
        !utc.fromSecondsSinceInternalEpoch(static_cast<long long>(tUtc) + kSecondsFrom1900To1970))
        return CParserCmdTypes::ERR_DATETIME_CONTENT;
    ZEL_LOG(INFO, "Set system date/time to %s", utc.toIso8601FormatString(CSystemTime::DTF_YMD_HMS).c_str());
    // CSystemSetDateTimeData: seconds since 1970 in UTC, which the system
    // service hands to the clock as they are.
    const CSystemSetDateTimeData::SData record{static_cast<int64_t>(tUtc)};
    CStdMsg msg(eParam, eSender);
    msg.setValue64ByRef(&record);
    return relay(msg, ctl, kDateTimeTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doMeasFunctionCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                   EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    // The list offers every function, NC included, but PavoCore loads only
    // the four of the remote function set: NC is refused before anything is
    // sent.
    if (u32Item >= CRemoteMeasFunction::ENUM_N)
        return REMOTE_ERR_PARAM_VALUE;
    // PavoCore changes the function after the command lock is released.
    ctl.u8AnsweredLocally = 1;
    ctl.u32PostExecCode = CRemCmdPostExecHandlers::POST_EXEC_MEAS_FUNCTION;
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdPostExecHandlers::doMeasFunctionPostExecHndl(const CParserCmdTypes::SParsedData& parsed,
                                                             EThreadXID eSender)
{
    uint32_t u32Item = 0;
    const uint32_t u32Err = itemOf(parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32Item >= CRemoteMeasFunction::ENUM_N)
        return REMOTE_ERR_PARAM_VALUE;
    CRemoteCmdSendAndSync::resetMeasFuncLoadResponseFromOsCore();
    CStdMsg msg(CParams::REMOTE_MEAS_FUNCTION, eSender,
                static_cast<unsigned>(CRemoteMeasFunction::m_eMeasurementFunctionTable[u32Item]));
    if (CRemoteCmdSendAndSync::sendToOsCore(msg) < 0)
    {
        // Nothing will answer: a change that was never asked for has not
        // happened.
        ZEL_LOG(ERROR, "Measurement function not changed: the request did not reach PavoCore");
        return REMOTE_ERR_OSCORE_TIMEOUT;
    }
    return CRemoteCmdSendAndSync::waitForMeasFuncLoadResponseFromOsCore(kMeasFunctionLoadTimeoutMs);
}
}  // namespace Qor_Engine
