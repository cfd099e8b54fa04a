// The gain and DC estimators, the delay line and the transition curve.

#include "DSP/Ranging/RangingAdaptation.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace ranging_adaptation_test
{

using namespace Qor_Engine;

namespace
{
// Samples in one block, 10 ms at the 96000 samples per second used for the tone below. The piece
// lengths and curve indices further down are chosen for this value.
constexpr unsigned N = 960;
}

// The gain may move only within about 0.15 dB of the nominal ratio; a
// candidate outside is refused and the last good gain stays in force.
TEST(CRngGainController, RefusesCandidatesOutsideItsBounds)
{
    struct SCase
    {
        CRngGainController::EControllerType eType;
        float ref;    // path 1 mean magnitude
        float delta;  // error in path-1 units
        bool bAccepted;
    };
    // Path 0: candidate = 15.995581 + 2 delta, bounds 15.723656 .. 16.267506.
    // Path 2: candidate = 0.06251727 + 3.1697837e-05 delta, bounds
    // 0.061454475 .. 0.063580066.
    const SCase kaCases[] = {
        {CRngGainController::PATH_0, 0.5f, 0.13f, true},   {CRngGainController::PATH_0, 0.5f, 0.14f, false},
        {CRngGainController::PATH_0, 0.5f, -0.13f, true},  {CRngGainController::PATH_0, 0.5f, -0.14f, false},
        {CRngGainController::PATH_2, 40.0f, 33.0f, true},  {CRngGainController::PATH_2, 40.0f, 34.0f, false},
        {CRngGainController::PATH_2, 40.0f, -33.0f, true}, {CRngGainController::PATH_2, 40.0f, -34.0f, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "path " << c.eType << " delta " << c.delta);
        // A fresh controller for each case, so that every candidate starts from the nominal gain
        // and not from what the case before it left.
        CRngGainController ctrl(c.eType);
        ctrl.Enable(true);
        const float g0 = ctrl.GetGain();
        // Dividing this level by the gain gives ref + delta, so the controller sees an error of
        // exactly delta. For path 0, 0.13 leads to 15.995581 + 0.26 = 16.255581, inside the upper
        // bound of 16.267506, while 0.14 leads to 16.275581, outside it.
        const float level = g0 * (c.ref + c.delta);
        EXPECT_EQ(ctrl.Run(c.ref, level), c.bAccepted);
        EXPECT_EQ(ctrl.IsValid(), c.bAccepted);
        // Holds for refused candidates too: the levels lie far above the thresholds, so the bounds
        // alone decide the outcome.
        EXPECT_TRUE(ctrl.IsLevelAboveThreshold());
        if (c.bAccepted)
        {
            EXPECT_NE(ctrl.GetGain(), g0);
            EXPECT_GE(ctrl.GetGain(), ctrl.GetLowerBound());
            EXPECT_LE(ctrl.GetGain(), ctrl.GetUpperBound());
        }
        else
        {
            // Compared exactly, because a refusal must not move the gain at all. The level g0 *
            // ref that follows has no error against this unchanged gain, so its candidate lies
            // inside the bounds again.
            EXPECT_EQ(ctrl.GetGain(), g0);
            // The next good block makes it valid again.
            EXPECT_TRUE(ctrl.Run(c.ref, g0 * c.ref));
            EXPECT_TRUE(ctrl.IsValid());
        }
    }
    // The bounds lie 1.7 % to either side of the nominal ratio: 15.995581 * 0.983 = 15.723656 and
    // 15.995581 * 1.017 = 16.267506.
    CRngGainController p0(CRngGainController::PATH_0);
    CRngGainController p2(CRngGainController::PATH_2);
    EXPECT_FLOAT_EQ(p0.GetLowerBound(), 15.723656f);
    EXPECT_FLOAT_EQ(p0.GetUpperBound(), 16.267506f);
    EXPECT_FLOAT_EQ(p2.GetLowerBound(), 0.061454475f);
    EXPECT_FLOAT_EQ(p2.GetUpperBound(), 0.063580066f);
}

TEST(CRngGainController, QuietOrDisabledPathsLeaveTheGainAlone)
{
    struct SCase
    {
        CRngGainController::EControllerType eType;
        bool bEnable;
        float level;
        bool bAbove;
    };
    // The level is the path's own, not path 1's, and must exceed its threshold: exactly 0.008 on
    // path 0 still counts as quiet. The disabled cases use loud levels, so there only the missing
    // enable can hold the gain.
    const SCase kaCases[] = {
        {CRngGainController::PATH_0, true, 0.0079f, false},   // below 0.008
        {CRngGainController::PATH_0, true, 0.008f, false},    // not above
        {CRngGainController::PATH_0, false, 0.5f, true},
        {CRngGainController::PATH_2, true, 0.00252f, false},  // below 0.00253
        {CRngGainController::PATH_2, false, 0.05f, true},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "path " << c.eType << " level " << c.level);
        CRngGainController ctrl(c.eType);
        ctrl.Enable(c.bEnable);
        const float g0 = ctrl.GetGain();
        // Run returns true here although nothing is adapted: false is kept for a refused
        // candidate. A hundred calls would also bring out a slow drift of the gain.
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(ctrl.Run(0.0f, c.level));  // would be a large error
        EXPECT_EQ(ctrl.GetGain(), g0);
        // The threshold result is kept up to date for a disabled controller as well.
        EXPECT_EQ(ctrl.IsLevelAboveThreshold(), c.bAbove);
    }
}

