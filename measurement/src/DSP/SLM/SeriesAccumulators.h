#pragma once
// Accumulators of a measurement series (several positions whose results are
// combined): the energetic average and the extremes over the positions, and
// the background-noise spectrum (B2) that a sound-insulation measurement uses
// to correct the receiving-room level.
//
// They are reset at a series start, not at a measurement start, and keep
// their content over the measurements of one series. Values are linear
// energies; -0.0 is undefined. Signal-processing thread only.

#include "DSP/SLM/LevelBlocks.h"
#include "Payloads/SiRecords.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CMSAverage : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    explicit CMSAverage(uint32_t u32MaxBands);

    // Positions are rounded to 0.1 dB of the level meter's unit before they
    // are averaged, so the average matches the levels the user saw. The unit
    // conversion belongs to the signal-processing thread: it tells the level
    // in dB of the energy 1 in the current unit of UNITS_LEVEL_SLM. Without
    // it levels are taken re 1.
    using FnLevelOfUnitEnergy = float (*)();
    static void setLevelOfUnitEnergy(FnLevelOfUnitEnergy pfn) { m_pfnLevelOfUnitEnergy = pfn; }

    void SetPosition(const float* pf32Values);
    void DeletePosition();
    void AddPositionToCumulated();
    // Rebuilds a series from stored positions; rounds the values in place.
    void LoadPositionToCumulated(float* pf32Values, bool bReversed);
    void Set(const float* pf32Values, bool bReversed);
    const float* getAverage() const { return m_af32Average.data(); }
    uint64_t getPositionsCumulated() const { return m_u64Positions; }
    bool isPositionSet() const { return m_bPositionSet; }
    bool isDisabled() const { return m_bDisabled; }

    // The series is full.
    void disable() override { m_bDisabled = true; }
    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * m_u32MaxBands + 3; }

    // 10 lg(v scale^2) rounded to one decimal, half away from zero; undefined
    // values stay undefined.
    static void dBRoundToTenth(float* pf32Values, uint32_t n, float f32Scale);

private:
    void roundPosition(float* pf32Values) const;
    void averageOver(uint64_t u64Divisor);

    std::vector<float> m_af32Cumulated;
    std::vector<float> m_af32Position;
    std::vector<float> m_af32Average;
    uint64_t m_u64Positions = 0;
    bool m_bPositionSet = false;
    bool m_bDisabled = false;

    static FnLevelOfUnitEnergy m_pfnLevelOfUnitEnergy;
};

// Minimum and maximum over the positions; a full series does not stop it.
class CMSMinMax : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    explicit CMSMinMax(uint32_t u32MaxBands);

    void SetPosition(const float* pf32Values);
    void DeletePosition();
    void AddPositionToMinMax();
    void LoadPositionToMinMax(const float* pf32Values);
    void Update();
    void Set(const float*, bool) {}
    const float* getMin() const { return m_af32Min.data(); }
    const float* getMax() const { return m_af32Max.data(); }

    void reset() override;
    // Takes part without state.
    void BackEraseSerialize(CBackEraseArchive&) override {}
    unsigned BackEraseGetNWords() override { return 0; }

private:
    std::vector<float> m_af32Position;
    std::vector<float> m_af32Min;
    std::vector<float> m_af32Max;
    uint64_t m_u64Added = 0;
    bool m_bPositionSet = false;
};

class CB2InL2CorrectionData : public CBandAndReset
{
public:
    CB2InL2CorrectionData(uint32_t u32Bands, EMeasType eMeasType);

    void setData(const CSiSpectrumData::SData& record);
    // The changed flag; reading clears it.
    bool isB2Changed();
    const CSiSpectrumData::SData& getData() const { return m_Data; }
    // 144 undefined values followed by four zero words.
    bool isDefault() const;

    void reset() override;

private:
    CSiSpectrumData::SData m_Data{};
    bool m_bChanged = true;
};
}  // namespace Qor_Engine
