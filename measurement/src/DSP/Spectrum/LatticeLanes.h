#pragma once
// Up to four lattice-ladder filters run side by side, one per lane of a
// four-float vector, on the same input: the band filters of one octave group
// of the fractional-octave bank together with the decimation low pass of
// their rate. The lanes do exactly what FilterLib::iirLattice does for each
// filter alone, in the same order of operations; four filters then cost
// about what one costs alone.
//
// The vector type is the compiler's generic vector (GCC and Clang), which
// becomes SSE on x86-64 and NEON on ARM; nothing here depends on either.
//
// A lane holds a filter of up to MAX_STAGES stages. A filter with fewer
// stages sits in the last stages: the stages in front get k = 0 and their
// ladder coefficient 0, so they pass the signal on unchanged and add nothing
// to the output. An unused lane is all zero and stays zero.

#include <cstdint>

namespace Qor_Engine
{
namespace FractOct
{
typedef float f32x4 __attribute__((vector_size(16)));
constexpr unsigned LANES = 4;

struct SLatticeLanes
{
    static constexpr unsigned MAX_STAGES = 9;

    f32x4 k[MAX_STAGES];      // reflection coefficients, first stage applied first
    f32x4 v[MAX_STAGES + 1];  // ladder coefficients v0 .. v9
    f32x4 d[MAX_STAGES];      // delay line

    // All lanes unused, state cleared.
    void clear();
    // A filter of u32Stages stages (table layout of FilterLib) into a lane;
    // its state is cleared.
    void setLane(unsigned u32Lane, unsigned u32Stages, const float* pf32K, const float* pf32V);
    void clearState();
};

// n samples of src through the lanes' filters; returns the sum of the
// squared outputs per lane. With pf32Out, lane 0's output of sample i goes to
// pf32Out[i]. runLanes8 skips the first stage, for lanes that hold band
// filters only; runLanes9 runs all nine.
f32x4 runLanes8(SLatticeLanes& lanes, const float* pf32Src, unsigned n, float* pf32Out);
f32x4 runLanes9(SLatticeLanes& lanes, const float* pf32Src, unsigned n, float* pf32Out);
}  // namespace FractOct
}  // namespace Qor_Engine
