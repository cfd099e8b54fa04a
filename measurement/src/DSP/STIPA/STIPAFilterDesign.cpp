/*
 * Fills both coefficient tables in the constructor of one function-local static, which the first
 * coefficient access triggers and later ones only read. The band passes come from LatticeBandPass,
 * where design gives the polynomials and toLattice turns them into reflection and ladder rows. The
 * envelope low passes are computed here, section by section. The coefficient accessors clamp the
 * row and return pointers or references into the static.
 */
#include "DSP/STIPA/STIPAFilterDesign.h"

#include "DSP/Filters/LatticeBandPass.h"

#include "ZelLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Qor_Engine
{
namespace StipaDesign
{
namespace
{
// Orders must be even and at most 14: designEnvelope makes order / 2 sections, and SEnvelopeFilter
// has room for seven.
constexpr unsigned kau32EnvelopeOrder[STIPA_OCTAVE_BANDS] = {2, 2, 2, 4, 4, 8, 14};

using Poly = LatticeBandPass::Poly<LATTICE_ORDER>;

// The band pass of a third-octave-wide band around f64Fm.
void designBandPass(double f64Fm, double f64Fs, Poly& A, Poly& C)
{
    LatticeBandPass::design<LATTICE_ORDER>(f64Fm * std::pow(10.0, -0.15), f64Fm * std::pow(10.0, 0.15), f64Fs, A, C);
}

SEnvelopeFilter designEnvelope(unsigned u32Order, double f64Fs)
{
    SEnvelopeFilter f{};
    f.u32Sections = u32Order / 2;
    // The tangent pre-warps the cut-off, so the -3 dB point still lies at ENVELOPE_CUTOFF_HZ after
    // the bilinear transform.
    const double K = std::tan(std::numbers::pi * static_cast<double>(ENVELOPE_CUTOFF_HZ) / f64Fs);
    double f64Gain = 1.0;
    // k = 1 is the pole pair nearest the axis: the highest Q first.
    for (unsigned k = 1; k <= f.u32Sections; ++k)
    {
        // Order 4 gives Q = 1 / (2 sin 22.5°) = 1.31 for k = 1 and 1 / (2 sin 67.5°) = 0.54 for k
        // = 2.
        const double Q = 1.0 / (2.0 * std::sin((2.0 * k - 1.0) * std::numbers::pi / (2.0 * u32Order)));
        const double norm = 1.0 / (1.0 + K / Q + K * K);
        const double b0 = K * K * norm;
        const double a1 = 2.0 * (K * K - 1.0) * norm;
        const double a2 = (1.0 - K / Q + K * K) * norm;
        float* pCoef = &f.af32Coefs[(k - 1) * SECTION_COEFS];
        pCoef[0] = static_cast<float>(-a2);
        pCoef[1] = static_cast<float>(-a1);
        pCoef[2] = 1.0f;
        pCoef[3] = 2.0f;
        f64Gain *= b0;
    }
    f.f32Gain = static_cast<float>(f64Gain);
    return f;
}

struct STables
{
    std::array<float, LATTICES_N * LATTICE_K> k{};
    std::array<float, LATTICES_N * LATTICE_V> v{};
    std::array<SEnvelopeFilter, STIPA_OCTAVE_BANDS> envelope{};

    STables()
    {
        for (unsigned i = 0; i < LATTICES_N; ++i)
        {
            Poly A, C;
            designBandPass(LatticeCenterHz(i), LatticeRateHz(i), A, C);
            LatticeBandPass::toLattice<LATTICE_ORDER>(A, C, &k[i * LATTICE_K], &v[i * LATTICE_V]);
        }
        for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
            envelope[b] = designEnvelope(kau32EnvelopeOrder[b], CSTIPABandDescr::m_STIPABandDescrTable[b].f32SampleRateHz);
    }
};

const STables& tables()
{
    static const STables s;
    return s;
}

unsigned latticeRow(unsigned u32Lattice)
{
    ZEL_ASSERT(u32Lattice < LATTICES_N, "latticeIdx < STIPA_LATTICES");
    // Where execution gets past the assertion, the clamp keeps the row inside the table: index 12
    // reads row 11.
    return std::min(u32Lattice, LATTICES_N - 1);
}

unsigned bandRow(unsigned u32Band)
{
    ZEL_ASSERT(u32Band < STIPA_OCTAVE_BANDS, "0UL <= bandIdx && bandIdx < STIPA_OCTAVE_BANDS");
    return std::min(u32Band, STIPA_OCTAVE_BANDS - 1);
}
}  // namespace

double LatticeCenterHz(unsigned u32Lattice)
{
    // Lattice 4 lies at 1000 Hz, lattice 0 at about 15849 Hz, lattice 11 at about 7.9 Hz.
    return 1000.0 * std::pow(10.0, 0.3 * (4.0 - static_cast<double>(u32Lattice)));
}

double LatticeRateHz(unsigned u32Lattice)
{
    // The shift needs an index below 32; lattice 11 runs at 96000 / 2048 = 46.875 Hz.
    return FULL_RATE_HZ / static_cast<double>(1u << u32Lattice);
}

const float* LatticeCoefK(unsigned u32Lattice)
{
    return &tables().k[latticeRow(u32Lattice) * LATTICE_K];
}

const float* LatticeCoefV(unsigned u32Lattice)
{
    return &tables().v[latticeRow(u32Lattice) * LATTICE_V];
}

const SEnvelopeFilter& EnvelopeFilter(unsigned u32Band)
{
    return tables().envelope[bandRow(u32Band)];
}

unsigned EnvelopeOrder(unsigned u32Band)
{
    return kau32EnvelopeOrder[bandRow(u32Band)];
}
}  // namespace StipaDesign
}  // namespace Qor_Engine
