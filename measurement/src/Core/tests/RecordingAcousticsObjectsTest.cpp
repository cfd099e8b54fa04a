// The global objects of the recording and acoustics units: every core
// handler among them is chained and owns its parameters in the core's
// dispatch table, alone; the objects of one unit are chained in their
// unit's order (and so destroyed in the reverse one); the managers and time
// stamps stay out of the chain; and the objects start with the values the
// rest of the program relies on.

#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/Time/TimeStampParam.h"
#include "Core/tests/CoreTestSupport.h"
#include "ValueSets/MeasFunction.h"
#include "threads/ParamDispatchTable.h"
#include "Core/Recording/AudioFileSetupHandlers.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SavePathHandlers.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/Recording/SlmResultDataManager.h"
#include "Core/Recording/StipaResultDataManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/Recording/TimeShiftRestartHandlers.h"
#include "Core/Recording/VoiceNoteHandlers.h"
#include "Core/Rt60/Rt60CoreHandlers.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/SI/PartitionStartTime.h"
#include "Core/SI/SiImport.h"
#include "Core/SI/SiPartition.h"
#include "Core/SI/SiSettings.h"
#include "Core/Stipa/StipaAmbientNoise.h"
#include "Core/Stipa/StipaResults.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace recording_acoustics_objects_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
struct SObject
{
    const char* pszUnit;
    const char* pszName;
    CCoreParamHandler* pHandler;  // null: not a core handler
    bool bMayBeChained;           // false for managers and time stamps
};

template <class T>
SObject object(const char* pszUnit, const char* pszName, T& obj, bool bMayBeChained)
{
    if constexpr (std::is_base_of_v<CCoreParamHandler, T>)
        return {pszUnit, pszName, &obj, bMayBeChained};
    else
        return {pszUnit, pszName, nullptr, bMayBeChained};
}

#define ROW(unit, obj) object(unit, #obj, obj, true)
#define ROW_AS(unit, name, obj) object(unit, name, obj, true)
#define NOT_CHAINED(unit, obj) object(unit, #obj, obj, false)
#define NOT_CHAINED_AS(unit, name, obj) object(unit, name, obj, false)

