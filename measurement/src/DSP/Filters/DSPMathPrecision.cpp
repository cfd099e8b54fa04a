/*
 * Both functions scale a value, round it to the wanted decimals and undo the scaling, skipping
 * undefined values. One rounds on the decibel scale, the other linearly.
 */
#include "DSP/Filters/DSPMathPrecision.h"

#include "DataTypeBase.h"
#include "ZelLog.h"

#include <bit>
#include <cmath>

namespace Qor_Engine
{
namespace
{

double digitFactor(DSPMathPrecision::EPrecision p)
{
    if (p > DSPMathPrecision::PREC_2)
    {
        ZEL_ASSERT(false, "p <= PREC_2");
        p = DSPMathPrecision::PREC_2;
    }
    return DSPMathPrecision::DigitFactor[p];
}
}  // namespace

void dBRoundVectorInPlace(float* pf32V, unsigned n, DSPMathPrecision::EPrecision p, float f32Scale)
{
    const double d = digitFactor(p);
    const double f64Scale = f32Scale;
    const double f64ScaleDb = 20.0 * d * std::log10(f64Scale);
    for (unsigned i = 0; i < n; ++i)
    {
        if (isFloatUndefBits(pf32V[i]))
            continue;
        // std::round rounds half away from zero.
        const double L = f64ScaleDb + 10.0 * d * std::log10(static_cast<double>(pf32V[i]));
        // With v = 2, scale 1 and one decimal, L is 30.103, rounds to 30 and gives 10^0.3 =
        // 1.9953, exactly 3.0 dB. A zero has L of minus infinity and stays zero.
        pf32V[i] = static_cast<float>(std::pow(10.0, std::round(L) / (10.0 * d)) / (f64Scale * f64Scale));
    }
}

void VectorRoundInplace(float* pf32V, unsigned n, float f32Scale, DSPMathPrecision::EPrecision p)
{
    const double s = static_cast<double>(f32Scale) * digitFactor(p);
    for (unsigned i = 0; i < n; ++i)
    {
        if (isFloatUndefBits(pf32V[i]))
            continue;
        pf32V[i] = static_cast<float>(std::round(pf32V[i] * s) / s);
    }
}
}  // namespace Qor_Engine
