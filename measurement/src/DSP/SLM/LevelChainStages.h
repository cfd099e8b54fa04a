#pragma once
// The stages that the level engine drives between its own, as the engine
// sees them: the reverberation-time and speech-intelligibility front ends on
// its filter bank, the K-set measurement, the microphone calibration, the
// noise-locator link and the logging, report and time-chart lines of one
// engine; and, once for the program, the reverberation-time run-state control
// and the audio recording.
//
// The functions at the end are defined where the program is wired: they
// choose the object behind each interface, the real stage or its stand-in
// while it is not built. Everything here runs on the signal-processing
// thread only.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelBlocks.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "threads/ThreadXID.h"

#include <memory>

namespace Qor_Engine
{
class CCom_Spectrum;
class CMsgQueue;
class CRT60;

class CRT60SpectrumItf
{
public:
    virtual ~CRT60SpectrumItf() = default;
    virtual void run(const float* pf32Z, const float* pf32A, const float* pf32ZWideband, CMeasAttr::SData attr) = 0;
    virtual void SendResultsToUI(CMeasAttr::SData attr) = 0;
    virtual CRT60* getRT60() = 0;
};

class CStipaSlmItf
{
public:
    virtual ~CStipaSlmItf() = default;
    virtual void InitSpectrum() = 0;
    virtual void run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr) = 0;
    virtual void SendStipaResults(CMeasAttr::SData attr) = 0;
    // The progress bar of the ambient-noise step runs this long.
    virtual void SetupAmbientNoiseProgress(float f32Ms) = 0;
};

class CKSetItf
{
public:
    virtual ~CKSetItf() = default;
    virtual void Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr) = 0;
};

class CMicCalibrationItf
{
public:
    virtual ~CMicCalibrationItf() = default;
    virtual void AudioDataFilterAndStore(float* pf32Samples, CMeasAttr::SData attr) = 0;
    virtual void Run() = 0;
};

class CNoiseLocatorSyncItf
{
public:
    virtual ~CNoiseLocatorSyncItf() = default;
    virtual void SendResultsToUI() = 0;
    virtual void RunNL() = 0;
    virtual CSampleBlockInterval& GetPollingInterval() = 0;
    virtual void SetEnabled(bool bEnabled) = 0;
    // The last result record, for the logging lines.
    virtual const CNoiseLocResults::SData& GetResults() const = 0;
};

// The stages of one engine, built with it on its filter bank.
class CLevelChainStages
{
public:
    virtual ~CLevelChainStages() = default;
    virtual CRT60SpectrumItf& RT60Spectrum() = 0;
    virtual CStipaSlmItf& Stipa() = 0;
    virtual CKSetItf& KSet() = 0;
    virtual CMicCalibrationItf& MicCalibration() = 0;
    virtual CNoiseLocatorSyncItf& NoiseLocator() = 0;
};

// The reverberation-time run-state control: core events while the function
// is reverberation time, and one update per block.
class CRT60RunStateItf
{
public:
    virtual ~CRT60RunStateItf() = default;
    virtual void SetCoreEvent(COnCoreRunstatEvent::Enum eEvent) = 0;
    virtual void UpdateState(CMeasAttr::SData attr) = 0;
    virtual bool IsIdle() const = 0;
    virtual void Reset() = 0;
};

// Audio recording of the corrected, unweighted input, once per block.
class CRecordingAudioItf
{
public:
    virtual ~CRecordingAudioItf() = default;
    virtual void Update(const float* pf32Samples, unsigned n) = 0;
};

// Defined where the program is wired.
std::unique_ptr<CLevelChainStages> makeLevelChainStages(CCom_Spectrum& bank, EThreadXID eSender);
CRT60RunStateItf& RT60RunState();
CRecordingAudioItf& RecordingAudio();
// The queue in which the noise-locator link leaves the daemon's results;
// nullptr in a program without it.
CMsgQueue* NoiseLocatorHandOverQueue();
}  // namespace Qor_Engine
