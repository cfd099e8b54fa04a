#include "DSP/Filters/LatticeWavefront.h"

#include <algorithm>
#include <type_traits>

namespace Qor_Engine
{
namespace
{
using f32x4 = CLatticeWavefront16::f32x4;
typedef int32_t i32x4 __attribute__((vector_size(16)));

#if defined(__clang__)
#define LATTICE_SHUFFLE(a, b, i0, i1, i2, i3) __builtin_shufflevector(a, b, i0, i1, i2, i3)
#else
#define LATTICE_SHUFFLE(a, b, i0, i1, i2, i3) __builtin_shuffle(a, b, i32x4{i0, i1, i2, i3})
#endif

// Lanes of a where mask is set, of b elsewhere.
inline f32x4 select(i32x4 mask, f32x4 a, f32x4 b)
{
    return reinterpret_cast<f32x4>((reinterpret_cast<i32x4>(a) & mask) | (reinterpret_cast<i32x4>(b) & ~mask));
}
}  // namespace

void CLatticeWavefront16::Init(const float* pf32K, const float* pf32V)
{
    for (unsigned m = 0; m < LANES; ++m)
    {
        m_vKEven.v[m / 4][m % 4] = pf32K[2 * m];
        m_vKOdd.v[m / 4][m % 4] = pf32K[2 * m + 1];
        m_vVEven.v[m / 4][m % 4] = pf32V[STAGES - 2 * m];
        m_vVOdd.v[m / 4][m % 4] = pf32V[STAGES - 2 * m - 1];
    }
    m_f32V0 = pf32V[0];
    ClearState();
}

void CLatticeWavefront16::ClearState()
{
    m_vDEven = SLanes{};
    m_vDOdd = SLanes{};
}

template <bool BESIDE>
[[gnu::always_inline]] inline float CLatticeWavefront16::run(const float* pf32Src, float* pf32Dst, uint32_t n, const SBeside* pBeside)
{
    const f32x4 kE0 = m_vKEven.v[0], kE1 = m_vKEven.v[1];
    const f32x4 kO0 = m_vKOdd.v[0], kO1 = m_vKOdd.v[1];
    const f32x4 vE0 = m_vVEven.v[0], vE1 = m_vVEven.v[1];
    const f32x4 vO0 = m_vVOdd.v[0], vO1 = m_vVOdd.v[1];
    const float v0 = m_f32V0;
    f32x4 dE0 = m_vDEven.v[0], dE1 = m_vDEven.v[1];
    f32x4 dO0 = m_vDOdd.v[0], dO1 = m_vDOdd.v[1];
    // What the odd stages handed on at the last step: forward value and
    // partial output of the sample each lane carries.
    f32x4 fO0{}, fO1{}, yO0{}, yO1{};
    const i32x4 lane0{0, 1, 2, 3};
    const i32x4 lane1{4, 5, 6, 7};
    const int32_t n32 = static_cast<int32_t>(n);
    constexpr int32_t DEPTH = static_cast<int32_t>(LANES) - 1;
    float f32SumSquares = 0.0f;

    // The filter beside runs as a wavefront of its own, five lanes deep: at
    // step s lane m holds sample s - m, the even stages 0, 2, 4, 6 in one
    // vector and stage 8 beside it, the odd stages 1, 3, 5, 7 in another.
    // Each stage computes what FilterLib's does, in its order, so it gives
    // what the filter gives alone to the bit.
    static_assert(SBeside::STAGES == 9, "four even lanes, the last stage, four odd lanes");
    constexpr int32_t BDEPTH = 4;
    f32x4 bkE{}, bkO{}, bvE{}, bvO{}, bdE{}, bdO{};
    float bk8 = 0.0f, bv1 = 0.0f, bv0 = 0.0f, bd8 = 0.0f;
    // What the odd stages handed on at the last step.
    f32x4 bfO{}, byO{};
    const float* pf32BSrc = nullptr;
    float* pf32BDst = nullptr;
    int32_t i32BN = 0;
    if constexpr (BESIDE)
    {
        const float* k = pBeside->pf32K;
        const float* v = pBeside->pf32V;
        const float* d = pBeside->pf32State;
        for (unsigned m = 0; m < 4; ++m)
        {
            bkE[m] = k[2 * m];
            bkO[m] = k[2 * m + 1];
            bvE[m] = v[SBeside::STAGES - 2 * m];
            bvO[m] = v[SBeside::STAGES - 2 * m - 1];
            bdE[m] = d[2 * m];
            bdO[m] = d[2 * m + 1];
        }
        bk8 = k[8];
        bv1 = v[1];
        bv0 = v[0];
        bd8 = d[8];
        pf32BSrc = pBeside->pf32Src;
        pf32BDst = pBeside->pf32Dst;
        i32BN = static_cast<int32_t>(pBeside->n);
    }
    const auto besideStep = [&](int32_t s, auto full) {
        constexpr bool FULL = decltype(full)::value;
        const float x = FULL || s < i32BN ? pf32BSrc[s] : 0.0f;
        const bool bFull = FULL || (s >= BDEPTH && s < i32BN);
        const f32x4 fIn = LATTICE_SHUFFLE(bfO, (f32x4{x, x, x, x}), 4, 0, 1, 2);
        const f32x4 yIn = LATTICE_SHUFFLE(byO, (f32x4{}), 4, 0, 1, 2);
        const f32x4 fE = fIn - bkE * bdE;
        const f32x4 gE = bkE * fE + bdE;
        const f32x4 yE = yIn + bvE * gE;
        const float f8 = bfO[3] - bk8 * bd8;
        const float g8 = bk8 * f8 + bd8;
        const float y8 = byO[3] + bv1 * g8;
        // Stage 2m + 2's result is the delay value of stage 2m + 1.
        const f32x4 dONew = LATTICE_SHUFFLE(gE, (f32x4{g8, g8, g8, g8}), 1, 2, 3, 4);
        i32x4 valid{};
        bool bValid8 = true;
        if (bFull)
            bdO = dONew;
        else
        {
            const i32x4 sample = s - lane0;
            valid = (sample >= 0) & (sample < i32BN);
            bValid8 = s - BDEPTH >= 0 && s - BDEPTH < i32BN;
            const int32_t i32Valid8 = bValid8 ? -1 : 0;
            bdO = select(LATTICE_SHUFFLE(valid, (i32x4{i32Valid8, i32Valid8, i32Valid8, i32Valid8}), 1, 2, 3, 4),
                         dONew, bdO);
        }
        bfO = fE - bkO * bdO;
        const f32x4 gO = bkO * bfO + bdO;
        byO = yE + bvO * gO;
        if (bFull)
            bdE = gO;
        else
            bdE = select(valid, gO, bdE);
        if (bValid8)
            bd8 = f8;
        const int32_t i32Out = s - BDEPTH;
        if ((FULL || (i32Out >= 0 && i32Out < i32BN)) && (i32Out & 1) == 0)
            pf32BDst[i32Out >> 1] = y8 + bv0 * f8;
    };

    // At step s lane m holds sample s - m: stage 2m in the even half of the
    // step, stage 2m + 1 in the odd half. Sample n - 1 leaves lane 7 at
    // step n + 6. FULL where every lane holds a sample of this block and the
    // filter beside has one: the steady loop then tests nothing.
    const auto step = [&](int32_t s, auto full) {
        constexpr bool FULL = decltype(full)::value;
        const float x = FULL || s < n32 ? pf32Src[s] : 0.0f;
        // Only lanes holding a sample of this block may write the delay
        // line; all lanes hold one once the pipeline is full.
        const bool bFull = FULL || (s >= DEPTH && s < n32);

        // Even stages: the forward value and partial output come from the
        // odd stage below; lane 0 takes the new sample.
        const f32x4 fIn0 = LATTICE_SHUFFLE(fO0, (f32x4{} + x), 4, 0, 1, 2);
        const f32x4 fIn1 = LATTICE_SHUFFLE(fO1, fO0, 7, 0, 1, 2);
        const f32x4 yIn0 = LATTICE_SHUFFLE(yO0, (f32x4{}), 4, 0, 1, 2);
        const f32x4 yIn1 = LATTICE_SHUFFLE(yO1, yO0, 7, 0, 1, 2);
        const f32x4 fE0 = fIn0 - kE0 * dE0;
        const f32x4 fE1 = fIn1 - kE1 * dE1;
        const f32x4 gE0 = kE0 * fE0 + dE0;
        const f32x4 gE1 = kE1 * fE1 + dE1;
        const f32x4 yE0 = yIn0 + vE0 * gE0;
        const f32x4 yE1 = yIn1 + vE1 * gE1;
        // Stage 2m + 2's result is the delay value of stage 2m + 1; stage 0's
        // goes nowhere and stage 15's comes from its own forward value below.
        const f32x4 dONew0 = LATTICE_SHUFFLE(gE0, gE1, 1, 2, 3, 4);
        const f32x4 dONew1 = LATTICE_SHUFFLE(gE1, dO1, 1, 2, 3, 7);

        i32x4 valid0{}, valid1{};
        if (bFull)
        {
            dO0 = dONew0;
            dO1 = dONew1;
        }
        else
        {
            const i32x4 sample0 = s - lane0;
            const i32x4 sample1 = s - lane1;
            valid0 = (sample0 >= 0) & (sample0 < n32);
            valid1 = (sample1 >= 0) & (sample1 < n32);
            dO0 = select(LATTICE_SHUFFLE(valid0, valid1, 1, 2, 3, 4), dONew0, dO0);
            dO1 = select(LATTICE_SHUFFLE(valid1, (i32x4{}), 1, 2, 3, 4), dONew1, dO1);
        }

        // Odd stages, on the samples the even stages of their lane just
        // worked on.
        fO0 = fE0 - kO0 * dO0;
        fO1 = fE1 - kO1 * dO1;
        const f32x4 gO0 = kO0 * fO0 + dO0;
        const f32x4 gO1 = kO1 * fO1 + dO1;
        yO0 = yE0 + vO0 * gO0;
        yO1 = yE1 + vO1 * gO1;
        if (bFull)
        {
            dE0 = gO0;
            dE1 = gO1;
            dO1[3] = fO1[3];
        }
        else
        {
            dE0 = select(valid0, gO0, dE0);
            dE1 = select(valid1, gO1, dE1);
            if (valid1[3] != 0)
                dO1[3] = fO1[3];
        }
        const int32_t i32Out = s - DEPTH;
        if (FULL || i32Out >= 0)
        {
            const float y = yO1[3] + v0 * fO1[3];
            pf32Dst[i32Out] = y;
            f32SumSquares += y * y;
        }
    };
    // The filter beside takes its step in the same loop, once its samples
    // are in or still in the pipeline.
    const auto besideEdge = [&](int32_t s) {
        if constexpr (BESIDE)
        {
            if (s < i32BN + BDEPTH)
                besideStep(s, std::false_type{});
        }
    };
    int32_t s = 0;
    const int32_t i32SteadyEnd = BESIDE ? std::min(n32, i32BN) : n32;
    for (; s < DEPTH && s < n32 + DEPTH; ++s)
    {
        step(s, std::false_type{});
        besideEdge(s);
    }
    // Both pipelines full: DEPTH is deeper than BDEPTH.
    static_assert(DEPTH >= BDEPTH);
    for (; s < i32SteadyEnd; ++s)
    {
        step(s, std::true_type{});
        if constexpr (BESIDE)
            besideStep(s, std::true_type{});
    }
    for (; s < n32 + DEPTH; ++s)
    {
        step(s, std::false_type{});
        besideEdge(s);
    }
    m_vDEven = SLanes{{dE0, dE1}};
    m_vDOdd = SLanes{{dO0, dO1}};
    if constexpr (BESIDE)
    {
        for (; s < i32BN + BDEPTH; ++s)
            besideStep(s, std::false_type{});
        float* d = pBeside->pf32State;
        for (unsigned m = 0; m < 4; ++m)
        {
            d[2 * m] = bdE[m];
            d[2 * m + 1] = bdO[m];
        }
        d[8] = bd8;
    }
    return f32SumSquares;
}
// On x86-64 a second version for AVX2 machines, chosen once at load time:
// the three-operand forms and the one-instruction lane shifts spare the
// register copies and shuffles of the steps. No fused multiply-add, so both
// versions give the bits of the lattice run one sample at a time.
// Not under ThreadSanitizer: the loader runs the version chooser while it
// relocates, before the sanitizer's runtime is up, and it crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define LATTICE_WAVEFRONT_CLONES __attribute__((target_clones("arch=x86-64-v3", "default"), optimize("fp-contract=off")))
#else
#define LATTICE_WAVEFRONT_CLONES
#endif

LATTICE_WAVEFRONT_CLONES float CLatticeWavefront16::Run(const float* pf32Src, float* pf32Dst, uint32_t n)
{
    return run<false>(pf32Src, pf32Dst, n, nullptr);
}

LATTICE_WAVEFRONT_CLONES float CLatticeWavefront16::Run(const float* pf32Src, float* pf32Dst, uint32_t n,
                                                        const SBeside& beside)
{
    return run<true>(pf32Src, pf32Dst, n, &beside);
}
}  // namespace Qor_Engine
