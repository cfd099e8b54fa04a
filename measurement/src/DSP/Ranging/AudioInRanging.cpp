#include "DSP/Ranging/AudioInRanging.h"

#include "ZelLog.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
using Ranging::NSAMPLES;

void CAudioInChannel::ScanAndConvert(unsigned n)
{
    n = std::min(n, NSAMPLES);
    bool bClip = false;
    constexpr float SCALE = 1.0f / 2147483648.0f;  // 2^-31
    for (unsigned i = 0; i < n; ++i)
    {
        const int32_t w = m_ai32Words[i];
        bClip |= (w & 0x8) != 0;
        m_af32Samples[i] = static_cast<float>(w & ~int32_t{0xFF}) * SCALE;
    }
    m_bClip.store(bClip, std::memory_order_relaxed);
}

bool CTransitionDetect::Update(bool bClip)
{
    if (!bClip && m_bPrevClip)
        m_u32HoldCounter = m_u32HoldBlocks;
    m_bHeld = bClip;
    if (m_u32HoldCounter != 0)
    {
        m_bHeld = true;
        --m_u32HoldCounter;
    }
    m_bPrevClip = bClip;
    return m_bHeld;
}

CAudioInRanging::CAudioInRanging(const CUnderAndOverload& limits)
    : m_Limits(limits), m_u32IntervalBlocks(static_cast<unsigned>(INTERVAL_MS / BLOCK_PERIOD_MS + 0.5f))
{
}

int32_t* CAudioInRanging::GetChannelBuffer(unsigned u32Channel)
{
    if (u32Channel >= CHANNELS)
    {
        ZEL_ASSERT(false, "u32Channel < CHANNELS");
        return nullptr;
    }
    return m_aChannel[u32Channel].GetWordBuffer();
}

const float* CAudioInRanging::Run(CMeasAttr::SData* pAttr)
{
    // Each path's block goes into its delay line and everything below works on
    // the block before it: by then the path choice knows whether the next
    // 10 ms clip, so a switch happens before the clipped audio, not after.
    for (unsigned k = 0; k < PATHS; ++k)
    {
        CAudioInChannel& ch = m_aChannel[k];
        ch.ScanAndConvert();
        m_abClip[k] = ch.IsClipped();
        m_aTransition[k].Update(m_abClip[k]);
        std::copy_n(ch.GetSamples(), NSAMPLES, m_aDelayLine[k].GetNextWriteBuffer());
        float* pCurrent = nullptr;
        m_aDelayLine[k].GetNextReadBuffer(&pCurrent, &m_apDelayed[k], NSAMPLES);
    }

    const bool bHeld0 = m_aTransition[0].IsHeld();
    m_bPath1Held = m_aTransition[1].IsHeld();
    const bool bHeld2 = m_aTransition[2].IsHeld();
    m_bPath0Usable = !bHeld0;
    const bool bPaths12Usable = !m_bPath1Held && !bHeld2;
    m_GainAdaptation.Enable(CRngGainController::PATH_0, m_bPath0Usable);
    m_DCAdaptation.Enable(CRngGainController::PATH_0, m_bPath0Usable);
    m_GainAdaptation.Enable(CRngGainController::PATH_2, bPaths12Usable);
    m_DCAdaptation.Enable(CRngGainController::PATH_2, bPaths12Usable);

    // A path that has just become unusable keeps its latest estimate for when
    // it comes back; otherwise the estimates are taken every 10 s, but only
    // when they rest on a signal loud enough to be meaningful.
    const bool bIntervalElapsed = m_u32IntervalCounter >= m_u32IntervalBlocks;
    const CRngGainController& ctrl0 = m_GainAdaptation.GetController(CRngGainController::PATH_0);
    const CRngGainController& ctrl2 = m_GainAdaptation.GetController(CRngGainController::PATH_2);
    if (m_bPrevPath0Usable && !m_bPath0Usable)
        m_bTakeEstimate0 = true;
    else if (bIntervalElapsed && m_bPath0Usable)
        m_bTakeEstimate0 = ctrl0.IsLevelAboveThreshold();
    else
        m_bTakeEstimate0 = false;
    if (!m_bPrevPaths12Usable && bPaths12Usable)
        m_bTakeEstimate2 = true;
    else if (bIntervalElapsed && bPaths12Usable)
        m_bTakeEstimate2 = ctrl2.IsLevelAboveThreshold();
    else
        m_bTakeEstimate2 = false;
    if (bIntervalElapsed)
        m_u32IntervalCounter = 0;
    m_bPrevPath0Usable = m_bPath0Usable;
    m_bPrevPaths12Usable = bPaths12Usable;

    m_GainAdaptation.Run(m_apDelayed[0], m_apDelayed[1], m_apDelayed[2]);
    m_DCAdaptation.Run(m_apDelayed[0], m_apDelayed[1], m_apDelayed[2], ctrl0.GetGain(), ctrl2.GetGain());
    if (m_bTakeEstimate0)
        m_aCorrection[0].SetTakenDiffGainAndDC(ctrl0.GetGain(),
                                               m_DCAdaptation.GetActDiffDC(CRngGainController::PATH_0));
    if (m_bTakeEstimate2)
        m_aCorrection[2].SetTakenDiffGainAndDC(ctrl2.GetGain(),
                                               m_DCAdaptation.GetActDiffDC(CRngGainController::PATH_2));
    for (unsigned k = 0; k < PATHS; ++k)
        m_aCorrection[k].DoCorrection(m_apDelayed[k]);

    m_u32SelectedPath = m_bPath0Usable ? 0 : (m_bPath1Held ? 2 : 1);
    float* const pOut = m_apDelayed[m_u32SelectedPath];
    m_pf32Output = pOut;
    m_TransitionSmoothing.DoTransition(m_u32SelectedPath, pOut);
    m_TransitionSmoothing.SetLastSamples(m_apDelayed[0][NSAMPLES - 1], m_apDelayed[1][NSAMPLES - 1],
                                         m_apDelayed[2][NSAMPLES - 1]);

    ++m_u32IntervalCounter;

    const float f32Limit = m_Limits.GetOverloadLimit();
    float f32Peak = 0.0f;
    for (unsigned i = 0; i < NSAMPLES; ++i)
        f32Peak = std::max(f32Peak, std::fabs(pOut[i]));
    m_bOverload = f32Peak > f32Limit;
    if (pAttr != nullptr)
    {
        // A clipping path 2 has no less sensitive path behind it: whatever the
        // samples show, the block is not a valid measurement.
        pAttr->RangeViolation = (m_bOverload || bHeld2) ? 2 : 0;
        pAttr->LimitViolation = 0;
        pAttr->State = 1;
        pAttr->UnitScale = 4;
    }
    return pOut;
}
}  // namespace Qor_Engine
