#pragma once
// The reverberation-time front end as its run-state control and the
// reverberation-time handlers of the signal processing reach it. Signal-
// processing thread only.

#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "ValueSets/AcousticsSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60_SpectrumBase
{
public:
    virtual ~CRT60_SpectrumBase() = default;
    // The filter bank's settling time left, in ms.
    virtual uint32_t GetFilterBankSettlingTimeMsOnStart() = 0;
    // Start (with the wall-clock start, epoch ms), stop or pause the analyser;
    // a start after a stop clears its bands, a resume keeps them.
    virtual void SetRT60StartStopState(CRT60::ERT60StartStop eState, unsigned long long u64StartTime = 0) = 0;
    virtual COnRt60DspRunstatEvent::Enum GetRT60AnalyzerRunStatus() = 0;
    // 0 none, 1 cycle memory full, 2 decay overload.
    virtual uint32_t GetRT60AnalyzerRunStateException() = 0;
    virtual void RT60TopLineStatusClearOnTrigger(COnRt60DspRunstatEvent::Enum eEvent) = 0;
    // The band marks that the post-processing sends for the live view.
    virtual void SetLevelResultStatus(const uint32_t* pu32Status, unsigned u32Count) = 0;
    virtual void SetRT60MinTrigLevel(float f32Db) = 0;
    virtual void SetRT60TGuide(CRT60TMeas::Enum eGuide) = 0;
    virtual void SetRT60NewMarker() = 0;
    virtual CRT60* getRT60() = 0;
};
}  // namespace Qor_Engine
