#pragma once
// A lattice-ladder filter of 16 stages, the recursion of FilterLib::iirLattice,
// computed as a wavefront over eight lanes of a float vector.
//
// One sample at a time, a 16-stage lattice is a chain of 16 dependent
// stages, and each sample waits for the one before. But stage j of sample i
// needs only stage j - 1 of sample i (its forward value and partial output)
// and stage j + 1 of sample i - 1 (its delay value), so at one step the even
// stages can all run, each on its own sample (stage 2m on sample s - m), and
// at the next step the odd stages. Two steps of eight lanes then do one
// sample's sixteen stages. Every stage computes what it computes alone, in
// the same order, and the partial output travels with the sample from stage
// to stage, so the outputs and the delay line are the same to the last bit.
//
// The delay line is kept as the filter keeps it; a block starts with the
// pipeline empty and ends with it drained, so blocks of any length follow
// each other as one signal would. The lanes are the compiler's generic
// vectors: SSE here, NEON on the board.

#include <cstdint>

namespace Qor_Engine
{
class CLatticeWavefront16
{
public:
    static constexpr unsigned STAGES = 16;
    static constexpr unsigned LANES = STAGES / 2;
    typedef float f32x8 __attribute__((vector_size(32)));

    // The tables in FilterLib's layout: 16 reflection coefficients in the
    // order the stages apply them, 17 ladder coefficients from v0 up. The
    // state is cleared.
    void Init(const float* pf32K, const float* pf32V);
    void ClearState();
    // n samples of src into dst (src and dst may be the same).
    void Run(const float* pf32Src, float* pf32Dst, uint32_t n);
    // Delay value j of the lattice, as FilterLib keeps it.
    float State(unsigned j) const { return j % 2 == 0 ? m_vDEven[j / 2] : m_vDOdd[j / 2]; }

private:
    f32x8 m_vKEven{};  // k of stage 2m in lane m
    f32x8 m_vKOdd{};   // k of stage 2m + 1
    f32x8 m_vVEven{};  // the ladder coefficient stage 2m adds: v[16 - 2m]
    f32x8 m_vVOdd{};   // v[15 - 2m]
    float m_f32V0 = 0.0f;
    f32x8 m_vDEven{};  // delay value of stage 2m
    f32x8 m_vDOdd{};   // delay value of stage 2m + 1
};
}  // namespace Qor_Engine
