/*
 * Collects per-band block values over time into means, interval means, gliding means, extremes,
 * peaks and held maxima for the level chain. The accumulators share one pattern: a feeding method
 * updates internal state once per block, a getter copies or computes into a member buffer and
 * returns a pointer to it, and reset returns to the empty state. That pointer stays owned by the
 * object, and its contents change with later calls. Bands without data are reported with the
 * undefined value, so callers can tell nothing measured from a level of zero. The gliding Leq is
 * built in layers, from interval mean to ring history to the results.
 */
#include "DSP/SLM/LevelAccumulators.h"

#include "DefaultValueObjects.h"
#include "time/TimeStamp.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
namespace
{
// Reversed, the source 1, 2, 3 arrives as 3, 2, 1. Source and destination must not overlap, or
// values would be overwritten before they are read.
void copyBands(float* pf32Dst, const float* pf32Src, uint32_t n, bool bReversed)
{
    for (uint32_t b = 0; b < n; ++b)
        pf32Dst[b] = bReversed ? pf32Src[n - 1 - b] : pf32Src[b];
}

// Blocks of an interval given in seconds; an interval shorter than one block
// is one block.
uint32_t intervalBlocks(float f32Seconds, float& f32DtInMs)
{
    // The length in milliseconds goes back through the reference after any lengthening to one
    // block, so it agrees with the block count returned.
    f32DtInMs = f32Seconds * 1000.0f;
    ZEL_ASSERT(gPeriodPerBlockMs() <= f32DtInMs, "gPeriodPerBlockMs()<=m_DtInMs");
    if (f32DtInMs < gPeriodPerBlockMs())
        f32DtInMs = gPeriodPerBlockMs();
    return std::max<uint32_t>(1u, blocksOfMs(f32DtInMs));
}
}  // namespace

// ---------------------------------------------------------------------------
// CLeq

CLeq::CLeq(uint32_t u32MaxBands, EMeasType eMeasType)
    : CBandAndReset(u32MaxBands, u32MaxBands, eMeasType),
      m_adSum(u32MaxBands, static_cast<double>(CUndefFloat::VALUE)),
      m_af32Result(u32MaxBands, CUndefFloat::VALUE)
{
}

void CLeq::addSample(const float* pf32Values)
{
    // A new sample invalidates a result put in by set, and the next read computes from the sums
    // again.
    m_bResultsSet = false;
    ++m_u64Blocks;
    // An undefined value is -0.0 and so adds nothing.
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_adSum[b] += pf32Values[b];
}

const float* CLeq::get_result(bool bIsLeq, bool bReset)
{
    m_f32IntegrationBlocks = static_cast<float>(m_u64Blocks);
    if (!m_bResultsSet)
    {
        if (m_u64Blocks == 0)
        {
            CUndefFloat::fill(m_af32Result.data(), m_u32nBands);
        }
        else
        {
            const double dDivisor = bIsLeq ? static_cast<double>(m_u64Blocks) : static_cast<double>(m_gFreqPerBlock);
            for (uint32_t b = 0; b < m_u32nBands; ++b)
                m_af32Result[b] = static_cast<float>(m_adSum[b] / dDivisor);
        }
    }
    // The reset clears sums and count but not the result buffer, so the pointer returned below
    // still shows the values just computed.
    if (bReset)
        reset();
    return m_af32Result.data();
}

void CLeq::set(const float* pf32Values, bool bReversed)
{
    copyBands(m_af32Result.data(), pf32Values, m_u32nBands, bReversed);
    // The flag makes get_result hand out these values until the next addSample or reset. The sums
    // are not changed.
    m_bResultsSet = true;
}

void CLeq::reset()
{
    // Starting from the undefined -0.0 rather than 0.0 matters: -0.0 plus -0.0 stays -0.0, so a
    // band that received only undefined values is still undefined after the division.
    std::fill(m_adSum.begin(), m_adSum.end(), static_cast<double>(CUndefFloat::VALUE));
    m_u64Blocks = 0;
    m_bResultsSet = false;
}

void CLeq::BackEraseSerialize(CBackEraseArchive& archive)
{
    // Each double is passed as two floats, hence twice the band count.
    archive.Serialize(m_adSum.data(), 2 * m_u32MaxBands);
    archive.SerializeU64(m_u64Blocks);
}

