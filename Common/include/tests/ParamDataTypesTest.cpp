/*
 * Compares the data-type table, entry by entry, with a list of names and sizes written by hand,
 * and then checks how the parameters use that table. The first test proves that an index leads to
 * the right class and record size. The later ones start from a parameter, go through its data-type
 * index to the type object, and check that no reserved index is used and that a record with a wire
 * id fits into one datagram. The position of a row in the expected list is its index, so the order
 * of the rows matters as much as their content.
 */
#include "BasicDataTypes.h"
#include "CParams.h"
#include "ParamDataTypes.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace param_data_types_test
{

using namespace Qor_Engine;

namespace
{
// One row per index of the data-type table. The index itself is not stored: it is the row's
// position, so a row put in or left out in the middle shifts all rows behind it.
struct SExpectedType
{
    const char* pszName;  // singleton name; the class is "C" + name (Uint32 and Int32 are CValue32); null: reserved
    // For a payload structure this is the size of the whole record in bytes, and for an enumerated
    // set the 4 bytes of its value. The 0 of a reserved row is a filler and is not compared with
    // anything.
    unsigned int u32Size;
};

// Every index of the data-type table with its singleton and value size (the
// record size of a payload structure), in index order.
const SExpectedType kaExpected[] = {
    {"Uint32", 4}, {"Int32", 4}, {"Float64", 8}, {"Float32", 4}, {"Int64", 8}, {"Params", 4}, {"Units", 4},
    {"SlmSpectrumOctRes", 4}, {"MeasFunction", 4}, {"RemoteMeasFunction", 4}, {"MarkerShortTimeDuration", 4},
    {"MarkerLongTimeDuration", 4}, {"LegacyEvtStartTrigger", 4}, {"MarkerThrsLvlOperation", 4},
    {"MarkerStopTrigger", 4}, {"MarkerLevelEvaluation", 4}, {"TimerMode", 4}, {"TimerSetRepeat", 4},
    {"TimerSetSingle", 4}, {"LogTypes", 4}, {"KValueAdd", 4}, {"SlmLevelType", 4}, {"GlidingTime", 4},
    {"ChargingStatus", 4}, {"BatteryTemperatureException", 4}, {"StateOfChargeInfo", 4}, {"BatteryExceptions", 4},
    {"PowerSource", 4}, {"OffOn", 4}, {"SlmPanel", 4}, {"SlmPanelLayout", 4}, {"SlmMarkerPreRecTimeUI", 4},
    {"SlmMarkerButtonSource", 4}, {"SlmMarkerButtonMode", 4}, {"RangeViolation", 4}, {"LimitViolation", 4},
    {"UnitScale", 4}, {"Boolean", 4}, {"SlmSpectrumHoldTime", 4}, {"SlmSpectrumSignalSelect", 4},
    {"SlmRecordingSpectrumSignals", 4}, {"SlmSpectrumSignalUi", 4}, {"RunStatusSoh", 4}, {"RunStatus", 4},
    {"OnUiRunstatEvent", 4}, {"SlmSpectrumFwtwVisualize", 4}, {"SlmSpectrumFwtw", 4},
    {"SlmWBPercentileSourceSelection", 4}, {"CursorMode", 4}, {"SensitivitySource", 4}, {"SensorCalibStat", 4},
    {"SensitivityStatus", 4}, {"NMActiveConnectionState", 4}, {"NMState", 4}, {"WIFISignalStrength", 4},
    {"SensorAccessoryCorrections", 4}, {"SensorSoundFieldCorrections", 4}, {"SensorCorrectionSet", 4},
    {"KSetMeasTime", 4}, {"KSetLocation", 4}, {"KSetValueStatus", 4}, {"KSetK2Select", 4},
    {"KSetLocationRunButton", 4}, {"HwKey", 4}, {"PopupButton", 4}, {"PopupWindow", 4}, {"SensorModelSelect", 4},
    {"LedTriggerSource", 4}, {"PowerLedState", 4}, {"DisplayBrightness", 4}, {"ShutDownAction", 4},
    {"DisplayOffTimes", 4}, {"UiPopupCommand", 4}, {"PersistDb", 4}, {"PhantomPwrAtStartup", 4},
    {"StorageDeviceType", 4}, {"WIFISecurity", 4}, {"XtChartResolution", 4}, {"RecordingInterval", 4},
    {"RecordingSpectrum", 4}, {"RecordingAllSignals", 4}, {"RecordingAudioMode", 4},
    {"RecordingAudioSampleRate", 4}, {"RecordingAudioFormat", 4}, {"RecordingAudioAdpcm0dBFS", 4},
    {"DecimalSeparator", 4}, {"MeasurementOverload", 4}, {"TimeZone", 4}, {"ApperanceColorScheme", 4},
    {"ApperanceLanguage", 4}, {"RemoteResponseError", 4}, {"SaveButtonSubtitleState", 4}, {"SaveButtonState", 4},
    {"AutoSaveMode", 4}, {"ScreenTypes", 4}, {"Screens", 4}, {"Popups", 4}, {"InputControlStatus", 4},
    {"ScreenHandling", 4}, {"CoreStartupAction", 4}, {"ExplorerEntryType", 4}, {"ExplorerEntrySortType", 4},
    {"ExplorerEntryAction", 4}, {"VmdEepromDevice", 4}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0},
    {nullptr, 0}, {"MidBandFrequencies1_3", 4}, {"MidBandFrequencies1_1", 4}, {"MidBandFrequencies1_6", 4},
    {"MidBandFrequencies1_12", 4}, {"TwelfthSpectrumOctRes", 4}, {"Rt60SpectrumOctRes", 4}, {"ZoomResolution", 4},
    {"EepromActionResponse", 4}, {"HPJackStatus", 4}, {"DiskDeviceState", 4}, {"DailySplitTime", 4},
    {"WorkingMessage", 4}, {"SensorCalSwitchSetting", 4}, {"RecordingFolderStructure", 4},
    {"RecordingLogFileFormat", 4}, {"ConfigLoadSetupMode", 4}, {"StreamingChannelId", 4}, {"StreamingSocketId", 4},
    {"InternetStatusEnum", 4}, {"QorConnectStatusEnum", 4}, {"ToplineStatus", 4}, {"RT60TMeas", 4},
    {"RT60RemoteTSelect", 4}, {"DataStreamSignalType", 4}, {"StreamMode", 4}, {"DataStreamSignal", 4},
    {"SensorCapsuleXchgStatus", 4}, {"SensorTedsLightCaldateVisibility", 4}, {"FirmwareUpdateStatusUI", 4},
    {"FirmwareUpdateStatus", 4}, {"FirmwareUpdateButtonStatus", 4}, {"NumOfSpeakerPositions", 4},
    {"SiBaseMeasurement", 4}, {"SiTopMenuSelect", 4}, {"SiMeasDuration", 4}, {"SiRtMode", 4},
    {"SiPartitionType", 4}, {"SiSpectrumAdaptionTerms", 4}, {"SiImpactSource", 4}, {"SiFacadeMethod", 4},
    {"StreamingContentId", 4}, {"UnitSystem", 4}, {"WeatherSensorInterface", 4}, {"SiStandard", 4},
    {"KoltWeatherSyncId", 4}, {"KoltWeatherSyncOpCode", 4}, {"KoltWeatherScanAttrib", 4},
    {"KoltWeatherRemsecNum", 4}, {"SlmWeatherLogInterval", 4}, {"WeatherSensorManufacturer", 4},
    {"WeatherSensorType", 4}, {"WeatherSensorSignal", 4}, {"WeatherSensorConnectionStatus", 4},
    {"DotNetSvrStatus", 4}, {"DotNetSvrNXRCalcStatus", 4}, {"CloudFileSyncStatus", 4}, {"MeasSplitInterval", 4},
    {"XtChartScale", 4}, {"SohStreamItem", 4}, {"FwUpdateLockStatus", 4}, {"StreamPackagingMode", 4},
    {"ConfigLoadSource", 4}, {"GpsFixStatus", 4}, {"GpsStatusUI", 4}, {"ProgramLostState", 4},
    {"KeyboardLayout", 4}, {"SohClockSource", 4}, {"SiImportAvailableMeas", 4}, {"SiImportDataExisting", 4},
    {"SiImportAction", 4}, {"SiDelMeasAction", 4}, {"LumexLiveDataError", 4}, {"StiBarRating", 4},
    {"StiValueRating", 4}, {"StipaEdition", 4}, {"AmbientNoiseSource", 4}, {"ResultErrorState", 4},
    {"StipaAnMeasureTime", 4}, {"M8DigiIoPin2", 4}, {"M8Pin4", 4}, {"M8DigiIoPin4", 4}, {"AsyncScanResult", 4},
    {"SystemSetDateTimeResult", 4}, {"AnlgOutInterfaceType", 4}, {"AnlgOutXlrinScaleSlct", 4},
    {"AnlgOutXlrinFilter", 4}, {"NetworkConfigMode", 4}, {"NoiseLocResponseInterval", 4},
    {"NoiseLocResponseContent", 4}, {"NoiseLocErrorCode", 4}, {"NoiseLocType", 4}, {"NoiseLocRunStatus", 4},
    {"SensorCalibType", 4}, {"SlmSchedulerMode", 4}, {"StipaANoiseFSpec", 4}, {"AccessoryDeviceType", 4},
    {"AccessoryDevice", 4}, {"AccessoryInterfaceType", 4}, {"AccessoryExplorerEntryAction", 4},
    {"RainScoreValue", 4}, {"AccessoryDetailedViewItem", 4}, {"AccessoryKeypadStatus", 4}, {"RecordingWaveType", 4},
    {"VoicenotePlaynextReqCmd", 4}, {"CicResultStatus", 4}, {"CicAutoExecWarning", 4}, {"SensorCicAction", 4},
    {"PowerDownReason", 4}, {"NoiseLocOperationResult", 4}, {"NoiseCurvesStandard", 4}, {"NoiseCurvesResult", 4},
    {"NoiseCurvesMeasure", 4}, {"LoadType", 4}, {"OnCoreRunstatEvent", 4}, {"OnDspRunstatEvent", 4},
    {"OnRt60DspRunstatEvent", 4}, {"RT60RunStateException", 4}, {"OnRt60PostProcRunstatEvent", 4},
    {"OnFileRunstatEvent", 4}, {"OnCoreSensorCalstatEvent", 4}, {"CalibResultStatus", 4}, {"FileError", 4},
    {"MeasIdxFcn", 4}, {"EventSwitch", 4}, {"ConfigErrorPopupMode", 4}, {"SlmResultReportStatus", 4},
    {"MeasSeriesLastPositionAction", 4}, {"RT60SignalSmoothing", 4}, {"MeasSplitType", 4},
    {"CoreSettingsLoadResponse", 4}, {"StipaMeasureMode", 4}, {"LoadFinishState", 4}, {"CicValueRequest", 4},
    {"UnitSetSpl", 4}, {"UnitSetLevelSpectrum", 4}, {"UnitSetTemperature", 4}, {"UnitSetNone", 4},
    {"UnitSetLevel", 4}, {"UnitSetDb", 4}, {"UnitSetProminence", 4}, {"UnitSetPercentile", 4}, {"UnitSetSti", 4},
    {"UnitSetThd", 4}, {"UnitSetFrequency", 4}, {"UnitSetSensitivity", 4}, {"UnitSetCalibratorLevel", 4},
    {"UnitSetTime", 4}, {"UnitSetArea", 4}, {"UnitSetVolume", 4}, {"UnitSetWindSpeed", 4},
    {"UnitSetWindDirection", 4}, {"UnitSetAirPressure", 4}, {"UnitSetRainIntensity", 4},
    {"UnitSetHailIntensity", 4}, {"UnitSetRainScore", 4}, {"UnitSetRelHumidity", 4}, {"UnitSetDBTrigger", 4},
    {"UnitSetAngleOfIncidence", 4}, {"SpectrumData", 584}, {"SpectrumStatus", 584}, {"SpectrumResults", 2344},
    {"SpectrumTolerance", 1756}, {"RoundTripTiming", 136}, {"MeasAttr", 4}, {"MeasVal", 8}, {"XtChartLine", 1560},
    {"XtChart", 3124}, {"SlmUnderload", 4}, {"String", 116}, {"WIFIConnectionItem", 124}, {"Timer", 4}, {"Date", 4},
    {"PopupWindowStruct", 8}, {"PopupConfirm", 8}, {"PowerLedSetup", 8}, {"SpectrumZoomXResponse", 8},
    {"SpectrumZoomYResponse", 8}, {"Popup", 4}, {"ScreenFocusSelectPopup", 8}, {"CurrentStorageInfo", 8},
    {"StorageDeviceItem", 88}, {"StorageDeviceList", 884}, {"WIFIHiddenNetwork", 352},
    {"RecordingSelectedSignals", 44}, {"RemoteSetResponse", 8}, {"RemSlmWbResult", 16},
    {"RemSlmSpectrumResult", 592}, {"DriveSpace", 12}, {"MeasConfiguration", 124}, {"MeasConfigFavourites", 1240},
    {"WifiConnectionState", 248}, {"HardwareLevel", 4}, {"ExplorerEntrys", 240}, {"ExplorerEntryList", 3256},
    {"ExplorerEntryActionStruct", 8}, {"ExplorerMeasInfo", 484}, {"ExplorerDeletedInfo", 240},
    {"ExplorerLoadToMfAction", 240}, {"LoadSuccessInfo", 236}, {"VmdPageRequest", 8}, {"VmdPageData", 44},
    {"GlobalStateSetClear", 8}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {"EepromReadRequest", 8},
    {"EepromWriteResponse", 8}, {"EepromData", 72}, {"WifiEntriesList", 3732}, {"ConfigEntry", 120},
    {"ConfigEntryList", 1216}, {nullptr, 0}, {"ConfigLoadData", 124}, {"ConfigLoadResponse", 128},
    {"BatteryStatus", 24}, {"ProjectEntry", 116}, {"ProjectEntryList", 1180}, {"FileHistoryEntry", 116},
    {"FileHistoryEntryList", 1164}, {"RemoteSensorTemperatureResponse", 16}, {"ConfigurationLoadStartParam", 8},
    {"StreamingActivation", 8}, {"StreamingData", 2072}, {"StreamingAcknowledge", 8},
    {"DataStreamSignalDescriptor", 8}, {"DataStreamSignalSelect", 772}, {"StreamingQueryHeader", 40},
    {"DataStreamingQueryData", 816}, {"Rt60Result", 288}, {"Rt60ReportData", 1152}, {"Rt60ResultTable", 1156},
    {"Rt60RemoteResult", 300}, {"VmdMicsvcMicInfoData", 12}, {"VmdMicsvcCapsuleXchgData", 32},
    {"VmdMicsvcTedsLightData", 20}, {"VmdMicsvcAdapterSerialData", 12}, {"AudioCaptureTiming", 40},
    {"StreamingCloseChannelData", 8}, {"SiRatingResult", 300}, {"WeatherWindDataValues", 24},
    {"WeatherWindUnits", 8}, {"WeatherWindData", 32}, {"WeatherPtuDataValues", 16}, {"WeatherPtuUnits", 16},
    {"WeatherPtuData", 32}, {"WeatherPrecipitationDataValues", 8}, {"WeatherPrecipitationUnits", 8},
    {"WeatherPrecipitationData", 16}, {"WeatherRainScoreDataValues", 4}, {"WeatherRainScoreUnits", 4},
    {"WeatherRainScoreData", 8}, {"WeatherExtCapData", 16}, {"WeatherSensorDescr", 8}, {"SensorWeatherData", 112},
    {"KoltWeatherLoopSyncData", 8}, {"KoltWeatherStartData", 16}, {"KoltWeatherScanReqData", 12},
    {"WeatherAccessoryScanData", 8}, {"WeatherSensorDataUnits", 36}, {"WeatherSensorListEntry", 96},
    {"WeatherSensorsList", 488}, {"WeatherData", 584}, {"WeatherListAndData", 1080},
    {"WeatherStationConnectionStatus", 8}, {"WeatherConnectionStatus", 16}, {"KoltWeatherSDI12AccessoryStart", 8},
    {"DotNetSvrNXRCalcSetup", 48}, {"DotNetSvrNXRMeasAverage", 88}, {"DotNetSvrNXRMeasData", 880},
    {"DotNetSvrNXRCalcResult", 244}, {"DotNetSvrNXRCalcResults", 976}, {"LongString", 500},
    {"StateOfHealthGpsLocData", 24}, {"BatteryManagerCommand", 6}, {"SiImportEntry", 244},
    {"SiImportExplorerList", 3300}, {"SiImportActionData", 8}, {"LiveCommonSignalAttributes", 60},
    {"LiveSpectrumData", 600}, {"LiveWbPanelData", 24}, {"LiveWbPanels", 120}, {"LumexLiveData", 920},
    {"StiRating", 8}, {"StipaAveragingCycle", 20}, {"StipaAveraging", 176}, {"StipaAvrgCycleDelete", 32},
    {"StipaMfTable", 112}, {"StipaAmbientNoiseEntry", 116}, {"StipaAmbientNoiseEntriesList", 1172},
    {"SystemSetDateTimeData", 8}, {"NoiseLocStreamParams", 8}, {"NoiseLocDirection", 8},
    {"NoiseLocOctaveDirection", 56}, {"NoiseLocOctaveLevel", 28}, {"NoiseLocOctaveResults", 112},
    {"NoiseLocBroadbandResults", 16}, {"NoiseLocResults", 132}, {"NoiseLocInformation", 244},
    {"EnabledDisabledPosCount", 4}, {"PushServiceFileNotify", 1024}, {"M8DigiIoEvents", 8},
    {"MarkerUiButtonTriggerData", 8}, {"MarkerUiButtonSummaryInfo", 960}, {"M8DigiIoLedActivation", 4},
    {"M8DigiIoLedUpdateMask", 4}, {"M8DigiIoLedOut", 8}, {"SlmMarkerLabels", 8}, {"RtcLocalWakeUpTime", 28},
    {"RemoteStipaResult", 148}, {"AccessorySensorListEntry", 44}, {"AccessoryDevicesList", 356},
    {"AccessoryExplorerEntry", 120}, {"AccessoryExplorerEntriesList", 1572},
    {"AccessoryExplorerListEntryAction", 8}, {"AccessoryDetailedInfoRow", 128}, {"AccessoryDigiIoInputStatus", 4},
    {"AccessoryDetailedDeviceInfo", 1552}, {"AccessoryM8DigiInputStatus", 8}, {"AccessoryM8DigiOutputStatus", 8},
    {"CicSohResult", 24}, {"RecordingStateOfHealthData", 384}, {"VoiceNotePlayDebugBlockStatus", 8},
    {"NoiseLocCalData", 32}, {"NoiseLocCalDataResp", 276}, {"KoltNoiseLocStatusResp", 248},
    {"UiNoiseRatingCurves", 4084}, {"CicResult", 8}, {"SensorCicReference", 16}, {"SensorData", 72},
    {"SensorUsrCalibData", 16}, {"DspSetupData", 512}, {"KSetResults", 16}, {"SensorNewSensitivity", 8},
    {"NewTimerDelay", 8}, {"RecordingPathSetup", 424}, {"RecordingHwsetup", 304}, {"RecordingGeneralSetup", 168},
    {"RecordingMarkerSetup", 928}, {"RecordingSlmSetup", 2560}, {"RecordingSlmWbData", 752},
    {"RecordingSlmSpectrumData", 2316}, {"FileRunstatEvent", 8}, {"SlmResultSpectrumData", 8780},
    {"SlmResult", 12104}, {"RecordingAudioData", 4080}, {"RecordingAudioSetup", 928}, {"SpectrumStatusData", 588},
    {"Rt60ReportSetup", 920}, {"Rt60ReportCycle", 1168}, {"Rt60MeasSeriesPosition", 1184}, {"SiSpectrumData", 592},
    {"SiRt60Data", 296}, {"SiMeasAverages", 5624}, {"SiReportSetup", 984}, {"SiReportingSetup", 952},
    {"SiReportData", 624}, {"SiReportResultLine", 656}, {"SiFinalResult", 2496},
    {"SiT2CyclesOfPosReportTrigger", 440}, {"RecordingWeatherData", 1096}, {"RecordingWeatherStartData", 2568},
    {"SohAdcData", 40}, {"SohPandTData", 8}, {"SiCopyTableFinishedEvt", 16}, {"CurrentMeasFolder", 232},
    {"StipaMeasResult", 136}, {"StipaAmbientNoiseSpectrum", 32}, {"StipaReportCycle", 160},
    {"StipaReportSetup", 960}, {"StipaAmbientNoiseExport", 380}, {"StipaAmbientNoiseImport", 232},
    {"KoltWeatherSdi12InitData", 12}, {"SensorCalibHistoryData", 48}, {"VoiceNotePlaynextReqData", 8},
    {"SensorCicHistoryData", 56},
};
// The loops below index the list up to ENUM_N, so a missing row would be read past its end; the
// build stops here instead. Only the number of rows is compared. A wrong order passes this line
// and is found by the first test, through the class names and sizes.
static_assert(std::size(kaExpected) == CParamDataTypes::ENUM_N);

// The class name of the object's dynamic type without its namespaces.
std::string dynamicClassName(const CDataTypeBase& type)
{
    // The demangler sets this to 0 on success. The string it returns is allocated with malloc,
    // hence the unique_ptr that releases it with free and not with delete.
    int iStatus = 0;
    std::unique_ptr<char, decltype(&std::free)> pszDemangled(
        abi::__cxa_demangle(typeid(type).name(), nullptr, nullptr, &iStatus), &std::free);
    // If demangling fails, the result is null and the mangled name is used. The comparison then
    // fails with a readable hint, where building a string from null would be undefined.
    std::string str = iStatus == 0 ? pszDemangled.get() : typeid(type).name();
    // Searches from the back, so nested namespaces would be removed as well. For
    // Qor_Engine::CFloat64 the last "::" is at position 10, and the text from position 12 on is
    // CFloat64.
    const size_t pos = str.rfind("::");
    // A name without a namespace is returned whole. Without this case, npos + 2 would wrap round
    // to 1 and cut off the first letter.
    return pos == std::string::npos ? str : str.substr(pos + 2);
}

}  // namespace

