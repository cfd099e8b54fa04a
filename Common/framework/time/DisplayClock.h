#pragma once
// The clock shown on the displays and the watch for jumps of the system
// clock. Both read time through IClockSource, so a test can set the wall
// clock and the monotonic clock as it likes.
//
// Core thread only.

#include <cstdint>

namespace Qor_Engine
{
class IClockSource
{
public:
    struct SLocalTime
    {
        uint16_t u16Year;  // e.g. 2026
        uint8_t u8Month;   // 1..12
        uint8_t u8Day;     // 1..31
        uint8_t u8Hour;
        uint8_t u8Minute;
        uint8_t u8Second;
    };
    virtual ~IClockSource() = default;
    // System clock, milliseconds since 1970-01-01 UTC.
    virtual int64_t nowSinceEpochMs() const = 0;
    // The system clock broken down in local time.
    virtual SLocalTime localTime() const = 0;
};

// The process's real clocks.
IClockSource& systemClockSource();

// The displays' clock: the packed time of every tick and the packed date,
// which is sent only when it changed.
class CUiTime
{
public:
    explicit CUiTime(const IClockSource& clock) : m_rClock(clock) {}

    // SYSTEM_TIME value: hour bits 0..7, minute 8..15, second 16..23, 1 in 24..31.
    static uint32_t packTime(uint8_t u8Hour, uint8_t u8Minute, uint8_t u8Second)
    {
        return u8Hour | (static_cast<uint32_t>(u8Minute) << 8) | (static_cast<uint32_t>(u8Second) << 16) | (1u << 24);
    }
    // SYSTEM_DATE value: year bits 0..15, month 16..23, day 24..31.
    static uint32_t packDate(uint16_t u16Year, uint8_t u8Month, uint8_t u8Day)
    {
        return u16Year | (static_cast<uint32_t>(u8Month) << 16) | (static_cast<uint32_t>(u8Day) << 24);
    }

    // Reads the clock: the packed time; takes the date and sets the
    // date-changed flag when it differs.
    uint32_t getTime();
    uint32_t getDate() const { return packDate(m_u16Year, m_u8Month, m_u8Day); }
    bool isDateChanged() const { return m_bDateChanged; }
    void clearDateChanged() { m_bDateChanged = false; }

private:
    const IClockSource& m_rClock;
    uint16_t m_u16Year = 2020;
    uint8_t m_u8Month = 1;
    uint8_t m_u8Day = 1;
    bool m_bDateChanged = false;
};

// Watches the system clock against the 500 ms display tick: a difference of
// more than 999 ms between the clock's advance and the tick period is a jump,
// so schedules bound to the wall clock can be recomputed.
class CTimeContinuumCheck
{
public:
    static constexpr int64_t TICK_PERIOD_MS = 500;
    static constexpr int64_t TICK_TOLERANCE_MS = 99;
    static constexpr int64_t MAX_DRIFT_MS = 999;

    explicit CTimeContinuumCheck(const IClockSource& clock) : m_rClock(clock) {}

    void setLastSystemTimeToNow() { m_i64LastSystemMs = m_rClock.nowSinceEpochMs(); }
    // One display tick; u32MonotonicMs is the tick's monotonic time.
    void trigger(uint32_t u32MonotonicMs);
    bool isContinuous() const { return m_bContinuous; }
    int64_t getLastJumpMs() const { return m_i64LastJumpMs; }

private:
    // False when the tick itself came late or early: then the wall clock
    // cannot be judged against it.
    bool checkMonotonic(uint32_t u32MonotonicMs);

    const IClockSource& m_rClock;
    int64_t m_i64LastSystemMs = 0;  // 0: none yet
    int64_t m_i64LastJumpMs = 0;
    uint32_t m_u32LastMonotonicMs = 0;
    bool m_bFirstTick = true;
    bool m_bContinuous = true;
};
}  // namespace Qor_Engine
