#pragma once
// The measurement program's send interfaces: each accessor returns the object
// whose send() delivers to one thread id (a queue thread or a socket pair to
// another program). The objects live for the whole run and never move.

#include "threads/ThreadBase.h"

namespace Qor_Engine
{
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
}  // namespace Qor_Engine
