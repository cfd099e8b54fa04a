// Where the measurement program is wired together: its thread and controller
// objects, the list of receivers of its thread registry (ThreadCommItf), the
// outputs of its signal processing, the stages of its level computation, and
// the object behind each neighbour of the core -- the real one, or its
// stand-in while it is not built. This is the one file of the program that
// names a stand-in.

#include "Core/Recording/ResultFileTableNames.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/SlmSettings/LimitSettings.h"
#include "Core/SystemService/FileSwitchHandler.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/StandIns/LevelChainStandIns.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/StandIns/SignalProcStandIn.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Thread/SignalProcThread.h"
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
#include "StandIns/CalcServerLinkStandIn.h"
#include "StandIns/CoreCollaboratorStandIns.h"
#include "StandIns/FirmwareVersionStandIn.h"
#include "StandIns/RecordingNeighbourStandIns.h"
#include "recording/ThrdRecording.h"
#include "StandIns/MeasFunctionTimeStandIns.h"
#include "StandIns/ProjectsFolderNameStandIn.h"
#include "StandIns/RecordingAcousticsStandIns.h"
#include "StandIns/RunStatusNeighbourStandIns.h"
#include "StandIns/SensorNeighbourStandIns.h"
#include "StandIns/SiVisibleSeriesPositionStandIn.h"
#include "StandIns/StandInControllers.h"
#include "SwTestComController/SwTestComController.h"
#include "UIController/UIController.h"
#include "ValueSets/MeasFunction.h"
#include "pevent/PeriodicEvent.h"
#include "sensor/SensorAdjustmentLock.h"
#include "sensor/SensorHistoryFiles.h"
#include "sensor/SensorItf.h"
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
constexpr int32_t kEventThreadPriority = 3;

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

// The stages of the level computation, all stand-ins so far.
std::unique_ptr<CLevelChainStages> makeLevelChainStages(CCom_Spectrum& bank, EThreadXID eSender)
{
    return std::make_unique<CLevelChainStandIns>(bank, eSender);
}

CRT60RunStateItf& RT60RunState()
{
    return DspRT60RunState;
}

CRecordingAudioItf& RecordingAudio()
{
    return RecordingAudioCtrl;
}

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

