#pragma once
// The measurement program's threads and controllers, by name. Other parts of
// the program send by accessor, never through a pointer kept from elsewhere.
//
// Every object is a single global of this program, built before main in a
// fixed order (buildStaticObjects, which main's unit runs during static
// initialisation) and never destroyed before exit. Each accessor builds its
// object on first use, so that a test builds only the threads it uses. The
// accessors name what the rest of the program may do with each object; which
// object stands behind one -- the real thread or its stand-in -- is chosen in
// StaticThreads.cpp alone.

#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CDisplays;
class CUIController;
class CPavoCoreController;
class CPeriodicEvent;
class CThrdSignalProc;
class CThrdParamAndStatus;

// Controllers.
CUIController* UICtrl();
// What the core and the signal processing send to the displays: the display
// controller, unless a test hands in a capture of its own (nullptr gives the
// controller back).
CDisplays& Displays();
void setDisplays(CDisplays* pDisplays);
CThreadCtrlBase* STCCtrl();
CThreadCtrlBase* ARCCtrl();
CPavoCoreController* PavoCoreCtrl();
CThreadCtrlBase* WSCoreCtrl();
CThreadCtrlBase* RemoteStreamCtrl();
CThreadCtrlBase* RemoteCoreCtrl();
CThreadCtrlBase* LumexLiveDataCtrl();
CThreadCtrlBase* NoiseLocCtrl();

// Threads.
CThrdSignalProc* SignalProcessThread();
CThreadBase* PostProceduresThread();
CThreadBase* VoiceNoteRecorderThread();
CThreadBase* HeadphonesJackEventThread();
CThrdParamAndStatus* ParamAndStatusThread();
CThreadBase* RecordingThread();
CPeriodicEvent* PeriodicEventThread();
// The timers of the core's one-shot popup timeouts: the periodic-event
// thread, unless a test hands in a CPeriodicEvent whose tick() it drives
// (nullptr gives the thread back).
CPeriodicEvent* coreTimers();
void setCoreTimers(CPeriodicEvent* pTimers);
CThreadBase* SohAdcDataThread();
CThreadCtrlBase* SensorInterface();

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
