/*
 * Turns band levels into one status word per band for the sound-insulation display. Update clears
 * the insulation vector, then runs up to two checks on it, chosen by the base measurement held in
 * the shared SIIndication: the level jump between neighbouring bands and the distance to the
 * background noise. GetStatus copies out that vector or the general one and asks SIIndication
 * afresh, so its choice follows the state at the time of reading, not at the last Update.
 */
#include "DSP/Spectrum/TopLineStat.h"

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/ComSpectrum.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
void CTopLineStatusVector::Reset()
{
    std::fill(std::begin(m_aeStatus), std::end(m_aeStatus), CToplineStatus::NO_MEAS);
}

CTopLineStat::CTopLineStat(CCom_Spectrum& bank)
    : m_Bank(bank), m_General(bank.GetNumBands()), m_SoundInsulation(bank.GetNumBands())
{
}

bool CTopLineStat::adjacentBandCheck() const
{
    const CSiBaseMeasurement::Enum eBase = SIIndication.m_eBaseMeasurement;
    // The bound comes first because it keeps an out-of-range base measurement from indexing the
    // table; such a value simply means no check.
    return eBase < CSiBaseMeasurement::ENUM_N &&
           CSiBaseMeasurement::m_eAdjBandL1XCorrecTable[eBase] == CBoolean::TRUE_;
}

bool CTopLineStat::backgroundCheck() const
{
    const CSiBaseMeasurement::Enum eBase = SIIndication.m_eBaseMeasurement;
    return eBase < CSiBaseMeasurement::ENUM_N &&
           CSiBaseMeasurement::m_eBGNoiseCorrectionTable[eBase] == CBoolean::TRUE_;
}

void CTopLineStat::Update(CSlmSpectrumSignalSelect::Enum eSignal, const float* pf32Levels,
                          const CSiSpectrumData::SData& b2, unsigned u32Bands)
{
    using S = CSlmSpectrumSignalSelect;
    m_SoundInsulation.Reset();
    u32Bands = std::min(u32Bands, FractOct::MAX_BANDS);
    const bool bActive = SIIndication.IsActive();
    const bool bLiveOrEq = eSignal == S::LIVE || eSignal == S::EQ;
    CToplineStatus::Enum* const pStatus = m_SoundInsulation.m_aeStatus;

    if (adjacentBandCheck() && bActive && bLiveOrEq)
    {
        const CCom_Spectrum::SBandRange& range = m_Bank.GetSIValidBandIdx();
        const bool bRangeOk = range.StartBand <= u32Bands && range.StopBand + 1 < u32Bands;
        ZEL_ASSERT(bRangeOk, "SIValidBandIdx.StartBand <= NBands && SIValidBandIdx.StopBand < NBands-1");
        const float f32Allowed = SIIndication.GetSIL1AdjBandValue();
        // Only the upper band of a pair is flagged. For a range of 12 to 28 the pairs run from
        // (12, 13) to (27, 28), so band 12 gets no status here.
        for (uint32_t k = range.StartBand; bRangeOk && k < range.StopBand; ++k)
        {
            const float a = pf32Levels[k];
            const float b = pf32Levels[k + 1];
            const bool bJump = !CUndefFloat::is(a) && !CUndefFloat::is(b) && std::fabs(a - b) > f32Allowed;
            pStatus[k + 1] = bJump ? CToplineStatus::ADJ_BAND_L1_X_EXCEEDED : CToplineStatus::NO_MEAS;
        }
    }
    // Writes to the same vector after the jump check, so a band that fails both ends up with the
    // background status.
    if (backgroundCheck() && ((bLiveOrEq && bActive) || eSignal == S::EQ))
    {
        float f32Major = 0.0f, f32Minor = 0.0f;
        SIIndication.GetSIL2BackgroundNoiseIndicationValue(f32Major, f32Minor);
        const CCom_Spectrum::SBandRange& range = m_Bank.GetWideBandIdx();
        for (uint32_t k = range.StartBand; k <= range.StopBand && k < u32Bands; ++k)
        {
            const float l = pf32Levels[k];
            const float b = b2.Spectrum.Band[k];
            if (CUndefFloat::is(l) || CUndefFloat::is(b))
                continue;
            const float d = l - b;
            // The comparisons are strict and the major one goes first. With distances of 5 and 10,
            // d = 3 gives major, 7 gives minor and exactly 10 leaves the status alone.
            if (d < f32Major)
                pStatus[k] = CToplineStatus::SI_BG_NOISE_CORR_ALERT_MAJOR;
            else if (d < f32Minor)
                pStatus[k] = CToplineStatus::SI_BG_NOISE_CORR_ALERT_MINOR;
        }
    }
}

void CTopLineStat::GetStatus(uint32_t* pu32Out, unsigned* pN) const
{
    const bool bSoundInsulation = SIIndication.IsActive() && (adjacentBandCheck() || backgroundCheck());
    const CTopLineStatusVector& v = bSoundInsulation ? m_SoundInsulation : m_General;
    const unsigned n = v.getnBands();
    for (unsigned k = 0; k < n; ++k)
        pu32Out[k] = v.m_aeStatus[k];
    *pN = n;
}
}  // namespace Qor_Engine
