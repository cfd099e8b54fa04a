/*
 * Turns the stream of audio blocks into the times of a measurement. CTimeCtrl::Run counts a block
 * for the logging interval and, after m_u32TickReload blocks, issues one 100 ms tick that moves
 * the measurement timer, the weather counter and the live-data counter. Events are left behind as
 * flags for the caller to poll, while the timer value is pushed through m_pOutput.
 * CTimeCtrl::Start has to prepare m_SysTime before it starts the timer, because the timer reads
 * the hour offset and the split distance from there.
 */
#include "DSP/Time/TimeControl.h"

#include "CParams.h"
#include "DSP/Thread/DspOutputs.h"
#include "DefaultValueObjects.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <algorithm>

namespace Qor_Engine
{
void CTimerValueToCore::sendTimerValue(uint32_t u32Ms)
{
    CStdMsg msg(CParams::SLM_TIMER_VAL, DSP, u32Ms);
    DspOutputs().sendToCore(msg);  // a full queue costs this one value, counted and logged there
}

// ---------------------------------------------------------------------------
// CRecording

CRecording::CRecording()
{
    recomputeBlocks();
}

void CRecording::recomputeBlocks()
{
    // A count of 0 would make every block the end of an interval (and a
    // modulo by zero); an interval below one block is one block.
    m_u32IntervalBlocks = std::max<uint32_t>(1u, blocksOfMs(m_RecIntervalMs));
    m_u32BlocksPerSecond = std::max<uint32_t>(1u, blocksOfMs(1000.0f));
}

// The block counter is left alone, so after a change in mid-run the new length is counted from the
// last Restart, not from this call.
void CRecording::SetIntervalMs(float f32Ms)
{
    m_RecIntervalMs = f32Ms;
    ZEL_ASSERT(gPeriodPerBlockMs() <= m_RecIntervalMs, "gPeriodPerBlockMs()<=m_RecIntervalMs");
    recomputeBlocks();
}

void CRecording::Restart()
{
    m_u32Blocks = 0;
    m_bIntervalComplete = false;
    m_bStopPending = false;
    m_bStopReached = false;
}

void CRecording::Run()
{
    ++m_u32Blocks;
    m_bIntervalComplete = (m_u32Blocks % m_u32IntervalBlocks) == 0;
    // Both counts must divide the block number. With 10 ms blocks and a 1500 ms interval, block
    // 150 ends an interval but 150 % 100 is 50, so the stop waits for block 300.
    if (m_bIntervalComplete && m_bStopPending && (m_u32Blocks % m_u32BlocksPerSecond) == 0)
    {
        m_bStopReached = true;
        m_bStopPending = false;
    }
}

void CRecording::UpdateOnNSamplesChange()
{
    // Blocks counted at the old length cannot be compared with the new counts, so the running
    // interval begins again; a pending stop survives.
    m_u32Blocks = 0;
    recomputeBlocks();
}

// ---------------------------------------------------------------------------
// CMeasTimer

CMeasTimer::CMeasTimer(const CDSPSysTime& sysTime)
    : m_SysTime(sysTime), m_eMode(static_cast<CTimerMode::Enum>(CDvoSlmTimerMode::m_Data))
{
    UpdateUI();
}

void CMeasTimer::UpdateUI()
{
    if (m_pOutput != nullptr)
        m_pOutput->sendTimerValue(m_u32Value * MEAS_TIMER_UPDATE_RATE_MS);
}

void CMeasTimer::Start(bool bResume)
{
    m_u32Elapsed = 0;
    m_bRestart = false;
    switch (m_eMode)
    {
    case CTimerMode::CONTINUOUS:
        m_u32Value = 0;
        break;
    case CTimerMode::SINGLE:
    case CTimerMode::REPEATED:
        ZEL_ASSERT(m_u32Interval != 0, "m_TimerInterval != 0");
        m_u32Value = m_u32Interval;
        break;
    case CTimerMode::REPEATED_SYNC:
    default:
        ZEL_ASSERT(m_u32Interval != 0, "m_TimerInterval != 0");
        m_u32Value = m_u32Interval;
        // A resume takes the whole interval: CTimeCtrl::Start sets no new time stamp then, so the
        // offset from the full hour would be out of date. The zero test keeps the modulo below
        // from dividing by zero.
        if (!bResume && m_u32Interval != 0)
        {
            // Cycles end on multiples of the interval counted from the full hour.
            const uint32_t t = m_SysTime.getSecondsPastFullHour() * TICKS_PER_SECOND;
            const uint32_t I = std::min(m_u32Interval, MAX_SYNC_INTERVAL_TICKS);
            m_u32Value = I - (t % I);
        }
        break;
    }
    m_bExpired = false;
    m_bCycleRestart = false;
    m_bSplitReached = false;
    m_u32SplitCounter = m_SysTime.getSecsUntilNextSplit() * TICKS_PER_SECOND;
    UpdateUI();
}

void CMeasTimer::Update(bool bPaused)
{
    const bool bStandStill = bPaused && (m_eMode == CTimerMode::CONTINUOUS || m_eMode == CTimerMode::SINGLE);
    if (!bStandStill)
    {
        // Elapsed is cleared one tick late, so that after the tick that ends a cycle a reader
        // still finds the full length of that cycle.
        if (m_bRestart)
        {
            m_u32Elapsed = 0;
            m_bRestart = false;
        }
        bool bSent = false;
        switch (m_eMode)
        {
        case CTimerMode::CONTINUOUS:
            ++m_u32Value;
            if (m_u32Value > CONTINUOUS_LAST_TICK)
                m_u32Value = 0;
            m_u32Elapsed = m_u32Value;
            break;
        case CTimerMode::SINGLE:
            ++m_u32Elapsed;
            if (m_u32Value > 1)
            {
                --m_u32Value;
            }
            else if (m_u32Value == 1)
            {
                m_u32Value = 0;
                m_bExpired = true;
                m_bRestart = true;
                UpdateUI();
                bSent = true;
            }
            break;
        case CTimerMode::REPEATED:
        case CTimerMode::REPEATED_SYNC:
        default:
            ++m_u32Elapsed;
            if (m_u32Value > 1)
            {
                --m_u32Value;
            }
            else if (m_u32Value == 1)
            {
                // Later cycles take the whole interval, which keeps a synchronised timer on the
                // grid its shortened first cycle reached. The cycle flag stays set until Start or
                // Reset.
                m_u32Value = m_u32Interval;
                m_bCycleRestart = true;
                m_bRestart = true;
            }
            break;
        }
        // The displays show whole seconds; the end of a single timer was
        // sent already and goes out once.
        if (!bSent && m_u32Value % TICKS_PER_SECOND == 0)
            UpdateUI();
    }

    // Outside the standstill test, so the split keeps approaching during a pause in every mode.
    // The counter rests at 1, which holds the flag until the next Start; a counter of 0 never
    // raises it.
    if (m_u32SplitCounter > 1)
    {
        --m_u32SplitCounter;
        m_bSplitReached = false;
    }
    else if (m_u32SplitCounter == 1)
    {
        m_bSplitReached = true;
    }
}

void CMeasTimer::Reset()
{
    m_u32Value = 0;
    m_u32Elapsed = 0;
    m_bExpired = false;
    m_bCycleRestart = false;
    m_bSplitReached = false;
    m_bRestart = false;
    UpdateUI();
}

// ---------------------------------------------------------------------------
// CTimeCtrl

CTimeCtrl::CTimeCtrl(CDSPSysTime& sysTime) : m_SysTime(sysTime), m_MeasTimer(sysTime)
{
    Start(false);
}

void CTimeCtrl::Start(bool bResume)
{
    m_u32Blocks = 0;
    m_u32TickReload = static_cast<uint32_t>(static_cast<float>(CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS) /
                                            m_gPeriodPerBlockMs);
    // Run decrements before it tests, so a reload of 0 would wrap the counter to its maximum.
    // Blocks of 10 ms give 100 / 10 = 10 blocks per tick.
    m_u32TickReload = std::max<uint32_t>(1u, m_u32TickReload);
    m_u32TickCounter = m_u32TickReload;
    if (!bResume)
    {
        // The order matters: the full hour is derived from this stamp, and m_MeasTimer.Start below
        // reads both that result and the split time.
        m_SysTime.SetTimeStamp();
        m_SysTime.CalcFullHourToTimeStamp();
    }
    m_SysTime.CalcNextSplitTime(bResume);
    m_Recording.Restart();
    m_MeasTimer.Start(bResume);
    // Seeded with the part of the clock interval already gone: 12 s into a minute gives 120 of 600
    // ticks, so the first line falls on the full minute.
    m_u32WeatherCounter =
        m_SysTime.GetWeatherStartTimeSeconds(static_cast<CSlmWeatherLogInterval::Enum>(m_u32WeatherIntervalIdx),
                                             bResume) *
        CMeasTimer::TICKS_PER_SECOND;
    m_u32LiveDataCounter = 0;
}

void CTimeCtrl::Run(bool bPaused)
{
    ++m_u32Blocks;
    m_Recording.Run();
    if (--m_u32TickCounter != 0)
        return;
    m_u32TickCounter = m_u32TickReload;
    m_MeasTimer.Update(bPaused);
    // Greater-or-equal matters because SetWeatherInterval can drop the limit below the running
    // counter; the next tick then reports a line.
    if (++m_u32WeatherCounter >= m_u32WeatherInterval)
    {
        m_u32WeatherCounter = 0;
        m_bWeatherDue = true;
    }
    if (++m_u32LiveDataCounter >= LIVE_DATA_TICKS)
    {
        m_u32LiveDataCounter = 0;
        m_bLiveDataDue = true;
    }
}

void CTimeCtrl::UpdateOnNSamplesChange()
{
    m_u32Blocks = 0;
    // m_u32TickCounter is not touched, so the tick in progress runs out on its old count and the
    // new reload applies from the one after.
    m_u32TickReload = std::max<uint32_t>(
        1u, static_cast<uint32_t>(static_cast<float>(CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS) / m_gPeriodPerBlockMs));
    m_Recording.UpdateOnNSamplesChange();
}

void CTimeCtrl::SetWeatherInterval(CSlmWeatherLogInterval::Enum eInterval)
{
    // An index outside the table is ignored and the previous interval stays in force.
    if (eInterval >= CSlmWeatherLogInterval::ENUM_N)
        return;
    const uint32_t IntervalMs = CSlmWeatherLogInterval::m_u32ValueMsTable[eInterval];
    ZEL_ASSERT(CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS <= IntervalMs, "MEAS_TIMER_UPDATE_RATE_MS<=IntervalMs");
    // The next Start uses the index to seed the counter, so index and tick count have to change
    // together.
    m_u32WeatherIntervalIdx = eInterval;
    m_u32WeatherInterval = std::max<uint32_t>(
        1u, (IntervalMs + CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS / 2) / CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS);
}

bool CTimeCtrl::takeWeatherLineDue()
{
    // Reading consumes the flag, so a single reader gets it, and several due times before one read
    // merge into one.
    const bool bDue = m_bWeatherDue;
    m_bWeatherDue = false;
    return bDue;
}

bool CTimeCtrl::takeLiveDataDue()
{
    const bool bDue = m_bLiveDataDue;
    m_bLiveDataDue = false;
    return bDue;
}

// DSPSysTime first: constructing TimeControl starts it, which takes the
// start time stamp from DSPSysTime.
CDSPSysTime DSPSysTime;
CTimeCtrl TimeControl(DSPSysTime);
}  // namespace Qor_Engine
