#include "Core/Recording/SlmRecordingManager.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SlmResultDataManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/SlmSettings/SpectrumSettings.h"
#include "Core/SlmSettings/TimerSettings.h"
#include "DefaultValue.h"
#include "Payloads/WeatherRecords.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"

#include <bit>
#include <cstring>

namespace Qor_Engine
{
CSlmRecordingManager SlmRecordingManager;
CSlmRecordingDataHandler RecordingDataHandler;
CSlmRecordingAudioModeHandler SlmRecordingAudioModeHandler;
CSlmRecordingSpectraHandler SlmRecordingSpectraHandler;
CSlmRecordingSelectedSignalsHandler SlmRecordingSelectedSignalsHandler;
CSlmRecordingIntervalUiHandler SlmRecordingIntervalUiHandler;
CSlmRecordingIntervalHandler SlmRecordingIntervalHandler;
CSlmRecordingWeatherIntervalHandler SlmRecordingWeatherIntervalHandler;
CSlmResultHandler SlmResultHandler;
CSlmDbgResultToDspHandler SlmDbgResultToDspHandler;
CSlmDailySplitHandler SlmDailySplitHandler;
CSlmAudioFormatHandler SlmAudioFormatHandler;
CSlmAudioSampleRateHandler SlmAudioSampleRateHandler;
CSlmAudioAdpcm0dBFSHandler SlmAudioAdpcm0dBFSHandler;
CSlmRecordingOnHandler SlmRecordingOnHandler;
CSlmSplitIntervalHandler SlmSplitIntervalHandler;
CSlmUtcInTextFileHandler SlmUtcInTextFileHandler;

namespace
{
bool isSoundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

CRecordingSlmSetup::SData* setupOf(hheapobj_t hSetup)
{
    return hSetup.getAllocatedSize() >= sizeof(CRecordingSlmSetup::SData)
               ? static_cast<CRecordingSlmSetup::SData*>(hSetup.dataptr())
               : nullptr;
}

void storeValue(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

uint32_t shadowValue(CParams::Enum eId)
{
    uint32_t u32Value = 0;
    ShadowParamData.at(eId).element().get(&u32Value, sizeof(u32Value));
    return u32Value;
}

void setShadowValue(CParams::Enum eId, uint32_t u32Value)
{
    ShadowParamData.at(eId).setValue(&u32Value, false);
}

// A message with its payload handed on: the core frees nothing afterwards.
CStdMsg handOver(CStdMsg& msg, CParams::Enum eId)
{
    CStdMsg forward;
    msg.plaincopy(forward);
    msg.payloadForwarded();
    forward.setParam(eId);
    return forward;
}

void sendToRemoteCore(CParams::Enum eId, hheapobj_t h)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToKoltCore(msg);
}

// The push lock of a measurement whose next part starts a new series index.
void removePushLockFileIfLocked()
{
    if (!PushLockStateObj.isLockNeeded())
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    auto* pPath = static_cast<CRecordingPathSetup::SData*>(h.dataptr());
    if (pPath == nullptr)
        return;
    try
    {
        SavePathObj.get(pPath);
    }
    catch (const std::exception&)
    {
        SavePathObj.getNow(pPath);
        SavePathObj.decrMeasIdx();
    }
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::REMOVE_PUSH_LOCK_FILE, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}
}  // namespace

// The manager.

int64_t* CSlmRecordingManager::getpStartTime(hheapobj_t hSetup)
{
    CRecordingSlmSetup::SData* pSetup = setupOf(hSetup);
    return pSetup != nullptr ? &pSetup->GeneralSetup.StartTime : nullptr;
}

CRecordingPathSetup::SData* CSlmRecordingManager::getPathSetup(hheapobj_t hSetup)
{
    CRecordingSlmSetup::SData* pSetup = setupOf(hSetup);
    return pSetup != nullptr ? &pSetup->PathSetup : nullptr;
}

void CSlmRecordingManager::fillMeasSeriesIdx()
{
    int32_t i32Index = CRecordingPathSetup::NONE;
    if (ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == 1)
        i32Index = MeasSeriesFolderIdxObj.get() + (m_bNewSeries ? 1 : 0);
    m_bNewSeries = false;
    SavePathObj.setMeasSeriesIdx(i32Index);
}

hheapobj_t CSlmRecordingManager::getNewSetup()
{
    m_Signals.clear();
    return getSetup();
}

hheapobj_t CSlmRecordingManager::getSetup()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingSlmSetup::SData));
    if (h.dataptr() == nullptr)
        return hheapobj_t();
    auto* pSetup = static_cast<CRecordingSlmSetup::SData*>(h.dataptr());
    std::memset(pSetup, 0, sizeof(*pSetup));
    fillWbSetupBuffer(*pSetup);
    return h;
}

