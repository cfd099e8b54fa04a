#pragma once
// The progress of a timed step of the signal processing (a K-set
// measurement, the ambient-noise part of a speech-intelligibility
// measurement), counted in audio blocks: one step of 100 ms after a start-up
// of 22 blocks. Signal-processing thread only; no allocation.

#include "DSP/SLM/LevelBlocks.h"

#include <cstdint>

namespace Qor_Engine
{
class CDSPProgressBar : public CNSamples
{
public:
    static constexpr float STEP_MS = 100.0f;

    // Starts over: duration ms, duration / 100 steps (truncated), percent 0.
    void Setup(float f32Ms);
    // Once per block: counts blocks towards the next step; at a step the
    // percent of the steps done so far becomes current and changed is set.
    void Update();

    float GetDurationMs() const { return m_f32DurationMs; }
    uint32_t GetSteps() const { return m_u32Steps; }
    uint32_t GetStepsDone() const { return m_u32StepsDone; }
    bool IsComplete() const { return m_u32StepsDone >= m_u32Steps; }
    float GetPercent() const { return m_f32Percent; }
    bool IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = false; }

private:
    // The counter starts this far below 0, so that the first step comes 22
    // blocks after the set-up while the engine settles.
    static constexpr int32_t START_COUNTER = -11;

    int32_t m_i32BlockCounter = START_COUNTER;
    float m_f32DurationMs = 0.0f;
    uint32_t m_u32Steps = 0;
    uint32_t m_u32StepsDone = 0;
    float m_f32Percent = 0.0f;
    bool m_bChanged = false;
};
}  // namespace Qor_Engine
