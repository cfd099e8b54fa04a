#pragma once
// STAND-IN for the stages of the level computation that are not built yet:
// the fractional-octave filter bank and its zoom, the level-meter spectrum,
// the reverberation-time front end with its analyser and run-state control,
// the speech-intelligibility front end, the K-set measurement, the microphone
// calibration, the noise-locator link, the logging, report and chart
// builder, and the audio-recording control. Each has exactly the operations
// the level engine calls, computes nothing and sends nothing, so the engine
// runs its real stages (weightings, corrections, wideband levels, run state,
// back-erase, live data) around them. Per-block operations stay silent; the
// others log at DEBUG that they were called. Replace each by the real class
// and delete it here.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
// The zoom of the spectrum display.
class CZoomX
{
public:
    bool HasPendingChange() const { return m_bPending; }
    void ClearPendingChange() { m_bPending = false; }
    void SendZoomToUI();

private:
    bool m_bPending = false;
};

// The filter bank shared by spectrum, reverberation time and speech
// intelligibility.
class CCom_Spectrum : public CDspSetupSpectrumLink
{
public:
    explicit CCom_Spectrum(EThreadXID eSender);

    void SetSpectrumResolution(CTwelfthSpectrumOctRes::Enum eResolution, bool bInit);
    void SetSpectrumType(CSlmSpectrumFwtw::Enum eType, bool bInit);
    uint32_t GetRemainingSettlingTimeMs() const { return 0; }
    // The live band levels and the time-weighted band state of n bands
    // become undefined.
    void InvalidateLiveBands(unsigned u32Bands);
    void SendCursorToPostProc() override;
    CZoomX& GetZoom() { return m_Zoom; }

    CTwelfthSpectrumOctRes::Enum GetResolution() const { return m_eResolution; }
    CSlmSpectrumFwtw::Enum GetType() const { return m_eType; }

private:
    EThreadXID m_eSender;
    CTwelfthSpectrumOctRes::Enum m_eResolution = CTwelfthSpectrumOctRes::DEFAULT;
    CSlmSpectrumFwtw::Enum m_eType = CSlmSpectrumFwtw::DEFAULT;
    CZoomX m_Zoom;
};

class CSL_Spectrum
{
public:
    explicit CSL_Spectrum(CCom_Spectrum& bank) : m_Bank(bank) {}
    void run(const float* pf32Weighted, CMeasAttr::SData attr);
    void SendResultsToUI(CMeasAttr::SData attr);
    void RemoteDoMeasurementSnapshot(bool bOverload);
    // Clears the record: no band is measured.
    void GetLiveDataSpectrumResults(CLiveSpectrumData::SData& spectrum, bool bBin);
    bool GetLastSnapshotOverload() const { return m_bSnapshotOverload; }

private:
    CCom_Spectrum& m_Bank;
    bool m_bSnapshotOverload = false;
};

// The reverberation-time analyser handed to the post-processing thread.
class CRT60
{
};

class CRT60_Spectrum
{
public:
    explicit CRT60_Spectrum(CCom_Spectrum& bank) : m_Bank(bank) {}
    void run(const float* pf32Z, const float* pf32A, const float* pf32ZWideband, CMeasAttr::SData attr);
    void SendResultsToUI(CMeasAttr::SData attr);
    CRT60* getRT60() { return &m_RT60; }

private:
    CCom_Spectrum& m_Bank;
    CRT60 m_RT60;
};

// The reverberation-time run-state control.
class CDspRT60RunStateCtrl
{
public:
    void SetCoreEvent(COnCoreRunstatEvent::Enum eEvent);
    void UpdateState(CMeasAttr::SData attr);
    bool IsIdle() const { return true; }
    void Reset();
};
extern CDspRT60RunStateCtrl DspRT60RunState;

// The progress bar of a timed measurement step.
class CDSPProgressBar
{
public:
    void Setup(float f32Ms);
    float GetDurationMs() const { return m_f32DurationMs; }

private:
    float m_f32DurationMs = 0.0f;
};

class CSTIPASLM
{
public:
    explicit CSTIPASLM(CCom_Spectrum& bank) : m_Bank(bank) {}
    void InitSpectrum();
    void run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr);
    void SendStipaResults(CMeasAttr::SData attr);
    CDSPProgressBar& GetAmbientNoiseProgress() { return m_AmbientNoiseProgress; }

private:
    CCom_Spectrum& m_Bank;
    CDSPProgressBar m_AmbientNoiseProgress;
};

class CSL_KSet
{
public:
    void Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr);
};

class CMicCalibration
{
public:
    void AudioDataFilterAndStore(float* pf32Samples, CMeasAttr::SData attr);
    void Run();
};

class CDSPSyncNoiseLocator
{
public:
    CDSPSyncNoiseLocator();
    void SendResultsToUI();
    void RunNL();
    CSampleBlockInterval& GetPollingInterval() { return m_PollingInterval; }

private:
    CSampleBlockInterval m_PollingInterval;
};

// Logging lines, report results and the time chart.
class CWbACZReportAndLogging
{
public:
    explicit CWbACZReportAndLogging(EThreadXID eSender);

    void SendXTChartToUIOnUpdateRequest();
    void SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPause,
                       bool bFinal);
    void SendReporting(long long i64CycleStartMs, unsigned u32TimerMs, unsigned u32CycleLengthMs, bool bOverload,
                       CSlmResultReportStatus::Enum eStatus);
    void SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs);
    // 1: the line went out.
    int SendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position);
    void ResetLoggingAndXTChart();
    void ResetXTChart(unsigned u32Graph);
    void SendXTChartToUI(unsigned u32ClientId);
    void SetRecordingWBSignalSelection(unsigned n, const CSlmLevelType::Enum* peTypes);
    CSampleBlockInterval& GetXTChartInterval() { return m_XTChartInterval; }

private:
    EThreadXID m_eSender;
    CSampleBlockInterval m_XTChartInterval;
};

// Audio recording of the corrected, unweighted input.
class CRecordingAudioCtrl
{
public:
    void Update(const float* pf32Samples, unsigned n);
};
extern CRecordingAudioCtrl RecordingAudioCtrl;
}  // namespace Qor_Engine
