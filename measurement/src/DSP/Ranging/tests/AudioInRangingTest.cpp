// The ranging as the signal-processing loop sees it: converter words into the
// channel buffers, one Run() per block, volts and a range attribute out.
//
// Each path carries a signal that tells it apart after correction, so the
// output shows which path it came from.

#include "DSP/Ranging/AudioInRanging.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace audio_in_ranging_test
{

using namespace Qor_Engine;

namespace
{
constexpr unsigned N = 960;
// Nominal gain corrections of paths 0 and 2 and path 1's full scale.
constexpr double GAIN_CORR_0 = 0.06251727;
constexpr double GAIN_CORR_2 = 15.995581;
constexpr double FULL_SCALE = 17.89526855354599;

int32_t toWord(double x, bool bClip)
{
    double w = std::round(x * 2147483648.0);
    w = std::min(std::max(w, -2147483648.0), 2147483647.0);
    int32_t i = static_cast<int32_t>(w) & ~int32_t{0xFF};
    return bClip ? (i | 0x8) : i;
}

// Raw converter value of each path for a given voltage at the input.
double raw0(double volts) { return volts / (GAIN_CORR_0 * FULL_SCALE); }
double raw1(double volts) { return volts / FULL_SCALE; }
double raw2(double volts) { return volts / (GAIN_CORR_2 * FULL_SCALE); }

class CRangingFixture : public testing::Test
{
protected:
    CUnderAndOverload m_Limits;  // never overloaded until a test sets a limit
    CAudioInRanging m_Rng{m_Limits};
    CMeasAttr::SData m_Attr{};

    // One block of constant raw values; returns the output block.
    std::vector<float> feed(const double (&raw)[3], const bool (&clip)[3])
    {
        for (unsigned k = 0; k < 3; ++k)
        {
            int32_t* p = m_Rng.GetChannelBuffer(k);
            for (unsigned i = 0; i < N; ++i)
                p[i] = toWord(raw[k], clip[k] && i == N / 2);
        }
        const float* pOut = m_Rng.Run(&m_Attr);
        return std::vector<float>(pOut, pOut + N);
    }

    // Path 0 reads 1 V, path 1 2 V, path 2 3 V.
    std::vector<float> feedMarked(bool bClip0, bool bClip1, bool bClip2)
    {
        return feed({raw0(1.0), raw1(2.0), raw2(3.0)}, {bClip0, bClip1, bClip2});
    }

    static int pathOf(const std::vector<float>& out)
    {
        const float last = out[N - 1];
        for (int k = 0; k < 3; ++k)
            if (std::fabs(last - static_cast<float>(k + 1)) < 0.05f)
                return k;
        return -1;
    }
};
}  // namespace

TEST_F(CRangingFixture, OneClippedBlockOnPath0SwitchesToPath1FromTheBlockBeforeToTwoAfter)
{
    // Call t returns input block t - 1; input block 5 clips on path 0.
    const int kaWant[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    feedMarked(false, false, false);  // returns the delay line's initial silence
    for (int t = 1; t < 12; ++t)
    {
        const std::vector<float> out = feedMarked(t == 5, false, false);
        EXPECT_EQ(pathOf(out), kaWant[t]) << "call " << t;
        EXPECT_EQ(m_Rng.GetSelectedPath(), static_cast<unsigned>(kaWant[t])) << "call " << t;
        EXPECT_EQ(m_Attr.RangeViolation, 0) << "call " << t;
    }
}

TEST_F(CRangingFixture, Path1ClippingWhilePath0IsHeldSwitchesToPath2)
{
    const int kaWant[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1};
    feedMarked(false, false, false);
    for (int t = 1; t < 12; ++t)
    {
        const std::vector<float> out = feedMarked(t >= 3, t == 7, false);
        EXPECT_EQ(pathOf(out), kaWant[t]) << "call " << t;
    }
}

TEST_F(CRangingFixture, RangeViolationForOverloadAndWheneverPath2IsHeld)
{
    SSensorRangeModel model;
    model.f32Overload = 100.0f;  // volts: far above the 3 V signal
    m_Limits.UpdateLimits(model, CMicSensitivity(0.05));
    // Path 2 clips at input block 4: held for blocks 4 .. 7 whatever the
    // samples; the attribute follows the newest block, not the delayed one.
    for (int t = 0; t < 10; ++t)
    {
        feedMarked(t >= 4, t >= 4, t == 4);
        const bool bHeld2 = t >= 4 && t <= 7;
        EXPECT_EQ(m_Attr.RangeViolation, bHeld2 ? 2 : 0) << "call " << t;
        EXPECT_EQ(m_Attr.LimitViolation, 0);
        EXPECT_EQ(m_Attr.State, 1);
        EXPECT_EQ(m_Attr.UnitScale, 4);
        EXPECT_FALSE(m_Rng.IsOverloaded());
    }

    // Back on path 0 (1 V), an output sample above the limit is an overload.
    for (int t = 0; t < 6; ++t)
        feedMarked(false, false, false);
    ASSERT_EQ(m_Rng.GetSelectedPath(), 0u);
    model.f32Overload = 0.9f;
    m_Limits.UpdateLimits(model, CMicSensitivity(0.05));
    feedMarked(false, false, false);
    EXPECT_EQ(m_Attr.RangeViolation, 2);
    EXPECT_TRUE(m_Rng.IsOverloaded());
    model.f32Overload = 1.1f;
    m_Limits.UpdateLimits(model, CMicSensitivity(0.05));
    feedMarked(false, false, false);
    EXPECT_EQ(m_Attr.RangeViolation, 0);
}

TEST_F(CRangingFixture, EachPathIsScaledToVoltsAtTheInput)
{
    struct SCase
    {
        bool bClip0, bClip1;
        double raw;
        double volts;
    };
    // Path 1's full scale is 17.89527 V; the others carry their nominal gain
    // corrections on top.
    const SCase kaCases[] = {
        {false, false, 0.5, 0.5 * GAIN_CORR_0 * FULL_SCALE},
        {true, false, 0.5, 0.5 * 17.89527},
        {true, false, 1.0 - 256.0 / 2147483648.0, (1.0 - 256.0 / 2147483648.0) * 17.89527},
        {true, true, 0.5, 0.5 * GAIN_CORR_2 * FULL_SCALE},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw << (c.bClip0 ? " path 0 clipped" : "")
                                        << (c.bClip1 ? " path 1 clipped" : ""));
        CUnderAndOverload limits;
        CAudioInRanging rng(limits);
        std::vector<float> out;
        for (int t = 0; t < 3; ++t)
        {
            for (unsigned k = 0; k < 3; ++k)
            {
                int32_t* p = rng.GetChannelBuffer(k);
                const bool bClip = (k == 0 && c.bClip0) || (k == 1 && c.bClip1);
                for (unsigned i = 0; i < N; ++i)
                    p[i] = toWord(c.raw, bClip && i == 0);
            }
            const float* pOut = rng.Run(nullptr);
            out.assign(pOut, pOut + N);
        }
        for (unsigned i = 0; i < N; ++i)
            ASSERT_NEAR(out[i], c.volts, 1e-6 * std::fabs(c.volts)) << "sample " << i;
    }
}

// At a change of path the output continues from the last output sample with
// the new path's own sample-to-sample change; the offset between the paths
// then fades out with a raised cosine over the block.
TEST_F(CRangingFixture, TransitionStartsWhereTheOldPathEndedAndHalvesAtSample480)
{
    const double f = 37.0;  // a slow sine whose slope shows at the block edge
    const double A = 0.005;
    const double OFFSET0 = 0.5;  // path 0 reads 0.5 V more than path 1
    auto volts = [&](long i) { return A * std::sin(2.0 * std::numbers::pi * f * static_cast<double>(i) / 96000.0); };
    std::vector<float> prev, out;
    for (int t = 0; t < 8; ++t)
    {
        for (unsigned i = 0; i < N; ++i)
        {
            const long s = static_cast<long>(t) * N + i;
            m_Rng.GetChannelBuffer(0)[i] = toWord(raw0(volts(s) + OFFSET0), t == 6 && i == 0);
            m_Rng.GetChannelBuffer(1)[i] = toWord(raw1(volts(s)), false);
            m_Rng.GetChannelBuffer(2)[i] = toWord(raw2(volts(s)), false);
        }
        prev = out;
        const float* p = m_Rng.Run(nullptr);
        out.assign(p, p + N);
        if (m_Rng.GetSelectedPath() == 1)
            break;
    }
    ASSERT_EQ(m_Rng.GetSelectedPath(), 1u);
    ASSERT_EQ(prev.size(), N);
    // The output block is input block 5: its path-1 samples are volts(5N + i).
    const long first = 5L * N;
    const double naturalChange = volts(first) - volts(first - 1);
    EXPECT_NEAR(out[0], prev[N - 1] + naturalChange, 5e-6);  // 24-bit steps of path 1
    auto offset = [&](unsigned i) { return out[i] - volts(first + i); };
    EXPECT_NEAR(offset(0), OFFSET0, 1e-3);
    EXPECT_NEAR(offset(480), offset(0) / 2.0, 1e-4);
    EXPECT_NEAR(offset(N - 1), 0.0, 1e-5);
    for (unsigned i = 1; i < N; ++i)
        ASSERT_LE(offset(i), offset(i - 1) + 5e-6) << "sample " << i;
}

TEST(CAudioInChannel, ConvertsWordsAndFlagsTheClipMark)
{
    struct SCase
    {
        int32_t word;
        float value;
        bool bClip;
    };
    const SCase kaCases[] = {
        {0x40000000, 0.5f, false},
        {0x400000F7, 0.5f, false},  // flags in the low byte, bit 3 clear
        {0x400000FF, 0.5f, true},
        {static_cast<int32_t>(0x80000000u), -1.0f, false},
        {0x7FFFFF00, 0.99999988f, false},
        {0x00000100, 1.0f / 8388608.0f, false},
        {0x00000008, 0.0f, true},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        CAudioInChannel ch(1);
        std::fill_n(ch.GetWordBuffer(), N, 0);
        ch.GetWordBuffer()[N - 1] = c.word;
        ch.ScanAndConvert();
        EXPECT_FLOAT_EQ(ch.GetSamples()[N - 1], c.value);
        EXPECT_EQ(ch.IsClipped(), c.bClip);
        // The next block without a mark clears the flag.
        std::fill_n(ch.GetWordBuffer(), N, 0x100);
        ch.ScanAndConvert();
        EXPECT_FALSE(ch.IsClipped());
    }
}

TEST(CTransitionDetect, HoldsForThirtyMillisecondsAfterTheLastClippedBlock)
{
    struct SCase
    {
        const char* clip;  // one character per block
        const char* held;
    };
    const SCase kaCases[] = {
        {"..x.......", "..xxxx...."},
        {"..xxx.....", "..xxxxxx.."},
        {"..x.x.....", "..xxxxxx.."},  // a new clip inside the hold restarts it
        {"x.x.x.x...", "xxxxxxxxxx"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.clip);
        CTransitionDetect d;
        std::string held;
        for (const char* p = c.clip; *p; ++p)
            held += d.Update(*p == 'x') ? 'x' : '.';
        EXPECT_EQ(held, c.held);
    }
}

TEST(CAudioInRanging, ChannelBufferOutsideTheDeviceIsRefused)
{
    zeltest::CLogCapture log;
    CUnderAndOverload limits;
    CAudioInRanging rng(limits);
    EXPECT_NE(rng.GetChannelBuffer(3), nullptr);
    EXPECT_EQ(rng.GetChannelBuffer(4), nullptr);
    EXPECT_EQ(log.count("u32Channel < CHANNELS"), 1u);
}
}  // namespace audio_in_ranging_test
