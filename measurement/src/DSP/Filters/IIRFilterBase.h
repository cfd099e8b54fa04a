#pragma once
// Second-order IIR sections and their coefficient tables.
//
// A section has four coefficients c0..c3 and two state values w1, w2 (the
// previous two values of w):
//     w = x + c1 w1 + c0 w2
//     y = w + c3 w1 + c2 w2
// so H(z) = (1 + c3 z^-1 + c2 z^-2) / (1 - c1 z^-1 - c0 z^-2). A cascade runs
// its sections in table order and multiplies the result by an output gain.

#include <array>
#include <cstddef>

namespace Qor_Engine
{
template <typename T>
struct TSosCoefs
{
    T c0, c1, c2, c3;
};

// The tables in the precision T (float or double); each is written once in
// double and rounded to T, so both versions come from the same numbers.
template <typename T>
class CIIRFilterBase
{
public:
    using Section = TSosCoefs<T>;

    // Weighting chain of the level computation.
    static constexpr std::array<Section, 2> m_CWeightingCoefs = {{
        {T(-0.184501632249105), T(0.859073063828945), T(0.999999999999998), T(1.999999999999999)},
        {T(-0.997307214715658), T(1.997305399570056), T(0.999858041343788), T(-1.999858031267274)},
    }};
    static constexpr T m_CWeightingGain = T(0.081870396654879);
    // Applied to the C-weighted signal, it gives A.
    static constexpr std::array<Section, 1> m_AWeightingAddCoefs = {{
        {T(-0.946155615348746), T(1.945824539862984), T(1.000141978811332), T(-2.000141968732725)},
    }};
    static constexpr T m_AWeightingAddGain = T(1.2155613149666629);
    // DC removal of every level measurement.
    static constexpr std::array<Section, 1> m_HP3HzCoefs = {{
        {T(-0.99972236530716), T(1.999722326761297), T(1.0), T(-2.0)},
    }};
    static constexpr T m_HP3HzGain = T(0.999861173017114);
    // Replaces the 3-Hz high-pass for reverberation time, whose decays the
    // low-frequency rumble would otherwise mask.
    static constexpr std::array<Section, 1> m_HP20HzCoefs = {{
        {T(-0.998150511191915), T(1.998148799303698), T(1.0), T(-2.0)},
    }};
    static constexpr T m_HP20HzGain = T(0.999074827623903);
    static constexpr std::array<Section, 2> m_LP20kHzCoefs = {{
        {T(-0.11516212), T(0.32733202), T(1.0), T(1.7474258)},
        {T(-0.62851745), T(0.23748857), T(1.0), T(0.9298442)},
    }};
    static constexpr T m_LP20kHzGain = T(0.09958436);
    static constexpr std::array<Section, 2> m_HP100HzCoefs = {{
        {T(-0.99577814), T(1.9957477), T(1.0), T(-2.0)},
        {T(-0.98983783), T(1.9898074), T(1.0), T(-2.0)},
    }};
    // The input ranging's level detectors: one section, 100 Hz.
    static constexpr std::array<Section, 1> m_HP100Hz2ndOrderCoefs = {{
        {T(-0.9953827), T(1.9953721), T(1.0), T(-2.0)},
    }};
    static constexpr T m_HP100Hz2ndOrderGain = T(0.99768865);
    // The voice microphone: speech without the handling rumble, 250 Hz at
    // 48 kHz (its output gain belongs to the microphone's conditioning).
    static constexpr std::array<Section, 2> m_HP250Hzfs48kCoefs = {{
        {T(-0.9752676), T(1.9742100), T(1.0), T(-2.0)},
        {T(-0.9413169), T(1.9402775), T(1.0), T(-2.0)},
    }};
};

// A cascade of NSections sections run in the precision T on float blocks.
// The coefficients are referenced, not copied; the state is zero after
// construction and Reset().
// The state of one section: the previous two values of w.
template <typename T>
struct TSosState
{
    T w1 = 0;
    T w2 = 0;
};

template <typename T, std::size_t NSections>
class TSosCascade
{
public:
    using SState = TSosState<T>;
    using State = std::array<SState, NSections>;

    TSosCascade(const std::array<TSosCoefs<T>, NSections>& coefs, T gain) : m_pCoefs(&coefs), m_Gain(gain) {}

    void Reset() { m_aState = {}; }

    // n samples of src into dst; src and dst may be the same buffer.
    void Run(const float* pf32Src, float* pf32Dst, unsigned n)
    {
        // State, coefficients and gain in locals: a float cascade's output
        // could alias its own members, and the compiler would then store and
        // reload them on every sample, putting a memory round trip on the
        // recursion.
        State st = m_aState;
        const std::array<TSosCoefs<T>, NSections> coefs = *m_pCoefs;
        const T gain = m_Gain;
        for (unsigned i = 0; i < n; ++i)
            pf32Dst[i] = StepWith(coefs, gain, st, pf32Src[i]);
        m_aState = st;
    }

    // One sample through the sections, on a state the caller holds (a copy
    // of State(), written back after the block): several cascades can then
    // share one loop and keep their states in registers.
    float Step(State& st, float f32In) const { return StepWith(*m_pCoefs, m_Gain, st, f32In); }
    static float StepWith(const std::array<TSosCoefs<T>, NSections>& coefs, T gain, State& st, float f32In)
    {
        T x = static_cast<T>(f32In);
        for (std::size_t s = 0; s < NSections; ++s)
        {
            const TSosCoefs<T>& c = coefs[s];
            // w2 is known a sample earlier than w1: adding its term first
            // leaves one multiply and one add on the recursion.
            const T w = (x + c.c0 * st[s].w2) + c.c1 * st[s].w1;
            x = w + c.c3 * st[s].w1 + c.c2 * st[s].w2;
            st[s].w2 = st[s].w1;
            st[s].w1 = w;
        }
        return static_cast<float>(x * gain);
    }
    State& GetState() { return m_aState; }
    const std::array<TSosCoefs<T>, NSections>& GetCoefs() const { return *m_pCoefs; }
    T GetGain() const { return m_Gain; }

private:
    const std::array<TSosCoefs<T>, NSections>* m_pCoefs;
    T m_Gain;
    State m_aState{};
};
}  // namespace Qor_Engine
