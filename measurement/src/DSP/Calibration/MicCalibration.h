#pragma once
// The acoustic calibration of the measurement microphone with a calibrator,
// computed in the signal processing once per block while the calibration
// sequence (DSPMicCalState) is not idle: the block is band-passed (20 kHz
// low-pass, 100 Hz high-pass), its mean square time-weighted (FAST); the
// live level goes to the displays every 500 ms while monitoring, and each
// one-second attempt collects the equivalent level and the extremes of the
// FAST level. A stable attempt (fluctuation below 1.25 % of the sound
// pressure, no overload) gives the sensitivity sqrt(Leq) / p(calibrator).
//
// Signal-processing thread only; sized before the first block, no
// allocation, no exception, no lock.

#include "DSP/Calibration/DspMicCalStateCtrl.h"
#include "DSP/Filters/IIRFilterBase.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/WidebandLinks.h"
#include "Payloads/LevelSpectrum.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CMicCalibration final : public CMicCalibrationItf, public CNSamples
{
public:
    static constexpr float HP100HZ_GAIN = 0.9928035f;
    static constexpr float LIVE_LEVEL_MS = 500.0f;
    static constexpr float STABLE_BELOW_PERCENT = 1.25f;
    static constexpr float MIN_SENSITIVITY = 1e-4f;  // V/Pa
    static constexpr float MAX_SENSITIVITY = 9.99f;  // V/Pa
    static constexpr float REFERENCE_PRESSURE_PA = 2e-5f;

    // What a calibration needs around it; nullptr members give the
    // program's own (DspOutputs(), DSPUnit, DSPMicCalState, SLMParam's
    // calibrator level).
    struct SLinks
    {
        CWidebandOutput* pOutput = nullptr;
        CWidebandUnits* pUnits = nullptr;
        CDspMicCalStateCtrl* pState = nullptr;
        const float* pf32CalibratorLevelDb = nullptr;
    };

    CMicCalibration();
    explicit CMicCalibration(const SLinks& links);

    // The block before any correction or weighting, with its attribute.
    void AudioDataFilterAndStore(float* pf32Samples, CMeasAttr::SData attr) override;
    // The calibration's work for the current state, then one step of the
    // sequence.
    void Run() override;

    float GetFluctuationPercent() const { return m_f32FluctuationPercent; }
    float GetLastSensitivity() const { return m_f32LastSensitivity; }
    uint32_t GetResultStatus() const { return m_u32ResultStatus; }

private:
    void restart();
    void sendLiveLevel();
    void sendResult();
    float timeWeighted(float f32MeanSquare);

    CWidebandOutput* m_pOutput;
    CWidebandUnits* m_pUnits;
    CDspMicCalStateCtrl* m_pState;
    const float* m_pf32CalibratorLevelDb;

    TSosCascade<float, 2> m_LowPass{CIIRFilterBase<float>::m_LP20kHzCoefs, CIIRFilterBase<float>::m_LP20kHzGain};
    TSosCascade<float, 2> m_HighPass{CIIRFilterBase<float>::m_HP100HzCoefs, HP100HZ_GAIN};
    std::array<float, MAX_NSAMPLES> m_af32Filtered{};
    unsigned m_u32FilteredSamples = 0;
    CMeasAttr::SData m_Attr{};
    bool m_bActive = false;  // the sequence left idle; filters are running

    float m_f32MeanSquare = 0.0f;
    // FAST time weighting of the block mean squares.
    float m_f32Level = 0.0f;
    bool m_bFirstLevel = true;
    float m_f32RiseCoef = 0.0f;
    float m_f32RisePeriodMs = 0.0f;  // block period the coefficient was made for

    double m_f64LeqSum = 0.0;
    uint32_t m_u32LeqBlocks = 0;
    float m_f32Min = 0.0f;
    float m_f32Max = 0.0f;
    bool m_bOverload = false;

    uint32_t m_u32LiveBlocks = 0;
    float m_f32FluctuationPercent = 0.0f;
    float m_f32LastSensitivity = -0.0f;
    uint32_t m_u32ResultStatus = 0;
};
}  // namespace Qor_Engine
