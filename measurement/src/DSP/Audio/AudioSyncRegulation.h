#pragma once
// Keeps the audio clock with the system clock while a measurement runs:
// every 2000 blocks (20 s) it compares the audio time that the capture
// device reports with the system time, steers the converter's master clock
// ("name='MCLK Tune'") with a proportional-integral regulator, and asks the
// core to restart the measurement when the drift since its start exceeds
// 1.1 s.
//
// Runs in the capture read of the main ADC, in the signal-processing thread.
// The PCM status read is the one seam to the device; tests feed it.

#include "DSP/Audio/AudioLinks.h"
#include "DSP/SLM/LevelBlocks.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>

struct _snd_pcm_status;

namespace Qor_Engine
{
class CAudioSyncRegulation : public CAudioClockSyncLink, public CNSamples
{
public:
    enum eResetOn : unsigned
    {
        RESET_ON_STARTUP = 0,
        RESET_ON_OVERRUN = 1,
    };
    static constexpr uint32_t BLOCKS_PER_STEP = 2000;
    static constexpr double MAX_TIME_SHIFT_NS = 1.1e9;
    static constexpr double REGULATOR_GAIN = -200100.0;
    static constexpr int32_t TUNING_MID = 2048;
    static constexpr int32_t TUNING_MAX = 4095;
    static constexpr const char* m_pszLogFile = "/var/log/AudioClkTimeStamps.log";

    // Where its restart request goes; the program's core by default.
    using FnSend = void (*)(CStdMsg& msg);

    CAudioSyncRegulation();
    ~CAudioSyncRegulation() override;

    // CAudioClockSyncLink
    void SetADCHandleToReadTimestamps(_snd_pcm* pPcm) override;
    void Run() override;
    void Reset(unsigned u32Reason) override;

    // The measurement's run-state control.
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool bEnable) { m_bEnabled = bEnable; }
    // The next block calibrates, the 2000 blocks count from there.
    void RestartCalibration();

    void ActivateDebugging();
    void OpenLogFile();
    void CloseLogFile();

    // The steps of Run.
    // 0 or the status read's result; the time stamps are taken on success.
    virtual int GetHRAudioAlsaTimeToSystemTimeParams();
    // Audio clock minus system clock since the stream started, in ns; false
    // when the time stamps could not be read or carry no audio time.
    bool CalcAudioClkToSystemTimeError(long long* pi64AudioTimeNs, long long* pi64ErrorNs);
    // The reference of the measurement; false when no reading was had.
    bool MeasStartCal();
    int32_t RegulationControl(float f32TimeShiftSeconds);
    void ReStartMeasurement();
    void DebugFileAndConsoleLog(float f32AudioSeconds);

    void SetSend(FnSend pfnSend) { m_pfnSend = pfnSend; }
    int32_t GetTuningValue() const { return m_i32TuningValue; }
    float GetTimeShiftNs() const { return m_f32TimeShiftNs; }
    long long GetReferenceErrorNs() const { return m_i64ReferenceErrorNs; }
    bool IsCalibrationPending() const { return m_bCalibrate; }

protected:
    // What a status read took; a test's seam sets them.
    timespec m_TriggerTs{};
    timespec m_SystemTs{};
    timespec m_AudioTs{};
    bool m_bReadTrigger = true;
    uint64_t m_u64StatusReads = 0;

private:
    double regulate(double x);

    _snd_pcm* m_pPcm = nullptr;
    _snd_pcm_status* m_pStatus = nullptr;
    long long m_i64ReferenceErrorNs = 0;
    float m_f32AudioSecondsAtStart = 0.0f;
    float m_f32TimeShiftNs = 0.0f;
    int32_t m_i32TuningValue = TUNING_MID;
    uint32_t m_u32BlockCounter = 0;
    bool m_bEnabled = false;
    bool m_bCalibrate = false;
    bool m_bDebug = false;
    bool m_bReadFailing = false;  // repeats of a failed reading log at DEBUG
    std::FILE* m_pLog = nullptr;
    double m_f64IntervalNs = 0.0;
    double m_af64State[2] = {0.0, 0.0};  // w[n-1], w[n-2]
    std::mutex m_Access;
    FnSend m_pfnSend = nullptr;
};
extern CAudioSyncRegulation AudioSyncRegulation;
}  // namespace Qor_Engine
