#pragma once
// The speech transmission index of one STIPA modulation table, after
// IEC 60268-16: per octave band the measured modulation transfer ratios are
// corrected for the masking by the next lower band (by the edition the user
// selects), the absolute reception threshold and an optional ambient-noise
// spectrum, and turned into transmission indices; the seven band indices are
// weighted with the male-speech factors alpha (per octave) and beta (per
// pair of adjacent octaves).
//
// Bands are numbered as the analysis numbers them (0 = 8 kHz .. 6 = 125 Hz);
// the tables handed in run from 125 Hz (index 0) up. A pure calculation on
// inputs that stay set between calls. Post-processing thread only; the
// edition is one static for every object.

#include "DSP/PostProc/STIPA/STIPABandDescr.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/StipaRecords.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CSTIPAMTICalculation
{
public:
    struct SMaskRow
    {
        float f32LevelDb;
        float f32Factor;
    };
    static const SMaskRow m_sMaskTable[6];
    static CStipaEdition::Enum m_eStiEdition;

    // The masking factor of a masker level by the current edition.
    static float getMaskingFact(float f32LevelDb);
    static float getMaskingFactEd4(float f32LevelDb);

    CSTIPAMTICalculation() = default;
    void Setup(unsigned u32Band, CSTIPAMTICalculation* pMasker);

    void SetInput(float f32Mf1, float f32Mf2, float f32LevelDb);
    // Keeps its intensity until it is set again; Reset keeps it too.
    void setBackgroundNoiseLevel(float f32LevelDb);
    void Reset();
    // The band's transmission index; the masking band must have had its own
    // calculation first.
    float CalculateMTI();

    float GetLevel() const { return m_f32L; }
    float GetIntensity() const { return m_f32I; }
    float GetAmbientIntensity() const { return m_f32Ian; }
    float GetMaskingIntensity() const { return m_f32Iam; }
    float GetMTI() const { return m_f32MTI; }
    float GetTI(unsigned u32Fm) const { return u32Fm == 0 ? m_f32TI1 : m_f32TI2; }
    float GetSNR(unsigned u32Fm) const { return u32Fm == 0 ? m_f32SNR1 : m_f32SNR2; }

private:
    static void transmission(float f32M, float& f32Snr, float& f32Ti);

    unsigned m_u32Band = 0;
    CSTIPAMTICalculation* m_pMasker = nullptr;
    float m_f32M1 = 0.0f;
    float m_f32M2 = 0.0f;
    float m_f32L = 0.0f;
    float m_f32I = 0.0f;
    float m_f32Ian = 1.0f;  // 0 dB
    float m_f32Iam = 0.0f;
    float m_f32M1c = 0.0f;
    float m_f32M2c = 0.0f;
    float m_f32SNR1 = 0.0f;
    float m_f32SNR2 = 0.0f;
    float m_f32TI1 = 0.0f;
    float m_f32TI2 = 0.0f;
    float m_f32MTI = 0.0f;
};

class CSTIPAFullResult
{
public:
    // alpha for bands 0..6, then entry 7 (no pair) and beta for the pairs
    // (0,1) .. (5,6): the male factors of IEC 60268-16, 8 kHz first.
    static const float m_sWfMale[14];

    CSTIPAFullResult();
    CSTIPAFullResult(const CSTIPAFullResult&) = delete;
    CSTIPAFullResult& operator=(const CSTIPAFullResult&) = delete;

    void SetMft(const CStipaMfTable::SData* pTable, CResultErrorState::Enum eState);
    // The table's LZeq become the ambient-noise levels.
    void setBackgroundNoiseLevel(const CStipaMfTable::SData* pTable);
    // The index with attribute bytes 4, 5 = 0, byte 6 the error state, byte
    // 7 = 4; undefined while the 8 kHz level is.
    CMeasVal::SData getStipaValue();
    float calcStipaValue();

    const CSTIPAMTICalculation& GetBand(unsigned u32Band) const { return m_aBands[u32Band]; }
    CResultErrorState::Enum GetErrorState() const { return m_eErrorState; }

private:
    std::array<CSTIPAMTICalculation, STIPA_OCTAVE_BANDS> m_aBands;
    CResultErrorState::Enum m_eErrorState = CResultErrorState::UNDEFINED;
    bool m_b8kUndefined = true;
};

// An index rounded to 0.001, halves away from zero; undefined stays so.
float RoundStipaIndex(float f32Index);
}  // namespace Qor_Engine