bool CSlmRecordingManager::isRecordingOn()
{
    return SlmRecordingOnHandler.getValue(CParams::SLM_RECORDING_ON) != 0 ||
           SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE) != 0;
}

void CSlmRecordingManager::switchDspAudioOff()
{
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_RECORDING_AUDIO_MODE, 0u);
}

void CSlmRecordingManager::triggerWeatherSetup(const CRecordingSlmSetup::SData& setup)
{
    const char* pszName = setup.IsSplit != 0 ? "SLM_RECORDING_WEATHER_RESUME" : "SLM_RECORDING_WEATHER_START";
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingWeatherStartData::SData));
    auto* pStart = static_cast<CRecordingWeatherStartData::SData*>(h.dataptr());
    if (pStart == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to send %s due to failed heap data memory allocation (open weather file will fail)",
                pszName);
        return;
    }
    pStart->LogInterval = ParamData.getValue(CParams::SLM_WEATHER_RECORDING_INTERVAL);
    pStart->Pin2 = ParamData.getValue(CParams::M8_DIGI_IO_PIN2);
    std::memcpy(&pStart->SlmSetup, &setup, sizeof(setup));
    sendToRemoteCore(setup.IsSplit != 0 ? CParams::SLM_RECORDING_WEATHER_RESUME : CParams::SLM_RECORDING_WEATHER_START,
                     h);
}

void CSlmRecordingManager::setupSavePath()
{
    SavePathObj.setFolderStructure(ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE));
    SavePathObj.setLogFileFormat(ParamData.getValue(CParams::SLM_RECORDING_LOGFILE_FORMAT));
    SavePathObj.incrementSplitCounter();
    SavePathObj.setStateByte(0);
    SavePathObj.handleSoundInsulation();
}

void CSlmRecordingManager::setUseUtcInTextFiles(CRecordingSlmSetup::SData& setup)
{
    setup.GeneralSetup.UseUtc = SlmUtcInTextFileHandler.isUtcInTextFileActive() ? 1 : 0;
}

bool CSlmRecordingManager::isSelectAllSignals()
{
    return ParamData.getValue(CParams::SLM_RECORDING_ALL_SIGNALS) == 0;
}

void CSlmRecordingManager::fillMarkerSetup(CRecordingSlmSetup::SData& setup)
{
    static constexpr CParams::Enum kaeMarkerNames[] = {
        CParams::SLM_MARKER_BUTTON_1_NAME, CParams::SLM_MARKER_BUTTON_2_NAME, CParams::SLM_MARKER_BUTTON_3_NAME,
        CParams::SLM_MARKER_BUTTON_4_NAME, CParams::SLM_MARKER_BUTTON_5_NAME, CParams::SLM_MARKER_BUTTON_6_NAME,
    };
    for (unsigned i = 0; i < std::size(kaeMarkerNames); ++i)
    {
        ParamData.get(kaeMarkerNames[i], &setup.MarkerSetup.Name[i], sizeof(setup.MarkerSetup.Name[i]));
        setup.MarkerSetup.Name[i].String[sizeof(setup.MarkerSetup.Name[i].String) - 1] = '\0';
    }
    std::strcpy(setup.MarkerSetup.Name[CRecordingMarkerSetup::PERIODIC_MARKER].String,
                CRecordingMarkerSetup::PERIODIC_MARKER_NAME);
    std::strcpy(setup.MarkerSetup.Name[CRecordingMarkerSetup::LEVEL_MARKER].String,
                CRecordingMarkerSetup::LEVEL_MARKER_NAME);
}

