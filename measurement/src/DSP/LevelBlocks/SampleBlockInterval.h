#pragma once
// Millisecond intervals of the signal processing counted in audio blocks
// (display updates, panel values, back-erase slices, marker durations). A
// block-size change recomputes their block counts; the ones flagged by their
// owner restart at each measurement start and change of measurement function.
//
// Signal-processing thread only; nothing here locks.

#include "DSP/SLM/LevelBlocks.h"

#include <cstdint>

namespace Qor_Engine
{
// Mix-in of every interval counter that may restart with a measurement.
class CSampleBlockIntervalReset
{
public:
    static constexpr unsigned MAXOBJECTS = 37;

    // Registers the object; the first one also hands the restart of the
    // flagged intervals to the reset groups' measurement start.
    CSampleBlockIntervalReset();
    virtual ~CSampleBlockIntervalReset();
    CSampleBlockIntervalReset(const CSampleBlockIntervalReset&) = delete;
    CSampleBlockIntervalReset& operator=(const CSampleBlockIntervalReset&) = delete;

    // Restart the count.
    virtual void Reset() = 0;

    // Reset() of every registered interval whose flag is set, in the order
    // they were built. The start type does not matter here.
    static void ResetOnMeasStartAndMeasFctChange(CBandAndReset::eResetEnableType eStart);
    static unsigned GetNumOfObjects();

    void SetResetAtMeasStart(bool b) { m_bResetAtMeasStart = b; }
    bool GetResetAtMeasStart() const { return m_bResetAtMeasStart; }

protected:
    bool m_bResetAtMeasStart = false;
};

class CSampleBlockInterval : public CNSamples,
                             public CUpdSampleBlockIntervalOnNSamples,
                             public CSampleBlockIntervalReset
{
public:
    // pszName names the interval in diagnostics; a static text.
    explicit CSampleBlockInterval(const char* pszName = "", float f32IntervalMs = 0.0f);

    // The interval and its block count together; the count is kept.
    void SetInterval(float f32IntervalMs);

    // Counts one block; true on the block that completes the interval, which
    // starts the next one. An interval of 0 blocks completes on every block.
    bool Count();

    void Reset() override { m_u32BlockCounter = 0; }
    // The block count from the interval and the new block period; the count
    // restarts.
    void UpdateIntervalOnNSamplesChange() override;

    float GetIntervalMs() const { return m_f32IntervalMs; }
    uint32_t GetIntervalBlocks() const { return m_u32IntervalBlocks; }
    uint32_t GetBlockCounter() const { return m_u32BlockCounter; }
    const char* GetName() const { return m_pszName; }

private:
    float m_f32IntervalMs = 0.0f;
    uint32_t m_u32IntervalBlocks = 0;
    uint32_t m_u32BlockCounter = 0;
    const char* m_pszName;
};
}  // namespace Qor_Engine
