#include "DSP/Spectrum/LatticeLanes.h"

namespace Qor_Engine
{
namespace FractOct
{
void SLatticeLanes::clear()
{
    for (unsigned j = 0; j < MAX_STAGES; ++j)
        k[j] = d[j] = f32x4{};
    for (unsigned j = 0; j <= MAX_STAGES; ++j)
        v[j] = f32x4{};
}

void SLatticeLanes::setLane(unsigned u32Lane, unsigned u32Stages, const float* pf32K, const float* pf32V)
{
    const unsigned u32Front = MAX_STAGES - u32Stages;
    for (unsigned j = 0; j < MAX_STAGES; ++j)
    {
        k[j][u32Lane] = j < u32Front ? 0.0f : pf32K[j - u32Front];
        d[j][u32Lane] = 0.0f;
    }
    // Stage j adds v[MAX_STAGES - j]: the front stages meet the ladder
    // coefficients above the filter's own, which stay 0.
    for (unsigned j = 0; j <= MAX_STAGES; ++j)
        v[j][u32Lane] = j <= u32Stages ? pf32V[j] : 0.0f;
}

void SLatticeLanes::clearState()
{
    for (unsigned j = 0; j < MAX_STAGES; ++j)
        d[j] = f32x4{};
}

namespace
{
// The recursion of FilterLib::iirLattice on four lanes; N stages from the
// back of the lanes' arrays. The delay line is kept in locals so that the
// compiler holds it in registers across the samples.
template <unsigned N>
inline f32x4 run(SLatticeLanes& lanes, const float* pf32Src, unsigned n, float* pf32Out)
{
    constexpr unsigned OFF = SLatticeLanes::MAX_STAGES - N;
    const f32x4* const k = lanes.k + OFF;
    const f32x4* const v = lanes.v;
    f32x4 d[N];
    for (unsigned j = 0; j < N; ++j)
        d[j] = lanes.d[OFF + j];
    f32x4 acc{};
    for (unsigned i = 0; i < n; ++i)
    {
        f32x4 f = f32x4{} + pf32Src[i];
        f32x4 y{};
#pragma GCC unroll 9
        for (unsigned j = 0; j < N; ++j)
        {
            const f32x4 fNext = f - k[j] * d[j];
            const f32x4 g = k[j] * fNext + d[j];
            y += v[N - j] * g;
            if (j > 0)
                d[j - 1] = g;
            f = fNext;
        }
        y += v[0] * f;
        d[N - 1] = f;
        acc += y * y;
        if (pf32Out != nullptr)
            pf32Out[i] = y[0];
    }
    for (unsigned j = 0; j < N; ++j)
        lanes.d[OFF + j] = d[j];
    return acc;
}
}  // namespace

// x86-64 machines with fused multiply-add run a second build of the kernels
// that uses it (chosen once at load time); the results then differ from the
// plain build in the last bits only.
// Not under ThreadSanitizer: the loader runs the version chooser while it
// relocates, before the sanitizer's runtime is up, and it crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define FRACTOCT_LANES_CLONES __attribute__((target_clones("arch=x86-64-v3", "default"), optimize("fp-contract=fast")))
#else
#define FRACTOCT_LANES_CLONES
#endif

FRACTOCT_LANES_CLONES
f32x4 runLanes8(SLatticeLanes& lanes, const float* pf32Src, unsigned n, float* pf32Out)
{
    return run<8>(lanes, pf32Src, n, pf32Out);
}

FRACTOCT_LANES_CLONES
f32x4 runLanes9(SLatticeLanes& lanes, const float* pf32Src, unsigned n, float* pf32Out)
{
    return run<9>(lanes, pf32Src, n, pf32Out);
}
}  // namespace FractOct
}  // namespace Qor_Engine
