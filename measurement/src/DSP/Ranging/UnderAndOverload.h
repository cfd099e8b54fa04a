#pragma once
// The under-range and overload limits that follow from the connected sensor
// model and its sensitivity, and the hold that keeps an under-range
// indication visible.
//
// Signal-processing thread only: the DSP parameter handlers update the
// limits, the ranging and the level computation read them.

#include "Payloads/SlmResults.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "units/UnitConv.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Qor_Engine
{
// The analogue constants of one sensor model row (words 1 to 8 of the model
// table), per weighting A, C, Z.
struct SSensorRangeModel
{
    std::array<float, 3> af32MicNoisePa{};     // microphone self-noise, Pa
    std::array<float, 3> af32PreampNoiseV{};   // preamplifier noise, V
    float f32Overload = 0.0f;                  // V, or -(level in dB SPL) when negative
    uint32_t u32MicClass = 2;                  // 0, 1 or 2
};

class CUnderAndOverload
{
public:
    // Noise of the instrument's own input, V^2, per weighting A, C, Z.
    static constexpr float m_ZelNoiseVSqr[3] = {2.4025e-12f, 1.7956e-12f, 4.41e-12f};
    // How far above the noise floor the linear range starts, per microphone
    // class (as a power ratio).
    static constexpr float m_LinRangePnltyTable[3] = {4.9461761f, 4.9461761f, 3.4707689f};
    static constexpr float PEAK_FACTOR = 25.0f;

    // Until the first UpdateLimits nothing is under range or overloaded.
    CUnderAndOverload();

    // At start-up and whenever the sensor model or the sensitivity changes.
    void UpdateLimits(const SSensorRangeModel& model, const CMicSensitivity& sensitivity);

    // V^2; 0 (no limit) for level types without an under-range source.
    float GetULLimitSqr(CSlmLevelType::Enum eLevelType) const;
    // The largest sample magnitude, V, that is not an overload.
    float GetOverloadLimit() const { return m_f32OverloadLimit; }
    // The percentile levels take the weighting of the level they are computed
    // from.
    void SetPercentileSource(CSlmWBPercentileSourceSelection::Enum eSource) { m_ePercentileSource = eSource; }
    const SSensorRangeModel& GetModel() const { return m_Model; }

    // Sets the under-range flags of LAeq, LCeq, LZeq, LAPKmax, LCPKmax and
    // LZPKmax in the record (1, never cleared here) when the squared level that
    // getLevelSqr(levelType) gives is below its limit. An undefined level
    // (-0.0) is no value and so never under range.
    template <class TGetLevelSqr>
    void GetAllRecordAndReportUnderloads(CRecordingSlmWbData::SData* pRecord, TGetLevelSqr getLevelSqr) const
    {
        for (unsigned i = 0; i < CRecordingSlmWbData::RANGE_VIOLATIONS_N; ++i)
        {
            const float f32Level = getLevelSqr(m_aeRecordLevels[i]);
            if (IsUnderRange(f32Level, m_aeRecordLevels[i]))
                pRecord->RangeViolations[i] = 1;
        }
    }

    bool IsUnderRange(float f32LevelSqr, CSlmLevelType::Enum eLevelType) const
    {
        return std::bit_cast<uint32_t>(f32LevelSqr) != 0x80000000u && f32LevelSqr < GetULLimitSqr(eLevelType);
    }

private:
    static constexpr CSlmLevelType::Enum m_aeRecordLevels[CRecordingSlmWbData::RANGE_VIOLATIONS_N] = {
        CSlmLevelType::LAEQ,      CSlmLevelType::LCEQ,      CSlmLevelType::LZEQ,
        CSlmLevelType::LAPEAKMAX, CSlmLevelType::LCPEAKMAX, CSlmLevelType::LZPEAKMAX,
    };

    SSensorRangeModel m_Model;
    float m_f32OverloadLimit;
    std::array<float, 3> m_af32ULLimitSqr{};
    std::array<float, 3> m_af32ULPeakLimitSqr{};
    CSlmWBPercentileSourceSelection::Enum m_ePercentileSource = CSlmWBPercentileSourceSelection::DEFAULT;
};

extern CUnderAndOverload UnderAndOverload;

// One held result's under-range indication, asked with each value that
// result shows: on while the value is under range, and for 1000 ms from the
// first value after it that is not, so the sign outlasts the under range by
// a second on the reader's own clock, whatever its pace.
class CULHold
{
public:
    static constexpr uint64_t HOLD_MS = 1000;

    explicit CULHold(const CUnderAndOverload& limits = UnderAndOverload) : m_Limits(limits) {}

    // The value shown (squared, linear) and the time it is shown (ms of the
    // signal-processing clock); true while under range or within the hold
    // after it.
    bool IsUnderload(float f32LevelSqr, CSlmLevelType::Enum eLevelType, uint64_t u64NowMs);

private:
    const CUnderAndOverload& m_Limits;
    bool m_bUnder = false;  // the last value asked about was under range
    uint64_t m_u64ExpiryMs = 0;
};
}  // namespace Qor_Engine
