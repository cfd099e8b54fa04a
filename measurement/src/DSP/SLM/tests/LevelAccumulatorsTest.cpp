// Accumulators at the standard block timing: 100 blocks per second.

#include "DSP/SLM/LevelAccumulators.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace level_accumulators_test
{
namespace
{
using namespace Qor_Engine;

// The undefined level is a negative zero, which compares equal to 0.0f, so it takes the sign bit
// to tell it from a defined level of no energy. A true negative such as -1.0f fails the second
// half.
bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}

bool allUndef(const float* p, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
        if (!isUndef(p[i]))
            return false;
    return true;
}

// Level blocks read program-wide settings; each test leaves them as found.
class CLevelBlockTest : public testing::Test
{
protected:
    // The glide times are static in CLeqGlide and outlive the test, so the copy taken at
    // construction is written back here.
    ~CLevelBlockTest() override
    {
        CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
        std::copy(m_af32GlideTimes, m_af32GlideTimes + CLeqGlide::N_GLIDE_LEQ_RESULTS, CLeqGlide::m_LeqGlideTimeInSec);
    }

    float m_af32GlideTimes[CLeqGlide::N_GLIDE_LEQ_RESULTS] = {
        CLeqGlide::m_LeqGlideTimeInSec[0], CLeqGlide::m_LeqGlideTimeInSec[1], CLeqGlide::m_LeqGlideTimeInSec[2],
        CLeqGlide::m_LeqGlideTimeInSec[3]};
};

using CLeqTest = CLevelBlockTest;

// The exposure is the mean times the measured time in seconds. At 100 blocks per second one block
// of 0.25 gives 0.25 x 0.01 = 0.0025, and 250 blocks of 0.5 give 0.5 x 2.5 = 1.25.
TEST_F(CLeqTest, EquivalentLevelAndExposure)
{
    constexpr float U = CUndefFloat::VALUE;
    struct SCase
    {
        const char* pszName;
        std::vector<std::vector<float>> blocks;  // each block: two bands
        float af32Leq[2];
        float af32LE[2];
    };
    auto repeat = [](std::vector<float> v, unsigned n) { return std::vector<std::vector<float>>(n, v); };
    std::vector<std::vector<float>> halfUndefined = repeat({0.8f, 2.0f}, 50);
    const std::vector<std::vector<float>> undefinedHalf = repeat({U, U}, 50);
    halfUndefined.insert(halfUndefined.end(), undefinedHalf.begin(), undefinedHalf.end());
    const SCase aCases[] = {
        {"one block", {{0.25f, 4.0f}}, {0.25f, 4.0f}, {0.0025f, 0.04f}},
        {"one second", repeat({0.25f, 4.0f}, 100), {0.25f, 4.0f}, {0.25f, 4.0f}},
        {"2.5 seconds", repeat({0.5f, 1.0f}, 250), {0.5f, 1.0f}, {1.25f, 2.5f}},
        // An undefined value adds no energy but its block counts.
        {"half undefined", halfUndefined, {0.4f, 1.0f}, {0.4f, 1.0f}},
        {"all undefined", repeat({U, U}, 10), {U, U}, {U, U}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CLeq leq(2, MEAS_TYPE_MEASUREMENT);
        for (const std::vector<float>& block : c.blocks)
            leq.addSample(block.data());
        for (unsigned b = 0; b < 2; ++b)
        {
            // Needs its own branch, since EXPECT_FLOAT_EQ takes -0.0f and 0.0f for equal and would
            // let a defined zero pass as undefined.
            if (isUndef(c.af32Leq[b]))
            {
                EXPECT_TRUE(isUndef(leq.getLeq(false)[b]));
                EXPECT_TRUE(isUndef(leq.getLE(false)[b]));
                continue;
            }
            EXPECT_FLOAT_EQ(leq.getLeq(false)[b], c.af32Leq[b]);
            EXPECT_FLOAT_EQ(leq.getLE(false)[b], c.af32LE[b]);
        }
        EXPECT_FLOAT_EQ(leq.getLeqTime(), static_cast<float>(c.blocks.size()) / 100.0f);
        // A read with reset leaves nothing behind.
        leq.getLeq(true);
        EXPECT_TRUE(allUndef(leq.getLeq(false), 2));
        EXPECT_FLOAT_EQ(leq.getLeqTime(), 0.0f);
    }
    CLeq fresh(3, MEAS_TYPE_MEASUREMENT);
    EXPECT_TRUE(allUndef(fresh.getLeq(false), 3));
    EXPECT_TRUE(allUndef(fresh.getLE(false), 3));
}

// set replaces what the reads show but leaves the running sum alone, so a later addSample brings
// the accumulated mean back.
TEST_F(CLeqTest, SetResultsShowUntilTheNextBlock)
{
    CLeq leq(3, MEAS_TYPE_MEASUREMENT);
    const float af32One[3] = {1.0f, 1.0f, 1.0f};
    leq.addSample(af32One);
    const float af32Loaded[3] = {10.0f, 20.0f, 30.0f};
    // With true the bands are taken in reverse order, so band 0 shows the last loaded value, 30.
    leq.set(af32Loaded, true);
    EXPECT_EQ(std::vector<float>(leq.getLeq(false), leq.getLeq(false) + 3), (std::vector<float>{30.0f, 20.0f, 10.0f}));
    EXPECT_EQ(std::vector<float>(leq.getLE(false), leq.getLE(false) + 3), (std::vector<float>{30.0f, 20.0f, 10.0f}));
    leq.set(af32Loaded, false);
    EXPECT_FLOAT_EQ(leq.getLeq(false)[0], 10.0f);
    leq.addSample(af32One);
    EXPECT_FLOAT_EQ(leq.getLeq(false)[0], 1.0f);  // back to the accumulated two blocks
}

// A day holds 8.64 million blocks; a single-precision sum of that many
// steady values is off by some tenths of a decibel.
TEST_F(CLeqTest, StaysExactOverADay)
{
    CLeq leq(1, MEAS_TYPE_MEASUREMENT);
    const float v = 0.55f;
    for (unsigned i = 0; i < 8640000; ++i)
        leq.addSample(&v);
    EXPECT_NEAR(10.0 * std::log10(leq.getLeq(false)[0] / v), 0.0, 0.001);
    EXPECT_FLOAT_EQ(leq.getLeqTime(), 86400.0f);
}

using CIntervalLeqTest = CLevelBlockTest;

// dt is read after each block, as a completed interval shows in just that block's read; three
// intervals in a row show that the next one begins with an empty sum.
TEST_F(CIntervalLeqTest, DefinedOnlyInTheBlockThatCompletesTheInterval)
{
    struct SCase
    {
        float f32Seconds;
        unsigned u32Blocks;
    };
    // Blocks last 10 ms, so 2.5 s is 250 of them. 0.014 s is 1.4 blocks and gives 1: the part
    // block is dropped, not rounded up.
    const SCase aCases[] = {{1.0f, 100}, {0.1f, 10}, {2.5f, 250}, {0.014f, 1}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32Seconds);
        CLEQdt dt(1, c.f32Seconds);
        EXPECT_EQ(dt.getBlocksPerInterval(), c.u32Blocks);
        std::vector<float> interval;
        for (unsigned n = 1; n <= 3 * c.u32Blocks; ++n)
        {
            const float v = static_cast<float>(n);  // a ramp: each interval has its own mean
            interval.push_back(v);
            dt.add(&v);
            const float r = dt.getAndReset()[0];
            if (n % c.u32Blocks != 0)
            {
                ASSERT_TRUE(isUndef(r)) << "block " << n;
                continue;
            }
            const float f32Mean = std::accumulate(interval.begin(), interval.end(), 0.0f) /
                                  static_cast<float>(interval.size());
            EXPECT_FLOAT_EQ(r, f32Mean) << "block " << n;
            interval.clear();
        }
    }
}

// The divisor is the whole interval: band 0 gets 40 x 3.0 / 100 = 1.2. Band 1 never has a defined
// value and still reads zero, unlike CLeq, which stays undefined when all its blocks are.
TEST_F(CIntervalLeqTest, UndefinedInputsCountAsSilence)
{
    CLEQdt dt(2, 1.0f);
    const float af32Defined[2] = {3.0f, CUndefFloat::VALUE};
    const float af32Undefined[2] = {CUndefFloat::VALUE, CUndefFloat::VALUE};
    for (unsigned n = 0; n < 40; ++n)
        dt.add(af32Defined);
    for (unsigned n = 0; n < 60; ++n)
        dt.add(af32Undefined);
    const float* r = dt.getAndReset();
    EXPECT_FLOAT_EQ(r[0], 1.2f);
    EXPECT_FLOAT_EQ(r[1], 0.0f);  // no energy in a whole interval is 0, not undefined
}

TEST_F(CIntervalLeqTest, IntervalBelowOneBlockIsOneBlock)
{
    zeltest::CLogCapture log;
    CLEQdt dt(1, 0.004f);
    EXPECT_EQ(dt.getBlocksPerInterval(), 1u);
    EXPECT_EQ(log.count("gPeriodPerBlockMs()<=m_DtInMs"), 1u);
}

// The forced-reset interval is closed by the block after its last one, so block 101 forms the
// first value and is itself the first block of the second interval. A start of type timer cycle or
// split leaves the half-filled interval running, while RESET_AT_START drops it together with the
// last value.
TEST_F(CIntervalLeqTest, ForcedResetIntervalRunsOnAcrossCyclesAndSplits)
{
    struct SCase
    {
        CBandAndReset::eResetEnableType eStart;
        bool bKept;
    };
    const SCase aCases[] = {
        {CBandAndReset::RESET_AT_TIMER_CYCLE, true},
        {CBandAndReset::RESET_AT_SPLIT, true},
        {CBandAndReset::RESET_AT_START, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eStart);
        CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
        CLEQdtForcedReset dt(1, 1.0f);
        const float a = 2.0f;
        const float b = 6.0f;
        for (unsigned n = 1; n <= 100; ++n)
            dt.add(&a);
        EXPECT_TRUE(isUndef(dt.getLastMeas()[0]));  // formed with the next block
        dt.add(&b);
        EXPECT_FLOAT_EQ(dt.getLastMeas()[0], a);
        for (unsigned n = 1; n <= 49; ++n)  // half of the second interval
            dt.add(&b);

        CBandAndReset::ResetObjectsOnMeasurementStart(c.eStart, CBandAndReset::RST_ALL);
        for (unsigned n = 1; n <= 50; ++n)
            dt.add(&b);
        if (c.bKept)
        {
            // The second interval is now full with 50 + 50 blocks, but its value waits for one
            // more block, so the first mean still shows.
            EXPECT_FLOAT_EQ(dt.getLastMeas()[0], a);
            dt.add(&a);  // block 101 of the interval that ran on
            EXPECT_FLOAT_EQ(dt.getLastMeas()[0], b);
        }
        else
        {
            EXPECT_TRUE(isUndef(dt.getLastMeas()[0]));
            dt.add(&a);
            EXPECT_TRUE(isUndef(dt.getLastMeas()[0]));  // 51 blocks only since the start
        }
    }
}

using CGlidingLeqTest = CLevelBlockTest;

// An entry is the mean of one second, 100 blocks, and up to four entries are kept.
// getLeqFromInterval demands that the asked stretch is stored in full; getLeq makes do with the
// entries there are.
TEST_F(CGlidingLeqTest, HistoryMeansOverTheLastSeconds)
{
    CLeqGlideHistory history(1, 1.0f, 4);
    EXPECT_TRUE(isUndef(history.getLeq(3.0f)[0]));
    EXPECT_TRUE(isUndef(history.getLeqFromInterval(2.0f, 0.0f)[0]));

    unsigned u32Entries = 0;
    for (unsigned s = 1; s <= 3; ++s)
    {
        const float v = static_cast<float>(s);
        for (unsigned n = 0; n < 100; ++n)
            u32Entries += history.add(&v) ? 1 : 0;
    }
    EXPECT_EQ(u32Entries, 3u);  // one entry per second
    // Both limits count seconds back from the newest entry. With 1, 2, 3 stored, from 2 to 0 takes
    // 2 and 3 and gives 2.5, and from 3 to 1 takes 1 and 2 and gives 1.5.
    struct SCase
    {
        float f32From;
        float f32To;
        float f32Mean;  // undefined: -0.0
    };
    const SCase aCases[] = {
        {1.0f, 0.0f, 3.0f},
        {2.0f, 0.0f, 2.5f},
        {3.0f, 1.0f, 1.5f},   // the two entries before the newest
        {3.0f, 0.0f, 2.0f},
        {4.0f, 0.0f, CUndefFloat::VALUE},  // more than stored
        {1.0f, 1.0f, CUndefFloat::VALUE},  // from <= to
        {1.0f, 2.0f, CUndefFloat::VALUE},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.f32From << " .. " << c.f32To);
        const float r = history.getLeqFromInterval(c.f32From, c.f32To)[0];
        if (isUndef(c.f32Mean))
            EXPECT_TRUE(isUndef(r));
        else
            EXPECT_FLOAT_EQ(r, c.f32Mean);
    }
    EXPECT_FLOAT_EQ(history.getLeq(60.0f)[0], 2.0f);  // all three stored

    // Past the capacity the oldest entries go.
    for (float v : {4.0f, 5.0f, 6.0f})
        history.appendHistory(&v);
    EXPECT_EQ(history.getEntriesFilled(), 4u);
    EXPECT_FLOAT_EQ(history.getLeq(4.0f)[0], 4.5f);  // 3, 4, 5, 6
    history.ResetAll();
    EXPECT_EQ(history.getEntriesFilled(), 0u);
    EXPECT_TRUE(isUndef(history.getLeq(1.0f)[0]));
}

