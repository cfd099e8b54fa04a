#pragma once
// How the units of Kolt find each other's threads. Each accessor returns a
// global object of the program (or the part of it that accepts send); the
// objects live for the whole run and never move. Defined once per executable:
// by the program's main unit, which chooses the real object or its stand-in,
// and by the test program for the tests. The types named here are the links'
// own (links/), so every folder above them may ask.

#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CAppClientSocketCtrl;
class CConfigSocketsItf;
class CStreamClientItf;

CAppClientSocketCtrl* appclisock();         // data and control sockets to ZelNonTA, control worker
CThreadCommBase* ICommQSMfCore();           // the remote-core socket: sends to ZelNonTA's remote-core path
CThreadCommBase* ICommQSRemCore();          // REMOTECORE
CThreadCommBase* ICommQSWeather();          // WEATHER
CThreadCommBase* ICommQSStreamCore();       // STREAMCORE
CThreadCommBase* ICommQSRecording();        // the recording-stream socket to ZelNonTA
// The stream servers write to their clients; they receive no messages.
CStreamClientItf* ICommQSRemDataStream();    // BSTREAM1, TCP 51310
CStreamClientItf* ICommQSRemAudioStream();   // BSTREAM2, TCP 51311
CStreamClientItf* ICommQSRemTextStream();    // TSTREAM1, TCP 51312
CStreamClientItf* ICommQSRem2ndTextStream(); // TSTREAM2, TCP 51313
CConfigSocketsItf* configSockets();         // the configuration sockets to ZelNonTA and PavoCore
}  // namespace Qor_Engine