// The units' objects in their construction order.
const std::vector<SObject>& objects()
{
    static const std::vector<SObject> s_aObjects = {
    // StipaANFileNameHandler
    ROW("StipaANFileNameHandler", StipaANFileNameHandler),
    ROW("StipaANFileNameHandler", StipaANExportTriggerHandler),
    ROW("StipaANFileNameHandler", StipaANOverwriteRequestHandler),
    ROW("StipaANFileNameHandler", StipaANTriggerImportListHandler),
    ROW("StipaANFileNameHandler", StipaANImportFolderHandler),
    ROW("StipaANFileNameHandler", StipaANScrollListHandler),
    ROW("StipaANFileNameHandler", StipaANSelectedHandler),
    ROW("StipaANFileNameHandler", StipaANImportErrorPopupHandler),
    // StipaNoiseAddedSetupHandler
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseAddedSetupHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaMeasAvrgActiveHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaValidCycleFinishedHandler),
    NOT_CHAINED("StipaNoiseAddedSetupHandler", AmbientNoiseSetupTime),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseSetupTimeHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseSourceHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseWbLAeqHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseSpectrumLZeqHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseSpectrumHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseMeasuredDataHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaVisibleHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaUnlockForwardingVisibleHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaDeleteAvrgCyclesHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaMeasSeriesEnableHandler),
    ROW("StipaNoiseAddedSetupHandler", StipaNoiseCloseWorkingPopupHandler),
    // DefaultMeasValue
    NOT_CHAINED("DefaultMeasValue", DefaultMeasValue),
    ROW("DefaultMeasValue", StiValueHandler),
    ROW("DefaultMeasValue", StiRatingHandler),
    ROW("DefaultMeasValue", StiLAeqValueHandler),
    ROW("DefaultMeasValue", StiLASValueHandler),
    ROW("DefaultMeasValue", StipaMeasuredValueHandler),
    ROW("DefaultMeasValue", StipaRemoteResultHandler),
    ROW("DefaultMeasValue", StiMfTableHandler),
    ROW("DefaultMeasValue", StipaUnitHandler),
    ROW("DefaultMeasValue", StipaAverageDataHandler),
    ROW("DefaultMeasValue", StipaResultIsAverageHandler),
    // PartitionStartTime
    NOT_CHAINED("PartitionStartTime", PartitionStartTime),
    NOT_CHAINED("PartitionStartTime", SeriesStartTime),
    // SiDeleteMeasSeriesHandler
    ROW("SiDeleteMeasSeriesHandler", SiDeleteMeasSeriesHandler),
    // SlmEnableDisablePosValuesHandler
    ROW("SlmEnableDisablePosValuesHandler", SlmEnableDisablePosValuesHandler),
    ROW("SlmEnableDisablePosValuesHandler", RT60EnableDisablePosValuesHandler),
    // SiImportListScrollHandler
    ROW("SiImportListScrollHandler", SiImportListScrollHandler),
    ROW("SiImportListScrollHandler", SiImportContentHandler),
    ROW("SiImportListScrollHandler", SiImportListRcvSelectHandler),
    ROW("SiImportListScrollHandler", SiImportListSrcSelectHandler),
    ROW("SiImportListScrollHandler", SiImportCopiedTablesEvtHandler),
    // TopMenuSelectHandler
    ROW_AS("TopMenuSelectHandler", "TopMenuSelectHandler", TopMenuSelectHandlerObj),
    ROW("TopMenuSelectHandler", SiReceivingRoomVolumeHandler),
    ROW("TopMenuSelectHandler", SiSendingRoomVolumeHandler),
    ROW("TopMenuSelectHandler", SiPartitionAreaSizeHandler),
    ROW("TopMenuSelectHandler", SiAngleOfIncidenceHandler),
    ROW("TopMenuSelectHandler", SpeakerPositionsHandler),
    ROW("TopMenuSelectHandler", SiRtModeHandler),
    ROW("TopMenuSelectHandler", RtMinTriggerLevelHandler),
    ROW("TopMenuSelectHandler", SiZoomHandler),
    ROW("TopMenuSelectHandler", SiZoomPanXHandler),
    ROW("TopMenuSelectHandler", MeasDurationHandler),
    ROW_AS("TopMenuSelectHandler", "PartitionBtnPressedHandler", PartitionBtnPressedHandlerObj),
    ROW("TopMenuSelectHandler", PartitionFinishHandler),
    ROW("TopMenuSelectHandler", PartitionStartResponseHandler),
    ROW("TopMenuSelectHandler", VisibleScreenHandler),
    ROW("TopMenuSelectHandler", PartitionParamsHandler),
    ROW("TopMenuSelectHandler", AdjBand8dBCheckHandler),
    ROW("TopMenuSelectHandler", SiYScaleHandler),
    ROW("TopMenuSelectHandler", B2SpectrumResultsHandler),
    // SiToggleLiveValuesVisibilityHandler
    ROW_AS("SiToggleLiveValuesVisibilityHandler", "SiToggleLiveValuesVisibilityHandler", SiToggleLiveValuesVisibilityHandlerObj),
    ROW("SiToggleLiveValuesVisibilityHandler", SiSendB2MeasInL2Handler),
    // SiVisibleSeriesPosition
    ROW_AS("SiVisibleSeriesPosition", "SiVisibleSeriesPosition", SiVisibleSeriesPositionObj),
    // AudioClockTimeShiftHandler
    ROW("AudioClockTimeShiftHandler", AudioClockTimeShiftHandler),
    ROW("AudioClockTimeShiftHandler", SlmMeasRestartOnTimeSyncHandler),
    // AudioFileSetupHandler
    ROW_AS("AudioFileSetupHandler", "AudioFileSetupHandler", AudioFileSetupHandlerObj),
    ROW_AS("AudioFileSetupHandler", "AudioFileDataHandler", AudioFileDataHandlerObj),
    // DefaultRecordingManager
    NOT_CHAINED("DefaultRecordingManager", DefaultRecordingManager),
    // MeasSeriesFolderIdx
    ROW_AS("MeasSeriesFolderIdx", "MeasSeriesFolderIdx", MeasSeriesFolderIdxObj),
    // SetStorageHandler
    ROW("SetStorageHandler", SetStorageHandler),
    ROW("SetStorageHandler", SetSdCardHandler),
    ROW("SetStorageHandler", ProjectNameHandler),
    ROW("SetStorageHandler", CleanUpIndicesHandler),
    ROW("SetStorageHandler", CurrentMeasNameHandler),
    ROW("SetStorageHandler", MeasNamePrefixHandler),
    ROW("SetStorageHandler", StorageErrorPopupHandler),
    ROW("SetStorageHandler", StorageFullStopPopupHandler),
    ROW("SetStorageHandler", FreeMegabytesOnDiskHandler),
    // PushLockState
    ROW_AS("PushLockState", "PushLockState", PushLockStateObj),
    // StoreScreenshotHandler
    ROW("StoreScreenshotHandler", StoreScreenshotHandler),
    ROW("StoreScreenshotHandler", StoreScreenshotResponseHandler),
    ROW("StoreScreenshotHandler", SaveButtonStateHandler),
    ROW("StoreScreenshotHandler", AutoSaveModeHandler),
    ROW("StoreScreenshotHandler", AutoSaveCloseEventHandler),
    ROW("StoreScreenshotHandler", SaveDialogResponseHandler),
    ROW("StoreScreenshotHandler", SaveButtonPressedHandler),
    ROW("StoreScreenshotHandler", ProjectExplorerListScrollIndexHandler),
    ROW("StoreScreenshotHandler", FileHistoryHandler),
    // RecordingManager
    NOT_CHAINED_AS("RecordingManager", "RecordingManager", RecordingManagerObj),
    // ReportComment
    ROW("ReportComment", ReportComment),
    // ResultDataMangerDefaultObj
    NOT_CHAINED("ResultDataMangerDefaultObj", ResultDataMangerDefaultObj),
    // Rt60ResultSetupHandler
    ROW("Rt60ResultSetupHandler", Rt60ResultSetupHandler),
    ROW("Rt60ResultSetupHandler", Rt60ResultCycleHandler),
    ROW("Rt60ResultSetupHandler", Rt60ResultAverageHandler),
    ROW("Rt60ResultSetupHandler", Rt60ResultAbortHandler),
    ROW("Rt60ResultSetupHandler", Rt60RecordingAudioModeHandler),
    // Rt60MeasSeriesEnableHandler
    ROW("Rt60MeasSeriesEnableHandler", Rt60MeasSeriesEnableHandler),
    ROW("Rt60MeasSeriesEnableHandler", Rt60MeasSeriesFinishAvrgHandler),
    ROW("Rt60MeasSeriesEnableHandler", Rt60MeasSeriesFullHandler),
    ROW("Rt60MeasSeriesEnableHandler", Rt60MeasSeriesSetupHandler),
    ROW("Rt60MeasSeriesEnableHandler", Rt60MeasSeriesResultHandler),
    // Rt60RecordingManager
    NOT_CHAINED("Rt60RecordingManager", Rt60RecordingManager),
    // Rt60ResultDataManager
    NOT_CHAINED_AS("Rt60ResultDataManager", "Rt60ResultDataManager", Rt60ResultDataManagerObj),
    // SaveDialog
    ROW_AS("SaveDialog", "SaveDialog", SaveDialogObj),
    // SavePath
    ROW_AS("SavePath", "SavePath", SavePathObj),
    // SavingPopup
    ROW("SavingPopup", SavingPopup),
    // SiAverageManager
    NOT_CHAINED_AS("SiAverageManager", "SiAverageManager", SiAverageManagerObj),
    // SiFinalReportHandler
    ROW("SiFinalReportHandler", SiFinalReportHandler),
    // SplitTimeHandler
    ROW("SplitTimeHandler", SplitTimeHandler),
    ROW("SplitTimeHandler", SplitTimeUiSetHandler),
    ROW_AS("SplitTimeHandler", "SplitTimeUiViewHandler", SplitTimeUiViewHandlerObj),
    ROW("SplitTimeHandler", SlmMeasSplitIntervalSecondsHandler),
    // SlmMeasSeriesEnableHandler
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesEnableHandler),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesNumPositionsHandler),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesPositionVisibleHandler),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesIncrCycleHandler),
    ROW_AS("SlmMeasSeriesEnableHandler", "MeasSeriesButtonEventHandler", MeasSeriesButtonEventHandlerObj),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesFinishAvrgHandler),
    ROW("SlmMeasSeriesEnableHandler", MeasSeriesStartResponseHandler),
    ROW("SlmMeasSeriesEnableHandler", MeasSeriesAddSkipResponseHandler),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesFinalReportTriggerHandler),
    ROW("SlmMeasSeriesEnableHandler", SlmMeasSeriesFullHandler),
    // RecordingDataHandler
    ROW("RecordingDataHandler", RecordingDataHandler),
    ROW("RecordingDataHandler", SlmRecordingAudioModeHandler),
    ROW("RecordingDataHandler", SlmRecordingSpectraHandler),
    ROW("RecordingDataHandler", SlmRecordingSelectedSignalsHandler),
    ROW("RecordingDataHandler", SlmRecordingIntervalUiHandler),
    ROW("RecordingDataHandler", SlmRecordingIntervalHandler),
    ROW("RecordingDataHandler", SlmRecordingWeatherIntervalHandler),
    ROW("RecordingDataHandler", SlmResultHandler),
    ROW("RecordingDataHandler", SlmDbgResultToDspHandler),
    ROW("RecordingDataHandler", SlmDailySplitHandler),
    ROW("RecordingDataHandler", SlmAudioFormatHandler),
    ROW("RecordingDataHandler", SlmAudioSampleRateHandler),
    ROW("RecordingDataHandler", SlmAudioAdpcm0dBFSHandler),
    ROW("RecordingDataHandler", SlmRecordingOnHandler),
    ROW("RecordingDataHandler", SlmSplitIntervalHandler),
    ROW("RecordingDataHandler", SlmUtcInTextFileHandler),
    // SlmRecordingManager
    NOT_CHAINED("SlmRecordingManager", SlmRecordingManager),
    // SlmResultDataManager
    NOT_CHAINED_AS("SlmResultDataManager", "SlmResultDataManager", SlmResultDataManagerObj),
    // StipaResultSetupHandler
    ROW("StipaResultSetupHandler", StipaResultSetupHandler),
    ROW("StipaResultSetupHandler", StipaResultCycleHandler),
    ROW("StipaResultSetupHandler", StipaResultAverageHandler),
    // StipaRecordingManager
    NOT_CHAINED_AS("StipaRecordingManager", "StipaRecordingManager", StipaRecordingManagerObj),
    // StipaResultDataManager
    NOT_CHAINED_AS("StipaResultDataManager", "StipaResultDataManager", StipaResultDataManagerObj),
    // StorageSelector
    ROW_AS("StorageSelector", "StorageSelector", StorageSelectorObj),
    // SpaceInfoTriggerHandler
    ROW("SpaceInfoTriggerHandler", SpaceInfoTriggerHandler),
    // VoiceNoteRecordHandler
    ROW("VoiceNoteRecordHandler", VoiceNoteRecordHandler),
    ROW("VoiceNoteRecordHandler", VoiceNoteRecordingStopHandler),
    ROW("VoiceNoteRecordHandler", VoiceNotePlayHandler),
    ROW("VoiceNoteRecordHandler", VoiceNotePlaybackGainHandler),
    ROW("VoiceNoteRecordHandler", VoiceNoteTimerHandler),
    ROW("VoiceNoteRecordHandler", VoiceNoteCountHandler),
    ROW("VoiceNoteRecordHandler", VoiceNoteRecTimeOutHandler),
    ROW("VoiceNoteRecordHandler", VoiceNoteDeleteHandler),
    // VoiceNotePlayBackHandler
    ROW("VoiceNotePlayBackHandler", VoiceNotePlayBackHandler),
    ROW("VoiceNotePlayBackHandler", VoiceNotePlayBackDebugHandler),
    // WeatherHandlers
    ROW("WeatherHandlers", WeatherHandlers),
    ROW("WeatherHandlers", WeatherDataHandler),
    // RT60CommandsHandler
    ROW("RT60CommandsHandler", RT60CommandsHandler),
    ROW("RT60CommandsHandler", RT60VisibleHandler),
    ROW("RT60CommandsHandler", Rt60LevelDiffHandler),
    ROW("RT60CommandsHandler", Rt60PostProcCmdHandler),
    ROW("RT60CommandsHandler", Rt60CycleHandler),
    ROW("RT60CommandsHandler", Rt60VisiblePosHandler),
    ROW("RT60CommandsHandler", Rt60NumOfPositionHandler),
    ROW("RT60CommandsHandler", Rt60BarSelectorHandler),
    ROW("RT60CommandsHandler", Rt60DashSelectorHandler),
    ROW("RT60CommandsHandler", Rt60ZoomPanYHandler),
    ROW("RT60CommandsHandler", Rt60ZoomPanXHandler),
    ROW("RT60CommandsHandler", Rt60LevelZoomYStartHandler),
    ROW("RT60CommandsHandler", Rt60LevelZoomYResolutionHandler),
    ROW("RT60CommandsHandler", Rt60ZoomXStartIdxHandler),
    ROW("RT60CommandsHandler", Rt60ZoomXStopIdxHandler),
    ROW("RT60CommandsHandler", Rt60ResultTableHandler),
    ROW("RT60CommandsHandler", Rt60OctaveResolutionHandler),
    ROW("RT60CommandsHandler", Rt60TriggerLevelHandler),
    ROW("RT60CommandsHandler", SoundInsulationActiveHandler),
    ROW("RT60CommandsHandler", LevelMarkerDescrHandler),
    };
    return s_aObjects;
}

