// STAND-INS for the handlers of the control API that are not built yet (the
// relay, configuration, sensor and measurement-function handlers):
// each logs once that it is a stand-in (a client that calls it in a loop
// would otherwise fill the journal) and fails its command with 400 ("No command
// handler specified for this command"), answered locally so that the server
// does not wait for an answer that nothing asked for. When a real handler
// lands, its stand-in goes.

#include "api/RemCmdApiHandlers.h"

#include "ZelLog.h"
#include "api/CmdParserErrNo.h"

#include <atomic>

namespace Qor_Engine
{
namespace
{
void tellNotBuiltYet(const char* pszHandler, std::atomic<bool>& bTold)
{
    ZEL_LOG(bTold.exchange(true) ? DEBUG : NOTICE, "%s: not built yet (stand-in)", pszHandler);
}

uint32_t notBuiltYet(const char* pszHandler, sRemCmdCtlData& ctl, std::atomic<bool>& bTold)
{
    tellNotBuiltYet(pszHandler, bTold);
    ctl.u8AnsweredLocally = 1;
    return REMOTE_ERR_NO_HANDLER;
}
}  // namespace

#define ZEL_HANDLER_STAND_IN(name)                                                                            \
    uint32_t CRemCmdApiHandlers::name(const SParsedData& /*parsed*/, sRemCmdCtlData& ctl, EThreadXID /*eSender*/, \
                                      CParams::Enum /*eParam*/)                                               \
    {                                                                                                         \
        static std::atomic<bool> s_bTold{false};                                                              \
        return notBuiltYet(#name, ctl, s_bTold);                                                              \
    }

ZEL_HANDLER_STAND_IN(doCalibrationMicCICSetup)
ZEL_HANDLER_STAND_IN(doInitiateCmdHndl)
ZEL_HANDLER_STAND_IN(doLogFileFormatCmdHndl)
ZEL_HANDLER_STAND_IN(doLogFolderStructCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasFunctionCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasInitiateCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasRT60AverageResultAttribQueryHndl)
ZEL_HANDLER_STAND_IN(doMeasRT60AverageResultQueryHndl)
ZEL_HANDLER_STAND_IN(doMeasRT60OctaveResolutionCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSlmGlidingLEqTimesCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSlmGlidingLEqTimesQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSlmSpectrumResolutionCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSlmSpectrumWeightingCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSlmSplitTimeSinceMidnightCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasSpectrumCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasTimerModeCmdHndl)
ZEL_HANDLER_STAND_IN(doMeasWidebandCmdHndl)
ZEL_HANDLER_STAND_IN(doRstCommonCommandCmdHndl)
ZEL_HANDLER_STAND_IN(doStdOffOnCmdHndl)
ZEL_HANDLER_STAND_IN(doStdSingleChardatMTableEnumCmdHndl)
ZEL_HANDLER_STAND_IN(doStdSinglePidCommand)
ZEL_HANDLER_STAND_IN(doStdSinglePidQuery)
ZEL_HANDLER_STAND_IN(doStdSinglePiddBSPLFloatCmdHndl)
ZEL_HANDLER_STAND_IN(doStdUInt32CmdHndl)
ZEL_HANDLER_STAND_IN(doStipaANoiseCorrSpectrumCmdHndl)
ZEL_HANDLER_STAND_IN(doStipaANoiseCorrSpectrumQueryHndl)
ZEL_HANDLER_STAND_IN(doSystemDateTimeCmdHndl)
ZEL_HANDLER_STAND_IN(doSystemSohItemsQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdDS2431PageReadQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdDS2431PageWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdDS24B33PageReadQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdDS24B33PageWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdMicSvcAdapterSerialWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdMicSvcCapsuleXchgWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdMicSvcCustomSensitivityWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdMicSvcStandardQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdMicSvcTedsEditorLightWriteCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdSyncCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdZekCompRvmdPageReadQueryCmdHndl)
ZEL_HANDLER_STAND_IN(doVmdZekCompRvmdPageWriteCmdHndl)

#undef ZEL_HANDLER_STAND_IN

uint32_t CRemCmdPostExecHandlers::doMeasFunctionPostExecHndl(const CParserCmdTypes::SParsedData& /*parsed*/,
                                                            EThreadXID /*eSender*/)
{
    static std::atomic<bool> s_bTold{false};
    tellNotBuiltYet("doMeasFunctionPostExecHndl", s_bTold);
    return REMOTE_ERR_NO_HANDLER;
}
}  // namespace Qor_Engine