void CSlmRecordingManager::fillKSet(CRecordingSlmSetup::SData& setup)
{
    setup.K1 = std::bit_cast<float>(ParamData.getValue(CParams::SLM_K1));
    setup.K2 = std::bit_cast<float>(ParamData.getValue(CParams::SLM_K2));
    setup.KSetValueStatus = ParamData.getValue(CParams::SLM_K_SET_VALUE_STATUS);
    setup.KSetTimeStamp =
        isSoundInsulation()
            ? SI_KSET_TIME_STAMP
            : static_cast<int64_t>((static_cast<uint64_t>(ParamData.getValue(CParams::SLM_K_SET_DATE_TIME_UPPER)) << 32) +
                                   ParamData.getValue(CParams::SLM_K_SET_DATE_TIME_LOWER));
}

void CSlmRecordingManager::fillIntervalsAndTimer(CRecordingSlmSetup::SData& setup)
{
    setup.RecordingInterval = SlmRecordingIntervalHandler.getValue(CParams::SLM_RECORDING_INTERVAL);
    setup.WeatherInterval = ParamData.getValue(CParams::SLM_WEATHER_RECORDING_INTERVAL);
    setup.TimerMode = TimerModeHandler.getValue(CParams::SLM_TIMER_MODE);
    setup.TimerSet = TimerSetDspHandler.getValue(CParams::SLM_TIMER_SET);
}

void CSlmRecordingManager::fillLevelSettings(CRecordingSlmSetup::SData& setup)
{
    setup.PercentileSource = ParamData.getValue(CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION);
    for (unsigned i = 0; i < CRecordingSlmSetup::GLIDING_TIMES_N; ++i)
        setup.GlidingTimes[i] = ParamData.getValue(static_cast<CParams::Enum>(CParams::SLM_GLIDLEQ_1 + i));
    for (unsigned i = 0; i < CRecordingSlmSetup::PERCENTILES_N; ++i)
        setup.Percentiles[i] =
            std::bit_cast<float>(ParamData.getValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + i)));
}

void CSlmRecordingManager::fillSpectrumSetup(CRecordingSlmSetup::SData& setup)
{
    setup.RecordingSpectra = SlmRecordingSpectraHandler.getValue(CParams::SLM_RECORDING_SPECTRA);
    setup.SpectrumFwtw = ParamData.getValue(CParams::SLM_SPECTRUM_FWTW);
    const auto eFwtw = static_cast<CSlmSpectrumFwtw::Enum>(setup.SpectrumFwtw);
    static constexpr CSlmSpectrumSignalSelect::Enum kaeShown[CRecordingSlmSetup::VISUALIZE_N] = {
        CSlmSpectrumSignalSelect::EQ, CSlmSpectrumSignalSelect::MIN, CSlmSpectrumSignalSelect::MAX,
        CSlmSpectrumSignalSelect::INST,
    };
    for (unsigned i = 0; i < CRecordingSlmSetup::VISUALIZE_N; ++i)
        setup.SpectrumVisualize[i] = CSpectrumSignalManager::getVisualize(kaeShown[i], eFwtw);
    setup.SpectrumOctRes = ParamData.getValue(CParams::SLM_SPECTRUM_OCTRES);
    setup.SpectrumUnit = ParamData.getValue(CParams::UNITS_LEVEL_SLM_SPECTRUM);
}

