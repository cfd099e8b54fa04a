#pragma once
// The results of one excitation across all bands (one measurement cycle), as
// the displays, the reports and the evaluation of a band read them.

#include "DSP/PostProc/RT60/Analyzer/ItemsPool.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// One band's result for one evaluation range.
struct CRT60BandUIResult
{
    static constexpr float NO_SIGNAL_DB = -144.4944f;  // 10 lg(2^-48)

    float f32Value = 0.0f;                 // s; -0.0 when undefined
    float f32Level = NO_SIGNAL_DB;         // dB, the decay's delayed maximum
    CToplineStatus::Enum eStatus = CToplineStatus::NO_MEAS;
};
static_assert(sizeof(CRT60BandUIResult) == 12);

class CRT60UICycleResults
{
public:
    static constexpr int BANDS_N = 25;
    static constexpr int MEASURES_N = 4;  // EDT, T15, T20, T30

    virtual ~CRT60UICycleResults() = default;

    // Throws std::range_error for a band outside 0..24 or a measure outside EDT..T30.
    const CRT60BandUIResult& GetBandResult(CRT60TMeas::Enum eMeasure, int i32Band) const;
    CRT60BandUIResult& GetBandResult(CRT60TMeas::Enum eMeasure, int i32Band);

    // The resolution of a cleared cycle, until it is given one.
    static constexpr CTwelfthSpectrumOctRes::Enum RESOLUTION_NONE = CTwelfthSpectrumOctRes::OCT_1_12;
    // Bands in use per range: 9 at octave resolution, else 25 (the broadband band last).
    int GetBandsInUse() const { return m_eResolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 9 : BANDS_N; }

    int32_t m_i32CycleNumber = -3;  // 1..n for valid cycles
    CTwelfthSpectrumOctRes::Enum m_eResolution = CTwelfthSpectrumOctRes::OCT_1_3;
    CRT60BandUIResult m_aResults[MEASURES_N][BANDS_N];
};

class CRT60BandDecayBuffer;

// A cycle as the post-processing keeps it in its pool and lists: the results
// of one excitation, identified by its trigger time.
class CRT60CycleResults : public CRT60UICycleResults, public CListItem<CRT60CycleResults>
{
public:
    // Every result undefined, start time 0, no valid band, number -1, no resolution (3).
    void Clear();
    // The buffer's selected result of each range, unless the cycle already
    // holds a valid one for that band: a valid result is never overwritten.
    void AddBandResults(const CRT60BandDecayBuffer& buffer);
    // Whether the excitation of time t is this cycle's (within 100 ms).
    bool Matches(unsigned long long u64Time) const;

    static constexpr unsigned long long MATCH_WINDOW_MS = 100;

    unsigned long long m_u64StartTime = 0;  // epoch ms
    int32_t m_i32ValidBandCount = 0;        // valid fractional-band results, counted per range
};
}  // namespace Qor_Engine
