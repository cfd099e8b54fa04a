// Where the measurement program is wired together: its thread and controller
// objects, the list of receivers of its thread registry (ThreadCommItf), the
// outputs of its signal processing, the stages of its level computation, and
// the object behind each interface through which one part of the program
// reaches another. This is the one file of the program that would choose a
// stand-in for a part not built.

#include "Core/Cic/CicCheck.h"
#include "RuntimeEnv.h"
#include "Core/Recording/ResultFileTableNames.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/StipaResultDataManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/Recording/TimeShiftRestartHandlers.h"
#include "Core/SI/SiPartition.h"
#include "Core/SI/SiSettings.h"
#include "Core/SlmSettings/LimitSettings.h"
#include "Accessory/MarkerButtons.h"
#include "Core/SlmSettings/MarkerSettings.h"
#include "Core/Stipa/StipaResults.h"
#include "Core/SystemService/FileSwitchHandler.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"
#include "DSP/Calibration/MicCalibration.h"
#include "DSP/NoiseLocator/DSPSyncNoiseLocator.h"
#include "DSP/RT60/RT60Spectrum.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/SLM/KSet.h"
#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"
#include "DSP/STIPA/STIPASLM.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrController.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrSettings.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/Audio/AudioOutput.h"
#include "DSP/Audio/RecordingAudio.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Audio/AudioSyncRegulation.h"
#include "DSP/Calibration/DspKSetStateCtrl.h"
#include "DSP/Calibration/DspMicCalStateCtrl.h"
#include "DSP/Audio/DspWorker.h"
#include "DSP/M8/M8FunctionControl.h"
#include "DSP/M8/M8OneWire.h"
#include "DSP/Thread/AlsaGate.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Thread/SignalProcThread.h"
#include "DSP/Time/TimeControl.h"
#include "FileSwitch/FileSwitchManager.h"
#include "Identity/IdentityHandlers.h"
#include "Identity/TaManager.h"
#include "NoiseLocController/NoiseLocController.h"
#include "PavoCoreController/PavoCoreController.h"
#include "AsciiRemoteCtrl/AsciiRemoteController.h"
#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "LumexLiveDataController/LumexLiveDataController.h"
#include "WeatherSensorController/WeatherSensorController.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/Remote/RemoteServiceHandlers.h"
#include "Core/Resume/LegacyParamManager.h"
#include "Core/Resume/ResumeHandlers.h"
#include "RemoteStreamController/RemoteStreamController.h"
#include "recording/FirmwareVersion.h"
#include "recording/ProjectsFolderName.h"
#include "recording/RecordingWriters.h"
#include "recording/ResultFileTriggers.h"
#include "recording/AcousticsRecordingServices.h"
#include "recording/AccessoryExplorer/ThreadAccessoryExplorer.h"
#include "VoiceNoteRecorder/ThrdVoiceNoteRecorder.h"
#include "Core/Recording/AudioFileSetupHandlers.h"
#include "recording/ThrdRecording.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/Recording/SiSeriesStores.h"
#include "Core/Recording/SlmResultDataManager.h"
#include "Soh/CoreStateOfHealth.h"
#include "Soh/ThreadSohAdcData.h"
#include "SwTestComController/SwTestComController.h"
#include "UIController/UIController.h"
#include "hwevent/ThrdHeadphonesJackEvent.h"
#include "Unattended/AutorunRestartTimer.h"
#include "Unattended/DailyMeasManager.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "ValueSets/MeasFunction.h"
#include "pevent/PeriodicEvent.h"
#include "sensor/SensorAdjustmentLock.h"
#include "sensor/SensorHistoryFiles.h"
#include "sensor/SensorItf.h"
#include "sensor/SensorModel.h"
#include "sensor/SensorRestartTimers.h"
#include "sensor/ThreadSensorData.h"
#include "sensor/VmdData.h"
#include "threads/ThreadCommItf.h"
#include "threads/msgtrace/MsgTracing.h"

#include <atomic>
#include <iterator>
#include <memory>

