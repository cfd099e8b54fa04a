#include "ParamDataTypes.h"

#include "BasicDataTypes.h"
#include "CParams.h"

namespace Qor_Engine
{
void CPendingDataType::throwPending() const
{
    throw CDataTypeException(std::string(m_pszClassName) + ": data type not available yet");
}

unsigned int CPendingDataType::getEnumFromId(unsigned int) const
{
    throwPending();
}

void CPendingDataType::getEnumFromId(void*, unsigned int) const
{
    throwPending();
}

unsigned int CPendingDataType::getIdFromEnum(unsigned int) const
{
    throwPending();
}

void CPendingDataType::getIdFromEnum(void*, unsigned int) const
{
    throwPending();
}

void CPendingDataType::convertFloatUndefToNan(void*, unsigned int) const
{
    throwPending();
}

std::vector<std::string> CParamDataTypes::pendingDataTypeNames()
{
    std::vector<std::string> names;
    for (const CDataTypeBase* pType : m_pDataTypeTable)
        if (const auto* pPending = dynamic_cast<const CPendingDataType*>(pType))
            names.emplace_back(pPending->getClassName());
    return names;
}

// Stand-ins for the data types that are not built yet: the class each stands
// for and its value size (the record size for a payload structure). When a
// type lands, its table entry below changes from &pending::Name to &Name and
// its line here can go.
namespace pending
{
[[maybe_unused]] constinit const CPendingDataType Units{"CUnits", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumOctRes{"CSlmSpectrumOctRes", 4};
[[maybe_unused]] constinit const CPendingDataType MeasFunction{"CMeasFunction", 4};
[[maybe_unused]] constinit const CPendingDataType RemoteMeasFunction{"CRemoteMeasFunction", 4};
[[maybe_unused]] constinit const CPendingDataType MarkerShortTimeDuration{"CMarkerShortTimeDuration", 4};
[[maybe_unused]] constinit const CPendingDataType MarkerLongTimeDuration{"CMarkerLongTimeDuration", 4};
[[maybe_unused]] constinit const CPendingDataType LegacyEvtStartTrigger{"CLegacyEvtStartTrigger", 4};
[[maybe_unused]] constinit const CPendingDataType MarkerThrsLvlOperation{"CMarkerThrsLvlOperation", 4};
[[maybe_unused]] constinit const CPendingDataType MarkerStopTrigger{"CMarkerStopTrigger", 4};
[[maybe_unused]] constinit const CPendingDataType MarkerLevelEvaluation{"CMarkerLevelEvaluation", 4};
[[maybe_unused]] constinit const CPendingDataType TimerMode{"CTimerMode", 4};
[[maybe_unused]] constinit const CPendingDataType TimerSetRepeat{"CTimerSetRepeat", 4};
[[maybe_unused]] constinit const CPendingDataType TimerSetSingle{"CTimerSetSingle", 4};
[[maybe_unused]] constinit const CPendingDataType LogTypes{"CLogTypes", 4};
[[maybe_unused]] constinit const CPendingDataType KValueAdd{"CKValueAdd", 4};
[[maybe_unused]] constinit const CPendingDataType SlmLevelType{"CSlmLevelType", 4};
[[maybe_unused]] constinit const CPendingDataType GlidingTime{"CGlidingTime", 4};
[[maybe_unused]] constinit const CPendingDataType ChargingStatus{"CChargingStatus", 4};
[[maybe_unused]] constinit const CPendingDataType BatteryTemperatureException{"CBatteryTemperatureException", 4};
[[maybe_unused]] constinit const CPendingDataType StateOfChargeInfo{"CStateOfChargeInfo", 4};
[[maybe_unused]] constinit const CPendingDataType BatteryExceptions{"CBatteryExceptions", 4};
[[maybe_unused]] constinit const CPendingDataType PowerSource{"CPowerSource", 4};
[[maybe_unused]] constinit const CPendingDataType OffOn{"COffOn", 4};
[[maybe_unused]] constinit const CPendingDataType SlmPanel{"CSlmPanel", 4};
[[maybe_unused]] constinit const CPendingDataType SlmPanelLayout{"CSlmPanelLayout", 4};
[[maybe_unused]] constinit const CPendingDataType SlmMarkerPreRecTimeUI{"CSlmMarkerPreRecTimeUI", 4};
[[maybe_unused]] constinit const CPendingDataType SlmMarkerButtonSource{"CSlmMarkerButtonSource", 4};
[[maybe_unused]] constinit const CPendingDataType SlmMarkerButtonMode{"CSlmMarkerButtonMode", 4};
[[maybe_unused]] constinit const CPendingDataType RangeViolation{"CRangeViolation", 4};
[[maybe_unused]] constinit const CPendingDataType LimitViolation{"CLimitViolation", 4};
[[maybe_unused]] constinit const CPendingDataType UnitScale{"CUnitScale", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumHoldTime{"CSlmSpectrumHoldTime", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumSignalSelect{"CSlmSpectrumSignalSelect", 4};
[[maybe_unused]] constinit const CPendingDataType SlmRecordingSpectrumSignals{"CSlmRecordingSpectrumSignals", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumSignalUi{"CSlmSpectrumSignalUi", 4};
[[maybe_unused]] constinit const CPendingDataType RunStatusSoh{"CRunStatusSoh", 4};
[[maybe_unused]] constinit const CPendingDataType RunStatus{"CRunStatus", 4};
[[maybe_unused]] constinit const CPendingDataType OnUiRunstatEvent{"COnUiRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumFwtwVisualize{"CSlmSpectrumFwtwVisualize", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSpectrumFwtw{"CSlmSpectrumFwtw", 4};
[[maybe_unused]] constinit const CPendingDataType SlmWBPercentileSourceSelection{"CSlmWBPercentileSourceSelection", 4};
[[maybe_unused]] constinit const CPendingDataType CursorMode{"CCursorMode", 4};
[[maybe_unused]] constinit const CPendingDataType SensitivitySource{"CSensitivitySource", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCalibStat{"CSensorCalibStat", 4};
[[maybe_unused]] constinit const CPendingDataType SensitivityStatus{"CSensitivityStatus", 4};
[[maybe_unused]] constinit const CPendingDataType NMActiveConnectionState{"CNMActiveConnectionState", 4};
[[maybe_unused]] constinit const CPendingDataType NMState{"CNMState", 4};
[[maybe_unused]] constinit const CPendingDataType WIFISignalStrength{"CWIFISignalStrength", 4};
[[maybe_unused]] constinit const CPendingDataType SensorAccessoryCorrections{"CSensorAccessoryCorrections", 4};
[[maybe_unused]] constinit const CPendingDataType SensorSoundFieldCorrections{"CSensorSoundFieldCorrections", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCorrectionSet{"CSensorCorrectionSet", 4};
[[maybe_unused]] constinit const CPendingDataType KSetMeasTime{"CKSetMeasTime", 4};
[[maybe_unused]] constinit const CPendingDataType KSetLocation{"CKSetLocation", 4};
[[maybe_unused]] constinit const CPendingDataType KSetValueStatus{"CKSetValueStatus", 4};
[[maybe_unused]] constinit const CPendingDataType KSetK2Select{"CKSetK2Select", 4};
[[maybe_unused]] constinit const CPendingDataType KSetLocationRunButton{"CKSetLocationRunButton", 4};
[[maybe_unused]] constinit const CPendingDataType HwKey{"CHwKey", 4};
[[maybe_unused]] constinit const CPendingDataType PopupButton{"CPopupButton", 4};
[[maybe_unused]] constinit const CPendingDataType PopupWindow{"CPopupWindow", 4};
[[maybe_unused]] constinit const CPendingDataType SensorModelSelect{"CSensorModelSelect", 4};
[[maybe_unused]] constinit const CPendingDataType LedTriggerSource{"CLedTriggerSource", 4};
[[maybe_unused]] constinit const CPendingDataType PowerLedState{"CPowerLedState", 4};
[[maybe_unused]] constinit const CPendingDataType DisplayBrightness{"CDisplayBrightness", 4};
[[maybe_unused]] constinit const CPendingDataType ShutDownAction{"CShutDownAction", 4};
[[maybe_unused]] constinit const CPendingDataType DisplayOffTimes{"CDisplayOffTimes", 4};
[[maybe_unused]] constinit const CPendingDataType UiPopupCommand{"CUiPopupCommand", 4};
[[maybe_unused]] constinit const CPendingDataType PersistDb{"CPersistDb", 4};
[[maybe_unused]] constinit const CPendingDataType PhantomPwrAtStartup{"CPhantomPwrAtStartup", 4};
[[maybe_unused]] constinit const CPendingDataType StorageDeviceType{"CStorageDeviceType", 4};
[[maybe_unused]] constinit const CPendingDataType WIFISecurity{"CWIFISecurity", 4};
[[maybe_unused]] constinit const CPendingDataType XtChartResolution{"CXtChartResolution", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingInterval{"CRecordingInterval", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingSpectrum{"CRecordingSpectrum", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingAllSignals{"CRecordingAllSignals", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioMode{"CRecordingAudioMode", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioSampleRate{"CRecordingAudioSampleRate", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioFormat{"CRecordingAudioFormat", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioAdpcm0dBFS{"CRecordingAudioAdpcm0dBFS", 4};
[[maybe_unused]] constinit const CPendingDataType DecimalSeparator{"CDecimalSeparator", 4};
[[maybe_unused]] constinit const CPendingDataType MeasurementOverload{"CMeasurementOverload", 4};
[[maybe_unused]] constinit const CPendingDataType TimeZone{"CTimeZone", 4};
[[maybe_unused]] constinit const CPendingDataType ApperanceColorScheme{"CApperanceColorScheme", 4};
[[maybe_unused]] constinit const CPendingDataType ApperanceLanguage{"CApperanceLanguage", 4};
[[maybe_unused]] constinit const CPendingDataType RemoteResponseError{"CRemoteResponseError", 4};
[[maybe_unused]] constinit const CPendingDataType SaveButtonSubtitleState{"CSaveButtonSubtitleState", 4};
[[maybe_unused]] constinit const CPendingDataType SaveButtonState{"CSaveButtonState", 4};
[[maybe_unused]] constinit const CPendingDataType AutoSaveMode{"CAutoSaveMode", 4};
[[maybe_unused]] constinit const CPendingDataType ScreenTypes{"CScreenTypes", 4};
[[maybe_unused]] constinit const CPendingDataType Screens{"CScreens", 4};
[[maybe_unused]] constinit const CPendingDataType Popups{"CPopups", 4};
[[maybe_unused]] constinit const CPendingDataType InputControlStatus{"CInputControlStatus", 4};
[[maybe_unused]] constinit const CPendingDataType ScreenHandling{"CScreenHandling", 4};
[[maybe_unused]] constinit const CPendingDataType CoreStartupAction{"CCoreStartupAction", 4};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryType{"CExplorerEntryType", 4};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntrySortType{"CExplorerEntrySortType", 4};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryAction{"CExplorerEntryAction", 4};
[[maybe_unused]] constinit const CPendingDataType VmdEepromDevice{"CVmdEepromDevice", 4};
[[maybe_unused]] constinit const CPendingDataType MidBandFrequencies1_3{"CMidBandFrequencies1_3", 4};
[[maybe_unused]] constinit const CPendingDataType MidBandFrequencies1_1{"CMidBandFrequencies1_1", 4};
[[maybe_unused]] constinit const CPendingDataType MidBandFrequencies1_6{"CMidBandFrequencies1_6", 4};
[[maybe_unused]] constinit const CPendingDataType MidBandFrequencies1_12{"CMidBandFrequencies1_12", 4};
[[maybe_unused]] constinit const CPendingDataType TwelfthSpectrumOctRes{"CTwelfthSpectrumOctRes", 4};
[[maybe_unused]] constinit const CPendingDataType Rt60SpectrumOctRes{"CRt60SpectrumOctRes", 4};
[[maybe_unused]] constinit const CPendingDataType ZoomResolution{"CZoomResolution", 4};
[[maybe_unused]] constinit const CPendingDataType EepromActionResponse{"CEepromActionResponse", 4};
[[maybe_unused]] constinit const CPendingDataType HPJackStatus{"CHPJackStatus", 4};
[[maybe_unused]] constinit const CPendingDataType DiskDeviceState{"CDiskDeviceState", 4};
[[maybe_unused]] constinit const CPendingDataType DailySplitTime{"CDailySplitTime", 4};
[[maybe_unused]] constinit const CPendingDataType WorkingMessage{"CWorkingMessage", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCalSwitchSetting{"CSensorCalSwitchSetting", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingFolderStructure{"CRecordingFolderStructure", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingLogFileFormat{"CRecordingLogFileFormat", 4};
[[maybe_unused]] constinit const CPendingDataType ConfigLoadSetupMode{"CConfigLoadSetupMode", 4};
[[maybe_unused]] constinit const CPendingDataType StreamingChannelId{"CStreamingChannelId", 4};
[[maybe_unused]] constinit const CPendingDataType StreamingSocketId{"CStreamingSocketId", 4};
[[maybe_unused]] constinit const CPendingDataType InternetStatusEnum{"CInternetStatusEnum", 4};
[[maybe_unused]] constinit const CPendingDataType QorConnectStatusEnum{"CQorConnectStatusEnum", 4};
[[maybe_unused]] constinit const CPendingDataType ToplineStatus{"CToplineStatus", 4};
[[maybe_unused]] constinit const CPendingDataType RT60TMeas{"CRT60TMeas", 4};
[[maybe_unused]] constinit const CPendingDataType RT60RemoteTSelect{"CRT60RemoteTSelect", 4};
[[maybe_unused]] constinit const CPendingDataType DataStreamSignalType{"CDataStreamSignalType", 4};
[[maybe_unused]] constinit const CPendingDataType StreamMode{"CStreamMode", 4};
[[maybe_unused]] constinit const CPendingDataType DataStreamSignal{"CDataStreamSignal", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCapsuleXchgStatus{"CSensorCapsuleXchgStatus", 4};
[[maybe_unused]] constinit const CPendingDataType SensorTedsLightCaldateVisibility{"CSensorTedsLightCaldateVisibility", 4};
[[maybe_unused]] constinit const CPendingDataType FirmwareUpdateStatusUI{"CFirmwareUpdateStatusUI", 4};
[[maybe_unused]] constinit const CPendingDataType FirmwareUpdateStatus{"CFirmwareUpdateStatus", 4};
[[maybe_unused]] constinit const CPendingDataType FirmwareUpdateButtonStatus{"CFirmwareUpdateButtonStatus", 4};
[[maybe_unused]] constinit const CPendingDataType NumOfSpeakerPositions{"CNumOfSpeakerPositions", 4};
[[maybe_unused]] constinit const CPendingDataType SiBaseMeasurement{"CSiBaseMeasurement", 4};
[[maybe_unused]] constinit const CPendingDataType SiTopMenuSelect{"CSiTopMenuSelect", 4};
[[maybe_unused]] constinit const CPendingDataType SiMeasDuration{"CSiMeasDuration", 4};
[[maybe_unused]] constinit const CPendingDataType SiRtMode{"CSiRtMode", 4};
[[maybe_unused]] constinit const CPendingDataType SiPartitionType{"CSiPartitionType", 4};
[[maybe_unused]] constinit const CPendingDataType SiSpectrumAdaptionTerms{"CSiSpectrumAdaptionTerms", 4};
[[maybe_unused]] constinit const CPendingDataType SiImpactSource{"CSiImpactSource", 4};
[[maybe_unused]] constinit const CPendingDataType SiFacadeMethod{"CSiFacadeMethod", 4};
[[maybe_unused]] constinit const CPendingDataType StreamingContentId{"CStreamingContentId", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSystem{"CUnitSystem", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorInterface{"CWeatherSensorInterface", 4};
[[maybe_unused]] constinit const CPendingDataType SiStandard{"CSiStandard", 4};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSyncId{"CKoltWeatherSyncId", 4};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSyncOpCode{"CKoltWeatherSyncOpCode", 4};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherScanAttrib{"CKoltWeatherScanAttrib", 4};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherRemsecNum{"CKoltWeatherRemsecNum", 4};
[[maybe_unused]] constinit const CPendingDataType SlmWeatherLogInterval{"CSlmWeatherLogInterval", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorManufacturer{"CWeatherSensorManufacturer", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorType{"CWeatherSensorType", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorSignal{"CWeatherSensorSignal", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorConnectionStatus{"CWeatherSensorConnectionStatus", 4};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrStatus{"CDotNetSvrStatus", 4};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcStatus{"CDotNetSvrNXRCalcStatus", 4};
[[maybe_unused]] constinit const CPendingDataType CloudFileSyncStatus{"CCloudFileSyncStatus", 4};
[[maybe_unused]] constinit const CPendingDataType MeasSplitInterval{"CMeasSplitInterval", 4};
[[maybe_unused]] constinit const CPendingDataType XtChartScale{"CXtChartScale", 4};
[[maybe_unused]] constinit const CPendingDataType SohStreamItem{"CSohStreamItem", 4};
[[maybe_unused]] constinit const CPendingDataType FwUpdateLockStatus{"CFwUpdateLockStatus", 4};
[[maybe_unused]] constinit const CPendingDataType StreamPackagingMode{"CStreamPackagingMode", 4};
[[maybe_unused]] constinit const CPendingDataType ConfigLoadSource{"CConfigLoadSource", 4};
[[maybe_unused]] constinit const CPendingDataType GpsFixStatus{"CGpsFixStatus", 4};
[[maybe_unused]] constinit const CPendingDataType GpsStatusUI{"CGpsStatusUI", 4};
[[maybe_unused]] constinit const CPendingDataType ProgramLostState{"CProgramLostState", 4};
[[maybe_unused]] constinit const CPendingDataType KeyboardLayout{"CKeyboardLayout", 4};
[[maybe_unused]] constinit const CPendingDataType SohClockSource{"CSohClockSource", 4};
[[maybe_unused]] constinit const CPendingDataType SiImportAvailableMeas{"CSiImportAvailableMeas", 4};
[[maybe_unused]] constinit const CPendingDataType SiImportDataExisting{"CSiImportDataExisting", 4};
[[maybe_unused]] constinit const CPendingDataType SiImportAction{"CSiImportAction", 4};
[[maybe_unused]] constinit const CPendingDataType SiDelMeasAction{"CSiDelMeasAction", 4};
[[maybe_unused]] constinit const CPendingDataType LumexLiveDataError{"CLumexLiveDataError", 4};
[[maybe_unused]] constinit const CPendingDataType StiBarRating{"CStiBarRating", 4};
[[maybe_unused]] constinit const CPendingDataType StiValueRating{"CStiValueRating", 4};
[[maybe_unused]] constinit const CPendingDataType StipaEdition{"CStipaEdition", 4};
[[maybe_unused]] constinit const CPendingDataType AmbientNoiseSource{"CAmbientNoiseSource", 4};
[[maybe_unused]] constinit const CPendingDataType ResultErrorState{"CResultErrorState", 4};
[[maybe_unused]] constinit const CPendingDataType StipaAnMeasureTime{"CStipaAnMeasureTime", 4};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoPin2{"CM8DigiIoPin2", 4};
[[maybe_unused]] constinit const CPendingDataType M8Pin4{"CM8Pin4", 4};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoPin4{"CM8DigiIoPin4", 4};
[[maybe_unused]] constinit const CPendingDataType AsyncScanResult{"CAsyncScanResult", 4};
[[maybe_unused]] constinit const CPendingDataType SystemSetDateTimeResult{"CSystemSetDateTimeResult", 4};
[[maybe_unused]] constinit const CPendingDataType AnlgOutInterfaceType{"CAnlgOutInterfaceType", 4};
[[maybe_unused]] constinit const CPendingDataType AnlgOutXlrinScaleSlct{"CAnlgOutXlrinScaleSlct", 4};
[[maybe_unused]] constinit const CPendingDataType AnlgOutXlrinFilter{"CAnlgOutXlrinFilter", 4};
[[maybe_unused]] constinit const CPendingDataType NetworkConfigMode{"CNetworkConfigMode", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocResponseInterval{"CNoiseLocResponseInterval", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocResponseContent{"CNoiseLocResponseContent", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocErrorCode{"CNoiseLocErrorCode", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocType{"CNoiseLocType", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocRunStatus{"CNoiseLocRunStatus", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCalibType{"CSensorCalibType", 4};
[[maybe_unused]] constinit const CPendingDataType SlmSchedulerMode{"CSlmSchedulerMode", 4};
[[maybe_unused]] constinit const CPendingDataType StipaANoiseFSpec{"CStipaANoiseFSpec", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryDeviceType{"CAccessoryDeviceType", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryDevice{"CAccessoryDevice", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryInterfaceType{"CAccessoryInterfaceType", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerEntryAction{"CAccessoryExplorerEntryAction", 4};
[[maybe_unused]] constinit const CPendingDataType RainScoreValue{"CRainScoreValue", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryDetailedViewItem{"CAccessoryDetailedViewItem", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryKeypadStatus{"CAccessoryKeypadStatus", 4};
[[maybe_unused]] constinit const CPendingDataType RecordingWaveType{"CRecordingWaveType", 4};
[[maybe_unused]] constinit const CPendingDataType VoicenotePlaynextReqCmd{"CVoicenotePlaynextReqCmd", 4};
[[maybe_unused]] constinit const CPendingDataType CicResultStatus{"CCicResultStatus", 4};
[[maybe_unused]] constinit const CPendingDataType CicAutoExecWarning{"CCicAutoExecWarning", 4};
[[maybe_unused]] constinit const CPendingDataType SensorCicAction{"CSensorCicAction", 4};
[[maybe_unused]] constinit const CPendingDataType PowerDownReason{"CPowerDownReason", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseLocOperationResult{"CNoiseLocOperationResult", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseCurvesStandard{"CNoiseCurvesStandard", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseCurvesResult{"CNoiseCurvesResult", 4};
[[maybe_unused]] constinit const CPendingDataType NoiseCurvesMeasure{"CNoiseCurvesMeasure", 4};
[[maybe_unused]] constinit const CPendingDataType LoadType{"CLoadType", 4};
[[maybe_unused]] constinit const CPendingDataType OnCoreRunstatEvent{"COnCoreRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType OnDspRunstatEvent{"COnDspRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType OnRt60DspRunstatEvent{"COnRt60DspRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType RT60RunStateException{"CRT60RunStateException", 4};
[[maybe_unused]] constinit const CPendingDataType OnRt60PostProcRunstatEvent{"COnRt60PostProcRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType OnFileRunstatEvent{"COnFileRunstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType OnCoreSensorCalstatEvent{"COnCoreSensorCalstatEvent", 4};
[[maybe_unused]] constinit const CPendingDataType CalibResultStatus{"CCalibResultStatus", 4};
[[maybe_unused]] constinit const CPendingDataType FileError{"CFileError", 4};
[[maybe_unused]] constinit const CPendingDataType MeasIdxFcn{"CMeasIdxFcn", 4};
[[maybe_unused]] constinit const CPendingDataType EventSwitch{"CEventSwitch", 4};
[[maybe_unused]] constinit const CPendingDataType ConfigErrorPopupMode{"CConfigErrorPopupMode", 4};
[[maybe_unused]] constinit const CPendingDataType SlmResultReportStatus{"CSlmResultReportStatus", 4};
[[maybe_unused]] constinit const CPendingDataType MeasSeriesLastPositionAction{"CMeasSeriesLastPositionAction", 4};
[[maybe_unused]] constinit const CPendingDataType RT60SignalSmoothing{"CRT60SignalSmoothing", 4};
[[maybe_unused]] constinit const CPendingDataType MeasSplitType{"CMeasSplitType", 4};
[[maybe_unused]] constinit const CPendingDataType CoreSettingsLoadResponse{"CCoreSettingsLoadResponse", 4};
[[maybe_unused]] constinit const CPendingDataType StipaMeasureMode{"CStipaMeasureMode", 4};
[[maybe_unused]] constinit const CPendingDataType LoadFinishState{"CLoadFinishState", 4};
[[maybe_unused]] constinit const CPendingDataType CicValueRequest{"CCicValueRequest", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetSpl{"CUnitSetSpl", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetLevelSpectrum{"CUnitSetLevelSpectrum", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetTemperature{"CUnitSetTemperature", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetNone{"CUnitSetNone", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetLevel{"CUnitSetLevel", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetDb{"CUnitSetDb", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetProminence{"CUnitSetProminence", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetPercentile{"CUnitSetPercentile", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetSti{"CUnitSetSti", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetThd{"CUnitSetThd", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetFrequency{"CUnitSetFrequency", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetSensitivity{"CUnitSetSensitivity", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetCalibratorLevel{"CUnitSetCalibratorLevel", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetTime{"CUnitSetTime", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetArea{"CUnitSetArea", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetVolume{"CUnitSetVolume", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetWindSpeed{"CUnitSetWindSpeed", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetWindDirection{"CUnitSetWindDirection", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetAirPressure{"CUnitSetAirPressure", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetRainIntensity{"CUnitSetRainIntensity", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetHailIntensity{"CUnitSetHailIntensity", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetRainScore{"CUnitSetRainScore", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetRelHumidity{"CUnitSetRelHumidity", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetDBTrigger{"CUnitSetDBTrigger", 4};
[[maybe_unused]] constinit const CPendingDataType UnitSetAngleOfIncidence{"CUnitSetAngleOfIncidence", 4};
[[maybe_unused]] constinit const CPendingDataType SpectrumData{"CSpectrumData", 584};
[[maybe_unused]] constinit const CPendingDataType SpectrumStatus{"CSpectrumStatus", 584};
[[maybe_unused]] constinit const CPendingDataType SpectrumResults{"CSpectrumResults", 2344};
[[maybe_unused]] constinit const CPendingDataType SpectrumTolerance{"CSpectrumTolerance", 1756};
[[maybe_unused]] constinit const CPendingDataType RoundTripTiming{"CRoundTripTiming", 136};
[[maybe_unused]] constinit const CPendingDataType MeasAttr{"CMeasAttr", 4};
[[maybe_unused]] constinit const CPendingDataType MeasVal{"CMeasVal", 8};
[[maybe_unused]] constinit const CPendingDataType XtChartLine{"CXtChartLine", 1560};
[[maybe_unused]] constinit const CPendingDataType XtChart{"CXtChart", 3124};
[[maybe_unused]] constinit const CPendingDataType SlmUnderload{"CSlmUnderload", 4};
[[maybe_unused]] constinit const CPendingDataType String{"CString", 116};
[[maybe_unused]] constinit const CPendingDataType WIFIConnectionItem{"CWIFIConnectionItem", 124};
[[maybe_unused]] constinit const CPendingDataType Timer{"CTimer", 4};
[[maybe_unused]] constinit const CPendingDataType Date{"CDate", 4};
[[maybe_unused]] constinit const CPendingDataType PopupWindowStruct{"CPopupWindowStruct", 8};
[[maybe_unused]] constinit const CPendingDataType PopupConfirm{"CPopupConfirm", 8};
[[maybe_unused]] constinit const CPendingDataType PowerLedSetup{"CPowerLedSetup", 8};
[[maybe_unused]] constinit const CPendingDataType SpectrumZoomXResponse{"CSpectrumZoomXResponse", 8};
[[maybe_unused]] constinit const CPendingDataType SpectrumZoomYResponse{"CSpectrumZoomYResponse", 8};
[[maybe_unused]] constinit const CPendingDataType Popup{"CPopup", 4};
[[maybe_unused]] constinit const CPendingDataType ScreenFocusSelectPopup{"CScreenFocusSelectPopup", 8};
[[maybe_unused]] constinit const CPendingDataType CurrentStorageInfo{"CCurrentStorageInfo", 8};
[[maybe_unused]] constinit const CPendingDataType StorageDeviceItem{"CStorageDeviceItem", 88};
[[maybe_unused]] constinit const CPendingDataType StorageDeviceList{"CStorageDeviceList", 884};
[[maybe_unused]] constinit const CPendingDataType WIFIHiddenNetwork{"CWIFIHiddenNetwork", 352};
[[maybe_unused]] constinit const CPendingDataType RecordingSelectedSignals{"CRecordingSelectedSignals", 44};
[[maybe_unused]] constinit const CPendingDataType RemoteSetResponse{"CRemoteSetResponse", 8};
[[maybe_unused]] constinit const CPendingDataType RemSlmWbResult{"CRemSlmWbResult", 16};
[[maybe_unused]] constinit const CPendingDataType RemSlmSpectrumResult{"CRemSlmSpectrumResult", 592};
[[maybe_unused]] constinit const CPendingDataType DriveSpace{"CDriveSpace", 12};
[[maybe_unused]] constinit const CPendingDataType MeasConfiguration{"CMeasConfiguration", 124};
[[maybe_unused]] constinit const CPendingDataType MeasConfigFavourites{"CMeasConfigFavourites", 1240};
[[maybe_unused]] constinit const CPendingDataType WifiConnectionState{"CWifiConnectionState", 248};
[[maybe_unused]] constinit const CPendingDataType HardwareLevel{"CHardwareLevel", 4};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntrys{"CExplorerEntrys", 240};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryList{"CExplorerEntryList", 3256};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryActionStruct{"CExplorerEntryActionStruct", 8};
[[maybe_unused]] constinit const CPendingDataType ExplorerMeasInfo{"CExplorerMeasInfo", 484};
[[maybe_unused]] constinit const CPendingDataType ExplorerDeletedInfo{"CExplorerDeletedInfo", 240};
[[maybe_unused]] constinit const CPendingDataType ExplorerLoadToMfAction{"CExplorerLoadToMfAction", 240};
[[maybe_unused]] constinit const CPendingDataType LoadSuccessInfo{"CLoadSuccessInfo", 236};
[[maybe_unused]] constinit const CPendingDataType VmdPageRequest{"CVmdPageRequest", 8};
[[maybe_unused]] constinit const CPendingDataType VmdPageData{"CVmdPageData", 44};
[[maybe_unused]] constinit const CPendingDataType GlobalStateSetClear{"CGlobalStateSetClear", 8};
[[maybe_unused]] constinit const CPendingDataType EepromReadRequest{"CEepromReadRequest", 8};
[[maybe_unused]] constinit const CPendingDataType EepromWriteResponse{"CEepromWriteResponse", 8};
[[maybe_unused]] constinit const CPendingDataType EepromData{"CEepromData", 72};
[[maybe_unused]] constinit const CPendingDataType WifiEntriesList{"CWifiEntriesList", 3732};
[[maybe_unused]] constinit const CPendingDataType ConfigEntry{"CConfigEntry", 120};
[[maybe_unused]] constinit const CPendingDataType ConfigEntryList{"CConfigEntryList", 1216};
[[maybe_unused]] constinit const CPendingDataType ConfigLoadData{"CConfigLoadData", 124};
[[maybe_unused]] constinit const CPendingDataType ConfigLoadResponse{"CConfigLoadResponse", 128};
[[maybe_unused]] constinit const CPendingDataType BatteryStatus{"CBatteryStatus", 24};
[[maybe_unused]] constinit const CPendingDataType ProjectEntry{"CProjectEntry", 116};
[[maybe_unused]] constinit const CPendingDataType ProjectEntryList{"CProjectEntryList", 1180};
[[maybe_unused]] constinit const CPendingDataType FileHistoryEntry{"CFileHistoryEntry", 116};
[[maybe_unused]] constinit const CPendingDataType FileHistoryEntryList{"CFileHistoryEntryList", 1164};
[[maybe_unused]] constinit const CPendingDataType RemoteSensorTemperatureResponse{"CRemoteSensorTemperatureResponse", 16};
[[maybe_unused]] constinit const CPendingDataType ConfigurationLoadStartParam{"CConfigurationLoadStartParam", 8};
[[maybe_unused]] constinit const CPendingDataType StreamingActivation{"CStreamingActivation", 8};
[[maybe_unused]] constinit const CPendingDataType StreamingData{"CStreamingData", 2072};
[[maybe_unused]] constinit const CPendingDataType StreamingAcknowledge{"CStreamingAcknowledge", 8};
[[maybe_unused]] constinit const CPendingDataType DataStreamSignalDescriptor{"CDataStreamSignalDescriptor", 8};
[[maybe_unused]] constinit const CPendingDataType DataStreamSignalSelect{"CDataStreamSignalSelect", 772};
[[maybe_unused]] constinit const CPendingDataType StreamingQueryHeader{"CStreamingQueryHeader", 40};
[[maybe_unused]] constinit const CPendingDataType DataStreamingQueryData{"CDataStreamingQueryData", 816};
[[maybe_unused]] constinit const CPendingDataType Rt60Result{"CRt60Result", 288};
[[maybe_unused]] constinit const CPendingDataType Rt60ReportData{"CRt60ReportData", 1152};
[[maybe_unused]] constinit const CPendingDataType Rt60ResultTable{"CRt60ResultTable", 1156};
[[maybe_unused]] constinit const CPendingDataType Rt60RemoteResult{"CRt60RemoteResult", 300};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcMicInfoData{"CVmdMicsvcMicInfoData", 12};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcCapsuleXchgData{"CVmdMicsvcCapsuleXchgData", 32};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcTedsLightData{"CVmdMicsvcTedsLightData", 20};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcAdapterSerialData{"CVmdMicsvcAdapterSerialData", 12};
[[maybe_unused]] constinit const CPendingDataType AudioCaptureTiming{"CAudioCaptureTiming", 40};
[[maybe_unused]] constinit const CPendingDataType StreamingCloseChannelData{"CStreamingCloseChannelData", 8};
[[maybe_unused]] constinit const CPendingDataType SiRatingResult{"CSiRatingResult", 300};
[[maybe_unused]] constinit const CPendingDataType WeatherWindDataValues{"CWeatherWindDataValues", 24};
[[maybe_unused]] constinit const CPendingDataType WeatherWindUnits{"CWeatherWindUnits", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherWindData{"CWeatherWindData", 32};
[[maybe_unused]] constinit const CPendingDataType WeatherPtuDataValues{"CWeatherPtuDataValues", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherPtuUnits{"CWeatherPtuUnits", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherPtuData{"CWeatherPtuData", 32};
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationDataValues{"CWeatherPrecipitationDataValues", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationUnits{"CWeatherPrecipitationUnits", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationData{"CWeatherPrecipitationData", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreDataValues{"CWeatherRainScoreDataValues", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreUnits{"CWeatherRainScoreUnits", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreData{"CWeatherRainScoreData", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherExtCapData{"CWeatherExtCapData", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorDescr{"CWeatherSensorDescr", 8};
[[maybe_unused]] constinit const CPendingDataType SensorWeatherData{"CSensorWeatherData", 112};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherLoopSyncData{"CKoltWeatherLoopSyncData", 8};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherStartData{"CKoltWeatherStartData", 16};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherScanReqData{"CKoltWeatherScanReqData", 12};
[[maybe_unused]] constinit const CPendingDataType WeatherAccessoryScanData{"CWeatherAccessoryScanData", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorDataUnits{"CWeatherSensorDataUnits", 36};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorListEntry{"CWeatherSensorListEntry", 96};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorsList{"CWeatherSensorsList", 488};
[[maybe_unused]] constinit const CPendingDataType WeatherData{"CWeatherData", 584};
[[maybe_unused]] constinit const CPendingDataType WeatherListAndData{"CWeatherListAndData", 1080};
[[maybe_unused]] constinit const CPendingDataType WeatherStationConnectionStatus{"CWeatherStationConnectionStatus", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherConnectionStatus{"CWeatherConnectionStatus", 16};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSDI12AccessoryStart{"CKoltWeatherSDI12AccessoryStart", 8};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcSetup{"CDotNetSvrNXRCalcSetup", 48};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRMeasAverage{"CDotNetSvrNXRMeasAverage", 88};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRMeasData{"CDotNetSvrNXRMeasData", 880};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcResult{"CDotNetSvrNXRCalcResult", 244};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcResults{"CDotNetSvrNXRCalcResults", 976};
[[maybe_unused]] constinit const CPendingDataType LongString{"CLongString", 500};
[[maybe_unused]] constinit const CPendingDataType StateOfHealthGpsLocData{"CStateOfHealthGpsLocData", 24};
[[maybe_unused]] constinit const CPendingDataType BatteryManagerCommand{"CBatteryManagerCommand", 6};
[[maybe_unused]] constinit const CPendingDataType SiImportEntry{"CSiImportEntry", 244};
[[maybe_unused]] constinit const CPendingDataType SiImportExplorerList{"CSiImportExplorerList", 3300};
[[maybe_unused]] constinit const CPendingDataType SiImportActionData{"CSiImportActionData", 8};
[[maybe_unused]] constinit const CPendingDataType LiveCommonSignalAttributes{"CLiveCommonSignalAttributes", 60};
[[maybe_unused]] constinit const CPendingDataType LiveSpectrumData{"CLiveSpectrumData", 600};
[[maybe_unused]] constinit const CPendingDataType LiveWbPanelData{"CLiveWbPanelData", 24};
[[maybe_unused]] constinit const CPendingDataType LiveWbPanels{"CLiveWbPanels", 120};
[[maybe_unused]] constinit const CPendingDataType LumexLiveData{"CLumexLiveData", 920};
[[maybe_unused]] constinit const CPendingDataType StiRating{"CStiRating", 8};
[[maybe_unused]] constinit const CPendingDataType StipaAveragingCycle{"CStipaAveragingCycle", 20};
[[maybe_unused]] constinit const CPendingDataType StipaAveraging{"CStipaAveraging", 176};
[[maybe_unused]] constinit const CPendingDataType StipaAvrgCycleDelete{"CStipaAvrgCycleDelete", 32};
[[maybe_unused]] constinit const CPendingDataType StipaMfTable{"CStipaMfTable", 112};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseEntry{"CStipaAmbientNoiseEntry", 116};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseEntriesList{"CStipaAmbientNoiseEntriesList", 1172};
[[maybe_unused]] constinit const CPendingDataType SystemSetDateTimeData{"CSystemSetDateTimeData", 8};
[[maybe_unused]] constinit const CPendingDataType NoiseLocStreamParams{"CNoiseLocStreamParams", 8};
[[maybe_unused]] constinit const CPendingDataType NoiseLocDirection{"CNoiseLocDirection", 8};
[[maybe_unused]] constinit const CPendingDataType NoiseLocOctaveDirection{"CNoiseLocOctaveDirection", 56};
[[maybe_unused]] constinit const CPendingDataType NoiseLocOctaveLevel{"CNoiseLocOctaveLevel", 28};
[[maybe_unused]] constinit const CPendingDataType NoiseLocOctaveResults{"CNoiseLocOctaveResults", 112};
[[maybe_unused]] constinit const CPendingDataType NoiseLocBroadbandResults{"CNoiseLocBroadbandResults", 16};
[[maybe_unused]] constinit const CPendingDataType NoiseLocResults{"CNoiseLocResults", 132};
[[maybe_unused]] constinit const CPendingDataType NoiseLocInformation{"CNoiseLocInformation", 244};
[[maybe_unused]] constinit const CPendingDataType EnabledDisabledPosCount{"CEnabledDisabledPosCount", 4};
[[maybe_unused]] constinit const CPendingDataType PushServiceFileNotify{"CPushServiceFileNotify", 1024};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoEvents{"CM8DigiIoEvents", 8};
[[maybe_unused]] constinit const CPendingDataType MarkerUiButtonTriggerData{"CMarkerUiButtonTriggerData", 8};
[[maybe_unused]] constinit const CPendingDataType MarkerUiButtonSummaryInfo{"CMarkerUiButtonSummaryInfo", 960};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedActivation{"CM8DigiIoLedActivation", 4};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedUpdateMask{"CM8DigiIoLedUpdateMask", 4};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedOut{"CM8DigiIoLedOut", 8};
[[maybe_unused]] constinit const CPendingDataType SlmMarkerLabels{"CSlmMarkerLabels", 8};
[[maybe_unused]] constinit const CPendingDataType RtcLocalWakeUpTime{"CRtcLocalWakeUpTime", 28};
[[maybe_unused]] constinit const CPendingDataType RemoteStipaResult{"CRemoteStipaResult", 148};
[[maybe_unused]] constinit const CPendingDataType AccessorySensorListEntry{"CAccessorySensorListEntry", 44};
[[maybe_unused]] constinit const CPendingDataType AccessoryDevicesList{"CAccessoryDevicesList", 356};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerEntry{"CAccessoryExplorerEntry", 120};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerEntriesList{"CAccessoryExplorerEntriesList", 1572};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerListEntryAction{"CAccessoryExplorerListEntryAction", 8};
[[maybe_unused]] constinit const CPendingDataType AccessoryDetailedInfoRow{"CAccessoryDetailedInfoRow", 128};
[[maybe_unused]] constinit const CPendingDataType AccessoryDigiIoInputStatus{"CAccessoryDigiIoInputStatus", 4};
[[maybe_unused]] constinit const CPendingDataType AccessoryDetailedDeviceInfo{"CAccessoryDetailedDeviceInfo", 1552};
[[maybe_unused]] constinit const CPendingDataType AccessoryM8DigiInputStatus{"CAccessoryM8DigiInputStatus", 8};
[[maybe_unused]] constinit const CPendingDataType AccessoryM8DigiOutputStatus{"CAccessoryM8DigiOutputStatus", 8};
[[maybe_unused]] constinit const CPendingDataType CicSohResult{"CCicSohResult", 24};
[[maybe_unused]] constinit const CPendingDataType RecordingStateOfHealthData{"CRecordingStateOfHealthData", 384};
[[maybe_unused]] constinit const CPendingDataType VoiceNotePlayDebugBlockStatus{"CVoiceNotePlayDebugBlockStatus", 8};
[[maybe_unused]] constinit const CPendingDataType NoiseLocCalData{"CNoiseLocCalData", 32};
[[maybe_unused]] constinit const CPendingDataType NoiseLocCalDataResp{"CNoiseLocCalDataResp", 276};
[[maybe_unused]] constinit const CPendingDataType KoltNoiseLocStatusResp{"CKoltNoiseLocStatusResp", 248};
[[maybe_unused]] constinit const CPendingDataType UiNoiseRatingCurves{"CUiNoiseRatingCurves", 4084};
[[maybe_unused]] constinit const CPendingDataType CicResult{"CCicResult", 8};
[[maybe_unused]] constinit const CPendingDataType SensorCicReference{"CSensorCicReference", 16};
[[maybe_unused]] constinit const CPendingDataType SensorData{"CSensorData", 72};
[[maybe_unused]] constinit const CPendingDataType SensorUsrCalibData{"CSensorUsrCalibData", 16};
[[maybe_unused]] constinit const CPendingDataType DspSetupData{"CDspSetupData", 512};
[[maybe_unused]] constinit const CPendingDataType KSetResults{"CKSetResults", 16};
[[maybe_unused]] constinit const CPendingDataType SensorNewSensitivity{"CSensorNewSensitivity", 8};
[[maybe_unused]] constinit const CPendingDataType NewTimerDelay{"CNewTimerDelay", 8};
[[maybe_unused]] constinit const CPendingDataType RecordingPathSetup{"CRecordingPathSetup", 424};
[[maybe_unused]] constinit const CPendingDataType RecordingHwsetup{"CRecordingHwsetup", 304};
[[maybe_unused]] constinit const CPendingDataType RecordingGeneralSetup{"CRecordingGeneralSetup", 168};
[[maybe_unused]] constinit const CPendingDataType RecordingMarkerSetup{"CRecordingMarkerSetup", 928};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmSetup{"CRecordingSlmSetup", 2560};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmWbData{"CRecordingSlmWbData", 752};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmSpectrumData{"CRecordingSlmSpectrumData", 2316};
[[maybe_unused]] constinit const CPendingDataType FileRunstatEvent{"CFileRunstatEvent", 8};
[[maybe_unused]] constinit const CPendingDataType SlmResultSpectrumData{"CSlmResultSpectrumData", 8780};
[[maybe_unused]] constinit const CPendingDataType SlmResult{"CSlmResult", 12104};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioData{"CRecordingAudioData", 4080};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioSetup{"CRecordingAudioSetup", 928};
[[maybe_unused]] constinit const CPendingDataType SpectrumStatusData{"CSpectrumStatusData", 588};
[[maybe_unused]] constinit const CPendingDataType Rt60ReportSetup{"CRt60ReportSetup", 920};
[[maybe_unused]] constinit const CPendingDataType Rt60ReportCycle{"CRt60ReportCycle", 1168};
[[maybe_unused]] constinit const CPendingDataType Rt60MeasSeriesPosition{"CRt60MeasSeriesPosition", 1184};
[[maybe_unused]] constinit const CPendingDataType SiSpectrumData{"CSiSpectrumData", 592};
[[maybe_unused]] constinit const CPendingDataType SiRt60Data{"CSiRt60Data", 296};
[[maybe_unused]] constinit const CPendingDataType SiMeasAverages{"CSiMeasAverages", 5624};
[[maybe_unused]] constinit const CPendingDataType SiReportSetup{"CSiReportSetup", 984};
[[maybe_unused]] constinit const CPendingDataType SiReportingSetup{"CSiReportingSetup", 952};
[[maybe_unused]] constinit const CPendingDataType SiReportData{"CSiReportData", 624};
[[maybe_unused]] constinit const CPendingDataType SiReportResultLine{"CSiReportResultLine", 656};
[[maybe_unused]] constinit const CPendingDataType SiFinalResult{"CSiFinalResult", 2496};
[[maybe_unused]] constinit const CPendingDataType SiT2CyclesOfPosReportTrigger{"CSiT2CyclesOfPosReportTrigger", 440};
[[maybe_unused]] constinit const CPendingDataType RecordingWeatherData{"CRecordingWeatherData", 1096};
[[maybe_unused]] constinit const CPendingDataType RecordingWeatherStartData{"CRecordingWeatherStartData", 2568};
[[maybe_unused]] constinit const CPendingDataType SohAdcData{"CSohAdcData", 40};
[[maybe_unused]] constinit const CPendingDataType SohPandTData{"CSohPandTData", 8};
[[maybe_unused]] constinit const CPendingDataType SiCopyTableFinishedEvt{"CSiCopyTableFinishedEvt", 16};
[[maybe_unused]] constinit const CPendingDataType CurrentMeasFolder{"CCurrentMeasFolder", 232};
[[maybe_unused]] constinit const CPendingDataType StipaMeasResult{"CStipaMeasResult", 136};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseSpectrum{"CStipaAmbientNoiseSpectrum", 32};
[[maybe_unused]] constinit const CPendingDataType StipaReportCycle{"CStipaReportCycle", 160};
[[maybe_unused]] constinit const CPendingDataType StipaReportSetup{"CStipaReportSetup", 960};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseExport{"CStipaAmbientNoiseExport", 380};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseImport{"CStipaAmbientNoiseImport", 232};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSdi12InitData{"CKoltWeatherSdi12InitData", 12};
[[maybe_unused]] constinit const CPendingDataType SensorCalibHistoryData{"CSensorCalibHistoryData", 48};
[[maybe_unused]] constinit const CPendingDataType VoiceNotePlaynextReqData{"CVoiceNotePlaynextReqData", 8};
[[maybe_unused]] constinit const CPendingDataType SensorCicHistoryData{"CSensorCicHistoryData", 56};
}  // namespace pending

// Data types by index. Reserved indices point at Uint32.
constinit const std::array<const CDataTypeBase*, CParamDataTypes::ENUM_N> CParamDataTypes::m_pDataTypeTable = {
    &Uint32,                                    // 0
    &Int32,                                     // 1
    &Float64,                                   // 2
    &Float32,                                   // 3
    &Int64,                                     // 4
    &Params,                                    // 5
    &pending::Units,                              // 6
    &pending::SlmSpectrumOctRes,                  // 7
    &pending::MeasFunction,                       // 8
    &pending::RemoteMeasFunction,                 // 9
    &pending::MarkerShortTimeDuration,            // 10
    &pending::MarkerLongTimeDuration,             // 11
    &pending::LegacyEvtStartTrigger,              // 12
    &pending::MarkerThrsLvlOperation,             // 13
    &pending::MarkerStopTrigger,                  // 14
    &pending::MarkerLevelEvaluation,              // 15
    &pending::TimerMode,                          // 16
    &pending::TimerSetRepeat,                     // 17
    &pending::TimerSetSingle,                     // 18
    &pending::LogTypes,                           // 19
    &pending::KValueAdd,                          // 20
    &pending::SlmLevelType,                       // 21
    &pending::GlidingTime,                        // 22
    &pending::ChargingStatus,                     // 23
    &pending::BatteryTemperatureException,        // 24
    &pending::StateOfChargeInfo,                  // 25
    &pending::BatteryExceptions,                  // 26
    &pending::PowerSource,                        // 27
    &pending::OffOn,                              // 28
    &pending::SlmPanel,                           // 29
    &pending::SlmPanelLayout,                     // 30
    &pending::SlmMarkerPreRecTimeUI,              // 31
    &pending::SlmMarkerButtonSource,              // 32
    &pending::SlmMarkerButtonMode,                // 33
    &pending::RangeViolation,                     // 34
    &pending::LimitViolation,                     // 35
    &pending::UnitScale,                          // 36
    &Boolean,                                   // 37
    &pending::SlmSpectrumHoldTime,                // 38
    &pending::SlmSpectrumSignalSelect,            // 39
    &pending::SlmRecordingSpectrumSignals,        // 40
    &pending::SlmSpectrumSignalUi,                // 41
    &pending::RunStatusSoh,                       // 42
    &pending::RunStatus,                          // 43
    &pending::OnUiRunstatEvent,                   // 44
    &pending::SlmSpectrumFwtwVisualize,           // 45
    &pending::SlmSpectrumFwtw,                    // 46
    &pending::SlmWBPercentileSourceSelection,     // 47
    &pending::CursorMode,                         // 48
    &pending::SensitivitySource,                  // 49
    &pending::SensorCalibStat,                    // 50
    &pending::SensitivityStatus,                  // 51
    &pending::NMActiveConnectionState,            // 52
    &pending::NMState,                            // 53
    &pending::WIFISignalStrength,                 // 54
    &pending::SensorAccessoryCorrections,         // 55
    &pending::SensorSoundFieldCorrections,        // 56
    &pending::SensorCorrectionSet,                // 57
    &pending::KSetMeasTime,                       // 58
    &pending::KSetLocation,                       // 59
    &pending::KSetValueStatus,                    // 60
    &pending::KSetK2Select,                       // 61
    &pending::KSetLocationRunButton,              // 62
    &pending::HwKey,                              // 63
    &pending::PopupButton,                        // 64
    &pending::PopupWindow,                        // 65
    &pending::SensorModelSelect,                  // 66
    &pending::LedTriggerSource,                   // 67
    &pending::PowerLedState,                      // 68
    &pending::DisplayBrightness,                  // 69
    &pending::ShutDownAction,                     // 70
    &pending::DisplayOffTimes,                    // 71
    &pending::UiPopupCommand,                     // 72
    &pending::PersistDb,                          // 73
    &pending::PhantomPwrAtStartup,                // 74
    &pending::StorageDeviceType,                  // 75
    &pending::WIFISecurity,                       // 76
    &pending::XtChartResolution,                  // 77
    &pending::RecordingInterval,                  // 78
    &pending::RecordingSpectrum,                  // 79
    &pending::RecordingAllSignals,                // 80
    &pending::RecordingAudioMode,                 // 81
    &pending::RecordingAudioSampleRate,           // 82
    &pending::RecordingAudioFormat,               // 83
    &pending::RecordingAudioAdpcm0dBFS,           // 84
    &pending::DecimalSeparator,                   // 85
    &pending::MeasurementOverload,                // 86
    &pending::TimeZone,                           // 87
    &pending::ApperanceColorScheme,               // 88
    &pending::ApperanceLanguage,                  // 89
    &pending::RemoteResponseError,                // 90
    &pending::SaveButtonSubtitleState,            // 91
    &pending::SaveButtonState,                    // 92
    &pending::AutoSaveMode,                       // 93
    &pending::ScreenTypes,                        // 94
    &pending::Screens,                            // 95
    &pending::Popups,                             // 96
    &pending::InputControlStatus,                 // 97
    &pending::ScreenHandling,                     // 98
    &pending::CoreStartupAction,                  // 99
    &pending::ExplorerEntryType,                  // 100
    &pending::ExplorerEntrySortType,              // 101
    &pending::ExplorerEntryAction,                // 102
    &pending::VmdEepromDevice,                    // 103
    &Uint32,  // 104 reserved
    &Uint32,  // 105 reserved
    &Uint32,  // 106 reserved
    &Uint32,  // 107 reserved
    &Uint32,  // 108 reserved
    &pending::MidBandFrequencies1_3,              // 109
    &pending::MidBandFrequencies1_1,              // 110
    &pending::MidBandFrequencies1_6,              // 111
    &pending::MidBandFrequencies1_12,             // 112
    &pending::TwelfthSpectrumOctRes,              // 113
    &pending::Rt60SpectrumOctRes,                 // 114
    &pending::ZoomResolution,                     // 115
    &pending::EepromActionResponse,               // 116
    &pending::HPJackStatus,                       // 117
    &pending::DiskDeviceState,                    // 118
    &pending::DailySplitTime,                     // 119
    &pending::WorkingMessage,                     // 120
    &pending::SensorCalSwitchSetting,             // 121
    &pending::RecordingFolderStructure,           // 122
    &pending::RecordingLogFileFormat,             // 123
    &pending::ConfigLoadSetupMode,                // 124
    &pending::StreamingChannelId,                 // 125
    &pending::StreamingSocketId,                  // 126
    &pending::InternetStatusEnum,                 // 127
    &pending::QorConnectStatusEnum,               // 128
    &pending::ToplineStatus,                      // 129
    &pending::RT60TMeas,                          // 130
    &pending::RT60RemoteTSelect,                  // 131
    &pending::DataStreamSignalType,               // 132
    &pending::StreamMode,                         // 133
    &pending::DataStreamSignal,                   // 134
    &pending::SensorCapsuleXchgStatus,            // 135
    &pending::SensorTedsLightCaldateVisibility,   // 136
    &pending::FirmwareUpdateStatusUI,             // 137
    &pending::FirmwareUpdateStatus,               // 138
    &pending::FirmwareUpdateButtonStatus,         // 139
    &pending::NumOfSpeakerPositions,              // 140
    &pending::SiBaseMeasurement,                  // 141
    &pending::SiTopMenuSelect,                    // 142
    &pending::SiMeasDuration,                     // 143
    &pending::SiRtMode,                           // 144
    &pending::SiPartitionType,                    // 145
    &pending::SiSpectrumAdaptionTerms,            // 146
    &pending::SiImpactSource,                     // 147
    &pending::SiFacadeMethod,                     // 148
    &pending::StreamingContentId,                 // 149
    &pending::UnitSystem,                         // 150
    &pending::WeatherSensorInterface,             // 151
    &pending::SiStandard,                         // 152
    &pending::KoltWeatherSyncId,                  // 153
    &pending::KoltWeatherSyncOpCode,              // 154
    &pending::KoltWeatherScanAttrib,              // 155
    &pending::KoltWeatherRemsecNum,               // 156
    &pending::SlmWeatherLogInterval,              // 157
    &pending::WeatherSensorManufacturer,          // 158
    &pending::WeatherSensorType,                  // 159
    &pending::WeatherSensorSignal,                // 160
    &pending::WeatherSensorConnectionStatus,      // 161
    &pending::DotNetSvrStatus,                    // 162
    &pending::DotNetSvrNXRCalcStatus,             // 163
    &pending::CloudFileSyncStatus,                // 164
    &pending::MeasSplitInterval,                  // 165
    &pending::XtChartScale,                       // 166
    &pending::SohStreamItem,                      // 167
    &pending::FwUpdateLockStatus,                 // 168
    &pending::StreamPackagingMode,                // 169
    &pending::ConfigLoadSource,                   // 170
    &pending::GpsFixStatus,                       // 171
    &pending::GpsStatusUI,                        // 172
    &pending::ProgramLostState,                   // 173
    &pending::KeyboardLayout,                     // 174
    &pending::SohClockSource,                     // 175
    &pending::SiImportAvailableMeas,              // 176
    &pending::SiImportDataExisting,               // 177
    &pending::SiImportAction,                     // 178
    &pending::SiDelMeasAction,                    // 179
    &pending::LumexLiveDataError,                 // 180
    &pending::StiBarRating,                       // 181
    &pending::StiValueRating,                     // 182
    &pending::StipaEdition,                       // 183
    &pending::AmbientNoiseSource,                 // 184
    &pending::ResultErrorState,                   // 185
    &pending::StipaAnMeasureTime,                 // 186
    &pending::M8DigiIoPin2,                       // 187
    &pending::M8Pin4,                             // 188
    &pending::M8DigiIoPin4,                       // 189
    &pending::AsyncScanResult,                    // 190
    &pending::SystemSetDateTimeResult,            // 191
    &pending::AnlgOutInterfaceType,               // 192
    &pending::AnlgOutXlrinScaleSlct,              // 193
    &pending::AnlgOutXlrinFilter,                 // 194
    &pending::NetworkConfigMode,                  // 195
    &pending::NoiseLocResponseInterval,           // 196
    &pending::NoiseLocResponseContent,            // 197
    &pending::NoiseLocErrorCode,                  // 198
    &pending::NoiseLocType,                       // 199
    &pending::NoiseLocRunStatus,                  // 200
    &pending::SensorCalibType,                    // 201
    &pending::SlmSchedulerMode,                   // 202
    &pending::StipaANoiseFSpec,                   // 203
    &pending::AccessoryDeviceType,                // 204
    &pending::AccessoryDevice,                    // 205
    &pending::AccessoryInterfaceType,             // 206
    &pending::AccessoryExplorerEntryAction,       // 207
    &pending::RainScoreValue,                     // 208
    &pending::AccessoryDetailedViewItem,          // 209
    &pending::AccessoryKeypadStatus,              // 210
    &pending::RecordingWaveType,                  // 211
    &pending::VoicenotePlaynextReqCmd,            // 212
    &pending::CicResultStatus,                    // 213
    &pending::CicAutoExecWarning,                 // 214
    &pending::SensorCicAction,                    // 215
    &pending::PowerDownReason,                    // 216
    &pending::NoiseLocOperationResult,            // 217
    &pending::NoiseCurvesStandard,                // 218
    &pending::NoiseCurvesResult,                  // 219
    &pending::NoiseCurvesMeasure,                 // 220
    &pending::LoadType,                           // 221
    &pending::OnCoreRunstatEvent,                 // 222
    &pending::OnDspRunstatEvent,                  // 223
    &pending::OnRt60DspRunstatEvent,              // 224
    &pending::RT60RunStateException,              // 225
    &pending::OnRt60PostProcRunstatEvent,         // 226
    &pending::OnFileRunstatEvent,                 // 227
    &pending::OnCoreSensorCalstatEvent,           // 228
    &pending::CalibResultStatus,                  // 229
    &pending::FileError,                          // 230
    &pending::MeasIdxFcn,                         // 231
    &pending::EventSwitch,                        // 232
    &pending::ConfigErrorPopupMode,               // 233
    &pending::SlmResultReportStatus,              // 234
    &pending::MeasSeriesLastPositionAction,       // 235
    &pending::RT60SignalSmoothing,                // 236
    &pending::MeasSplitType,                      // 237
    &pending::CoreSettingsLoadResponse,           // 238
    &pending::StipaMeasureMode,                   // 239
    &pending::LoadFinishState,                    // 240
    &pending::CicValueRequest,                    // 241
    &pending::UnitSetSpl,                         // 242
    &pending::UnitSetLevelSpectrum,               // 243
    &pending::UnitSetTemperature,                 // 244
    &pending::UnitSetNone,                        // 245
    &pending::UnitSetLevel,                       // 246
    &pending::UnitSetDb,                          // 247
    &pending::UnitSetProminence,                  // 248
    &pending::UnitSetPercentile,                  // 249
    &pending::UnitSetSti,                         // 250
    &pending::UnitSetThd,                         // 251
    &pending::UnitSetFrequency,                   // 252
    &pending::UnitSetSensitivity,                 // 253
    &pending::UnitSetCalibratorLevel,             // 254
    &pending::UnitSetTime,                        // 255
    &pending::UnitSetArea,                        // 256
    &pending::UnitSetVolume,                      // 257
    &pending::UnitSetWindSpeed,                   // 258
    &pending::UnitSetWindDirection,               // 259
    &pending::UnitSetAirPressure,                 // 260
    &pending::UnitSetRainIntensity,               // 261
    &pending::UnitSetHailIntensity,               // 262
    &pending::UnitSetRainScore,                   // 263
    &pending::UnitSetRelHumidity,                 // 264
    &pending::UnitSetDBTrigger,                   // 265
    &pending::UnitSetAngleOfIncidence,            // 266
    &pending::SpectrumData,                       // 267
    &pending::SpectrumStatus,                     // 268
    &pending::SpectrumResults,                    // 269
    &pending::SpectrumTolerance,                  // 270
    &pending::RoundTripTiming,                    // 271
    &pending::MeasAttr,                           // 272
    &pending::MeasVal,                            // 273
    &pending::XtChartLine,                        // 274
    &pending::XtChart,                            // 275
    &pending::SlmUnderload,                       // 276
    &pending::String,                             // 277
    &pending::WIFIConnectionItem,                 // 278
    &pending::Timer,                              // 279
    &pending::Date,                               // 280
    &pending::PopupWindowStruct,                  // 281
    &pending::PopupConfirm,                       // 282
    &pending::PowerLedSetup,                      // 283
    &pending::SpectrumZoomXResponse,              // 284
    &pending::SpectrumZoomYResponse,              // 285
    &pending::Popup,                              // 286
    &pending::ScreenFocusSelectPopup,             // 287
    &pending::CurrentStorageInfo,                 // 288
    &pending::StorageDeviceItem,                  // 289
    &pending::StorageDeviceList,                  // 290
    &pending::WIFIHiddenNetwork,                  // 291
    &pending::RecordingSelectedSignals,           // 292
    &pending::RemoteSetResponse,                  // 293
    &pending::RemSlmWbResult,                     // 294
    &pending::RemSlmSpectrumResult,               // 295
    &pending::DriveSpace,                         // 296
    &pending::MeasConfiguration,                  // 297
    &pending::MeasConfigFavourites,               // 298
    &pending::WifiConnectionState,                // 299
    &pending::HardwareLevel,                      // 300
    &pending::ExplorerEntrys,                     // 301
    &pending::ExplorerEntryList,                  // 302
    &pending::ExplorerEntryActionStruct,          // 303
    &pending::ExplorerMeasInfo,                   // 304
    &pending::ExplorerDeletedInfo,                // 305
    &pending::ExplorerLoadToMfAction,             // 306
    &pending::LoadSuccessInfo,                    // 307
    &pending::VmdPageRequest,                     // 308
    &pending::VmdPageData,                        // 309
    &pending::GlobalStateSetClear,                // 310
    &Uint32,  // 311 reserved
    &Uint32,  // 312 reserved
    &Uint32,  // 313 reserved
    &pending::EepromReadRequest,                  // 314
    &pending::EepromWriteResponse,                // 315
    &pending::EepromData,                         // 316
    &pending::WifiEntriesList,                    // 317
    &pending::ConfigEntry,                        // 318
    &pending::ConfigEntryList,                    // 319
    &Uint32,  // 320 reserved
    &pending::ConfigLoadData,                     // 321
    &pending::ConfigLoadResponse,                 // 322
    &pending::BatteryStatus,                      // 323
    &pending::ProjectEntry,                       // 324
    &pending::ProjectEntryList,                   // 325
    &pending::FileHistoryEntry,                   // 326
    &pending::FileHistoryEntryList,               // 327
    &pending::RemoteSensorTemperatureResponse,    // 328
    &pending::ConfigurationLoadStartParam,        // 329
    &pending::StreamingActivation,                // 330
    &pending::StreamingData,                      // 331
    &pending::StreamingAcknowledge,               // 332
    &pending::DataStreamSignalDescriptor,         // 333
    &pending::DataStreamSignalSelect,             // 334
    &pending::StreamingQueryHeader,               // 335
    &pending::DataStreamingQueryData,             // 336
    &pending::Rt60Result,                         // 337
    &pending::Rt60ReportData,                     // 338
    &pending::Rt60ResultTable,                    // 339
    &pending::Rt60RemoteResult,                   // 340
    &pending::VmdMicsvcMicInfoData,               // 341
    &pending::VmdMicsvcCapsuleXchgData,           // 342
    &pending::VmdMicsvcTedsLightData,             // 343
    &pending::VmdMicsvcAdapterSerialData,         // 344
    &pending::AudioCaptureTiming,                 // 345
    &pending::StreamingCloseChannelData,          // 346
    &pending::SiRatingResult,                     // 347
    &pending::WeatherWindDataValues,              // 348
    &pending::WeatherWindUnits,                   // 349
    &pending::WeatherWindData,                    // 350
    &pending::WeatherPtuDataValues,               // 351
    &pending::WeatherPtuUnits,                    // 352
    &pending::WeatherPtuData,                     // 353
    &pending::WeatherPrecipitationDataValues,     // 354
    &pending::WeatherPrecipitationUnits,          // 355
    &pending::WeatherPrecipitationData,           // 356
    &pending::WeatherRainScoreDataValues,         // 357
    &pending::WeatherRainScoreUnits,              // 358
    &pending::WeatherRainScoreData,               // 359
    &pending::WeatherExtCapData,                  // 360
    &pending::WeatherSensorDescr,                 // 361
    &pending::SensorWeatherData,                  // 362
    &pending::KoltWeatherLoopSyncData,            // 363
    &pending::KoltWeatherStartData,               // 364
    &pending::KoltWeatherScanReqData,             // 365
    &pending::WeatherAccessoryScanData,           // 366
    &pending::WeatherSensorDataUnits,             // 367
    &pending::WeatherSensorListEntry,             // 368
    &pending::WeatherSensorsList,                 // 369
    &pending::WeatherData,                        // 370
    &pending::WeatherListAndData,                 // 371
    &pending::WeatherStationConnectionStatus,     // 372
    &pending::WeatherConnectionStatus,            // 373
    &pending::KoltWeatherSDI12AccessoryStart,     // 374
    &pending::DotNetSvrNXRCalcSetup,              // 375
    &pending::DotNetSvrNXRMeasAverage,            // 376
    &pending::DotNetSvrNXRMeasData,               // 377
    &pending::DotNetSvrNXRCalcResult,             // 378
    &pending::DotNetSvrNXRCalcResults,            // 379
    &pending::LongString,                         // 380
    &pending::StateOfHealthGpsLocData,            // 381
    &pending::BatteryManagerCommand,              // 382
    &pending::SiImportEntry,                      // 383
    &pending::SiImportExplorerList,               // 384
    &pending::SiImportActionData,                 // 385
    &pending::LiveCommonSignalAttributes,         // 386
    &pending::LiveSpectrumData,                   // 387
    &pending::LiveWbPanelData,                    // 388
    &pending::LiveWbPanels,                       // 389
    &pending::LumexLiveData,                      // 390
    &pending::StiRating,                          // 391
    &pending::StipaAveragingCycle,                // 392
    &pending::StipaAveraging,                     // 393
    &pending::StipaAvrgCycleDelete,               // 394
    &pending::StipaMfTable,                       // 395
    &pending::StipaAmbientNoiseEntry,             // 396
    &pending::StipaAmbientNoiseEntriesList,       // 397
    &pending::SystemSetDateTimeData,              // 398
    &pending::NoiseLocStreamParams,               // 399
    &pending::NoiseLocDirection,                  // 400
    &pending::NoiseLocOctaveDirection,            // 401
    &pending::NoiseLocOctaveLevel,                // 402
    &pending::NoiseLocOctaveResults,              // 403
    &pending::NoiseLocBroadbandResults,           // 404
    &pending::NoiseLocResults,                    // 405
    &pending::NoiseLocInformation,                // 406
    &pending::EnabledDisabledPosCount,            // 407
    &pending::PushServiceFileNotify,              // 408
    &pending::M8DigiIoEvents,                     // 409
    &pending::MarkerUiButtonTriggerData,          // 410
    &pending::MarkerUiButtonSummaryInfo,          // 411
    &pending::M8DigiIoLedActivation,              // 412
    &pending::M8DigiIoLedUpdateMask,              // 413
    &pending::M8DigiIoLedOut,                     // 414
    &pending::SlmMarkerLabels,                    // 415
    &pending::RtcLocalWakeUpTime,                 // 416
    &pending::RemoteStipaResult,                  // 417
    &pending::AccessorySensorListEntry,           // 418
    &pending::AccessoryDevicesList,               // 419
    &pending::AccessoryExplorerEntry,             // 420
    &pending::AccessoryExplorerEntriesList,       // 421
    &pending::AccessoryExplorerListEntryAction,   // 422
    &pending::AccessoryDetailedInfoRow,           // 423
    &pending::AccessoryDigiIoInputStatus,         // 424
    &pending::AccessoryDetailedDeviceInfo,        // 425
    &pending::AccessoryM8DigiInputStatus,         // 426
    &pending::AccessoryM8DigiOutputStatus,        // 427
    &pending::CicSohResult,                       // 428
    &pending::RecordingStateOfHealthData,         // 429
    &pending::VoiceNotePlayDebugBlockStatus,      // 430
    &pending::NoiseLocCalData,                    // 431
    &pending::NoiseLocCalDataResp,                // 432
    &pending::KoltNoiseLocStatusResp,             // 433
    &pending::UiNoiseRatingCurves,                // 434
    &pending::CicResult,                          // 435
    &pending::SensorCicReference,                 // 436
    &pending::SensorData,                         // 437
    &pending::SensorUsrCalibData,                 // 438
    &pending::DspSetupData,                       // 439
    &pending::KSetResults,                        // 440
    &pending::SensorNewSensitivity,               // 441
    &pending::NewTimerDelay,                      // 442
    &pending::RecordingPathSetup,                 // 443
    &pending::RecordingHwsetup,                   // 444
    &pending::RecordingGeneralSetup,              // 445
    &pending::RecordingMarkerSetup,               // 446
    &pending::RecordingSlmSetup,                  // 447
    &pending::RecordingSlmWbData,                 // 448
    &pending::RecordingSlmSpectrumData,           // 449
    &pending::FileRunstatEvent,                   // 450
    &pending::SlmResultSpectrumData,              // 451
    &pending::SlmResult,                          // 452
    &pending::RecordingAudioData,                 // 453
    &pending::RecordingAudioSetup,                // 454
    &pending::SpectrumStatusData,                 // 455
    &pending::Rt60ReportSetup,                    // 456
    &pending::Rt60ReportCycle,                    // 457
    &pending::Rt60MeasSeriesPosition,             // 458
    &pending::SiSpectrumData,                     // 459
    &pending::SiRt60Data,                         // 460
    &pending::SiMeasAverages,                     // 461
    &pending::SiReportSetup,                      // 462
    &pending::SiReportingSetup,                   // 463
    &pending::SiReportData,                       // 464
    &pending::SiReportResultLine,                 // 465
    &pending::SiFinalResult,                      // 466
    &pending::SiT2CyclesOfPosReportTrigger,       // 467
    &pending::RecordingWeatherData,               // 468
    &pending::RecordingWeatherStartData,          // 469
    &pending::SohAdcData,                         // 470
    &pending::SohPandTData,                       // 471
    &pending::SiCopyTableFinishedEvt,             // 472
    &pending::CurrentMeasFolder,                  // 473
    &pending::StipaMeasResult,                    // 474
    &pending::StipaAmbientNoiseSpectrum,          // 475
    &pending::StipaReportCycle,                   // 476
    &pending::StipaReportSetup,                   // 477
    &pending::StipaAmbientNoiseExport,            // 478
    &pending::StipaAmbientNoiseImport,            // 479
    &pending::KoltWeatherSdi12InitData,           // 480
    &pending::SensorCalibHistoryData,             // 481
    &pending::VoiceNotePlaynextReqData,           // 482
    &pending::SensorCicHistoryData,               // 483
};
}  // namespace Qor_Engine
