#pragma once
// The event marker: turns the running-marker bits of the core (one per
// marker source: the six buttons, the periodic and the level marker) into a
// start and a stop of the marker's audio recording, with a minimum and a
// maximum recording duration. The bits as received also label every
// wideband logging line.
//
// Signal-processing thread only: the bits arrive as a DSP parameter between
// two blocks; the audio recording reads and clears the indications.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelBlocks.h"

#include <cstdint>

namespace Qor_Engine
{
class CEvtMarker : public CBandAndReset
{
public:
    static constexpr float INITIAL_MS = 370.0f;
    // What "no limit" stands for: 2^31 ms.
    static constexpr float UNLIMITED_MS = 2147483648.0f;

    CEvtMarker();

    // The bits of SLM_MARKER_REC_DATA.
    void SetSlmEvtMarkerData(uint32_t u32Bits);
    // Takes effect at once; the minimum-duration count restarts.
    void SetMinDurationMs(uint32_t u32Ms);

    // Once per block while a measurement runs or is paused.
    void Run();
    // Only at a measurement start of RESET_AT_START.
    void reset() override;

    uint32_t GetLastMarkerData() const { return m_u32LastMarkerData; }
    bool IsRunning() const { return m_bRunning; }
    // The indications of a start and a stop, each cleared as it is read.
    bool TakeStartIndication();
    bool TakeStopIndication();
    bool HasStartIndication() const { return m_bStartIndication; }
    bool HasStopIndication() const { return m_bStopIndication; }
    float GetMaxDurationMs() const { return m_MaxDuration.GetIntervalMs(); }
    float GetMinDurationMs() const { return m_MinDuration.GetIntervalMs(); }

private:
    // The largest maximum of the marker kinds that are active; unlimited
    // when none is, or all are 0.
    static float maxDurationMs(bool bLevel, uint32_t u32Level, bool bPeriodic, uint32_t u32Periodic, bool bButton,
                               uint32_t u32Button);
    bool anyKindActive() const;

    uint32_t m_u32LastMarkerData = 0;
    uint32_t m_u32ActiveBits = 0;
    bool m_bStartPending = false;
    bool m_bStopPending = false;
    bool m_bStartIndication = false;
    bool m_bStopIndication = false;
    bool m_bRunning = false;
    CSampleBlockInterval m_MinDuration;
    CSampleBlockInterval m_MaxDuration;
    uint32_t m_u32MinCounter = 0;
    uint32_t m_u32MaxCounter = 0;
};

extern CEvtMarker EvtMarker;
}  // namespace Qor_Engine
