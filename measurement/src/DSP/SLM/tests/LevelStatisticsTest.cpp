// Level statistics: classes, percentiles and their settings.

#include "DSP/SLM/LevelStatistics.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace level_statistics_test
{
namespace
{
using namespace Qor_Engine;

bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}

float energyOf(double dLevelDb)
{
    return static_cast<float>(std::pow(10.0, dLevelDb / 10.0));
}

constexpr float DEFAULT_PERCENTILES[CLevelStatistics::N_PERCENTILES] = {1, 5, 10, 50, 90, 95, 99};

class CLevelStatisticsTest : public testing::Test
{
protected:
    ~CLevelStatisticsTest() override
    {
        for (unsigned i = 0; i < CLevelStatistics::N_PERCENTILES; ++i)
            CLevelStatistics::setPerzentile(i, DEFAULT_PERCENTILES[i]);
    }
};

TEST_F(CLevelStatisticsTest, TheTwoClassLayouts)
{
    struct SCase
    {
        float f32Range;
        float f32Width;
        uint32_t u32Bands;
        unsigned u32Classes;
        float f32Lowest;
    };
    const SCase aCases[] = {
        {CLevelStatistics::WIDEBAND_RANGE_DB, CLevelStatistics::WIDEBAND_CLASS_DB, 1, 1612, -115.0f},
        {CLevelStatistics::SPECTRUM_RANGE_DB, CLevelStatistics::SPECTRUM_CLASS_DB, 132, 194, -146.7f},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Classes);
        CLevelStatistics stats(c.f32Range, c.f32Width, c.u32Bands);
        EXPECT_EQ(stats.getClassCount(), c.u32Classes);
        EXPECT_FLOAT_EQ(stats.getLowestLevel(), c.f32Lowest);
        EXPECT_EQ(stats.BackEraseGetNWords(), c.u32Bands * (c.u32Classes + 7));
        // Threshold k lies k class widths above the lowest level.
        for (unsigned k : {0u, 1u, 100u, c.u32Classes - 1})
            EXPECT_NEAR(10.0 * std::log10(stats.getThreshold(k)), c.f32Lowest + k * c.f32Width, 1e-4) << k;
    }
    CLevelStatistics wideband(161.0f, 0.1f, 1);
    EXPECT_FLOAT_EQ(wideband.getThreshold(1150), 1.0f);  // 0 dB
}

