/*
 * Turns a sensor's noise figures, overload level and sensitivity into voltage limits, picks the
 * squared limit for a level type, and stretches an under-range indication in time. UpdateLimits
 * fills the two tables that GetULLimitSqr reads; before its first call they hold 0, which no
 * squared level falls below. CULHold keeps its own flag and expiry time but asks the shared limits
 * on each call, so a new sensor counts from the next value shown.
 */
#include "DSP/Ranging/UnderAndOverload.h"

#include "ZelLog.h"

#include <cmath>
#include <limits>

namespace Qor_Engine
{
CUnderAndOverload UnderAndOverload;

CUnderAndOverload::CUnderAndOverload() : m_f32OverloadLimit(std::numeric_limits<float>::max()) {}

void CUnderAndOverload::UpdateLimits(const SSensorRangeModel& model, const CMicSensitivity& sensitivity)
{
    m_Model = model;
    uint32_t u32Class = model.u32MicClass;
    if (u32Class > 2)
    {
        ZEL_ASSERT(false, "u32MicClass <= 2");
        // The penalty table has three entries, so a larger class is read as class 2; m_Model keeps
        // the class as it was given.
        u32Class = 2;
    }
    const double p = m_LinRangePnltyTable[u32Class];
    const double S = sensitivity.getValueVperPA();
    for (unsigned w = 0; w < 3; ++w)
    {
        const double pre = model.af32PreampNoiseV[w];
        const double mic = model.af32MicNoisePa[w] * S;
        // The noise sources add as powers. With both sensor noises 0 and class 2, weighting A
        // gives 2.4025e-12 * 3.4707689, about 8.34e-12 V^2, and 25 times that for peaks.
        const double limit = (pre * pre + mic * mic + m_ZelNoiseVSqr[w]) * p;
        m_af32ULLimitSqr[w] = static_cast<float>(limit);
        m_af32ULPeakLimitSqr[w] = static_cast<float>(PEAK_FACTOR * limit);
    }

    if (model.f32Overload >= 0.0f)
    {
        m_f32OverloadLimit = model.f32Overload;
        return;
    }
    try
    {
        m_f32OverloadLimit = static_cast<float>(
            UnitConv::dbsplToUnit(-static_cast<double>(model.f32Overload), CUnits::VOLT, &sensitivity, nullptr));
    }
    catch (const unitconversion_exception& ex)
    {
        // Only the overload limit keeps its old value here; the under-range limits above already
        // follow the new model.
        ZEL_LOG(ERROR, "overload limit of %.1f dB SPL: %s; the previous limit %g V stays", -model.f32Overload,
                ex.what(), static_cast<double>(m_f32OverloadLimit));
    }
}

float CUnderAndOverload::GetULLimitSqr(CSlmLevelType::Enum eLevelType) const
{
    if (static_cast<uint32_t>(eLevelType) >= CSlmLevelType::ENUM_N)
    {
        ZEL_ASSERT(false, "eLevelType < CSlmLevelType::ENUM_N");
        return 0.0f;
    }
    switch (CSlmLevelType::m_eUnderloadSrcTable[eLevelType])
    {
    case CSlmLevelType::UL_A:
        return m_af32ULLimitSqr[0];
    case CSlmLevelType::UL_C:
        return m_af32ULLimitSqr[1];
    case CSlmLevelType::UL_Z:
        return m_af32ULLimitSqr[2];
    case CSlmLevelType::UL_A_PEAK:
        return m_af32ULPeakLimitSqr[0];
    case CSlmLevelType::UL_C_PEAK:
        return m_af32ULPeakLimitSqr[1];
    case CSlmLevelType::UL_Z_PEAK:
        return m_af32ULPeakLimitSqr[2];
    case CSlmLevelType::UL_PERCENTILE_SOURCE:
        // Relies on the enumerator order: sources up to A_EQ take A, later ones up to C_EQ take C,
        // the rest Z.
        if (m_ePercentileSource <= CSlmWBPercentileSourceSelection::A_EQ)
            return m_af32ULLimitSqr[0];
        if (m_ePercentileSource <= CSlmWBPercentileSourceSelection::C_EQ)
            return m_af32ULLimitSqr[1];
        return m_af32ULLimitSqr[2];
    case CSlmLevelType::UL_NONE:
        break;
    }
    return 0.0f;
}

bool CULHold::IsUnderload(float f32LevelSqr, CSlmLevelType::Enum eLevelType, uint64_t u64NowMs)
{
    if (m_Limits.IsUnderRange(f32LevelSqr, eLevelType))
    {
        m_bUnder = true;
        return true;
    }
    // The hold runs from the value that left the under range, not from the
    // first one in it: a long stretch under range keeps its full second.
    if (m_bUnder)
    {
        m_bUnder = false;
        // Leaving the under range at 5000 ms sets 6000: a call at 5999 still returns true, one at
        // 6000 false.
        m_u64ExpiryMs = u64NowMs + HOLD_MS;
    }
    return u64NowMs < m_u64ExpiryMs;
}
}  // namespace Qor_Engine
