/*
 * Combines the results of several positions into an energetic average and band-wise extremes, and
 * holds the background spectrum with its changed flag. In both accumulators a live position can be
 * set repeatedly, dropped, or added for good; adding ends by clearing it, so the next one starts
 * empty. The average is formed again as its inputs change, whereas the extremes move only in
 * Update. The arithmetic relies on undefined bands being -0.0.
 */
#include "DSP/SLM/SeriesAccumulators.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
// ---------------------------------------------------------------------------
// CMSAverage

CMSAverage::FnLevelOfUnitEnergy CMSAverage::m_pfnLevelOfUnitEnergy = nullptr;

CMSAverage::CMSAverage(uint32_t u32MaxBands)
    : CBandAndReset(u32MaxBands, u32MaxBands, MEAS_TYPE_MEASUREMENT, false, true, true),
      m_af32Cumulated(u32MaxBands, CUndefFloat::VALUE),
      m_af32Position(u32MaxBands, CUndefFloat::VALUE),
      m_af32Average(u32MaxBands, CUndefFloat::VALUE)
{
}

void CMSAverage::dBRoundToTenth(float* pf32Values, uint32_t n, float f32Scale)
{
    constexpr double DIGITS = 10.0;  // one decimal
    // Levels are counted in tenths of a dB here: with scale 1, the energy 2 gives 30.103, rounds
    // to 30 and returns as 10^0.3, about 1.995. The scale must be positive, because its logarithm
    // is taken and its square divides the result.
    const double dScaleDb = 20.0 * DIGITS * std::log10(static_cast<double>(f32Scale));
    const double dScaleSqr = static_cast<double>(f32Scale) * static_cast<double>(f32Scale);
    for (uint32_t b = 0; b < n; ++b)
    {
        const float v = pf32Values[b];
        // Written as a negated comparison so that NaN is skipped too, along with negative
        // energies.
        if (CUndefFloat::is(v) || !(v > 0.0f))
            continue;  // no level to round; zero energy stays zero
        const double L = dScaleDb + 10.0 * DIGITS * std::log10(static_cast<double>(v));
        pf32Values[b] = static_cast<float>(std::pow(10.0, std::round(L) / (10.0 * DIGITS)) / dScaleSqr);
    }
}

void CMSAverage::roundPosition(float* pf32Values) const
{
    // The scale is chosen so that 10 lg(scale^2) equals the level of energy 1: 20 dB gives scale
    // 10, and energy 1 then rounds as 20.0 dB.
    const float f32LevelOfOne = (m_pfnLevelOfUnitEnergy != nullptr) ? m_pfnLevelOfUnitEnergy() : 0.0f;
    const float f32Scale = static_cast<float>(std::pow(10.0, static_cast<double>(f32LevelOfOne) / 20.0));
    dBRoundToTenth(pf32Values, m_u32nBands, f32Scale);
}

void CMSAverage::averageOver(uint64_t u64Divisor)
{
    // Without any position the division would turn -0.0 into NaN, so the bands are set undefined
    // instead.
    if (u64Divisor == 0)
    {
        CUndefFloat::fill(m_af32Average.data(), m_u32nBands);
        return;
    }
    const float f32Divisor = static_cast<float>(u64Divisor);
    // The undefined start value of a sum is -0.0, neutral in the addition.
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Average[b] = (m_af32Position[b] + m_af32Cumulated[b]) / f32Divisor;
}

void CMSAverage::SetPosition(const float* pf32Values)
{
    if (m_bDisabled)
        return;
    std::copy(pf32Values, pf32Values + m_u32nBands, m_af32Position.begin());
    m_bPositionSet = true;
    // The live position counts as one more: a sum of 6 from two positions and a live 3 give (3 +
    // 6) / 3 = 3. It enters unrounded here and is rounded only when added.
    averageOver(m_u64Positions + 1);
}

void CMSAverage::DeletePosition()
{
    if (m_bDisabled)
        return;
    CUndefFloat::fill(m_af32Position.data(), m_u32MaxBands);
    m_bPositionSet = false;
    averageOver(m_u64Positions);
}

void CMSAverage::AddPositionToCumulated()
{
    // Leaving early without a live position keeps an empty one from raising the divisor.
    if (m_bDisabled || !m_bPositionSet)
        return;
    // Must come before DeletePosition, which divides the new sum by this count.
    ++m_u64Positions;
    roundPosition(m_af32Position.data());
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Cumulated[b] += m_af32Position[b];
    DeletePosition();
}

// Unlike the live path, this also works while the series is disabled. A live position stays in
// place and keeps its share of the average.
void CMSAverage::LoadPositionToCumulated(float* pf32Values, bool bReversed)
{
    ++m_u64Positions;
    roundPosition(pf32Values);
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Cumulated[b] += bReversed ? pf32Values[m_u32nBands - 1 - b] : pf32Values[b];
    averageOver(m_bPositionSet ? m_u64Positions + 1 : m_u64Positions);
}

// Replaces only the shown average; sums and count stay, so the next change of a position
// overwrites it.
void CMSAverage::Set(const float* pf32Values, bool bReversed)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Average[b] = bReversed ? pf32Values[m_u32nBands - 1 - b] : pf32Values[b];
}

void CMSAverage::reset()
{
    CUndefFloat::fill(m_af32Cumulated.data(), m_u32MaxBands);
    CUndefFloat::fill(m_af32Position.data(), m_u32MaxBands);
    CUndefFloat::fill(m_af32Average.data(), m_u32MaxBands);
    m_u64Positions = 0;
    m_bPositionSet = false;
    m_bDisabled = false;
}

