#include "api/KoltParser.h"

#include "api/RemCmdApiHandlers.h"

namespace Qor_Engine
{
namespace
{
using Spec = CParserCmdTypes;
using H = CRemCmdApiHandlers;

constexpr Spec::SParamSpec none()
{
    return {0, Spec::PT_NONE, nullptr};
}
constexpr Spec::SParamSpec item(const Spec::SCharDataAttr& list)
{
    return {0, Spec::PT_CHARDATA, &list};
}
constexpr Spec::SParamSpec optItem(const Spec::SCharDataAttr& list)
{
    return {1, Spec::PT_CHARDATA, &list};
}
// A number without a unit suffix, taken as it is written.
constexpr Spec::SParamSpec number()
{
    return {0, Spec::PT_NUMERIC, &snNoUnits};
}
constexpr Spec::SParamSpec quoted()
{
    return {0, Spec::PT_QUOTED_STRING, nullptr};
}
constexpr Spec::SParamSpec unquoted()
{
    return {0, Spec::PT_UNQUOTED_STRING, nullptr};
}
}  // namespace

// The first item is required, nine more may follow.
#define ITEM_THEN_UP_TO_9_MORE(list)                                                                          \
    item(list), optItem(list), optItem(list), optItem(list), optItem(list), optItem(list), optItem(list),  \
        optItem(list), optItem(list), optItem(list)
#define KOLT_ROW(pattern, query, listType, handler, param, ...) \
    {                                                           \
        pattern, query, listType, {__VA_ARGS__}, handler, param \
    }

// Built before main by constant initialisation; the lists of RemoteCmdEnum
// are filled before main too, and the table only points at them.
const CParserCmdTypes::RemoteCommandsSpec CKoltParser::m_sKoltSpecRemoteCommand[NUM_RECORDS] = {
    /*  0 */ KOLT_ROW("MEASure:INITiate", 0, 1, H::doMeasInitiateCmdHndl, CParams::UNDEF, none()),
    /*  1 */ KOLT_ROW("MEASure:SLM:123?", 1, 2, H::doMeasWidebandCmdHndl,
                      CParams::SLM_REM_WB_REQUEST_ABS, ITEM_THEN_UP_TO_9_MORE(seSlmWbLevels)),
    /*  2 */ KOLT_ROW("MEASure:SLM:123:DT?", 1, 2, H::doMeasWidebandCmdHndl,
                      CParams::SLM_REM_WB_REQUEST_DT, ITEM_THEN_UP_TO_9_MORE(seSlmWbLevels)),
    /*  3 */ KOLT_ROW("MEASure:SLM:SPECtrum?", 1, 2, H::doMeasSpectrumCmdHndl,
                      CParams::SLM_REM_SPECTRUM_REQUEST_ABS, ITEM_THEN_UP_TO_9_MORE(seMeSpectrumParams)),
    /*  4 */ KOLT_ROW("MEASure:SLM:RTA?", 1, 2, H::doMeasSpectrumCmdHndl,
                      CParams::SLM_REM_SPECTRUM_REQUEST_ABS, ITEM_THEN_UP_TO_9_MORE(seMeSpectrumParams)),
    /*  5 */ KOLT_ROW("MEASure:SLM:SPECtrum:DT?", 1, 2, H::doMeasSpectrumCmdHndl,
                      CParams::SLM_REM_SPECTRUM_REQUEST_DT, item(seMeSpectrumDtParams)),
    /*  6 */ KOLT_ROW("MEASure:SLM:RTA:DT?", 1, 2, H::doMeasSpectrumCmdHndl,
                      CParams::SLM_REM_SPECTRUM_REQUEST_DT, item(seMeSpectrumDtParams)),
    /*  7 */ KOLT_ROW("MEASure:TIMer?", 1, 1, H::doStdSinglePidQuery, CParams::SLM_TIMER_VAL, none()),
    /*  8 */ KOLT_ROW("MEASure:TIMer:MODE", 0, 2, H::doMeasTimerModeCmdHndl,
                      CParams::SLM_TIMER_MODE, item(seMeTimerMode)),
    /*  9 */ KOLT_ROW("MEASure:TIMer:MODE?", 1, 1, H::doStdSinglePidQuery, CParams::SLM_TIMER_MODE, none()),
    /* 10 */ KOLT_ROW("MEASure:TIMer:SET:SINGle", 0, 7, H::doStdUInt32CmdHndl, CParams::SLM_TIMER_SET_SINGLE, number()),
    /* 11 */ KOLT_ROW("MEASure:TIMer:SET:SINGle?", 1, 1, H::doStdSinglePidQuery, CParams::SLM_TIMER_SET_SINGLE, none()),
    /* 12 */ KOLT_ROW("MEASure:TIMer:SET:REPEated", 0, 7, H::doStdUInt32CmdHndl,
                      CParams::SLM_TIMER_SET_REPEAT, number()),
    /* 13 */ KOLT_ROW("MEASure:TIMer:SET:REPEated?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_TIMER_SET_REPEAT, none()),
    /* 14 */ KOLT_ROW("INITiate", 0, 2, H::doInitiateCmdHndl, CParams::UNDEF, item(seStartStop)),
    /* 15 */ KOLT_ROW("INITiate:STATe?", 1, 1, H::doStdSinglePidQuery, CParams::RUN_STATUS, none()),
    /* 16 */ KOLT_ROW("MEASure:SLM:SPECtrum:RESolution", 0, 2, H::doMeasSlmSpectrumResolutionCmdHndl,
                      CParams::UNDEF, item(seMeSpectrumResolutions)),
    /* 17 */ KOLT_ROW("MEASure:SLM:RTA:RESOlution", 0, 2, H::doMeasSlmSpectrumResolutionCmdHndl,
                      CParams::UNDEF, item(seMeSpectrumResolutions)),
    /* 18 */ KOLT_ROW("MEASure:SLM:SPECtrum:RESolution?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_SPECTRUM_OCTRES, none()),
    /* 19 */ KOLT_ROW("MEASure:SLM:RTA:RESOlution?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_SPECTRUM_OCTRES, none()),
    /* 20 */ KOLT_ROW("MEASure:SLM:SPECtrum:WEIGhting", 0, 2, H::doMeasSlmSpectrumWeightingCmdHndl,
                      CParams::UNDEF, item(seMeSpectrumWeightings)),
    /* 21 */ KOLT_ROW("MEASure:SLM:RTA:WEIGhting", 0, 2, H::doMeasSlmSpectrumWeightingCmdHndl,
                      CParams::UNDEF, item(seMeSpectrumWeightings)),
    /* 22 */ KOLT_ROW("MEASure:SLM:SPECtrum:WEIGhting?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_SPECTRUM_FWTW, none()),
    /* 23 */ KOLT_ROW("MEASure:SLM:RTA:WEIGhting?", 1, 1, H::doStdSinglePidQuery, CParams::SLM_SPECTRUM_FWTW, none()),
    /* 24 */ KOLT_ROW("MEASure:RT60?", 1, 2, H::doMeasRT60AverageResultQueryHndl,
                      CParams::RT60_REM_AVERAGE_REQUEST, item(seMeRT60TimeMeas)),
    /* 25 */ KOLT_ROW("MEASure:RT60:ATTRibutes?", 1, 2, H::doMeasRT60AverageResultAttribQueryHndl,
                      CParams::RT60_REM_AVERAGE_REQUEST, item(seMeRT60TimeMeas)),
    /* 26 */ KOLT_ROW("MEASure:RT60:RESolution", 0, 2, H::doMeasRT60OctaveResolutionCmdHndl,
                      CParams::RT60_OCTAVE_RESOLUTION, item(seMeRT60OctaveResolutions)),
    /* 27 */ KOLT_ROW("MEASure:RT60:RESolution?", 1, 1, H::doStdSinglePidQuery,
                      CParams::RT60_OCTAVE_RESOLUTION, none()),
    /* 28 */ KOLT_ROW("MEASure:RT60:TRIGger:LEVel:MINimum", 0, 7, H::doStdSinglePiddBSPLFloatCmdHndl,
                      CParams::RT60_MINIMUM_TRIGGER_LEVEL, number()),
    /* 29 */ KOLT_ROW("MEASure:RT60:TRIGger:LEVel:MINimum?", 1, 1, H::doStdSinglePidQuery,
                      CParams::RT60_MINIMUM_TRIGGER_LEVEL, none()),
    /* 30 */ KOLT_ROW("MEASure:STIPA:ANC:STATe", 0, 2, H::doStdOffOnCmdHndl, CParams::STIPA_NOISE_ADDED, item(seOffOn)),
    /* 31 */ KOLT_ROW("MEASure:STIPA:ANC:STATe?", 1, 1, H::doStdSinglePidQuery, CParams::STIPA_NOISE_ADDED, none()),
    /* 32 */ KOLT_ROW("MEASure:STIPA:ANC:SPECtrum", 0, 7, H::doStipaANoiseCorrSpectrumCmdHndl,
                      CParams::UNDEF, number(), number(), number(), number(), number(), number(), number()),
    /* 33 */ KOLT_ROW("MEASure:STIPA:ANC:SPECtrum?", 1, 1, H::doStipaANoiseCorrSpectrumQueryHndl,
                      CParams::UNDEF, none()),
    /* 34 */ KOLT_ROW("MEASure:STIPA?", 1, 1, H::doStdSinglePidQuery, CParams::STIPA_REMOTE_RESULT, none()),
    /* 35 */ KOLT_ROW("MEASure:STIPA:ANC:SOURce?", 1, 1, H::doStdSinglePidQuery,
                      CParams::STIPA_AMBIENT_NOISE_SOURCE, none()),
    /* 36 */ KOLT_ROW("MEASure:STIPA:EDITion", 0, 2, H::doStdSingleChardatMTableEnumCmdHndl,
                      CParams::STIPA_EDITION, item(seStipaEditionsItems)),
    /* 37 */ KOLT_ROW("MEASure:STIPA:EDITion?", 1, 1, H::doStdSinglePidQuery, CParams::STIPA_EDITION, none()),
    /* 38 */ KOLT_ROW("MEASure:STIPA:UNIT", 0, 2, H::doStdSingleChardatMTableEnumCmdHndl,
                      CParams::UNITS_STI, item(seStipaUnitsItems)),
    /* 39 */ KOLT_ROW("MEASure:STIPA:UNIT?", 1, 1, H::doStdSinglePidQuery, CParams::UNITS_STI, none()),
    /* 40 */ KOLT_ROW("MEASure:FUNCtion", 0, 2, H::doMeasFunctionCmdHndl, CParams::MEAS_FUNCTION, item(seMeasFunction)),
    /* 41 */ KOLT_ROW("MEASure:FUNCtion?", 1, 1, H::doStdSingleLocalQuery, CParams::MEAS_FUNCTION, none()),
    /* 42 */ KOLT_ROW("MEASure:DECImals", 0, 2, H::doMeasDecimalsCmdHndl, CParams::UNDEF, item(seMeasDecimals)),
    /* 43 */ KOLT_ROW("MEASure:DECImals?", 1, 1, H::doMeasDecimalsQueryCmdHndl, CParams::UNDEF, none()),
    /* 44 */ KOLT_ROW("*IDN?", 1, 1, H::doIdentificationQueryCmdHndl, CParams::UNDEF, none()),
    /* 45 */ KOLT_ROW("*RST", 0, 1, H::doRstCommonCommandCmdHndl, CParams::REMOTE_STAR_RESET, none()),
    /* 46 */ KOLT_ROW("*CLS", 0, 1, H::doClearStatusCmdHndl, CParams::UNDEF, none()),
    /* 47 */ KOLT_ROW("SYSTem:ERRor?", 1, 1, H::doSystemErrorQueryCmdHndl, CParams::UNDEF, none()),
    /* 48 */ KOLT_ROW("SYSTem:ERRor:TEXT", 0, 2, H::doSystemErrorTextCmdHndl, CParams::UNDEF, item(seOffOn)),
    /* 49 */ KOLT_ROW("SYSTem:ERRor:TEXT?", 1, 1, H::doSystemErrorTextQueryCmdHndl, CParams::UNDEF, none()),
    /* 50 */ KOLT_ROW("INPut:PHANtom", 0, 2, H::doStdOffOnCmdHndl, CParams::PHANTOM_POWER, item(seOffOn)),
    /* 51 */ KOLT_ROW("INPut:PHANtom?", 1, 1, H::doStdSinglePidQuery, CParams::PHANTOM_POWER, none()),
    /* 52 */ KOLT_ROW("CALIbrate:MICrophone:TYPE?", 1, 1, H::doStdSinglePidQuery, CParams::SENSOR_MODEL_STRING, none()),
    /* 53 */ KOLT_ROW("CALIbrate:MICrophone:SERIal?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SENSOR_SERIAL_NUMBER, none()),
    /* 54 */ KOLT_ROW("CALIbrate:MICrophone:SENSitivity:VALUe?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SENSOR_SENSITIVITY, none()),
    /* 55 */ KOLT_ROW("CALIbrate:MICrophone:CIC", 0, 2, H::doCalibrationMicCICSetup,
                      CParams::UNDEF, item(seCalMicCicSetting)),
    /* 56 */ KOLT_ROW("CALIbrate:MICrophone:TEMPerature?", 1, 1, H::doStdSinglePidCommand,
                      CParams::SENSOR_TEMPERATURE_QUERY, none()),
    /* 57 */ KOLT_ROW("MEASure:SLM:GLEQtime#", 0, 2, H::doMeasSlmGlidingLEqTimesCmdHndl,
                      CParams::SLM_GLIDLEQ_1, item(seSlmGlidEqTimes)),
    /* 58 */ KOLT_ROW("MEASure:SLM:GLEQtime#?", 1, 1, H::doMeasSlmGlidingLEqTimesQueryCmdHndl,
                      CParams::SLM_GLIDLEQ_1, none()),
    /* 59 */ KOLT_ROW("MEASure:SLM:GLEQtime:RESet", 0, 1, H::doStdSinglePidCommand,
                      CParams::SLM_GLIDING_RESET_TO_DEFAULT, none()),
    /* 60 */ KOLT_ROW("MEASure:SLM:SPLit:TIME", 0, 7, H::doMeasSlmSplitTimeSinceMidnightCmdHndl,
                      CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, number()),
    /* 61 */ KOLT_ROW("MEASure:SLM:SPLit:TIME?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, none()),
    /* 62 */ KOLT_ROW("MEASure:SLM:LOGging:FFORmat?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_RECORDING_LOGFILE_FORMAT, none()),
    /* 63 */ KOLT_ROW("MEASure:SLM:LOGging:FFORmat", 0, 2, H::doLogFileFormatCmdHndl,
                      CParams::SLM_RECORDING_LOGFILE_FORMAT, item(seLogFileFormatSetting)),
    /* 64 */ KOLT_ROW("MEASure:SLM:LOGging:FSTRuct?", 1, 1, H::doStdSinglePidQuery,
                      CParams::SLM_RECORDING_FOLDER_STRUCTURE, none()),
    /* 65 */ KOLT_ROW("MEASure:SLM:LOGging:FSTRuct", 0, 2, H::doLogFolderStructCmdHndl,
                      CParams::SLM_RECORDING_FOLDER_STRUCTURE, item(seLogFolderStructSetting)),
    /* 66 */ KOLT_ROW("VMD:DS2431:PAGE#", 0, 4, H::doVmdDS2431PageWriteCmdHndl,
                      CParams::SENSOR_VMD_PAGE_WRITE, unquoted()),
    /* 67 */ KOLT_ROW("VMD:DS2431:PAGE#?", 1, 1, H::doVmdDS2431PageReadQueryCmdHndl,
                      CParams::SENSOR_VMD_PAGE_REQUEST, none()),
    /* 68 */ KOLT_ROW("VMD:DS24B33:PAGE#", 0, 4, H::doVmdDS24B33PageWriteCmdHndl,
                      CParams::SENSOR_VMD_PAGE_WRITE, unquoted()),
    /* 69 */ KOLT_ROW("VMD:DS24B33:PAGE#?", 1, 1, H::doVmdDS24B33PageReadQueryCmdHndl,
                      CParams::SENSOR_VMD_PAGE_REQUEST, none()),
    /* 70 */ KOLT_ROW("VMD:SYNChronize", 0, 1, H::doVmdSyncCmdHndl, CParams::SENSOR_VMD_SYNC, none()),
    /* 71 */ KOLT_ROW("VMD:MICSVC:CAPSULEXCHG:INFO?", 1, 1, H::doVmdMicSvcStandardQueryCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY, none()),
    /* 72 */ KOLT_ROW("VMD:MICSVC:CAPSULEXCHG", 0, 22, H::doVmdMicSvcCapsuleXchgWriteCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE, unquoted(), number(), number(), number(), unquoted()),
    /* 73 */ KOLT_ROW("VMD:MICSVC:CUSTOM:SENSITIVITY", 0, 22, H::doVmdMicSvcCustomSensitivityWriteCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_CUSTOMSENS_WRITE, number()),
    /* 74 */ KOLT_ROW("VMD:MICSVC:TEDSLIGHT", 0, 23, H::doVmdMicSvcTedsEditorLightWriteCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE, number(), number(), unquoted(), quoted(),
                      item(seVmdEdCalPlace)),
    /* 75 */ KOLT_ROW("VMD:MICSVC:TEDSLIGHT?", 1, 1, H::doVmdMicSvcStandardQueryCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY, none()),
    /* 76 */ KOLT_ROW("VMD:MICSVC:ADAPTER:SERIAL", 0, 24, H::doVmdMicSvcAdapterSerialWriteCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE, number(), number(), optItem(seBoolean)),
    /* 77 */ KOLT_ROW("VMD:MICSVC:ADAPTER:SERIAL?", 1, 1, H::doVmdMicSvcStandardQueryCmdHndl,
                      CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY, none()),
    /* 78 */ KOLT_ROW("RVMD", 0, 4, H::doVmdZekCompRvmdPageWriteCmdHndl, CParams::SENSOR_VMD_PAGE_WRITE, unquoted()),
    /* 79 */ KOLT_ROW("RVMD?", 1, 1, H::doVmdZekCompRvmdPageReadQueryCmdHndl, CParams::SENSOR_VMD_PAGE_REQUEST, none()),
    /* 80 */ KOLT_ROW("SYSTem:CONFiguration:JStream?", 1, 1, H::doSystemConfigurationQueryCmdHndl,
                      CParams::UNDEF, none()),
    /* 81 */ KOLT_ROW("SYSTem:CONFiguration:JEncoded?", 1, 1, H::doSystemPrettyConfigurationQueryCmdHndl,
                      CParams::UNDEF, none()),
    /* 82 */ KOLT_ROW("SYSTem:CONFiguration:JStream", 0, 5, H::doSystemConfigurationSetupCmdHndl,
                      CParams::UNDEF, quoted()),
    /* 83 */ KOLT_ROW("SYSTem:CONFiguration:JStream:ERRor:TEXT?", 1, 1, H::doSystemConfigSetupLastErrorTextQueryCmdHndl,
                      CParams::UNDEF, none()),
    /* 84 */ KOLT_ROW("SYSTem:CONFiguration:JEncoded", 0, 4, H::doSystemPrettyConfigurationSetupCmdHndl,
                      CParams::UNDEF, unquoted()),
    /* 85 */ KOLT_ROW("SYSTem:CONFiguration:FILE:LOAD", 0, 5, H::doSystemLoadConfigurationFromFileCmdHndl,
                      CParams::UNDEF, quoted()),
    /* 86 */ KOLT_ROW("SYSTem:CONFiguration:DOCumentation", 0, 1, H::doSystemSavePrettyConfigDocuToFileCmdHndl,
                      CParams::UNDEF, none()),
    /* 87 */ KOLT_ROW("SYSTem:POWer:SOURce?", 1, 1, H::doStdSinglePidQuery,
                      CParams::REMOTE_EXTERNAL_POWER_SOURCE, none()),
    /* 88 */ KOLT_ROW("SYSTem:FILE:WRITe", 0, 8, H::doSystemFileWriteCmdHndl, CParams::UNDEF, quoted(), unquoted()),
    /* 89 */ KOLT_ROW("SYSTem:FILE:READ?", 1, 5, H::doSystemFileReadQueryCmdHndl, CParams::UNDEF, quoted()),
    /* 90 */ KOLT_ROW("SYSTem:SOH?", 1, 2, H::doSystemSohItemsQueryCmdHndl,
                      CParams::SOH_REMOTE_REQUEST_DATA, ITEM_THEN_UP_TO_9_MORE(seSystemSohItems)),
    /* 91 */ KOLT_ROW("SYSTem:DATEtime", 0, 9, H::doSystemDateTimeCmdHndl,
                      CParams::REMOTE_SYSTEM_SET_DATE_TIME, quoted()),
    /* 92 */ KOLT_ROW("SYSTem:DATEtime?", 1, 1, H::doSystemDateTimeQueryCmdHndl, CParams::UNDEF, none()),
    /* 93 */ KOLT_ROW("SYSTEST:MIRROR:MASKS?", 1, 1, H::doSystemTestMirrorUpdateQueryCmdHndl, CParams::UNDEF, none()),
    /* 94 */ KOLT_ROW("SYSTEST:EXTRA?", 1, 1, H::doSysTestExtraQueryCmdHndl, CParams::UNDEF, none()),
    {"", 0, 0, {}, H::doNothingRemCmdHndl, CParams::UNDEF},
};

#undef KOLT_ROW
#undef ITEM_THEN_UP_TO_9_MORE
}  // namespace Qor_Engine
