#pragma once
// The floating-point mode of the signal-processing thread.
//
// After sound, a filter fed digital silence (a muted input, an unplugged
// microphone) lets its state decay into subnormal numbers, and a recursive
// filter stays there: its state rounds to the smallest subnormal and never
// reaches zero. Arithmetic on subnormals costs tens of times more, and the
// block would miss its deadline. With flush-to-zero (and subnormal inputs
// read as zero) the states go to zero instead.
//
// The undefined value -0.0 keeps its meaning: every level, energy and band
// value of the level engine is a sum of squares or an exponential average of
// such sums, which arithmetic never makes negative, so a flushed result is
// +0.0. Only the sign of filter states and output samples can be lost, which
// no reader asks for.

namespace Qor_Engine
{
namespace DspFloatMode
{
// On the calling thread only, once, before its first block.
void FlushSubnormals();
// Whether the calling thread flushes them.
bool FlushesSubnormals();
}  // namespace DspFloatMode
}  // namespace Qor_Engine
