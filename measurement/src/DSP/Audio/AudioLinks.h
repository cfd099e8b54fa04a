#pragma once
// What the ALSA wrappers need of units around them, in one place:
// - the audio clock synchronisation, which reads the capture device's time
//   stamps and is told about every block and every overrun of the main ADC;
// - the displays, which are told about every overrun;
// - the kernel-trace markers and overrun trace dumps of the signal
//   processing (active only while the switch "LogAlsaXRuns.txt" is on);
// - the journal for alsa-lib's own error messages, which it would otherwise
//   print to standard error.

struct _snd_pcm;

namespace Qor_Engine
{
class CStdMsg;

class CAudioClockSyncLink
{
public:
    virtual ~CAudioClockSyncLink() = default;
    // The main ADC's PCM handle once it is open; nullptr when it is closed.
    virtual void SetADCHandleToReadTimestamps(_snd_pcm* pHandle) = 0;
    // Once per block of the main ADC that carried no converter fault.
    virtual void Run() = 0;
    // After an overrun of the main ADC (reason 1).
    virtual void Reset(unsigned u32Reason) = 0;
};

// The program's clock synchronisation; nullptr (the default) leaves the
// wrappers without one.
void SetAudioClockSyncLink(CAudioClockSyncLink* pLink);
CAudioClockSyncLink* AudioClockSyncLink();

namespace AudioTrace
{
// One kernel-trace marker line of the signal processing; 0, or -2 when the
// trace marker cannot be opened.
int Marker(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The overrun recorder: switch its trace events on; keep a trace snapshot of
// overrun number i32Count.
int EnableXRun();
int DumpXRun(int i32Count);
}  // namespace AudioTrace

// The display controller's sendToAllClients: the message goes to every
// display (client 0). Any thread; the payload is consumed.
void SendToAllDisplays(CStdMsg& msg);

// Routes alsa-lib's error messages into the journal at DEBUG; once per
// process, before the first ALSA call of the wrappers.
void InstallAlsaErrorHandler();
}  // namespace Qor_Engine
