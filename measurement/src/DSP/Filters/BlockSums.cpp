/*
 * Takes a block eight samples at a time as two vectors of four, adding their squares to four pairs
 * of doubles and keeping two vectors of running maxima. The partial results are merged after the
 * loop, and a scalar loop handles the rest.
 */
#include "DSP/Filters/BlockSums.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
namespace
{
typedef float f32x4 __attribute__((vector_size(16)));
typedef double f64x2 __attribute__((vector_size(16)));
typedef int32_t i32x4 __attribute__((vector_size(16)));

inline f32x4 load4(const float* p)
{
    f32x4 v;
    std::memcpy(&v, p, sizeof(v));  // the block need not be aligned
    return v;
}
inline f32x4 magnitude(f32x4 v)
{
    // Clearing the sign bit gives |x| without a branch.
    return reinterpret_cast<f32x4>(reinterpret_cast<i32x4>(v) & 0x7FFFFFFF);
}
inline f32x4 larger(f32x4 a, f32x4 b)
{
    return a > b ? a : b;
}
inline void addSquares(f64x2& lo, f64x2& hi, f32x4 v)
{
    // Widened before squaring, as the square of a float can need twice its digits.
    const f64x2 l = {static_cast<double>(v[0]), static_cast<double>(v[1])};
    const f64x2 h = {static_cast<double>(v[2]), static_cast<double>(v[3])};
    lo += l * l;
    hi += h * h;
}
}  // namespace

SBlockSums sumOfSquaresAndPeak(const float* pf32Samples, unsigned n)
{
    f64x2 s0{}, s1{}, s2{}, s3{};
    f32x4 p0{}, p1{};
    unsigned i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const f32x4 a = load4(pf32Samples + i);
        const f32x4 b = load4(pf32Samples + i + 4);
        addSquares(s0, s1, a);
        addSquares(s2, s3, b);
        p0 = larger(p0, magnitude(a));
        p1 = larger(p1, magnitude(b));
    }
    const f64x2 s = (s0 + s1) + (s2 + s3);
    double f64Sum = s[0] + s[1];
    const f32x4 p = larger(p0, p1);
    float f32Peak = std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
    // Up to seven samples remain: 20 samples make two rounds and leave four. Blocks shorter than
    // eight are handled here alone.
    for (; i < n; ++i)
    {
        const double x = pf32Samples[i];
        f64Sum += x * x;
        f32Peak = std::max(f32Peak, std::fabs(pf32Samples[i]));
    }
    return {f64Sum, f32Peak};
}
}  // namespace Qor_Engine