void CSlmRecordingManager::fillWbSetupBuffer(CRecordingSlmSetup::SData& setup)
{
    fillHwSetupBuffer(&setup.HwSetup);
    fillGeneralSetupBuffer(&setup.GeneralSetup);
    setupSavePath();
    fillMarkerSetup(setup);
    setUseUtcInTextFiles(setup);
    setup.PathSetup.FolderStructure = ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE);
    setup.PathSetup.SiBaseMeasurement = CSiBaseMeasurement::OFF;

    setup.RecordingOn = SlmRecordingOnHandler.getValue(CParams::SLM_RECORDING_ON);
    setup.AudioMode = SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE);
    fillKSet(setup);
    setup.AudioFormat = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_FORMAT);
    fillIntervalsAndTimer(setup);

    setup.SplitIntervalSeconds = SlmMeasSplitIntervalSecondsHandler.getValue(CParams::SLM_MEAS_SPLIT_INTERVAL_SECONDS);
    setup.SplitTime = static_cast<int32_t>(SplitTimeHandler.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT));
    setup.AudioFileSplit = ParamData.getValue(CParams::SLM_FILE_SPLIT_INTERVAL_SECONDS);
    // The shift collected since the last setup goes with this one only.
    setup.AudioClockShift = AudioClockTimeShiftForSetup().takeTimeShift();
    setup.HasClockShift = setup.AudioClockShift != 0 ? 1 : 0;
    setup.IsSplit = 0;
    // The logs carry their marker column while markers can be set.
    setup.MarkersOn = GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED) ? 1 : 0;

    fillLevelSettings(setup);
    m_Signals.get(setup);
    fillSpectrumSetup(setup);
    setup.Valid = 1;
}

void CSlmRecordingManager::splitRecording(uint32_t u32Type)
{
    const hheapobj_t hPath = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    auto* pPath = static_cast<CRecordingPathSetup::SData*>(hPath.dataptr());
    if (pPath == nullptr)
        return;
    try
    {
        SavePathObj.get(pPath);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "SLM_RECORDING_SPLIT: %s", e.what());
        hPath.free();
        return;
    }
    CStdMsg split = CCoreOutbox::makeMsg(CParams::SLM_RECORDING_SPLIT, hPath, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(split);
    CStdMsg weatherSplit = CCoreOutbox::makeMsg(CParams::SLM_RECORDING_WEATHER_SPLIT, 0u, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToKoltCore(weatherSplit);
    SavePathObj.setCreateTimeAtStartup();

    if (u32Type == CMeasSplitType::TYPE_1)
    {
        MeasSeriesFolderIdxObj.increment();
        fillMeasSeriesIdx();
        AudioFileSetupHandler().resetFileIndex();
        SavePathObj.setSplitCounter(0);
        removePushLockFileIfLocked();
    }

    if (!isRecordingOn())
        return;
    const hheapobj_t hSetup = getSetup();
    CRecordingSlmSetup::SData* pSetup = setupOf(hSetup);
    if (pSetup == nullptr)
        return;
    try
    {
        SavePathObj.get(&pSetup->PathSetup);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "SLM_RECORDING_WB_SETUP after split: %s", e.what());
        hSetup.free();
        return;
    }
    pSetup->PathSetup.MeasIdxFcn = 0;
    pSetup->GeneralSetup.StartTime = StartTime.get();
    pSetup->IsSplit = 1;
    triggerWeatherSetup(*pSetup);
    CStdMsg setup = CCoreOutbox::makeMsg(CParams::SLM_RECORDING_WB_SETUP, hSetup, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(setup);
}

bool CSlmRecordingManager::mayForwardToDsp()
{
    return isMeasFunctionActive(CMeasFunction::SLM) && !RunStatusManager.isMeasurementRunning();
}

void CSlmRecordingManager::forwardRecordingOnToDsp()
{
    if (mayForwardToDsp())
        CoreOutbox.sendToDsp(CParams::SLM_RECORDING_ON, ParamData.getValue(CParams::SLM_RECORDING_ON));
}

void CSlmRecordingManager::forwardRecordingIntervalToDsp()
{
    if (mayForwardToDsp())
        CoreOutbox.sendToDsp(CParams::SLM_RECORDING_INTERVAL, ParamData.getValue(CParams::SLM_RECORDING_INTERVAL));
}

void CSlmRecordingManager::forwardWeatherRecordingIntervalToDsp()
{
    if (mayForwardToDsp())
        CoreOutbox.sendToDsp(CParams::SLM_WEATHER_RECORDING_INTERVAL,
                             ParamData.getValue(CParams::SLM_WEATHER_RECORDING_INTERVAL));
}

void CSlmRecordingManager::setUiRecordingInterval(uint32_t u32Interval)
{
    if (u32Interval >= CRecordingInterval::ENUM_N)
        return;
    storeValue(CParams::SLM_RECORDING_INTERVAL_UI, u32Interval);
    storeValue(CParams::SLM_RECORDING_ON, CRecordingInterval::m_eRecordingOnTable[u32Interval]);
    storeValue(CParams::SLM_RECORDING_INTERVAL, CRecordingInterval::m_u32IntervalMillisecondsTable[u32Interval]);
    forwardRecordingOnToDsp();
    forwardRecordingIntervalToDsp();
}

void CSlmRecordingManager::setWeatherRecordingInterval(uint32_t u32Interval)
{
    storeValue(CParams::SLM_WEATHER_RECORDING_INTERVAL, u32Interval);
    forwardWeatherRecordingIntervalToDsp();
}

// The handlers.

bool CSlmRecordingDataHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SLM_RECORDING_WB_DATA, CParams::SLM_RECORDING_WB_DATA_FINAL, CParams::SLM_RECORDING_SPECTRUM_DATA,
        CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL,
    };
    return registerMyParams(kaeIds);
}

