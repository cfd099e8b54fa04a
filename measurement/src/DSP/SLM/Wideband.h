#pragma once
// The wideband level of one frequency weighting (A, C or Z): FAST, SLOW and
// IMPULSE time weighting, their extremes, the equivalent level, the sound
// exposure, the IMPULSE equivalent level, the peak, the 100 ms and 1 s
// interval levels, the gliding levels, the 3 s and 5 s clock-aligned maxima
// and the previous measurement's equivalent level, each accumulation three
// times over (EMeasType: whole measurement, logging interval, remote-snapshot
// interval), plus the held maxima that the displays read between two reads.
//
// Every value is a linear mean square; -0.0 is undefined. Signal-processing
// thread only: no lock, and nothing in the per-block path allocates or calls
// exp() (the coefficients follow block-size changes through
// setTimeWeighting()).

#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/LevelStatistics.h"
#include "DSP/SLM/SeriesAccumulators.h"
#include "DSP/SLM/WidebandLinks.h"

#include <cstdint>

namespace Qor_Engine
{
// Readers of a level with held maxima: slot 0 is the live value; slots 1 to 4
// each see the maximum since their own previous read (the panels and the
// live-data viewer read slot 1, the chart slot 3, logging, snapshots and
// marker triggers slot 0).
enum EMaxHoldType : uint32_t
{
    MAXHOLD_LIVE = 0,
    MAXHOLD_1 = 1,
    MAXHOLD_2 = 2,
    MAXHOLD_3 = 3,
    MAXHOLD_4 = 4,
};

enum ETimeWeight : uint32_t
{
    FAST = 0,
    SLOW = 1,
    IMPULSE = 2,
    LEQ_1S = 3,  // not a time weighting: the 1 s Leq as percentile source
};

enum eWeightingFilterType : uint32_t
{
    WEIGHTING_A = 0,
    WEIGHTING_C = 1,
    WEIGHTING_Z = 2,
};

// One exponentially time-weighted level, fed with one block mean square at a
// time.
class CSPLWideband : public CBandAndReset, public CNSamples, public CUpdTimeWeightOnNSamples
{
public:
    // Seconds; an IEC 61672-1 FAST and SLOW have no separate decay.
    static constexpr float FAST_RISE_S = 0.125f;
    static constexpr float SLOW_RISE_S = 1.0f;
    static constexpr float IMPULSE_RISE_S = 0.035f;
    static constexpr float IMPULSE_DECAY_S = 1.5f;

    explicit CSPLWideband(ETimeWeight eWeight);

    // The first sample after construction, a reset or SetFirstSample becomes
    // the level at once; returns the new level.
    float addSample(float f32MeanSquare) noexcept;
    void SetFirstSample() { m_bFirstSample = true; }
    float getLevel() const { return m_f32Level; }
    float getRise() const { return m_f32Rise; }
    float getDecay() const { return m_f32Decay; }

    // Recomputes both coefficients from the block rate (calls exp()).
    void setTimeWeighting() override;
    // Next block starts afresh; the level is undefined until then.
    void reset() override;

private:
    float m_f32Level = CUndefFloat::VALUE;
    float m_f32Stage = 0.0f;
    ETimeWeight m_eWeight;
    float m_f32Rise = 0.0f;
    float m_f32Decay = 0.0f;
    bool m_bFirstSample = true;
};

// Maximum of the FAST level per clock-aligned interval (3 s or 5 s ending on
// whole multiples of the interval counted from the full hour), and the
// equivalent level of these maxima over a running measurement.
class CTactMax : public CBandAndReset
{
public:
    explicit CTactMax(unsigned u32Seconds);

    void addSample(float f32FastLevel);
    // The last complete interval's maximum; undefined until one completed.
    const float* getResult() const { return &m_f32Result; }
    void setResult(float f32Value) { m_f32Result = f32Value; }
    CLeq& getLeq() { return m_Leq; }
    uint32_t getCurrentIntervalBlocks() const { return m_u32IntervalBlocks; }