namespace Qor_Engine
{
namespace
{
// Where the signal processing's messages go in this program.
class CProgramDspOutputs final : public CDspOutputs
{
public:
    // Its displays' sockets drop what they cannot take: the block loop never
    // waits for a display.
    void sendToAllClients(CStdMsg& msg) override { Displays().sendToAllClientsOrDrop(msg); }
    void sendToCore(CStdMsg& msg) override { ICommQSCore()->send(msg); }
    void sendToPostProc(CStdMsg& msg) override { ICommQSPostProcedures()->send(msg); }
    void sendToSystemService(CStdMsg& msg) override { ICommQSPavoCoreCtrl()->send(msg); }
    void handOverRT60(CRT60* pRT60) override;
};
CThreadPostProcedures& threadPostProcedures();
CNoiseLocController& noiseLocatorController();
}  // namespace

void CProgramDspOutputs::handOverRT60(CRT60* pRT60)
{
    threadPostProcedures().SetRT60(pRT60);
}

CDspOutputs& DspOutputs()
{
    static CProgramDspOutputs s_Outputs;
    return s_Outputs;
}

namespace
{
// The stages of one engine, on its filter bank: reverberation-time front end,
// speech intelligibility, K-set measurement, microphone calibration and the
// noise-locator link.
class CProgramLevelChain final : public CLevelChainStages
{
public:
    CProgramLevelChain(CCom_Spectrum& bank, EThreadXID eSender)
        : m_RT60Spectrum(eSender, bank), m_Stipa(bank, eSender), m_KSet(eSender),
          m_NoiseLocator(eSender, NoiseLocatorHandOverQueue())
    {
    }
    CRT60SpectrumItf& RT60Spectrum() override { return m_RT60Spectrum; }
    CStipaSlmItf& Stipa() override { return m_Stipa; }
    CKSetItf& KSet() override { return m_KSet; }
    CMicCalibrationItf& MicCalibration() override { return m_MicCalibration; }
    CNoiseLocatorSyncItf& NoiseLocator() override { return m_NoiseLocator; }

private:
    CRT60_Spectrum m_RT60Spectrum;
    CSTIPASLM m_Stipa;
    CSL_KSet m_KSet;
    CMicCalibration m_MicCalibration;
    CDSPSyncNoiseLocator m_NoiseLocator;
};
}  // namespace

std::unique_ptr<CLevelChainStages> makeLevelChainStages(CCom_Spectrum& bank, EThreadXID eSender)
{
    return std::make_unique<CProgramLevelChain>(bank, eSender);
}

// What the level meter's DSP handlers reach of the other DSP features.
namespace
{
class CProgramSlmHandlerNeighbours final : public CSlmHandlerNeighbours
{
public:
    void SetMicCalibrationCoreEvent(uint32_t u32Event) override
    {
        DSPMicCalState.SetCoreEvent(static_cast<COnCoreSensorCalstatEvent::Enum>(u32Event));
    }
    bool IsM8Ready() const override { return M8FunctionControl.IsReady(); }
    void M8Pin2Set(uint32_t u32Value) override
    {
        M8FunctionControl.M8Pin2Set(static_cast<CM8DigiIoPin2::Enum>(u32Value));
    }
    void ForwardToM8OneWire(const CStdMsg& msg) override
    {
        CStdMsg copy;
        if (copy.copy(msg))
            ICommQSM8OneWire()->send(copy);
    }
    void M8Pin4Set(uint32_t u32Function) override
    {
        M8FunctionControl.M8Pin4Set(static_cast<CM8Pin4::Enum>(u32Function));
    }
    void SetAudioRecWrittenAck(uint32_t u32Value) override { RecordingAudioCtrl.SetRecDataWrittenAck(u32Value); }
    void SetPreRecBufferMs(uint32_t u32Ms) override { RecordingAudioCtrl.SetRecAudioCircularBufferLength(u32Ms); }
    void SensitivityChanged(float f32OutputScale) override { AudioOutParam.updateLineGain(f32OutputScale); }
    bool GetSensorRangeModel(uint32_t u32ModelNumber, SSensorRangeModel& model) override
    {
        model = CQorModelData::rangeModel(u32ModelNumber);
        return true;
    }
};
}  // namespace

CSlmHandlerNeighbours& ProgramSlmHandlerNeighbours()
{
    static CProgramSlmHandlerNeighbours s_Neighbours;
    return s_Neighbours;
}

CRT60RunStateItf& RT60RunState()
{
    return DspRT60RunState;
}

CRecordingAudioItf& RecordingAudio()
{
    return RecordingAudioCtrl;
}

// The audio recording's view of the program, and the run-state control's
// view of the audio recording and the audio clock.
namespace
{
class CProgramRecordingAudioLinks final : public CRecordingAudioLinks
{
public:
    SSlmRunState slmRunState() override { return {DSPSLMRunState.getState(), DSPSLMRunState.getStateAtEntry()}; }
    SRT60RunState rt60RunState() override
    {
        return {DspRT60RunState.GetState(), DspRT60RunState.GetStateAtEntry()};
    }
    bool takeMarkerStart() override { return EvtMarker.TakeStartIndication(); }
    bool takeMarkerStop() override { return EvtMarker.TakeStopIndication(); }
    uint32_t audioSplitIntervalSeconds() override { return AudioFileSplitSetup.getIntervalSeconds(); }
    hheapobj_t allocPayload(unsigned u32Size, int* piErr) override { return hheapobj_t::alloc(u32Size, piErr); }
    int sendToCore(CStdMsg& msg) override { return ICommQSCore()->send(msg); }
};

class CProgramRunStateNeighbours final : public CRunStateNeighbours
{
public:
    bool isSpeechIntelligibility() override { return SLMParam.m_eMeasFunction == CMeasFunction::STIPA; }
    CRecordingAudioMode::Enum getRecordingAudioMode() override { return SLMParam.m_eRecordingAudioMode; }
    void markAudioRecordingSplit() override { RecordingAudioCtrl.MarkSplit(); }
    bool isEventAudioRecordingFinished() override { return SLMParam.m_bEventAudioRecordingFinished; }
    void resetMarkerAndTopLineStatistics() override { CMarkerAndTopLineStatReset::ResetObjects(); }
    bool isAudioClockSyncEnabled() override { return AudioSyncRegulation.IsEnabled(); }
    void restartAudioClockSyncCalibration() override { AudioSyncRegulation.RestartCalibration(); }
    void enableAudioClockSync(bool bEnable) override { AudioSyncRegulation.Enable(bEnable); }
};
}  // namespace

CMsgQueue* NoiseLocatorHandOverQueue()
{
    return &noiseLocatorController().handOverQueue();
}

namespace
{
// Where the post-processing's messages go in this program.
class CProgramPostProcOutputs final : public CPostProcOutputs
{
public:
    void sendToCore(CStdMsg& msg) override { ICommQSCore()->send(msg); }
    void sendToDsp(CStdMsg& msg) override { ICommQSDsp()->send(msg); }
    void sendToAllClients(CStdMsg& msg) override { Displays().sendToAllClients(msg); }
};
std::atomic<CPostProcOutputs*> g_pPostProcOutputs{nullptr};
}  // namespace

CPostProcOutputs& PostProcOutputs()
{
    static CProgramPostProcOutputs s_Outputs;
    CPostProcOutputs* pOutputs = g_pPostProcOutputs.load(std::memory_order_acquire);
    return pOutputs != nullptr ? *pOutputs : s_Outputs;
}
void setPostProcOutputs(CPostProcOutputs* pOutputs)
{
    g_pPostProcOutputs.store(pOutputs, std::memory_order_release);
}

// The calculation server's settings, read by the post-processing from the
// core's parameter memory (aligned words, written only by the core).
namespace
{
class CProgramDotNetSvrSettings final : public CDotNetSvrSettingsItf
{
public:
    uint32_t readWord(CParams::Enum eId) override
    {
        return ParamData.getValue(eId);
    }
};
std::atomic<CDotNetSvrSettingsItf*> g_pDotNetSvrSettings{nullptr};
}  // namespace

CDotNetSvrSettingsItf& DotNetSvrSettings()
{
    static CProgramDotNetSvrSettings s_Settings;
    CDotNetSvrSettingsItf* pSettings = g_pDotNetSvrSettings.load(std::memory_order_acquire);
    return pSettings != nullptr ? *pSettings : s_Settings;
}
void setDotNetSvrSettings(CDotNetSvrSettingsItf* pSettings)
{
    g_pDotNetSvrSettings.store(pSettings, std::memory_order_release);
}

namespace
{
// The program's threads and controllers, each built at its first use.
CSwTestComController& stcController()
{
    static CSwTestComController s;
    return s;
}
CAsciiRemoteController& arcController()
{
    static CAsciiRemoteController s;
    return s;
}
CWeatherSensorController& weatherSensorController()
{
    static CWeatherSensorController s;
    return s;
}
CRemoteStreamController& remoteStreamController()
{
    static CRemoteStreamController s;
    return s;
}
CKoltCoreSocketCtrl& remoteCoreController()
{
    static CKoltCoreSocketCtrl s;
    return s;
}
CLumexLiveDataController& lumexLiveDataController()
{
    static CLumexLiveDataController s;
    return s;
}
CNoiseLocController& noiseLocatorController()
{
    static CNoiseLocController s;
    return s;
}
CDotNetSvrController& calcServerController()
{
    static CDotNetSvrController s;
    return s;
}
CThreadPostProcedures& threadPostProcedures()
{
    static CThreadPostProcedures s(calcServerController());
    return s;
}
CThrdVoiceNoteRecorder& threadVoiceNoteRecorder()
{
    // Notes wait while a measurement runs.
    static_assert(CRecordingVoiceMicCtrl::RUN_STATE_STOPPED == CDspRunStateCtrl::STOPPED);
    static CThrdVoiceNoteRecorder s({[] { return ICommQSCore(); }, &DSPSLMRunState.publishedStateWord()});
    return s;
}
CThreadAccessoryExplorer& threadAccessoryExplorer()
{
    static CThreadAccessoryExplorer s({[] { return ICommQSCore(); }, [] { return PeriodicEventThread(); },
                                       [] { return ICommQSM8OneWire(); }});
    return s;
}
CThrdRecording& threadRecording()
{
    static CThrdRecording s(RecordingNeighbours());
    static const bool bAttached = (RecordingFileServices().setRecordingThread(&s), true);
    (void)bAttached;
    return s;
}
CThreadSohAdcData& threadSohAdcData()
{
    static CThreadSohAdcData s(PeriodicEventThread());
    return s;
}
ThrdHeadphonesJackEvent& threadHeadphonesJackEvent()
{
    static ThrdHeadphonesJackEvent s(ICommQSDsp(), &MTX_WaitForAlsa);
    return s;
}
CThrdDSPWorker& threadDspWorker()
{
    static CThrdDSPWorker s;
    return s;
}
// The M8 adapter's answers to a display go to that display.
class CProgramM8Outputs final : public CM8OneWireOutputs
{
public:
    void sendToDisplays(CStdMsg& msg) override { Displays().sendToClient(msg); }
};
CM8OneWire& threadM8OneWire()
{
    static CProgramM8Outputs s_Outputs;
    static CM8OneWire s(&s_Outputs, &OneWireSetupSync::waitForInitComplete);
    return s;
}
SensorItf& sensorItf()
{
    static SensorItf s({PeriodicEventThread(), &SensorHistoryFiles});
    return s;
}
}  // namespace

// Controllers.
CUIController* UICtrl()
{
    static CUIController uiController;
    return &uiController;
}
namespace
{
std::atomic<CDisplays*> g_pDisplays{nullptr};
}  // namespace
CDisplays& Displays()
{
    CDisplays* pDisplays = g_pDisplays.load(std::memory_order_acquire);
    return pDisplays != nullptr ? *pDisplays : *UICtrl();
}
void setDisplays(CDisplays* pDisplays)
{
    g_pDisplays.store(pDisplays, std::memory_order_release);
}
CThreadCtrlBase* STCCtrl()
{
    return &stcController();
}
CThreadCtrlBase* ARCCtrl()
{
    return &arcController();
}
CPavoCoreController* PavoCoreCtrl()
{
    static CPavoCoreController PavoCoreContoller;
    return &PavoCoreContoller;
}
CThreadCtrlBase* WSCoreCtrl()
{
    return &weatherSensorController();
}
CThreadCtrlBase* RemoteStreamCtrl()
{
    return &remoteStreamController();
}
CThreadCtrlBase* RemoteCoreCtrl()
{
    return &remoteCoreController();
}
CThreadCtrlBase* LumexLiveDataCtrl()
{
    return &lumexLiveDataController();
}
CThreadCtrlBase* NoiseLocCtrl()
{
    return &noiseLocatorController();
}

// Threads.
CThrdSignalProc* SignalProcessThread()
{
    static CThrdSignalProc threadSigProc({&FileSwitchHandler, &threadM8OneWire(), &threadDspWorker()});
    return &threadSigProc;
}
CThreadBase* PostProceduresThread()
{
    return &threadPostProcedures();
}
CThreadBase* VoiceNoteRecorderThread()
{
    return &threadVoiceNoteRecorder();
}
CThrdParamAndStatus* ParamAndStatusThread()
{
    static CThrdParamAndStatus threadParamStat;
    return &threadParamStat;
}
CThreadBase* RecordingThread()
{
    return &threadRecording();
}
CPeriodicEvent* PeriodicEventThread()
{
    static CPeriodicEvent threadPeriodicEvent(PEVENT, MFCORE);
    return &threadPeriodicEvent;
}
namespace
{
CPeriodicEvent* g_pCoreTimers = nullptr;
}  // namespace
CPeriodicEvent* coreTimers()
{
    return g_pCoreTimers != nullptr ? g_pCoreTimers : PeriodicEventThread();
}
void setCoreTimers(CPeriodicEvent* pTimers)
{
    g_pCoreTimers = pTimers;
}
CThreadBase* SohAdcDataThread()
{
    return &threadSohAdcData();
}
CThreadBase* HeadphonesJackEventThread()
{
    return &threadHeadphonesJackEvent();
}
CThreadCtrlBase* SensorInterface()
{
    return &sensorItf();
}
// Receivers by thread id.
CThreadCommBase* ICommQSCore() { return ParamAndStatusThread(); }
CThreadCommBase* ICommQSDsp() { return SignalProcessThread(); }
CThreadCommBase* ICommQSVoiceNoteRec() { return &threadVoiceNoteRecorder(); }
CThreadCommBase* ICommQSRecording() { return &threadRecording(); }
CThreadCommBase* ICommQSLocalUICtrl() { return UICtrl()->localPair(); }
CThreadCommBase* ICommQSRemoteUICtrl() { return UICtrl()->remotePair(); }
CThreadCommBase* ICommQSSensorData() { return sensorItf().sensorDataThread(); }
CThreadCommBase* ICommQSPeriodicEvent() { return PeriodicEventThread(); }
CThreadCommBase* ICommQSSTCCtrl() { return stcController().pair(); }
CThreadCommBase* ICommQSARCtrl() { return arcController().dataPair(); }
CThreadCommBase* ICommQSARCtlCtrl() { return arcController().controlPair(); }
CThreadCommBase* ICommQSPavoCoreCtrl() { return PavoCoreCtrl()->pair(); }
CThreadCommBase* ICommQSWeatherSensorCtrl() { return weatherSensorController().pair(); }
CThreadCommBase* ICommQSKoltConfigCtrl() { return arcController().configPair(); }
CThreadCommBase* ICommQSPostProcedures() { return &threadPostProcedures(); }
CThreadCommBase* ICommRemStreamCtrl() { return remoteStreamController().pair(); }
CThreadCommBase* ICommKoltCoreCtrl() { return remoteCoreController().socket(); }
CThreadCommBase* ICommQSSohAdcData() { return &threadSohAdcData(); }
CThreadCommBase* ICommQSLiveDataCtrl() { return lumexLiveDataController().pair(); }
CThreadCommBase* ICommQSNoiseLocCtrl() { return noiseLocatorController().pair(); }
CThreadCommBase* ICommQSM8OneWire() { return &threadM8OneWire(); }
CThreadCommBase* ICommQSAccessoryExpl() { return &threadAccessoryExplorer(); }
CThreadCommBase* ICommQSDspWorker() { return &threadDspWorker(); }

// The objects behind the interfaces through which the core reaches its
// neighbours.
CSiVisibleSeriesPositionItf& SiVisibleSeriesPosition() { return SiVisibleSeriesPositionObj; }
CRecordingFolderStructureItf& AsciiRemRecordingFolderStructureHandler()
{
    return AsciiRemRecordingFolderStructureHandlerObj;
}
CSohStreamDataTickItf& SohStreamDataTickHandler() { return SohStreamDataTickHandlerObj; }
CBackupExportItf& BackupExportHandler() { return BackupExportHandlerObj; }
CConfigurationLoadStatusItf& ConfigurationLoadStatus() { return ConfigurationLoadStatusObj; }
CAsciiRemConfigLoadStartItf& AsciiRemConfigLoadStartHandler() { return AsciiRemConfigLoadStartHandlerObj; }
CAsciiRemConfigLoadFinishedItf& AsciiRemConfigLoadFinishedHandler() { return AsciiRemConfigLoadFinishedHandlerObj; }
CConfigLimitDataManagerItf& ConfigLimitDataManager() { return ConfigLimitDataManagerObject; }
// Reached while the parameter memory is built: the object is constant-initialised.
CLegacyParamManagerItf& LegacyParamManager() { return LegacyParamManagerObj; }
CTaManagerItf& TaManager() { return TaManagerObj; }
CPhantomPowerItf& PhantomPower() { return PhantomPowerCtrl; }
CSensorCicItf& SensorCic() { return SensorCicLink; }
CSensorRestartTimersItf& SensorRestartTimers()
{
    static CSensorRestartTimers s_Timers(DailyMeasManager(), AutorunRestartTimer());
    return s_Timers;
}
CSensorAdjustmentLockItf& SensorAdjustmentLock() { return CemRestrictionsHandler; }
namespace
{
// The core's file switches are the program's file-switch manager's.
class CProgramFileSwitches final : public CFileSwitchesItf
{
public:
    bool isOn(uint32_t u32Bit) const override
    {
        return u32Bit < CFileSwitchManager::FS_N &&
               FileSwitchManager.isOn(static_cast<CFileSwitchManager::EFileSwitch>(u32Bit));
    }
};
}  // namespace
CFileSwitchesItf& FileSwitches()
{
    static CProgramFileSwitches s_Switches;
    return s_Switches;
}
CResultDataManagerItf& ResultDataManager() { return ResultDataManagerObj; }
CSeriesResultDataManagerItf& SlmResultDataManager() { return SlmResultDataManagerObj; }
CSeriesResultDataManagerItf& Rt60ResultDataManager() { return Rt60ResultDataManagerObj; }
CSiAverageManagerItf& SiAverageManager() { return SiAverageManagerObj; }
CAudioClockTimeShiftItf& AudioClockTimeShiftForSetup() { return AudioClockTimeShiftHandler; }
CSiSeriesPositionsItf& SiSeriesPositions() { return SiSeriesPositionsObj; }
CSiSeriesStoresItf& SiSeriesStores() { return SiSeriesStoresObj; }
CStipaResultDataManagerItf& StipaResultDataManager() { return StipaResultDataManagerObj; }
CStipaRecordingManagerItf& StipaRecordingManager() { return StipaRecordingManagerObj; }
CMeasSeriesButtonEventItf& MeasSeriesButtonEventHandler() { return MeasSeriesButtonEventHandlerObj; }
CSaveButtonStatusItf& SaveButtonStatus() { return SaveButtonStatusObj; }
CSavePathItf& SavePath() { return SavePathObj; }
CTopMenuSelectItf& TopMenuSelectHandler() { return TopMenuSelectHandlerObj; }
CSaveDialogItf& SaveDialog() { return SaveDialogObj; }
CRecordingManagerItf& RecordingManager() { return RecordingManagerObj; }
CStorageSelectorItf& StorageSelector() { return StorageSelectorObj; }
CDailyMeasManagerItf& DailyMeasManager() { return DailyMeasManagerObj; }
CUserInteractionWatchDogItf& UserInteractionWatchDogState() { return UserInteractionWatchDog; }
CAutorunRestartTimerItf& AutorunRestartTimer() { return AutorunRestartTimerObj; }
CSlmAutoRunItf& SlmAutoRunHandler() { return SlmAutoRunHandlerObj; }
CAutorunFailIndicatorItf& AutorunFailIndicator() { return AutoRunFailIndicator; }
CCicAutoMeasOnItf& CicAutoMeasOnHandler() { return CicAutoMeasOnHandlerObj; }
CCicMeasControlItf& CicMeasControl() { return CicMeasControlObj; }
CCicSchedulerItf& CicScheduler() { return CicSchedulerObj; }
CPushLockStateItf& PushLockState() { return PushLockStateObj; }
CMeasSeriesFolderIdxItf& MeasSeriesFolderIdx() { return MeasSeriesFolderIdxObj; }
CSplitTimeUiViewItf& SplitTimeUiViewHandler() { return SplitTimeUiViewHandlerObj; }
CAudioFileSetupItf& AudioFileSetupHandler() { return AudioFileSetupHandlerObj; }
CM8DigitalIoItf& M8DigitalIoHandler() { return M8DigiIoHandler; }
CResumeMeasurementItf& ResumeMeasurementHandler() { return ResumeMeasurementHandlerObj; }
CConfigLoadStateItf& ConfigLoadStateHandler() { return ConfigLoadStateHandlerObj; }
CPartitionBtnPressedItf& PartitionBtnPressedHandler() { return PartitionBtnPressedHandlerObj; }
CSiToggleLiveValuesVisibilityItf& SiToggleLiveValuesVisibilityHandler()
{
    return SiToggleLiveValuesVisibilityHandlerObj;
}
CStipaAveragingItf& StipaAveragingHandler() { return StipaMeasAvrgActiveHandler; }
CResultDataManagerBase* functionResultDataManager(CMeasFunction::Enum eFunction)
{
    switch (eFunction)
    {
    case CMeasFunction::SLM:
        return &SlmResultDataManagerObj;
    case CMeasFunction::REVERBERATION_TIME:
        return &Rt60ResultDataManagerObj;
    case CMeasFunction::STIPA:
        return &StipaResultDataManagerObj;
    default:
        return nullptr;
    }
}
namespace
{
// A loaded measurement's times go to the handlers that show them.
class CLoadedMeasurementTimeHandlers final : public CLoadedMeasurementTimeItf
{
public:
    void setLoadedStartTime(int64_t i64Ms) override { MeasStartTimeStrLoadHandler.setLoadedStartTime(i64Ms); }
    void setLoadedElapsedTime(uint32_t u32Ms) override { TimeSinceStartLoadHandler.setElapsedMs(u32Ms); }
};
}  // namespace
CLoadedMeasurementTimeItf& LoadedMeasurementTime()
{
    static CLoadedMeasurementTimeHandlers s_Times;
    return s_Times;
}

void buildStaticObjects()
{
    // Before any thread starts: the data model's views of the result stores.
    static constexpr CMeasFunction::TableNameLists kapSeries = {
        &TbnZelmsFileSlm, &TbnZelSiFile, &TbnZelmsFileRt60, &TbnZelmsFileStipa, &TbnZelmsFileNoiseCurves,
    };
    static constexpr CMeasFunction::TableNameLists kapLoad = {
        &TbnZelFileSlm, &TbnZelSiFile, &TbnZelFileRt60, &TbnZelFileStipa, &TbnZelFileNoiseCurves,
    };
    CMeasFunction::setResultTableNames(kapSeries, kapLoad);
    RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, &SlmRecordingManager);
    RecordingManagerObj.setFunctionManager(CMeasFunction::REVERBERATION_TIME, &Rt60RecordingManager);
    RecordingManagerObj.setFunctionManager(CMeasFunction::STIPA, &StipaRecordingManagerObj);

