#pragma once
// The sum of squares and the largest magnitude of a block, the two figures
// every wideband level takes from its samples.
//
// Any thread; no state.

namespace Qor_Engine
{
struct SBlockSums
{
    double f64SumOfSquares = 0.0;
    float f32Peak = 0.0f;  // largest |x|; 0 for an empty block
};

// The squares are summed in double precision in eight independent partial
// sums, so the result does not wait on one long chain of additions and is
// closer to the exact sum than a running float sum.
SBlockSums sumOfSquaresAndPeak(const float* pf32Samples, unsigned n);
}  // namespace Qor_Engine
