/*
 * Supplies wall-clock time and judges on each display tick whether the system clock advanced as
 * expected. A tick is first checked against the monotonic clock; only if it came on time is the
 * system clock's advance compared with the tick period.
 */
#include "time/DisplayClock.h"

#include "ZelLog.h"

#include <chrono>
#include <ctime>

namespace Qor_Engine
{
namespace
{
class CSystemClockSource final : public IClockSource
{
public:
    int64_t nowSinceEpochMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    SLocalTime localTime() const override
    {
        const std::time_t t = std::time(nullptr);
        std::tm tmLocal{};
        localtime_r(&t, &tmLocal);
        return SLocalTime{static_cast<uint16_t>(tmLocal.tm_year + 1900), static_cast<uint8_t>(tmLocal.tm_mon + 1),
                          static_cast<uint8_t>(tmLocal.tm_mday),       static_cast<uint8_t>(tmLocal.tm_hour),
                          static_cast<uint8_t>(tmLocal.tm_min),        static_cast<uint8_t>(tmLocal.tm_sec)};
    }
};
}  // namespace

IClockSource& systemClockSource()
{
    static CSystemClockSource s_clock;
    return s_clock;
}

uint32_t CUiTime::getTime()
{
    const IClockSource::SLocalTime now = m_rClock.localTime();
    // A change in any one field counts, so a clock set backwards also raises the flag. It stays
    // set until clearDateChanged().
    if (now.u16Year != m_u16Year || now.u8Month != m_u8Month || now.u8Day != m_u8Day)
    {
        m_u16Year = now.u16Year;
        m_u8Month = now.u8Month;
        m_u8Day = now.u8Day;
        m_bDateChanged = true;
    }
    return packTime(now.u8Hour, now.u8Minute, now.u8Second);
}

bool CTimeContinuumCheck::checkMonotonic(uint32_t u32MonotonicMs)
{
    bool bPassed = true;
    if (m_bFirstTick)
    {
        m_bFirstTick = false;
    }
    else
    {
        // Unsigned difference: the 32-bit millisecond counter may wrap.
        const int64_t i64Delta = static_cast<uint32_t>(u32MonotonicMs - m_u32LastMonotonicMs);
        // Accepts 401 to 599 ms. A counter going from 0xFFFFFF00 to 0x000000F4 still gives 500.
        if (i64Delta < TICK_PERIOD_MS - TICK_TOLERANCE_MS || i64Delta > TICK_PERIOD_MS + TICK_TOLERANCE_MS)
        {
            ZEL_LOG(WARNING,
                    "Time Continuum Check: Monotonic time jump of %ld ms detected => Skip time continuum check "
                    "(calculation Power problem)",
                    static_cast<long>(i64Delta - TICK_PERIOD_MS));
            bPassed = false;
        }
    }
    // Stored even after a bad tick, so the next one is measured from here and not from the last
    // good tick.
    m_u32LastMonotonicMs = u32MonotonicMs;
    return bPassed;
}

void CTimeContinuumCheck::trigger(uint32_t u32MonotonicMs)
{
    const int64_t i64Now = m_rClock.nowSinceEpochMs();
    // The first call only sets the reference.
    if (m_i64LastSystemMs == 0)
    {
        m_i64LastSystemMs = i64Now;
        return;
    }
    if (checkMonotonic(u32MonotonicMs))
    {
        // With 10000 stored and 12000 read, the jump is 1500 ms and continuity is lost. After a
        // skipped check, the previous verdict stays.
        m_i64LastJumpMs = i64Now - (m_i64LastSystemMs + TICK_PERIOD_MS);
        m_bContinuous = m_i64LastJumpMs >= -MAX_DRIFT_MS && m_i64LastJumpMs <= MAX_DRIFT_MS;
    }
    m_i64LastSystemMs = i64Now;
}
}  // namespace Qor_Engine