    // A new measurement (start type 0) aligns the first interval to the clock;
    // a timer cycle or a split only restarts the equivalent level.
    void reset() override;

private:
    CLeq m_Leq;
    float m_f32NominalMs;
    float m_f32CurrentMs;
    uint32_t m_u32IntervalBlocks = 1;
    uint32_t m_u32Blocks = 0;
    float m_f32RunningMax = 0.0f;
    float m_f32Result = CUndefFloat::VALUE;
    unsigned m_u32Seconds;
};

// The equivalent level of the previous measurement.
class CPreLeq : public CBandAndReset
{
public:
    CPreLeq();
    const float* get() const { return &m_f32Value; }
    void set(const float* pf32Value) { m_f32Value = *pf32Value; }
    // Cleared only by a new measurement; a timer cycle or split keeps it.
    void reset() override;

private:
    float m_f32Value = CUndefFloat::VALUE;
};

// A block counter for a millisecond interval that follows block-size changes.
class CWbBlockInterval : public CUpdSampleBlockIntervalOnNSamples
{
public:
    explicit CWbBlockInterval(float f32Ms) : m_f32Ms(f32Ms), m_u32Blocks(blocksOfMs(f32Ms)) {}
    // True when the interval is complete; the counter then starts again.
    bool countAndCheck()
    {
        if (++m_u32Counter < m_u32Blocks)
            return false;
        m_u32Counter = 0;
        return true;
    }
    bool isComplete() const { return m_u32Counter >= m_u32Blocks; }
    void count()
    {
        if (m_u32Counter < m_u32Blocks)
            ++m_u32Counter;
    }
    void restart() { m_u32Counter = 0; }
    uint32_t getBlocks() const { return m_u32Blocks; }
    void UpdateIntervalOnNSamplesChange() override
    {
        m_u32Counter = 0;
        m_u32Blocks = blocksOfMs(m_f32Ms);
    }

private:
    float m_f32Ms;
    uint32_t m_u32Blocks;
    uint32_t m_u32Counter = 0;
};

class CSL_Wideband : public CNSamples
{
public:
    static constexpr unsigned N_MEAS_TYPES = 3;
    static constexpr unsigned N_HOLD_FAST_SLOW = 5;  // live value and slots 1 to 4
    static constexpr unsigned N_HOLD_IMPULSE = 4;    // live value and slots 1 to 3
    static constexpr unsigned N_PEAK_HOLDS = 4;      // slots 0 to 3
    static constexpr uint64_t HOLD_TIMEOUT_MS = 1500;
    static constexpr uint32_t SETTLING_MS[3] = {1000, 2000, 8000};  // A, C, Z
    static constexpr float MS_AVERAGE_INTERVAL_MS = 300.0f;
    static constexpr float SHORT_LOG_INTERVAL_MS = 120.0f;

    struct sDispHoldData
    {
        float max;          // record 0: the live value
        float lastResult;
        uint64_t lastReadMs;
    };

    explicit CSL_Wideband(eWeightingFilterType eWeighting);
    ~CSL_Wideband();
    CSL_Wideband(const CSL_Wideband&) = delete;
    CSL_Wideband& operator=(const CSL_Wideband&) = delete;

    // One block of m_gNSamples weighted samples.
    void run(const float* pf32Samples);

    // Slot 0: the live value. Slot n: the maximum since slot n's previous
    // read, or the live value when that read is more than 1.5 s ago; a slot
    // read twice without a new block gives the same value twice.
    const float* getAndResetMax(sDispHoldData* pRecords, unsigned u32Records, EMaxHoldType eSlot);
    const float* getAndResetMax(ETimeWeight eWeight, EMaxHoldType eSlot);
    // The short equivalent level of a logging line.
    const float* GetLeqdt(EMeasType eType);
    // The squared peak since slot eSlot's (0 to 3) previous read.
    const float* get_PeakSquare(EMeasType eType, EMaxHoldType eSlot);
    // The squared peak maximum of eType; read with reset for types 1 and 2.
    const float* get_PeakSquareMax(EMeasType eType, EMaxHoldType eSlot);
    void set_PeakSquare(const float* pf32Value);
    void set_PeakSquareMax(const float* pf32Value);

    // Starts the settling time of this weighting's filters (the first block
    // does this by itself).
    void SetFilterChangeSettling();
    // The next block's mean square becomes every time-weighted level at once.
    void DoFastSettling();
    uint32_t GetActualSettlingTimeMs() const;

    // The percentile statistics follow one object and one time weighting.
    static void StatisticsOnThis(CSL_Wideband* pObj);
    static void StatisticsOnTwdt(ETimeWeight eWeight);
    void SetSelectedPercentile();

