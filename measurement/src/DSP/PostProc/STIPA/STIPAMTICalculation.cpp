/*
 * Computes a speech transmission index from a table of modulation ratios and levels.
 * CSTIPAFullResult spreads the table over seven band objects, lets them calculate from the lowest
 * octave up, because a band reads the intensity of its lower neighbour, and combines their indices
 * with the weights. Inputs and noise levels stay in the bands between calls, so one table can be
 * evaluated against several noise spectra. Negative zero marks an undefined number.
 */
#include "DSP/PostProc/STIPA/STIPAMTICalculation.h"

#include <bit>
#include <cmath>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t UNDEF_BITS = 0x80000000u;
constexpr float UNDEF = -0.0f;
constexpr uint8_t UNIT_SCALE_NONE = 4;

// Negative zero compares equal to plain 0, so the bit pattern is needed to tell undefined from a
// real 0.
bool isUndefined(float f)
{
    return std::bit_cast<uint32_t>(f) == UNDEF_BITS;
}

float quantise(float f32Value, float f32Steps)
{
    return std::floor(f32Steps * f32Value + 0.5f) / f32Steps;
}
}  // namespace

const CSTIPAMTICalculation::SMaskRow CSTIPAMTICalculation::m_sMaskTable[6] = {
    {95.0f, 0.1f}, {85.0f, 0.031622f}, {75.0f, 0.01f}, {65.0f, 0.003162f}, {55.0f, 0.000316f}, {45.0f, 0.0001f},
};
CStipaEdition::Enum CSTIPAMTICalculation::m_eStiEdition = CStipaEdition::EDITION_4;

// The three lines give the factor in dB: 60 dB yields 0.5 * 60 - 65 = -35 dB, a factor of about
// 0.000316. From 100 dB up the preset -10 dB stays, a factor of 0.1.
float CSTIPAMTICalculation::getMaskingFactEd4(float f32LevelDb)
{
    float d = -10.0f;
    if (f32LevelDb < 63.0f)
        d = 0.5f * f32LevelDb - 65.0f;
    else if (f32LevelDb < 67.0f)
        d = 1.8f * f32LevelDb - 146.9f;
    else if (f32LevelDb < 100.0f)
        d = 0.5f * f32LevelDb - 59.8f;
    return std::pow(10.0f, d / 10.0f);
}

float CSTIPAMTICalculation::getMaskingFact(float f32LevelDb)
{
    switch (m_eStiEdition)
    {
    case CStipaEdition::EDITION_5:
    case CStipaEdition::EDITION_4:
        return getMaskingFactEd4(f32LevelDb);
    case CStipaEdition::EDITION_3:
        // The rows fall in level, so the first one reached is the right one: 80 dB takes the 75 dB
        // row, 0.01. Below 45 dB nothing is masked.
        for (const SMaskRow& row : m_sMaskTable)
            if (f32LevelDb >= row.f32LevelDb)
                return row.f32Factor;
        return 0.0f;
    case CStipaEdition::EDITION_2:
        return 0.00031622776f;
    default:
        return 0.0f;
    }
}

void CSTIPAMTICalculation::Setup(unsigned u32Band, CSTIPAMTICalculation* pMasker)
{
    m_u32Band = u32Band;
    m_pMasker = pMasker;
}

void CSTIPAMTICalculation::SetInput(float f32Mf1, float f32Mf2, float f32LevelDb)
{
    m_f32M1 = f32Mf1;
    m_f32M2 = f32Mf2;
    m_f32L = f32LevelDb;
}

void CSTIPAMTICalculation::setBackgroundNoiseLevel(float f32LevelDb)
{
    m_f32Ian = std::pow(10.0f, f32LevelDb / 10.0f);
}

void CSTIPAMTICalculation::Reset()
{
    // The wiring and the noise intensity are saved first because the assignment below overwrites
    // the whole object.
    const float f32Ian = m_f32Ian;
    const unsigned u32Band = m_u32Band;
    CSTIPAMTICalculation* pMasker = m_pMasker;
    *this = CSTIPAMTICalculation();
    m_u32Band = u32Band;
    m_pMasker = pMasker;
    m_f32Ian = f32Ian;
}

void CSTIPAMTICalculation::transmission(float f32M, float& f32Snr, float& f32Ti)
{
    // The limits are handled before the logarithm, which has no finite value at 0 or 1. Between
    // them a ratio of 0.5 gives 0 dB and an index of 0.5.
    if (f32M <= 0.0f)
    {
        f32Snr = -15.0f;
        f32Ti = 0.0f;
        return;
    }
    if (f32M >= 1.0f)
    {
        f32Snr = 15.0f;
        f32Ti = 1.0f;
        return;
    }
    f32Snr = 10.0f * std::log10(f32M / (1.0f - f32M));
    if (f32Snr > 15.0f)
    {
        f32Snr = 15.0f;
        f32Ti = 1.0f;
    }
    else if (f32Snr < -15.0f)
    {
        f32Snr = -15.0f;
        f32Ti = 0.0f;
    }
    else
        f32Ti = (f32Snr + 15.0f) / 30.0f;
}

