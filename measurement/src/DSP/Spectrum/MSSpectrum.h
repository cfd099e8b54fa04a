#pragma once
// The spectral store of a measurement series: per stored position (1 .. 99)
// its header and, for each of the spectrum signals 0 .. 14, the band values
// and the A and Z wideband values, as mean squares in bank order (0 the
// highest band). Record 0 is the all-undefined spectrum that the signal "---"
// reads. Reset at a series start only: positions survive the measurements of
// a series.
//
// The 99 records (870 kB) are allocated once when the store is built;
// nothing afterwards allocates. Signal-processing thread only.

#include "DSP/RunState/RunStateItf.h"
#include "DSP/SLM/LevelBlocks.h"
#include "Payloads/LevelSpectrum.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CSL_MSSpectrum final : public CBandAndReset
{
public:
    static constexpr unsigned MS_MAX_NPOSITIONS = 99;
    static constexpr unsigned AVERAGE_POSITION_IDENT = 0x7FFFFFFF;
    static constexpr unsigned SIGNALS_N = 15;  // 0 .. 14; "---" is not stored
    static constexpr unsigned ROW_N = CSpectrumData::BANDS_N + 2;
    static constexpr unsigned WB_A = CSpectrumData::BANDS_N;  // the A value follows the bands
    static constexpr unsigned WB_Z = CSpectrumData::BANDS_N + 1;

    struct SPositionHeader
    {
        uint64_t u64StartTime;
        uint32_t u32Param;
        uint8_t u8Flag;
        uint8_t au8Pad[3];
        uint32_t u32NumValidBands;
        uint32_t u32Pad;
    };
    struct SRecord
    {
        SPositionHeader Header;
        float af32Row[SIGNALS_N][ROW_N];
    };

    explicit CSL_MSSpectrum(uint32_t u32MaxBands);

    // The all-undefined spectrum (record 0).
    const float* GetOff() const { return m_af32Off.data(); }
    // Position 1 .. 99; nullptr (after the assertion) for any other.
    SRecord* GetRecord(unsigned u32Position);
    const SRecord* GetRecord(unsigned u32Position) const;
    // Band values of one row into a stored position, given in display order.
    void SetMSSpectrumResult(const float* pf32Display, CSlmSpectrumSignalSelect::Enum eSignal, unsigned u32Position);
    void SetMSWBSpectrumResult(float f32Value, CSlmSpectrumSignalSelect::Enum eSignal, bool bZ, unsigned u32Position);
    void SetMSPositionParam(const SPositionParam& param, unsigned u32Position);

    // Every stored value 0 (a reset store reads 0.0, not undefined).
    void reset() override;

private:
    std::vector<SRecord> m_aRecords;
    std::vector<float> m_af32Off;
};
static_assert(sizeof(CSL_MSSpectrum::SPositionHeader) == 24);
static_assert(sizeof(CSL_MSSpectrum::SRecord) == 24 + 15 * 146 * 4);
}  // namespace Qor_Engine
