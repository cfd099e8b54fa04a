// The block sums against a naive long-double reference.

#include "DSP/Filters/BlockSums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace block_sums_test
{

using namespace Qor_Engine;

namespace
{
struct SNaive
{
    long double sum = 0.0L;
    float peak = 0.0f;
};
SNaive naive(const std::vector<float>& v, unsigned u32From, unsigned n)
{
    SNaive r;
    for (unsigned i = u32From; i < u32From + n; ++i)
    {
        r.sum += static_cast<long double>(v[i]) * v[i];
        r.peak = std::max(r.peak, std::fabs(v[i]));
    }
    return r;
}
}  // namespace

// Lengths around the eight-sample stride, misaligned starts, and a peak in
// the tail, in the vector part, at either sign: the level of the sum lies
// within 1e-6 dB of the exact one, the peak is exact.
TEST(BlockSums, SumOfSquaresWithin1e6DbAndTheExactPeakForAnyLengthAndStart)
{
    std::mt19937 gen(3);
    std::normal_distribution<float> noise(0.0f, 0.5f);
    std::vector<float> v(1000);
    for (float& x : v)
        x = noise(gen);
    struct SCase
    {
        unsigned u32From, n;
        int iPeakAt;  // -1: none planted
        float f32Peak;
    };
    constexpr SCase kaCases[] = {
        {0, 960, -1, 0.0f}, {1, 960, -1, 0.0f},  {3, 7, -1, 0.0f},     {0, 8, 5, -9.0f},  {0, 9, 8, 7.5f},
        {5, 15, 19, -3.0f}, {0, 960, 400, -8.0f}, {2, 961, 962, 6.0f}, {0, 1, -1, 0.0f},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.u32From << ", " << c.n << " samples");
        std::vector<float> w = v;
        if (c.iPeakAt >= 0)
            w[static_cast<unsigned>(c.iPeakAt)] = c.f32Peak;
        const SNaive ref = naive(w, c.u32From, c.n);
        const SBlockSums got = sumOfSquaresAndPeak(w.data() + c.u32From, c.n);
        EXPECT_NEAR(10.0 * std::log10(got.f64SumOfSquares / static_cast<double>(ref.sum)), 0.0, 1e-6);
        EXPECT_EQ(got.f32Peak, ref.peak);
        if (c.iPeakAt >= 0)
        {
            EXPECT_EQ(got.f32Peak, std::fabs(c.f32Peak));
        }
    }
}

TEST(BlockSums, AnEmptyBlockSumsToZero)
{
    const float x = 1.0f;
    const SBlockSums got = sumOfSquaresAndPeak(&x, 0);
    EXPECT_EQ(got.f64SumOfSquares, 0.0);
    EXPECT_EQ(got.f32Peak, 0.0f);
}
}  // namespace block_sums_test
