/*
 * Places block boundaries relative to the full hour. Reset() turns the seconds to the hour into a
 * distance in blocks, and the caller counts up to it and then starts whole intervals. Milliseconds
 * are stored next to each block count, so a new block size can be applied without asking the owner
 * again.
 */
#include "DSP/LevelBlocks/SyncedSampleBlockInterval.h"

#include "DSP/Time/TimeControl.h"
#include "ZelLog.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
namespace
{
uint32_t systemSecsToFullHour()
{
    return DSPSysTime.GetActSecsToFullHour();
}

uint32_t blocksOfPositiveMs(float f32Ms)
{
    return f32Ms > 0.0f ? blocksOfMs(f32Ms) : 0u;
}
}  // namespace

CSyncedSampleBlockInterval::CSyncedSampleBlockInterval(const char* pszName, float f32IntervalMs,
                                                       FnSecsToFullHour pfnSecsToFullHour)
    : m_pfnSecsToFullHour(pfnSecsToFullHour != nullptr ? pfnSecsToFullHour : &systemSecsToFullHour)
{
    // The owner aligns it at its own measurement start.
    m_bResetAtMeasStart = false;
    // The zeroed array and the limit of 127 keep the terminator for longer names.
    if (pszName != nullptr)
        std::strncpy(m_acName, pszName, NAME_BYTES - 1);
    SetInterval(f32IntervalMs);
}

// Reset() takes the smaller of the two counts as its modulus, so both must refer to the same block
// size.
void CSyncedSampleBlockInterval::recount()
{
    m_u32IntervalBlocks = blocksOfPositiveMs(m_f32IntervalMs);
    m_u32HourBlocks = blocksOfMs(HOUR_MS);
}

void CSyncedSampleBlockInterval::SetInterval(float f32IntervalMs)
{
    m_f32IntervalMs = f32IntervalMs;
    recount();
    ZEL_ASSERT(m_u32IntervalBlocks != 0, "m_Interval != 0");
    m_u32BlockCounter = 0;
}

void CSyncedSampleBlockInterval::SetOffset(float f32OffsetMs)
{
    m_f32OffsetMs = f32OffsetMs;
    m_u32OffsetBlocks = blocksOfPositiveMs(f32OffsetMs);
}

void CSyncedSampleBlockInterval::Reset()
{
    m_u32BlockCounter = 0;
    // No boundaries to align to: the remainder below would divide by zero.
    if (m_u32IntervalBlocks == 0)
        return;
    const uint32_t u32Secs = m_pfnSecsToFullHour();
    const uint32_t m = std::min(m_u32IntervalBlocks, m_u32HourBlocks);
    const uint32_t o = m_u32OffsetBlocks <= m_u32IntervalBlocks ? m_u32OffsetBlocks : 0u;
    const uint64_t u64BlocksPerSecond = blocksOfMs(1000.0f);
    // With 10 ms blocks, a 15-minute interval and 1200 s to the hour: 120000 % 90000 = 30000
    // blocks, so at :40 the next boundary is :45.
    m_u32BlocksToBoundary = static_cast<uint32_t>((u32Secs * u64BlocksPerSecond + o) % m);
}

void CSyncedSampleBlockInterval::UpdateIntervalOnNSamplesChange()
{
    m_u32BlockCounter = 0;
    recount();
    m_u32OffsetBlocks = blocksOfPositiveMs(m_f32OffsetMs);
}
}  // namespace Qor_Engine