void CSlmRecordingDataHandler::handleDspParam(CStdMsg& msg)
{
    // Rows of a measurement whose files never opened have nowhere to go.
    if (!RecordingManagerObj.areFilesOpen())
        return;
    CStdMsg forward = handOver(msg, msg.getParam());
    CoreOutbox.sendToRecording(forward);
}

uint32_t CSlmRecordingOnHandler::getValue(CParams::Enum eId)
{
    return isSoundInsulation() ? 0u : CCoreParamHandler::getValue(eId);
}

void CSlmSplitIntervalHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    initGlobalState();
}

void CSlmSplitIntervalHandler::initGlobalState()
{
    const uint32_t u32Interval = ParamData.getValue(CParams::SLM_SPLIT_INTERVAL);
    if (u32Interval >= CMeasSplitInterval::ENUM_N)
        return;
    GlobalStateA.setWord(CMeasSplitInterval::applyGlobalStateA(u32Interval, GlobalStateA.getCurrentWord()));
    GlobalStateA.publish();
}

bool CSlmUtcInTextFileHandler::isUtcInTextFileActive()
{
    return isMeasFunctionActive(CMeasFunction::SLM) && getValue(CParams::SLM_RECORDING_UTC_IN_TEXT_FILES) == 1;
}

uint32_t CSlmRecordingIntervalHandler::getValue(CParams::Enum eId)
{
    return isSoundInsulation() ? CDefaultValue::get(eId) : CCoreParamHandler::getValue(eId);
}

void CSlmRecordingIntervalUiHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    SlmRecordingManager.setUiRecordingInterval(msg.getUInt());
    CStdMsg toUis;
    if (toUis.copy(msg))
        CoreOutbox.sendToAllUis(toUis);
    initGlobalState();
}

void CSlmRecordingIntervalUiHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
    if (m_RemoteResponseError != CRemoteResponseError::OK)
        return;
    const uint32_t u32Interval = msg.getUInt();
    if (u32Interval >= CRecordingInterval::ENUM_N)
        return;
    setShadowValue(CParams::SLM_RECORDING_ON, CRecordingInterval::m_eRecordingOnTable[u32Interval]);
    setShadowValue(CParams::SLM_RECORDING_INTERVAL, CRecordingInterval::m_u32IntervalMillisecondsTable[u32Interval]);
}

