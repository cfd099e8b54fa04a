#pragma once
// Coefficients of the fractional-octave band filters: per resolution and bank
// band (band 0 the highest) a 4th-order Butterworth band pass for the rate of
// the cascade stage the band runs on, as lattice-ladder tables in the layout
// of FilterLib::iirLattice (8 reflection coefficients from the highest stage
// down, 9 ladder coefficients from v0 up).
//
// The tables are designed in double precision on first use, once per
// program, and then only read.

#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
namespace FractOct
{
constexpr unsigned N_BAND_STAGES = 8;
constexpr unsigned N_BAND_K = N_BAND_STAGES;
constexpr unsigned N_BAND_V = N_BAND_STAGES + 1;
constexpr unsigned MAX_BANDS = 132;
constexpr unsigned N_DECIMATION_STAGES = 8;
constexpr double FULL_RATE_HZ = 96000.0;

struct SResolution
{
    unsigned u32Bands;
    unsigned u32BandsPerOctave;
    unsigned u32BandsAtFullRate;
    float f32BandwidthFactor;  // upper to lower band edge, as the settle times use it
    float f32SettleConstantMs;
    uint32_t u32SettleOffsetMs;
};

// Resolutions above the twelfth octave read as the twelfth octave.
const SResolution& Resolution(CTwelfthSpectrumOctRes::Enum eRes);

// Exact mid-band frequency (base-ten rule, reference 1000 Hz) of a bank band.
double MidBandHz(CTwelfthSpectrumOctRes::Enum eRes, unsigned u32BankBand);
// The rate of the cascade stage that a bank band runs on.
double BandRateHz(CTwelfthSpectrumOctRes::Enum eRes, unsigned u32BankBand);

// The stored tables: k[8b .. 8b+7] and v[9b .. 9b+8] for bank band b.
const float* CoefK(CTwelfthSpectrumOctRes::Enum eRes);
const float* CoefV(CTwelfthSpectrumOctRes::Enum eRes);

// The decimation low pass between two stages of the cascade.
constexpr unsigned N_DECIMATOR_STAGES = 9;
extern const float DecimatorCoef_K[N_DECIMATOR_STAGES];
extern const float DecimatorCoef_V[N_DECIMATOR_STAGES + 1];
}  // namespace FractOct
}  // namespace Qor_Engine
