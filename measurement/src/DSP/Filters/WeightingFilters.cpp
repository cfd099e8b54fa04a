#include "DSP/Filters/WeightingFilters.h"

#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
CWeightingFilters::CWeightingFilters()
    : m_HP3Hz(Dbl::m_HP3HzCoefs, Dbl::m_HP3HzGain), m_HP20Hz(Dbl::m_HP20HzCoefs, Dbl::m_HP20HzGain),
      m_CWeighting(Dbl::m_CWeightingCoefs, Dbl::m_CWeightingGain),
      m_AWeightingAdd(Dbl::m_AWeightingAddCoefs, Dbl::m_AWeightingAddGain),
      m_LP20kHz(Flt::m_LP20kHzCoefs, Flt::m_LP20kHzGain)
{
}

void CWeightingFilters::SetMeasFunction(CMeasFunction::Enum eFunction)
{
    const bool bHP20Hz = eFunction == CMeasFunction::REVERBERATION_TIME;
    if (bHP20Hz == m_bHP20Hz)
        return;
    m_bHP20Hz = bHP20Hz;
    // The state left from the last time this high-pass ran belongs to a
    // signal long gone.
    if (m_bHP20Hz)
        m_HP20Hz.Reset();
    else
        m_HP3Hz.Reset();
}

namespace
{
typedef double f64x4 __attribute__((vector_size(32)));
typedef float f32x4 __attribute__((vector_size(16)));

// One section, one sample, in the order of operations of TSosCascade::Step,
// so that every way of running the weightings gives the same bits.
template <typename T, typename V>
inline V section(const TSosCoefs<T>& c, TSosState<T>& st, V x)
{
    const V w = (x + c.c0 * st.w2) + c.c1 * st.w1;
    const V y = w + c.c3 * st.w1 + c.c2 * st.w2;
    st.w2 = st.w1;
    st.w1 = w;
    return y;
}

// Two or four sections side by side: lane l is section l's coefficients and
// state.
template <typename V>
struct SLanes
{
    V c0, c1, c2, c3, w1, w2;
    // By reference: a 32-byte vector passed by value would change the ABI
    // between the AVX and the plain build.
    void step(const V& x, V& y)
    {
        const V w = (x + c0 * w2) + c1 * w1;
        y = w + c3 * w1 + c2 * w2;
        w2 = w1;
        w1 = w;
    }
};

template <typename V, typename T>
void toLane(SLanes<V>& lanes, unsigned l, const TSosCoefs<T>& c, const TSosState<T>& st)
{
    lanes.c0[l] = c.c0, lanes.c1[l] = c.c1, lanes.c2[l] = c.c2, lanes.c3[l] = c.c3;
    lanes.w1[l] = st.w1, lanes.w2[l] = st.w2;
}

template <typename V, typename T>
void fromLane(const SLanes<V>& lanes, unsigned l, TSosState<T>& st)
{
    st.w1 = lanes.w1[l], st.w2 = lanes.w2[l];
}
}  // namespace

// On x86-64 a second version for AVX2 machines: the three-operand forms
// spare the register copies of the loop. No fused multiply-add, so both
// versions give the bits of the sections run one by one.
// Not under ThreadSanitizer: the loader runs the version chooser while it
// relocates, before the sanitizer's runtime is up, and it crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define WEIGHTING_CLONES __attribute__((target_clones("arch=x86-64-v3", "default"), optimize("fp-contract=off")))
#else
#define WEIGHTING_CLONES
#endif

