/*
 * Maps a data type index to the object that converts values of that type, through one constant
 * table of base class pointers. Types without a real object are held by a CPendingDataType, which
 * carries a class name and a size and answers the conversion calls defined here by throwing
 * CDataTypeException. A caller can thus pick an entry by index without asking which kind it got.
 * pendingDataTypeNames walks the same table and tells the two kinds apart by their run-time type,
 * so no second list has to be maintained. The table and the pending objects are
 * constant-initialised and never written, so they need no set-up call and can be read from several
 * threads.
 */
#include "ParamDataTypes.h"

#include "BasicDataTypes.h"
#include "CParams.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/ScreenFocus.h"
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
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

namespace Qor_Engine
{
// Common exit of the five conversion methods below, so that they all report the same exception
// type and the same form of text. It has to leave by exception on every path: two of its callers
// return a value but have no return statement, so coming back from here would run off their end,
// which is undefined behaviour.
void CPendingDataType::throwPending() const
{
    // The name becomes a std::string first so that + joins text. For pending::SlmResult the
    // message reads "CSlmResult: data type not available yet". Building the text can allocate, so
    // when memory runs out std::bad_alloc may leave here in place of CDataTypeException.
    throw CDataTypeException(std::string(m_pszClassName) + ": data type not available yet");
}

// Fails for every id, in range or not. No number is returned as an error mark, because a caller
// could mistake it for a real enum value. The parameter is unnamed since nothing reads it.
unsigned int CPendingDataType::getEnumFromId(unsigned int) const
{
    // Stands in the place of a return statement, which is valid only because the call does not
    // come back.
    throwPending();
}

// The pointer overload fails before it touches memory: whatever lies behind the pointer keeps its
// old content, and a null pointer is not dereferenced. A second argument of zero throws as well,
// so an empty request is not a quiet success here.
void CPendingDataType::getEnumFromId(void*, unsigned int) const
{
    // Must stay the first and only step. Work placed before it could leave the caller's memory
    // half converted when the exception passes through.
    throwPending();
}

// The reverse direction fails in the same way, so a value cannot make a round trip through a
// pending type with one half succeeding.
unsigned int CPendingDataType::getIdFromEnum(unsigned int) const
{
    // As in the forward direction, no return value follows, so this method too relies on the
    // exception to end it.
    throwPending();
}

// Gives the strong guarantee by doing nothing but throw: the caller's data is unchanged and can
// still be used, stored or retried after the exception is caught.
void CPendingDataType::getIdFromEnum(void*, unsigned int) const
{
    // The message names the class but not the direction or the overload, so a log line alone does
    // not tell which of the five methods was called.
    throwPending();
}

// Throws even if the record turns out to hold no float at all, because a pending object knows only
// a name and a size and cannot tell. Returning quietly would let undefined marks pass on as if
// they were ordinary numbers. Code that runs this over arbitrary table entries has to expect the
// exception.
void CPendingDataType::convertFloatUndefToNan(void*, unsigned int) const
{
    // Raised before any value is looked at, so there is no state in which some floats are already
    // NaN and others are not.
    throwPending();
}

// Reports which table entries are still held by a pending object, one name per entry in index
// order. An object entered at two indices would be named twice, and one that no entry points at
// would not be named. With the table as it stands, the pending objects contribute 162 names, from
// "CPowerLedSetup" at index 283 to "CSensorCicHistoryData" at index 483.
std::vector<std::string> CParamDataTypes::pendingDataTypeNames()
{
    // Stays empty when no entry is pending, so an empty result is the normal answer for a
    // completed table and not an error.
    std::vector<std::string> names;
    // The pointer form of dynamic_cast gives null for an object of another class, so real types
    // such as Int32 and the reserved entries, which point at Uint32, are passed over without an
    // exception. A null table entry would also be passed over, since casting null gives null; this
    // loop therefore does not reveal a table that is shorter than its declared length. Testing the
    // run-time type means that switching an entry to its real object drops the name with no change
    // here.
    for (const CDataTypeBase* pType : m_pDataTypeTable)
        if (const auto* pPending = dynamic_cast<const CPendingDataType*>(pType))
            names.emplace_back(pPending->getClassName());
    // The strings are copies held by the vector, so the caller owns the whole result and may
    // change or keep it without affecting the pending objects.
    return names;
}

// Stand-ins for the data types that are not built yet: the class each stands
// for and its value size (the record size for a payload structure). When a
// type lands, its table entry below changes from &pending::Name to &Name and
// its line here can go.
namespace pending
{
// A const object at namespace scope has internal linkage, so the compiler could warn about it once
// no table entry refers to it; maybe_unused lets the line remain for a while after its entry has
// moved to the real object. constinit refuses to compile an initialiser that would have to run at
// start-up, so the object is ready before any dynamic initialiser in the program uses the table.
[[maybe_unused]] constinit const CPendingDataType PowerLedSetup{"CPowerLedSetup", 8};
// These objects have to be declared ahead of the table, because the table takes their addresses.
// They follow the order of the table entries, from index 283 up to 483 with gaps where real types
// sit, so the two can be compared from top to bottom. The order itself has no effect on the
// program.
[[maybe_unused]] constinit const CPendingDataType CurrentStorageInfo{"CCurrentStorageInfo", 8};
// The string is the identifier with a leading C, a pattern that holds down the whole list. The
// compiler does not check it, and a slip would show up only in the exception text and in
// pendingDataTypeNames.
[[maybe_unused]] constinit const CPendingDataType StorageDeviceItem{"CStorageDeviceItem", 88};
// 884 is 10 * 88 + 4, that is ten times the CStorageDeviceItem size above plus 4 bytes. Both sizes
// are separate literals, so nothing here makes one follow the other: when an element record
// changes size, the list size has to be looked at by hand. The same goes for the other item and
// list pairs below.
[[maybe_unused]] constinit const CPendingDataType StorageDeviceList{"CStorageDeviceList", 884};
[[maybe_unused]] constinit const CPendingDataType RecordingSelectedSignals{"CRecordingSelectedSignals", 44};
[[maybe_unused]] constinit const CPendingDataType RemoteSetResponse{"CRemoteSetResponse", 8};
[[maybe_unused]] constinit const CPendingDataType RemSlmWbResult{"CRemSlmWbResult", 16};
// 592 is also the size given for CSiSpectrumData further down. Sizes repeat often in this list, so
// a size does not identify a type; only the table index or the class name does.
[[maybe_unused]] constinit const CPendingDataType RemSlmSpectrumResult{"CRemSlmSpectrumResult", 592};
[[maybe_unused]] constinit const CPendingDataType DriveSpace{"CDriveSpace", 12};
[[maybe_unused]] constinit const CPendingDataType MeasConfiguration{"CMeasConfiguration", 124};
// Exactly ten times the 124 bytes of CMeasConfiguration, with nothing left over, unlike the
// storage list above, where 4 bytes remain.
[[maybe_unused]] constinit const CPendingDataType MeasConfigFavourites{"CMeasConfigFavourites", 1240};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntrys{"CExplorerEntrys", 240};
// This size does not follow from the entry size alone: 13 * 240 = 3120 leaves 136 bytes over. Do
// not work out an element count by dividing the two.
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryList{"CExplorerEntryList", 3256};
[[maybe_unused]] constinit const CPendingDataType ExplorerEntryActionStruct{"CExplorerEntryActionStruct", 8};
[[maybe_unused]] constinit const CPendingDataType ExplorerMeasInfo{"CExplorerMeasInfo", 484};
[[maybe_unused]] constinit const CPendingDataType ExplorerDeletedInfo{"CExplorerDeletedInfo", 240};
// Shares the size 240 with CExplorerEntrys and CExplorerDeletedInfo. A table entry that points at
// the wrong one of the three compiles and has a plausible size, so check the index against the
// name.
[[maybe_unused]] constinit const CPendingDataType ExplorerLoadToMfAction{"CExplorerLoadToMfAction", 240};
[[maybe_unused]] constinit const CPendingDataType LoadSuccessInfo{"CLoadSuccessInfo", 236};
[[maybe_unused]] constinit const CPendingDataType VmdPageRequest{"CVmdPageRequest", 8};
[[maybe_unused]] constinit const CPendingDataType VmdPageData{"CVmdPageData", 44};
[[maybe_unused]] constinit const CPendingDataType EepromReadRequest{"CEepromReadRequest", 8};
[[maybe_unused]] constinit const CPendingDataType EepromWriteResponse{"CEepromWriteResponse", 8};
[[maybe_unused]] constinit const CPendingDataType EepromData{"CEepromData", 72};
[[maybe_unused]] constinit const CPendingDataType ConfigEntry{"CConfigEntry", 120};
// 1216 is 10 * 120 + 16, so 16 bytes remain beyond ten times the CConfigEntry size.
[[maybe_unused]] constinit const CPendingDataType ConfigEntryList{"CConfigEntryList", 1216};
[[maybe_unused]] constinit const CPendingDataType ConfigLoadData{"CConfigLoadData", 124};
// 4 bytes larger than CConfigLoadData at 124. The two sit at neighbouring indices, 321 and 322,
// and are easy to swap by mistake, but a buffer sized for the first is too small for the second.
[[maybe_unused]] constinit const CPendingDataType ConfigLoadResponse{"CConfigLoadResponse", 128};
[[maybe_unused]] constinit const CPendingDataType BatteryStatus{"CBatteryStatus", 24};
[[maybe_unused]] constinit const CPendingDataType ProjectEntry{"CProjectEntry", 116};
// 1180 is 10 * 116 + 20. Compare the file history list two lines down, which has the same element
// size but another remainder.
[[maybe_unused]] constinit const CPendingDataType ProjectEntryList{"CProjectEntryList", 1180};
[[maybe_unused]] constinit const CPendingDataType FileHistoryEntry{"CFileHistoryEntry", 116};
// 1164 is 10 * 116 + 4, so it is 16 bytes smaller than CProjectEntryList although both element
// types are 116 bytes. One list size cannot be copied from the other.
[[maybe_unused]] constinit const CPendingDataType FileHistoryEntryList{"CFileHistoryEntryList", 1164};
[[maybe_unused]] constinit const CPendingDataType RemoteSensorTemperatureResponse{"CRemoteSensorTemperatureResponse", 16};
[[maybe_unused]] constinit const CPendingDataType ConfigurationLoadStartParam{"CConfigurationLoadStartParam", 8};
[[maybe_unused]] constinit const CPendingDataType StreamingActivation{"CStreamingActivation", 8};
// At 2072 bytes this is far larger than the 8-byte activation and acknowledge records on either
// side of it, so one buffer for all three has to be sized by this one.
[[maybe_unused]] constinit const CPendingDataType StreamingData{"CStreamingData", 2072};
[[maybe_unused]] constinit const CPendingDataType StreamingAcknowledge{"CStreamingAcknowledge", 8};
[[maybe_unused]] constinit const CPendingDataType DataStreamSignalDescriptor{"CDataStreamSignalDescriptor", 8};
// 772 is 96 * 8 + 4, that is 96 times the CDataStreamSignalDescriptor size plus 4 bytes.
[[maybe_unused]] constinit const CPendingDataType DataStreamSignalSelect{"CDataStreamSignalSelect", 772};
[[maybe_unused]] constinit const CPendingDataType StreamingQueryHeader{"CStreamingQueryHeader", 40};
// 816 is 40 + 772 + 4: the CStreamingQueryHeader size, the CDataStreamSignalSelect size and 4
// bytes more. A change to the descriptor size could therefore matter here as well as one line up
// in the select record.
[[maybe_unused]] constinit const CPendingDataType DataStreamingQueryData{"CDataStreamingQueryData", 816};
[[maybe_unused]] constinit const CPendingDataType Rt60Result{"CRt60Result", 288};
// Exactly four times the 288 bytes of CRt60Result.
[[maybe_unused]] constinit const CPendingDataType Rt60ReportData{"CRt60ReportData", 1152};
// 4 bytes more than CRt60ReportData, so the two are not interchangeable even though both come
// close to four results: 4 * 288 = 1152, and 1152 + 4 = 1156.
[[maybe_unused]] constinit const CPendingDataType Rt60ResultTable{"CRt60ResultTable", 1156};
// 12 bytes more than CRt60Result, which means a plain result cannot be handed on under this type
// without its own layout being filled in.
[[maybe_unused]] constinit const CPendingDataType Rt60RemoteResult{"CRt60RemoteResult", 300};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcMicInfoData{"CVmdMicsvcMicInfoData", 12};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcCapsuleXchgData{"CVmdMicsvcCapsuleXchgData", 32};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcTedsLightData{"CVmdMicsvcTedsLightData", 20};
[[maybe_unused]] constinit const CPendingDataType VmdMicsvcAdapterSerialData{"CVmdMicsvcAdapterSerialData", 12};
[[maybe_unused]] constinit const CPendingDataType StreamingCloseChannelData{"CStreamingCloseChannelData", 8};
// The same 300 bytes as CRt60RemoteResult, though the two belong to different indices, 347 and
// 340.
[[maybe_unused]] constinit const CPendingDataType SiRatingResult{"CSiRatingResult", 300};
[[maybe_unused]] constinit const CPendingDataType WeatherWindDataValues{"CWeatherWindDataValues", 24};
[[maybe_unused]] constinit const CPendingDataType WeatherWindUnits{"CWeatherWindUnits", 8};
// 32 is 24 + 8, the sizes of the values and units records just above. The next three weather
// groups add up in the same way, which gives a quick check when one of the numbers is edited.
[[maybe_unused]] constinit const CPendingDataType WeatherWindData{"CWeatherWindData", 32};
[[maybe_unused]] constinit const CPendingDataType WeatherPtuDataValues{"CWeatherPtuDataValues", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherPtuUnits{"CWeatherPtuUnits", 16};
// 16 + 16 = 32. Here values and units are the same size, so swapping their two table entries, 351
// and 352, would not show in the sizes.
[[maybe_unused]] constinit const CPendingDataType WeatherPtuData{"CWeatherPtuData", 32};
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationDataValues{"CWeatherPrecipitationDataValues", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationUnits{"CWeatherPrecipitationUnits", 8};
// 8 + 8 = 16, again with equal halves.
[[maybe_unused]] constinit const CPendingDataType WeatherPrecipitationData{"CWeatherPrecipitationData", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreDataValues{"CWeatherRainScoreDataValues", 4};
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreUnits{"CWeatherRainScoreUnits", 4};
// 4 + 4 = 8. The two halves are the smallest size that occurs in this list.
[[maybe_unused]] constinit const CPendingDataType WeatherRainScoreData{"CWeatherRainScoreData", 8};
[[maybe_unused]] constinit const CPendingDataType WeatherExtCapData{"CWeatherExtCapData", 16};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorDescr{"CWeatherSensorDescr", 8};
// 112 is the sum 32 + 32 + 16 + 8 + 16 + 8 of the wind, PTU, precipitation, rain score,
// CWeatherExtCapData and CWeatherSensorDescr sizes above. If one of those six changes, check this
// number and the larger weather records further down.
[[maybe_unused]] constinit const CPendingDataType SensorWeatherData{"CSensorWeatherData", 112};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherLoopSyncData{"CKoltWeatherLoopSyncData", 8};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherStartData{"CKoltWeatherStartData", 16};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherScanReqData{"CKoltWeatherScanReqData", 12};
[[maybe_unused]] constinit const CPendingDataType WeatherAccessoryScanData{"CWeatherAccessoryScanData", 8};
// 36 is 8 + 16 + 8 + 4, the sum of the four weather units records above. It leaves out the values,
// so it follows changes in units only.
[[maybe_unused]] constinit const CPendingDataType WeatherSensorDataUnits{"CWeatherSensorDataUnits", 36};
[[maybe_unused]] constinit const CPendingDataType WeatherSensorListEntry{"CWeatherSensorListEntry", 96};
// 488 is 5 * 96 + 8, that is five times the CWeatherSensorListEntry size plus 8 bytes.
[[maybe_unused]] constinit const CPendingDataType WeatherSensorsList{"CWeatherSensorsList", 488};
// 584 is 5 * 112 + 24, with 112 being the CSensorWeatherData size. The factor five is the same as
// in the sensor list one line up.
[[maybe_unused]] constinit const CPendingDataType WeatherData{"CWeatherData", 584};
// 1080 is 488 + 584 + 8, the two records above plus 8 bytes. It is the end of a chain: a growth of
// 4 bytes in one units record could carry through 112 and 584 to this size.
[[maybe_unused]] constinit const CPendingDataType WeatherListAndData{"CWeatherListAndData", 1080};
[[maybe_unused]] constinit const CPendingDataType WeatherStationConnectionStatus{"CWeatherStationConnectionStatus", 8};
// Twice the 8 bytes of CWeatherStationConnectionStatus. The names differ by a single word, so take
// care which of indices 372 and 373 is meant.
[[maybe_unused]] constinit const CPendingDataType WeatherConnectionStatus{"CWeatherConnectionStatus", 16};
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSDI12AccessoryStart{"CKoltWeatherSDI12AccessoryStart", 8};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcSetup{"CDotNetSvrNXRCalcSetup", 48};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRMeasAverage{"CDotNetSvrNXRMeasAverage", 88};
// Exactly ten times the 88 bytes of CDotNetSvrNXRMeasAverage.
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRMeasData{"CDotNetSvrNXRMeasData", 880};
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcResult{"CDotNetSvrNXRCalcResult", 244};
// Exactly four times the 244 bytes of the single result. The identifiers differ only by the final
// s, and because both objects have the same C++ type, confusing them in the table would still
// compile.
[[maybe_unused]] constinit const CPendingDataType DotNetSvrNXRCalcResults{"CDotNetSvrNXRCalcResults", 976};
[[maybe_unused]] constinit const CPendingDataType StateOfHealthGpsLocData{"CStateOfHealthGpsLocData", 24};
// The one size in this list that is not a multiple of 4. Code that counts a value in 32-bit words
// must round up for this type: 6 / 4 gives 1 in integer arithmetic and would lose the last 2
// bytes.
[[maybe_unused]] constinit const CPendingDataType BatteryManagerCommand{"CBatteryManagerCommand", 6};
[[maybe_unused]] constinit const CPendingDataType SiImportEntry{"CSiImportEntry", 244};
// As with the explorer list, the element size does not divide this evenly: 13 * 244 = 3172 leaves
// 128 bytes.
[[maybe_unused]] constinit const CPendingDataType SiImportExplorerList{"CSiImportExplorerList", 3300};
[[maybe_unused]] constinit const CPendingDataType SiImportActionData{"CSiImportActionData", 8};
[[maybe_unused]] constinit const CPendingDataType StiRating{"CStiRating", 8};
[[maybe_unused]] constinit const CPendingDataType StipaAveragingCycle{"CStipaAveragingCycle", 20};
// 176 is 8 * 20 + 16, that is eight times the CStipaAveragingCycle size plus 16 bytes.
[[maybe_unused]] constinit const CPendingDataType StipaAveraging{"CStipaAveraging", 176};
[[maybe_unused]] constinit const CPendingDataType StipaAvrgCycleDelete{"CStipaAvrgCycleDelete", 32};
[[maybe_unused]] constinit const CPendingDataType StipaMfTable{"CStipaMfTable", 112};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseEntry{"CStipaAmbientNoiseEntry", 116};
// 1172 is 10 * 116 + 12. Three lists here use a 116-byte element, and their remainders are 20, 4
// and 12, so each size stands on its own.
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseEntriesList{"CStipaAmbientNoiseEntriesList", 1172};
[[maybe_unused]] constinit const CPendingDataType SystemSetDateTimeData{"CSystemSetDateTimeData", 8};
[[maybe_unused]] constinit const CPendingDataType PushServiceFileNotify{"CPushServiceFileNotify", 1024};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoEvents{"CM8DigiIoEvents", 8};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedActivation{"CM8DigiIoLedActivation", 4};
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedUpdateMask{"CM8DigiIoLedUpdateMask", 4};
// 8 is 4 + 4, matching the LED activation and update mask records above taken together.
[[maybe_unused]] constinit const CPendingDataType M8DigiIoLedOut{"CM8DigiIoLedOut", 8};
[[maybe_unused]] constinit const CPendingDataType RtcLocalWakeUpTime{"CRtcLocalWakeUpTime", 28};
[[maybe_unused]] constinit const CPendingDataType RemoteStipaResult{"CRemoteStipaResult", 148};
[[maybe_unused]] constinit const CPendingDataType AccessorySensorListEntry{"CAccessorySensorListEntry", 44};
// 356 is 8 * 44 + 4, that is eight times the CAccessorySensorListEntry size plus 4 bytes.
[[maybe_unused]] constinit const CPendingDataType AccessoryDevicesList{"CAccessoryDevicesList", 356};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerEntry{"CAccessoryExplorerEntry", 120};
// 1572 is 13 * 120 + 12, that is thirteen times the CAccessoryExplorerEntry size plus 12 bytes.
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerEntriesList{"CAccessoryExplorerEntriesList", 1572};
[[maybe_unused]] constinit const CPendingDataType AccessoryExplorerListEntryAction{"CAccessoryExplorerListEntryAction", 8};
[[maybe_unused]] constinit const CPendingDataType AccessoryDetailedInfoRow{"CAccessoryDetailedInfoRow", 128};
[[maybe_unused]] constinit const CPendingDataType AccessoryDigiIoInputStatus{"CAccessoryDigiIoInputStatus", 4};
// 1552 is 12 * 128 + 16, with 128 being the CAccessoryDetailedInfoRow size.
[[maybe_unused]] constinit const CPendingDataType AccessoryDetailedDeviceInfo{"CAccessoryDetailedDeviceInfo", 1552};
[[maybe_unused]] constinit const CPendingDataType AccessoryM8DigiInputStatus{"CAccessoryM8DigiInputStatus", 8};
// Input and output status are both 8 bytes at neighbouring indices, 426 and 427. The name in an
// exception message is what tells them apart.
[[maybe_unused]] constinit const CPendingDataType AccessoryM8DigiOutputStatus{"CAccessoryM8DigiOutputStatus", 8};
[[maybe_unused]] constinit const CPendingDataType CicSohResult{"CCicSohResult", 24};
[[maybe_unused]] constinit const CPendingDataType RecordingStateOfHealthData{"CRecordingStateOfHealthData", 384};
[[maybe_unused]] constinit const CPendingDataType VoiceNotePlayDebugBlockStatus{"CVoiceNotePlayDebugBlockStatus", 8};
[[maybe_unused]] constinit const CPendingDataType CicResult{"CCicResult", 8};
[[maybe_unused]] constinit const CPendingDataType SensorCicReference{"CSensorCicReference", 16};
[[maybe_unused]] constinit const CPendingDataType SensorData{"CSensorData", 72};
[[maybe_unused]] constinit const CPendingDataType SensorUsrCalibData{"CSensorUsrCalibData", 16};
// 512 bytes is the setup record described with the parameter lists: 512 / 4 = 128 values of 32
// bits, which is DSP_INIT_MAX_PARAMS. The longest list sent this way, CSlmDspInit, has 116 entries
// and fills 464 bytes, leaving room for 12 more. This literal and the 512 in that constant are
// written separately, so they have to be changed together.
[[maybe_unused]] constinit const CPendingDataType DspSetupData{"CDspSetupData", 512};
[[maybe_unused]] constinit const CPendingDataType SensorNewSensitivity{"CSensorNewSensitivity", 8};
[[maybe_unused]] constinit const CPendingDataType RecordingPathSetup{"CRecordingPathSetup", 424};
[[maybe_unused]] constinit const CPendingDataType RecordingHwsetup{"CRecordingHwsetup", 304};
[[maybe_unused]] constinit const CPendingDataType RecordingGeneralSetup{"CRecordingGeneralSetup", 168};
[[maybe_unused]] constinit const CPendingDataType RecordingMarkerSetup{"CRecordingMarkerSetup", 928};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmSetup{"CRecordingSlmSetup", 2560};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmWbData{"CRecordingSlmWbData", 752};
[[maybe_unused]] constinit const CPendingDataType RecordingSlmSpectrumData{"CRecordingSlmSpectrumData", 2316};
// Not to be confused with OnFileRunstatEvent, a different object that already has its own entry at
// index 227. This one is at index 450.
[[maybe_unused]] constinit const CPendingDataType FileRunstatEvent{"CFileRunstatEvent", 8};
[[maybe_unused]] constinit const CPendingDataType SlmResultSpectrumData{"CSlmResultSpectrumData", 8780};
// The largest size in the list. A buffer meant to take any one of the pending types has to hold
// 12104 bytes, which is worth knowing before placing one on a thread's stack.
[[maybe_unused]] constinit const CPendingDataType SlmResult{"CSlmResult", 12104};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioData{"CRecordingAudioData", 4080};
[[maybe_unused]] constinit const CPendingDataType RecordingAudioSetup{"CRecordingAudioSetup", 928};
[[maybe_unused]] constinit const CPendingDataType Rt60ReportSetup{"CRt60ReportSetup", 920};
// 1168 is 16 bytes more than CRt60ReportData at 1152.
[[maybe_unused]] constinit const CPendingDataType Rt60ReportCycle{"CRt60ReportCycle", 1168};
// Another 16 bytes on top of CRt60ReportCycle: 1168 + 16 = 1184.
[[maybe_unused]] constinit const CPendingDataType Rt60MeasSeriesPosition{"CRt60MeasSeriesPosition", 1184};
[[maybe_unused]] constinit const CPendingDataType SiSpectrumData{"CSiSpectrumData", 592};
// Half the size of CSiSpectrumData: 2 * 296 = 592.
[[maybe_unused]] constinit const CPendingDataType SiRt60Data{"CSiRt60Data", 296};
[[maybe_unused]] constinit const CPendingDataType SiMeasAverages{"CSiMeasAverages", 5624};
[[maybe_unused]] constinit const CPendingDataType SiReportSetup{"CSiReportSetup", 984};
// Differs from CSiReportSetup above by one syllable in the name and by 32 bytes in size, 952
// against 984. Both objects have the same C++ type, so using one for the other at index 462 or 463
// would compile and hand out the wrong name and size.
[[maybe_unused]] constinit const CPendingDataType SiReportingSetup{"CSiReportingSetup", 952};
[[maybe_unused]] constinit const CPendingDataType SiReportData{"CSiReportData", 624};
// 32 bytes more than CSiReportData, the same difference as between the two setup records above:
// 624 + 32 = 656.
[[maybe_unused]] constinit const CPendingDataType SiReportResultLine{"CSiReportResultLine", 656};
// Exactly four times the 624 bytes of CSiReportData, not of the 656-byte result line directly
// above.
[[maybe_unused]] constinit const CPendingDataType SiFinalResult{"CSiFinalResult", 2496};
[[maybe_unused]] constinit const CPendingDataType SiT2CyclesOfPosReportTrigger{"CSiT2CyclesOfPosReportTrigger", 440};
// 1096 is 1080 + 16, with 1080 being the CWeatherListAndData size, so this is one more number to
// check when a weather record changes.
[[maybe_unused]] constinit const CPendingDataType RecordingWeatherData{"CRecordingWeatherData", 1096};
[[maybe_unused]] constinit const CPendingDataType RecordingWeatherStartData{"CRecordingWeatherStartData", 2568};
[[maybe_unused]] constinit const CPendingDataType SohAdcData{"CSohAdcData", 40};
[[maybe_unused]] constinit const CPendingDataType SohPandTData{"CSohPandTData", 8};
[[maybe_unused]] constinit const CPendingDataType SiCopyTableFinishedEvt{"CSiCopyTableFinishedEvt", 16};
// The same 232 bytes as CStipaAmbientNoiseImport below, which is unrelated in the table: indices
// 473 and 479.
[[maybe_unused]] constinit const CPendingDataType CurrentMeasFolder{"CCurrentMeasFolder", 232};
[[maybe_unused]] constinit const CPendingDataType StipaMeasResult{"CStipaMeasResult", 136};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseSpectrum{"CStipaAmbientNoiseSpectrum", 32};
[[maybe_unused]] constinit const CPendingDataType StipaReportCycle{"CStipaReportCycle", 160};
// Six times the 160 bytes of the cycle record one line up; the two sit side by side at indices 476
// and 477 and differ in name only by the last word.
[[maybe_unused]] constinit const CPendingDataType StipaReportSetup{"CStipaReportSetup", 960};
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseExport{"CStipaAmbientNoiseExport", 380};
// Smaller than the export record, 232 against 380 bytes, so exported data cannot be taken in again
// as this type byte for byte.
[[maybe_unused]] constinit const CPendingDataType StipaAmbientNoiseImport{"CStipaAmbientNoiseImport", 232};
// Spelled Sdi12 here but SDI12 in KoltWeatherSDI12AccessoryStart. Identifiers are case sensitive,
// and so is a text search for the names in a log.
[[maybe_unused]] constinit const CPendingDataType KoltWeatherSdi12InitData{"CKoltWeatherSdi12InitData", 12};
[[maybe_unused]] constinit const CPendingDataType SensorCalibHistoryData{"CSensorCalibHistoryData", 48};
// The table also holds a real object VoicenotePlaynextReqCmd at index 212, written with a small n.
// This record is a separate type at index 482.
[[maybe_unused]] constinit const CPendingDataType VoiceNotePlaynextReqData{"CVoiceNotePlaynextReqData", 8};
// Belongs to the last table entry, index 483, so the table lists 484 pointers. Entries are matched
// to indices by position alone: an insertion or removal in the middle shifts everything after it.
// std::array rejects more initialisers than ENUM_N, but with fewer it fills the end with null
// pointers and still compiles.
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
    &Units,                                       // 6
    &SlmSpectrumOctRes,                           // 7
    &MeasFunction,                                // 8
    &RemoteMeasFunction,                          // 9
    &MarkerShortTimeDuration,                     // 10
    &MarkerLongTimeDuration,                      // 11
    &LegacyEvtStartTrigger,                       // 12
    &MarkerThrsLvlOperation,                      // 13
    &MarkerStopTrigger,                           // 14
    &MarkerLevelEvaluation,                       // 15
    &TimerMode,                                   // 16
    &TimerSetRepeat,                              // 17
    &TimerSetSingle,                              // 18
    &LogTypes,                                    // 19
    &KValueAdd,                                   // 20
    &SlmLevelType,                                // 21
    &GlidingTime,                                 // 22
    &ChargingStatus,                              // 23
    &BatteryTemperatureException,                 // 24
    &StateOfChargeInfo,                           // 25
    &BatteryExceptions,                           // 26
    &PowerSource,                                 // 27
    &OffOn,                                       // 28
    &SlmPanel,                                    // 29
    &SlmPanelLayout,                              // 30
    &SlmMarkerPreRecTimeUI,                       // 31
    &SlmMarkerButtonSource,                       // 32
    &SlmMarkerButtonMode,                         // 33
    &RangeViolation,                              // 34
    &LimitViolation,                              // 35
    &UnitScale,                                   // 36
    &Boolean,                                   // 37
    &SlmSpectrumHoldTime,                         // 38
    &SlmSpectrumSignalSelect,                     // 39
    &SlmRecordingSpectrumSignals,                 // 40
    &SlmSpectrumSignalUi,                         // 41
    &RunStatusSoh,                                // 42
    &RunStatus,                                   // 43
    &OnUiRunstatEvent,                            // 44
    &SlmSpectrumFwtwVisualize,                    // 45
    &SlmSpectrumFwtw,                             // 46
    &SlmWBPercentileSourceSelection,              // 47
    &CursorMode,                                  // 48
    &SensitivitySource,                           // 49
    &SensorCalibStat,                             // 50
    &SensitivityStatus,                           // 51
    &NMActiveConnectionState,                     // 52
    &NMState,                                     // 53
    &WIFISignalStrength,                          // 54
    &SensorAccessoryCorrections,                  // 55
    &SensorSoundFieldCorrections,                 // 56
    &SensorCorrectionSet,                         // 57
    &KSetMeasTime,                                // 58
    &KSetLocation,                                // 59
    &KSetValueStatus,                             // 60
    &KSetK2Select,                                // 61
    &KSetLocationRunButton,                       // 62
    &HwKey,                                       // 63
    &PopupButton,                                 // 64
    &PopupWindow,                                 // 65
    &SensorModelSelect,                           // 66
    &LedTriggerSource,                            // 67
    &PowerLedState,                               // 68
    &DisplayBrightness,                           // 69
    &ShutDownAction,                              // 70
    &DisplayOffTimes,                             // 71
    &UiPopupCommand,                              // 72
    &PersistDb,                                   // 73
    &PhantomPwrAtStartup,                         // 74
    &StorageDeviceType,                           // 75
    &WIFISecurity,                                // 76
    &XtChartResolution,                           // 77
    &RecordingInterval,                           // 78
    &RecordingSpectrum,                           // 79
    &RecordingAllSignals,                         // 80
    &RecordingAudioMode,                          // 81
    &RecordingAudioSampleRate,                    // 82
    &RecordingAudioFormat,                        // 83
    &RecordingAudioAdpcm0dBFS,                    // 84
    &DecimalSeparator,                            // 85
    &MeasurementOverload,                         // 86
    &TimeZone,                                    // 87
    &ApperanceColorScheme,                        // 88
    &ApperanceLanguage,                           // 89
    &RemoteResponseError,                         // 90
    &SaveButtonSubtitleState,                     // 91
    &SaveButtonState,                             // 92
    &AutoSaveMode,                                // 93
    &ScreenTypes,                                 // 94
    &Screens,                                     // 95
    &Popups,                                      // 96
    &InputControlStatus,                          // 97
    &ScreenHandling,                              // 98
    &CoreStartupAction,                           // 99
    &ExplorerEntryType,                           // 100
    &ExplorerEntrySortType,                       // 101
    &ExplorerEntryAction,                         // 102
    &VmdEepromDevice,                             // 103
    &Uint32,  // 104 reserved
    &Uint32,  // 105 reserved
    &Uint32,  // 106 reserved
    &Uint32,  // 107 reserved
    &Uint32,  // 108 reserved
    &MidBandFrequencies1_3,                       // 109
    &MidBandFrequencies1_1,                       // 110
    &MidBandFrequencies1_6,                       // 111
    &MidBandFrequencies1_12,                      // 112
    &TwelfthSpectrumOctRes,                       // 113
    &Rt60SpectrumOctRes,                          // 114
    &ZoomResolution,                              // 115
    &EepromActionResponse,                        // 116
    &HPJackStatus,                                // 117
    &DiskDeviceState,                             // 118
    &DailySplitTime,                              // 119
    &WorkingMessage,                              // 120
    &SensorCalSwitchSetting,                      // 121
    &RecordingFolderStructure,                    // 122
    &RecordingLogFileFormat,                      // 123
    &ConfigLoadSetupMode,                         // 124
    &StreamingChannelId,                          // 125
    &StreamingSocketId,                           // 126
    &InternetStatusEnum,                          // 127
    &QorConnectStatusEnum,                        // 128
    &ToplineStatus,                               // 129
    &RT60TMeas,                                   // 130
    &RT60RemoteTSelect,                           // 131
    &DataStreamSignalType,                        // 132
    &StreamMode,                                  // 133
    &DataStreamSignal,                            // 134
    &SensorCapsuleXchgStatus,                     // 135
    &SensorTedsLightCaldateVisibility,            // 136
    &FirmwareUpdateStatusUI,                      // 137
    &FirmwareUpdateStatus,                        // 138
    &FirmwareUpdateButtonStatus,                  // 139
    &NumOfSpeakerPositions,                       // 140
    &SiBaseMeasurement,                           // 141
    &SiTopMenuSelect,                             // 142
    &SiMeasDuration,                              // 143
    &SiRtMode,                                    // 144
    &SiPartitionType,                             // 145
    &SiSpectrumAdaptionTerms,                     // 146
    &SiImpactSource,                              // 147
    &SiFacadeMethod,                              // 148
    &StreamingContentId,                          // 149
    &UnitSystem,                                  // 150
    &WeatherSensorInterface,                      // 151
    &SiStandard,                                  // 152
    &KoltWeatherSyncId,                           // 153
    &KoltWeatherSyncOpCode,                       // 154
    &KoltWeatherScanAttrib,                       // 155
    &KoltWeatherRemsecNum,                        // 156
    &SlmWeatherLogInterval,                       // 157
    &WeatherSensorManufacturer,                   // 158
    &WeatherSensorType,                           // 159
    &WeatherSensorSignal,                         // 160
    &WeatherSensorConnectionStatus,               // 161
    &DotNetSvrStatus,                             // 162
    &DotNetSvrNXRCalcStatus,                      // 163
    &CloudFileSyncStatus,                         // 164
    &MeasSplitInterval,                           // 165
    &XtChartScale,                                // 166
    &SohStreamItem,                               // 167
    &FwUpdateLockStatus,                          // 168
    &StreamPackagingMode,                         // 169
    &ConfigLoadSource,                            // 170
    &GpsFixStatus,                                // 171
    &GpsStatusUI,                                 // 172
    &ProgramLostState,                            // 173
    &KeyboardLayout,                              // 174
    &SohClockSource,                              // 175
    &SiImportAvailableMeas,                       // 176
    &SiImportDataExisting,                        // 177
    &SiImportAction,                              // 178
    &SiDelMeasAction,                             // 179
    &LumexLiveDataError,                          // 180
    &StiBarRating,                                // 181
    &StiValueRating,                              // 182
    &StipaEdition,                                // 183
    &AmbientNoiseSource,                          // 184
    &ResultErrorState,                            // 185
    &StipaAnMeasureTime,                          // 186
    &M8DigiIoPin2,                                // 187
    &M8Pin4,                                      // 188
    &M8DigiIoPin4,                                // 189
    &AsyncScanResult,                             // 190
    &SystemSetDateTimeResult,                     // 191
    &AnlgOutInterfaceType,                        // 192
    &AnlgOutXlrinScaleSlct,                       // 193
    &AnlgOutXlrinFilter,                          // 194
    &NetworkConfigMode,                           // 195
    &NoiseLocResponseInterval,                    // 196
    &NoiseLocResponseContent,                     // 197
    &NoiseLocErrorCode,                           // 198
    &NoiseLocType,                                // 199
    &NoiseLocRunStatus,                           // 200
    &SensorCalibType,                             // 201
    &SlmSchedulerMode,                            // 202
    &StipaANoiseFSpec,                            // 203
    &AccessoryDeviceType,                         // 204
    &AccessoryDevice,                             // 205
    &AccessoryInterfaceType,                      // 206
    &AccessoryExplorerEntryAction,                // 207
    &RainScoreValue,                              // 208
    &AccessoryDetailedViewItem,                   // 209
    &AccessoryKeypadStatus,                       // 210
    &RecordingWaveType,                           // 211
    &VoicenotePlaynextReqCmd,                     // 212
    &CicResultStatus,                             // 213
    &CicAutoExecWarning,                          // 214
    &SensorCicAction,                             // 215
    &PowerDownReason,                             // 216
    &NoiseLocOperationResult,                     // 217
    &NoiseCurvesStandard,                         // 218
    &NoiseCurvesResult,                           // 219
    &NoiseCurvesMeasure,                          // 220
    &LoadType,                                    // 221
    &OnCoreRunstatEvent,                          // 222
    &OnDspRunstatEvent,                           // 223
    &OnRt60DspRunstatEvent,                       // 224
    &RT60RunStateException,                       // 225
    &OnRt60PostProcRunstatEvent,                  // 226
    &OnFileRunstatEvent,                          // 227
    &OnCoreSensorCalstatEvent,                    // 228
    &CalibResultStatus,                           // 229
    &FileError,                                   // 230
    &MeasIdxFcn,                                  // 231
    &EventSwitch,                                 // 232
    &ConfigErrorPopupMode,                        // 233
    &SlmResultReportStatus,                       // 234
    &MeasSeriesLastPositionAction,                // 235
    &RT60SignalSmoothing,                         // 236
    &MeasSplitType,                               // 237
    &CoreSettingsLoadResponse,                    // 238
    &StipaMeasureMode,                            // 239
    &LoadFinishState,                             // 240
    &CicValueRequest,                             // 241
    &UnitSetSpl,                                  // 242
    &UnitSetLevelSpectrum,                        // 243
    &UnitSetTemperature,                          // 244
    &UnitSetNone,                                 // 245
    &UnitSetLevel,                                // 246
    &UnitSetDb,                                   // 247
    &UnitSetProminence,                           // 248
    &UnitSetPercentile,                           // 249
    &UnitSetSti,                                  // 250
    &UnitSetThd,                                  // 251
    &UnitSetFrequency,                            // 252
    &UnitSetSensitivity,                          // 253
    &UnitSetCalibratorLevel,                      // 254
    &UnitSetTime,                                 // 255
    &UnitSetArea,                                 // 256
    &UnitSetVolume,                               // 257
    &UnitSetWindSpeed,                            // 258
    &UnitSetWindDirection,                        // 259
    &UnitSetAirPressure,                          // 260
    &UnitSetRainIntensity,                        // 261
    &UnitSetHailIntensity,                        // 262
    &UnitSetRainScore,                            // 263
    &UnitSetRelHumidity,                          // 264
    &UnitSetDBTrigger,                            // 265
    &UnitSetAngleOfIncidence,                     // 266
    &SpectrumData,                                // 267
    &SpectrumStatus,                              // 268
    &SpectrumResults,                             // 269
    &SpectrumTolerance,                           // 270
    &RoundTripTiming,                             // 271
    &MeasAttr,                                    // 272
    &MeasVal,                                     // 273
    &XtChartLine,                                 // 274
    &XtChart,                                     // 275
    &SlmUnderload,                                // 276
    &String,                                      // 277
    &WIFIConnectionItem,                          // 278
    &Timer,                                       // 279
    &Date,                                        // 280
    &PopupWindowStruct,                           // 281
    &PopupConfirm,                                // 282
    &pending::PowerLedSetup,                      // 283
    &SpectrumZoomXResponse,                       // 284
    &SpectrumZoomYResponse,                       // 285
    &Popup,                                       // 286
    &ScreenFocusSelectPopup,                      // 287
    &pending::CurrentStorageInfo,                 // 288
    &pending::StorageDeviceItem,                  // 289
    &pending::StorageDeviceList,                  // 290
    &WIFIHiddenNetwork,                           // 291
    &pending::RecordingSelectedSignals,           // 292
    &pending::RemoteSetResponse,                  // 293
    &pending::RemSlmWbResult,                     // 294
    &pending::RemSlmSpectrumResult,               // 295
    &pending::DriveSpace,                         // 296
    &pending::MeasConfiguration,                  // 297
    &pending::MeasConfigFavourites,               // 298
    &WifiConnectionState,                         // 299
    &HardwareLevel,                               // 300
    &pending::ExplorerEntrys,                     // 301
    &pending::ExplorerEntryList,                  // 302
    &pending::ExplorerEntryActionStruct,          // 303
    &pending::ExplorerMeasInfo,                   // 304
    &pending::ExplorerDeletedInfo,                // 305
    &pending::ExplorerLoadToMfAction,             // 306
    &pending::LoadSuccessInfo,                    // 307
    &pending::VmdPageRequest,                     // 308
    &pending::VmdPageData,                        // 309
    &GlobalStateSetClear,                         // 310
    &Uint32,  // 311 reserved
    &Uint32,  // 312 reserved
    &Uint32,  // 313 reserved
    &pending::EepromReadRequest,                  // 314
    &pending::EepromWriteResponse,                // 315
    &pending::EepromData,                         // 316
    &WifiEntriesList,                             // 317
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
    &AudioCaptureTiming,                          // 345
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
    &LongString,                                  // 380
    &pending::StateOfHealthGpsLocData,            // 381
    &pending::BatteryManagerCommand,              // 382
    &pending::SiImportEntry,                      // 383
    &pending::SiImportExplorerList,               // 384
    &pending::SiImportActionData,                 // 385
    &LiveCommonSignalAttributes,                  // 386
    &LiveSpectrumData,                            // 387
    &LiveWbPanelData,                             // 388
    &LiveWbPanels,                                // 389
    &LumexLiveData,                               // 390
    &pending::StiRating,                          // 391
    &pending::StipaAveragingCycle,                // 392
    &pending::StipaAveraging,                     // 393
    &pending::StipaAvrgCycleDelete,               // 394
    &pending::StipaMfTable,                       // 395
    &pending::StipaAmbientNoiseEntry,             // 396
    &pending::StipaAmbientNoiseEntriesList,       // 397
    &pending::SystemSetDateTimeData,              // 398
    &NoiseLocStreamParams,                        // 399
    &NoiseLocDirection,                           // 400
    &NoiseLocOctaveDirection,                     // 401
    &NoiseLocOctaveLevel,                         // 402
    &NoiseLocOctaveResults,                       // 403
    &NoiseLocBroadbandResults,                    // 404
    &NoiseLocResults,                             // 405
    &NoiseLocInformation,                         // 406
    &EnabledDisabledPosCount,                     // 407
    &pending::PushServiceFileNotify,              // 408
    &pending::M8DigiIoEvents,                     // 409
    &MarkerUiButtonTriggerData,                   // 410
    &MarkerUiButtonSummaryInfo,                   // 411
    &pending::M8DigiIoLedActivation,              // 412
    &pending::M8DigiIoLedUpdateMask,              // 413
    &pending::M8DigiIoLedOut,                     // 414
    &SlmMarkerLabels,                             // 415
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
    &NoiseLocCalData,                             // 431
    &NoiseLocCalDataResp,                         // 432
    &KoltNoiseLocStatusResp,                      // 433
    &UiNoiseRatingCurves,                         // 434
    &pending::CicResult,                          // 435
    &pending::SensorCicReference,                 // 436
    &pending::SensorData,                         // 437
    &pending::SensorUsrCalibData,                 // 438
    &pending::DspSetupData,                       // 439
    &KSetResults,                                 // 440
    &pending::SensorNewSensitivity,               // 441
    &NewTimerDelay,                               // 442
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
    &SpectrumStatusData,                          // 455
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
