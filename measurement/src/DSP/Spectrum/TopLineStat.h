#pragma once
// The status word of every band shown above the spectrum while a sound
// insulation is measured: on the source level a band whose level jumps by more
// than the standard allows from its lower neighbour (status 12), on the
// receiving-room level a band too close to the background noise B2 (14 below
// the first distance, 13 below the second). The level meter has a general
// vector too, which only its reset touches, so it shows all zero.
//
// Values are levels in dB in display order (0 the lowest band), as the
// spectrum record carries them. Signal-processing thread only.

#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"
#include "DSP/Spectrum/FractOctDesign.h"
#include "Payloads/SiRecords.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CCom_Spectrum;

class CTopLineStatusVector final : public CMarkerAndTopLineStatReset
{
public:
    explicit CTopLineStatusVector(uint32_t u32Bands)
        : CMarkerAndTopLineStatReset(FractOct::MAX_BANDS, u32Bands, false, true)
    {
        Reset();
    }
    void Reset() override;

    CToplineStatus::Enum m_aeStatus[FractOct::MAX_BANDS];
};

class CTopLineStat
{
public:
    explicit CTopLineStat(CCom_Spectrum& bank);

    // Renews the sound-insulation vector from the levels of the bar signal
    // and the background noise.
    void Update(CSlmSpectrumSignalSelect::Enum eSignal, const float* pf32Levels, const CSiSpectrumData::SData& b2,
                unsigned u32Bands);
    // The vector that applies: the sound-insulation one while a check of the
    // base measurement runs, else the general one; *pN = its band count.
    void GetStatus(uint32_t* pu32Out, unsigned* pN) const;

private:
    bool adjacentBandCheck() const;
    bool backgroundCheck() const;

    CCom_Spectrum& m_Bank;
    CTopLineStatusVector m_General;
    CTopLineStatusVector m_SoundInsulation;
};
}  // namespace Qor_Engine