// ---------------------------------------------------------------------------
// CLEQdt

CLEQdt::CLEQdt(uint32_t u32MaxBands, float f32Seconds)
    : CBandAndReset(u32MaxBands, u32MaxBands, MEAS_TYPE_MEASUREMENT),
      m_af32Sum(u32MaxBands, 0.0f),
      m_af32Result(u32MaxBands, CUndefFloat::VALUE)
{
    m_u32BlocksPerInterval = intervalBlocks(f32Seconds, m_DtInMs);
}

void CLEQdt::add(const float* pf32Values)
{
    // The reset asked for by getAndReset is carried out only here, so a finished mean can be read
    // repeatedly until the next block arrives.
    if (m_bResetPending)
        reset();
    // An undefined value is left out of the sum but its block still counts: 4, undefined and 2
    // over three blocks give a mean of 2.
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        if (!CUndefFloat::is(pf32Values[b]))
            m_af32Sum[b] += pf32Values[b];
    ++m_u32Blocks;
}

const float* CLEQdt::getAndReset()
{
    // Until the interval is full the buffer holds the undefined values left by the constructor or
    // reset.
    if (m_u32Blocks < m_u32BlocksPerInterval)
        return m_af32Result.data();
    // The divisor is the real count, not the nominal interval, so a mean read late still covers
    // exactly the blocks added.
    const float f32Blocks = static_cast<float>(m_u32Blocks);
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Result[b] = m_af32Sum[b] / f32Blocks;
    m_bResetPending = true;
    return m_af32Result.data();
}

void CLEQdt::reset()
{
    std::fill(m_af32Sum.begin(), m_af32Sum.end(), 0.0f);
    CUndefFloat::fill(m_af32Result.data(), m_u32MaxBands);
    m_u32Blocks = 0;
    m_bResetPending = false;
}

void CLEQdt::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_af32Result.data(), m_u32MaxBands);
    archive.Serialize(m_af32Sum.data(), m_u32MaxBands);
    archive.SerializeU32(m_u32BlocksPerInterval);
    archive.SerializeU32(m_u32Blocks);
    archive.SerializeBool(m_bResetPending);
}

// ---------------------------------------------------------------------------
// CLEQdtForcedReset

CLEQdtForcedReset::CLEQdtForcedReset(uint32_t u32MaxBands, float f32Seconds)
    : CBandAndReset(u32MaxBands, u32MaxBands, MEAS_TYPE_MEASUREMENT),
      m_af32Sum(u32MaxBands, 0.0f),
      m_af32IntervalResult(u32MaxBands, CUndefFloat::VALUE)
{
    m_u32BlocksPerInterval = intervalBlocks(f32Seconds, m_DtInMs);
    clear();
}

// The interval closes by itself, without a reader, on the first block after it is full. With 3
// blocks per interval the fourth call stores the mean of blocks 1 to 3 and begins the next sum
// with block 4; the stored mean then stands until the seventh call.
void CLEQdtForcedReset::add(const float* pf32Values)
{
    if (m_u32Blocks < m_u32BlocksPerInterval)
    {
        ++m_u32Blocks;
    }
    else
    {
        const float f32Blocks = static_cast<float>(m_u32Blocks);
        for (uint32_t b = 0; b < m_u32nBands; ++b)
        {
            m_af32IntervalResult[b] = m_af32Sum[b] / f32Blocks;
            m_af32Sum[b] = 0.0f;
        }
        m_u32Blocks = 1;
    }
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        if (!CUndefFloat::is(pf32Values[b]))
            m_af32Sum[b] += pf32Values[b];
}

void CLEQdtForcedReset::clear()
{
    // Clears regardless of the start type, which is why the constructor calls it directly. reset
    // does so only for RESET_AT_START, letting other start types carry the interval on.
    std::fill(m_af32Sum.begin(), m_af32Sum.end(), 0.0f);
    CUndefFloat::fill(m_af32IntervalResult.data(), m_u32MaxBands);
    m_u32Blocks = 0;
}

void CLEQdtForcedReset::reset()
{
    if (m_StartType == RESET_AT_START)
        clear();
}