// Path 0 0.1 dB hotter and path 2 0.1 dB quieter than nominal: path 0's
// estimate follows within seconds, path 2's slowly, in the right direction.
// The high-pass keeps a DC offset out of it.
TEST(CRngGainAdaptation, TracksTheGainRatiosOfAToneAbove100Hz)
{
    CRngGainAdaptation ad;
    ad.Enable(CRngGainController::PATH_0, true);
    ad.Enable(CRngGainController::PATH_2, true);
    // 0.1 dB stays inside the controllers' bounds, so both targets can be reached: about 16.1808
    // for path 0 (upper bound 16.267506) and 0.0618016 for path 2 (lower bound 0.061454475).
    const double ratio0 = 15.995581 * std::pow(10.0, 0.1 / 20.0);
    const double ratio2 = 0.06251727 * std::pow(10.0, -0.1 / 20.0);
    std::vector<float> p0(N), p1(N), p2(N);
    bool bAny = false;
    // 1500 blocks are 15 s of signal, enough for path 0 to settle but not for path 2.
    for (unsigned b = 0; b < 1500; ++b)
    {
        for (unsigned i = 0; i < N; ++i)
        {
            // The sample index runs on across blocks. Restarting it in each block would be
            // harmless only while a block holds whole periods of the tone, as it does at 1000 Hz.
            const double s = 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * (b * N + i) / 96000.0);
            p1[i] = static_cast<float>(s);
            p0[i] = static_cast<float>(s * ratio0 + 0.01);
            p2[i] = static_cast<float>(s * ratio2);
        }
        // The |= calls Run for every block; a short-circuiting || would stop feeding the
        // estimators after the first true.
        bAny |= ad.Run(p0.data(), p1.data(), p2.data());
    }
    EXPECT_TRUE(bAny);
    EXPECT_NEAR(ad.GetGain(CRngGainController::PATH_0), ratio0, 0.002);
    // Path 2 has to come down by more than 1e-4 of the roughly 7.2e-4 to its target, yet must not
    // have reached it: this checks direction and slowness, not the final value.
    EXPECT_LT(ad.GetGain(CRngGainController::PATH_2), 0.06251727f - 1e-4f);
    EXPECT_GT(ad.GetGain(CRngGainController::PATH_2), ratio2);
}

