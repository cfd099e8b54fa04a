#include "DSP/Filters/LatticeWavefront.h"

namespace Qor_Engine
{
namespace
{
typedef int32_t i32x8 __attribute__((vector_size(32)));
using f32x8 = CLatticeWavefront16::f32x8;

#if defined(__clang__)
#define LATTICE_SHUFFLE2(a, b, ...) __builtin_shufflevector(a, b, __VA_ARGS__)
#else
#define LATTICE_SHUFFLE2(a, b, ...) __builtin_shuffle(a, b, i32x8{__VA_ARGS__})
#endif

// Lanes of a where mask is set, of b elsewhere.
#define LATTICE_SELECT(mask, a, b) \
    reinterpret_cast<f32x8>((reinterpret_cast<i32x8>(a) & (mask)) | (reinterpret_cast<i32x8>(b) & ~(mask)))
}  // namespace

void CLatticeWavefront16::Init(const float* pf32K, const float* pf32V)
{
    for (unsigned m = 0; m < LANES; ++m)
    {
        m_vKEven[m] = pf32K[2 * m];
        m_vKOdd[m] = pf32K[2 * m + 1];
        m_vVEven[m] = pf32V[STAGES - 2 * m];
        m_vVOdd[m] = pf32V[STAGES - 2 * m - 1];
    }
    m_f32V0 = pf32V[0];
    ClearState();
}

void CLatticeWavefront16::ClearState()
{
    m_vDEven = f32x8{};
    m_vDOdd = f32x8{};
}

void CLatticeWavefront16::Run(const float* pf32Src, float* pf32Dst, uint32_t n)
{
    const f32x8 kE = m_vKEven;
    const f32x8 kO = m_vKOdd;
    const f32x8 vE = m_vVEven;
    const f32x8 vO = m_vVOdd;
    const float v0 = m_f32V0;
    f32x8 dE = m_vDEven;
    f32x8 dO = m_vDOdd;
    // What the odd stages handed on at the last step: forward value and
    // partial output of the sample each lane carries.
    f32x8 fO{};
    f32x8 yO{};
    const i32x8 lane{0, 1, 2, 3, 4, 5, 6, 7};
    const int32_t n32 = static_cast<int32_t>(n);

    // At step s lane m holds sample s - m: stage 2m in the even half of the
    // step, stage 2m + 1 in the odd half. Sample n - 1 leaves lane 7 at
    // step n + 6.
    for (int32_t s = 0; s < n32 + static_cast<int32_t>(LANES) - 1; ++s)
    {
        const float x = s < n32 ? pf32Src[s] : 0.0f;
        // Only lanes holding a sample of this block may write the delay
        // line; all lanes hold one once the pipeline is full.
        const bool bFull = s >= static_cast<int32_t>(LANES) - 1 && s < n32;
        const i32x8 sample = s - lane;
        const i32x8 valid = (sample >= 0) & (sample < n32);

        // Even stages: the forward value and partial output come from the
        // odd stage below, lane 0 takes the new sample.
        const f32x8 fIn = LATTICE_SHUFFLE2(fO, (f32x8{} + x), 8, 0, 1, 2, 3, 4, 5, 6);
        const f32x8 yIn = LATTICE_SHUFFLE2(yO, (f32x8{}), 8, 0, 1, 2, 3, 4, 5, 6);
        const f32x8 fE = fIn - kE * dE;
        const f32x8 gE = kE * fE + dE;
        const f32x8 yE = yIn + vE * gE;
        // Stage 2m + 2's result is the delay value of stage 2m + 1; stage 0's
        // goes nowhere and stage 15's comes from its own forward value below.
        const f32x8 dONew = LATTICE_SHUFFLE2(gE, dO, 1, 2, 3, 4, 5, 6, 7, 15);
        if (bFull)
            dO = dONew;
        else
            dO = LATTICE_SELECT(LATTICE_SHUFFLE2(valid, (i32x8{}), 1, 2, 3, 4, 5, 6, 7, 8), dONew, dO);

        // Odd stages, on the samples the even stages of their lane just
        // worked on.
        fO = fE - kO * dO;
        const f32x8 gO = kO * fO + dO;
        yO = yE + vO * gO;
        if (bFull)
        {
            dE = gO;
            dO[LANES - 1] = fO[LANES - 1];
        }
        else
        {
            dE = LATTICE_SELECT(valid, gO, dE);
            if (valid[LANES - 1])
                dO[LANES - 1] = fO[LANES - 1];
        }
        const int32_t i32Out = s - static_cast<int32_t>(LANES) + 1;
        if (i32Out >= 0)
            pf32Dst[i32Out] = yO[LANES - 1] + v0 * fO[LANES - 1];
    }
    m_vDEven = dE;
    m_vDOdd = dO;
}
}  // namespace Qor_Engine