    UICtrl();
    STCCtrl();
    ARCCtrl();
    PavoCoreCtrl();
    WSCoreCtrl();
    RemoteStreamCtrl();
    RemoteCoreCtrl();
    LumexLiveDataCtrl();
    NoiseLocCtrl();
    SignalProcessThread();
    PostProceduresThread();
    VoiceNoteRecorderThread();
    ParamAndStatusThread();
    RecordingThread();
    PeriodicEventThread();
    SohAdcDataThread();
    SensorInterface();
    HeadphonesJackEventThread();
    threadM8OneWire();
    threadDspWorker();
    // The main ADC's reads drive the audio clock synchronisation.
    SetAudioClockSyncLink(&AudioSyncRegulation);
    // The signal processing's links to its neighbours. A test process builds
    // these objects at its first use of a queue, maybe after the test has
    // linked fakes of its own: those stay.
    if (&SlmHandlerNeighbours() == &UnconnectedSlmHandlerNeighbours())
        SetSlmHandlerNeighbours(&ProgramSlmHandlerNeighbours());
    static CProgramRecordingAudioLinks s_RecordingAudioLinks;
    if (!IsRecordingAudioLinked())
        SetRecordingAudioLinks(&s_RecordingAudioLinks);
    static CProgramRunStateNeighbours s_RunStateNeighbours;
    if (DSPSLMRunState.getNeighbours() == nullptr)
        DSPSLMRunState.setNeighbours(&s_RunStateNeighbours);
    // A single measurement keeps its result so far on the medium each
    // period: a power loss loses at most that much of its report.
    DSPSLMRunState.setProvisionalPeriodMs(RuntimeEnv::provisionalResultSeconds() * 1000u);
    // The measurement time the control bars show.
    static CTimerValueToCore s_TimerValueToCore;
    if (TimeControl.getMeasTimer().getOutput() == nullptr)
        TimeControl.getMeasTimer().setOutput(&s_TimerValueToCore);
    MsgTracing();
}

