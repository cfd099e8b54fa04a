#pragma once
// The clock of a running measurement in the signal-processing thread. It
// counts processed audio blocks, not wall-clock time, so every interval
// follows the audio clock: the end of each logging interval, the measurement
// timer (continuous, single, repeated) with the value shown on the displays,
// the split of the measurement, the weather line and the live-data send.
//
// The run-state control calls Start at a start or resume and Run once per
// block while the measurement runs or is paused, and reads the flags.
// Signal-processing thread only; nothing here allocates or waits.

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/Time/DspSysTime.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstdint>

namespace Qor_Engine
{
// Where the measurement timer's value goes (SLM_TIMER_VAL, milliseconds).
class CMeasTimerOutput
{
public:
    virtual ~CMeasTimerOutput() = default;
    virtual void sendTimerValue(uint32_t u32Ms) = 0;
};

// SLM_TIMER_VAL from DSP into the core thread's queue; the send never blocks.
class CTimerValueToCore final : public CMeasTimerOutput
{
public:
    void sendTimerValue(uint32_t u32Ms) override;
};

// The logging interval.
class CRecording : public CNSamples
{
public:
    static constexpr float DEFAULT_INTERVAL_MS = 1000.0f;

    CRecording();

    void SetIntervalMs(float f32Ms);
    void Restart();  // counter 0, all flags cleared
    void Run();
    void UpdateOnNSamplesChange();
    // The run-state control asks to stop at the end of the running interval
    // that falls on a whole second.
    void RequestStop() { m_bStopPending = true; }

    bool isIntervalComplete() const { return m_bIntervalComplete; }
    bool isStopPending() const { return m_bStopPending; }
    bool isStopReached() const { return m_bStopReached; }
    uint32_t getIntervalBlocks() const { return m_u32IntervalBlocks; }
    uint32_t getBlocksPerSecond() const { return m_u32BlocksPerSecond; }
    float getIntervalMs() const { return m_RecIntervalMs; }

private:
    void recomputeBlocks();

    uint32_t m_u32Blocks = 0;
    uint32_t m_u32IntervalBlocks = 1;
    uint32_t m_u32BlocksPerSecond = 1;
    float m_RecIntervalMs = DEFAULT_INTERVAL_MS;
    bool m_bIntervalComplete = false;
    bool m_bStopPending = false;
    bool m_bStopReached = false;
};

// The measurement timer, counting 100 ms ticks.
class CMeasTimer
{
public:
    static constexpr uint32_t MEAS_TIMER_UPDATE_RATE_MS = 100;
    static constexpr uint32_t TICKS_PER_SECOND = 1000 / MEAS_TIMER_UPDATE_RATE_MS;
    static constexpr uint32_t CONTINUOUS_LAST_TICK = 863999;  // 24 h - 0.1 s
    static constexpr uint32_t MAX_SYNC_INTERVAL_TICKS = 36000;  // one hour

    explicit CMeasTimer(const CDSPSysTime& sysTime);

    // Set once where the program is wired, before the signal-processing
    // thread runs; until then the value goes nowhere.
    void setOutput(CMeasTimerOutput* pOutput) { m_pOutput = pOutput; }
    CMeasTimerOutput* getOutput() const { return m_pOutput; }
    // Until SLM_TIMER_SET arrives the interval is 0, and a counting mode
    // started without one logs that.
    void SetIntervalMs(uint32_t u32Ms) { m_u32Interval = (u32Ms + MEAS_TIMER_UPDATE_RATE_MS / 2) / MEAS_TIMER_UPDATE_RATE_MS; }
    void SetMode(CTimerMode::Enum eMode) { m_eMode = eMode; }

    void Start(bool bResume);
    void Update(bool bPaused);
    void Reset();
    void UpdateUI();

    CTimerMode::Enum getMode() const { return m_eMode; }
    uint32_t getInterval() const { return m_u32Interval; }
    uint32_t getValue() const { return m_u32Value; }
    uint32_t getElapsed() const { return m_u32Elapsed; }
    uint32_t getSplitCounter() const { return m_u32SplitCounter; }
    bool isExpired() const { return m_bExpired; }
    bool isCycleRestart() const { return m_bCycleRestart; }
    bool isSplitReached() const { return m_bSplitReached; }

private:
    const CDSPSysTime& m_SysTime;
    CMeasTimerOutput* m_pOutput = nullptr;
    uint32_t m_u32Interval = 0;
    uint32_t m_u32Value = 0;
    uint32_t m_u32Elapsed = 0;
    uint32_t m_u32SplitCounter = 0;
    CTimerMode::Enum m_eMode;
    bool m_bExpired = false;
    bool m_bCycleRestart = false;
    bool m_bSplitReached = false;
    bool m_bRestart = false;
};

class CTimeCtrl : public CNSamples, public CUpdTimerOnNSamples
{
public:
    static constexpr uint32_t LIVE_DATA_TICKS = 5;  // 500 ms

    // Starts itself once on construction (the global one before main).
    explicit CTimeCtrl(CDSPSysTime& sysTime);

    void Start(bool bResume);
    void Run(bool bPaused);
    void UpdateOnNSamplesChange() override;

    void SetWeatherInterval(CSlmWeatherLogInterval::Enum eInterval);
    // Test and clear: a weather line, an immediate live-data send is due.
    bool takeWeatherLineDue();
    bool takeLiveDataDue();

    CRecording& getRecording() { return m_Recording; }
    CMeasTimer& getMeasTimer() { return m_MeasTimer; }
    uint32_t getBlockCounter() const { return m_u32Blocks; }
    uint32_t getWeatherCounter() const { return m_u32WeatherCounter; }
    uint32_t getWeatherInterval() const { return m_u32WeatherInterval; }

private:
    CDSPSysTime& m_SysTime;
    CRecording m_Recording;
    CMeasTimer m_MeasTimer;
    uint32_t m_u32WeatherCounter = 0;
    bool m_bWeatherDue = false;
    uint32_t m_u32WeatherInterval = 600;  // 100 ms ticks
    uint32_t m_u32WeatherIntervalIdx = CSlmWeatherLogInterval::SECONDS_60;
    bool m_bLiveDataDue = false;
    uint32_t m_u32LiveDataCounter = 0;
    uint32_t m_u32Blocks = 0;
    uint32_t m_u32TickCounter = 0;
    uint32_t m_u32TickReload = 0;
};

// The objects of the signal-processing thread.
extern CDSPSysTime DSPSysTime;
extern CTimeCtrl TimeControl;
}  // namespace Qor_Engine
