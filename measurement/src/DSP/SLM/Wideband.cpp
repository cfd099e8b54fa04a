/*
 * Reduces each block of weighted samples to a mean square and a peak and carries both through time
 * weighting, held maxima, interval levels, accumulators and percentile statistics.
 * CSL_Wideband::run() is the entry point, and the run state of the current context decides which
 * of these stages a block reaches. Readers fetch results between blocks; a read of a hold slot
 * other than the live one consumes what run() has gathered there, so such a slot should have a
 * single reader. The context, the K factors, the percentile selection and the percentile
 * statistics are shared by all objects, and the statistics are dropped with the last object.
 */
#include "DSP/SLM/Wideband.h"

#include "DSP/Filters/BlockSums.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Time/DspSysTime.h"
#include "DSP/Time/TimeControl.h"
#include "ZelLog.h"
#include "time/TimeStamp.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Qor_Engine
{
namespace
{
// Without a signal-processing thread behind them the levels see a stopped
// meter without logging on the monotonic clock.
class CStandaloneContext final : public CWidebandContext
{
public:
    // With this state run() still updates the live values, the holds and the gliding levels, but
    // of the accumulators it feeds only the remote extremes and the remote peak.
    uint32_t GetRunState() const override { return WB_STATE_STOPPED; }
    bool IsLoggingOn() const override { return false; }
    float GetLoggingIntervalMs() const override { return TimeControl.getRecording().getIntervalMs(); }
    uint64_t NowMs() const override { return CTimeStamp::GetUpTimeInMs(); }
};
const CStandaloneContext StandaloneContext;

// A cleared hold slot: nothing collected since the last read.
constexpr float HOLD_CLEARED = -LARGEST_FLOAT;

// The gliding levels run while stopped and while running, not while paused
// (the whole measurement stands still) nor around a start or a stop.
CLeqGlide::EBlock glideBlock(uint32_t u32State)
{
    if (u32State == WB_STATE_RUNNING)
        return CLeqGlide::BLOCK_RUNNING;
    if (u32State == WB_STATE_STOPPED)
        return CLeqGlide::BLOCK_STOPPED;
    // Reached for a pause and for the stop transition; run() does not call the gliding levels at
    // all during a freeze.
    return CLeqGlide::BLOCK_NOT_COUNTED;
}

// single precision, as the coefficients are used
float coefficient(float f32TimeConstantS, float f32BlocksPerSecond)
{
    // The share of the old level that survives one block. At 100 blocks per second FAST gives
    // exp(-1 / (0.125 * 100)) = exp(-0.08), about 0.923, so one block covers about 7.7 % of a
    // step.
    return std::exp(-1.0f / (f32TimeConstantS * f32BlocksPerSecond));
}
}  // namespace

// ---------------------------------------------------------------------------
// CSPLWideband

CSPLWideband::CSPLWideband(ETimeWeight eWeight)
    : CBandAndReset(1, 1, MEAS_TYPE_MEASUREMENT, false, true, false), m_eWeight(eWeight)
{
    setTimeWeighting();
}

// Expects one call per block, because the coefficients are computed for the block rate. The
// first-sample flag matters because the undefined level, -0.0, would otherwise count as zero in
// the arithmetic and the level would climb slowly from silence.
float CSPLWideband::addSample(float f32MeanSquare) noexcept
{
    const float x = f32MeanSquare;
    if (m_bFirstSample)
    {
        m_bFirstSample = false;
        m_f32Stage = 0.0f;
        return m_f32Level = x;
    }
    // A decay of exactly 0 is the mark set by setTimeWeighting() for a weighting with a single
    // stage, so the comparison with 0.0f is exact by design.
    if (m_f32Decay == 0.0f)
        return m_f32Level = x + (m_f32Level - x) * m_f32Rise;  // FAST, SLOW
    // With a rise of 0.75 and a decay of 0.99, stage and level at 0, a block of 1.0 lifts both to
    // 0.25. A following block of 0 drops the stage to 0.1875, but the level only to 0.1875 +
    // 0.0625 * 0.99 = 0.2494.
    m_f32Stage = x + (m_f32Stage - x) * m_f32Rise;              // IMPULSE: fast charge, slow decay
    if (m_f32Stage > m_f32Level)
        return m_f32Level = m_f32Stage;
    return m_f32Level = m_f32Stage + (m_f32Level - m_f32Stage) * m_f32Decay;
}

// Leaves the level and the stage as they are, so a change of block size alters only the speed of
// the weighting and causes no jump in the level.
void CSPLWideband::setTimeWeighting()
{
    switch (m_eWeight)
    {
    case FAST:
        m_f32Rise = coefficient(FAST_RISE_S, m_gFreqPerBlock);
        m_f32Decay = 0.0f;
        break;
    case SLOW:
        m_f32Rise = coefficient(SLOW_RISE_S, m_gFreqPerBlock);
        m_f32Decay = 0.0f;
        break;
    case IMPULSE:
        m_f32Rise = coefficient(IMPULSE_RISE_S, m_gFreqPerBlock);
        m_f32Decay = coefficient(IMPULSE_DECAY_S, m_gFreqPerBlock);
        break;
    default:
        // LEQ_1S shares the enumeration but has no time constant, so it must not be used to
        // construct a time-weighted level.
        ZEL_ASSERT(0);
        break;
    }
}

// The stage needs no clearing here, since addSample() zeroes it with the first sample. The
// coefficients stay valid because they depend on the block rate alone.
void CSPLWideband::reset()
{
    m_bFirstSample = true;
    m_f32Level = CUndefFloat::VALUE;
}

// ---------------------------------------------------------------------------
// CTactMax

CTactMax::CTactMax(unsigned u32Seconds)
    : m_Leq(1, MEAS_TYPE_MEASUREMENT),
      m_f32NominalMs(static_cast<float>(u32Seconds) * 1000.0f),
      m_f32CurrentMs(m_f32NominalMs),
      m_u32Seconds(u32Seconds)
{
    reset();
}

// Counts the current block before comparing, so an interval of one block completes in every call.
// The result is renewed in whatever state this is called, while the equivalent level takes the
// maximum only during a running measurement.
void CTactMax::addSample(float f32FastLevel)
{
    m_f32RunningMax = std::max(m_f32RunningMax, f32FastLevel);
    if (++m_u32Blocks < m_u32IntervalBlocks)
        return;
    // Only the first interval after an aligned reset may be shortened; from here on the full
    // length applies. The block count is derived anew each time, with a minimum of one block.
    m_f32CurrentMs = m_f32NominalMs;
    m_u32IntervalBlocks = std::max<uint32_t>(1u, blocksOfMs(m_f32CurrentMs));
    m_f32Result = m_f32RunningMax;
    // Zero is a sufficient start for the maximum, as mean squares are not negative. It is also a
    // defined value, so an interval of silence yields 0 and not the undefined -0.0.
    m_f32RunningMax = 0.0f;
    m_u32Blocks = 0;
    if (CSL_Wideband::Context().GetRunState() == WB_STATE_RUNNING)
        m_Leq.addSample(&m_f32Result);
}

void CTactMax::reset()
{
    m_Leq.reset();
    if (m_StartType != RESET_AT_START)
        return;
    // Intervals end on whole multiples of the interval from the full hour on,
    // so two instruments started at different times report the same slots.
    const uint32_t u32Rest = DSPSysTime.GetActSecsToFullHour() % m_u32Seconds;
    m_f32CurrentMs = (u32Rest != 0) ? static_cast<float>(u32Rest) * 1000.0f : m_f32NominalMs;
    m_u32IntervalBlocks = std::max<uint32_t>(1u, blocksOfMs(m_f32CurrentMs));
    m_u32Blocks = 0;
    m_f32RunningMax = 0.0f;
    m_f32Result = CUndefFloat::VALUE;
}

// ---------------------------------------------------------------------------
// CPreLeq

CPreLeq::CPreLeq() : CBandAndReset(1, 1, MEAS_TYPE_MEASUREMENT) {}

void CPreLeq::reset()
{
    if (m_StartType == RESET_AT_START)
        m_f32Value = CUndefFloat::VALUE;
}

// ---------------------------------------------------------------------------
// CSL_Wideband: program-wide state

const CWidebandContext* CSL_Wideband::m_pContext = nullptr;
CSL_Wideband* CSL_Wideband::m_pSelectedObjForPercentiles = nullptr;
ETimeWeight CSL_Wideband::m_SelectedTimeWeightForPercentile = FAST;
const float* CSL_Wideband::m_pSelectedSPLForPercentiles = nullptr;
bool CSL_Wideband::m_bPercentileObjChosen = false;
bool CSL_Wideband::m_bPercentileWeightChosen = false;
float CSL_Wideband::m_k1 = 1.0f;
float CSL_Wideband::m_k2 = 1.0f;
float CSL_Wideband::m_k1Square = 1.0f;
float CSL_Wideband::m_k2Square = 1.0f;

// Keeps a factor for mean squares and its root for amplitudes in step. For 6 dB, m_k1Square
// becomes 10^0.6, about 3.98, and m_k1 about 2.0.
void CSL_Wideband::Setk1DB(float f32Db)
{
    m_k1Square = std::pow(10.0f, f32Db / 10.0f);
    m_k1 = std::sqrt(m_k1Square);
}

void CSL_Wideband::Setk2DB(float f32Db)
{
    m_k2Square = std::pow(10.0f, f32Db / 10.0f);
    m_k2 = std::sqrt(m_k2Square);
}

namespace
{
// The wideband percentile statistics exist while wideband objects do (in the
// measurement program from its start to its end), so that the level-block
// registries hold no statistics of levels that are gone.
std::optional<CLevelStatistics> g_LevelStat;
// Raised by the constructor and lowered by the destructor of CSL_Wideband; reaching zero releases
// the statistics.
unsigned g_u32WidebandObjects = 0;

// Does nothing while no statistics exist, so a selection made before the first object does not
// create them.
void resetLevelStat()
{
    if (g_LevelStat)
        g_LevelStat->reset();
}
}  // namespace

// Creates the statistics on first use. The reference becomes invalid when the last wideband object
// is destroyed, so it must not be kept beyond that.
CLevelStatistics& CSL_Wideband::m_SPL_LevelStat()
{
    if (!g_LevelStat)
        g_LevelStat.emplace(CLevelStatistics::WIDEBAND_RANGE_DB, CLevelStatistics::WIDEBAND_CLASS_DB, 1);
    return *g_LevelStat;
}

// The context set from outside is only borrowed: it has to outlive its use here or be replaced by
// null first.
const CWidebandContext& CSL_Wideband::Context()
{
    return (m_pContext != nullptr) ? *m_pContext : StandaloneContext;
}

// ---------------------------------------------------------------------------
// CSL_Wideband

CSL_Wideband::CSL_Wideband(eWeightingFilterType eWeighting)
    : m_Fast(FAST),
      m_Slow(SLOW),
      m_Impulse(IMPULSE),
      m_aFastMinMax{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aSlowMinMax{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aImpulseMinMax{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aLeq{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aImpulseLeq{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aExposure{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_aPeakHold{{1, MEAS_TYPE_MEASUREMENT},
                  {1, MEAS_TYPE_MEASUREMENT},
                  {1, MEAS_TYPE_MEASUREMENT},
                  {1, MEAS_TYPE_MEASUREMENT}},
      m_aPeakMax{{1, MEAS_TYPE_MEASUREMENT}, {1, MEAS_TYPE_LOGGING}, {1, MEAS_TYPE_REMOTE}},
      m_PercentileLeq(1, 1.0f),
      m_Leq100ms(1, 0.1f),
      m_Leq1s(1, 1.0f),
      m_TactMax3s(3),
      m_TactMax5s(5),
      m_MSAvgLeq(1),
      m_MSAvgSlowMax(1),
      m_MSAvgFastMax(1),
      m_eWeighting(eWeighting),
      m_MSAverageInterval(MS_AVERAGE_INTERVAL_MS)
{
    // A last read time of 0 makes the first read of a slot count as timed out once the clock has
    // passed 1.5 s, so that reader starts with the live value.
    for (sDispHoldData* p : {m_aFastHold, m_aSlowHold})
        for (unsigned i = 0; i < N_HOLD_FAST_SLOW; ++i)
            p[i] = {HOLD_CLEARED, CUndefFloat::VALUE, 0};
    for (sDispHoldData& r : m_aImpulseHold)
        r = {HOLD_CLEARED, CUndefFloat::VALUE, 0};
    for (sDispHoldData& r : m_a100msHold)
        r = {HOLD_CLEARED, CUndefFloat::VALUE, 0};
    // Record 0 is shown directly and is never treated as a cleared slot, so before the first block
    // it has to be undefined and not hugely negative.
    m_aFastHold[0].max = m_aSlowHold[0].max = m_aImpulseHold[0].max = m_a100msHold[0].max = CUndefFloat::VALUE;
    CUndefFloat::fill(m_af32LiveCopy, 3);
    CUndefFloat::fill(m_af32PeakSquareOut, 2 * N_PEAK_HOLDS);
    // The K factors are shared, so constructing any object returns them to 0 dB for all;
    // corrections have to be set after the last construction.
    m_k1 = m_k2 = m_k1Square = m_k2Square = 1.0f;
    ++g_u32WidebandObjects;
    // Creates the statistics now, so that run() does not have to construct them in the per-block
    // path.
    m_SPL_LevelStat();
    setWidebandResultGetAndSetterReference(this, eWeighting);
}

CSL_Wideband::~CSL_Wideband()
{
    clearWidebandResultGetAndSetterReference(this);
    // The selected level pointer leads into this object, so it has to go together with the object
    // pointer. Clearing the chosen flag makes the next selection count as a first one, which keeps
    // the statistics collected so far.
    if (m_pSelectedObjForPercentiles == this)
    {
        m_pSelectedObjForPercentiles = nullptr;
        m_pSelectedSPLForPercentiles = nullptr;
        m_bPercentileObjChosen = false;
    }
    if (--g_u32WidebandObjects == 0)
        g_LevelStat.reset();
}

// Both ends of the slot range are included. HOLD_CLEARED lies below every level, so the first
// block after a read always replaces it.
void CSL_Wideband::raiseHold(sDispHoldData* pRecords, unsigned u32First, unsigned u32Last, float f32Level)
{
    for (unsigned i = u32First; i <= u32Last; ++i)
        pRecords[i].max = std::max(pRecords[i].max, f32Level);
}

// Relies on the order measurement, logging, remote: starting at MEAS_TYPE_LOGGING leaves out
// exactly the whole-measurement accumulators. The impulse equivalent level integrates the
// time-weighted impulse level, the other two integrate the plain mean square.
void CSL_Wideband::accumulate(unsigned u32FromType, float f32Fast, float f32Slow, float f32Impulse,
                              float f32MeanSquare, float f32Peak)
{
    for (unsigned t = u32FromType; t < N_MEAS_TYPES; ++t)
    {
        m_aFastMinMax[t].addSample(&f32Fast);
        m_aSlowMinMax[t].addSample(&f32Slow);
        m_aImpulseMinMax[t].addSample(&f32Impulse);
        m_aLeq[t].addSample(&f32MeanSquare);
        m_aExposure[t].addSample(&f32MeanSquare);
        m_aImpulseLeq[t].addSample(&f32Impulse);
        m_aPeakMax[t].addSample(&f32Peak);
    }
}

void CSL_Wideband::run(const float* pf32Samples)
{
    m_f32LastMeanSquare = 0.0f;
    // Has to come before the levels are stored, because settling sets the holds and live copies to
    // undefined and would wipe this block's values.
    if (m_bFilterChange)
    {
        SetFilterChangeSettling();
        m_bFilterChange = false;
    }

    const unsigned n = m_gNSamples;
    const SBlockSums sums = sumOfSquaresAndPeak(pf32Samples, n);
    const float f32Peak = sums.f32Peak;
    // Divides in double precision and narrows only the quotient; an empty block counts as silence
    // instead of dividing by zero.
    const float ms = (n != 0) ? static_cast<float>(sums.f64SumOfSquares / n) : 0.0f;

    // The time weightings run in every state, even during a freeze, so the levels are already
    // settled on the present signal when the display or the measurement resumes.
    const float f32Slow = m_Slow.addSample(ms);
    const float f32Fast = m_Fast.addSample(ms);
    const float f32Impulse = m_Impulse.addSample(ms);
    m_f32LastMeanSquare = ms;

    const uint32_t u32State = Context().GetRunState();
    const bool bPaused = (u32State == WB_STATE_PAUSED);
    // A freeze stops everything below, so readers keep seeing the values of the last block before
    // it.
    if (u32State != WB_STATE_FREEZE)
    {
        // The live values keep moving during a pause, while slots 1 and up gather nothing.
        m_aFastHold[0].max = f32Fast;
        m_aSlowHold[0].max = f32Slow;
        m_aImpulseHold[0].max = f32Impulse;
        if (!bPaused)
        {
            raiseHold(m_aFastHold, 1, N_HOLD_FAST_SLOW - 1, f32Fast);
            raiseHold(m_aSlowHold, 1, N_HOLD_FAST_SLOW - 1, f32Slow);
            raiseHold(m_aImpulseHold, 1, N_HOLD_IMPULSE - 1, f32Impulse);
            m_Leq1s.add(&ms);
            m_Leq100ms.add(&ms);
            const float f32Leq100ms = m_Leq100ms.getAndReset()[0];
            // The interval level is defined only when 100 ms are complete; in between, the live
            // value and the slot keep what they have.
            if (!CUndefFloat::is(f32Leq100ms))
            {
                m_a100msHold[0].max = f32Leq100ms;
                raiseHold(m_a100msHold, 1, 1, f32Leq100ms);
            }
            m_af32LiveCopy[FAST] = f32Fast;
            m_af32LiveCopy[SLOW] = f32Slow;
            m_af32LiveCopy[IMPULSE] = f32Impulse;
        }

        m_f32LastPeak = f32Peak;
        if (!bPaused)
        {
            for (CArrMinMax& hold : m_aPeakHold)
                hold.addSample(&f32Peak);
            m_TactMax3s.addSample(f32Fast);
            m_TactMax5s.addSample(f32Fast);
        }
        m_LeqGlide.addSample(&ms, glideBlock(u32State));

        if (u32State == WB_STATE_RUNNING)
        {
            accumulate(MEAS_TYPE_MEASUREMENT, f32Fast, f32Slow, f32Impulse, ms, f32Peak);
        }
        else if (bPaused)
        {
            // The whole measurement stands still; logging and snapshot
            // intervals go on.
            accumulate(MEAS_TYPE_LOGGING, f32Fast, f32Slow, f32Impulse, ms, f32Peak);
        }
        else
        {
            // Only the first block after RUNNING takes this branch, so the final values of the
            // measurement are stored once as the position.
            if (m_u32PrevState == WB_STATE_RUNNING && u32State == WB_STATE_STOP_MEASUREMENT)
                MSAvgSetPosition();
            // Remote snapshots see minima and maxima also while stopped.
            m_aFastMinMax[MEAS_TYPE_REMOTE].addSample(&f32Fast);
            m_aSlowMinMax[MEAS_TYPE_REMOTE].addSample(&f32Slow);
            m_aPeakMax[MEAS_TYPE_REMOTE].addSample(&f32Peak);
        }

        // The counter is raised at the end of each block and stays at its limit. With 30 blocks
        // per interval, a restart here is followed by the count to 1 in the same block, so the
        // next position comes exactly 30 blocks later. After a longer stop the first running block
        // stores a position at once.
        if ((u32State == WB_STATE_RUNNING || bPaused) && m_MSAverageInterval.isComplete())
        {
            m_MSAverageInterval.restart();
            MSAvgSetPosition();
        }

        if (m_pSelectedObjForPercentiles == this && u32State == WB_STATE_RUNNING)
        {
            m_PercentileLeq.add(&ms);
            // Defined only in the block that completes a second.
            m_f32PercentileLeq = m_PercentileLeq.getAndReset()[0];
            // With FAST or SLOW as source this passes in each running block with a defined level,
            // with LEQ_1S once per second.
            if (m_pSelectedSPLForPercentiles != nullptr && !CUndefFloat::is(*m_pSelectedSPLForPercentiles))
                m_SPL_LevelStat().addSample(m_pSelectedSPLForPercentiles);
        }
    }
    m_MSAverageInterval.count();
    // Must stay after the comparison with RUNNING above, which needs the state of the preceding
    // block.
    m_u32PrevState = u32State;
}

// The returned pointer leads into the record itself, so the next read of the same slot overwrites
// the value. If a slot gathered 4.0 since its last read, the read returns 4.0 and clears it; a
// second read before the next block finds it cleared and returns 4.0 again.
const float* CSL_Wideband::getAndResetMax(sDispHoldData* pRecords, unsigned u32Records, EMaxHoldType eSlot)
{
    if (eSlot == MAXHOLD_LIVE)
        return &pRecords[0].max;
    ZEL_ASSERT(eSlot < u32Records);
    if (eSlot >= u32Records)
        return &gFloatUndefValue;
    sDispHoldData& rec = pRecords[eSlot];
    const uint64_t u64Now = Context().NowMs();
    if (u64Now - rec.lastReadMs > HOLD_TIMEOUT_MS)
    {
        // A reader that stayed away would otherwise be shown a maximum of long ago.
        rec.max = HOLD_CLEARED;
        rec.lastResult = pRecords[0].max;
    }
    else if (rec.max != HOLD_CLEARED)
    {
        rec.lastResult = rec.max;
        rec.max = HOLD_CLEARED;
    }
    rec.lastReadMs = u64Now;
    return &rec.lastResult;
}

const float* CSL_Wideband::getAndResetMax(ETimeWeight eWeight, EMaxHoldType eSlot)
{
    switch (eWeight)
    {
    case FAST:
        return getAndResetMax(m_aFastHold, N_HOLD_FAST_SLOW, eSlot);
    case SLOW:
        return getAndResetMax(m_aSlowHold, N_HOLD_FAST_SLOW, eSlot);
    case IMPULSE:
        // IMPULSE has one slot fewer than FAST and SLOW, so MAXHOLD_4 asserts and yields the
        // undefined value here.
        return getAndResetMax(m_aImpulseHold, N_HOLD_IMPULSE, eSlot);
    default:
        ZEL_ASSERT(0);
        return &gFloatUndefValue;
    }
}

const float* CSL_Wideband::GetLeqdt(EMeasType eType)
{
    if (eType == MEAS_TYPE_LOGGING || eType == MEAS_TYPE_REMOTE)
        return m_aLeq[eType].getLeq(false);
    const CWidebandContext& ctx = Context();
    // At a logging interval of 100 ms, below the limit of 120 ms, a line gets the largest 100 ms
    // level since the previous read; at 1000 ms it gets the 1 s level. The short case consumes
    // slot 1 of the 100 ms hold.
    if (ctx.IsLoggingOn() && ctx.GetLoggingIntervalMs() < SHORT_LOG_INTERVAL_MS)
        return getAndResetMax(m_a100msHold, 2, MAXHOLD_1);
    return m_Leq1s.getLastMeas();
}

// Peaks are held as amplitudes and squared only on output, so 0.5 is returned as 0.25. If nothing
// was gathered since the last read, the previous answer stays in the output array and is returned
// again.
const float* CSL_Wideband::get_PeakSquare(EMeasType eType, EMaxHoldType eSlot)
{
    (void)eType;
    ZEL_ASSERT(eSlot < N_PEAK_HOLDS);
    const unsigned u32Slot = (eSlot < N_PEAK_HOLDS) ? static_cast<unsigned>(eSlot) : 0u;
    const float f32Peak = m_aPeakHold[u32Slot].getMax(true)[0];
    if (!CUndefFloat::is(f32Peak))
        m_af32PeakSquareOut[u32Slot] = f32Peak * f32Peak;
    return &m_af32PeakSquareOut[u32Slot];
}

const float* CSL_Wideband::get_PeakSquareMax(EMeasType eType, EMaxHoldType eSlot)
{
    ZEL_ASSERT(eType < N_MEAS_TYPES);
    ZEL_ASSERT(eSlot < N_PEAK_HOLDS);
    if (eType >= N_MEAS_TYPES)
        return &gFloatUndefValue;
    // The maxima use the second half of the output array, slot 2 for example index 6, so they do
    // not overwrite the results of get_PeakSquare(). The type is not part of the index, so a value
    // should be used before another type is read through the same slot.
    const unsigned u32Out = N_PEAK_HOLDS + ((eSlot < N_PEAK_HOLDS) ? static_cast<unsigned>(eSlot) : 0u);
    const float f32Peak = m_aPeakMax[eType].getMax(eType != MEAS_TYPE_MEASUREMENT)[0];
    if (!CUndefFloat::is(f32Peak))
        m_af32PeakSquareOut[u32Out] = f32Peak * f32Peak;
    return &m_af32PeakSquareOut[u32Out];
}

// Takes a squared peak and stores its root, since the getter squares again: 0.25 is held as 0.5.
// All slots receive the same value.
void CSL_Wideband::set_PeakSquare(const float* pf32Value)
{
    const float f32Peak = CUndefFloat::is(*pf32Value) ? CUndefFloat::VALUE : std::sqrt(*pf32Value);
    for (CArrMinMax& hold : m_aPeakHold)
        hold.setMax(&f32Peak, false);
}

void CSL_Wideband::set_PeakSquareMax(const float* pf32Value)
{
    const float f32Peak = CUndefFloat::is(*pf32Value) ? CUndefFloat::VALUE : std::sqrt(*pf32Value);
    m_aPeakMax[MEAS_TYPE_MEASUREMENT].setMax(&f32Peak, false);
}

// Clears what displays read, but not the accumulators or the time-weighted levels. A weighting
// beyond Z uses the time of Z. Started at 5000 ms, Z settles until 13000 ms, and
// GetActualSettlingTimeMs() returns 3000 at 10000 ms.
void CSL_Wideband::SetFilterChangeSettling()
{
    m_u64SettleUntilMs = Context().NowMs() + SETTLING_MS[m_eWeighting <= WEIGHTING_Z ? m_eWeighting : WEIGHTING_Z];
    for (unsigned i = 0; i < 4; ++i)
        m_aFastHold[i].max = m_aSlowHold[i].max = m_aImpulseHold[i].max = CUndefFloat::VALUE;
    CUndefFloat::fill(m_af32PeakSquareOut, 2 * N_PEAK_HOLDS);
    CUndefFloat::fill(m_af32LiveCopy, 3);
    m_a100msHold[0].max = m_a100msHold[1].max = CUndefFloat::VALUE;
    for (CArrMinMax& hold : m_aPeakHold)
        hold.reset();
}

// Unlike reset(), this leaves the present levels readable until the next block replaces them.
void CSL_Wideband::DoFastSettling()
{
    m_Fast.SetFirstSample();
    m_Slow.SetFirstSample();
    m_Impulse.SetFirstSample();
}

uint32_t CSL_Wideband::GetActualSettlingTimeMs() const
{
    const uint64_t u64Now = Context().NowMs();
    // The comparison protects the unsigned subtraction, which would wrap to a huge time once
    // settling is over.
    return (m_u64SettleUntilMs > u64Now) ? static_cast<uint32_t>(m_u64SettleUntilMs - u64Now) : 0u;
}

// One distribution must not mix the levels of two objects, so a real change empties it, while a
// first choice or a repeated one keeps it. Null ends the collection, because run() then matches no
// object.
void CSL_Wideband::StatisticsOnThis(CSL_Wideband* pObj)
{
    if (m_bPercentileObjChosen && pObj != m_pSelectedObjForPercentiles)
        resetLevelStat();
    m_bPercentileObjChosen = true;
    m_pSelectedObjForPercentiles = pObj;
    if (pObj != nullptr)
        pObj->SetSelectedPercentile();
}

// May be called before or after StatisticsOnThis(), since each of them renews the source pointer
// from the other's stored choice.
void CSL_Wideband::StatisticsOnTwdt(ETimeWeight eWeight)
{
    if (m_bPercentileWeightChosen && eWeight != m_SelectedTimeWeightForPercentile)
        resetLevelStat();
    m_bPercentileWeightChosen = true;
    m_SelectedTimeWeightForPercentile = eWeight;
    if (m_pSelectedObjForPercentiles != nullptr)
        m_pSelectedObjForPercentiles->SetSelectedPercentile();
}

// Points at live values and not at hold slots, so collecting statistics takes no maximum away from
// a reader. To be called on the selected object, as the pointer leads into this one. IMPULSE is
// not a valid source and leaves the pointer unchanged.
void CSL_Wideband::SetSelectedPercentile()
{
    switch (m_SelectedTimeWeightForPercentile)
    {
    case FAST:
        m_pSelectedSPLForPercentiles = &m_aFastHold[0].max;
        break;
    case SLOW:
        m_pSelectedSPLForPercentiles = &m_aSlowHold[0].max;
        break;
    case LEQ_1S:
        m_pSelectedSPLForPercentiles = &m_f32PercentileLeq;
        break;
    default:
        ZEL_ASSERT(0);
        break;
    }
}

// Takes the state of the whole measurement so far as the current position; run() repeats this
// about every 300 ms and once at the stop.
void CSL_Wideband::MSAvgSetPosition()
{
    m_MSAvgLeq.SetPosition(m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false));
    m_MSAvgSlowMax.SetPosition(m_aSlowMinMax[MEAS_TYPE_MEASUREMENT].getMax(false));
    m_MSAvgFastMax.SetPosition(m_aFastMinMax[MEAS_TYPE_MEASUREMENT].getMax(false));
}

// The three averages have to be moved, deleted and reset together, so that they always cover the
// same positions.
void CSL_Wideband::MSAvgAddPositionToCumulated()
{
    m_MSAvgLeq.AddPositionToCumulated();
    m_MSAvgSlowMax.AddPositionToCumulated();
    m_MSAvgFastMax.AddPositionToCumulated();
}

void CSL_Wideband::MSAvgDelPosition()
{
    m_MSAvgLeq.DeletePosition();
    m_MSAvgSlowMax.DeletePosition();
    m_MSAvgFastMax.DeletePosition();
}

void CSL_Wideband::MSAvgReset()
{
    m_MSAvgLeq.reset();
    m_MSAvgSlowMax.reset();
    m_MSAvgFastMax.reset();
}

// The run time is ignored, so the duration of a loaded position has no influence on the averages.
void CSL_Wideband::MSAvgLoadPositionToAverage(float f32Leq, float f32SlowMax, float f32FastMax, unsigned u32RunTimeMs)
{
    (void)u32RunTimeMs;
    m_MSAvgLeq.LoadPositionToCumulated(&f32Leq, false);
    m_MSAvgSlowMax.LoadPositionToCumulated(&f32SlowMax, false);
    m_MSAvgFastMax.LoadPositionToCumulated(&f32FastMax, false);
}
}  // namespace Qor_Engine