namespace
{
constexpr ThreadCommItf::SReceiver kaMeasurementReceivers[] = {
    {MFCORE, &ICommQSCore},
    {DSP, &ICommQSDsp},
    {VOICNOTREC, &ICommQSVoiceNoteRec},
    {REC, &ICommQSRecording},
    {LOCALUI, &ICommQSLocalUICtrl},
    {REMOTEUI, &ICommQSRemoteUICtrl},
    {SENSORDATA, &ICommQSSensorData},
    {PEVENT, &ICommQSPeriodicEvent},
    {SWTEST, &ICommQSSTCCtrl},
    {KOLT, &ICommQSARCtrl},
    {KOLTCTL, &ICommQSARCtlCtrl},
    {PAVOCORE, &ICommQSPavoCoreCtrl},
    {WEATHER, &ICommQSWeatherSensorCtrl},
    {KOLTCONFIG, &ICommQSKoltConfigCtrl},
    {POSTPROC, &ICommQSPostProcedures},
    {REMSTREAM, &ICommRemStreamCtrl},
    {REMCORSOCK, &ICommKoltCoreCtrl},
    {SOHADC, &ICommQSSohAdcData},
    {LIVEDATA, &ICommQSLiveDataCtrl},
    {NOISELOC, &ICommQSNoiseLocCtrl},
    {M8ONEWIRE, &ICommQSM8OneWire},
    {ACCESSEXPL, &ICommQSAccessoryExpl},
    {DSPWORKER, &ICommQSDspWorker},
};
static_assert(std::size(kaMeasurementReceivers) == 23);

constexpr ThreadCommItf::SReceiverList kMeasurementReceiverList = {"ZelNonTA", kaMeasurementReceivers};
}  // namespace

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    // The registry may be built before main's unit has built the objects;
    // they are built in the program's order either way.
    buildStaticObjects();
    return kMeasurementReceiverList;
}
}  // namespace Qor_Engine

