/*
 * Turns the difference between the capture stream's audio time and the system time into a setting
 * for the converter clock, and reports a drift that grows too large. Handing in a PCM switches on
 * its time stamps and ends in Reset, which leaves a calibration pending. Run is then called per
 * block: the first successful reading becomes the reference, and later steps pass the shift
 * against it through the regulator to the mixer. The PCM belongs to the caller, who hands in null
 * once it is closed.
 */
#include "DSP/Audio/AudioSyncRegulation.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Time/DspSysTime.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace Qor_Engine
{
CAudioSyncRegulation AudioSyncRegulation;

namespace
{
// The regulator's section (c0 .. c3 as the IIR filters of the ranging name
// them): w = x + c1 w1 + c0 w2, y = w + c3 w1 + c2 w2.
constexpr double kC0 = 0.0;
constexpr double kC1 = 1.0;
constexpr double kC2 = 0.0;
// With these values the section reduces to y = x + 0.0009995 w1, where w1 is the sum of the
// earlier inputs: the input passes with factor 1 and the sum adds about a thousandth of itself.
constexpr double kC3 = -0.999000499750125;

long long nsOf(const timespec& ts)
{
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

std::string nowText()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return CDSPSysTime::GetTimeAndDateStr(now);
}

bool traceMarkersOn()
{
    return FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS);
}

void sendToCore(CStdMsg& msg)
{
    DspOutputs().sendToCore(msg);
}
}  // namespace

CAudioSyncRegulation::CAudioSyncRegulation() : m_pfnSend(&sendToCore) {}

CAudioSyncRegulation::~CAudioSyncRegulation()
{
    if (m_pStatus != nullptr)
        snd_pcm_status_free(m_pStatus);
    CloseLogFile();
}

// Expects a PCM whose hardware parameters are already set, because software parameters cannot be
// installed before. Null withdraws the PCM: later readings then fail with -14 without touching a
// device.
void CAudioSyncRegulation::SetADCHandleToReadTimestamps(_snd_pcm* pPcm)
{
    m_pPcm = pPcm;
    if (pPcm == nullptr)
    {
        if (m_pStatus != nullptr)
            snd_pcm_status_free(m_pStatus);
        m_pStatus = nullptr;
        return;
    }
    snd_pcm_sw_params_t* pSw = nullptr;
    snd_pcm_sw_params_alloca(&pSw);
    snd_pcm_sw_params_current(pPcm, pSw);
    int iErr = snd_pcm_sw_params_set_tstamp_mode(pPcm, pSw, SND_PCM_TSTAMP_ENABLE);
    if (iErr < 0)
    {
        ZEL_LOG(ERROR, "CAudioSyncRegulation: unable to set sw parameter: timestamp mode (%d)", iErr);
        ZEL_ASSERT(false, "0");
        return;
    }
    // Wall-clock stamps are needed because the log prints the stream's start plus its audio time
    // as a date.
    if ((iErr = snd_pcm_sw_params_set_tstamp_type(pPcm, pSw, SND_PCM_TSTAMP_TYPE_GETTIMEOFDAY)) < 0)
    {
        ZEL_LOG(ERROR, "CAudioSyncRegulation: unable to set sw parameter: timestamp type (%d)", iErr);
        ZEL_ASSERT(false, "0");
        return;
    }
    if ((iErr = snd_pcm_sw_params(pPcm, pSw)) < 0)
    {
        ZEL_LOG(ERROR, "CAudioSyncRegulation: unable to set sw parameters (%d)", iErr);
        ZEL_ASSERT(false, "0");
        return;
    }
    if (m_pStatus != nullptr)
        snd_pcm_status_free(m_pStatus);
    m_pStatus = nullptr;
    if (snd_pcm_status_malloc(&m_pStatus) < 0 || m_pStatus == nullptr)
    {
        ZEL_LOG(ERROR, "CAudioSyncRegulation: unable to allocate PCM status (%d)", -12);
        ZEL_ASSERT(false, "0");
        m_pStatus = nullptr;
        return;
    }
    Reset(RESET_ON_STARTUP);
}

