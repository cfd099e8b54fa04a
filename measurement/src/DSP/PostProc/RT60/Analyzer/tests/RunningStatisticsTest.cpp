/*
 * Checks the running statistics behind the decay analysis: the mean filter, the summing rings, the
 * level meter in dB with its slope, and the linear regression that yields the reverberation time.
 * Most expectations are small cases that can be worked out by hand. The ring sums are compared
 * with a plain sum over the same window, and the regression on noisy data with numpy.
 */
#include "DSP/PostProc/RT60/Analyzer/RunningStatistics.h"

#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace running_statistics_test
{
namespace
{
using namespace Qor_Engine;

constexpr float kFloor = CRuntimeRMSdB::DEFAULT_FLOOR;  // 2^-48
// About -144.5 dB, the lowest level the meter reports in these tests.
const float kFloorDb = 10.0f * std::log10(kFloor);

// The sum is divided by the full window length from the start, so the first 4.0 gives 4 / 4 = 1.
// The final 8.0 replaces the oldest 4.0: (4 + 4 + 4 + 8) / 4 = 5.
TEST(RunningMeanFilter, CountsTheMissingInputsAsZeroUntilTheWindowHasFilled)
{
    CRunningMeanFilter filter(4);
    std::vector<float> means;
    for (float x : {4.0f, 4.0f, 4.0f, 4.0f, 8.0f})
        means.push_back(filter.Filter(x));
    EXPECT_EQ(means, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
}

// The running sums against a naive sum of the same window, after many wraps.
TEST(SummingRingBuffers, SumsFollowTheWindowAcrossWraps)
{
    // The inputs are whole numbers from -50 to 50, whose sums and squares are exact in double. A
    // remainder from adding new and subtracting old entries would therefore show. 1000 inputs wrap
    // the ring of 7 more than 140 times.
    CSquareSummingRingBuffer<float> ring(7);
    std::vector<float> inputs;
    for (int i = 0; i < 1000; ++i)
    {
        const float x = static_cast<float>((i * 37) % 101) - 50.0f;
        inputs.push_back(x);
        ring.Push(x);
    }
    double f64Sum = 0.0, f64Squares = 0.0;
    for (std::size_t i = inputs.size() - 7; i < inputs.size(); ++i)
        f64Sum += inputs[i], f64Squares += static_cast<double>(inputs[i]) * inputs[i];
    EXPECT_DOUBLE_EQ(ring.GetSum(), f64Sum);
    EXPECT_DOUBLE_EQ(ring.GetSumOfSquares(), f64Squares);

    ring.Fill(2.0f);
    EXPECT_DOUBLE_EQ(ring.GetSum(), 14.0);
    EXPECT_DOUBLE_EQ(ring.GetSumOfSquares(), 28.0);
    ring.Clear();
    EXPECT_DOUBLE_EQ(ring.GetSum(), 0.0);
    EXPECT_DOUBLE_EQ(ring.GetSumOfSquares(), 0.0);
}

TEST(RuntimeRMSdB, LevelOfTheWindowMean)
{
    // The inputs are mean squares, not samples, hence 10 x log10 without squaring. One 1.0 among
    // nine floor entries has a mean of about 0.1, which is -10 dB.
    CRuntimeRMSdB rms(10, kFloor);
    // The nine other entries still hold the floor the rings started with.
    EXPECT_NEAR(rms.Filter(1.0f), 10.0 * std::log10((1.0 + 9.0 * std::ldexp(1.0, -48)) / 10.0), 1e-5);
    float f32Level = 0.0f;
    for (int i = 0; i < 9; ++i)
        f32Level = rms.Filter(1.0f);
    EXPECT_NEAR(f32Level, 0.0f, 1e-5f);
    // A mean square of 0.01 over the whole window is -20 dB.
    for (int i = 0; i < 10; ++i)
        f32Level = rms.Filter(0.01f);
    EXPECT_NEAR(f32Level, -20.0f, 1e-4f);
}

// A zero is treated differently in the two rings: the dB ring needs a finite number and gets the
// floor's level, while the linear ring takes the zero as it is.
TEST(RuntimeRMSdB, ZeroInputEntersTheFloorLevelButNoEnergy)
{
    CRuntimeRMSdB rms(10, kFloor);
    for (int i = 0; i < 10; ++i)
        rms.Filter(1.0f);
    rms.Filter(0.0f);
    // The newest entry of the dB ring is the floor's level.
    const CSummingRingBuffer<float>& db = rms.GetDbRing();
    // The index points at the slot to be written next, so the newest entry is one behind it;
    // adding 9 modulo 10 steps back without going negative.
    EXPECT_FLOAT_EQ(db.GetBuffer()[(db.GetIndex() + 9) % 10], kFloorDb);
    // Nine inputs of 1.0 and a zero: the linear mean is 0.9, not 0.9 + floor/10.
    EXPECT_NEAR(rms.Filter(1.0f), 10.0f * std::log10(0.9f), 1e-5f);
    // A window of zeros has no energy at all: the floor level, not minus infinity.
    float f32Level = 0.0f;
    for (int i = 0; i < 10; ++i)
        f32Level = rms.Filter(0.0f);
    EXPECT_FLOAT_EQ(f32Level, kFloorDb);
    // Fed the floor itself, as the analyser's bands feed silence, it stays there.
    CRuntimeRMSdB silent(10, kFloor);
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(silent.Filter(kFloor), kFloorDb);
}

// The slope is in dB per input, not per second: levels falling by 1 dB from one input to the next
// give -1. It returns to 0 only when ten equal levels have pushed the old ones out.
TEST(RuntimeRMSdB, SlopeIsTheLeastSquaresSlopeOfTheDbRing)
{
    CRuntimeRMSdB rms(10, kFloor);
    // Levels 0, -1, ..., -9 dB, oldest first.
    for (int i = 0; i < 10; ++i)
        rms.Filter(std::pow(10.0f, -static_cast<float>(i) / 10.0f));
    EXPECT_NEAR(rms.GetSlope(), -1.0f, 1e-5f);
    // Ten more inputs of one level: no slope.
    for (int i = 0; i < 10; ++i)
        rms.Filter(0.5f);
    EXPECT_NEAR(rms.GetSlope(), 0.0f, 1e-5f);
}

TEST(RuntimeRMSdB, SetTapsRestartsWithTheMeanOfTheOldWindow)
{
    CRuntimeRMSdB rms(10, kFloor);
    for (int i = 0; i < 10; ++i)
        rms.Filter(i < 5 ? 1.0f : 3.0f);  // mean 2
    // The new window starts filled with the old mean of 2, so another 2.0 leaves the level at 3 dB
    // and the slope at 0. Starting from the floor instead, the mean would be 2 / 4 = 0.5, or -3
    // dB.
    rms.SetTaps(4);
    EXPECT_EQ(rms.GetTaps(), 4);
    EXPECT_NEAR(rms.Filter(2.0f), 10.0f * std::log10(2.0f), 1e-5f);
    EXPECT_NEAR(rms.GetSlope(), 0.0f, 1e-5f);
    // A copy goes on by itself.
    CRuntimeRMSdB copy(rms);
    // If the copy shared its rings with the original, this 100 would raise the copy's mean to (100
    // + 2 + 2 + 2) / 4 = 26.5.
    rms.Filter(100.0f);
    EXPECT_NEAR(copy.Filter(2.0f), 10.0f * std::log10(2.0f), 1e-5f);
}

struct SRegressionCase
{
    const char* pszName;
    std::vector<float> samples;
    // 0 means a line was fitted, -1 a single sample, -2 no samples, and -3 samples that are all
    // equal.
    int iResult;
    float f32Slope;  // the value Slope() reports
    float f32RT60;
    float f32Correlation;
};

TEST(RuntimeLinearRegression, ResultsByCase)
{
    // With 0.01 s between samples, a step of -0.6 dB is -60 dB/s, and RT60 = -60 / slope = 1 s. A
    // rising line has a slope but no decay time, so RT60 reports -NO_VALUE there, as it does when
    // there is no fit.
    constexpr float NO = CRuntimeLinearRegression::NO_VALUE;
    const SRegressionCase aCases[] = {
        {"falling line", {0.0f, -0.6f, -1.2f}, 0, -60.0f, 1.0f, 1.0f},
        {"two samples", {0.0f, -0.5f}, 0, -50.0f, 1.2f, 1.0f},
        {"one sample", {-3.0f}, -1, NO, -NO, 0.0f},
        {"no samples", {}, -2, NO, -NO, 0.0f},
        {"constant", {42.5f, 42.5f, 42.5f, 42.5f, 42.5f}, -3, NO, -NO, 0.0f},
        {"two equal", {7.0f, 7.0f}, -3, NO, -NO, 0.0f},
        {"rising line", {0.0f, 1.0f, 2.0f, 3.0f}, 0, 100.0f, -NO, 1.0f},
    };
    for (const SRegressionCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CRuntimeLinearRegression regression(0.01f);
        for (float y : c.samples)
            regression.AddSample(y);
        // The correlation starts at -1 so that the expected 0 in the failing cases proves that it
        // is written there too.
        float f32Slope = 0.0f, f32Intercept = 0.0f, f32Correlation = -1.0f;
        EXPECT_EQ(regression.ComputeLinearRegression(f32Slope, f32Intercept, f32Correlation), c.iResult);
        EXPECT_NEAR(regression.Slope(), c.f32Slope, std::fabs(c.f32Slope) * 1e-5f);
        EXPECT_NEAR(regression.RT60(), c.f32RT60, std::fabs(c.f32RT60) * 1e-5f);
        EXPECT_NEAR(regression.CorrelationIndex(), c.f32Correlation, 1e-6f);
        EXPECT_NEAR(f32Correlation, c.f32Correlation, 1e-6f);
        if (c.iResult == 0)
        {
            // Time starts at 0 with the first sample, and the fitted cases are exact lines, so the
            // intercept is that sample.
            EXPECT_NEAR(f32Intercept, c.samples[0], 1e-5f);
        }
    }
}

// -2 shows that the samples are gone. The RT60 of 1 s afterwards is only right if the interval of
// 0.01 s survived the reset.
TEST(RuntimeLinearRegression, ResetKeepsTheSampleInterval)
{
    CRuntimeLinearRegression regression(0.01f);
    for (float y : {5.0f, 1.0f, 9.0f})
        regression.AddSample(y);
    regression.Reset();
    float f32Slope = 0.0f, f32Intercept = 0.0f;
    EXPECT_EQ(regression.ComputeLinearRegression(f32Slope, f32Intercept), -2);
    for (float y : {0.0f, -0.6f, -1.2f})
        regression.AddSample(y);
    EXPECT_NEAR(regression.RT60(), 1.0f, 1e-5f);
}

// Noisy decays of different lengths against numpy's least-squares fit and
// correlation coefficient.
TEST(RuntimeLinearRegression, AgreesWithNumpyOnNoisyLines)
{
    // Debian's interpreter, where python3-numpy is installed.
    const zeltest::SCommandResult oracle = zeltest::runShell("/usr/bin/python3 -c " + zeltest::shellQuoted(R"PY(
import numpy as np
rng = np.random.default_rng(20240501)
dt = np.float32(0.01)
for n, slope, sigma in [(3, -60.0, 0.5), (17, -20.0, 2.0), (250, -35.0, 1.0), (3000, -8.0, 3.0), (12000, -1.5, 0.5)]:
    t = np.arange(n) * np.float64(dt)
    y = (80.0 + slope * t + rng.normal(0.0, sigma, n)).astype(np.float32)
    fit = np.polyfit(t, y.astype(np.float64), 1)
    r = abs(np.corrcoef(t, y.astype(np.float64))[0, 1])
    print(n, repr(float(fit[0])), repr(float(fit[1])), repr(float(r)), ' '.join(repr(float(v)) for v in y))
)PY") + " 2>&1");
    // Standard error is merged into the output, so a missing module shows its message here.
    ASSERT_EQ(oracle.iExitCode, 0) << oracle.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(oracle.strOutput);
    ASSERT_EQ(lines.size(), 5u);
    for (const std::string& strLine : lines)
    {
        // A line holds the sample count, slope, intercept and absolute correlation from numpy,
        // followed by the samples themselves.
        std::istringstream in(strLine);
        int n = 0;
        double f64Slope = 0.0, f64Intercept = 0.0, f64R = 0.0;
        in >> n >> f64Slope >> f64Intercept >> f64R;
        SCOPED_TRACE(n);
        CRuntimeLinearRegression regression(0.01f);
        for (int i = 0; i < n; ++i)
        {
            double y = 0.0;
            in >> y;
            // The samples were rounded to single precision before numpy fitted them, so this cast
            // gives the regression the same values.
            regression.AddSample(static_cast<float>(y));
        }
        float f32Slope = 0.0f, f32Intercept = 0.0f, f32R = 0.0f;
        ASSERT_EQ(regression.ComputeLinearRegression(f32Slope, f32Intercept, f32R), 0);
        // Relative, because the slopes range from -60 to -1.5 dB/s.
        EXPECT_NEAR(f32Slope, f64Slope, std::fabs(f64Slope) * 1e-4);
        EXPECT_NEAR(f32Intercept, f64Intercept, 1e-3);
        EXPECT_NEAR(f32R, f64R, 1e-4);
    }
}
}  // namespace
}  // namespace running_statistics_test