// Position in the core family's chain; -1 when not there.
std::map<const CCoreParamHandler*, int> chainPositions()
{
    std::map<const CCoreParamHandler*, int> positions;
    int i = 0;
    for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj(), ++i)
        positions[p] = i;
    return positions;
}

std::vector<CParams::Enum> slotsOf(const CParamHandlerBase* pHandler)
{
    std::vector<CParams::Enum> aeIds;
    for (uint32_t u = 0; u < CParams::ENUM_N; ++u)
        if (ParamDispatchTabObj.getObj(static_cast<CParams::Enum>(u)) == pHandler)
            aeIds.push_back(static_cast<CParams::Enum>(u));
    return aeIds;
}

class CRecordingAcousticsObjectsTest : public CCoreTest
{
};

TEST_F(CRecordingAcousticsObjectsTest, EveryCoreHandlerOwnsItsParametersAloneAfterTheCoreStarts)
{
    EXPECT_EQ(objects().size(), 182u) << "the objects of the units' list";
    CThrdParamAndStatus::initDispatchTable();
    const std::map<const CCoreParamHandler*, int> positions = chainPositions();
    std::vector<std::string> astrOwned;
    for (const SObject& o : objects())
    {
        SCOPED_TRACE(o.pszName);
        if (!o.bMayBeChained)
        {
            EXPECT_EQ(o.pHandler, nullptr) << "a manager or time stamp is no core handler";
            continue;
        }
        if (o.pHandler == nullptr)
            continue;
        EXPECT_TRUE(positions.contains(o.pHandler)) << "chained by its base constructor";
        const std::vector<CParams::Enum> aeIds = slotsOf(o.pHandler);
        EXPECT_FALSE(aeIds.empty()) << "registered for its parameters";
        for (CParams::Enum eId : aeIds)
            astrOwned.emplace_back(CParams::m_pi8ParamNameTable[eId]);
        // Registering again takes every parameter it claims: none of them is
        // held by another object.
        EXPECT_TRUE(o.pHandler->registerObjectToDispatcher());
    }
    // Nor did a later object try to take one of them.
    for (const std::string& strName : astrOwned)
        EXPECT_EQ(m_Log.count(ERROR, "parameter " + strName + " is already registered to dispatcher"), 0u) << strName;
    EXPECT_EQ(m_Log.count(ERROR, "is already registered to dispatcher"), m_Log.count(ERROR, "parameter NC_RESULT_NAME is already registered"))
        << "only the contested parameter of the dispatch test";
}

