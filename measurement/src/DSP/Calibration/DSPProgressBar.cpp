/*
 * Turns calls made once per audio block into steps of STEP_MS and a percentage, and flags each new
 * step as a change.
 */
#include "DSP/Calibration/DSPProgressBar.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
void CDSPProgressBar::Setup(float f32Ms)
{
    m_f32DurationMs = f32Ms;
    m_u32Steps = f32Ms > 0.0f ? static_cast<uint32_t>(f32Ms / STEP_MS) : 0u;
    m_i32BlockCounter = START_COUNTER;
    m_f32Percent = 0.0f;
    m_u32StepsDone = 0;
    m_bChanged = false;
}

void CDSPProgressBar::Update()
{
    const int32_t i32BlocksPerStep = static_cast<int32_t>(std::lround(STEP_MS / m_gPeriodPerBlockMs));
    if (m_i32BlockCounter < i32BlocksPerStep)
    {
        ++m_i32BlockCounter;
        return;
    }
    m_bChanged = true;
    // Multiplied before the division: 53 / 100 * 100 in float is 52.99...,
    // which the displays' whole percent would show as 52.
    m_f32Percent = m_u32Steps == 0
                       ? 100.0f
                       : std::min(100.0f, static_cast<float>(m_u32StepsDone) * 100.0f / static_cast<float>(m_u32Steps));
    // Counted after the percent is taken, so with 50 steps the first step reports 0 and the second
    // 2.
    ++m_u32StepsDone;
    // The current block already counts towards the next step; restarting at 0 would make each
    // later step one block longer.
    m_i32BlockCounter = 1;
}
}  // namespace Qor_Engine
