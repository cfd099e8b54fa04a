/*
 * Keeps the visible cycle number within the number of cycles and treats the average as an extra
 * place behind the last cycle. The average is a separate flag, so the cycle number stays valid
 * underneath it and is there again on a step back. Setting, stepping and deleting all finish with
 * UpdateUI, which sends both values even if neither changed.
 */
#include "DSP/PostProc/RT60/RT60CycleCount.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "ThreadIdsMeasurement.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
CRT60CycleCount RT60CycleCount;

void CRT60CycleCount::UpdateUI()
{
    CStdMsg visible(CParams::RT60_VISIBLE_CYCLE, POSTPROC, static_cast<unsigned>(GetVisibleCycle()));
    PostProcOutputs().sendToCore(visible);
    CStdMsg count(CParams::RT60_NUM_OF_CYCLES, POSTPROC, static_cast<unsigned>(m_u32NumberOfCycles));
    PostProcOutputs().sendToCore(count);
}

void CRT60CycleCount::SetMaxCycles(uint32_t u32Cycles)
{
    m_u32VisibleCycle = u32Cycles;
    m_u32NumberOfCycles = u32Cycles;
    UpdateUI();
}

void CRT60CycleCount::VisibleCycleDecInc(int32_t i32Step)
{
    if (m_bShowAverage)
    {
        // From the average only a step back leads anywhere: to the last cycle.
        if (i32Step < 0)
            m_bShowAverage = false;
        i32Step = 0;
    }
    // Widened to 64 bits so that a step below zero shows as negative instead of wrapping.
    const int64_t i64Next = static_cast<int64_t>(m_u32VisibleCycle) + i32Step;
    const bool bCycles = m_u32NumberOfCycles > 0;
    if (i64Next < 0)
        m_u32VisibleCycle = bCycles ? 1 : 0;
    else if (i64Next > static_cast<int64_t>(m_u32NumberOfCycles))
    {
        // With 5 cycles and cycle 5 visible, a step of +1 gives 6: the number stays 5 and the
        // average is shown. A following -1 only clears the flag and lands on 5.
        m_u32VisibleCycle = m_u32NumberOfCycles;
        m_bShowAverage = true;
    }
    else if (i64Next == 0 || !bCycles)
        m_u32VisibleCycle = bCycles ? 1 : 0;
    else
        m_u32VisibleCycle = static_cast<uint32_t>(i64Next);
    UpdateUI();
}

void CRT60CycleCount::DeleteCycle(int32_t i32Cycle)
{
    (void)i32Cycle;  // the container has renumbered; only the count matters here
    if (m_u32NumberOfCycles > 0)
        --m_u32NumberOfCycles;
    CheckLimits();
    UpdateUI();
}

void CRT60CycleCount::CheckLimits()
{
    // With cycle 5 of 5 visible, a deletion leaves 4 cycles, so the number drops to 4 and the view
    // changes to the average.
    if (m_u32VisibleCycle > m_u32NumberOfCycles)
    {
        m_u32VisibleCycle = m_u32NumberOfCycles;
        m_bShowAverage = true;
    }
    else if (m_u32NumberOfCycles == 0 || m_u32VisibleCycle == 0)
        m_u32VisibleCycle = m_u32NumberOfCycles > 0 ? 1 : 0;
}
}  // namespace Qor_Engine