// Puts the regulator back to the state of a freshly started stream. Unlike RestartCalibration it
// also asks for a new trigger time, since after an overrun the stream starts again and the old
// start no longer fits its audio time. The last tuning value stays until a later step replaces it.
void CAudioSyncRegulation::Reset(unsigned u32Reason)
{
    m_bReadTrigger = true;
    m_bCalibrate = true;
    m_u32BlockCounter = 0;
    m_u64StatusReads = 0;
    m_i64ReferenceErrorNs = 0;
    m_f32AudioSecondsAtStart = 0.0f;
    m_af64State[0] = m_af64State[1] = 0.0;
    // Nominal length of a step for the ppm figure in the log: with 10 ms blocks, 10 * 1e6 * 2000 =
    // 2e10 ns.
    m_f64IntervalNs = static_cast<double>(m_gPeriodPerBlockMs) * 1e6 * BLOCKS_PER_STEP;
    const char* pszReason = u32Reason == RESET_ON_STARTUP   ? " on Regulator DD AudioIn Startup"
                            : u32Reason == RESET_ON_OVERRUN ? " on Alsa Overrun"
                                                            : " on undefined";
    if (m_pLog != nullptr)
    {
        std::fprintf(m_pLog, "Reset %s : ActDate&Time = %s | Recalibraion of Timeshift at next DD Read \n", pszReason,
                     nowText().c_str());
        std::fflush(m_pLog);
    }
    if (u32Reason == RESET_ON_OVERRUN)
        ZEL_LOG(WARNING,
                "Audio Sync To System Time Regulator: Reset %s. ActDate&Time = %s | Recalibraion of Timeshift at next "
                "DD Read \n",
                pszReason, nowText().c_str());
}

// The stream keeps running here, so the stored trigger time remains valid and just the reference
// is taken again. MeasStartCal clears the regulator state once a reading succeeds.
void CAudioSyncRegulation::RestartCalibration()
{
    m_u32BlockCounter = 0;
    m_bCalibrate = true;
}

// Copies the stamps of one status snapshot into the members. Audio and system time must come from
// the same snapshot, or the time between two reads would enter the error. A failure leaves the
// earlier stamps in place, so callers must go by the result.
int CAudioSyncRegulation::GetHRAudioAlsaTimeToSystemTimeParams()
{
    if (m_pPcm == nullptr || m_pStatus == nullptr)
        return -14;
    const int iResult = snd_pcm_status(m_pPcm, m_pStatus);
    if (iResult < 0)
    {
        if (!m_bReadFailing)
        {
            ZEL_LOG(ERROR, "CAudioSyncRegulation::GetHRAudioAlsaTimeToSystemTime - unable to get PCM Status  (%d)",
                    iResult);
            ZEL_ASSERT(false, "0");
        }
        else
            ZEL_LOG(DEBUG, "CAudioSyncRegulation::GetHRAudioAlsaTimeToSystemTime - unable to get PCM Status  (%d)",
                    iResult);
        m_bReadFailing = true;
        return iResult;
    }
    const bool bTrace = traceMarkersOn();
    if (bTrace)
        AudioTrace::Marker("try to lock Alsa access");
    std::lock_guard lock(m_Access);
    if (bTrace)
        AudioTrace::Marker("succesfully Lock Alsa access");
    ++m_u64StatusReads;
    snd_htimestamp_t ts{};
    // The start time does not change while the stream runs, so it is read once after a Reset and
    // reused.
    if (m_bReadTrigger)
    {
        snd_pcm_status_get_trigger_htstamp(m_pStatus, &ts);
        m_TriggerTs = ts;
        m_bReadTrigger = false;
    }
    snd_pcm_status_get_htstamp(m_pStatus, &ts);
    m_SystemTs = ts;
    snd_pcm_status_get_audio_htstamp(m_pStatus, &ts);
    m_AudioTs = ts;
    if (bTrace)
        AudioTrace::Marker("unlock Alsa access");
    return iResult;
}

// Example: a start at 100.000 s, audio time 20.001 s and system time 120.000 s give 100.000 +
// 20.001 - 120.000 = 0.001 s, so the audio clock is 1 ms ahead. On failure both outputs are 0,
// which must not be taken for a measurement.
bool CAudioSyncRegulation::CalcAudioClkToSystemTimeError(long long* pi64AudioTimeNs, long long* pi64ErrorNs)
{
    *pi64AudioTimeNs = 0;
    *pi64ErrorNs = 0;
    if (GetHRAudioAlsaTimeToSystemTimeParams() < 0)
        return false;
    if (m_TriggerTs.tv_sec <= 0)
    {
        // A failed calibration is tried again every block: after the first
        // time the line goes to DEBUG.
        if (!m_bReadFailing)
        {
            ZEL_LOG(ERROR, "CAudioSyncRegulation::CalcAudioSampleClock2SystemTimeError() - No Valid Start of Audio "
                           "Sream -- unable to Calculate Time Measurements for Audio Sync");
            ZEL_ASSERT(false, "0");
        }
        else
            ZEL_LOG(DEBUG, "CAudioSyncRegulation::CalcAudioSampleClock2SystemTimeError() - No Valid Start of Audio "
                           "Sream -- unable to Calculate Time Measurements for Audio Sync");
        m_bReadFailing = true;
        return false;
    }
    if (m_AudioTs.tv_sec == 0 && m_AudioTs.tv_nsec == 0)
    {
        // A device that reports no audio time: the error would be minus the
        // time since the stream started, a restart every step for nothing.
        // A converter that has delivered a block is never at audio time 0.
        // Such a device stays so: said once, not in every block's retry.
        if (!m_bReadFailing)
            ZEL_LOG(WARNING, "CAudioSyncRegulation: the capture device reports no audio time stamp -- no audio clock "
                             "synchronisation");
        m_bReadFailing = true;
        return false;
    }
    // A complete reading alone clears the flag, so the next failure after it is logged at full
    // level again.
    m_bReadFailing = false;
    *pi64AudioTimeNs = nsOf(m_AudioTs);
    // Positive when the audio clock runs ahead of the system clock.
    *pi64ErrorNs = nsOf(m_TriggerTs) + nsOf(m_AudioTs) - nsOf(m_SystemTs);
    return true;
}