TEST_F(CRecordingAcousticsObjectsTest, TheObjectsOfAUnitAreChainedInTheUnitsOrder)
{
    const std::map<const CCoreParamHandler*, int> positions = chainPositions();
    std::map<std::string, std::pair<int, const char*>> lastOfUnit;
    for (const SObject& o : objects())
    {
        if (o.pHandler == nullptr || !positions.contains(o.pHandler))
            continue;
        const int iAt = positions.at(o.pHandler);
        auto it = lastOfUnit.find(o.pszUnit);
        if (it != lastOfUnit.end())
        {
            EXPECT_GT(iAt, it->second.first) << o.pszName << " is built after " << it->second.second;
        }
        lastOfUnit[o.pszUnit] = {iAt, o.pszName};
    }
}

// The parameters each object serves, and the pairs it is built with.
TEST_F(CRecordingAcousticsObjectsTest, ObjectsAreBuiltForTheirParametersAndPairs)
{
    CThrdParamAndStatus::initDispatchTable();
    struct SClaim
    {
        CParams::Enum eId;
        const CParamHandlerBase* pOwner;
    };
    const SClaim aClaims[] = {
        {CParams::STORAGE_DEVICE_CURRENT, &SetStorageHandler},
        {CParams::STORAGE_DEVICE_SD_CARD, &SetSdCardHandler},
        {CParams::SLM_MEAS_SERIES_ENABLED, &SlmMeasSeriesEnableHandler},
        {CParams::RT60_MEAS_SERIES_ENABLED, &Rt60MeasSeriesEnableHandler},
        {CParams::STIPA_MEAS_SERIES_ENABLED, &StipaMeasSeriesEnableHandler},
        {CParams::SI_RECEIVING_ROOM_VOLUME_UI, &SiReceivingRoomVolumeHandler},
        {CParams::SI_SENDING_ROOM_VOLUME_UI, &SiSendingRoomVolumeHandler},
        {CParams::SI_PARTITION_AREA_SIZE_UI, &SiPartitionAreaSizeHandler},
        {CParams::SI_ANGLE_OF_INCIDENCE_UI, &SiAngleOfIncidenceHandler},
        {CParams::RT60_LEVEL_ZOOM_Y_START, &Rt60LevelZoomYStartHandler},
        {CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION, &Rt60LevelZoomYResolutionHandler},
        {CParams::RT60_ZOOM_X_START_IDX, &Rt60ZoomXStartIdxHandler},
        {CParams::RT60_ZOOM_X_STOP_IDX, &Rt60ZoomXStopIdxHandler},
        {CParams::STIPA_LAEQ, &StiLAeqValueHandler},
        {CParams::STIPA_LAS, &StiLASValueHandler},
    };
    for (const SClaim& c : aClaims)
        EXPECT_EQ(ParamDispatchTabObj.getObj(c.eId), c.pOwner) << CParams::m_pi8ParamNameTable[c.eId];

    // Each series switch resets the results of its own function.
    struct SSeriesSwitch
    {
        const CMeasSeriesEnableHandlerBase& handler;
        CParams::Enum eId;
        const CResultDataManagerBase* pManager;
    };
    const SSeriesSwitch aSwitches[] = {
        {SlmMeasSeriesEnableHandler, CParams::SLM_MEAS_SERIES_ENABLED, &SlmResultDataManagerObj},
        {Rt60MeasSeriesEnableHandler, CParams::RT60_MEAS_SERIES_ENABLED, &Rt60ResultDataManagerObj},
        {StipaMeasSeriesEnableHandler, CParams::STIPA_MEAS_SERIES_ENABLED, &StipaResultDataManagerObj},
    };
    for (const SSeriesSwitch& w : aSwitches)
    {
        EXPECT_EQ(w.handler.param(), w.eId) << CParams::m_pi8ParamNameTable[w.eId];
        EXPECT_EQ(w.handler.resultManager(), w.pManager) << CParams::m_pi8ParamNameTable[w.eId];
    }

    // A value far outside each room or area range is held at its limits.
    struct SRange
    {
        const char* pszName;
        float (*pfnClamp)(float);
        float f32Lower;
        float f32Upper;
    };
    const SRange aRanges[] = {
        {"receiving room volume", &CSiReceivingRoomVolumeHandler::clamp, VolumeLowerLimit, VolumeUpperLimit},
        {"sending room volume", &CSiSendingRoomVolumeHandler::clamp, VolumeLowerLimit, VolumeUpperLimit},
        {"partition area", &CSiPartitionAreaSizeHandler::clamp, AreaLowerLimit, AreaUpperLimit},
        {"angle of incidence", &CSiAngleOfIncidenceHandler::clamp, AngleOfIncidenceLowerLimit,
         AngleOfIncidenceUpperLimit},
    };
    for (const SRange& r : aRanges)
    {
        EXPECT_EQ(r.pfnClamp(-1.0e9f), r.f32Lower) << r.pszName;
        EXPECT_EQ(r.pfnClamp(1.0e9f), r.f32Upper) << r.pszName;
    }

    // Each reverberation zoom follows its sound-insulation twin while sound
    // insulation is the function, and its own value otherwise.
    struct SZoom
    {
        CInternalSiMapHandler& handler;
        CParams::Enum eOwn;
        CParams::Enum eTwin;
    };
    const SZoom aZooms[] = {
        {Rt60LevelZoomYStartHandler, CParams::RT60_LEVEL_ZOOM_Y_START, CParams::SI_RT_LEVEL_ZOOM_Y_START},
        {Rt60LevelZoomYResolutionHandler, CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION, CParams::SI_RT_LEVEL_ZOOM_Y_RESOLUTION},
        {Rt60ZoomXStartIdxHandler, CParams::RT60_ZOOM_X_START_IDX, CParams::SI_SPECTRUM_ZOOM_X_START_IDX},
        {Rt60ZoomXStopIdxHandler, CParams::RT60_ZOOM_X_STOP_IDX, CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX},
    };
    const uint32_t u32Function = ParamData.getValue(CParams::MEAS_FUNCTION);
    for (const SZoom& z : aZooms)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[z.eOwn]);
        const uint32_t u32Own = ParamData.getValue(z.eOwn);
        const uint32_t u32Twin = ParamData.getValue(z.eTwin);
        setStored(z.eOwn, 3);
        setStored(z.eTwin, 5);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
        EXPECT_EQ(z.handler.getValue(z.eOwn), 5u);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
        EXPECT_EQ(z.handler.getValue(z.eOwn), 3u);
        setStored(z.eOwn, u32Own);
        setStored(z.eTwin, u32Twin);
    }
    setStored(CParams::MEAS_FUNCTION, u32Function);

    // The ambient-noise set-up time is a time stamp in UTC over its two words.
    EXPECT_EQ(AmbientNoiseSetupTime.getMode(), CTimeStampParam::modeUtc);
    const int64_t i64Before = CTimeStampParamReadOnly(CParams::STIPA_AN_TIME_LOWER, CParams::STIPA_AN_TIME_UPPER).get();
    AmbientNoiseSetupTime.store(1714558530000);  // 2024-05-01 10:15:30 UTC
    EXPECT_EQ(CTimeStampParamReadOnly(CParams::STIPA_AN_TIME_LOWER, CParams::STIPA_AN_TIME_UPPER).get(), 1714558530000);
    AmbientNoiseSetupTime.store(i64Before);
}

