#pragma once
// Input ranging: three converter channels carry the measurement input with
// about 24 dB gain steps (channel 0 the most sensitive, channel 2 the least);
// per 960-sample block this picks the most sensitive path that does not clip,
// keeps paths 0 and 2 matched to path 1 in gain and DC, smooths a change of
// path and flags overload. The result is one block in volts at the input.
//
// The capture device writes each channel's 32-bit words into the buffer that
// GetChannelBuffer() gives, then the signal-processing loop calls Run() once
// per block. Signal-processing thread only; nothing is allocated per block.

#include "DSP/Ranging/RangingAdaptation.h"
#include "DSP/Ranging/UnderAndOverload.h"
#include "Payloads/LevelSpectrum.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CAudioInChannel
{
public:
    explicit CAudioInChannel(unsigned u32Index) : m_u32Index(u32Index) {}

    // The converter marks a clipped sample with bit 3 of its word; the top 24
    // bits are the sample. Converts the block to floats in [-1, 1) and sets
    // the clip flag when any word carried the mark.
    void ScanAndConvert(unsigned n = Ranging::NSAMPLES);

    int32_t* GetWordBuffer() { return m_ai32Words.data(); }
    float* GetSamples() { return m_af32Samples.data(); }
    bool IsClipped() const { return m_bClip.load(std::memory_order_relaxed); }
    unsigned GetIndex() const { return m_u32Index; }

private:
    unsigned m_u32Index;
    std::array<int32_t, Ranging::NSAMPLES> m_ai32Words{};
    std::array<float, Ranging::NSAMPLES> m_af32Samples{};
    // Read by diagnostics outside the signal-processing thread.
    std::atomic<bool> m_bClip{false};
};

// Holds a path's clip flag for the 30 ms of unclipped audio that follow its
// last clipped block.
class CTransitionDetect
{
public:
    static constexpr unsigned HOLD_MS = 30;

    explicit CTransitionDetect(float f32BlockPeriodMs = 10.0f)
        : m_u32HoldBlocks(static_cast<unsigned>(HOLD_MS / f32BlockPeriodMs))
    {
    }
    // One block's clip flag in, the held flag out.
    bool Update(bool bClip);
    bool IsHeld() const { return m_bHeld; }

private:
    unsigned m_u32HoldBlocks;
    bool m_bPrevClip = false;
    bool m_bHeld = false;
    unsigned m_u32HoldCounter = 0;
};

class CAudioInRanging
{
public:
    static constexpr unsigned CHANNELS = 4;  // the capture device's; 0 to 2 are the paths
    static constexpr unsigned PATHS = 3;
    static constexpr float INTERVAL_MS = 10000.0f;
    static constexpr float BLOCK_PERIOD_MS = 10.0f;

    explicit CAudioInRanging(const CUnderAndOverload& limits = UnderAndOverload);
    CAudioInRanging(const CAudioInRanging&) = delete;
    CAudioInRanging& operator=(const CAudioInRanging&) = delete;

    // Where the capture device puts channel ch's words (960 per block).
    int32_t* GetChannelBuffer(unsigned u32Channel);

    // Ranges the block now in the channel buffers and returns the output
    // block (960 floats, volts), one block behind the input. The attribute
    // gets range violation 2 when the block is overloaded or path 2 is
    // clipping, else 0; limit violation 0, state 1 (OK), unit scale 4.
    const float* Run(CMeasAttr::SData* pAttr);

    unsigned GetSelectedPath() const { return m_u32SelectedPath; }
    bool IsOverloaded() const { return m_bOverload; }
    bool IsHeld(unsigned u32Path) const { return m_aTransition[u32Path].IsHeld(); }
    const CRngGainAdaptation& GetGainAdaptation() const { return m_GainAdaptation; }
    const CRngDCAdaptation& GetDCAdaptation() const { return m_DCAdaptation; }
    const CRngGainAndDCCorrection& GetCorrection(unsigned u32Path) const { return m_aCorrection[u32Path]; }

private:
    const CUnderAndOverload& m_Limits;
    std::array<CAudioInChannel, CHANNELS> m_aChannel{CAudioInChannel(0), CAudioInChannel(1), CAudioInChannel(2),
                                                     CAudioInChannel(3)};
    std::array<bool, PATHS> m_abClip{};
    std::array<CTransitionDetect, PATHS> m_aTransition;
    CRngGainAdaptation m_GainAdaptation;
    CRngDCAdaptation m_DCAdaptation;
    std::array<CRngGainAndDCCorrection, PATHS> m_aCorrection{CRngGainAndDCCorrection(0), CRngGainAndDCCorrection(1),
                                                             CRngGainAndDCCorrection(2)};
    std::array<CDelayLine, PATHS> m_aDelayLine;
    std::array<float*, PATHS> m_apDelayed{};

    bool m_bPath0Usable = true;
    bool m_bPath1Held = false;
    bool m_bPrevPath0Usable = true;
    bool m_bTakeEstimate0 = false;
    bool m_bPrevPaths12Usable = true;
    bool m_bTakeEstimate2 = false;

    // The 10-s estimate interval, counted in blocks; a measurement start does
    // not restart it.
    unsigned m_u32IntervalBlocks;
    unsigned m_u32IntervalCounter = 0;

    unsigned m_u32SelectedPath = 0;
    const float* m_pf32Output = nullptr;
    bool m_bOverload = false;
    CRngTransitionSmoothing m_TransitionSmoothing;
};
}  // namespace Qor_Engine
