#pragma once
// The entry of the reverberation-time analyser: the signal chain hands it
// one spectrum result per analyser input and starts, pauses and stops it.
// Its state is class-wide, like the analyser it drives (RT60BandsContainer).
//
// Signal-processing thread; the post-processing thread reads the start time
// and the start/stop status (atomic).

#include "Payloads/LevelSpectrum.h"
#include "ValueSets/AcousticsSets.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
// Where the analyser reports each change of its bands run status (the
// run-state control of the signal processing).
class CRT60RunStatusSink
{
public:
    virtual ~CRT60RunStatusSink() = default;
    virtual void SetRT60Event(COnRt60DspRunstatEvent::Enum eStatus) = 0;
};

class CRT60
{
public:
    enum ERT60StartStop : uint32_t
    {
        RT60_START = 0,
        RT60_STOP = 1,
        RT60_PAUSE = 2,
    };

    virtual ~CRT60() = default;

    // One analyser input: the spectrum band levels (linear, highest band
    // first), the block's attribute, the broadband peak (V) and the
    // broadband level (linear).
    void AddSample(const float* pf32Levels, CMeasAttr::SData& attr, float f32Peak, float f32BroadbandLevel);
    // Start (with the wall-clock start in epoch ms, 0 on a resume), stop or
    // pause; the bands see it at their next input.
    void SetStartStopStatus(ERT60StartStop eStatus, unsigned long long u64Timestamp);
    // 0 unless running, else the bands' status.
    COnRt60DspRunstatEvent::Enum GetRunStatus();

    // The sink of the run status; returns the one it replaces.
    static CRT60RunStatusSink* SetRunStatusSink(CRT60RunStatusSink* pSink);

    static std::atomic<ERT60StartStop> m_StartStopStatus;
    static int32_t m_BandsRunStatus;  // -1: none passed on yet
    static std::atomic<unsigned long long> m_StartTimestamp;
    static const int32_t mapERT60StartStopToRunStatus[3];

private:
    static CRT60RunStatusSink* s_pRunStatusSink;
};
}  // namespace Qor_Engine