WEIGHTING_CLONES void CWeightingFilters::Filter(float* pf32Block, unsigned n)
{
    if (n > BLOCK_SIZE)
    {
        ZEL_ASSERT(false, "NSamples<=MAX_NSAMPLES");
        n = BLOCK_SIZE;
    }
    // The six sections form two chains, high-pass -> C1 -> C2 -> A and
    // high-pass -> LP1 -> LP2, each section with a recursion that waits on
    // its own previous sample. Run one after the other they wait on each
    // other; here each section works two samples behind the section it
    // reads, so the sections of one pass are independent and run as vector
    // lanes (the double-precision high-pass, C1, C2 and A; the float LP1 and
    // LP2), and what one section hands the next has a whole pass to arrive.
    // Pass i: high-pass on sample i, C1 and LP1 on i - 2, C2 and LP2 on
    // i - 4, A on i - 6. Every section still sees its samples in order with
    // the same inputs, so the outputs are those of the sections run in turn.
    using DblState = TSosState<double>;
    using FltState = TSosState<float>;
    TSosCascade<double, 1>& hp = m_bHP20Hz ? m_HP20Hz : m_HP3Hz;
    DblState& sHP = hp.GetState()[0];
    DblState& sC1 = m_CWeighting.GetState()[0];
    DblState& sC2 = m_CWeighting.GetState()[1];
    DblState& sA = m_AWeightingAdd.GetState()[0];
    FltState& sL1 = m_LP20kHz.GetState()[0];
    FltState& sL2 = m_LP20kHz.GetState()[1];
    const TSosCoefs<double>& cHP = hp.GetCoefs()[0];
    const TSosCoefs<double>& cC1 = m_CWeighting.GetCoefs()[0];
    const TSosCoefs<double>& cC2 = m_CWeighting.GetCoefs()[1];
    const TSosCoefs<double>& cA = m_AWeightingAdd.GetCoefs()[0];
    const TSosCoefs<float>& cL1 = m_LP20kHz.GetCoefs()[0];
    const TSosCoefs<float>& cL2 = m_LP20kHz.GetCoefs()[1];
    const double gHP = hp.GetGain();
    const double gC = m_CWeighting.GetGain();
    const double gA = m_AWeightingAdd.GetGain();
    const float gL = m_LP20kHz.GetGain();

    float* const pf32Z = m_af32Z.data();
    float* const pf32C = m_af32C.data();
    float* const pf32A = m_af32A.data();
    // LP1's output waits here until LP2 replaces it with its own.
    float* const pf32L = m_af32ZBandLimited.data();
    double* const pd64C1 = m_ad64C1.data();

    // One section on one sample.
    auto passHP = [&](unsigned j) { pf32Z[j] = static_cast<float>(section(cHP, sHP, static_cast<double>(pf32Block[j])) * gHP); };
    auto passC1 = [&](unsigned j) { pd64C1[j] = section(cC1, sC1, static_cast<double>(pf32Z[j])); };
    auto passC2 = [&](unsigned j) { pf32C[j] = static_cast<float>(section(cC2, sC2, pd64C1[j]) * gC); };
    auto passA = [&](unsigned j) { pf32A[j] = static_cast<float>(section(cA, sA, static_cast<double>(pf32C[j])) * gA); };
    auto passL1 = [&](unsigned j) { pf32L[j] = section(cL1, sL1, pf32Z[j]); };
    auto passL2 = [&](unsigned j) { pf32L[j] = section(cL2, sL2, pf32L[j]) * gL; };

    constexpr unsigned LAG = 2;          // samples between a section and the next
    constexpr unsigned FILL = 3 * LAG;   // passes until A has its first sample
    if (n <= FILL)
    {
        for (unsigned j = 0; j < n; ++j)
        {
            passHP(j), passC1(j), passC2(j), passA(j), passL1(j), passL2(j);
        }
    }
    else
    {
        // The passes before every lane is busy.
        for (unsigned j = 0; j < FILL; ++j)
            passHP(j);
        for (unsigned j = 0; j < FILL - LAG; ++j)
            passC1(j), passL1(j);
        for (unsigned j = 0; j < FILL - 2 * LAG; ++j)
            passC2(j), passL2(j);

        SLanes<f64x4> dbl{};
        SLanes<f32x4> lp{};
        toLane(dbl, 0, cHP, sHP), toLane(dbl, 1, cC1, sC1), toLane(dbl, 2, cC2, sC2), toLane(dbl, 3, cA, sA);
        toLane(lp, 0, cL1, sL1), toLane(lp, 1, cL2, sL2);
        const f64x4 gains{gHP, 1.0, gC, gA};
        for (unsigned i = FILL; i < n; ++i)
        {
            const f64x4 in{static_cast<double>(pf32Block[i]), static_cast<double>(pf32Z[i - LAG]),
                           pd64C1[i - 2 * LAG], static_cast<double>(pf32C[i - 3 * LAG])};
            f64x4 y;
            dbl.step(in, y);
            const f32x4 stored = __builtin_convertvector(y * gains, f32x4);
            pf32Z[i] = stored[0];
            pd64C1[i - LAG] = y[1];
            pf32C[i - 2 * LAG] = stored[2];
            pf32A[i - 3 * LAG] = stored[3];

            f32x4 yL;
            lp.step(f32x4{pf32Z[i - LAG], pf32L[i - 2 * LAG], 0.0f, 0.0f}, yL);
            pf32L[i - LAG] = yL[0];
            pf32L[i - 2 * LAG] = yL[1] * gL;
        }
        fromLane<f64x4, double>(dbl, 0, sHP), fromLane<f64x4, double>(dbl, 1, sC1);
        fromLane<f64x4, double>(dbl, 2, sC2), fromLane<f64x4, double>(dbl, 3, sA);
        fromLane<f32x4, float>(lp, 0, sL1), fromLane<f32x4, float>(lp, 1, sL2);

        // The passes after the high-pass has had its last sample.
        for (unsigned j = n - LAG; j < n; ++j)
            passC1(j), passL1(j);
        for (unsigned j = n - 2 * LAG; j < n; ++j)
            passC2(j), passL2(j);
        for (unsigned j = n - 3 * LAG; j < n; ++j)
            passA(j);
    }
    std::copy_n(pf32Z, n, pf32Block);
}

const float* CWeightingFilters::GetWeightedSamples(CSlmSpectrumFwtw::Enum eWeighting, bool bBandLimited) const
{
    switch (eWeighting)
    {
    case CSlmSpectrumFwtw::A_FAST:
    case CSlmSpectrumFwtw::A_SLOW:
        return m_af32A.data();
    case CSlmSpectrumFwtw::C_FAST:
    case CSlmSpectrumFwtw::C_SLOW:
        return m_af32C.data();
    default:
        return bBandLimited ? m_af32ZBandLimited.data() : m_af32Z.data();
    }
}
}  // namespace Qor_Engine
