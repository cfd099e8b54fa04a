// Every member of every value set has the keywords that the configuration
// document and the command language know for it, or none where they know none.
// The rows say, per set, which members have a keyword; the tests compare each
// member of each set against them, so a missing keyword, a keyword where none
// belongs and a table shorter than its set all show up by set and member.

#include "BasicDataTypes.h"
#include "CParams.h"
#include "ParamDataTypes.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/Keywords/KeywordLookup.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace keyword_coverage_test
{

using namespace Qor_Engine;

namespace
{
// Which members of a set have a keyword of one kind.
struct SColumn
{
    // The kind decides how aMembers is read: ONLY and ALL_BUT consult the list, EVERY and NONE
    // ignore it. A kind added here also needs a case in hasKeyword, whose switch has no default
    // branch, so that a compiler that checks enum switches can point out the missing one.
    enum EKind
    {
        EVERY,      // every member
        NONE,       // no member
        ONLY,       // the listed members
        ALL_BUT,    // every member but the listed ones
        OWN_TABLE,  // the units: their symbols belong to the units, not to these columns
    } eKind;
    // Member numbers count from 0, as in getConfigText and getRemoteText. Order and duplicates
    // make no difference, since the list is only searched. The empty default lets a column be
    // written with its kind alone, as kEvery and kNone are.
    std::vector<unsigned> aMembers = {};

    // Answers what the row claims, not what the set holds; disagreements puts the two side by
    // side. With only({9}), member 9 yields true and member 8 false; with allBut({20, 23}), member
    // 20 yields false and member 10 true.
    bool hasKeyword(unsigned uMember) const
    {
        // The search runs for every kind, though only ONLY and ALL_BUT use its result. A linear
        // search is enough, because the longest list in the rows has nine entries.
        const bool bListed = std::find(aMembers.begin(), aMembers.end(), uMember) != aMembers.end();
        switch (eKind)
        {
        case EVERY: return true;
        case NONE: return false;
        case ONLY: return bListed;
        case ALL_BUT: return !bListed;
        // This kind makes no claim about single members, so the false returned below does not mean
        // that a keyword is absent. Callers have to test for the kind first, as disagreements does
        // before its member loop.
        case OWN_TABLE: break;
        }
        return false;
    }
};

// The columns without a list are named once and copied into the rows. kNone is a claim that is
// checked, and a text on any member is reported as unexpected, whereas kOwnTable switches the
// comparison off.
const SColumn kEvery{SColumn::EVERY};
const SColumn kNone{SColumn::NONE};
const SColumn kOwnTable{SColumn::OWN_TABLE};
// Builds the column of a set in which few members have a keyword. The numbers have to be members
// of the set: the loops stop at the member count, so a number at or beyond it would claim a
// keyword that is never looked for.
SColumn only(std::vector<unsigned> aMembers)
{
    return {SColumn::ONLY, std::move(aMembers)};
}
// Builds the column of a set with few exceptions. For DisplayOffTimes, allBut({6}) asks for a text
// on members 0 to 5 and requires member 6 to have none. A member added to such a set later is
// expected to have a keyword without a change to the row.
SColumn allBut(std::vector<unsigned> aMembers)
{
    return {SColumn::ALL_BUT, std::move(aMembers)};
}

// The rows fill these fields by position, so their order here and in keywordRows must stay in
// step. The two columns have the same type: exchanging them still compiles and shows only as
// disagreements when the tests run.
struct SKeywordRow
{
    // Not owned; it is the address of the set's global object. The address also serves as the
    // identity of the set when the rows are held against the parameter type table and when
    // SlmLevelType is singled out, so a row must name the shared object, not a copy.
    const CDataTypeBase* pSet;
    // Appears only in failure messages and traces. No test compares it with the set, so it has to
    // be kept in step with the pointer by hand.
    const char* pszClass;
    // What getConfigText is held against. The two columns are independent: RecordingSpectrum has a
    // configuration keyword for every member but a remote keyword for member 0 alone, and TimeZone
    // has remote keywords only.
    SColumn config;
    SColumn remote;
    // A row with true needs kEvery as its configuration column, because the read-back test looks
    // up the text of each member, and a member without a keyword is never found.
    bool bConfigTree;  // leaves of the configuration tree hold members of the set
};

// One row per value set: singleton, class, configuration column, remote
// column, and whether leaves of the configuration tree use the set.
const std::vector<SKeywordRow>& keywordRows()
{
    // Built on the first call, from within a running test, when the column constants above already
    // exist; every later call returns the same table. A new set needs one row here, and if it has
    // keywords or is used by the tree, the totals in ColumnsHoldTheKnownNumberOfKeywords change
    // with it.
    static const std::vector<SKeywordRow> aRows = {
        {&AccessoryDetailedViewItem, "CAccessoryDetailedViewItem", kNone, kNone, false},
        {&AccessoryDevice, "CAccessoryDevice", kNone, kNone, false},
        {&AccessoryDeviceType, "CAccessoryDeviceType", kNone, kNone, false},
        {&AccessoryExplorerEntryAction, "CAccessoryExplorerEntryAction", kNone, kNone, false},
        {&AccessoryInterfaceType, "CAccessoryInterfaceType", kNone, kNone, false},
        {&AccessoryKeypadStatus, "CAccessoryKeypadStatus", kNone, kNone, false},
        {&AmbientNoiseSource, "CAmbientNoiseSource", kNone, kEvery, false},
        {&AnlgOutInterfaceType, "CAnlgOutInterfaceType", kEvery, kEvery, true},
        {&AnlgOutXlrinFilter, "CAnlgOutXlrinFilter", kEvery, kEvery, true},
        {&AnlgOutXlrinScaleSlct, "CAnlgOutXlrinScaleSlct", kEvery, kEvery, true},
        {&ApperanceColorScheme, "CApperanceColorScheme", kEvery, kNone, false},
        {&ApperanceLanguage, "CApperanceLanguage", only({0, 1}), kNone, false},
        {&AsyncScanResult, "CAsyncScanResult", kNone, kNone, false},
        {&AutoSaveMode, "CAutoSaveMode", kEvery, kNone, true},
        {&BatteryExceptions, "CBatteryExceptions", kNone, kNone, false},
        {&BatteryTemperatureException, "CBatteryTemperatureException", kNone, kNone, false},
        {&Boolean, "CBoolean", kEvery, kEvery, false},
        {&CalibResultStatus, "CCalibResultStatus", kNone, kNone, false},
        {&ChargingStatus, "CChargingStatus", kNone, only({1, 2, 3}), false},
        {&CicAutoExecWarning, "CCicAutoExecWarning", kNone, kNone, false},
        {&CicResultStatus, "CCicResultStatus", kNone, kNone, false},
        {&CicValueRequest, "CCicValueRequest", kNone, kNone, false},
        {&CloudFileSyncStatus, "CCloudFileSyncStatus", kNone, kNone, false},
        {&ConfigErrorPopupMode, "CConfigErrorPopupMode", kNone, kNone, false},
        {&ConfigLoadSetupMode, "CConfigLoadSetupMode", kNone, kNone, false},
        {&ConfigLoadSource, "CConfigLoadSource", kNone, kEvery, false},
        {&CoreSettingsLoadResponse, "CCoreSettingsLoadResponse", kNone, kNone, false},
        {&CoreStartupAction, "CCoreStartupAction", kNone, kNone, false},
        {&CursorMode, "CCursorMode", kEvery, kEvery, true},
        {&DailySplitTime, "CDailySplitTime", kNone, kNone, false},
        {&DataStreamSignal, "CDataStreamSignal", kNone, allBut({0}), false},
        {&DataStreamSignalType, "CDataStreamSignalType", kNone, kNone, false},
        {&DecimalSeparator, "CDecimalSeparator", kEvery, kNone, true},
        {&DiskDeviceState, "CDiskDeviceState", kNone, kNone, false},
        {&DisplayBrightness, "CDisplayBrightness", kNone, kNone, false},
        {&DisplayOffTimes, "CDisplayOffTimes", allBut({6}), allBut({6}), false},
        {&DotNetSvrNXRCalcStatus, "CDotNetSvrNXRCalcStatus", kNone, kNone, false},
        {&DotNetSvrStatus, "CDotNetSvrStatus", kNone, kNone, false},
        {&EepromActionResponse, "CEepromActionResponse", kNone, kNone, false},
        {&EventSwitch, "CEventSwitch", kNone, kNone, false},
        {&ExplorerEntryAction, "CExplorerEntryAction", kNone, kNone, false},
        {&ExplorerEntrySortType, "CExplorerEntrySortType", kNone, kNone, false},
        {&ExplorerEntryType, "CExplorerEntryType", kNone, kNone, false},
        {&FileError, "CFileError", kNone, kNone, false},
        {&FirmwareUpdateButtonStatus, "CFirmwareUpdateButtonStatus", kNone, kNone, false},
        {&FirmwareUpdateStatus, "CFirmwareUpdateStatus", kNone, kNone, false},
        {&FirmwareUpdateStatusUI, "CFirmwareUpdateStatusUI", kNone, kNone, false},
        {&FwUpdateLockStatus, "CFwUpdateLockStatus", kNone, kNone, false},
        {&GlidingTime, "CGlidingTime", kEvery, kEvery, true},
        {&GpsFixStatus, "CGpsFixStatus", kNone, kNone, false},
        {&GpsStatusUI, "CGpsStatusUI", kNone, kNone, false},
        {&HPJackStatus, "CHPJackStatus", kNone, kNone, false},
        {&HwKey, "CHwKey", kNone, kNone, false},
        {&InputControlStatus, "CInputControlStatus", kNone, kNone, false},
        {&InternetStatusEnum, "CInternetStatusEnum", kNone, kNone, false},
        {&KSetK2Select, "CKSetK2Select", kEvery, kEvery, true},
        {&KSetLocation, "CKSetLocation", kNone, kNone, false},
        {&KSetLocationRunButton, "CKSetLocationRunButton", kNone, kEvery, false},
        {&KSetMeasTime, "CKSetMeasTime", kEvery, kNone, true},
        {&KSetValueStatus, "CKSetValueStatus", kNone, kNone, false},
        {&KValueAdd, "CKValueAdd", kNone, kNone, false},
        {&KeyboardLayout, "CKeyboardLayout", kNone, kNone, false},
        {&KoltWeatherRemsecNum, "CKoltWeatherRemsecNum", kNone, kNone, false},
        {&KoltWeatherScanAttrib, "CKoltWeatherScanAttrib", kNone, kNone, false},
        {&KoltWeatherSyncId, "CKoltWeatherSyncId", kNone, kNone, false},
        {&KoltWeatherSyncOpCode, "CKoltWeatherSyncOpCode", kNone, kNone, false},
        {&LedTriggerSource, "CLedTriggerSource", kNone, kNone, false},
        {&LegacyEvtStartTrigger, "CLegacyEvtStartTrigger", kEvery, only({0}), true},
        {&LimitViolation, "CLimitViolation", kNone, kNone, false},
        {&LoadFinishState, "CLoadFinishState", kNone, kNone, false},
        {&LoadType, "CLoadType", kNone, kNone, false},
        {&LogTypes, "CLogTypes", kNone, kNone, false},
        {&LumexLiveDataError, "CLumexLiveDataError", kNone, kEvery, false},
        {&M8DigiIoPin2, "CM8DigiIoPin2", kEvery, kEvery, true},
        {&M8DigiIoPin4, "CM8DigiIoPin4", kEvery, kEvery, false},
        {&M8Pin4, "CM8Pin4", kNone, kNone, false},
        {&MarkerLevelEvaluation, "CMarkerLevelEvaluation", kEvery, kNone, true},
        {&MarkerLongTimeDuration, "CMarkerLongTimeDuration", kNone, kNone, false},
        {&MarkerShortTimeDuration, "CMarkerShortTimeDuration", kNone, kNone, false},
        {&MarkerStopTrigger, "CMarkerStopTrigger", kEvery, kNone, true},
        {&MarkerThrsLvlOperation, "CMarkerThrsLvlOperation", kEvery, kNone, true},
        {&MeasFunction, "CMeasFunction", kEvery, kEvery, false},
        {&MeasIdxFcn, "CMeasIdxFcn", kNone, kNone, false},
        {&MeasSeriesLastPositionAction, "CMeasSeriesLastPositionAction", kNone, kNone, false},
        {&MeasSplitInterval, "CMeasSplitInterval", kEvery, kNone, true},
        {&MeasSplitType, "CMeasSplitType", kNone, kNone, false},
        {&MeasurementOverload, "CMeasurementOverload", kNone, kNone, false},
        {&MidBandFrequencies1_1, "CMidBandFrequencies1_1", kNone, kNone, false},
        {&MidBandFrequencies1_12, "CMidBandFrequencies1_12", kNone, kNone, false},
        {&MidBandFrequencies1_3, "CMidBandFrequencies1_3", kNone, kNone, false},
        {&MidBandFrequencies1_6, "CMidBandFrequencies1_6", kNone, kNone, false},
        {&NMActiveConnectionState, "CNMActiveConnectionState", only({2}), only({2}), false},
        {&NMState, "CNMState", kNone, kNone, false},
        {&NetworkConfigMode, "CNetworkConfigMode", kNone, kNone, false},
        {&NoiseCurvesMeasure, "CNoiseCurvesMeasure", kEvery, kEvery, false},
        {&NoiseCurvesResult, "CNoiseCurvesResult", kNone, kNone, false},
        {&NoiseCurvesStandard, "CNoiseCurvesStandard", kNone, kNone, false},
        {&NoiseLocErrorCode, "CNoiseLocErrorCode", kNone, kEvery, false},
        {&NoiseLocOperationResult, "CNoiseLocOperationResult", kNone, kNone, false},
        {&NoiseLocResponseContent, "CNoiseLocResponseContent", kNone, kEvery, false},
        {&NoiseLocResponseInterval, "CNoiseLocResponseInterval", kNone, kEvery, false},
        {&NoiseLocRunStatus, "CNoiseLocRunStatus", kNone, kEvery, false},
        {&NoiseLocType, "CNoiseLocType", kNone, kEvery, false},
        {&NumOfSpeakerPositions, "CNumOfSpeakerPositions", kEvery, kEvery, true},
        {&OffOn, "COffOn", kEvery, kEvery, true},
        {&OnCoreRunstatEvent, "COnCoreRunstatEvent", kNone, kNone, false},
        {&OnCoreSensorCalstatEvent, "COnCoreSensorCalstatEvent", kNone, kNone, false},
        {&OnDspRunstatEvent, "COnDspRunstatEvent", kNone, kNone, false},
        {&OnFileRunstatEvent, "COnFileRunstatEvent", kNone, kNone, false},
        {&OnRt60DspRunstatEvent, "COnRt60DspRunstatEvent", kNone, kNone, false},
        {&OnRt60PostProcRunstatEvent, "COnRt60PostProcRunstatEvent", kNone, kNone, false},
        {&OnUiRunstatEvent, "COnUiRunstatEvent", kNone, kEvery, false},
        {&Params, "CParams", kNone, kNone, false},
        {&PersistDb, "CPersistDb", kNone, kNone, false},
        {&PhantomPwrAtStartup, "CPhantomPwrAtStartup", kEvery, kNone, false},
        {&PopupButton, "CPopupButton", kNone, only({9}), false},
        {&PopupWindow, "CPopupWindow", kNone, kNone, false},
        {&Popups, "CPopups", kNone, kNone, false},
        {&PowerDownReason, "CPowerDownReason", kNone, kNone, false},
        {&PowerLedState, "CPowerLedState", kNone, kNone, false},
        {&PowerSource, "CPowerSource", kNone, kEvery, false},
        {&ProgramLostState, "CProgramLostState", kNone, kNone, false},
        {&QorConnectStatusEnum, "CQorConnectStatusEnum", kNone, kNone, false},
        {&RT60RemoteTSelect, "CRT60RemoteTSelect", kEvery, kEvery, false},
        {&RT60RunStateException, "CRT60RunStateException", kNone, kNone, false},
        {&RT60SignalSmoothing, "CRT60SignalSmoothing", kNone, kNone, false},
        {&RT60TMeas, "CRT60TMeas", kEvery, kEvery, true},
        {&RainScoreValue, "CRainScoreValue", kNone, kEvery, false},
        {&RangeViolation, "CRangeViolation", kNone, kNone, false},
        {&RecordingAllSignals, "CRecordingAllSignals", kEvery, kNone, true},
        {&RecordingAudioAdpcm0dBFS, "CRecordingAudioAdpcm0dBFS", kEvery, kEvery, true},
        {&RecordingAudioFormat, "CRecordingAudioFormat", kEvery, kEvery, true},
        {&RecordingAudioMode, "CRecordingAudioMode", kEvery, kEvery, true},
        {&RecordingAudioSampleRate, "CRecordingAudioSampleRate", kEvery, kEvery, true},
        {&RecordingFolderStructure, "CRecordingFolderStructure", kEvery, kEvery, true},
        {&RecordingInterval, "CRecordingInterval", kEvery, kEvery, true},
        {&RecordingLogFileFormat, "CRecordingLogFileFormat", kEvery, kEvery, true},
        {&RecordingSpectrum, "CRecordingSpectrum", kEvery, only({0}), true},
        {&RecordingWaveType, "CRecordingWaveType", kNone, kNone, false},
        {&RemoteMeasFunction, "CRemoteMeasFunction", kEvery, kEvery, false},
        {&RemoteResponseError, "CRemoteResponseError", kNone, allBut({10}), false},
        {&ResultErrorState, "CResultErrorState", kNone, allBut({0}), false},
        {&Rt60SpectrumOctRes, "CRt60SpectrumOctRes", kEvery, kEvery, true},
        {&RunStatus, "CRunStatus", kNone, allBut({20, 23}), false},
        {&RunStatusSoh, "CRunStatusSoh", kNone, kEvery, false},
        {&SaveButtonState, "CSaveButtonState", kNone, kNone, false},
        {&SaveButtonSubtitleState, "CSaveButtonSubtitleState", kNone, kNone, false},
        {&ScreenHandling, "CScreenHandling", kNone, kNone, false},
        {&ScreenTypes, "CScreenTypes", kNone, kNone, false},
        {&Screens, "CScreens", only({10}), only({10}), false},
        {&SensitivitySource, "CSensitivitySource", kNone, allBut({3}), false},
        {&SensitivityStatus, "CSensitivityStatus", kNone, kEvery, false},
        {&SensorAccessoryCorrections, "CSensorAccessoryCorrections", kEvery, kEvery, true},
        {&SensorCalSwitchSetting, "CSensorCalSwitchSetting", kNone, kNone, false},
        {&SensorCalibStat, "CSensorCalibStat", kNone, allBut({0}), false},
        {&SensorCalibType, "CSensorCalibType", kNone, kNone, false},
        {&SensorCapsuleXchgStatus, "CSensorCapsuleXchgStatus", kNone, kEvery, false},
        {&SensorCicAction, "CSensorCicAction", kNone, kNone, false},
        {&SensorCorrectionSet, "CSensorCorrectionSet", kNone, kNone, false},
        {&SensorModelSelect, "CSensorModelSelect", kNone, kNone, false},
        {&SensorSoundFieldCorrections, "CSensorSoundFieldCorrections", kEvery, kEvery, true},
        {&SensorTedsLightCaldateVisibility, "CSensorTedsLightCaldateVisibility", kNone, kEvery, false},
        {&ShutDownAction, "CShutDownAction", kNone, kNone, false},
        {&SiBaseMeasurement, "CSiBaseMeasurement", only({0}), kEvery, false},
        {&SiDelMeasAction, "CSiDelMeasAction", kNone, kNone, false},
        {&SiFacadeMethod, "CSiFacadeMethod", kEvery, kEvery, false},
        {&SiImpactSource, "CSiImpactSource", kEvery, kEvery, false},
        {&SiImportAction, "CSiImportAction", kNone, kNone, false},
        {&SiImportAvailableMeas, "CSiImportAvailableMeas", kNone, kNone, false},
        {&SiImportDataExisting, "CSiImportDataExisting", kNone, kNone, false},
        {&SiMeasDuration, "CSiMeasDuration", kEvery, kEvery, true},
        {&SiPartitionType, "CSiPartitionType", kNone, kEvery, false},
        {&SiRtMode, "CSiRtMode", kEvery, kEvery, true},
        {&SiSpectrumAdaptionTerms, "CSiSpectrumAdaptionTerms", kNone, kNone, false},
        {&SiStandard, "CSiStandard", kNone, kNone, false},
        {&SiTopMenuSelect, "CSiTopMenuSelect", kNone, allBut({23, 24, 25, 26, 27, 28, 29, 30, 31}), false},
        {&SlmLevelType, "CSlmLevelType", kEvery, kEvery, true},
        {&SlmMarkerButtonMode, "CSlmMarkerButtonMode", kEvery, kEvery, true},
        {&SlmMarkerButtonSource, "CSlmMarkerButtonSource", kEvery, kEvery, true},
        {&SlmMarkerPreRecTimeUI, "CSlmMarkerPreRecTimeUI", only({1}), only({1}), false},
        {&SlmPanel, "CSlmPanel", kNone, kNone, false},
        {&SlmPanelLayout, "CSlmPanelLayout", kEvery, kNone, true},
        {&SlmRecordingSpectrumSignals, "CSlmRecordingSpectrumSignals", kNone, kNone, false},
        {&SlmResultReportStatus, "CSlmResultReportStatus", kNone, kNone, false},
        {&SlmSchedulerMode, "CSlmSchedulerMode", kEvery, kNone, true},
        {&SlmSpectrumFwtw, "CSlmSpectrumFwtw", kEvery, kEvery, true},
        {&SlmSpectrumFwtwVisualize, "CSlmSpectrumFwtwVisualize", kEvery, kEvery, false},
        {&SlmSpectrumHoldTime, "CSlmSpectrumHoldTime", kEvery, kEvery, true},
        {&SlmSpectrumOctRes, "CSlmSpectrumOctRes", kEvery, kEvery, false},
        {&SlmSpectrumSignalSelect, "CSlmSpectrumSignalSelect", kEvery, kEvery, true},
        {&SlmSpectrumSignalUi, "CSlmSpectrumSignalUi", kEvery, kEvery, false},
        {&SlmWBPercentileSourceSelection, "CSlmWBPercentileSourceSelection", kEvery, kEvery, true},
        {&SlmWeatherLogInterval, "CSlmWeatherLogInterval", kEvery, kEvery, true},
        {&SohClockSource, "CSohClockSource", kNone, kEvery, false},
        {&SohStreamItem, "CSohStreamItem", kNone, allBut({15, 16, 17, 18}), false},
        {&StateOfChargeInfo, "CStateOfChargeInfo", kNone, kNone, false},
        {&StiBarRating, "CStiBarRating", kNone, kEvery, false},
        {&StiValueRating, "CStiValueRating", kNone, kEvery, false},
        {&StipaANoiseFSpec, "CStipaANoiseFSpec", kNone, kEvery, false},
        {&StipaAnMeasureTime, "CStipaAnMeasureTime", kNone, kNone, false},
        {&StipaEdition, "CStipaEdition", kNone, kEvery, false},
        {&StipaMeasureMode, "CStipaMeasureMode", kNone, kNone, false},
        {&StorageDeviceType, "CStorageDeviceType", kNone, kNone, false},
        {&StreamMode, "CStreamMode", kNone, kNone, false},
        {&StreamPackagingMode, "CStreamPackagingMode", kNone, kEvery, false},
        {&StreamingChannelId, "CStreamingChannelId", kNone, kEvery, false},
        {&StreamingContentId, "CStreamingContentId", kNone, kEvery, false},
        {&StreamingSocketId, "CStreamingSocketId", kNone, kEvery, false},
        {&SystemSetDateTimeResult, "CSystemSetDateTimeResult", kNone, kNone, false},
        {&TimeZone, "CTimeZone", kNone, kEvery, false},
        {&TimerMode, "CTimerMode", kEvery, kEvery, true},
        {&TimerSetRepeat, "CTimerSetRepeat", kNone, kNone, false},
        // Members 35 to 44, the odd hours added after the first 35, have no keywords
        // either, like every other single timer.
        {&TimerSetSingle, "CTimerSetSingle", kNone, kNone, false},
        {&ToplineStatus, "CToplineStatus", kNone, allBut({11, 13, 14}), false},
        {&TwelfthSpectrumOctRes, "CTwelfthSpectrumOctRes", kEvery, kEvery, true},
        {&UiPopupCommand, "CUiPopupCommand", kNone, kNone, false},
        {&UnitScale, "CUnitScale", allBut({4}), allBut({4}), false},
        {&UnitSetAirPressure, "CUnitSetAirPressure", kNone, kNone, false},
        {&UnitSetAngleOfIncidence, "CUnitSetAngleOfIncidence", kNone, kNone, false},
        {&UnitSetArea, "CUnitSetArea", kNone, kNone, false},
        {&UnitSetCalibratorLevel, "CUnitSetCalibratorLevel", kNone, kNone, false},
        {&UnitSetDBTrigger, "CUnitSetDBTrigger", kNone, kNone, false},
        {&UnitSetDb, "CUnitSetDb", kNone, kNone, false},
        {&UnitSetFrequency, "CUnitSetFrequency", kNone, kNone, false},
        {&UnitSetHailIntensity, "CUnitSetHailIntensity", kNone, kNone, false},
        {&UnitSetLevel, "CUnitSetLevel", kNone, kNone, false},
        {&UnitSetLevelSpectrum, "CUnitSetLevelSpectrum", kNone, kNone, false},
        {&UnitSetNone, "CUnitSetNone", kNone, kNone, false},
        {&UnitSetPercentile, "CUnitSetPercentile", kNone, kNone, false},
        {&UnitSetProminence, "CUnitSetProminence", kNone, kNone, false},
        {&UnitSetRainIntensity, "CUnitSetRainIntensity", kNone, kNone, false},
        {&UnitSetRainScore, "CUnitSetRainScore", kNone, kNone, false},
        {&UnitSetRelHumidity, "CUnitSetRelHumidity", kNone, kNone, false},
        {&UnitSetSensitivity, "CUnitSetSensitivity", kNone, kNone, false},
        {&UnitSetSpl, "CUnitSetSpl", kNone, kNone, false},
        {&UnitSetSti, "CUnitSetSti", kNone, kNone, false},
        {&UnitSetTemperature, "CUnitSetTemperature", kNone, kNone, false},
        {&UnitSetThd, "CUnitSetThd", kNone, kNone, false},
        {&UnitSetTime, "CUnitSetTime", kNone, kNone, false},
        {&UnitSetVolume, "CUnitSetVolume", kNone, kNone, false},
        {&UnitSetWindDirection, "CUnitSetWindDirection", kNone, kNone, false},
        {&UnitSetWindSpeed, "CUnitSetWindSpeed", kNone, kNone, false},
        {&UnitSystem, "CUnitSystem", kNone, kNone, false},
        {&Units, "CUnits", kNone, kOwnTable, false},
        {&VmdEepromDevice, "CVmdEepromDevice", kNone, kNone, false},
        {&VoicenotePlaynextReqCmd, "CVoicenotePlaynextReqCmd", kNone, kNone, false},
        {&WIFISecurity, "CWIFISecurity", kNone, kNone, false},
        {&WIFISignalStrength, "CWIFISignalStrength", kNone, kNone, false},
        {&WeatherSensorConnectionStatus, "CWeatherSensorConnectionStatus", kNone, kEvery, false},
        {&WeatherSensorInterface, "CWeatherSensorInterface", kNone, kEvery, false},
        {&WeatherSensorManufacturer, "CWeatherSensorManufacturer", kNone, kEvery, false},
        {&WeatherSensorSignal, "CWeatherSensorSignal", kNone, kEvery, false},
        {&WeatherSensorType, "CWeatherSensorType", kNone, kEvery, false},
        {&WorkingMessage, "CWorkingMessage", kNone, only({1}), false},
        {&XtChartResolution, "CXtChartResolution", kNone, kNone, false},
        {&XtChartScale, "CXtChartScale", kEvery, kEvery, true},
        {&ZoomResolution, "CZoomResolution", kEvery, kNone, true},
    };
    return aRows;
}

using TKeywordOf = const char* (CDataTypeBase::*)(unsigned int) const;

// "CSet member m: ..." for every member whose keyword disagrees with the column.
std::vector<std::string> disagreements(TKeywordOf pfKeyword, SColumn SKeywordRow::*pColumn)
{
    // All mismatches are collected, in row and member order, instead of stopping at the first, so
    // one run shows the full extent of a shifted or shortened table. An empty result means that
    // the column agrees.
    std::vector<std::string> aFound;
    for (const SKeywordRow& row : keywordRows())
    {
        // The pointer to member selects the column, which lets one routine check both. The caller
        // has to pass a matching pair, getConfigText with config or getRemoteText with remote; a
        // mixed pair compiles, since both getters have one signature and both columns one type.
        const SColumn& column = row.*pColumn;
        // Only the remote column of Units has this kind. Without the skip, hasKeyword would answer
        // false for each unit and every symbol would be reported as unexpected.
        if (column.eKind == SColumn::OWN_TABLE)
            continue;
        // The bound comes from the set and not from the row, so a member added to the set is
        // checked at once. A set that reports no members passes without a comparison.
        for (unsigned m = 0; m < row.pSet->getNumOfMembers(); ++m)
        {
            const char* pszKeyword = (row.pSet->*pfKeyword)(m);
            // The null test has to come first, because the two branches after it read the first
            // character. Null is a mismatch whatever the row claims: a member without a keyword
            // answers the empty text. For example, a text on member 6 of DisplayOffTimes ends in
            // the last branch, and an empty text on its member 5 in the middle one.
            if (pszKeyword == nullptr)
                aFound.push_back(std::string(row.pszClass) + " member " + std::to_string(m) + ": null keyword");
            else if (column.hasKeyword(m) && *pszKeyword == '\0')
                aFound.push_back(std::string(row.pszClass) + " member " + std::to_string(m) + ": keyword missing");
            else if (!column.hasKeyword(m) && *pszKeyword != '\0')
                aFound.push_back(std::string(row.pszClass) + " member " + std::to_string(m) + ": unexpected \"" +
                                 pszKeyword + "\"");
        }
    }
    return aFound;
}

// Puts each entry on a line of its own, indented below the heading that the test writes first. An
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& aLines)
{
    std::string str;
    for (const std::string& s : aLines)
        str += "\n  " + s;
    return str;
}

// Folds ASCII letters only and leaves all other bytes as they are, independent of the locale. The
// placeholder byte 0xA7 lies outside 'a' to 'z' whether char is signed or not, so it passes
// unchanged. "on_ext_key_press" becomes "ON_EXT_KEY_PRESS". The text must not be null.
std::string upper(const char* psz)
{
    std::string str(psz);
    for (char& c : str)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return str;
}
}  // namespace