void CSlmRecordingIntervalUiHandler::initGlobalState()
{
    const bool bLoggingOff = ParamData.getValue(CParams::SLM_RECORDING_INTERVAL_UI) == CRecordingInterval::OFF;
    if (bLoggingOff)
        GlobalStateB.setBits(CGlobalStateSetB::DATA_LOGGING_OFF);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::DATA_LOGGING_OFF);

    CMeasSeriesEnableHandlerBase::updateMarkersAvailable();
}

void CSlmRecordingSpectraHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
}

uint32_t CSlmRecordingSpectraHandler::getValue(CParams::Enum eId)
{
    return isSoundInsulation() ? 2u : CCoreParamHandler::getValue(eId);
}

bool CSlmRecordingAudioModeHandler::isRecordingDisabled()
{
    return GlobalStateA.isSet(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
}

void CSlmRecordingAudioModeHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    if (isRecordingDisabled())
        msg.setUInt(CRecordingAudioMode::OFF);
    storeAndSendToAllUis(msg);
}

void CSlmRecordingAudioModeHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

void CSlmRecordingAudioModeHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (msg.getUInt() == CRecordingAudioMode::ON && isRecordingDisabled())
    {
        sendAsciiRemoteConfigSetResponse(CParams::SLM_RECORDING_AUDIO_MODE,
                                         CRemoteResponseError::AUDIO_REC_PERMANENTLY_DISABLED);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

uint32_t CSlmRecordingAudioModeHandler::getValue(CParams::Enum eId)
{
    if (isSoundInsulation() || SlmRecordingOnHandler.getValue(CParams::SLM_RECORDING_ON) == 0 ||
        isRecordingDisabled())
        return CRecordingAudioMode::OFF;
    return CCoreParamHandler::getValue(eId);
}

uint32_t CSlmAudioSampleRateHandler::minimumFor(uint32_t u32Format)
{
    return u32Format < CRecordingAudioFormat::ENUM_N ? CRecordingAudioFormat::m_eMaxSampleRateTable[u32Format]
                                                     : CRecordingAudioSampleRate::KHZ_96;
}

void CSlmAudioFormatHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    initGlobalState();
    const uint32_t u32Minimum = CSlmAudioSampleRateHandler::minimumFor(msg.getUInt());
    if (ParamData.getValue(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE) < u32Minimum)
        storeAndSendToAllUis(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_24);
}

void CSlmAudioFormatHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // Raised first, so that the rate check of a later line of the same
    // configuration meets the new format.
    if (shadowValue(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE) < CSlmAudioSampleRateHandler::minimumFor(msg.getUInt()))
        setShadowValue(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_24);
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

void CSlmAudioFormatHandler::initGlobalState()
{
    const uint32_t u32Format = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_FORMAT);
    if (u32Format >= CRecordingAudioFormat::ENUM_N)
        return;
    GlobalStateB.setWord(CRecordingAudioFormat::applyGlobalStateB(u32Format, GlobalStateB.getCurrentWord()));
    GlobalStateB.publish();
}

void CSlmAudioSampleRateHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    if (msg.getUInt() < minimumFor(ParamData.getValue(CParams::SLM_RECORDING_AUDIO_FORMAT)))
        msg.setUInt(CRecordingAudioSampleRate::KHZ_24);
    storeAndSendToAllUis(msg);
}

void CSlmAudioSampleRateHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (msg.getUInt() < minimumFor(shadowValue(CParams::SLM_RECORDING_AUDIO_FORMAT)))
    {
        sendAsciiRemoteConfigSetResponse(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE,
                                         CRemoteResponseError::CFG_SLM_LOG_AUDIO_FS_NOT_IN_COMPR_FMT);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

void CSlmAudioAdpcm0dBFSHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
}

void CSlmRecordingWeatherIntervalHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    SlmRecordingManager.setWeatherRecordingInterval(msg.getUInt());
    CStdMsg toUis;
    if (toUis.copy(msg))
        CoreOutbox.sendToAllUis(toUis);
}

