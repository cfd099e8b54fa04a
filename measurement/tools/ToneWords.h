#pragma once
// The capture words of the measurement input for a steady sine at a given
// sound pressure, as the converter delivers them on the instrument.
//
// The input reaches the converter through three paths sampled at once:
// channel 1 is the reference path, whose full-scale word (2^31) stands for
// 17.89527 V at the input; channel 0 carries the same signal 15.995581 times
// (about 24.08 dB) larger, channel 2 0.06251727 times smaller; channel 3 is
// unused. A word holds its sample in the upper 24 bits; bit 3 of the low byte
// is the converter's clip flag. The ranging undoes exactly these factors, so
// a sine of p pascal RMS at sensitivity S V/Pa is S·p·√2 volts peak, i.e.
// S·p·√2 / 17.89527 of full scale on channel 1.

#include <cmath>
#include <cstdint>
#include <vector>

namespace Qor_Engine::SimInput
{
constexpr unsigned CHANNELS = 4;
constexpr unsigned SAMPLE_RATE_HZ = 96000;
constexpr double REFERENCE_FULL_SCALE_VOLTS = 17.89527;
constexpr double PATH_GAIN[3] = {15.995581, 1.0, 0.06251727};
constexpr double REFERENCE_PRESSURE_PA = 20e-6;
constexpr int32_t CLIP_FLAG = 0x08;

// Sound pressure level in dB re 20 µPa -> peak volts of a sine at the input.
inline double peakVoltsOf(double dLevelDb, double dSensitivityVPerPa)
{
    const double dPressureRms = REFERENCE_PRESSURE_PA * std::pow(10.0, dLevelDb / 20.0);
    return dPressureRms * dSensitivityVPerPa * std::sqrt(2.0);
}

// One word of a path for an input of dVolts: the 24-bit sample rounded to
// the nearest step; beyond full scale it saturates and carries the clip flag.
inline int32_t wordOf(double dVolts, unsigned u32Path)
{
    const double dSteps = dVolts / REFERENCE_FULL_SCALE_VOLTS * PATH_GAIN[u32Path] * 8388608.0;  // 2^23
    if (dSteps >= 8388607.0)
        return static_cast<int32_t>(8388607u << 8) | CLIP_FLAG;
    if (dSteps <= -8388608.0)
        return static_cast<int32_t>(0x80000000u) | CLIP_FLAG;
    return static_cast<int32_t>(static_cast<uint32_t>(std::lround(dSteps)) << 8);
}

// u32Frames interleaved frames of a sine of dPeakVolts at dFrequencyHz,
// starting at phase 0. With a whole number of periods the block repeats
// without a seam.
inline std::vector<int32_t> sineFrames(double dPeakVolts, double dFrequencyHz, unsigned u32Frames)
{
    std::vector<int32_t> words;
    words.reserve(std::size_t(u32Frames) * CHANNELS);
    for (unsigned f = 0; f < u32Frames; ++f)
    {
        const double dVolts = dPeakVolts * std::sin(2.0 * M_PI * dFrequencyHz * f / SAMPLE_RATE_HZ);
        for (unsigned u32Path = 0; u32Path < 3; ++u32Path)
            words.push_back(wordOf(dVolts, u32Path));
        words.push_back(0);
    }
    return words;
}
}  // namespace Qor_Engine::SimInput