// Every index holds the singleton of its own class with its record size; this
// catches an entry on the wrong line and a record of the wrong size.
TEST(ParamDataTypes, EveryIndexHoldsTheSingletonOfItsClass)
{
    // Runs over every index, the reserved ones included, since those are held to the null check
    // below too.
    for (uint32_t i = 0; i < CParamDataTypes::ENUM_N; ++i)
    {
        const SExpectedType& x = kaExpected[i];
        const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(static_cast<CParamDataTypes::Enum>(i));
        // A reserved index must hold an object as well, so code that looks up a type by index
        // finds no null entry within the table. The test ends at the first gap, because the checks
        // that follow use the object.
        ASSERT_NE(pType, nullptr) << "index " << i;
        // Must come before the name is used: streaming a null name or adding it to a string would
        // be undefined. What kind of object fills a reserved index is left open.
        if (x.pszName == nullptr)
            continue;
        // Adds index and name to each failure message of this round, so a shifted table can be
        // recognised by its first wrong index.
        SCOPED_TRACE(testing::Message() << "index " << i << " " << x.pszName);
        // The class name follows from the singleton's name by the leading C alone: Float64 is an
        // object of CFloat64.
        const std::string strClass = std::string("C") + x.pszName;
        // Every entry is the real data type of its index: nothing stands in.
        if (strClass != "CUint32" && strClass != "CInt32")
        {
            // Asks for the class of the object itself and not for the base class of the pointer,
            // so an entry that points to another type of the same size is noticed. The size check
            // alone could not see that, as hundreds of rows share the size 4.
            EXPECT_EQ(dynamicClassName(*pType), strClass);
        }
        // Also done for Uint32 and Int32, whose class names are skipped above. The size comes from
        // a virtual method, so it is the one the conversions and copies work with, not a separate
        // constant.
        EXPECT_EQ(pType->getSizeOfBasicType(), x.u32Size);
    }

    // The singletons that exist are reached by name as well as by index.
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[0], &Uint32);
    // Uint32 and Int32 are two objects of one class, so only their addresses tell them apart. If
    // the two entries were swapped, the class and size checks above would still pass and these
    // comparisons would not.
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[1], &Int32);
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[2], &Float64);
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[3], &Float32);
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[4], &Int64);
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[5], &Params);
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[37], &Boolean);
    // Ties the names of the enumeration to positions in the table. Boolean is checked at 37 both
    // by address and by name, so the two cannot drift apart unnoticed.
    EXPECT_EQ(CParamDataTypes::DT_Boolean, 37u);
    // This is the last index, so ENUM_N is 484. A type put in before it moves this number and the
    // index of every type behind the new one.
    EXPECT_EQ(CParamDataTypes::DT_SensorCicHistoryData, 483u);
}