// What the objects hold before anything has used them: seen in a process of
// its own, whose objects no other test has touched.
TEST_F(CRecordingAcousticsObjectsTest, ObjectsStartWithTheirConstructionValues)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto check = [] {
        std::string strWrong;
        const auto expect = [&strWrong](bool bTrue, const char* pszWhat) {
            if (!bTrue)
                strWrong += std::string(pszWhat) + "; ";
        };
        // The undefined STIPA value, with the attribute of a plain measured value.
        for (const CMeasVal::SData* p : {&DefaultMeasValue, &StiValueHandler.stored(), &StiLAeqValueHandler.stored(),
                                         &StiLASValueHandler.stored(), &StipaMeasuredValueHandler.stored()})
        {
            expect(std::bit_cast<uint32_t>(p->Value) == 0x80000000u, "STIPA value -0.0");
            expect(std::bit_cast<uint32_t>(p->Attr) == 0x04010000u, "STIPA attribute 0x04010000");
        }
        expect(RecordingManagerObj.activeManager() == &SlmRecordingManager, "level-meter recording manager current");
        expect(RecordingManagerObj.keptSetup() == hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT), "no setup kept (-1)");
        expect(RecordingManagerObj.getMode() == 0, "recording off (0)");
        expect(!RecordingManagerObj.areFilesOpen(), "no files open");
        expect(!SavingPopup.isOpen(), "saving popup without a popup");
        expect(StipaNoiseCloseWorkingPopupHandler.getPopupHandle() == 0xFFFFFFFFu, "working popup id -1");
        for (uint32_t u = 0; u < CMeasFunction::ENUM_N; ++u)
            expect(ResultDataManagerObj.manager(static_cast<CMeasFunction::Enum>(u)) == &ResultDataMangerDefaultObj,
                   "result manager slot holds the default object");
        std::fputs(strWrong.c_str(), stderr);
        std::exit(strWrong.empty() ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}
}  // namespace
}  // namespace recording_acoustics_objects_test
