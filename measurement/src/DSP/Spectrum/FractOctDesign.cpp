#include "DSP/Spectrum/FractOctDesign.h"

#include "DSP/Filters/LatticeBandPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Qor_Engine
{
namespace FractOct
{
namespace
{
// The highest band of each octave group runs one stage up, at twice the
// rate: at the rate below, its upper edge would sit at 0.185 to 0.188 of the
// decimator's input rate, where the decimation low pass already falls, and
// that edge would read 3.3 to 4.0 dB down instead of 3.01. One stage up it
// lies below 0.15 of the rate, where the low pass is flat. The octave bands
// lie far enough below the edge as they are. The full rate takes no more
// lane sets of the bank this way (the decimator and up to five bands fill
// two), and the group at 375 Hz one band fewer.
constexpr SResolution kaResolutions[CTwelfthSpectrumOctRes::ENUM_N] = {
    {12, 1, 1, 1.995f, 800.0f, 100},
    {36, 3, 2, 1.259f, 2000.0f, 100},
    {66, 6, 3, 1.122f, 4000.0f, 200},
    {132, 12, 5, 1.059f, 8000.0f, 1500},
};

// x of the lowest band in the base-ten rule; the bands count up from there.
constexpr int kaLowestX[CTwelfthSpectrumOctRes::ENUM_N] = {-7, -22, -39, -78};

constexpr double G = 1.9952623149688795;  // 10^(3/10)

unsigned resIndex(CTwelfthSpectrumOctRes::Enum eRes)
{
    return eRes < CTwelfthSpectrumOctRes::ENUM_N ? static_cast<unsigned>(eRes) : CTwelfthSpectrumOctRes::OCT_1_12;
}

using Poly = LatticeBandPass::Poly<N_BAND_STAGES>;

// The band pass of one band, 1/b octave wide around fm.
void designDirectForm(double fm, double b, double fs, Poly& A, Poly& C)
{
    LatticeBandPass::design<N_BAND_STAGES>(fm * std::pow(G, -1.0 / (2.0 * b)), fm * std::pow(G, 1.0 / (2.0 * b)), fs, A,
                                           C);
}

struct STables
{
    std::array<float, MAX_BANDS * N_BAND_K> k[CTwelfthSpectrumOctRes::ENUM_N];
    std::array<float, MAX_BANDS * N_BAND_V> v[CTwelfthSpectrumOctRes::ENUM_N];

    STables()
    {
        for (unsigned r = 0; r < CTwelfthSpectrumOctRes::ENUM_N; ++r)
        {
            const auto eRes = static_cast<CTwelfthSpectrumOctRes::Enum>(r);
            for (unsigned band = 0; band < kaResolutions[r].u32Bands; ++band)
            {
                Poly A, C;
                designDirectForm(MidBandHz(eRes, band), kaResolutions[r].u32BandsPerOctave,
                                 BandRateHz(eRes, band), A, C);
                LatticeBandPass::toLattice<N_BAND_STAGES>(A, C, &k[r][band * N_BAND_K], &v[r][band * N_BAND_V]);
            }
        }
    }
};

const STables& tables()
{
    static const STables s;
    return s;
}
}  // namespace

const float DecimatorCoef_K[N_DECIMATOR_STAGES] = {-0.049630202f, 0.23634475f,  -0.49696034f,
                                                   0.67090452f,   -0.74538314f, 0.79703170f,
                                                   -0.73890346f,  0.93299216f,  -0.49119353f};
const float DecimatorCoef_V[N_DECIMATOR_STAGES + 1] = {-0.0019195175f, -0.016338032f, -0.0018993159f,
                                                       0.084335737f,   0.15572549f,   0.14067070f,
                                                       0.075623907f,   0.025566520f,  0.0053874101f,
                                                       0.00055862294f};

const SResolution& Resolution(CTwelfthSpectrumOctRes::Enum eRes)
{
    return kaResolutions[resIndex(eRes)];
}

double MidBandHz(CTwelfthSpectrumOctRes::Enum eRes, unsigned u32BankBand)
{
    const unsigned r = resIndex(eRes);
    const SResolution& res = kaResolutions[r];
    const int x = kaLowestX[r] + static_cast<int>(res.u32Bands - 1 - u32BankBand);
    const double b = res.u32BandsPerOctave;
    // Octaves and third octaves have a band at 1000 Hz, the finer ones lie
    // half a band beside it.
    const double expo = (b < 6.0) ? x / b : (2.0 * x + 1.0) / (2.0 * b);
    return 1000.0 * std::pow(G, expo);
}

double BandRateHz(CTwelfthSpectrumOctRes::Enum eRes, unsigned u32BankBand)
{
    const SResolution& res = Resolution(eRes);
    if (u32BankBand < res.u32BandsAtFullRate)
        return FULL_RATE_HZ;
    const unsigned s = 1 + (u32BankBand - res.u32BandsAtFullRate) / res.u32BandsPerOctave;
    return FULL_RATE_HZ / static_cast<double>(1u << std::min(s, N_DECIMATION_STAGES));
}

const float* CoefK(CTwelfthSpectrumOctRes::Enum eRes)
{
    return tables().k[resIndex(eRes)].data();
}

const float* CoefV(CTwelfthSpectrumOctRes::Enum eRes)
{
    return tables().v[resIndex(eRes)].data();
}
}  // namespace FractOct
}  // namespace Qor_Engine