void CLEQdtForcedReset::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_af32IntervalResult.data(), m_u32MaxBands);
    archive.Serialize(m_af32Sum.data(), m_u32MaxBands);
    archive.SerializeU32(m_u32BlocksPerInterval);
    archive.SerializeU32(m_u32Blocks);
}

// ---------------------------------------------------------------------------
// CLeqGlideHistory

CLeqGlideHistory::CLeqGlideHistory(uint32_t u32Bands, float f32EntrySeconds, uint32_t u32Capacity)
    : CBandAndReset(u32Bands, u32Bands, MEAS_TYPE_MEASUREMENT),
      m_u32Capacity(std::max<uint32_t>(1u, u32Capacity)),
      m_u32WriteIdx(m_u32Capacity - 1),
      m_f32Dt(f32EntrySeconds),
      m_af32Out(u32Bands, CUndefFloat::VALUE),
      m_Interval(u32Bands, f32EntrySeconds)
{
    // One row of all bands per entry. The write index starts on the last row, so that the first
    // append steps to row 0.
    m_af32Ring.assign(static_cast<std::size_t>(m_u32Capacity) * u32Bands, 0.0f);
}

bool CLeqGlideHistory::add(const float* pf32Values)
{
    m_Interval.add(pf32Values);
    const float* pf32Entry = m_Interval.getAndReset();
    // An undefined first band is the sign that the interval is not yet complete and there is no
    // entry to store.
    if (CUndefFloat::is(pf32Entry[0]))
        return false;
    appendHistory(pf32Entry);
    return true;
}

void CLeqGlideHistory::appendHistory(const float* pf32Entry)
{
    // The index is moved before writing, so it always points to the newest entry. Once the ring is
    // full the oldest row is overwritten and the filled count stays at the capacity.
    m_u32WriteIdx = CCircularIndex::step(m_u32WriteIdx, 1, m_u32Capacity);
    std::copy(pf32Entry, pf32Entry + m_u32MaxBands, m_af32Ring.begin() + m_u32WriteIdx * m_u32MaxBands);
    m_u32Filled = std::min(m_u32Filled + 1, m_u32Capacity);
}

// Both arguments are ages in seconds back from the newest entry, with f32From the older one. With
// entries of 1 s, from 5 to 2 gives g = 5 and f = 2, so the entries 2, 3 and 4 steps behind the
// newest are averaged.
const float* CLeqGlideHistory::getLeqFromInterval(float f32From, float f32To)
{
    const uint32_t f = static_cast<uint32_t>(std::max(0.0f, f32To / m_f32Dt));
    const uint32_t g = static_cast<uint32_t>(std::max(0.0f, f32From / m_f32Dt));
    // An empty or inverted span, or one reaching back beyond the stored entries, gives undefined
    // rather than a mean over fewer rows.
    if (!(f < g && m_u32Filled >= g))
    {
        CUndefFloat::fill(m_af32Out.data(), m_u32MaxBands);
        return m_af32Out.data();
    }
    const uint32_t u32Rows = g - f;
    for (uint32_t b = 0; b < m_u32MaxBands; ++b)
    {
        // Newest entry first, backwards in time; g is at most the entries filled.
        float f32Sum = 0.0f;
        // Adding the capacity first keeps the unsigned difference from wrapping below zero. With
        // capacity 10, write index 1 and f = 3, the start is row 8.
        uint32_t u32Row = (m_u32WriteIdx + m_u32Capacity - f) % m_u32Capacity;
        for (uint32_t j = 0; j < u32Rows; ++j)
        {
            f32Sum += m_af32Ring[u32Row * m_u32MaxBands + b];
            u32Row = (u32Row == 0) ? m_u32Capacity - 1 : u32Row - 1;
        }
        // A sum of zero is reported as undefined, not as a level of zero.
        m_af32Out[b] = (f32Sum > 0.0f) ? f32Sum / static_cast<float>(u32Rows) : CUndefFloat::VALUE;
    }
    return m_af32Out.data();
}

const float* CLeqGlideHistory::getLeq(float f32T)
{
    // The time is cut to what is stored: 60 s asked with 12 entries of 1 s gives the mean of those
    // 12. With no entries the span is empty and the result undefined.
    return getLeqFromInterval(std::min(f32T, static_cast<float>(m_u32Filled) * m_f32Dt), 0.0f);
}