// The seconds vector mirrors the history that glide should hold, and each expected mean comes from
// it. The result is valid from the first second on, but a maximum starts when the history covers
// its whole gliding time, so the slots for 5 s and 1 minute start at different points.
TEST_F(CGlidingLeqTest, MeanOfTheStoredSecondsAndMaximumOnlyOverTheWholeGlidingTime)
{
    CLeqGlide::setLeqGlideTime(0, CGlidingTime::MINUTES_1);
    CLeqGlide::setLeqGlideTime(1, CGlidingTime::SECONDS_5);
    CLeqGlide glide;
    EXPECT_EQ(glide.getUpdateCount(), 1u);
    EXPECT_TRUE(isUndef(glide.getResult(0)));

    std::vector<float> seconds;
    // Feeds 100 blocks of one value. A block that is not counted must not enter the history, so
    // the mirror skips it; a stopped one does enter.
    auto feedSecond = [&](float v, CLeqGlide::EBlock eBlock = CLeqGlide::BLOCK_RUNNING) {
        if (eBlock != CLeqGlide::BLOCK_NOT_COUNTED)
            seconds.push_back(v);
        for (unsigned n = 0; n < 100; ++n)
            glide.addSample(&v, eBlock);
    };
    // Takes all seconds when fewer than k are there, and the comparison keeps the unsigned
    // subtraction from wrapping. It needs at least one stored second, or the division is 0 / 0.
    auto meanOfLast = [&](unsigned k) {
        const unsigned u32From = seconds.size() > k ? static_cast<unsigned>(seconds.size()) - k : 0;
        const float f32Sum = std::accumulate(seconds.begin() + u32From, seconds.end(), 0.0f);
        return f32Sum / static_cast<float>(seconds.size() - u32From);
    };
    for (unsigned s = 1; s <= 10; ++s)
        feedSecond(static_cast<float>(s));
    EXPECT_EQ(glide.getUpdateCount(), 11u);
    EXPECT_FLOAT_EQ(glide.getResult(0), meanOfLast(60));  // the mean of the 10 s there are
    EXPECT_FLOAT_EQ(glide.getResult(1), meanOfLast(5));
    EXPECT_EQ(glide.getMax(0), -LARGEST_FLOAT);  // not yet a whole minute
    EXPECT_FLOAT_EQ(glide.getMax(1), meanOfLast(5));

    // 49 more seconds, from 89 down to 41, make 59 in all: one short of the minute, so slot 0
    // still has no maximum.
    for (unsigned s = 11; s <= 59; ++s)
        feedSecond(100.0f - static_cast<float>(s));
    EXPECT_EQ(glide.getMax(0), -LARGEST_FLOAT);
    feedSecond(1.0f);
    EXPECT_FLOAT_EQ(glide.getResult(0), meanOfLast(60));
    EXPECT_FLOAT_EQ(glide.getMax(0), meanOfLast(60));
    const float f32Max = glide.getMax(0);
    feedSecond(0.0f);  // a lower mean leaves the maximum
    EXPECT_FLOAT_EQ(glide.getMax(0), f32Max);

    // Stopped: the means go on, the maxima stand. Paused: nothing moves.
    feedSecond(1000.0f, CLeqGlide::BLOCK_STOPPED);
    const float f32StoppedMean = meanOfLast(60);
    EXPECT_FLOAT_EQ(glide.getResult(0), f32StoppedMean);
    EXPECT_FLOAT_EQ(glide.getMax(0), f32Max);
    const uint32_t u32Updates = glide.getUpdateCount();
    feedSecond(5000.0f, CLeqGlide::BLOCK_NOT_COUNTED);
    EXPECT_EQ(glide.getUpdateCount(), u32Updates);
    EXPECT_FLOAT_EQ(glide.getResult(0), f32StoppedMean);
    EXPECT_FLOAT_EQ(glide.getMax(0), f32Max);
    // The loud second entered the history while stopped, so the first running second raises the
    // maximum with it, though its own value is 0.
    feedSecond(0.0f);  // running again: the mean with the loud second is the new maximum
    EXPECT_FLOAT_EQ(glide.getMax(0), meanOfLast(60));

    // A timer cycle keeps the history but starts new maxima.
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_TIMER_CYCLE, CBandAndReset::RST_ALL);
    EXPECT_EQ(glide.getUpdateCount(), 1u);
    // The full minute of history survives, so the new maximum is there at once and equals the
    // current mean.
    EXPECT_FLOAT_EQ(glide.getResult(0), meanOfLast(60));
    EXPECT_FLOAT_EQ(glide.getMax(0), meanOfLast(60));
    // A fresh start clears everything.
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    EXPECT_TRUE(isUndef(glide.getResult(0)));
    EXPECT_EQ(glide.getMax(0), -LARGEST_FLOAT);
}

