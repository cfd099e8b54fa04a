#pragma once
// Rounding of level vectors to the decimals that are shown, so that averages
// formed from shown values add up as the user can check them.

#include <cstdint>

namespace Qor_Engine
{
namespace DSPMathPrecision
{
enum EPrecision : uint32_t
{
    PREC_0 = 0,
    PREC_1 = 1,
    PREC_2 = 2,
};
inline constexpr float DigitFactor[3] = {1.0f, 10.0f, 100.0f};
}  // namespace DSPMathPrecision

// v holds squared quantities (mean squares). Each defined value (not -0.0)
// becomes the square whose level 10 lg(v scale^2) is rounded half away from
// zero to p decimals.
void dBRoundVectorInPlace(float* pf32V, unsigned n, DSPMathPrecision::EPrecision p, float f32Scale);

// Each defined value becomes round(v scale d) / (scale d), d = 10^p, rounded
// half away from zero.
void VectorRoundInplace(float* pf32V, unsigned n, float f32Scale, DSPMathPrecision::EPrecision p);
}  // namespace Qor_Engine
