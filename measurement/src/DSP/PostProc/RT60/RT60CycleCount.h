#pragma once
// Which cycle of the running measurement the time view and the table show,
// and how many valid cycles there are. The results container tells it each
// change of its valid cycles; the displays step it. Every change goes to the
// core (RT60_VISIBLE_CYCLE, then RT60_NUM_OF_CYCLES), which shows it.
//
// Post-processing thread only.

#include <cstdint>

namespace Qor_Engine
{
class CRT60CycleCount
{
public:
    static constexpr uint32_t AVERAGE = 0x7FFFFFFF;

    // AVERAGE while the average is shown, else the visible cycle (1..n, 0 without cycles).
    uint32_t GetVisibleCycle() const { return m_bShowAverage ? AVERAGE : m_u32VisibleCycle; }
    uint32_t GetNumberOfCycles() const { return m_u32NumberOfCycles; }
    bool IsAverageShown() const { return m_bShowAverage; }

    void UpdateUI();
    // The last cycle becomes the visible one.
    void SetMaxCycles(uint32_t u32Cycles);
    // Steps through the cycles; past the last one the average is shown, and
    // a step back from the average shows the last cycle.
    void VisibleCycleDecInc(int32_t i32Step);
    // After the container deleted one cycle.
    void DeleteCycle(int32_t i32Cycle);
    void CheckLimits();

private:
    uint32_t m_u32VisibleCycle = 0;
    uint32_t m_u32NumberOfCycles = 0;
    bool m_bShowAverage = false;
};

extern CRT60CycleCount RT60CycleCount;
}  // namespace Qor_Engine