namespace
{
// The objects that stand in for threads and controllers not built yet.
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
CStandInLinkController& remoteStreamController()
{
    static CStandInLinkController s(REMSTREAM);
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
CCalcServerLinkStandIn& calcServerController()
{
    static CCalcServerLinkStandIn s;
    return s;
}
CThreadPostProcedures& threadPostProcedures()
{
    static CThreadPostProcedures s(calcServerController());
    return s;
}
CStandInQueueThread& threadVoiceNoteRecorder()
{
    static CStandInQueueThread s(VOICNOTREC);
    return s;
}
CStandInQueueThread& threadAccessoryExplorer()
{
    static CStandInQueueThread s(ACCESSEXPL);
    return s;
}
CThrdRecording& threadRecording()
{
    static CThrdRecording s(RecordingNeighbours());
    return s;
}
CThreadSohAdcDataStandIn& threadSohAdcData()
{
    static CThreadSohAdcDataStandIn s;
    return s;
}
CStandInEventThread& threadHeadphonesJackEvent()
{
    static CStandInEventThread s(HPJEVENT, kEventThreadPriority, CThreadBase::POLICY_RR);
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
    static CThrdSignalProc threadSigProc({&FileSwitchHandler, M8OneWireThreadStandIn(), DspWorkerThreadStandIn()});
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
CThreadCommBase* ICommRemStreamCtrl() { return remoteStreamController().link(); }
CThreadCommBase* ICommKoltCoreCtrl() { return remoteCoreController().socket(); }
CThreadCommBase* ICommQSSohAdcData() { return &threadSohAdcData(); }
CThreadCommBase* ICommQSLiveDataCtrl() { return lumexLiveDataController().pair(); }
CThreadCommBase* ICommQSNoiseLocCtrl() { return noiseLocatorController().pair(); }
CThreadCommBase* ICommQSM8OneWire() { return M8OneWireThreadStandIn(); }
CThreadCommBase* ICommQSAccessoryExpl() { return &threadAccessoryExplorer(); }
CThreadCommBase* ICommQSDspWorker() { return DspWorkerThreadStandIn(); }

// The neighbours of the core that are not built yet: their stand-ins.
CSiVisibleSeriesPositionItf& SiVisibleSeriesPosition() { return StandIn::SiVisibleSeriesPosition; }
CRecordingFolderStructureItf& AsciiRemRecordingFolderStructureHandler()
{
    return AsciiRemRecordingFolderStructureHandlerObj;
}
CSohStreamDataTickItf& SohStreamDataTickHandler() { return StandIn::SohStreamDataTickHandler; }
CBackupExportItf& BackupExportHandler() { return BackupExportHandlerObj; }
CCoreStateOfHealthItf& CoreStateOfHealth() { return StandIn::CoreStateOfHealth; }
CConfigurationLoadStatusItf& ConfigurationLoadStatus() { return ConfigurationLoadStatusObj; }
CAsciiRemConfigLoadStartItf& AsciiRemConfigLoadStartHandler() { return AsciiRemConfigLoadStartHandlerObj; }
CAsciiRemConfigLoadFinishedItf& AsciiRemConfigLoadFinishedHandler() { return AsciiRemConfigLoadFinishedHandlerObj; }
CConfigLimitDataManagerItf& ConfigLimitDataManager() { return ConfigLimitDataManagerObject; }
// Reached while the parameter memory is built: the object is constant-initialised.
CLegacyParamManagerItf& LegacyParamManager() { return LegacyParamManagerObj; }
CTaManagerItf& TaManager() { return TaManagerObj; }
CPhantomPowerItf& PhantomPower() { return PhantomPowerCtrl; }
CSensorCicItf& SensorCic() { return StandIn::SensorCic; }
CSensorRestartTimersItf& SensorRestartTimers() { return StandIn::SensorRestartTimers; }
CSensorAdjustmentLockItf& SensorAdjustmentLock() { return CemRestrictionsHandler; }
CFileSwitchesItf& FileSwitches() { return StandIn::FileSwitches; }
CResultDataManagerItf& ResultDataManager() { return ResultDataManagerObj; }
CSeriesResultDataManagerItf& SlmResultDataManager() { return StandIn::SlmResultDataManager; }
CSeriesResultDataManagerItf& Rt60ResultDataManager() { return StandIn::Rt60ResultDataManager; }
CSiAverageManagerItf& SiAverageManager() { return StandIn::SiAverageManager; }
CStipaResultDataManagerItf& StipaResultDataManager() { return StandIn::StipaResultDataManager; }
CStipaRecordingManagerItf& StipaRecordingManager() { return StandIn::StipaRecordingManager; }
CMeasSeriesButtonEventItf& MeasSeriesButtonEventHandler() { return StandIn::MeasSeriesButtonEventHandler; }
CSaveButtonStatusItf& SaveButtonStatus() { return StandIn::SaveButtonStatus; }
CSavePathItf& SavePath() { return SavePathObj; }
CTopMenuSelectItf& TopMenuSelectHandler() { return StandIn::TopMenuSelectHandler; }
CSaveDialogItf& SaveDialog() { return StandIn::SaveDialog; }
CRecordingManagerItf& RecordingManager() { return RecordingManagerObj; }
CStorageSelectorItf& StorageSelector() { return StorageSelectorObj; }
CDailyMeasManagerItf& DailyMeasManager() { return StandIn::DailyMeasManager; }
CUserInteractionWatchDogItf& UserInteractionWatchDog() { return StandIn::UserInteractionWatchDog; }
CAutorunRestartTimerItf& AutorunRestartTimer() { return StandIn::AutorunRestartTimer; }
CSlmAutoRunItf& SlmAutoRunHandler() { return SlmAutoRunHandlerObj; }
CAutorunFailIndicatorItf& AutorunFailIndicator() { return StandIn::AutorunFailIndicator; }
CCicAutoMeasOnItf& CicAutoMeasOnHandler() { return StandIn::CicAutoMeasOnHandler; }
CCicMeasControlItf& CicMeasControl() { return StandIn::CicMeasControl; }
CCicSchedulerItf& CicScheduler() { return StandIn::CicScheduler; }
CPushLockStateItf& PushLockState() { return PushLockStateObj; }
CMeasSeriesFolderIdxItf& MeasSeriesFolderIdx() { return MeasSeriesFolderIdxObj; }
CSplitTimeUiViewItf& SplitTimeUiViewHandler() { return StandIn::SplitTimeUiViewHandler; }
CAudioFileSetupItf& AudioFileSetupHandler() { return StandIn::AudioFileSetupHandler; }
CM8DigitalIoItf& M8DigitalIoHandler() { return StandIn::M8DigitalIoHandler; }
CResumeMeasurementItf& ResumeMeasurementHandler() { return ResumeMeasurementHandlerObj; }
CConfigLoadStateItf& ConfigLoadStateHandler() { return ConfigLoadStateHandlerObj; }
CPartitionBtnPressedItf& PartitionBtnPressedHandler() { return StandIn::PartitionBtnPressedHandler; }
CSiToggleLiveValuesVisibilityItf& SiToggleLiveValuesVisibilityHandler()
{
    return StandIn::SiToggleLiveValuesVisibilityHandler;
}
CStipaAveragingItf& StipaAveragingHandler() { return StandIn::StipaAveragingHandler; }
// The result managers of the level meter, reverberation time and STIPA are
// not built yet: their slots keep the default manager.
CResultDataManagerBase* functionResultDataManager(CMeasFunction::Enum) { return nullptr; }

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
    M8OneWireThreadStandIn();
    DspWorkerThreadStandIn();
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
IProjectsFolderName& ProjectsFolderName()
{
    static CProjectsFolderNameStandIn s_Name;
    return s_Name;
}

// What the recording thread drives of the writers not built yet.
SRecordingNeighbours& RecordingNeighbours()
{
    static CSpectrumLogStandIn s_Spectrum;
    static CNoiseLocLogStandIn s_NoiseLoc;
    static CLogStreamFileStandIn s_LogStream;
    static CWeatherFilesStandIn s_Weather;
    static CWaveFileStandIn s_Wave;
    static CSohRecordingStandIn s_Soh;
    static CRecordingServicesStandIn s_Services;
    static SRecordingNeighbours s_Neighbours{s_Spectrum, s_NoiseLoc, s_LogStream, s_Weather, s_Wave,
                                             s_Soh,      s_Services, threadAccessoryExplorer()};
    return s_Neighbours;
}

// What the text files print as the firmware version.
IFirmwareVersionText& FirmwareVersionText()
{
    static CFirmwareVersionStandIn s_Version;
    return s_Version;
}
}  // namespace Qor_Engine