// What the recording files call the top projects folder of the medium.
namespace Qor_Engine
{
// The board's serial number names it (a placeholder while the board EEPROM
// is unread).
IProjectsFolderName& ProjectsFolderName()
{
    class CFromBoard final : public IProjectsFolderName
    {
    public:
        bool getString(char* pszBuffer, unsigned size) override
        {
            return CProjectsFolderHandler::getString(pszBuffer, size);
        }
    };
    static CFromBoard s_Name;
    return s_Name;
}

// What the recording thread drives of its writers and services.
CRecordingFileServices& RecordingFileServices()
{
    return static_cast<CRecordingFileServices&>(RecordingNeighbours().services);
}
// The result file and voice note at the end of a reverberation-time report.
CReportEndServicesItf& ReportEndServices()
{
    static CReportEndServices s_Services(static_cast<CWaveFileWriter&>(RecordingNeighbours().waveFile).file());
    return s_Services;
}

SRecordingNeighbours& RecordingNeighbours()
{
    static CSpectrumLogWriter s_Spectrum;
    static CNoiseLocLogWriter s_NoiseLoc;
    static CLogStreamFileWriter s_LogStream;
    static CWeatherFilesWriter s_Weather;
    static CWaveFileWriter s_Wave;
    static CSohRecordingWriter s_Soh;
    static CAcousticsRecordingServices s_Acoustics;
    static CRecordingFileServices s_Services(s_Acoustics, s_LogStream, s_Wave, s_Weather, s_Soh);
    static const bool bExplorer = (s_Services.setAccessoryExplorer(&threadAccessoryExplorer().explorer()), true);
    (void)bExplorer;
    static SRecordingNeighbours s_Neighbours{s_Spectrum, s_NoiseLoc, s_LogStream, s_Weather, s_Wave,
                                             s_Soh,      s_Services, threadAccessoryExplorer()};
    return s_Neighbours;
}

// What the text files print as the firmware version.
// The version the system service reported (the approved one in type
// approval).
IFirmwareVersionText& FirmwareVersionText()
{
    class CFromCore final : public IFirmwareVersionText
    {
    public:
        bool getString(char* pszBuffer, unsigned size) override
        {
            return CFirmwareVersionHandler::getString(pszBuffer, size);
        }
    };
    static CFromCore s_Version;
    return s_Version;
}
}  // namespace Qor_Engine