// Three detectors in vector lanes give the bits of three run one by one:
// outputs, sums and counts, over blocks of several lengths and with the
// detectors enabled in every combination.
TEST(CRngGainDetector, SideBySideGivesTheBitsOfThreeRunInTurn)
{
    // The fixed seed gives the same noise on every run, so a mismatch can be reproduced.
    std::mt19937 gen(7);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    // The pieces 1, 7, 472 and 480 add up to 960. The running count must land exactly on N, since
    // the code below clears a detector only when its count equals N. The odd lengths also leave
    // samples that do not fill a vector.
    constexpr unsigned kaLengths[] = {960, 1, 7, 472, 480, 960};  // whole blocks of 960
    for (unsigned u32Enabled = 0; u32Enabled < 8; ++u32Enabled)
    {
        SCOPED_TRACE(testing::Message() << "enabled mask " << u32Enabled);
        // Both sets live through all the lengths, so filter state carried from one piece to the
        // next is compared too.
        std::array<CRngGainDetector, 3> aLanes;
        std::array<CRngGainDetector, 3> aTurn;
        for (unsigned k = 0; k < 3; ++k)
        {
            aLanes[k].Enable((u32Enabled >> k) & 1u);
            aTurn[k].Enable((u32Enabled >> k) & 1u);
        }
        std::array<std::vector<float>, 3> aIn;
        for (unsigned n : kaLengths)
        {
            for (unsigned k = 0; k < 3; ++k)
            {
                aIn[k].resize(n);
                for (float& x : aIn[k])
                    x = noise(gen) * (k == 0 ? 16.0f : 1.0f) + 0.01f;
                // The reference: each detector takes its input alone, from the same buffer that
                // AddThree reads afterwards.
                aTurn[k].Add(aIn[k].data(), n);
                if (aTurn[k].GetCount() == N)
                    aTurn[k].Clear();
            }
            CRngGainDetector::AddThree(aLanes, {aIn[0].data(), aIn[1].data(), aIn[2].data()}, n);
            for (unsigned k = 0; k < 3; ++k)
            {
                if (aLanes[k].GetCount() == N)
                    aLanes[k].Clear();
                // Exact comparisons, with no tolerance: a different order of additions in the
                // lanes could already change the last bit of a sum.
                ASSERT_EQ(aLanes[k].GetCount(), aTurn[k].GetCount()) << "detector " << k;
                ASSERT_EQ(aLanes[k].GetMean(), aTurn[k].GetMean()) << "detector " << k << ", " << n << " samples";
                for (unsigned i = 0; i < n; ++i)
                    ASSERT_EQ(aLanes[k].GetOutput()[i], aTurn[k].GetOutput()[i]) << "detector " << k << " sample " << i;
            }
        }
    }
}

// The estimate climbs towards the true offset; a candidate beyond
// 0.005588069 path-1 units is refused, so a larger offset leaves it just
// inside the limit and marks it invalid.
TEST(CRngDCAdaptation, FollowsTheOffsetAndRefusesCandidatesBeyondTheLimit)
{
    struct SCase
    {
        double offset;  // path-1 units
        bool bValid;
    };
    const SCase kaCases[] = {{0.003, true}, {-0.003, true}, {0.01, false}, {-0.01, false}};
    const float g0 = 15.995581f, g2 = 0.06251727f;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        CRngDCAdaptation dc;
        // Path 1 is silent, so the whole offset is a difference between the paths. Each path
        // carries it multiplied by its gain: 0.003 becomes about 0.048 on path 0 and 0.00019 on
        // path 2.
        std::vector<float> p0(N, static_cast<float>(c.offset * g0));
        std::vector<float> p1(N, 0.0f);
        std::vector<float> p2(N, static_cast<float>(c.offset * g2));
        float prev0 = 0.0f;
        for (unsigned b = 0; b < 3000; ++b)
        {
            dc.Run(p0.data(), p1.data(), p2.data(), g0, g2);
            const float e0 = dc.GetEstimate(CRngGainController::PATH_0);
            // Checked after every block, since the limit must hold on the way and not just at the
            // end. With a constant input the magnitude may stand still but never fall back.
            ASSERT_LE(std::fabs(e0), 0.005588069f);
            ASSERT_GE(std::fabs(e0), std::fabs(prev0));
            prev0 = e0;
        }
        for (CRngGainController::EControllerType e : {CRngGainController::PATH_0, CRngGainController::PATH_2})
        {
            const float est = dc.GetEstimate(e);
            EXPECT_EQ(dc.IsValid(e), c.bValid);
            if (c.bValid)
                EXPECT_NEAR(est, c.offset, 0.0003);
            else
                EXPECT_NEAR(std::fabs(est), 0.005588069, 0.00002);
            // Estimates are in path-1 units and GetActDiffDC is in volts: 0.003 corresponds to
            // about 0.0537 V, and the limit of 0.005588069 to about 0.1 V.
            EXPECT_NEAR(dc.GetActDiffDC(e), est * 17.89526855354599, 1e-6);
        }
    }
}