// The central check of the rows: disagreements runs once per column, and each column has its own
// expectation. EXPECT is used rather than ASSERT so that faults in the configuration column do not
// hide those in the remote one.
TEST(ValueSetKeywords, EveryMemberHasItsKeywordsOrADeclaredAbsence)
{
    const std::vector<std::string> aConfig = disagreements(&CDataTypeBase::getConfigText, &SKeywordRow::config);
    EXPECT_TRUE(aConfig.empty()) << "configuration keywords:" << joined(aConfig);
    const std::vector<std::string> aRemote = disagreements(&CDataTypeBase::getRemoteText, &SKeywordRow::remote);
    EXPECT_TRUE(aRemote.empty()) << "remote keywords:" << joined(aRemote);
}

// Beyond its members a set answers the empty text rather than reading past its
// table; no caller should pass such a member, but a stray one must not crash.
TEST(ValueSetKeywords, AMemberBeyondTheSetHasNoKeyword)
{
    // All rows take part, Units included: kOwnTable exempts a set from the comparison of its
    // members, not from the rule about numbers beyond them.
    for (const SKeywordRow& row : keywordRows())
    {
        SCOPED_TRACE(row.pszClass);
        const unsigned uCount = row.pSet->getNumOfMembers();
        // The values sit at the edges of a range check: the first number past the end, the one
        // after it, the largest signed and the largest unsigned 32-bit value. For the 374 time
        // zones the first two are 374 and 375. The last would pass a check that compares as
        // signed, where it is -1, or one that adds 1 first, where it wraps to 0.
        for (unsigned m : {uCount, uCount + 1, 0x7FFFFFFFu, 0xFFFFFFFFu})
        {
            EXPECT_STREQ(row.pSet->getConfigText(m), "");
            EXPECT_STREQ(row.pSet->getRemoteText(m), "");
        }
    }
}

