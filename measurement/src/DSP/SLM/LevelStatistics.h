#pragma once
// Level statistics: the distribution of a level over a measurement, kept per
// band as a histogram of level classes, and its seven percentile levels (the
// level exceeded during a given percentage of the time).
//
// Counting a sample costs one logarithm and one increment per band; the
// percentiles are formed only when read after new samples or a change of the
// percentile settings. Signal-processing thread only.

#include "DSP/SLM/LevelBlocks.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CLevelStatistics : public CBandAndReset, public CBackErase
{
public:
    static constexpr unsigned N_PERCENTILES = 7;
    static constexpr unsigned MAXOBJECTS = 2;
    static constexpr float ANALOG_RANGE_MAX_DBV = 46.0f;  // top of the analogue input range

    // The two the system builds.
    static constexpr float WIDEBAND_RANGE_DB = 161.0f;
    static constexpr float WIDEBAND_CLASS_DB = 0.1f;
    static constexpr float SPECTRUM_RANGE_DB = 192.7f;
    static constexpr float SPECTRUM_CLASS_DB = 1.0f;

    // Range R and class width W in dB: R / W + 2 classes from 46 - R dB on;
    // class 0 holds what lies below, the last class what lies above.
    CLevelStatistics(float f32RangeDb, float f32ClassWidthDb, uint32_t u32Bands);
    ~CLevelStatistics() override;

    void addSample(const float* pf32Values);
    // Index in the settings order. Each result is the lower edge of the class
    // that holds the percentile, or undefined below or above the range.
    const float* getResult(unsigned u32Index);
    void setResult(unsigned u32Index, const float* pf32Values, bool bReversed);
    void ClearResult(unsigned u32Row);
    // Settings index 0..6, percent 0.1 .. 99.9; re-sorts and makes both
    // statistics recompute on their next read.
    static void setPerzentile(unsigned u32Index, float f32Percent);

    unsigned getClassCount() const { return m_u32Classes; }
    float getLowestLevel() const { return m_f32LowestDb; }
    float getThreshold(unsigned k) const { return m_af32Threshold[k]; }
    uint32_t getHistogram(uint32_t u32Band, unsigned u32Class) const
    {
        return m_au32Histogram[static_cast<std::size_t>(u32Band) * m_u32Classes + u32Class];
    }

    void reset() override;
    uint32_t GetAboveRangeCount() const { return m_u32AboveRange; }
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return m_u32MaxBands * (m_u32Classes + N_PERCENTILES); }

    static float m_pPerzUI[N_PERCENTILES];      // settings order
    static float m_pPerzSorted[N_PERCENTILES];  // ascending
    static unsigned m_ConvertSorted2UIIdx[N_PERCENTILES];
    static unsigned m_ConvertUI2SortedIdx[N_PERCENTILES];

private:
    // bAbove: the level lies above the statistics' range (it then counts in
    // the top class).
    unsigned classOf(float f32Value, bool& bCounted, bool& bAbove) const;
    void recompute();
    float* row(unsigned u32Row) { return m_af32Results.data() + static_cast<std::size_t>(u32Row) * m_u32MaxBands; }

    unsigned m_u32Classes;
    float m_f32WidthDb;
    float m_f32LowestDb;
    std::vector<float> m_af32Threshold;
    std::vector<uint32_t> m_au32Histogram;  // band-major, m_u32Classes per band
    std::vector<uint32_t> m_au32Cumulative;
    std::vector<float> m_af32Results;       // N_PERCENTILES rows, ascending percentile order
    std::vector<float> m_af32Undefined;
    uint32_t m_u32Samples = 0;
    // Levels above the range since the last reset; only the first is logged.
    uint32_t m_u32AboveRange = 0;
    bool m_bRecompute = true;
    bool m_bSetFromOutside = false;

    static TBlockRegistry<CLevelStatistics, MAXOBJECTS> m_Registry;
};
}  // namespace Qor_Engine
