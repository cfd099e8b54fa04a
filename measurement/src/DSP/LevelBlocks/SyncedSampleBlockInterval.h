#pragma once
// A block interval whose boundaries fall on the full hour plus an offset plus
// whole intervals: the counter of the periodic marker.
//
// Signal-processing thread only.

#include "DSP/LevelBlocks/SampleBlockInterval.h"

#include <cstdint>

namespace Qor_Engine
{
class CSyncedSampleBlockInterval : public CNSamples,
                                   public CUpdSampleBlockIntervalOnNSamples,
                                   public CSampleBlockIntervalReset
{
public:
    static constexpr float HOUR_MS = 3600000.0f;
    static constexpr uint32_t NAME_BYTES = 128;

    // Seconds to the next full hour, 1 .. 3600.
    using FnSecsToFullHour = uint32_t (*)();

    // pszName names it in diagnostics (cut to 127 bytes). Without a clock the
    // signal processing's system time tells the seconds to the full hour.
    explicit CSyncedSampleBlockInterval(const char* pszName, float f32IntervalMs,
                                        FnSecsToFullHour pfnSecsToFullHour = nullptr);

    // The interval and its blocks; "m_Interval != 0" when they round to 0.
    // The counter restarts; the next boundary stays where it was.
    void SetInterval(float f32IntervalMs);
    // Takes effect at the next alignment.
    void SetOffset(float f32OffsetMs);

    // Alignment: the next boundary is the next full hour plus the offset
    // (ignored when longer than the interval), taken modulo the interval
    // (or the hour, for intervals longer than one); the counter restarts.
    void Reset() override;
    // The counter restarts and the interval and hour are recounted in the
    // new blocks; the next boundary stays.
    void UpdateIntervalOnNSamplesChange() override;

    // True with the counter at the next boundary: the caller then starts the
    // next interval (StartInterval); otherwise it counts the block (Count).
    bool IsAtBoundary() const { return m_u32BlockCounter >= m_u32BlocksToBoundary; }
    void StartInterval()
    {
        m_u32BlocksToBoundary = m_u32IntervalBlocks;
        m_u32BlockCounter = 0;
    }
    void Count() { ++m_u32BlockCounter; }

    // An interval of 0 blocks has no boundaries to count to.
    bool IsValid() const { return m_u32IntervalBlocks != 0; }
    float GetIntervalMs() const { return m_f32IntervalMs; }
    uint32_t GetIntervalBlocks() const { return m_u32IntervalBlocks; }
    uint32_t GetBlocksToBoundary() const { return m_u32BlocksToBoundary; }
    uint32_t GetBlockCounter() const { return m_u32BlockCounter; }
    uint32_t GetOffsetBlocks() const { return m_u32OffsetBlocks; }
    const char* GetName() const { return m_acName; }

private:
    void recount();

    FnSecsToFullHour m_pfnSecsToFullHour;
    float m_f32IntervalMs = 0.0f;
    float m_f32OffsetMs = 0.0f;
    uint32_t m_u32IntervalBlocks = 0;
    uint32_t m_u32BlocksToBoundary = 0;
    uint32_t m_u32HourBlocks = 0;
    uint32_t m_u32OffsetBlocks = 0;
    uint32_t m_u32BlockCounter = 0;
    char m_acName[NAME_BYTES] = {};
};
}  // namespace Qor_Engine
