#pragma once
// The command handlers of the control API, one per row of the command table
// (CKoltParser). A handler checks and converts the parsed parameters and
// either answers at once from what Kolt holds (answered-locally flag set,
// the answer appended to the reply buffer) or sends one message to ZelNonTA
// and leaves the wait to the server. 0 or an error number.

#include "CParams.h"
#include "parser/ParserCmdTypes.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CRemCmdApiHandlers
{
public:
    // The translator families of the rows (RemoteCommandsSpec::u32ParamListType)
    // that the handlers here expect; another one is a table fault (200).
    enum EParamListType : uint32_t
    {
        PLT_NONE = 1,
        PLT_CHARDATA = 2,
    };

    using SParsedData = CParserCmdTypes::SParsedData;
    // (parsed command, control record, sender, the row's parameter id)
    using Handler = uint32_t(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                             CParams::Enum eParam);

    // Answered here, from the mirror, the error queue and the clock.
    static Handler doIdentificationQueryCmdHndl;
    static Handler doClearStatusCmdHndl;
    static Handler doSystemErrorQueryCmdHndl;
    static Handler doSystemErrorTextCmdHndl;
    static Handler doSystemErrorTextQueryCmdHndl;
    static Handler doSystemDateTimeQueryCmdHndl;
    static Handler doStdSingleLocalQuery;
    static Handler doMeasDecimalsCmdHndl;
    static Handler doMeasDecimalsQueryCmdHndl;
    static Handler doSystemTestMirrorUpdateQueryCmdHndl;
    static Handler doSysTestExtraQueryCmdHndl;

    // STAND-INS (RemCmdHandlerStandIns.cpp) for the handlers that are not
    // built yet: each logs that it is a stand-in and fails the command with
    // 400, answered locally, so that no command waits for an answer.
    static Handler doCalibrationMicCICSetup;
    static Handler doInitiateCmdHndl;
    static Handler doLogFileFormatCmdHndl;
    static Handler doLogFolderStructCmdHndl;
    static Handler doMeasFunctionCmdHndl;
    static Handler doMeasInitiateCmdHndl;
    static Handler doMeasRT60AverageResultAttribQueryHndl;
    static Handler doMeasRT60AverageResultQueryHndl;
    static Handler doMeasRT60OctaveResolutionCmdHndl;
    static Handler doMeasSlmGlidingLEqTimesCmdHndl;
    static Handler doMeasSlmGlidingLEqTimesQueryCmdHndl;
    static Handler doMeasSlmSpectrumResolutionCmdHndl;
    static Handler doMeasSlmSpectrumWeightingCmdHndl;
    static Handler doMeasSlmSplitTimeSinceMidnightCmdHndl;
    static Handler doMeasSpectrumCmdHndl;
    static Handler doMeasTimerModeCmdHndl;
    static Handler doMeasWidebandCmdHndl;
    static Handler doRstCommonCommandCmdHndl;
    static Handler doStdOffOnCmdHndl;
    static Handler doStdSingleChardatMTableEnumCmdHndl;
    static Handler doStdSinglePidCommand;
    static Handler doStdSinglePidQuery;
    static Handler doStdSinglePiddBSPLFloatCmdHndl;
    static Handler doStdUInt32CmdHndl;
    static Handler doStipaANoiseCorrSpectrumCmdHndl;
    static Handler doStipaANoiseCorrSpectrumQueryHndl;
    static Handler doSystemConfigSetupLastErrorTextQueryCmdHndl;
    static Handler doSystemConfigurationQueryCmdHndl;
    static Handler doSystemConfigurationSetupCmdHndl;
    static Handler doSystemDateTimeCmdHndl;
    static Handler doSystemFileReadQueryCmdHndl;
    static Handler doSystemFileWriteCmdHndl;
    static Handler doSystemLoadConfigurationFromFileCmdHndl;
    static Handler doSystemPrettyConfigurationQueryCmdHndl;
    static Handler doSystemPrettyConfigurationSetupCmdHndl;
    static Handler doSystemSavePrettyConfigDocuToFileCmdHndl;
    static Handler doSystemSohItemsQueryCmdHndl;
    static Handler doVmdDS2431PageReadQueryCmdHndl;
    static Handler doVmdDS2431PageWriteCmdHndl;
    static Handler doVmdDS24B33PageReadQueryCmdHndl;
    static Handler doVmdDS24B33PageWriteCmdHndl;
    static Handler doVmdMicSvcAdapterSerialWriteCmdHndl;
    static Handler doVmdMicSvcCapsuleXchgWriteCmdHndl;
    static Handler doVmdMicSvcCustomSensitivityWriteCmdHndl;
    static Handler doVmdMicSvcStandardQueryCmdHndl;
    static Handler doVmdMicSvcTedsEditorLightWriteCmdHndl;
    static Handler doVmdSyncCmdHndl;
    static Handler doVmdZekCompRvmdPageReadQueryCmdHndl;
    static Handler doVmdZekCompRvmdPageWriteCmdHndl;

    // STAND-INS: the configuration documentation files, written once after
    // the mirror's first synchronisation. 0 or an error number.
    static uint32_t savePrettyConfigDocumentationToFile(EThreadXID eSender);
    static uint32_t savePrettyConfigDefaultValuesDocumentationToFile(EThreadXID eSender);

    // The end record's handler: never reached through the parser.
    static Handler doNothingRemCmdHndl;
};

// Steps that the server runs after a command, once the lock is released
// (sRemCmdCtlData::u32PostExecCode).
class CRemCmdPostExecHandlers
{
public:
    static constexpr uint32_t POST_EXEC_NONE = 0;
    static constexpr uint32_t POST_EXEC_CONFIG_FILE_LOAD = 0xF100D001;
    static constexpr uint32_t POST_EXEC_MEAS_FUNCTION = 0xF100D002;

    // The step of the code: 0 or an error number; 400 for an unknown code.
    static uint32_t run(uint32_t u32Code, const CParserCmdTypes::SParsedData& parsed, EThreadXID eSender);

    // STAND-INS: not built yet.
    static uint32_t doSystemLoadConfigurationFromFilePostExecHndl(const CParserCmdTypes::SParsedData& parsed,
                                                                  EThreadXID eSender);
    static uint32_t doMeasFunctionPostExecHndl(const CParserCmdTypes::SParsedData& parsed, EThreadXID eSender);
};
}  // namespace Qor_Engine
