/*
 * Runs FIR, decimating, interpolating and lattice-ladder filters over float blocks in memory the
 * caller owns. An init call checks its arguments, stores the pointers and zeroes the state, and
 * has to succeed first, because the process calls check nothing. The FIR kinds cut their input
 * into pieces of at most the block size; each piece is appended to the history, filtered, and the
 * history is shifted down. The lattice needs no pieces, as its state is one value per stage
 * whatever the block length. CNELib runs init() once per program and keeps the result in static
 * members.
 */
#include "DSP/Filters/FilterLib.h"

#include "DSP/Filters/LatticeSample.h"

#include "ZelLog.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Qor_Engine
{
namespace FilterLib
{
EResult init() { return OK; }

EResult firInit(SFirInstance& s, uint32_t u32NumTaps, const float* pf32Coefs, float* pf32State, uint32_t u32BlockSize)
{
    // Rejected before any field is written, so a failed init leaves the instance and the state as
    // they were. A zero block size would make fir() loop forever on pieces of 0 samples.
    if (u32NumTaps == 0 || u32BlockSize == 0 || pf32Coefs == nullptr || pf32State == nullptr)
        return ERR;
    s.u32NumTaps = u32NumTaps;
    s.u32BlockSize = u32BlockSize;
    s.pf32Coefs = pf32Coefs;
    s.pf32State = pf32State;
    std::fill_n(pf32State, firStateSize(u32NumTaps, u32BlockSize), 0.0f);
    return OK;
}

namespace
{
// One piece of at most the block size. The state holds the taps - 1 samples
// before the piece, followed by the piece itself, so that x[n - k] is
// pState[taps - 1 + n - k] for every tap without a wrap-around.
void firPiece(SFirInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    const uint32_t T = s.u32NumTaps;
    float* const pState = s.pf32State;
    // The input is copied before the output is cleared, which is what lets dst be the same buffer
    // as src.
    std::memmove(pState + (T - 1), pf32Src, n * sizeof(float));
    float* __restrict pY = pf32Dst;
    std::fill_n(pY, n, 0.0f);
    for (uint32_t k = 0; k < T; ++k)
    {
        const float c = s.pf32Coefs[k];
        // With T = 4, tap 0 starts at pState + 3, the first new sample, and tap 3 at pState + 0,
        // three samples earlier.
        const float* __restrict pX = pState + (T - 1 - k);
        for (uint32_t i = 0; i < n; ++i)
            pY[i] += c * pX[i];
    }
    // Keeps the newest T - 1 samples for the next piece. The ranges overlap when n < T - 1: with T
    // = 4 and n = 2, entries 2..4 move to 0..2.
    std::memmove(pState, pState + n, (T - 1) * sizeof(float));
}
}  // namespace

void fir(SFirInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    while (n > 0)
    {
        const uint32_t u32Piece = std::min(n, s.u32BlockSize);
        firPiece(s, pf32Src, pf32Dst, u32Piece);
        pf32Src += u32Piece;
        pf32Dst += u32Piece;
        n -= u32Piece;
    }
}

EResult firDecimateInit(SFirDecimateInstance& s, uint32_t u32NumTaps, uint32_t u32Factor, const float* pf32Coefs,
                        float* pf32State, uint32_t u32BlockSize)
{
    // The zero test on the factor must come before the modulo. A block size that is a multiple of
    // the factor makes every full piece yield whole outputs and the next piece start on a kept
    // sample.
    if (u32NumTaps == 0 || u32Factor == 0 || u32BlockSize == 0 || u32BlockSize % u32Factor != 0 ||
        pf32Coefs == nullptr || pf32State == nullptr)
        return ERR;
    s.u32Factor = u32Factor;
    s.u32NumTaps = u32NumTaps;
    s.u32BlockSize = u32BlockSize;
    s.pf32Coefs = pf32Coefs;
    s.pf32State = pf32State;
    std::fill_n(pf32State, firStateSize(u32NumTaps, u32BlockSize), 0.0f);
    return OK;
}

namespace
{
void firDecimatePiece(SFirDecimateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    const uint32_t T = s.u32NumTaps;
    const uint32_t M = s.u32Factor;
    const uint32_t u32Out = n / M;
    float* const pState = s.pf32State;
    std::memmove(pState + (T - 1), pf32Src, n * sizeof(float));
    float* __restrict pY = pf32Dst;
    std::fill_n(pY, u32Out, 0.0f);
    for (uint32_t k = 0; k < T; ++k)
    {
        const float c = s.pf32Coefs[k];
        const float* __restrict pX = pState + (T - 1 - k);
        // Only the kept outputs are computed: with M = 4 and n = 8, m = 0 and 1 stand for input
        // positions 0 and 4.
        for (uint32_t m = 0; m < u32Out; ++m)
            pY[m] += c * pX[m * M];
    }
    std::memmove(pState, pState + n, (T - 1) * sizeof(float));
}
}  // namespace

void firDecimate(SFirDecimateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    // The remainder never enters the state, so the next call continues straight after the last
    // sample used. With factor 4, n = 10 becomes 8.
    n -= n % s.u32Factor;
    while (n > 0)
    {
        const uint32_t u32Piece = std::min(n, s.u32BlockSize);
        firDecimatePiece(s, pf32Src, pf32Dst, u32Piece);
        pf32Src += u32Piece;
        pf32Dst += u32Piece / s.u32Factor;
        n -= u32Piece;
    }
}

EResult firInterpolateInit(SFirInterpolateInstance& s, uint32_t u32Factor, uint32_t u32NumTaps,
                           const float* pf32Coefs, float* pf32State, uint32_t u32BlockSize)
{
    if (u32Factor == 0 || u32NumTaps == 0 || u32NumTaps % u32Factor != 0 || u32BlockSize == 0 ||
        pf32Coefs == nullptr || pf32State == nullptr)
        return ERR;
    s.u32Factor = u32Factor;
    // The history counts input samples, not zero-stuffed ones: 12 taps at factor 3 give phases of
    // 4 taps and a history of 3 samples.
    s.u32PhaseLength = u32NumTaps / u32Factor;
    s.u32BlockSize = u32BlockSize;
    s.pf32Coefs = pf32Coefs;
    s.pf32State = pf32State;
    std::fill_n(pf32State, firInterpolateStateSize(u32NumTaps, u32Factor, u32BlockSize), 0.0f);
    return OK;
}

namespace
{
// Polyphase form of "insert zeros, then filter": output n * L + j only meets
// the taps j, j + L, j + 2L ... against the samples x[n], x[n-1], x[n-2] ...
void firInterpolatePiece(SFirInterpolateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    const uint32_t P = s.u32PhaseLength;
    const uint32_t L = s.u32Factor;
    float* const pState = s.pf32State;
    std::memmove(pState + (P - 1), pf32Src, n * sizeof(float));
    float* __restrict pY = pf32Dst;
    std::fill_n(pY, n * L, 0.0f);
    for (uint32_t j = 0; j < L; ++j)
    {
        for (uint32_t p = 0; p < P; ++p)
        {
            // With L = 3 and P = 4, output phase j = 1 uses coefficients 1, 4, 7 and 10, from the
            // newest sample to the oldest.
            const float c = s.pf32Coefs[p * L + j];
            const float* __restrict pX = pState + (P - 1 - p);
            for (uint32_t i = 0; i < n; ++i)
                pY[i * L + j] += c * pX[i];
        }
    }
    std::memmove(pState, pState + n, (P - 1) * sizeof(float));
}
}  // namespace

void firInterpolate(SFirInterpolateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    while (n > 0)
    {
        const uint32_t u32Piece = std::min(n, s.u32BlockSize);
        firInterpolatePiece(s, pf32Src, pf32Dst, u32Piece);
        pf32Src += u32Piece;
        // The output advances L times as fast as the input, so in a shared buffer one piece would
        // overwrite samples the next has yet to read.
        pf32Dst += u32Piece * s.u32Factor;
        n -= u32Piece;
    }
}

EResult iirLatticeInit(SIirLatticeInstance& s, uint32_t u32NumStages, const float* pf32K, const float* pf32V,
                       float* pf32State)
{
    if (u32NumStages == 0 || pf32K == nullptr || pf32V == nullptr || pf32State == nullptr)
        return ERR;
    s.u32NumStages = u32NumStages;
    s.pf32K = pf32K;
    s.pf32V = pf32V;
    s.pf32State = pf32State;
    std::fill_n(pf32State, u32NumStages, 0.0f);
    return OK;
}

namespace
{
// The recursion for a filter length known when compiling: the delay
// line lives in locals, so the compiler keeps it in registers instead of
// storing and reloading it around every output (which might alias it).
template <uint32_t N>
void iirLatticeFixed(SIirLatticeInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    float k[N];
    float v[N + 1];
    float d[N];
    for (uint32_t j = 0; j < N; ++j)
    {
        k[j] = s.pf32K[j];
        d[j] = s.pf32State[j];
    }
    // The ladder has one tap more than there are stages, hence the inclusive bound.
    for (uint32_t j = 0; j <= N; ++j)
        v[j] = s.pf32V[j];
    for (uint32_t i = 0; i < n; ++i)
        pf32Dst[i] = latticeSample(pf32Src[i], k, v, d, N);
    // Without this write-back the next block would start again from the old delay line.
    for (uint32_t j = 0; j < N; ++j)
        s.pf32State[j] = d[j];
}
}  // namespace

void iirLattice(SIirLatticeInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n)
{
    const uint32_t N = s.u32NumStages;
    // The decimation low pass of the filter banks, on every block.
    if (N == 9)
        return iirLatticeFixed<9>(s, pf32Src, pf32Dst, n);
    const float* const k = s.pf32K;
    const float* const v = s.pf32V;
    float* const d = s.pf32State;
    for (uint32_t i = 0; i < n; ++i)
        pf32Dst[i] = latticeSample(pf32Src[i], k, v, d, N);
}
}  // namespace FilterLib

// Constant initial values are in place before any constructor runs, so a filter object built
// before main cannot have its result overwritten later. Until then they read as a failure.
bool CNELib::m_Initialized = false;
FilterLib::EResult CNELib::m_Error = FilterLib::ERR;

namespace
{
std::once_flag g_LibInitOnce;
}

CNELib::CNELib()
{
    // Filter objects are built before main and by several threads' owners, so
    // the one-time set-up is guarded.
    std::call_once(g_LibInitOnce, [] {
        // Constructors on other threads wait in call_once until both members are set.
        m_Error = FilterLib::init();
        m_Initialized = true;
    });
}

// Does not start the set-up itself: it returns false until a CNELib object has been constructed.
bool CNELib::LibInitOK()
{
    const bool bOk = m_Initialized && m_Error == FilterLib::OK;
    if (!bOk)
        ZEL_ASSERT(false, "LibInitOK()");
    return bOk;
}
}  // namespace Qor_Engine
