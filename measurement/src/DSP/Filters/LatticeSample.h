#pragma once
// One sample through the N stages of FilterLib::iirLattice, for the kernels
// that step a lattice themselves and must give what it gives to the bit.
// e[j] goes into d[j - 1] once stage j has read d[j], so the delay line
// shifts in place as the stages are walked. N is a constant where the caller
// knows it; the loop then unrolls and a delay line in locals stays in
// registers.

#include <cstdint>

namespace Qor_Engine
{
namespace FilterLib
{
inline float latticeSample(float f, const float* k, const float* v, float* d, uint32_t N)
{
    float y = 0.0f;
#pragma GCC unroll 16
    for (uint32_t j = 0; j < N; ++j)
    {
        const float fNext = f - k[j] * d[j];
        const float g = k[j] * fNext + d[j];
        y += v[N - j] * g;
        if (j > 0)
            d[j - 1] = g;
        f = fNext;
    }
    y += v[0] * f;
    d[N - 1] = f;
    return y;
}
}  // namespace FilterLib
}  // namespace Qor_Engine