void CLeqGlideHistory::ResetAll()
{
    std::fill(m_af32Ring.begin(), m_af32Ring.end(), 0.0f);
    m_u32Filled = 0;
    // The write index has to return to the last row as well, so that filled rows again begin at
    // row 0. The interval in progress is dropped with the history.
    m_u32WriteIdx = m_u32Capacity - 1;
    m_Interval.reset();
}

void CLeqGlideHistory::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.SerializeU32(m_u32WriteIdx);
    // This field goes through the archive before the row count is derived from it.
    archive.SerializeU32(m_u32Filled);
    // Entries fill the rows from 0 up until the ring wraps, so the filled
    // rows are the first ones in storage order.
    const uint32_t u32Rows = std::min(m_u32Filled, m_u32Capacity);
    archive.Serialize(m_af32Ring.data(), u32Rows * m_u32MaxBands);
}

// ---------------------------------------------------------------------------
// CLeqGlide

// The defaults of SLM_GLIDLEQ_1 .. 4 until the settings arrive; the seconds
// table is constant data, ready before any dynamic initialisation.
float CLeqGlide::m_LeqGlideTimeInSec[N_GLIDE_LEQ_RESULTS] = {
    static_cast<float>(CGlidingTime::m_u16SecondsTable[CDvoSlmGlidleq1::m_Data]),
    static_cast<float>(CGlidingTime::m_u16SecondsTable[CDvoSlmGlidleq2::m_Data]),
    static_cast<float>(CGlidingTime::m_u16SecondsTable[CDvoSlmGlidleq3::m_Data]),
    static_cast<float>(CGlidingTime::m_u16SecondsTable[CDvoSlmGlidleq4::m_Data]),
};

CLeqGlide::CLeqGlide()
    : CBandAndReset(1, 1, MEAS_TYPE_MEASUREMENT),
      m_History(1, 1.0f, HISTORY_ENTRIES)
{
    ZEL_ASSERT(m_StartType == CBandAndReset::RESET_AT_START, "m_StartType == CBandAndReset::RESET_AT_START");
    CUndefFloat::fill(m_af32Result, N_GLIDE_LEQ_RESULTS);
    // Besides clearing, this runs calcResults once, so the update counter stands at 1 before the
    // first sample.
    reset();
}

void CLeqGlide::setLeqGlideTime(unsigned u32Index, CGlidingTime::Enum eTime)
{
    ZEL_ASSERT(u32Index < N_GLIDE_LEQ_RESULTS, "GLEQIndex<N_GLIDE_LEQ_RESULTS");
    if (u32Index >= N_GLIDE_LEQ_RESULTS || eTime >= CGlidingTime::ENUM_N)
        return;
    // The times are static and so shared by all objects of the class. A new time applies from the
    // next calcResults, and an index or time out of range changes nothing.
    m_LeqGlideTimeInSec[u32Index] = static_cast<float>(CGlidingTime::m_u16SecondsTable[eTime]);
}

void CLeqGlide::addSample(const float* pf32Values, EBlock eBlock)
{
    // A block not counted stays out of the history altogether; a counted block that is not running
    // enters the history and the results but leaves the maxima alone. Results are recomputed only
    // when a history entry is completed.
    m_bRunning = (eBlock == BLOCK_RUNNING);
    if (eBlock != BLOCK_NOT_COUNTED && m_History.add(pf32Values))
        calcResults();
}

void CLeqGlide::calcResults()
{
    ++m_u32Updates;
    const float f32Stored = static_cast<float>(m_History.getEntriesFilled()) * m_History.getEntrySeconds();
    for (unsigned i = 0; i < N_GLIDE_LEQ_RESULTS; ++i)
    {
        // With 30 s stored and a gliding time of 60 s, the result is the mean of the 30 s, while
        // the maximum waits until 60 s are there.
        const float f32T = m_LeqGlideTimeInSec[i];
        m_af32Result[i] = m_History.getLeq(f32T)[0];
        // Before the history holds the whole gliding time the mean covers
        // less than that time and must not count as a maximum.
        if (m_bRunning && f32Stored - f32T >= 0.0f)
            m_af32Max[i] = std::max(m_af32Max[i], m_af32Result[i]);
    }
}

