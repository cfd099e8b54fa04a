// The measurement program's thread and controller objects, and the list of
// receivers of its thread registry (ThreadCommItf).

#include "Core/ThreadAccessors.h"
#include "threads/msgtrace/MsgTracing.h"
#include "Core/ThrdParamAndStatus.h"
#include "DSP/StandIns/SignalProcStandIn.h"
#include "DSP/Thread/SignalProcThread.h"
#include "PavoCoreController/PavoCoreController.h"
#include "StandIns/StandInControllers.h"
#include "UIController/UIController.h"
#include "pevent/PeriodicEvent.h"
#include "threads/ThreadCommItf.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
constexpr int32_t kEventThreadPriority = 3;
}  // namespace

// Controllers.
CUIController* UICtrl()
{
    static CUIController uiController;
    return &uiController;
}
CStandInLinkController* STCCtrl()
{
    static CStandInLinkController stcController(SWTEST);
    return &stcController;
}
CAsciiRemoteControllerStandIn* ARCCtrl()
{
    static CAsciiRemoteControllerStandIn arcController;
    return &arcController;
}
CPavoCoreController* PavoCoreCtrl()
{
    static CPavoCoreController PavoCoreContoller;
    return &PavoCoreContoller;
}
CStandInLinkController* WSCoreCtrl()
{
    static CStandInLinkController weatherSensorController(WEATHER);
    return &weatherSensorController;
}
CStandInLinkController* RemoteStreamCtrl()
{
    static CStandInLinkController remoteStreamController(REMSTREAM);
    return &remoteStreamController;
}
CStandInLinkController* RemoteCoreCtrl()
{
    static CStandInLinkController remoteCoreController(REMCORSOCK);
    return &remoteCoreController;
}
CStandInLinkController* LumexLiveDataCtrl()
{
    static CStandInLinkController lumexLivaDataController(LIVEDATA);
    return &lumexLivaDataController;
}
CNoiseLocControllerStandIn* NoiseLocCtrl()
{
    static CNoiseLocControllerStandIn noiseLocatorController;
    return &noiseLocatorController;
}

// Threads.
CThrdSignalProc* SignalProcessThread()
{
    static CThrdSignalProc threadSigProc;
    return &threadSigProc;
}
CPostProcStandInThread* PostProceduresThread()
{
    static CPostProcStandInThread threadPostProcedures;
    return &threadPostProcedures;
}
CStandInQueueThread* VoiceNoteRecorderThread()
{
    static CStandInQueueThread threadVoiceNoteRecorder(VOICNOTREC);
    return &threadVoiceNoteRecorder;
}
CThrdParamAndStatus* ParamAndStatusThread()
{
    static CThrdParamAndStatus threadParamStat;
    return &threadParamStat;
}
CThrdRecordingStandIn* RecordingThread()
{
    static CThrdRecordingStandIn threadRecording;
    return &threadRecording;
}
CPeriodicEvent* PeriodicEventThread()
{
    static CPeriodicEvent threadPeriodicEvent;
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
CThreadSohAdcDataStandIn* SohAdcDataThread()
{
    static CThreadSohAdcDataStandIn threadSohAdcData;
    return &threadSohAdcData;
}
CStandInEventThread* HeadphonesJackEventThread()
{
    static CStandInEventThread threadHeadphonesJackEvent(HPJEVENT, kEventThreadPriority, CThreadBase::POLICY_RR);
    return &threadHeadphonesJackEvent;
}
CSensorItfStandIn* SensorInterface()
{
    static CSensorItfStandIn sensorItf;
    return &sensorItf;
}
// Receivers by thread id.
CThreadCommBase* ICommQSCore() { return ParamAndStatusThread(); }
CThreadCommBase* ICommQSDsp() { return SignalProcessThread(); }
CThreadCommBase* ICommQSVoiceNoteRec() { return VoiceNoteRecorderThread(); }
CThreadCommBase* ICommQSRecording() { return RecordingThread(); }
CThreadCommBase* ICommQSLocalUICtrl() { return UICtrl()->localPair(); }
CThreadCommBase* ICommQSRemoteUICtrl() { return UICtrl()->remotePair(); }
CThreadCommBase* ICommQSSensorData() { return SensorInterface()->sensorDataThread(); }
CThreadCommBase* ICommQSPeriodicEvent() { return PeriodicEventThread(); }
CThreadCommBase* ICommQSSTCCtrl() { return STCCtrl()->link(); }
CThreadCommBase* ICommQSARCtrl() { return ARCCtrl()->dataPair(); }
CThreadCommBase* ICommQSARCtlCtrl() { return ARCCtrl()->controlPair(); }
CThreadCommBase* ICommQSPavoCoreCtrl() { return PavoCoreCtrl()->pair(); }
CThreadCommBase* ICommQSWeatherSensorCtrl() { return WSCoreCtrl()->link(); }
CThreadCommBase* ICommQSKoltConfigCtrl() { return ARCCtrl()->configPair(); }
CThreadCommBase* ICommQSPostProcedures() { return PostProceduresThread(); }
CThreadCommBase* ICommRemStreamCtrl() { return RemoteStreamCtrl()->link(); }
CThreadCommBase* ICommKoltCoreCtrl() { return RemoteCoreCtrl()->link(); }
CThreadCommBase* ICommQSSohAdcData() { return SohAdcDataThread(); }
CThreadCommBase* ICommQSLiveDataCtrl() { return LumexLiveDataCtrl()->link(); }
CThreadCommBase* ICommQSNoiseLocCtrl() { return NoiseLocCtrl()->link(); }
CThreadCommBase* ICommQSM8OneWire() { return M8OneWireThreadStandIn(); }
CThreadCommBase* ICommQSAccessoryExpl() { return RecordingThread()->accessoryExplorer(); }
CThreadCommBase* ICommQSDspWorker() { return DspWorkerThreadStandIn(); }

void buildStaticObjects()
{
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