// The rows must cover every enumerated type that a parameter can have, or a
// set added later would escape the check above.
TEST(ValueSetKeywords, RowsCoverEveryEnumeratedParameterType)
{
    // Holds addresses, so membership means the same object, not a set of the same class or with
    // equal members.
    std::set<const CDataTypeBase*> aListed;
    // insert reports false in second when the address is already present. A set listed twice would
    // also be counted twice in the totals, and its two rows could make different claims.
    for (const SKeywordRow& row : keywordRows())
        EXPECT_TRUE(aListed.insert(row.pSet).second) << row.pszClass << " listed twice";
    // The comparison runs in one direction only: each enumerated type in the table needs a row,
    // but a row whose set is missing from the table is accepted.
    for (const CDataTypeBase* pType : CParamDataTypes::m_pDataTypeTable)
    {
        // The table may hold null entries, and types without members, such as plain numbers, have
        // no keywords to list. The null test must stay in front of the call.
        if (pType != nullptr && pType->getNumOfMembers() > 0)
        {
            // No class name is at hand for a type without a row, so the message gives its number
            // of members as the clue to which set it is.
            EXPECT_TRUE(aListed.count(pType) == 1) << "a data type with " << pType->getNumOfMembers()
                                                   << " members has no row";
        }
    }
}

