#pragma once
// Coefficients of the speech-intelligibility analysis, designed in double
// precision once per program on first use and then only read:
//
// - The octave band passes of the filter bank: lattice i runs at
//   96000 / 2^i Hz and is the digital Butterworth band pass of low-pass
//   prototype order 8 (16 poles), by the bilinear transform with pre-warped
//   -3 dB edges at fm * 10^-0.15 and fm * 10^+0.15 around
//   fm = 1000 * 10^(0.3 * (4 - i)) Hz, gain 1 in the middle of the band. The
//   tables are in the layout of FilterLib::iirLattice: 16 reflection
//   coefficients from the highest stage down, 17 ladder coefficients from v0
//   up.
// - The envelope low passes of the seven bands: Butterworth, cut-off 100 Hz
//   at the band's rate, orders 2, 2, 2, 4, 4, 8 and 14, as second-order
//   sections in order of decreasing pole Q. A section stores
//   (c0, c1, 1, 2) with c0 = -a2 and c1 = -a1; its b0 is taken out of every
//   section and applied once as the band gain.

#include "DSP/PostProc/STIPA/STIPABandDescr.h"

#include <cstdint>

namespace Qor_Engine
{
namespace StipaDesign
{
constexpr unsigned LATTICES_N = 12;
constexpr unsigned LATTICE_ORDER = 16;
constexpr unsigned LATTICE_K = LATTICE_ORDER;
constexpr unsigned LATTICE_V = LATTICE_ORDER + 1;
constexpr double FULL_RATE_HZ = 96000.0;

// Nominal-series centre and rate of lattice i.
double LatticeCenterHz(unsigned u32Lattice);
double LatticeRateHz(unsigned u32Lattice);

// STIPA_FO_LatticeCoef_1th_K and _V: row i for lattice i.
const float* LatticeCoefK(unsigned u32Lattice);
const float* LatticeCoefV(unsigned u32Lattice);

constexpr unsigned MAX_ENVELOPE_SECTIONS = 7;
constexpr unsigned SECTION_COEFS = 4;
constexpr float ENVELOPE_CUTOFF_HZ = 100.0f;

struct SEnvelopeFilter
{
    unsigned u32Sections;
    float f32Gain;  // the product of the sections' b0
    float af32Coefs[MAX_ENVELOPE_SECTIONS * SECTION_COEFS];
};

// m_STIPA_LP100_Coefs: the envelope low pass of band 0..6.
const SEnvelopeFilter& EnvelopeFilter(unsigned u32Band);
// The Butterworth order of band 0..6.
unsigned EnvelopeOrder(unsigned u32Band);
}  // namespace StipaDesign
}  // namespace Qor_Engine
