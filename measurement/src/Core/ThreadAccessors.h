#pragma once
// The measurement program's threads and controllers, by name. Other parts of
// the program send by accessor, never through a pointer kept from elsewhere.
//
// Every object is a single global of this program, built before main in a
// fixed order (buildStaticObjects, which main's unit runs during static
// initialisation) and never destroyed before exit. Each accessor builds its
// object on first use, so that a test builds only the threads it uses. Many
// of them are still stand-ins (StandIns/, DSP/StandIns/) until their own
// issues land.

#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CUIController;
class CPavoCoreController;
class CStandInController;
class CStandInLinkController;
class CAsciiRemoteControllerStandIn;
class CNoiseLocControllerStandIn;
class CSensorItfStandIn;
class CStandInQueueThread;
class CPostProcStandInThread;
class CPeriodicEvent;
class CStandInEventThread;
class CThrdSignalProc;
class CThrdRecordingStandIn;
class CThreadSohAdcDataStandIn;
class CThrdParamAndStatus;

// Controllers.
CUIController* UICtrl();
CStandInLinkController* STCCtrl();
CAsciiRemoteControllerStandIn* ARCCtrl();
CPavoCoreController* PavoCoreCtrl();
CStandInLinkController* WSCoreCtrl();
CStandInLinkController* RemoteStreamCtrl();
CStandInLinkController* RemoteCoreCtrl();
CStandInLinkController* LumexLiveDataCtrl();
CNoiseLocControllerStandIn* NoiseLocCtrl();

// Threads.
CThrdSignalProc* SignalProcessThread();
CPostProcStandInThread* PostProceduresThread();
CStandInQueueThread* VoiceNoteRecorderThread();
CStandInEventThread* HeadphonesJackEventThread();
CThrdParamAndStatus* ParamAndStatusThread();
CThrdRecordingStandIn* RecordingThread();
CPeriodicEvent* PeriodicEventThread();
// The timers of the core's one-shot popup timeouts: the periodic-event
// thread, unless a test hands in a CPeriodicEvent whose tick() it drives
// (nullptr gives the thread back).
CPeriodicEvent* coreTimers();
void setCoreTimers(CPeriodicEvent* pTimers);
CThreadSohAdcDataStandIn* SohAdcDataThread();
CSensorItfStandIn* SensorInterface();

// The object whose send() delivers to each thread id.
CThreadCommBase* ICommQSCore();               // MFCORE
CThreadCommBase* ICommQSDsp();                // DSP
CThreadCommBase* ICommQSVoiceNoteRec();       // VOICNOTREC
CThreadCommBase* ICommQSRecording();          // REC
CThreadCommBase* ICommQSLocalUICtrl();        // LOCALUI
CThreadCommBase* ICommQSRemoteUICtrl();       // REMOTEUI
CThreadCommBase* ICommQSSensorData();         // SENSORDATA
CThreadCommBase* ICommQSPeriodicEvent();      // PEVENT
CThreadCommBase* ICommQSSTCCtrl();            // SWTEST
CThreadCommBase* ICommQSARCtrl();             // KOLT
CThreadCommBase* ICommQSARCtlCtrl();          // KOLTCTL
CThreadCommBase* ICommQSPavoCoreCtrl();       // PAVOCORE
CThreadCommBase* ICommQSWeatherSensorCtrl();  // WEATHER
CThreadCommBase* ICommQSKoltConfigCtrl();     // KOLTCONFIG
CThreadCommBase* ICommQSPostProcedures();     // POSTPROC
CThreadCommBase* ICommRemStreamCtrl();        // REMSTREAM
CThreadCommBase* ICommKoltCoreCtrl();         // REMCORSOCK
CThreadCommBase* ICommQSSohAdcData();         // SOHADC
CThreadCommBase* ICommQSLiveDataCtrl();       // LIVEDATA
CThreadCommBase* ICommQSNoiseLocCtrl();       // NOISELOC
CThreadCommBase* ICommQSM8OneWire();          // M8ONEWIRE
CThreadCommBase* ICommQSAccessoryExpl();      // ACCESSEXPL
CThreadCommBase* ICommQSDspWorker();          // DSPWORKER

// Builds every thread and controller object in the program's order:
// uiController, stcController, arcController, PavoCoreContoller,
// weatherSensorController, remoteStreamController, remoteCoreController,
// lumexLivaDataController, noiseLocatorController, threadSigProc,
// threadPostProcedures, threadVoiceNoteRecorder, threadParamStat,
// threadRecording, threadPeriodicEvent, threadSohAdcData; then the objects of
// the owning units (sensor interface, headphone-jack events, M8 one-wire,
// DSP worker, message tracing).
void buildStaticObjects();
}  // namespace Qor_Engine