// The totals that the two keyword columns are known by.
TEST(ValueSetKeywords, ColumnsHoldTheKnownNumberOfKeywords)
{
    // These totals guard against a change made to a table and its row together, which the
    // comparison by member would accept. They are counted from the texts that the sets answer,
    // except for uTreeSets, which comes from the rows.
    unsigned uConfigSets = 0, uConfigKeywords = 0, uRemoteSets = 0, uTreeSets = 0;
    for (const SKeywordRow& row : keywordRows())
    {
        unsigned uConfig = 0, uRemote = 0;
        for (unsigned m = 0; m < row.pSet->getNumOfMembers(); ++m)
        {
            // The comparison yields 0 or 1, so each member with a text adds one and a member with
            // the empty text adds nothing.
            uConfig += *row.pSet->getConfigText(m) != '\0';
            uRemote += *row.pSet->getRemoteText(m) != '\0';
        }
        // A set counts once, however many keywords it has. Screens, with a keyword on member 10
        // alone, weighs as much here as SlmLevelType.
        uConfigSets += uConfig > 0;
        uConfigKeywords += uConfig;
        // Units is left out because its symbols are not keywords of this column; counting it could
        // raise the total by one.
        if (row.remote.eKind != SColumn::OWN_TABLE)
            uRemoteSets += uRemote > 0;
        uTreeSets += row.bConfigTree;
    }
    // Agrees with the rows: 66 of them have a configuration column other than kNone.
    EXPECT_EQ(uConfigSets, 66u);
    // Counts members, not different texts, so a keyword shared by two members, such as that of
    // members 23 and 24 of SlmLevelType, counts twice.
    EXPECT_EQ(uConfigKeywords, 420u);
    // Of the 66 sets with configuration keywords, 20 are not used by the tree, among them Boolean,
    // MeasFunction and UnitScale, which leaves 46.
    EXPECT_EQ(uTreeSets, 46u);
    // Agrees with the 96 rows whose remote column is neither kNone nor kOwnTable.
    EXPECT_EQ(uRemoteSets, 96u);
}

