#pragma once
// The building blocks of the input ranging: level and DC estimators that keep
// paths 0 and 2 matched to path 1, the per-path correction, the one-block
// delay line and the smoothing of a change of path.
//
// Path 0 has about 24.08 dB more gain than path 1 and path 2 about 24.08 dB
// less; "path-1 units" are path 1's converter full scale.
//
// Signal-processing thread only. Every buffer is a member; nothing here
// allocates after construction.

#include "DSP/Filters/IIRFilterBase.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
namespace Ranging
{
// Samples per block and channel; the estimators update once per block.
constexpr unsigned NSAMPLES = 960;
// Volts at the input for path 1's converter full scale.
constexpr double PATH1_FULL_SCALE_V = 17.89526855354599;
constexpr float PATH1_FULL_SCALE_VF = 17.89527f;
}  // namespace Ranging

// Mean magnitude of a path above 100 Hz, so that DC and rumble do not take
// part in the gain comparison.
class CRngGainDetector
{
public:
    CRngGainDetector();

    // Filters n (at most 960) samples into the output buffer; when enabled,
    // adds their magnitudes to the sum.
    void Add(const float* pf32Samples, unsigned n);
    // The same for three detectors at once, each in a vector lane of its
    // own: the three recursions then share one wait per sample. Gives the
    // bits of three Add calls.
    static void AddThree(std::array<CRngGainDetector, 3>& aDetector, const std::array<const float*, 3>& apSamples,
                         unsigned n);
    void Enable(bool bEnable) { m_bEnable = bEnable; }
    bool IsEnabled() const { return m_bEnable; }
    unsigned GetCount() const { return m_u32NSum; }
    // sum / count; 0 when nothing was summed.
    float GetMean() const;
    void Clear();
    const float* GetOutput() const { return m_af32Out.data(); }

private:
    TSosCascade<float, 1> m_HP100Hz;
    std::array<float, Ranging::NSAMPLES> m_af32Out{};
    bool m_bEnable = false;
    float m_f32Sum = 0.0f;
    unsigned m_u32NSum = 0;
};

// Tracks the gain ratio of path 0 or 2 to path 1.
class CRngGainController
{
public:
    enum EControllerType : uint32_t
    {
        PATH_0 = 0,
        PATH_2 = 2,
    };

    explicit CRngGainController(EControllerType eType);

    // One update with the mean magnitudes of path 1 (refLevel) and of the
    // controlled path (level). Returns the valid flag: unchanged when the
    // level is not above the threshold or the controller is disabled, false
    // when the new gain would leave its bounds (the gain then stays).
    bool Run(float f32RefLevel, float f32Level);

    void Enable(bool bEnable) { m_bEnable = bEnable; }
    bool IsEnabled() const { return m_bEnable; }
    EControllerType GetType() const { return m_eType; }
    float GetGain() const { return m_f32Gain; }
    bool IsValid() const { return m_bValid; }
    // Whether the last update saw a level above the threshold.
    bool IsLevelAboveThreshold() const { return m_bLevelAboveThreshold; }
    float GetLowerBound() const { return m_f32LowerBound; }
    float GetUpperBound() const { return m_f32UpperBound; }

private:
    EControllerType m_eType;
    float m_f32LevelThreshold;
    float m_f32Gain;
    float m_f32StepFactor;
    float m_f32PrevErrorFactor;
    float m_f32PrevError = 0.0f;
    float m_f32UpperBound;
    float m_f32LowerBound;
    bool m_bValid = true;
    bool m_bEnable = false;
    bool m_bLevelAboveThreshold = false;
};

class CRngGainAdaptation
{
public:
    CRngGainAdaptation();

    // Adds one block of each path; once path 1 has a full block, updates both
    // controllers and returns whether both results are valid (false without
    // an update).
    bool Run(const float* pf32P0, const float* pf32P1, const float* pf32P2, unsigned n = Ranging::NSAMPLES);

    // Detector and controller of path 0 or 2 together; path 1 always runs.
    void Enable(CRngGainController::EControllerType eType, bool bEnable);
    const CRngGainController& GetController(CRngGainController::EControllerType eType) const;
    float GetGain(CRngGainController::EControllerType eType) const { return GetController(eType).GetGain(); }

private:
    std::array<CRngGainDetector, 3> m_aDetector;
    CRngGainController m_Controller0{CRngGainController::PATH_0};
    CRngGainController m_Controller2{CRngGainController::PATH_2};
    bool m_bValid0 = true;
    bool m_bValid2 = true;
};

struct CRngDCDetector
{
    double f64Sum = 0.0;
    unsigned u32Count = 0;
};

struct CRngDCPeakDetector
{
    float f32Peak = 0.0f;
    unsigned u32Count = 0;
};

// Tracks the DC offset of paths 0 and 2 against path 1, in path-1 units.
class CRngDCAdaptation
{
public:
    static constexpr float STEP_FACTOR = 0.001f;
    static constexpr float LIMIT = 0.005588069f;

