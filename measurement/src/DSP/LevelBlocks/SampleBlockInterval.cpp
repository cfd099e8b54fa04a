#include "DSP/LevelBlocks/SampleBlockInterval.h"

#include "DSP/LevelBlocks/BlockRegistry.h"

namespace Qor_Engine
{
namespace
{
constinit TBlockRegistry<CSampleBlockIntervalReset, CSampleBlockIntervalReset::MAXOBJECTS> g_Intervals;
}  // namespace

CSampleBlockIntervalReset::CSampleBlockIntervalReset()
{
    g_Intervals.add(this, "nObjects<MAXOBJECTS");
}

CSampleBlockIntervalReset::~CSampleBlockIntervalReset()
{
    g_Intervals.remove(this, "nObjects != 0");
}

void CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::eResetEnableType eStart)
{
    (void)eStart;
    g_Intervals.forEach([](CSampleBlockIntervalReset& o) {
        if (o.m_bResetAtMeasStart)
            o.Reset();
    });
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

void CSampleBlockInterval::SetInterval(float f32IntervalMs)
{
    m_f32IntervalMs = f32IntervalMs;
    m_u32IntervalBlocks = blocksOfMs(f32IntervalMs);
}

bool CSampleBlockInterval::Count()
{
    if (++m_u32BlockCounter < m_u32IntervalBlocks)
        return false;
    m_u32BlockCounter = 0;
    return true;
}

void CSampleBlockInterval::UpdateIntervalOnNSamplesChange()
{
    m_u32BlockCounter = 0;
    m_u32IntervalBlocks = blocksOfMs(m_f32IntervalMs);
}
}  // namespace Qor_Engine