// A configuration document is read back without regard to case, so within a
// set that the tree uses no two keywords may differ in case alone, and the
// only keywords two members share are those of a level and its running-value
// variant, which read back as the level.
TEST(ValueSetKeywords, ConfigurationTreeSetsReadEveryMemberBack)
{
    // Maps each running-value variant to the level that it reads back as, always the member just
    // below it: 24 to 23, 116 to 115. The numbers apply to SlmLevelType only, and inserting a
    // member in that set shifts them.
    const std::map<unsigned, unsigned> aLevelVariants = {{24, 23}, {27, 26}, {78, 77}, {81, 80}, {116, 115}};
    for (const SKeywordRow& row : keywordRows())
    {
        // Sets outside the tree are exempt because they need not read back uniquely without regard
        // to case. UnitScale has both "m" and "M", which would fail below.
        if (!row.bConfigTree)
            continue;
        SCOPED_TRACE(row.pszClass);
        // Remembers, for each upper-cased keyword, the first member that has it. It is created
        // anew for each set, because different sets may use the same keyword: "on_ext_key_press"
        // belongs to both LegacyEvtStartTrigger and MarkerStopTrigger.
        std::map<std::string, unsigned> aFirstByUpper;
        for (unsigned m = 0; m < row.pSet->getNumOfMembers(); ++m)
        {
            const char* pszKeyword = row.pSet->getConfigText(m);
            SCOPED_TRACE(pszKeyword);
            unsigned uExpected = m;
            // The address test comes before the map, since member 24 of any other set is an
            // ordinary member that has to read back as itself.
            if (row.pSet == &SlmLevelType && aLevelVariants.count(m) == 1)
                uExpected = aLevelVariants.at(m);
            // emplace leaves an existing entry alone and returns it, so bNew tells whether the
            // keyword is new and it->second names its first holder. For member 24 of SlmLevelType,
            // "LAEQ" is already held by 23, so bNew is false, and uExpected == m is false too,
            // which agrees. A repeat that is not in aLevelVariants fails here, as does a variant
            // that no longer shares its keyword.
            const auto [it, bNew] = aFirstByUpper.emplace(upper(pszKeyword), m);
            EXPECT_EQ(bNew, uExpected == m) << "member " << m << " repeats member " << it->second;
            // The lookup has to give the expected member for the exact text. Finding nothing also
            // fails, because an empty result is unequal to any number.
            EXPECT_EQ(findMemberByConfigText(*row.pSet, pszKeyword), uExpected);
            // The upper-cased text stands for a document written in another case. The flag is
            // needed: without it "ON" does not find "on".
            EXPECT_EQ(findMemberByConfigText(*row.pSet, upper(pszKeyword).c_str(), EKeywordCase::IGNORE_CASE),
                      uExpected);
        }
    }
}

