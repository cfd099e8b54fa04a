#pragma once
// The command handlers of the control API, one per row of the command table
// (CKoltParser). A handler checks and converts the parsed parameters and
// either answers at once from what Kolt holds (answered-locally flag set,
// the answer appended to the reply buffer) or sends one message to ZelNonTA
// and leaves the wait to the server. 0 or an error number.

#include "CParams.h"
#include "Payloads/StorageExplorer.h"
#include "configuration/ConfigDoc.h"
#include "parser/ParserCmdTypes.h"
#include "threads/ThreadXID.h"

#include <cstddef>
#include <cstdint>
#include <string>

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
        PLT_UNQUOTED_STRING = 4,
        PLT_QUOTED_STRING = 5,
        PLT_NUMERIC = 7,
        PLT_QUOTED_AND_UNQUOTED_STRING = 8,
        PLT_DATETIME = 9,
        PLT_MICSVC_CAPSULE = 22,    // capsule exchange, custom sensitivity
        PLT_MICSVC_TEDSLIGHT = 23,
        PLT_MICSVC_ADAPTER = 24,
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

    // Files on the media drives (RemCmdFileHandlers.cpp), answered here.
    static Handler doSystemFileReadQueryCmdHndl;
    static Handler doSystemFileWriteCmdHndl;

    // One message to ZelNonTA, whose answer the server waits for
    // (RemCmdRelayHandlers.cpp).
    static Handler doStdSinglePidQuery;
    static Handler doStdSinglePidCommand;
    static Handler doMeasInitiateCmdHndl;
    static Handler doRstCommonCommandCmdHndl;
    static Handler doVmdSyncCmdHndl;
    static Handler doVmdMicSvcStandardQueryCmdHndl;
    static Handler doInitiateCmdHndl;
    static Handler doStdOffOnCmdHndl;
    static Handler doStdUInt32CmdHndl;
    static Handler doStdSingleChardatMTableEnumCmdHndl;
    static Handler doLogFolderStructCmdHndl;
    static Handler doLogFileFormatCmdHndl;
    static Handler doStdSinglePiddBSPLFloatCmdHndl;
    static Handler doMeasSlmSplitTimeSinceMidnightCmdHndl;
    static Handler doMeasTimerModeCmdHndl;
    static Handler doMeasSlmSpectrumResolutionCmdHndl;
    static Handler doMeasSlmSpectrumWeightingCmdHndl;
    static Handler doMeasRT60OctaveResolutionCmdHndl;
    static Handler doCalibrationMicCICSetup;
    static Handler doMeasSlmGlidingLEqTimesCmdHndl;
    static Handler doMeasSlmGlidingLEqTimesQueryCmdHndl;
    static Handler doMeasRT60AverageResultQueryHndl;
    static Handler doMeasRT60AverageResultAttribQueryHndl;
    static Handler doSystemDateTimeCmdHndl;
    // Checks the function; PavoCore changes it after the command.
    static Handler doMeasFunctionCmdHndl;

    // Several requests, each sent and waited for here; their answers and
    // errors are entered item by item (RemCmdMeasHandlers.cpp).
    static Handler doMeasWidebandCmdHndl;
    static Handler doStipaANoiseCorrSpectrumCmdHndl;
    static Handler doStipaANoiseCorrSpectrumQueryHndl;
    // One request with a value or payload built here.
    static Handler doSystemSohItemsQueryCmdHndl;
    static Handler doMeasSpectrumCmdHndl;

    // The sensor's EEPROM pages and the microphone service
    // (RemCmdSensorHandlers.cpp).
    static Handler doVmdDS2431PageReadQueryCmdHndl;
    static Handler doVmdDS2431PageWriteCmdHndl;
    static Handler doVmdDS24B33PageReadQueryCmdHndl;
    static Handler doVmdDS24B33PageWriteCmdHndl;
    static Handler doVmdZekCompRvmdPageReadQueryCmdHndl;
    static Handler doVmdZekCompRvmdPageWriteCmdHndl;
    static Handler doVmdMicSvcCapsuleXchgWriteCmdHndl;
    static Handler doVmdMicSvcCustomSensitivityWriteCmdHndl;
    static Handler doVmdMicSvcTedsEditorLightWriteCmdHndl;
    static Handler doVmdMicSvcAdapterSerialWriteCmdHndl;
    // One byte of two upper-case hexadecimal digits; false for others.
    static bool hexToBin(char cHigh, char cLow, uint8_t& u8Byte);

    // Whole configurations as JSON documents (RemCmdConfigHandlers.cpp),
    // answered here.
    static Handler doSystemConfigSetupLastErrorTextQueryCmdHndl;
    static Handler doSystemConfigurationQueryCmdHndl;
    static Handler doSystemConfigurationSetupCmdHndl;
    static Handler doSystemLoadConfigurationFromFileCmdHndl;
    static Handler doSystemPrettyConfigurationQueryCmdHndl;
    static Handler doSystemPrettyConfigurationSetupCmdHndl;
    static Handler doSystemSavePrettyConfigDocuToFileCmdHndl;
    // The configuration documentation files, written once after the
    // mirror's first synchronisation. 0 or an error number.
    static uint32_t savePrettyConfigDocumentationToFile(EThreadXID eSender);
    static uint32_t savePrettyConfigDefaultValuesDocumentationToFile(EThreadXID eSender);
    // The whole configuration: type 0 compact JSON, 1 pretty, 2 pretty in
    // Base64. 0 or 750. bFailed tells that some settings could not be read
    // and carry their failure marks.
    static uint32_t getConfigDoc(std::string& strOut, uint32_t u32Type, EThreadXID eSender, bool* pbFailed = nullptr,
                                 CConfigDoc::EDefaults eDefaults = CConfigDoc::EDefaults::LEAVE_OUT);
    // Applies a JSON configuration between CONFIG_LOAD_START and
    // CONFIG_LOAD_FINISH; 0, 700 or an error number, its text in strError.
    static uint32_t doConfigurationSetup(const std::string& strText, EThreadXID eSender, std::string& strError,
                                         const CConfigurationLoadStartParam::SData& start);
    // The same under the configuration-load lock (loads PavoCore hands over).
    static uint32_t doLoadConfigStream(const std::string& strText, EThreadXID eSender, std::string& strError,
                                       const CConfigurationLoadStartParam::SData& start);
    // A backup to the configuration file of that name (extension appended)
    // under the configuration-load lock. A backup whose settings could not
    // all be read is not written (18 as for a time-out: 1018).
    static uint32_t doWriteConfiguration(const char* pszName, uint32_t u32Mode, EThreadXID eSender);
    // One file name from a client or PavoCore: not empty, not "." or "..",
    // no "/" or "\\".
    static bool isPlainConfigName(const char* pszName, std::size_t length);
    static constexpr uint32_t REMOTE_ERR_INVALID_CONFIG_NAME = 1054;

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

    // Asks PavoCore to load the configuration file the client named.
    static uint32_t doSystemLoadConfigurationFromFilePostExecHndl(const CParserCmdTypes::SParsedData& parsed,
                                                                  EThreadXID eSender);
    // Asks PavoCore to change the measurement function the client named and
    // waits for it and for the mirror: 0, 302 when it could not be asked or
    // did not answer, its own error, or 303.
    static uint32_t doMeasFunctionPostExecHndl(const CParserCmdTypes::SParsedData& parsed, EThreadXID eSender);
};
}  // namespace Qor_Engine