// A pending calibration comes before the regular step and is done even while regulation is
// disabled. The block counter also wraps while disabled, so enabling takes effect at the next step
// boundary, not at once.
void CAudioSyncRegulation::Run()
{
    ++m_u32BlockCounter;
    if (m_bCalibrate)
    {
        // Without a reading the reference stays open: the next block tries
        // again, so a later step never measures against a reference of 0.
        // The blocks of a late calibration's wait do not count toward the
        // first step: it comes 2000 blocks after the reference, as always.
        if (MeasStartCal())
        {
            m_bCalibrate = false;
            m_u32BlockCounter = 1;
        }
        return;
    }
    if (m_u32BlockCounter < BLOCKS_PER_STEP)
        return;
    if (m_bEnabled)
    {
        long long i64AudioNs = 0;
        long long i64ErrorNs = 0;
        // A failed reading is no measurement: no shift, no restart, no
        // tuning in this step.
        if (CalcAudioClkToSystemTimeError(&i64AudioNs, &i64ErrorNs))
        {
            // Subtracted in 64-bit integers before the conversion, so a small shift is not rounded
            // away against a large reference.
            m_f32TimeShiftNs = static_cast<float>(i64ErrorNs - m_i64ReferenceErrorNs);
            // Drift in either direction counts. The regulator still runs in this step, since the
            // restart is just a request and the reference stays until a later calibration.
            if (std::fabs(m_f32TimeShiftNs) > MAX_TIME_SHIFT_NS)
                ReStartMeasurement();
            m_i32TuningValue = RegulationControl(m_f32TimeShiftNs * 1e-9f);
            DebugFileAndConsoleLog(static_cast<float>(i64AudioNs * 1e-9) - m_f32AudioSecondsAtStart);
        }
    }
    m_u32BlockCounter = 0;
}

// Makes the present error the zero point of the measurement and clears the regulator's sum, so
// drift from an earlier measurement does not steer this one. Without a reading, reference and sum
// stay as they were.
bool CAudioSyncRegulation::MeasStartCal()
{
    long long i64AudioNs = 0;
    long long i64ErrorNs = 0;
    if (!CalcAudioClkToSystemTimeError(&i64AudioNs, &i64ErrorNs))
        return false;
    m_i64ReferenceErrorNs = i64ErrorNs;
    m_f32AudioSecondsAtStart = static_cast<float>(i64AudioNs * 1e-9);
    m_af64State[0] = m_af64State[1] = 0.0;
    if (m_pLog != nullptr)
    {
        std::fprintf(m_pLog,
                     "Meas Start Calibration : ActDate&Time = %s | Audio Sample Time From DD Start to Meas Start : "
                     "AudioSampleTimeSinceDDOpen = %.1f sec \t| Timeshift Audio Sample Time MINUS SystemTime From "
                     "DD Open till NOW  = %lli ms \n",
                     nowText().c_str(), static_cast<double>(m_f32AudioSecondsAtStart),
                     static_cast<long long>(m_i64ReferenceErrorNs / 1000000));
        std::fflush(m_pLog);
    }
    return true;
}

// State slot 0 holds w of the last step. It must move to slot 1 before it is overwritten, or both
// slots would hold the new w.
double CAudioSyncRegulation::regulate(double x)
{
    const double w = x + kC1 * m_af64State[0] + kC0 * m_af64State[1];
    const double y = w + kC3 * m_af64State[0] + kC2 * m_af64State[1];
    m_af64State[1] = m_af64State[0];
    m_af64State[0] = w;
    return y;
}