// The zone names that the command language uses are the names the instrument
// shows; the display texts were transcribed on their own, so the two tables
// check each other.
TEST(ValueSetKeywords, TimeZonesAreNamedAsTheyAreShown)
{
    // Stops the test if the count is different, because the fixed numbers further down would then
    // point at other zones. The valid members are 0 to 373.
    ASSERT_EQ(TimeZone.getNumOfMembers(), 374u);
    std::set<std::string> aNames;
    for (unsigned m = 0; m < TimeZone.getNumOfMembers(); ++m)
    {
        SCOPED_TRACE(m);
        // Compared by content, not by address, so the two tables may keep strings of their own. A
        // zone inserted in just one of them shows from that member on.
        EXPECT_STREQ(TimeZone.getRemoteText(m), TimeZone.getReportText(m));
        // Each name may occur once, or the later of two equal zones could not be read back.
        EXPECT_TRUE(aNames.insert(TimeZone.getRemoteText(m)).second);
        // A zone has no configuration keyword, in line with the kNone of its row.
        EXPECT_STREQ(TimeZone.getConfigText(m), "");
        // This is stricter than the uniqueness above: the lookup disregards case, so two names
        // that differ in case alone would both read back as the lower member and fail here.
        EXPECT_EQ(findMemberByRemoteText(TimeZone, TimeZone.getRemoteText(m)), m);
    }
    // Fixed points at the start, within and at the end of the table. They catch what the
    // comparison of the two tables cannot, namely a zone moved or replaced in both alike.
    EXPECT_STREQ(TimeZone.getRemoteText(0), "Africa/Abidjan");
    EXPECT_STREQ(TimeZone.getRemoteText(22), "America/Argentina - Buenos Aires");
    EXPECT_STREQ(TimeZone.getRemoteText(283), "UTC");
    EXPECT_STREQ(TimeZone.getRemoteText(373), "Pacific/Wallis");
}
}  // namespace keyword_coverage_test
