#pragma once
// The synthetic STIPA test signal of the tests: in each octave band a sine
// carrier at the band centre whose intensity follows
//   I(t) = 0.5 (1 + 0.55 r1 sin 2 pi f1 t - 0.55 r2 sin 2 pi f2 t)
// with the band's two modulation frequencies, so that an ideal channel with
// modulation transfer r1, r2 measures MF1 = r1, MF2 = r2. The carrier is
// a * sqrt(2 I) sin(2 pi fc t): its square is I (1 - cos 2 wc t), whose
// envelope is I.

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zeltest
{
struct SStipaBandSpec
{
    double f64CentreHz;
    double f64Fm1Hz;
    double f64Fm2Hz;
};
// Analysis order: 8 kHz first.
constexpr std::array<SStipaBandSpec, 7> kaStipaBands = {{
    {8000, 2.5, 12.5},
    {4000, 0.8, 4.0},
    {2000, 1.25, 6.25},
    {1000, 2.0, 10.0},
    {500, 0.63, 3.15},
    {250, 1.0, 5.0},
    {125, 1.6, 8.0},
}};

// The modulation transfer of an exponential decay with reverberation time T.
inline double decayTransfer(double f64Fm, double f64T)
{
    const double x = 2.0 * std::numbers::pi * f64Fm * f64T / 13.8;
    return 1.0 / std::sqrt(1.0 + x * x);
}

class CStipaTestSignal
{
public:
    static constexpr double RATE_HZ = 96000.0;

    // Per band (analysis order) r1 and r2; a the carrier's scale (volts).
    CStipaTestSignal(const std::array<std::array<double, 2>, 7>& ar, double f64Scale) : m_ar(ar), m_f64Scale(f64Scale) {}
    // The same r for every band and modulation frequency.
    CStipaTestSignal(double r, double f64Scale) : m_f64Scale(f64Scale)
    {
        for (auto& a : m_ar)
            a = {r, r};
    }
    // The transfer of a room with reverberation time T.
    static CStipaTestSignal reverberant(double f64T, double f64Scale)
    {
        std::array<std::array<double, 2>, 7> ar{};
        for (unsigned b = 0; b < 7; ++b)
            ar[b] = {decayTransfer(kaStipaBands[b].f64Fm1Hz, f64T), decayTransfer(kaStipaBands[b].f64Fm2Hz, f64T)};
        return CStipaTestSignal(ar, f64Scale);
    }

    double r(unsigned u32Band, unsigned u32Fm) const { return m_ar[u32Band][u32Fm]; }

    // The next n samples.
    void fill(float* pf32, unsigned n)
    {
        constexpr double TWO_PI = 2.0 * std::numbers::pi;
        for (unsigned i = 0; i < n; ++i, ++m_u64Sample)
        {
            const double t = static_cast<double>(m_u64Sample) / RATE_HZ;
            double x = 0.0;
            for (unsigned b = 0; b < 7; ++b)
            {
                const SStipaBandSpec& s = kaStipaBands[b];
                const double I = 0.5 * (1.0 + 0.55 * m_ar[b][0] * std::sin(TWO_PI * s.f64Fm1Hz * t) -
                                        0.55 * m_ar[b][1] * std::sin(TWO_PI * s.f64Fm2Hz * t));
                x += std::sqrt(2.0 * std::max(I, 0.0)) * std::sin(TWO_PI * s.f64CentreHz * t);
            }
            pf32[i] = static_cast<float>(m_f64Scale * x);
        }
    }

private:
    std::array<std::array<double, 2>, 7> m_ar{};
    double m_f64Scale;
    uint64_t m_u64Sample = 0;
};
}  // namespace zeltest