void CSlmDbgResultToDspHandler::handleSwTestParam(CStdMsg&)
{
    SlmResultDataManagerObj.sendResultToDsp();
}

void CSlmDailySplitHandler::handleDspParam(CStdMsg& msg)
{
    SlmRecordingManager.splitRecording(msg.getUInt());
}

void CSlmRecordingSelectedSignalsHandler::handleUiParam(CStdMsg& msg)
{
    auto* pSelection = msg.hasPayload() && msg.hheapobj().getAllocatedSize() >= sizeof(CRecordingSelectedSignals::SData)
                           ? static_cast<CRecordingSelectedSignals::SData*>(msg.getpValue())
                           : nullptr;
    if (pSelection == nullptr)
    {
        ZEL_LOG(ERROR, "SLM_RECORDING_SELECTED_SIGNALS without payload ignored");
        return;
    }
    if (!isParamChangeForbidden(msg))
        CSlmWbSelectedSignals::set(*pSelection);
    CSlmWbSelectedSignals::get(*pSelection);
    CStdMsg toUis = handOver(msg, CParams::SLM_RECORDING_SELECTED_SIGNALS);
    CoreOutbox.sendToAllUis(toUis);
}

void CSlmRecordingSelectedSignalsHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingSelectedSignals::SData));
    auto* pSelection = static_cast<CRecordingSelectedSignals::SData*>(h.dataptr());
    if (pSelection == nullptr)
        return;
    CSlmWbSelectedSignals::get(*pSelection);
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

void CSlmResultHandler::handleDspParam(CStdMsg& msg)
{
    auto* pResult = msg.hasPayload() && msg.hheapobj().getAllocatedSize() >= sizeof(CSlmResult::SData)
                        ? static_cast<CSlmResult::SData*>(msg.getpValue())
                        : nullptr;
    if (pResult == nullptr)
    {
        ZEL_LOG(ERROR, "SLM_RESULT without payload ignored");
        return;
    }
    CSlmResultDataManager& manager = SlmResultDataManagerObj;
    if (msg.getParam() == CParams::SLM_REPORT_RESULT_REPEAT)
    {
        manager.sendProvisionalToRecording(*pResult);
        return;
    }
    CParams::Enum eToRecording = CParams::UNDEF;
    switch (pResult->Setup.ReportStatus)
    {
    case CSlmResultReportStatus::STATUS_1:  // a split
        manager.storeResultAndGetSetupData(*pResult);
        eToRecording = CParams::SLM_REPORT_RESULT_END;
        break;
    case CSlmResultReportStatus::STATUS_4:  // the end of a series
        manager.storeSeriesDataAndGetSetup(*pResult);
        if (isSoundInsulation())
            SiAverageManager().setSlmResult(*pResult);
        else
            CSlmResultDataManager::setUsedColumn(*pResult, false);  // the average has no used column
        eToRecording = CParams::SLM_REPORT_RESULT_END;
        break;
    case CSlmResultReportStatus::STATUS_3:  // a series cycle
        manager.storeSeriesDataAndGetSetup(*pResult);
        CSlmResultDataManager::setUsedColumn(*pResult, ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == 1);
        eToRecording = CParams::SLM_REPORT_RESULT_REPEAT;
        break;
    default:
        manager.markPositionUsed(*pResult);
        if (manager.isFinalReportAllowed())
        {
            manager.storeResult(*pResult);
            break;
        }
        manager.storeResultAndGetSetupData(*pResult);
        eToRecording = pResult->Setup.ReportStatus == CSlmResultReportStatus::STATUS_0 ? CParams::SLM_REPORT_RESULT_END
                                                                                       : CParams::SLM_REPORT_RESULT_REPEAT;
        break;
    }
    if (eToRecording == CParams::UNDEF)
        return;
    CStdMsg forward = handOver(msg, eToRecording);
    CoreOutbox.sendToRecording(forward);
}
}  // namespace Qor_Engine