TEST(ParamDataTypes, NoParameterUsesAReservedIndex)
{
    // These are the rows with a null name in the expected list. An index that is given a real type
    // must be taken out here and get its name and size there, or the next loop fails.
    const std::set<uint32_t> reserved = {104, 105, 106, 107, 108, 311, 312, 313, 320};
    for (uint32_t i : reserved)
        EXPECT_EQ(kaExpected[i].pszName, nullptr);
    // Goes over all parameters up to ENUM_N, so those without a default, from DFLT_N upwards, are
    // included.
    for (uint32_t m = 0; m < CParams::ENUM_N; ++m)
    {
        // An index at or beyond the limit would make every lookup of this parameter's type read
        // outside the table. The message gives the member number, which can be found in the
        // parameter enumeration.
        EXPECT_LT(CParams::m_eDataTypeTable[m], CParamDataTypes::ENUM_N) << m;
        // A reserved index has an object but no name or size to check it against, so a parameter
        // that used one would escape the comparison in the first test.
        EXPECT_EQ(reserved.count(CParams::m_eDataTypeTable[m]), 0u) << CParams::m_pi8ParamNameTable[m];
    }
}

// A datagram buffer holds 4096 bytes behind which the 12-byte header sits, so
// no record larger than 4084 bytes may belong to a parameter with a wire id.
TEST(ParamDataTypes, EveryPayloadWithAWireIdFitsOneDatagram)
{
    // Collects the names of oversized types and not those of the parameters. Several parameters of
    // the same type therefore count once, and the result does not depend on their order.
    std::set<std::string> largeInternal;
    for (uint32_t m = 0; m < CParams::ENUM_N; ++m)
    {
        // Reads the table directly, without a null check. That relies on what the tests above
        // establish: each index is in range and each entry holds an object.
        const unsigned int u32Size = CParamDataTypes::m_pDataTypeTable[CParams::m_eDataTypeTable[m]]->getSizeOfBasicType();
        // A parameter with NO_ID has no number on the wire, so the datagram limit does not apply
        // to its record and it may be larger.
        if (CParams::m_u32IdTable[m] != CParams::NO_ID)
        {
            // 4096 - 12 = 4084 bytes are left for the record. The limit itself is allowed, as one
            // more byte would not fit.
            EXPECT_LE(u32Size, 4084u) << CParams::m_pi8ParamNameTable[m];
        }
        else if (u32Size > 4084u)
        {
            // The expected list gives the readable name. It is null for a reserved index, so this
            // line depends on no parameter using one.
            largeInternal.insert(kaExpected[CParams::m_eDataTypeTable[m]].pszName);
        }
    }
    // SlmResult has 12104 bytes and SiMeasAverages 5624. The comparison works both ways: a further
    // oversized type used by an internal parameter fails it, and so does one of these two
    // shrinking to the limit or no longer being used. SlmResultSpectrumData is larger than the
    // limit too, with 8780 bytes, but is not expected here, so no internal parameter may have it
    // as its type.
    EXPECT_EQ(largeInternal, (std::set<std::string>{"SlmResult", "SiMeasAverages"}));
    // The largest record that still fits: it uses the limit to the last byte. A single 4-byte
    // field added to it would break the datagram rule for a parameter that has a wire id.
    // RecordingAudioData, with 4080 bytes, has room for just one such field.
    EXPECT_EQ(CParamDataTypes::m_pDataTypeTable[CParamDataTypes::DT_UiNoiseRatingCurves]->getSizeOfBasicType(), 4084u);
}
}  // namespace param_data_types_test
