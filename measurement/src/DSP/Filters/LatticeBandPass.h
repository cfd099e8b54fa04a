#pragma once
// The band passes of the lattice-ladder filter banks (the fractional-octave
// spectrum and the speech-intelligibility bands): a Butterworth low pass of
// half the order, turned into a digital band pass between two edges by the
// bilinear transform, as a direct form first and then as the lattice-ladder
// tables. Designed once when the tables are built, never on the
// signal-processing path.

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Qor_Engine
{
namespace LatticeBandPass
{
template <unsigned ORDER>
using Poly = std::array<double, ORDER + 1>;

// The band pass from f1 to f2 at the rate fs as a direct-form denominator A
// (a0 = 1) and numerator C, normalised to gain 1 where the analog centre
// maps to.
template <unsigned ORDER>
void design(double f1, double f2, double fs, Poly<ORDER>& A, Poly<ORDER>& C)
{
    constexpr unsigned PROTOTYPE_ORDER = ORDER / 2;
    using cd = std::complex<double>;
    const double W1 = std::tan(std::numbers::pi * f1 / fs);
    const double W2 = std::tan(std::numbers::pi * f2 / fs);
    const double W0sq = W1 * W2;
    const double B = W2 - W1;

    std::array<cd, ORDER> aZPoles;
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
    std::array<cd, ORDER + 1> a{};
    a[0] = 1.0;
    for (unsigned i = 0; i < ORDER; ++i)
        for (unsigned j = i + 1; j > 0; --j)
            a[j] -= aZPoles[i] * a[j - 1];
    for (unsigned i = 0; i <= ORDER; ++i)
        A[i] = a[i].real();

    // (1 - z^-2)^(ORDER / 2): the zeros at 0 and at half the rate.
    Poly<ORDER> N{};
    N[0] = 1.0;
    for (unsigned k = 0; k < PROTOTYPE_ORDER; ++k)
        for (unsigned j = ORDER; j >= 2; --j)
            N[j] -= N[j - 2];
    const double w0 = 2.0 * std::atan(std::sqrt(W0sq));
    cd numAt = 0.0;
    cd denAt = 0.0;
    for (unsigned i = 0; i <= ORDER; ++i)
    {
        const cd zi = std::polar(1.0, -w0 * i);
        numAt += N[i] * zi;
        denAt += A[i] * zi;
    }
    const double g = std::abs(denAt) / std::abs(numAt);
    for (unsigned i = 0; i <= ORDER; ++i)
        C[i] = g * N[i];
}

// Step-down recursion from the direct form to the lattice-ladder tables:
// ORDER reflection coefficients into pK, ORDER + 1 ladder taps into pV.
template <unsigned ORDER>
void toLattice(Poly<ORDER> A, Poly<ORDER> C, float* pK, float* pV)
{
    for (unsigned m = ORDER; m >= 1; --m)
    {
        const double K = A[m];
        const double v = C[m];
        Poly<ORDER> Bm{};
        for (unsigned i = 0; i <= m; ++i)
            Bm[i] = A[m - i];
        Poly<ORDER> Anext{};
        for (unsigned i = 0; i <= m; ++i)
        {
            C[i] -= v * Bm[i];
            Anext[i] = (A[i] - K * Bm[i]) / (1.0 - K * K);
        }
        A = Anext;
        pK[ORDER - m] = static_cast<float>(K);
        pV[m] = static_cast<float>(v);
    }
    pV[0] = static_cast<float>(C[0]);
}
}  // namespace LatticeBandPass
}  // namespace Qor_Engine
