/*
 * Counts audio blocks up to a millisecond interval and restarts the flagged counters when a
 * measurement starts. Construction enters each object in one registry and installs a hook in the
 * reset groups; that hook walks the registry. The milliseconds are kept beside the block count, so
 * a new block size can be applied to them.
 */
#include "DSP/LevelBlocks/SampleBlockInterval.h"

namespace Qor_Engine
{
namespace
{
constinit TBlockRegistry<CSampleBlockIntervalReset, CSampleBlockIntervalReset::MAXOBJECTS> g_Intervals;

void resetFlaggedIntervals()
{
    CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::m_StartType);
}

// Negative or NaN milliseconds are no interval: 0 blocks.
uint32_t intervalBlocks(float f32Ms)
{
    return f32Ms > 0.0f ? blocksOfMs(f32Ms) : 0u;
}
}  // namespace

CSampleBlockIntervalReset::CSampleBlockIntervalReset()
{
    g_Intervals.add(this, "nObjects<MAXOBJECTS");
    CBandAndReset::setIntervalResetOnMeasStart(&resetFlaggedIntervals);
}

CSampleBlockIntervalReset::~CSampleBlockIntervalReset()
{
    g_Intervals.remove(this, "nObjects != 0");
}

void CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::eResetEnableType eStart)
{
    (void)eStart;
    for (unsigned i = 0; i < g_Intervals.count(); ++i)
    {
        CSampleBlockIntervalReset* p = g_Intervals.at(i);
        if (p->m_bResetAtMeasStart)
            p->Reset();
    }
}

unsigned CSampleBlockIntervalReset::GetNumOfObjects()
{
    return g_Intervals.count();
}

CSampleBlockInterval::CSampleBlockInterval(const char* pszName, float f32IntervalMs)
    : m_pszName(pszName != nullptr ? pszName : "")
{
    SetInterval(f32IntervalMs);
}

// The running count stays: cut from 50 to 10 blocks at count 30, the interval completes on the
// next Count().
void CSampleBlockInterval::SetInterval(float f32IntervalMs)
{
    m_f32IntervalMs = f32IntervalMs;
    m_u32IntervalBlocks = intervalBlocks(f32IntervalMs);
}

bool CSampleBlockInterval::Count()
{
    // Incremented before the comparison, so 37 blocks complete on the 37th call.
    if (++m_u32BlockCounter < m_u32IntervalBlocks)
        return false;
    m_u32BlockCounter = 0;
    return true;
}

void CSampleBlockInterval::UpdateIntervalOnNSamplesChange()
{
    m_u32BlockCounter = 0;
    m_u32IntervalBlocks = intervalBlocks(m_f32IntervalMs);
}
}  // namespace Qor_Engine