void CLeqGlide::reset()
{
    // Other start types keep the history, so the gliding means carry on across the start. The
    // maxima and the update counter begin anew in either case.
    if (m_StartType == RESET_AT_START)
    {
        CUndefFloat::fill(m_af32Result, N_GLIDE_LEQ_RESULTS);
        m_History.ResetAll();
    }
    std::fill(m_af32Max, m_af32Max + N_GLIDE_LEQ_RESULTS, -LARGEST_FLOAT);
    m_u32Updates = 0;
    // Must follow the clearing above, so that the results reflect the history as it now stands.
    calcResults();
}

void CLeqGlide::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_af32Max, N_GLIDE_LEQ_RESULTS);
    archive.Serialize(m_af32Result, N_GLIDE_LEQ_RESULTS);
    archive.SerializeU32(m_u32Updates);
}

// ---------------------------------------------------------------------------
// CArrMinMax

CArrMinMax::CArrMinMax(uint32_t u32MaxBands, EMeasType eMeasType)
    : CBandAndReset(u32MaxBands, u32MaxBands, eMeasType),
      m_af32Min(u32MaxBands, LARGEST_FLOAT),
      m_af32Max(u32MaxBands, -LARGEST_FLOAT),
      m_af32OutMin(u32MaxBands, CUndefFloat::VALUE),
      m_af32OutMax(u32MaxBands, CUndefFloat::VALUE)
{
}

void CArrMinMax::addSample(const float* pf32Values)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        const float v = pf32Values[b];
        // The undefined -0.0 has to be skipped, as it would otherwise become the minimum of
        // positive values.
        if (CUndefFloat::is(v))
            continue;
        m_af32Min[b] = std::min(m_af32Min[b], v);
        m_af32Max[b] = std::max(m_af32Max[b], v);
    }
}

const float* CArrMinMax::getMin(bool bReset)
{
    // The first band stands for all of them: while it still holds the start value, the whole
    // output is undefined.
    if (m_af32Min[0] == LARGEST_FLOAT)
    {
        CUndefFloat::fill(m_af32OutMin.data(), m_u32nBands);
        return m_af32OutMin.data();
    }
    std::copy(m_af32Min.begin(), m_af32Min.begin() + m_u32nBands, m_af32OutMin.begin());
    // The values were copied out above, so the reset does not alter what the caller sees. Only the
    // minimum restarts; the maximum has its own reset in getMax.
    if (bReset)
        std::fill(m_af32Min.begin(), m_af32Min.end(), LARGEST_FLOAT);
    return m_af32OutMin.data();
}

const float* CArrMinMax::getMax(bool bReset)
{
    if (m_af32Max[0] == -LARGEST_FLOAT)
    {
        CUndefFloat::fill(m_af32OutMax.data(), m_u32nBands);
        return m_af32OutMax.data();
    }
    std::copy(m_af32Max.begin(), m_af32Max.begin() + m_u32nBands, m_af32OutMax.begin());
    if (bReset)
        std::fill(m_af32Max.begin(), m_af32Max.end(), -LARGEST_FLOAT);
    return m_af32OutMax.data();
}

void CArrMinMax::setMin(const float* pf32Values, bool bReversed)
{
    // Replaces the running minimum itself, so later samples are compared with these values.
    copyBands(m_af32Min.data(), pf32Values, m_u32nBands, bReversed);
}

void CArrMinMax::setMax(const float* pf32Values, bool bReversed)
{
    copyBands(m_af32Max.data(), pf32Values, m_u32nBands, bReversed);
}

void CArrMinMax::reset()
{
    std::fill(m_af32Min.begin(), m_af32Min.end(), LARGEST_FLOAT);
    std::fill(m_af32Max.begin(), m_af32Max.end(), -LARGEST_FLOAT);
}

void CArrMinMax::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_af32Min.data(), m_u32MaxBands);
    archive.Serialize(m_af32Max.data(), m_u32MaxBands);
}

// ---------------------------------------------------------------------------
// CArrPeak

CArrPeak::CArrPeak(uint32_t u32Bands)
    : CBandAndReset(u32Bands, u32Bands, MEAS_TYPE_MEASUREMENT),
      m_af32Peak(u32Bands, -LARGEST_FLOAT),
      m_af32Out(u32Bands, CUndefFloat::VALUE)
{
}