TEST_F(CLevelStatisticsTest, ClassOfASample)
{
    CLevelStatistics stats(161.0f, 0.1f, 1);
    const unsigned C = stats.getClassCount();
    struct SCase
    {
        const char* pszName;
        float f32Value;
        unsigned u32Class;
    };
    const SCase aCases[] = {
        {"exactly the lowest level", stats.getThreshold(0), 1},
        {"0.05 dB below it", energyOf(-115.05), 0},
        {"zero energy", 0.0f, 1},
        {"0 dB", 1.0f, 1151},
        {"halfway in a class", energyOf(-20.05), 950},
        {"top of the range", energyOf(45.95), C - 2},
        {"far above the range", 1e30f, C - 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        stats.reset();
        stats.addSample(&c.f32Value);
        for (unsigned k = 0; k < C; ++k)
            ASSERT_EQ(stats.getHistogram(0, k), k == c.u32Class ? 1u : 0u) << "class " << k;
    }
}

TEST_F(CLevelStatisticsTest, EverySampleInOneClass)
{
    CLevelStatistics stats(161.0f, 0.1f, 1);
    const unsigned C = stats.getClassCount();
    struct SCase
    {
        const char* pszName;
        float f32Value;
        int i32Class;  // -1: every percentile undefined
    };
    const SCase aCases[] = {
        {"class 1", energyOf(-114.95), 1},
        {"mid range", energyOf(60.0 - 115.0 + 0.05 - 0.1), 600},
        {"last class within the range", energyOf(45.95), static_cast<int>(C) - 2},
        {"below the range", energyOf(-130.0), -1},
        {"above the range", energyOf(50.0), -1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        stats.reset();
        for (unsigned n = 0; n < 37; ++n)
            stats.addSample(&c.f32Value);
        for (unsigned i = 0; i < CLevelStatistics::N_PERCENTILES; ++i)
        {
            const float r = stats.getResult(i)[0];
            if (c.i32Class < 0)
                EXPECT_TRUE(isUndef(r)) << i;
            else  // the lower edge of the class
                EXPECT_EQ(r, stats.getThreshold(static_cast<unsigned>(c.i32Class) - 1)) << i;
        }
    }
}

// The level exceeded p % of the time, from a naive reference: sort the
// levels from the top; the floor(p N / 100)-th one (counted from 0) is the
// quantile, reported as the lower edge of its class.
float referencePercentile(std::vector<double> levels, double dLowest, double dWidth, unsigned C, float p)
{
    std::sort(levels.begin(), levels.end(), std::greater<>());
    const std::size_t k = static_cast<std::size_t>(std::floor(p / 100.0 * static_cast<double>(levels.size())));
    const double L = levels[k];
    const long cls = static_cast<long>(std::floor((L - dLowest) / dWidth + 1.0));
    if (cls < 1 || cls > static_cast<long>(C) - 2)
        return CUndefFloat::VALUE;
    return energyOf(dLowest + static_cast<double>(cls - 1) * dWidth);
}

TEST_F(CLevelStatisticsTest, PercentilesOfAMixedDistributionAndAChangedSetting)
{
    CLevelStatistics stats(161.0f, 0.1f, 1);
    std::mt19937 rng(7);
    std::normal_distribution<double> dist(55.0 - 115.0 + 60.0, 12.0);  // around 0 dB
    std::vector<double> levels;
    for (unsigned n = 0; n < 3000; ++n)
    {
        // Mid-class levels, so the reference and the statistics cannot
        // disagree over an edge.
        const double L = std::round((dist(rng) + 115.0) * 10.0) / 10.0 - 115.0 + 0.05;
        levels.push_back(L);
        const float v = energyOf(L);
        stats.addSample(&v);
    }
    auto expectPercentiles = [&](const char* pszWhen) {
        SCOPED_TRACE(pszWhen);
        for (unsigned i = 0; i < CLevelStatistics::N_PERCENTILES; ++i)
        {
            const float p = CLevelStatistics::m_pPerzUI[i];
            // Neighbouring edges lie 0.1 dB (2.3 %) apart.
            const float f32Expected = referencePercentile(levels, -115.0, 0.1, 1612, p);
            EXPECT_NEAR(stats.getResult(i)[0], f32Expected, f32Expected * 1e-5f)
                << "settings index " << i << ", " << p << " %";
        }
    };
    expectPercentiles("default settings");

    // The first setting becomes the largest: the seven are sorted anew and
    // formed again from the histogram at the next read.
    CLevelStatistics::setPerzentile(0, 99.9f);
    EXPECT_EQ(CLevelStatistics::m_pPerzSorted[6], 99.9f);
    EXPECT_EQ(CLevelStatistics::m_ConvertUI2SortedIdx[0], 6u);
    EXPECT_EQ(CLevelStatistics::m_ConvertSorted2UIIdx[0], 1u);
    expectPercentiles("first setting 99.9 %");
    CLevelStatistics::setPerzentile(3, 0.1f);
    CLevelStatistics::setPerzentile(5, 0.1f);  // a tie keeps the settings order
    EXPECT_EQ(CLevelStatistics::m_ConvertUI2SortedIdx[3], 0u);
    EXPECT_EQ(CLevelStatistics::m_ConvertUI2SortedIdx[5], 1u);
    expectPercentiles("two settings 0.1 %");
}

TEST_F(CLevelStatisticsTest, SpectralBandsCountTheirOwnValues)
{
    CLevelStatistics wideband(161.0f, 0.1f, 1);
    CLevelStatistics spectrum(192.7f, 1.0f, 132);
    std::vector<float> values(132);
    for (unsigned n = 0; n < 10; ++n)
    {
        for (unsigned b = 0; b < 132; ++b)
            values[b] = energyOf(-140.0 + b + 0.5);  // band b in class b + 8
        spectrum.addSample(values.data());
    }
    for (unsigned i = 0; i < CLevelStatistics::N_PERCENTILES; ++i)
    {
        const float* r = spectrum.getResult(i);
        for (unsigned b = 0; b < 132; ++b)
            ASSERT_EQ(r[b], spectrum.getThreshold(b + 7)) << "band " << b;
    }
    EXPECT_TRUE(isUndef(wideband.getResult(0)[0]));  // nothing counted

    // Only two such objects fit the shared settings.
    zeltest::CLogCapture log;
    CLevelStatistics third(10.0f, 1.0f, 1);
    EXPECT_EQ(log.count("m_nObjects <= MAXOBJECTS"), 1u);
}

TEST_F(CLevelStatisticsTest, SetResultsClearAndOutOfRangeSettings)
{
    CLevelStatistics stats(192.7f, 1.0f, 3);
    for (unsigned i = 0; i < CLevelStatistics::N_PERCENTILES; ++i)
        EXPECT_TRUE(isUndef(stats.getResult(i)[0])) << i;  // read before any sample
    const float loaded[3] = {1.0f, 2.0f, 3.0f};
    stats.setResult(4, loaded, true);
    EXPECT_EQ(std::vector<float>(stats.getResult(4), stats.getResult(4) + 3), (std::vector<float>{3.0f, 2.0f, 1.0f}));
    stats.ClearResult(4);
    EXPECT_TRUE(isUndef(stats.getResult(4)[1]));
    const float sample[3] = {energyOf(0.5), energyOf(0.5), energyOf(0.5)};
    stats.addSample(sample);  // the loaded rows give way to counted ones
    EXPECT_EQ(stats.getResult(4)[0], stats.getThreshold(147));  // 0.5 dB lies in class 148

    zeltest::CLogCapture log;
    CLevelStatistics::setPerzentile(2, 0.05f);
    EXPECT_EQ(log.count("(PerzVal>=0.1f)&&(PerzVal<=99.9f)"), 1u);
    EXPECT_EQ(CLevelStatistics::m_pPerzUI[2], 0.05f);  // stored all the same
}
}  // namespace

// An overloaded input (50 dB, above the 46 dB top) block after block: every
// block counts in the top class, the count says how many were above, and a
// single log line says so; a reset starts the count and the line again.
TEST_F(CLevelStatisticsTest, LevelsAboveTheRangeCountInTheTopClassWithOneLogLine)
{
    zeltest::CLogCapture log;
    CLevelStatistics stats(161.0f, 0.1f, 1);
    const unsigned C = stats.getClassCount();
    const float f32Overloaded = energyOf(50.0);
    for (int i = 0; i < 500; ++i)
        stats.addSample(&f32Overloaded);
    EXPECT_EQ(stats.getHistogram(0, C - 1), 500u);
    EXPECT_EQ(stats.GetAboveRangeCount(), 500u);
    EXPECT_EQ(log.count("sample <= ANALOG_RANGE_MAX_DBV"), 1u);

    stats.reset();
    EXPECT_EQ(stats.GetAboveRangeCount(), 0u);
    stats.addSample(&f32Overloaded);
    EXPECT_EQ(log.count("sample <= ANALOG_RANGE_MAX_DBV"), 2u);
}
}  // namespace level_statistics_test
