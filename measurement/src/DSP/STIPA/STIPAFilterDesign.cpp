#include "DSP/STIPA/STIPAFilterDesign.h"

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
constexpr unsigned PROTOTYPE_ORDER = LATTICE_ORDER / 2;
constexpr unsigned kau32EnvelopeOrder[STIPA_OCTAVE_BANDS] = {2, 2, 2, 4, 4, 8, 14};

using Poly = std::array<double, LATTICE_ORDER + 1>;
using cd = std::complex<double>;

// The band pass as a direct-form denominator A (a0 = 1) and numerator C,
// normalised to gain 1 where the analog centre maps to.
void designBandPass(double f64Fm, double f64Fs, Poly& A, Poly& C)
{
    const double f1 = f64Fm * std::pow(10.0, -0.15);
    const double f2 = f64Fm * std::pow(10.0, 0.15);
    const double W1 = std::tan(std::numbers::pi * f1 / f64Fs);
    const double W2 = std::tan(std::numbers::pi * f2 / f64Fs);
    const double W0sq = W1 * W2;
    const double B = W2 - W1;

    std::array<cd, LATTICE_ORDER> aZPoles;
    for (unsigned m = 0; m < PROTOTYPE_ORDER; ++m)
    {
        // The left-half-plane poles of the prototype low pass.
        const cd p = std::polar(1.0, std::numbers::pi * (2.0 * m + PROTOTYPE_ORDER + 1.0) / (2.0 * PROTOTYPE_ORDER));
        // Low pass to band pass: s^2 - p B s + W0^2 = 0.
        const cd root = std::sqrt(p * p * B * B - 4.0 * W0sq);
        const cd s1 = (p * B + root) / 2.0;
        const cd s2 = (p * B - root) / 2.0;
        aZPoles[2 * m] = (1.0 + s1) / (1.0 - s1);
        aZPoles[2 * m + 1] = (1.0 + s2) / (1.0 - s2);
    }
    std::array<cd, LATTICE_ORDER + 1> a{};
    a[0] = 1.0;
    for (unsigned i = 0; i < LATTICE_ORDER; ++i)
        for (unsigned j = i + 1; j > 0; --j)
            a[j] -= aZPoles[i] * a[j - 1];
    for (unsigned i = 0; i <= LATTICE_ORDER; ++i)
        A[i] = a[i].real();

    // (1 - z^-2)^8: the zeros at 0 and at half the rate.
    Poly N{};
    N[0] = 1.0;
    for (unsigned k = 0; k < PROTOTYPE_ORDER; ++k)
        for (unsigned j = LATTICE_ORDER; j >= 2; --j)
            N[j] -= N[j - 2];
    const double w0 = 2.0 * std::atan(std::sqrt(W0sq));
    cd numAt = 0.0;
    cd denAt = 0.0;
    for (unsigned i = 0; i <= LATTICE_ORDER; ++i)
    {
        const cd zi = std::polar(1.0, -w0 * i);
        numAt += N[i] * zi;
        denAt += A[i] * zi;
    }
    const double g = std::abs(denAt) / std::abs(numAt);
    for (unsigned i = 0; i <= LATTICE_ORDER; ++i)
        C[i] = g * N[i];
}

// Step-down recursion from the direct form to the lattice-ladder tables.
void toLattice(Poly A, Poly C, float* pK, float* pV)
{
    for (unsigned m = LATTICE_ORDER; m >= 1; --m)
    {
        const double K = A[m];
        const double v = C[m];
        Poly Bm{};
        for (unsigned i = 0; i <= m; ++i)
            Bm[i] = A[m - i];
        Poly Anext{};
        for (unsigned i = 0; i <= m; ++i)
        {
            C[i] -= v * Bm[i];
            Anext[i] = (A[i] - K * Bm[i]) / (1.0 - K * K);
        }
        A = Anext;
        pK[LATTICE_ORDER - m] = static_cast<float>(K);
        pV[m] = static_cast<float>(v);
    }
    pV[0] = static_cast<float>(C[0]);
}

SEnvelopeFilter designEnvelope(unsigned u32Order, double f64Fs)
{
    SEnvelopeFilter f{};
    f.u32Sections = u32Order / 2;
    const double K = std::tan(std::numbers::pi * static_cast<double>(ENVELOPE_CUTOFF_HZ) / f64Fs);
    double f64Gain = 1.0;
    // k = 1 is the pole pair nearest the axis: the highest Q first.
    for (unsigned k = 1; k <= f.u32Sections; ++k)
    {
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
            toLattice(A, C, &k[i * LATTICE_K], &v[i * LATTICE_V]);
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
    return 1000.0 * std::pow(10.0, 0.3 * (4.0 - static_cast<double>(u32Lattice)));
}

double LatticeRateHz(unsigned u32Lattice)
{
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