// Order and sizes are the same for writing and reading and must agree with BackEraseGetNWords: two
// full arrays plus three words for count and flag.
void CMSAverage::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_af32Cumulated.data(), m_u32MaxBands);
    archive.Serialize(m_af32Position.data(), m_u32MaxBands);
    archive.SerializeU64(m_u64Positions);
    archive.SerializeBool(m_bPositionSet);
    // The average is not kept: it is formed again from what was read back.
    if (archive.GetDirection() == CBackEraseArchive::DIR_READING)
        averageOver(m_bPositionSet ? m_u64Positions + 1 : m_u64Positions);
}

// ---------------------------------------------------------------------------
// CMSMinMax

CMSMinMax::CMSMinMax(uint32_t u32MaxBands)
    : CBandAndReset(u32MaxBands, u32MaxBands, MEAS_TYPE_MEASUREMENT, false, true, true),
      m_af32Position(u32MaxBands, CUndefFloat::VALUE),
      m_af32Min(u32MaxBands, CUndefFloat::VALUE),
      m_af32Max(u32MaxBands, CUndefFloat::VALUE)
{
}

void CMSMinMax::SetPosition(const float* pf32Values)
{
    std::copy(pf32Values, pf32Values + m_u32nBands, m_af32Position.begin());
    m_bPositionSet = true;
}

void CMSMinMax::DeletePosition()
{
    CUndefFloat::fill(m_af32Position.data(), m_u32MaxBands);
    m_bPositionSet = false;
}

// Update has to run before the position is cleared, or its values would never reach the extremes.
void CMSMinMax::AddPositionToMinMax()
{
    if (!m_bPositionSet)
        return;
    ++m_u64Added;
    Update();
    DeletePosition();
}

void CMSMinMax::LoadPositionToMinMax(const float* pf32Values)
{
    SetPosition(pf32Values);
    AddPositionToMinMax();
}

void CMSMinMax::Update()
{
    // Clears what a dropped live position left behind while nothing has been added yet. Once
    // positions are added, an empty live position is all undefined and the loop changes nothing.
    if (!m_bPositionSet && m_u64Added == 0)
    {
        CUndefFloat::fill(m_af32Min.data(), m_u32MaxBands);
        CUndefFloat::fill(m_af32Max.data(), m_u32MaxBands);
        return;
    }
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        const float v = m_af32Position[b];
        if (CUndefFloat::is(v))
            continue;
        // The undefined test is needed because -0.0 > v is false for every positive energy, so a
        // minimum would never get its first value.
        if (CUndefFloat::is(m_af32Min[b]) || m_af32Min[b] > v)
            m_af32Min[b] = v;
        // Here the test matters for a measured 0.0, as -0.0 < 0.0 is false.
        if (CUndefFloat::is(m_af32Max[b]) || m_af32Max[b] < v)
            m_af32Max[b] = v;
    }
}

void CMSMinMax::reset()
{
    CUndefFloat::fill(m_af32Position.data(), m_u32MaxBands);
    CUndefFloat::fill(m_af32Min.data(), m_u32MaxBands);
    CUndefFloat::fill(m_af32Max.data(), m_u32MaxBands);
    m_u64Added = 0;
    m_bPositionSet = false;
}

// ---------------------------------------------------------------------------
// CB2InL2CorrectionData

CB2InL2CorrectionData::CB2InL2CorrectionData(uint32_t u32Bands, EMeasType eMeasType)
    : CBandAndReset(std::min<uint32_t>(u32Bands, CSpectrumData::BANDS_N),
                    std::min<uint32_t>(u32Bands, CSpectrumData::BANDS_N), eMeasType, false, true, false)
{
    // Zero-initialised bands would count as measured zeros; the reset makes them undefined.
    reset();
}

void CB2InL2CorrectionData::setData(const CSiSpectrumData::SData& record)
{
    m_Data = record;
    m_bChanged = true;
}

// Serves a single reader, since a second call gets false until the next setData or reset. The
// first call after construction returns true.
bool CB2InL2CorrectionData::isB2Changed()
{
    const bool bChanged = m_bChanged;
    m_bChanged = false;
    return bChanged;
}

bool CB2InL2CorrectionData::isDefault() const
{
    for (float f : m_Data.Spectrum.Band)
        if (!CUndefFloat::is(f))
            return false;
    // The two wideband words hold undefined values after a reset: as floats
    // they equal zero, and they carry nothing either way.
    return m_Data.Spectrum.Wb1 == 0.0f && m_Data.Spectrum.Wb2 == 0.0f && m_Data.NumOfAverages == 0 &&
           m_Data.Valid == 0;
}

void CB2InL2CorrectionData::reset()
{
    // Every band, not only those in use: bands left from a finer resolution
    // would otherwise make a reset record look like a measured one.
    CUndefFloat::fill(m_Data.Spectrum.Band, CSpectrumData::BANDS_N);
    m_Data.Spectrum.Wb1 = CUndefFloat::VALUE;
    m_Data.Spectrum.Wb2 = CUndefFloat::VALUE;
    m_Data.NumOfAverages = 0;
    m_Data.Valid = 0;
    // A reset counts as a change, so the reader also learns that the correction data are gone.
    m_bChanged = true;
}
}  // namespace Qor_Engine