// An audio clock that runs ahead gets a lower value, as the gain is negative. Example: +1 ms in
// the first step after calibration gives y = 0.001, then 0.001 * -200100 + 0.5 = -199.6, truncated
// to -199, plus 2048 = 1849. No shift gives 2048; in that first step, shifts beyond about 10.2 ms
// end at the limits 0 or 4095.
int32_t CAudioSyncRegulation::RegulationControl(float f32TimeShiftSeconds)
{
    const double y = regulate(f32TimeShiftSeconds);
    const float f32Steps = static_cast<float>(y * REGULATOR_GAIN) + 0.5f;
    int32_t i32Value = static_cast<int32_t>(std::trunc(f32Steps)) + TUNING_MID;
    if (i32Value < 0)
        i32Value = 0;
    else if (i32Value > TUNING_MAX)
        i32Value = TUNING_MAX;
    const bool bTrace = traceMarkersOn();
    if (bTrace)
        AudioTrace::Marker("before MCLK DAC write");
    AlsaControl.set_ctl_value("name='MCLK Tune'", std::to_string(i32Value).c_str());
    if (bTrace)
        AudioTrace::Marker("after MCLK DAC write");
    return i32Value;
}

// Sends the shift in whole milliseconds, so 1.25e9 ns goes out as 1250; a lagging audio clock
// gives a negative number.
void CAudioSyncRegulation::ReStartMeasurement()
{
    const int32_t i32Ms = static_cast<int32_t>(std::trunc(m_f32TimeShiftNs * 1e-6f + 0.5f));
    CStdMsg msg(CParams::AUDIO_CLOCK_TIME_SHIFT, DSP, i32Ms);
    msg.setClient(0);
    if (m_pfnSend != nullptr)
        m_pfnSend(msg);
    const std::string strNow = nowText();
    if (m_pLog != nullptr)
    {
        std::fprintf(m_pLog,
                     "ReStart Measurement : ActDate&Time = %s |  Actual timeshift = %f ms exceeds max allowed "
                     "timeshift = %f ms\n",
                     strNow.c_str(), static_cast<double>(m_f32TimeShiftNs) * 1e-6, MAX_TIME_SHIFT_NS * 1e-6);
        std::fflush(m_pLog);
    }
    ZEL_LOG(WARNING,
            "Audio clock sync: restart of the measurement at %s: time shift of %f ms exceeds the allowed %f ms",
            strNow.c_str(), static_cast<double>(m_f32TimeShiftNs) * 1e-6, MAX_TIME_SHIFT_NS * 1e-6);
}

// Writes the time of day by the audio clock, the seconds since calibration, the tuning value, a
// constant -1, the shift in ms and the shift relative to one step's length. For 1 ms and 20 s that
// is 1e6 / 2e10 * 1e6 = 50 ppm.
void CAudioSyncRegulation::DebugFileAndConsoleLog(float f32AudioSeconds)
{
    if (m_pLog == nullptr)
        return;
    const long long i64Ns = nsOf(m_TriggerTs) + nsOf(m_AudioTs);
    const timespec at{static_cast<time_t>(i64Ns / 1000000000LL), static_cast<long>(i64Ns % 1000000000LL)};
    const double dShiftMs = static_cast<double>(m_f32TimeShiftNs) * 1e-6;
    const double dPpm = m_f64IntervalNs > 0.0 ? m_f32TimeShiftNs / m_f64IntervalNs * 1e6 : 0.0;
    std::fprintf(m_pLog, "%s, %f, %i , %f ,%f, %f  \n", CDSPSysTime::GetTimeAndDateStr(at).c_str(),
                 static_cast<double>(f32AudioSeconds), m_i32TuningValue, -1.0, dShiftMs, dPpm);
    std::fflush(m_pLog);
}

void CAudioSyncRegulation::ActivateDebugging()
{
    OpenLogFile();
    m_bDebug = true;
}

void CAudioSyncRegulation::OpenLogFile()
{
    // An open log is kept, because opening it again with "w" would empty it. After a failed open
    // the pointer stays null and the writers skip their lines.
    if (m_pLog != nullptr)
        return;
    const std::string strPath = RuntimeEnv::pathForCreate(m_pszLogFile);
    m_pLog = std::fopen(strPath.c_str(), "w");
    if (m_pLog != nullptr)
        ZEL_LOG(INFO, "Successfully opened MCLK Audio Clock Sync log file %s\n", m_pszLogFile);
    else
        ZEL_LOG(ERROR, "Unable to open MCLK Audio Clock Sync log file %s\n", m_pszLogFile);
}

void CAudioSyncRegulation::CloseLogFile()
{
    if (m_pLog != nullptr)
        std::fclose(m_pLog);
    m_pLog = nullptr;
}
}  // namespace Qor_Engine