    void MSAvgSetPosition();
    void MSAvgAddPositionToCumulated();
    void MSAvgDelPosition();
    void MSAvgReset();
    void MSAvgLoadPositionToAverage(float f32Leq, float f32SlowMax, float f32FastMax, unsigned u32RunTimeMs);

    void CopyPreLEQ() { m_PreLeq.set(m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false)); }

    eWeightingFilterType getWeighting() const { return m_eWeighting; }
    float getLastMeanSquare() const { return m_f32LastMeanSquare; }
    float getLastPeak() const { return m_f32LastPeak; }
    // FAST, SLOW, IMPULSE of the last processed block (the spectrum's bar).
    const float* getLiveCopy(ETimeWeight eWeight) const { return &m_af32LiveCopy[eWeight]; }

    // The level-result getters and setters read and write these directly.
    sDispHoldData m_aFastHold[N_HOLD_FAST_SLOW];
    sDispHoldData m_aSlowHold[N_HOLD_FAST_SLOW];
    sDispHoldData m_aImpulseHold[N_HOLD_IMPULSE];
    float m_af32LiveCopy[3];  // indexed by ETimeWeight
    CSPLWideband m_Fast;
    CSPLWideband m_Slow;
    CSPLWideband m_Impulse;
    CArrMinMax m_aFastMinMax[N_MEAS_TYPES];
    CArrMinMax m_aSlowMinMax[N_MEAS_TYPES];
    CArrMinMax m_aImpulseMinMax[N_MEAS_TYPES];
    CLeq m_aLeq[N_MEAS_TYPES];
    CLeq m_aImpulseLeq[N_MEAS_TYPES];
    CLeq m_aExposure[N_MEAS_TYPES];
    CArrMinMax m_aPeakHold[N_PEAK_HOLDS];
    CArrMinMax m_aPeakMax[N_MEAS_TYPES];
    CLEQdt m_PercentileLeq;
    CLEQdt m_Leq100ms;
    CLEQdtForcedReset m_Leq1s;
    sDispHoldData m_a100msHold[2];  // live 100 ms Leq and its slot 1
    CLeqGlide m_LeqGlide;
    CTactMax m_TactMax3s;
    CTactMax m_TactMax5s;
    CMSAverage m_MSAvgLeq;
    CMSAverage m_MSAvgSlowMax;
    CMSAverage m_MSAvgFastMax;
    CPreLeq m_PreLeq;
    float m_f32PercentileLeq = CUndefFloat::VALUE;

    // Program-wide. The wideband percentile statistics live from the first
    // wideband object to the last one.
    static CLevelStatistics& m_SPL_LevelStat();
    static CSL_Wideband* m_pSelectedObjForPercentiles;
    static ETimeWeight m_SelectedTimeWeightForPercentile;
    static const float* m_pSelectedSPLForPercentiles;
    // K1 and K2 corrections in dB (the level engine passes them on): the
    // factors 10^(k/10) and their square roots.
    static void Setk1DB(float f32Db);
    static void Setk2DB(float f32Db);
    static float m_k1;
    static float m_k2;
    static float m_k1Square;
    static float m_k2Square;

    // The thread's run state, settings and clock; null for the defaults
    // (stopped, no logging, the monotonic clock).
    static void SetContext(const CWidebandContext* pContext) { m_pContext = pContext; }
    static const CWidebandContext& Context();

private:
    static void raiseHold(sDispHoldData* pRecords, unsigned u32First, unsigned u32Last, float f32Level);
    void accumulate(unsigned u32FromType, float f32Fast, float f32Slow, float f32Impulse, float f32MeanSquare,
                    float f32Peak);

    float m_f32LastMeanSquare = 0.0f;
    float m_f32LastPeak = 0.0f;
    float m_af32PeakSquareOut[2 * N_PEAK_HOLDS];  // peak per slot, then peak maximum per slot
    uint64_t m_u64SettleUntilMs = 0;
    eWeightingFilterType m_eWeighting;
    bool m_bFilterChange = true;
    uint32_t m_u32PrevState = WB_STATE_STOPPED;
    CWbBlockInterval m_MSAverageInterval;

    static const CWidebandContext* m_pContext;
    static bool m_bPercentileObjChosen;
    static bool m_bPercentileWeightChosen;
};
}  // namespace Qor_Engine