// Valid slots are 0 to 3. Index 4 lies past the static array, so the call is refused and its
// condition logged once; slot 3 takes 30 minutes as 1800 s.
TEST_F(CGlidingLeqTest, GlidingTimeIndexBeyondFourIsRefused)
{
    zeltest::CLogCapture log;
    CLeqGlide::setLeqGlideTime(4, CGlidingTime::SECONDS_1);
    EXPECT_EQ(log.count("GLEQIndex<N_GLIDE_LEQ_RESULTS"), 1u);
    CLeqGlide::setLeqGlideTime(3, CGlidingTime::MINUTES_30);
    EXPECT_FLOAT_EQ(CLeqGlide::m_LeqGlideTimeInSec[3], 1800.0f);
}

using CExtremesTest = CLevelBlockTest;

// Undefined values must be left out of the comparison: -0.0f is below 0.5, so it would otherwise
// become the minimum of band 1 in the second block.
TEST_F(CExtremesTest, MinMaxReadWithResetIsUndefinedUntilNewValues)
{
    CArrMinMax mm(2, MEAS_TYPE_LOGGING);
    EXPECT_TRUE(allUndef(mm.getMax(false), 2));
    EXPECT_TRUE(allUndef(mm.getMin(false), 2));
    const float aBlocks[][2] = {{3.0f, 0.5f}, {1.0f, CUndefFloat::VALUE}, {2.0f, 7.0f}};
    for (const auto& block : aBlocks)
        mm.addSample(block);
    EXPECT_EQ(std::vector<float>(mm.getMax(false), mm.getMax(false) + 2), (std::vector<float>{3.0f, 7.0f}));
    EXPECT_EQ(std::vector<float>(mm.getMin(false), mm.getMin(false) + 2), (std::vector<float>{1.0f, 0.5f}));

    EXPECT_FLOAT_EQ(mm.getMax(true)[0], 3.0f);
    EXPECT_TRUE(allUndef(mm.getMax(false), 2));
    EXPECT_FLOAT_EQ(mm.getMin(false)[0], 1.0f);  // the minima are apart
    const float undefinedBlock[2] = {CUndefFloat::VALUE, CUndefFloat::VALUE};
    mm.addSample(undefinedBlock);
    EXPECT_TRUE(allUndef(mm.getMax(false), 2));
    const float next[2] = {0.25f, 0.125f};
    mm.addSample(next);
    EXPECT_FLOAT_EQ(mm.getMax(false)[0], 0.25f);

    const float loaded[2] = {10.0f, 20.0f};
    mm.setMax(loaded, true);
    EXPECT_FLOAT_EQ(mm.getMax(false)[0], 20.0f);
    mm.reset();
    EXPECT_TRUE(allUndef(mm.getMin(false), 2));
}

