#pragma once
// The levels the check of the measurement chain by charge injection needs
// from the signal processing: the third-octave band levels at 31.5 Hz and at
// 1 kHz, averaged over 3 s after a settling second. On request (while no
// measurement runs and the third octave is selected) the control waits the
// second, integrates the live band energies of the bank for 3 s and sends the
// two levels to the core as SLM_DSP_CIC_DATA.
//
// Signal-processing thread only; fed once per block by the level meter's
// spectrum while the meter is stopped.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelAccumulators.h"
#include "Payloads/LevelSpectrum.h"
#include "ValueSets/SensorSystemSets.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CCom_Spectrum;

// What the core asks of the capture; 0 starts one.
struct COnCoreCICStatEvent
{
    enum Enum : uint32_t
    {
        START = 0,
    };
};

class CDspCICStateCtrl
{
public:
    static constexpr unsigned THIRD_OCTAVE_BANDS = 36;
    static constexpr unsigned BAND_31_5_HZ = 7;  // display index in the third octave
    static constexpr unsigned BAND_1_KHZ = 22;
    static constexpr float SETTLING_MS = 1000.0f;
    static constexpr float INTEGRATION_MS = 3000.0f;

    enum EState : uint32_t
    {
        IDLE = 0,
        SETTLING = 1,
        START_INTEGRATION = 2,
        INTEGRATING = 3,
        REPORT = 4,
    };

    CDspCICStateCtrl(CCom_Spectrum& bank, unsigned u32Bands);

    void SetCoreEvent(COnCoreCICStatEvent::Enum eEvent, CCicValueRequest::Enum eRequest);
    // One block of live band energies (bank order), while the level meter
    // is stopped.
    void Run(const float* pf32BandEnergies, CMeasAttr::SData attr);
    // A block of a measurement: a request waiting to start is refused, so
    // that the core does not get levels long after it asked.
    void RefuseRequestWhileMeasuring();
    // The equivalent level of third-octave display band i in the level unit.
    float Get3rdOctBinValueAt(unsigned u32Band);
    void SendCICValuesToCore();

    EState GetState() const { return m_eState; }
    bool IsDone() const { return m_bDone; }
    bool IsRequestPending() const { return m_bRequest; }

private:
    void UpdateState(const float* pf32BandEnergies);

    CCom_Spectrum& m_Bank;
    EState m_eState = IDLE;
    EState m_ePrevState = IDLE;
    bool m_bRequest = false;
    COnCoreCICStatEvent::Enum m_eCoreEvent = COnCoreCICStatEvent::START;
    CCicValueRequest::Enum m_eValueRequest = CCicValueRequest::AFTER_FIRST_SWITCH;
    // The values the capture under way reports: a request that comes during
    // it waits with its own.
    CCicValueRequest::Enum m_eActiveRequest = CCicValueRequest::AFTER_FIRST_SWITCH;
    bool m_bDone = false;
    CSampleBlockInterval m_Interval;
    CLeq m_Leq;
    unsigned m_u32Bands;
};
}  // namespace Qor_Engine