TEST(CRngDCAdaptation, DisabledPathsAndOtherTypes)
{
    zeltest::CLogCapture log;
    CRngDCAdaptation dc;
    // Paths adapt without being enabled first, so only the one that must stand still is switched
    // here.
    dc.Enable(CRngGainController::PATH_2, false);
    std::vector<float> p(N, 0.01f), z(N, 0.0f);
    for (int b = 0; b < 10; ++b)
        dc.Run(p.data(), z.data(), p.data(), 15.995581f, 0.06251727f);
    EXPECT_NE(dc.GetEstimate(CRngGainController::PATH_0), 0.0f);
    EXPECT_EQ(dc.GetEstimate(CRngGainController::PATH_2), 0.0f);
    // Type 1 has no estimate of its own: the call logs one assertion and falls back to path 0's
    // value.
    EXPECT_EQ(dc.GetActDiffDC(1), dc.GetActDiffDC(CRngGainController::PATH_0));
    EXPECT_EQ(log.count("Assertion Failed Expression : 0"), 1u);
}

TEST(CRngGainAndDCCorrection, ScalesToVoltsAndTakesEstimatesExceptOnPath1)
{
    struct SCase
    {
        unsigned path;
        float ratio, dc;
        double factor, dcOut;
    };
    // The ratio is the path's gain over path 1's, so it divides the full scale. The offset is
    // subtracted after scaling, in volts: in the first case 0.25 * 17.89526855 / 16 - 0.01 is
    // about 0.2696. In the last case the offset of 0.5 is dropped along with the zero ratio, and
    // the nominal factor stays.
    const SCase kaCases[] = {
        {0, 16.0f, 0.01f, 17.89526855354599 / 16.0, 0.01},
        {1, 16.0f, 0.01f, 17.89527, 0.0},
        {2, 0.0625f, -0.02f, 17.89526855354599 * 16.0, -0.02},
        {0, 0.0f, 0.5f, 17.89526855354599 * 0.06251727, 0.0},  // a zero ratio is refused
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "path " << c.path << " ratio " << c.ratio);
        CRngGainAndDCCorrection corr(c.path);
        corr.SetTakenDiffGainAndDC(c.ratio, c.dc);
        std::vector<float> v(N, 0.25f);
        corr.DoCorrection(v.data());
        EXPECT_NEAR(v[0], 0.25 * c.factor - c.dcOut, 1e-5);
        EXPECT_NEAR(corr.GetTotalFactor(), c.factor, 1e-5 * c.factor);
    }
}