void CArrPeak::run(const float* pf32Samples)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        // The samples lie band after band, m_gNSamples for each: with 480 samples per block, band
        // 2 begins at 960.
        const float* p = pf32Samples + static_cast<std::size_t>(b) * m_gNSamples;
        float f32Peak = m_af32Peak[b];
        // Compares signed values: of 2 and -3 the peak is 2, where runMagnitude gives 3.
        for (unsigned i = 0; i < m_gNSamples; ++i)
            f32Peak = std::max(f32Peak, p[i]);
        m_af32Peak[b] = f32Peak;
    }
}

void CArrPeak::runMagnitude(const float* pf32Samples)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        const float* p = pf32Samples + static_cast<std::size_t>(b) * m_gNSamples;
        float f32Peak = m_af32Peak[b];
        for (unsigned i = 0; i < m_gNSamples; ++i)
            f32Peak = std::max(f32Peak, std::fabs(p[i]));
        m_af32Peak[b] = f32Peak;
    }
}

const float* CArrPeak::Get()
{
    if (m_af32Peak[0] == -LARGEST_FLOAT)
        CUndefFloat::fill(m_af32Out.data(), m_u32nBands);
    else
        std::copy(m_af32Peak.begin(), m_af32Peak.begin() + m_u32nBands, m_af32Out.begin());
    return m_af32Out.data();
}

// Squares the held peak without changing it, so a peak of 0.5 reads 0.25. The output buffer is
// shared with Get, and a call of either overwrites what the other returned.
const float* CArrPeak::GetSquare()
{
    if (m_af32Peak[0] == -LARGEST_FLOAT)
    {
        CUndefFloat::fill(m_af32Out.data(), m_u32nBands);
        return m_af32Out.data();
    }
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Out[b] = m_af32Peak[b] * m_af32Peak[b];
    return m_af32Out.data();
}

void CArrPeak::reset()
{
    std::fill(m_af32Peak.begin(), m_af32Peak.end(), -LARGEST_FLOAT);
}

// ---------------------------------------------------------------------------
// CHold

CHold::CHold(uint32_t u32Bands)
    : CBandAndReset(u32Bands, u32Bands, MEAS_TYPE_MEASUREMENT),
      m_af32Held(u32Bands, CUndefFloat::VALUE),
      m_au64Deadline(u32Bands, 0)
{
}

void CHold::run(const float* pf32Values)
{
    // The time is read once, so all bands of the block are judged against the same moment.
    run(pf32Values, CTimeStamp::GetUpTimeInMs());
}

// With a hold time of 1000 ms, a value of 5 at time 0 is held against a 3 at 500 ms; from 1000 ms
// on each call with a lower value multiplies it by DECAY_FACTOR. Once the held value has fallen to
// the input or below, the input is taken over and held anew. The decay is per call, so its speed
// depends on how often run is called.
void CHold::run(const float* pf32Values, uint64_t u64NowMs)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        const float v = pf32Values[b];
        float& held = m_af32Held[b];
        if (CUndefFloat::is(v))
        {
            // An undefined input ends the hold immediately, without decay.
            held = CUndefFloat::VALUE;
        }
        else if (CUndefFloat::is(held) || v >= held)
        {
            // A value taken over from nothing is a rise as well: it is held too.
            held = v;
            m_au64Deadline[b] = u64NowMs + m_u32HoldMs;
        }
        else if (u64NowMs >= m_au64Deadline[b])
        {
            held *= DECAY_FACTOR;
        }
    }
}

void CHold::set(const float* pf32Values, bool bReversed)
{
    copyBands(m_af32Held.data(), pf32Values, m_u32nBands, bReversed);
    // A deadline of 0 has always passed, so values put in here begin to decay at the first lower
    // input instead of being held.
    std::fill(m_au64Deadline.begin(), m_au64Deadline.end(), 0);
}

void CHold::reset()
{
    CUndefFloat::fill(m_af32Held.data(), m_u32MaxBands);
    std::fill(m_au64Deadline.begin(), m_au64Deadline.end(), 0);
}
}  // namespace Qor_Engine