float CSTIPAMTICalculation::CalculateMTI()
{
    // The rounding is written back and turns an undefined level into plain 0, which is why SetMft
    // takes the undefined mark from the table.
    m_f32L = quantise(m_f32L, 10.0f);
    m_f32M1 = quantise(m_f32M1, 100.0f);
    m_f32M2 = quantise(m_f32M2, 100.0f);
    m_f32I = std::pow(10.0f, m_f32L / 10.0f);
    m_f32Iam = 0.0f;
    if (m_pMasker != nullptr)
    {
        const float f32Imask = m_pMasker->m_f32I + m_pMasker->m_f32Ian;
        m_f32Iam = f32Imask * getMaskingFact(10.0f * std::log10(f32Imask));
    }
    const float f32Itot = m_f32I + m_f32Iam + CSTIPABandDescr::Get(m_u32Band).f32ReceptionThreshold + m_f32Ian;
    m_f32M1c = m_f32M1 * m_f32I / f32Itot;
    m_f32M2c = m_f32M2 * m_f32I / f32Itot;
    transmission(m_f32M1c, m_f32SNR1, m_f32TI1);
    transmission(m_f32M2c, m_f32SNR2, m_f32TI2);
    m_f32MTI = (m_f32TI1 + m_f32TI2) / 2.0f;
    return m_f32MTI;
}

// ---------------------------------------------------------------------------

const float CSTIPAFullResult::m_sWfMale[14] = {
    0.173f, 0.224f, 0.309f, 0.233f, 0.23f, 0.127f, 0.085f,  // alpha, 8 kHz .. 125 Hz
    0.0f,   0.095f, 0.047f, 0.011f, 0.065f, 0.078f, 0.085f,  // beta, (8k, 4k) .. (250, 125)
};

CSTIPAFullResult::CSTIPAFullResult()
{
    // The maskers point into this object's own array, so a copied object would read the bands of
    // its source.
    for (unsigned k = 0; k < STIPA_OCTAVE_BANDS; ++k)
        m_aBands[k].Setup(k, k + 1 < STIPA_OCTAVE_BANDS ? &m_aBands[k + 1] : nullptr);
}

void CSTIPAFullResult::SetMft(const CStipaMfTable::SData* pTable, CResultErrorState::Enum eState)
{
    for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
        m_aBands[STIPA_OCTAVE_BANDS - 1 - j].SetInput(pTable->MF1[j], pTable->MF2[j], pTable->LZeq[j]);
    m_b8kUndefined = isUndefined(pTable->LZeq[STIPA_OCTAVE_BANDS - 1]);
    m_eErrorState = eState;
}

void CSTIPAFullResult::setBackgroundNoiseLevel(const CStipaMfTable::SData* pTable)
{
    for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
        m_aBands[STIPA_OCTAVE_BANDS - 1 - j].setBackgroundNoiseLevel(pTable->LZeq[j]);
}

float CSTIPAFullResult::calcStipaValue()
{
    // Each band's masker is the next lower band: compute from 125 Hz up.
    for (unsigned k = STIPA_OCTAVE_BANDS; k-- > 0;)
        m_aBands[k].CalculateMTI();
    if (m_b8kUndefined)
        return UNDEF;
    float f32Sti = 0.0f;
    for (unsigned k = 0; k < STIPA_OCTAVE_BANDS; ++k)
        f32Sti += m_sWfMale[k] * m_aBands[k].GetMTI();
    // Entry 7 has no pair, so the pair (0,1) uses entry 8. Alpha sums to 1.381 and beta to 0.381,
    // so seven band indices of 1 give an index of 1.
    for (unsigned k = 0; k + 1 < STIPA_OCTAVE_BANDS; ++k)
        f32Sti -= m_sWfMale[STIPA_OCTAVE_BANDS + 1 + k] * std::sqrt(m_aBands[k].GetMTI() * m_aBands[k + 1].GetMTI());
    return f32Sti;
}

CMeasVal::SData CSTIPAFullResult::getStipaValue()
{
    CMeasVal::SData v{};
    v.Value = calcStipaValue();
    v.Attr = {0, 0, static_cast<uint8_t>(m_eErrorState), UNIT_SCALE_NONE};
    return v;
}

float RoundStipaIndex(float f32Index)
{
    if (isUndefined(f32Index))
        return f32Index;
    return static_cast<float>(std::round(1000.0 * static_cast<double>(f32Index)) / 1000.0);
}
}  // namespace Qor_Engine