TEST(CDelayLine, GivesTheBlockJustWrittenAndTheOneBefore)
{
    zeltest::CLogCapture log;
    CDelayLine d(N);
    float* pCur = nullptr;
    float* pDel = nullptr;
    std::fill_n(d.GetNextWriteBuffer(), N, 1.0f);
    ASSERT_TRUE(d.GetNextReadBuffer(&pCur, &pDel, N));
    EXPECT_EQ(pCur[0], 1.0f);
    EXPECT_EQ(pDel[N - 1], 0.0f);  // starts zeroed
    EXPECT_FALSE(d.GetNextReadBuffer(&pCur, &pDel, N));  // already read
    // Each value is one more than the block before it, so v - 1 identifies the delayed block.
    // Reading in halves shows that one written block can be fetched in equal pieces and is used up
    // after the last.
    for (float v : {2.0f, 3.0f})
    {
        std::fill_n(d.GetNextWriteBuffer(), N, v);
        ASSERT_TRUE(d.GetNextReadBuffer(&pCur, &pDel, N / 2));
        EXPECT_EQ(pCur[0], v);
        EXPECT_EQ(pDel[0], v - 1.0f);
        ASSERT_TRUE(d.GetNextReadBuffer(&pCur, &pDel, N / 2));  // the second half
        EXPECT_EQ(pCur[N / 2 - 1], v);
        EXPECT_EQ(pDel[N / 2 - 1], v - 1.0f);
        EXPECT_FALSE(d.GetNextReadBuffer(&pCur, &pDel, N / 2));
    }
    // A new block is needed, or the reads would fail for lack of data before the size mattered. N
    // + 1 is stopped at the first check and never reaches the second; 7 passes the first but
    // leaves a remainder of 1 in 960.
    std::fill_n(d.GetNextWriteBuffer(), N, 4.0f);
    EXPECT_FALSE(d.GetNextReadBuffer(&pCur, &pDel, N + 1));
    EXPECT_EQ(log.count("m_DelayLineSize>=ReadSize"), 1u);
    EXPECT_FALSE(d.GetNextReadBuffer(&pCur, &pDel, 7));
    EXPECT_EQ(log.count("m_DelayLineSize%ReadSize == 0"), 1u);
}

TEST(CRngTransitionSmoothing, CurveIsARaisedCosineOverOneBlock)
{
    zeltest::CLogCapture log;
    CRngTransitionSmoothing s;
    const float* c = s.GetCurve();
    EXPECT_EQ(c[0], 1.0f);
    EXPECT_FLOAT_EQ(c[240], 0.85355339f);
    EXPECT_NEAR(c[480], 0.5f, 1e-7);
    // The last point is (1 + cos(pi * 959 / 960)) / 2, about 2.7e-6: the curve ends just short of
    // 0.
    EXPECT_NEAR(c[N - 1], 0.0f, 3e-6);
    EXPECT_EQ(log.count("gNSamples()==MAX_NSAMPLES"), 0u);
    // Another length than 960 logs an assertion, but the curve is still built for it, so its
    // midpoint moves to 240.
    s.GenerateExpTransition(480);
    EXPECT_EQ(log.count("gNSamples()==MAX_NSAMPLES"), 1u);
    EXPECT_NEAR(s.GetCurve()[240], 0.5f, 1e-7);

    // No smoothing on the first block, nor without a change of path.
    CRngTransitionSmoothing t;
    std::vector<float> v(N, 5.0f);
    // One last sample for each path, in path order. They have no effect until the path passed to
    // DoTransition differs from the one in the call before.
    t.SetLastSamples(0.0f, 1.0f, 2.0f);
    t.DoTransition(1, v.data());
    EXPECT_EQ(v[0], 5.0f);
    t.DoTransition(1, v.data());
    EXPECT_EQ(v[0], 5.0f);
    t.SetLastSamples(0.0f, 1.0f, 3.0f);
    t.DoTransition(2, v.data());
    EXPECT_FLOAT_EQ(v[0], 3.0f);  // 5 - (3 - 1)
    // The step is the new path's last sample minus the old path's, 3 - 1 = 2. The curve starts at
    // 1, so the first sample is lowered by all of it.
    EXPECT_FLOAT_EQ(t.GetLastStep(), 2.0f);
}
}  // namespace ranging_adaptation_test