    CRngDCAdaptation();

    // Adds one block of each enabled path; once path 1 has a full block,
    // updates the estimates with the current gain ratios of paths 0 and 2.
    // Returns whether both are valid (false without an update).
    bool Run(const float* pf32P0, const float* pf32P1, const float* pf32P2, float f32Gain0, float f32Gain2,
             unsigned n = Ranging::NSAMPLES);

    void Enable(CRngGainController::EControllerType eType, bool bEnable);
    // The estimate in volts at the input. Another type than 0 or 2 logs the
    // assertion "0" and gives path 0's value.
    float GetActDiffDC(unsigned eControllerType) const;
    // The estimate in path-1 units.
    float GetEstimate(CRngGainController::EControllerType eType) const { return path(eType).f32Estimate; }
    bool IsValid(CRngGainController::EControllerType eType) const { return path(eType).bValid; }

private:
    struct SPath
    {
        CRngDCDetector DC;
        CRngDCPeakDetector Peak;
        float f32Estimate = 0.0f;
        float f32LastError = 0.0f;
        bool bValid = true;
        float f32OutputDC = 0.0f;
        bool bEnable = true;
    };
    SPath& path(CRngGainController::EControllerType eType)
    {
        return eType == CRngGainController::PATH_2 ? m_Path2 : m_Path0;
    }
    const SPath& path(CRngGainController::EControllerType eType) const
    {
        return eType == CRngGainController::PATH_2 ? m_Path2 : m_Path0;
    }
    static void add(SPath& p, const float* pf32Samples, unsigned n);
    static void update(SPath& p, float f32Gain, double f64Mean1);

    CRngDCDetector m_DC1;
    SPath m_Path0;
    SPath m_Path2;
};

// Brings one path to volts at the input with the last accepted estimates.
class CRngGainAndDCCorrection
{
public:
    explicit CRngGainAndDCCorrection(unsigned u32Path);

    // Gain correction = 1 / gain ratio, DC correction = dcVolts; ignored for
    // path 1, and for a ratio that is not positive.
    void SetTakenDiffGainAndDC(float f32GainRatio, float f32DCVolts);
    // sample x total factor - DC correction, in place.
    void DoCorrection(float* pf32Block, unsigned n = Ranging::NSAMPLES);

    float GetGainCorrection() const { return m_f32GainCorrection; }
    float GetDCCorrection() const { return m_f32DCCorrection; }
    float GetTotalFactor() const { return m_f32TotalFactor; }

private:
    unsigned m_u32Path;
    float m_f32GainCorrection;
    float m_f32DCCorrection = 0.0f;
    float m_f32TotalFactor = 0.0f;
};

// Two block-halves in turn: the block written last and the one before it.
class CDelayLine
{
public:
    explicit CDelayLine(unsigned u32Length = Ranging::NSAMPLES);

    // The half for the next block; records it as the block just written.
    float* GetNextWriteBuffer();
    // The block just written and the one written one call earlier, from the
    // read offset on, which then advances by n; false once the whole block
    // has been read. Logs "m_DelayLineSize>=ReadSize" or
    // "m_DelayLineSize%ReadSize == 0" for an unfit n and returns false.
    bool GetNextReadBuffer(float** ppf32Current, float** ppf32Delayed, unsigned n);

private:
    static constexpr unsigned MAX_LENGTH = Ranging::NSAMPLES;
    unsigned m_u32Length;
    std::array<float, 2 * MAX_LENGTH> m_af32Buffer{};
    unsigned m_u32LastWritePos = 0;
    unsigned m_u32NextWritePos = 0;
    unsigned m_u32ReadOffset = 0;
};

// Hides the step at a change of path: the new path starts where the old one
// ended and the difference fades out over one block.
class CRngTransitionSmoothing
{
public:
    CRngTransitionSmoothing();

    // curve[i] = 0.5 + 0.5 cos(i pi / n); also to be called when the block
    // size changes. Another size than 960 logs "gNSamples()==MAX_NSAMPLES".
    void GenerateExpTransition(unsigned n = Ranging::NSAMPLES);
    // Fades the step out of the block when newPath differs from the previous
    // path (never on the first block).
    void DoTransition(unsigned u32NewPath, float* pf32Block);
    // The last corrected sample of each path, for the next block.
    void SetLastSamples(float f32Last0, float f32Last1, float f32Last2);

    unsigned GetPreviousPath() const { return m_u32PrevPath; }
    float GetLastStep() const { return m_f32Step; }
    const float* GetCurve() const { return m_af32Curve.data(); }

private:
    std::array<float, Ranging::NSAMPLES> m_af32Curve{};
    unsigned m_u32NSamples = Ranging::NSAMPLES;
    float m_f32Step = 0.0f;
    std::array<float, 3> m_af32LastSample{};
    unsigned m_u32PrevPath = 0;
    bool m_bFirstBlock = true;
};
}  // namespace Qor_Engine
