#pragma once
// Block timing of the signal processing: samples per block, blocks per
// second and the block period, from which every time constant, interval and
// timer of the level computation is derived; plus the notifier lists that
// recompute those derived values when the block size changes.
//
// Signal-processing thread only; nothing here locks. The lists are filled
// while the objects are built at start-up.

#include "DSP/LevelBlocks/BlockRegistry.h"

#include <cstdint>

namespace Qor_Engine
{
class CNSamples
{
public:
    static constexpr unsigned MAX_NSAMPLES = 960;
    static constexpr float SAMPLE_RATE_HZ = 96000.0f;

    // Every object of a derived class puts the timing back to 960 samples,
    // 100 blocks per second and 10 ms (without notifying: the system never
    // runs another block size when its objects are built).
    CNSamples();

    // n up to 960 becomes the block size, with 96000 / n blocks per second;
    // a larger n gives 960. Then every notifier list is called in turn: time
    // weightings, timers, sample-block intervals, ranging transition.
    static void SetNSamples(unsigned n);

    static unsigned m_gNSamples;       // samples per block and channel
    static float m_gFreqPerBlock;      // blocks per second
    static float m_gPeriodPerBlockMs;  // block period in ms
};

inline unsigned gNSamples()
{
    return CNSamples::m_gNSamples;
}

// A millisecond interval in blocks of the current size: interval / block
// period + 0.5, truncated (370 ms are 37 blocks).
inline uint32_t blocksOfMs(float f32Ms)
{
    if (!(f32Ms > 0.0f))
        return 0;
    return static_cast<uint32_t>(f32Ms / CNSamples::m_gPeriodPerBlockMs + 0.5f);
}

// Block timing of the voice microphone (48 kHz, its own block size).
class CNVoiceMicSamples
{
public:
    static constexpr unsigned MAX_NSAMPLES = 960;
    static constexpr float SAMPLE_RATE_HZ = 48000.0f;

    static void SetNSamples(unsigned n);

    static unsigned m_gNVoiceMicSamples;
    static float m_gVoiceMicFreqPerBlock;
    static float m_gVoiceMicPeriodPerBlockMs;
};

// The four notifier lists. Users derive from the list class and implement
// its one operation; construction enters the object, destruction takes it
// out again.
class CUpdTimeWeightOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 20;
    CUpdTimeWeightOnNSamples();
    virtual ~CUpdTimeWeightOnNSamples();
    CUpdTimeWeightOnNSamples(const CUpdTimeWeightOnNSamples&) = delete;
    CUpdTimeWeightOnNSamples& operator=(const CUpdTimeWeightOnNSamples&) = delete;

    // Recompute the time-weighting coefficients for the new block period.
    virtual void setTimeWeighting() = 0;
    static void UpdateTimeWeightOnNSamplesChange();
    static unsigned GetNumOfObjects();
};

class CUpdTimerOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 2;
    CUpdTimerOnNSamples();
    virtual ~CUpdTimerOnNSamples();
    CUpdTimerOnNSamples(const CUpdTimerOnNSamples&) = delete;
    CUpdTimerOnNSamples& operator=(const CUpdTimerOnNSamples&) = delete;

    // Recompute the timers' block counts.
    virtual void UpdateOnNSamplesChange() = 0;
    static void UpdateTimeCtrlOnNSamplesChange();
    static unsigned GetNumOfObjects();
};

class CUpdSampleBlockIntervalOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 50;
    CUpdSampleBlockIntervalOnNSamples();
    virtual ~CUpdSampleBlockIntervalOnNSamples();
    CUpdSampleBlockIntervalOnNSamples(const CUpdSampleBlockIntervalOnNSamples&) = delete;
    CUpdSampleBlockIntervalOnNSamples& operator=(const CUpdSampleBlockIntervalOnNSamples&) = delete;

    // Recompute the interval's block count and restart it.
    virtual void UpdateIntervalOnNSamplesChange() = 0;
    static void UpdateSampleBlockIntervalOnNSamplesChange();
    static unsigned GetNumOfObjects();
};

class CUpdTransitionSmoothingOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 1;
    CUpdTransitionSmoothingOnNSamples();
    virtual ~CUpdTransitionSmoothingOnNSamples();
    CUpdTransitionSmoothingOnNSamples(const CUpdTransitionSmoothingOnNSamples&) = delete;
    CUpdTransitionSmoothingOnNSamples& operator=(const CUpdTransitionSmoothingOnNSamples&) = delete;

    // Regenerate the ranging's transition curve.
    virtual void GenerateExpTransition() = 0;
    static void UpdateTransitionOnNSamplesChange();
    static unsigned GetNumOfObjects();
};
}  // namespace Qor_Engine