// Compares the samples with their sign, and the square is that of the signed peak: 3 squared is 9,
// not the 25 of the sample with the larger magnitude.
TEST_F(CExtremesTest, PeakIsTheLargestSignedSample)
{
    CArrPeak peak(1);
    EXPECT_TRUE(isUndef(peak.Get()[0]));
    EXPECT_TRUE(isUndef(peak.GetSquare()[0]));
    std::vector<float> block(CNSamples::m_gNSamples, 0.0f);
    block[10] = -5.0f;  // larger in magnitude, but not the largest value
    block[500] = 3.0f;
    peak.run(block.data());
    EXPECT_FLOAT_EQ(peak.Get()[0], 3.0f);
    EXPECT_FLOAT_EQ(peak.GetSquare()[0], 9.0f);
    std::fill(block.begin(), block.end(), -1.0f);
    peak.run(block.data());
    EXPECT_FLOAT_EQ(peak.Get()[0], 3.0f);
    // Without the old 3.0 a peak can be negative, so a reset must not start from 0.0f.
    peak.reset();
    peak.run(block.data());
    EXPECT_FLOAT_EQ(peak.Get()[0], -1.0f);
}

using CHoldTest = CLevelBlockTest;

// The clock is the millisecond argument of run, so no real time has to pass. Once the hold time is
// over, a call multiplies the held value by 0.91820616, the same after a step of 10 ms as after
// the step of 1 ms further down.
TEST_F(CHoldTest, HoldsForTheHoldTimeThenFallsPerCall)
{
    for (const uint32_t u32HoldMs : {3000u, 5000u, 10000u})
    {
        SCOPED_TRACE(u32HoldMs);
        CHold hold(2);
        hold.setHoldTimeMs(u32HoldMs);
        EXPECT_TRUE(allUndef(hold.getHeld(), 2));
        // Band 0 rises at 100 ms and then stays lower; band 1 keeps a steady level.
        const float base[2] = {1.0f, 4.0f};
        const float peak[2] = {8.0f, 4.0f};
        const float low[2] = {2.0f, 4.0f};
        hold.run(base, 0);
        hold.run(peak, 100);
        uint64_t t = 100;
        // For 3000 ms this runs from 110 to 3090 ms, and the value still holds in each call; the
        // first fall comes at 3100, exactly the hold time after the peak.
        for (; t + 10 < 100 + u32HoldMs; t += 10)
        {
            hold.run(low, t + 10);
            ASSERT_EQ(hold.getHeld()[0], 8.0f) << t + 10;
        }
        t += 10;
        ASSERT_EQ(t, 100 + u32HoldMs);
        float f32Expected = 8.0f;
        for (unsigned call = 0; call < 5; ++call, t += 10)
        {
            hold.run(low, t);
            // Five calls take 8.0 to about 5.22, still above the present level of 2.0, so the fall
            // does not meet the input here.
            f32Expected *= 0.91820616f;
            EXPECT_FLOAT_EQ(hold.getHeld()[0], f32Expected);
        }
        EXPECT_FLOAT_EQ(hold.getHeld()[1], 4.0f);

        // A higher value holds anew from its own time.
        const float higher[2] = {9.0f, 4.0f};
        hold.run(higher, t);
        hold.run(low, t + u32HoldMs - 1);
        EXPECT_FLOAT_EQ(hold.getHeld()[0], 9.0f);
        hold.run(low, t + u32HoldMs);
        EXPECT_FLOAT_EQ(hold.getHeld()[0], 9.0f * 0.91820616f);

        const float gone[2] = {CUndefFloat::VALUE, 4.0f};
        hold.run(gone, t + u32HoldMs + 10);
        EXPECT_TRUE(isUndef(hold.getHeld()[0]));
        hold.run(low, t + u32HoldMs + 20);  // taken over from nothing, and held
        hold.run(base, t + u32HoldMs + 30);
        EXPECT_FLOAT_EQ(hold.getHeld()[0], 2.0f);
    }
}
}  // namespace
}  // namespace level_accumulators_test
