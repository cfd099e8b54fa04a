#pragma once
// The filter kernels of the level computation and the audio resampling: FIR
// filter, FIR decimator, FIR interpolator and IIR lattice-ladder filter.
//
// Each kernel is split into an init call and a process call. The init call
// only records the caller's coefficient table and state buffer (sized for the
// block size given there) and clears the state; the process call then runs on
// that memory without allocating, so it is fit for the signal-processing
// thread. Coefficient tables are not copied: they must outlive the instance.
//
// Coefficient layouts:
// - FIR, decimator, interpolator: b[0 .. taps-1] in natural order, b[0]
//   weighting the newest sample: y[n] = sum b[k] x[n-k].
// - Lattice: N reflection coefficients k[0 .. N-1] and N+1 ladder
//   coefficients v[0 .. N] as the fractional-octave tables store them (k from
//   the highest stage down, v from v0 up); see iirLattice().
//
// The loops keep the sample index innermost over contiguous memory so that
// the compiler can vectorise them; every call is plain arithmetic.

#include <cstdint>

namespace Qor_Engine
{
namespace FilterLib
{
enum EResult : int
{
    OK = 0,
    ERR = -1,
};

// One-time set-up of the library for the program. The kernels here are plain
// C++ and need none; the call exists so that the users have one place that
// decides whether the library is fit to run.
EResult init();

struct SFirInstance
{
    uint32_t u32NumTaps = 0;
    uint32_t u32BlockSize = 0;
    const float* pf32Coefs = nullptr;
    float* pf32State = nullptr;  // taps - 1 + block size floats
};

struct SFirDecimateInstance
{
    uint32_t u32Factor = 0;
    uint32_t u32NumTaps = 0;
    uint32_t u32BlockSize = 0;
    const float* pf32Coefs = nullptr;
    float* pf32State = nullptr;  // taps - 1 + block size floats
};

struct SFirInterpolateInstance
{
    uint32_t u32Factor = 0;
    uint32_t u32PhaseLength = 0;  // taps / factor
    uint32_t u32BlockSize = 0;
    const float* pf32Coefs = nullptr;
    float* pf32State = nullptr;  // phase length - 1 + block size floats
};

struct SIirLatticeInstance
{
    uint32_t u32NumStages = 0;
    const float* pf32K = nullptr;  // N reflection coefficients
    const float* pf32V = nullptr;  // N + 1 ladder coefficients
    float* pf32State = nullptr;    // N floats
};

// State sizes the callers must provide.
constexpr uint32_t firStateSize(uint32_t u32NumTaps, uint32_t u32BlockSize) { return u32NumTaps - 1 + u32BlockSize; }
constexpr uint32_t firInterpolateStateSize(uint32_t u32NumTaps, uint32_t u32Factor, uint32_t u32BlockSize)
{
    return u32NumTaps / u32Factor - 1 + u32BlockSize;
}

// ERR for no taps, no block size or a missing buffer.
EResult firInit(SFirInstance& s, uint32_t u32NumTaps, const float* pf32Coefs, float* pf32State, uint32_t u32BlockSize);
// n samples of src into dst; src and dst may be the same buffer. More than the
// block size is processed in block-size pieces.
void fir(SFirInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n);

// ERR also when the block size is not a multiple of the factor.
EResult firDecimateInit(SFirDecimateInstance& s, uint32_t u32NumTaps, uint32_t u32Factor, const float* pf32Coefs,
                        float* pf32State, uint32_t u32BlockSize);
// n input samples (a multiple of the factor; a remainder is dropped) give
// n / factor outputs: y[m] = sum b[k] x[m * factor - k], i.e. the full-rate
// filter output kept from its first sample on. dst may equal src.
void firDecimate(SFirDecimateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n);

// ERR also when the taps are not a multiple of the factor.
EResult firInterpolateInit(SFirInterpolateInstance& s, uint32_t u32Factor, uint32_t u32NumTaps,
                           const float* pf32Coefs, float* pf32State, uint32_t u32BlockSize);
// n input samples give n * factor outputs: the input with factor - 1 zeros
// after each sample, filtered. dst must not overlap src.
void firInterpolate(SFirInterpolateInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n);

// ERR for no stages or a missing buffer.
EResult iirLatticeInit(SIirLatticeInstance& s, uint32_t u32NumStages, const float* pf32K, const float* pf32V,
                       float* pf32State);
// Per sample x, with the delay line d[0 .. N-1]:
//   f = x, y = 0;
//   for j = 0 .. N-1: f' = f - k[j] d[j]; g = k[j] f' + d[j]; y += v[N-j] g; e[j] = g; f = f';
//   y += v[0] f; e[N] = f; then d[j] = e[j+1].
// src and dst may be the same buffer.
void iirLattice(SIirLatticeInstance& s, const float* pf32Src, float* pf32Dst, uint32_t n);
}  // namespace FilterLib

// Base of the filter objects that run on the kernels: the first object
// initialises the library for the whole program and every object can ask
// whether that worked.
class CNELib
{
public:
    CNELib();

    // Logs the assertion "LibInitOK()" when the library failed to initialise.
    static bool LibInitOK();

private:
    static bool m_Initialized;
    static FilterLib::EResult m_Error;
};
}  // namespace Qor_Engine
