#pragma once
// A lattice-ladder filter of 16 stages, the recursion of FilterLib::iirLattice,
// computed as a wavefront over eight lanes of float vectors.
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
//
// Even so, each step waits on the step before, and the processor is idle
// for much of that wait. A nine-stage lattice of FilterLib's recursion (the
// decimation low pass of the bank, which reads the samples the band pass
// reads) can run in the same loop on samples of its own: its recursion then
// fills that wait instead of following the wavefront's. It runs as a
// wavefront too, five lanes deep, in fewer instructions than its samples
// one after another would take.

#include <cstdint>

namespace Qor_Engine
{
class CLatticeWavefront16
{
public:
    static constexpr unsigned STAGES = 16;
    static constexpr unsigned LANES = STAGES / 2;
    // Eight lanes as two four-float vectors, the width both SSE and NEON
    // shuffle in one instruction: lanes 0-3 in [0], 4-7 in [1].
    typedef float f32x4 __attribute__((vector_size(16)));
    struct SLanes
    {
        f32x4 v[2];
    };

    // The tables in FilterLib's layout: 16 reflection coefficients in the
    // order the stages apply them, 17 ladder coefficients from v0 up. The
    // state is cleared.
    void Init(const float* pf32K, const float* pf32V);
    void ClearState();
    // The filter run beside the wavefront: FilterLib::iirLattice of
    // STAGES stages on n samples of src (the tables and the delay line as
    // FilterLib keeps them; the delay line is updated), keeping the output of
    // every other sample: that of sample 2i into dst[i]. Neither filter's
    // output may overlap either filter's input.
    struct SBeside
    {
        static constexpr unsigned STAGES = 9;
        const float* pf32K;
        const float* pf32V;
        float* pf32State;
        const float* pf32Src;
        uint32_t n;
        float* pf32Dst;
    };

    // n samples of src into dst (src and dst may be the same). Returns the
    // sum of the squared outputs, summed from the first on: the recursion
    // hides that sum, which a loop of its own afterwards would wait on.
    float Run(const float* pf32Src, float* pf32Dst, uint32_t n);
    // The same, with the other filter beside it: what each gives is what it
    // gives alone.
    float Run(const float* pf32Src, float* pf32Dst, uint32_t n, const SBeside& beside);
    // Delay value j of the lattice, as FilterLib keeps it.
    float State(unsigned j) const
    {
        const SLanes& d = j % 2 == 0 ? m_vDEven : m_vDOdd;
        return d.v[j / 2 / 4][j / 2 % 4];
    }

private:
    template <bool BESIDE>
    float run(const float* pf32Src, float* pf32Dst, uint32_t n, const SBeside* pBeside);

    SLanes m_vKEven{};  // k of stage 2m in lane m
    SLanes m_vKOdd{};   // k of stage 2m + 1
    SLanes m_vVEven{};  // the ladder coefficient stage 2m adds: v[16 - 2m]
    SLanes m_vVOdd{};   // v[15 - 2m]
    float m_f32V0 = 0.0f;
    SLanes m_vDEven{};  // delay value of stage 2m
    SLanes m_vDOdd{};   // delay value of stage 2m + 1
};
}  // namespace Qor_Engine
