#pragma once
// How the units of Kolt find each other's threads. Each accessor returns a
// global object of the program (or the part of it that accepts send); the
// objects live for the whole run and never move. Defined once per executable:
// by the program's main unit, and by the test program for the tests.

#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CAppClientSocketCtrl;
class CConfigSocketsStandIn;

CAppClientSocketCtrl* appclisock();         // data and control sockets to ZelNonTA, control worker
CThreadCommBase* ICommQSMfCore();           // the remote-core socket: sends to ZelNonTA's remote-core path
CThreadCommBase* ICommQSRemCore();          // REMOTECORE
CThreadCommBase* ICommQSWeather();          // WEATHER
CThreadCommBase* ICommQSStreamCore();       // STREAMCORE
CThreadCommBase* ICommQSRecording();        // the recording-stream socket to ZelNonTA
CThreadCommBase* ICommQSRemDataStream();    // BSTREAM1, TCP 51310
CThreadCommBase* ICommQSRemAudioStream();   // BSTREAM2, TCP 51311
CThreadCommBase* ICommQSRemTextStream();    // TSTREAM1, TCP 51312
CThreadCommBase* ICommQSRem2ndTextStream(); // TSTREAM2, TCP 51313
CConfigSocketsStandIn* configSockets();     // the configuration sockets to ZelNonTA and PavoCore
}  // namespace Qor_Engine
