#pragma once
// The K-set measurement of the signal processing: while the K-set state
// control measures, the A-weighted and C-weighted Leq and the C-weighted
// peak of every block; the progress to the displays, and at the end one
// result record of the location to the core, from which it derives the
// corrections K1 and K2.
//
// Signal-processing thread only. The result leaves as a 16-byte payload the
// core frees.

#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/WidebandLinks.h"
#include "ValueSets/ControlSelections.h"
#include "ThreadIdsMeasurement.h"

#include <cstdint>

namespace Qor_Engine
{
class CSL_KSet final : public CKSetItf, public CNSamples
{
public:
    // Results and progress leave through out; without one through the
    // program's outputs.
    explicit CSL_KSet(EThreadXID eSender = DSP, CWidebandOutput* pOutput = nullptr);

    // One block of the A- and C-weighted signals in the state of the K-set
    // state control, which then takes its next step.
    void Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr) override;
    // The mean square of the block into the accumulator, as one value.
    void CalcLeq(const float* pf32Samples, CLeq* pLeq);

    void SetOutput(CWidebandOutput* pOutput) { m_pOutput = pOutput; }
    CKSetLocation::Enum GetLocation() const { return m_eLocation; }

private:
    void sendResult(CMeasAttr::SData attr);
    void sendProgress(uint32_t u32Percent);
    CWidebandOutput& output();

    CLeq m_LAeq{1, MEAS_TYPE_MEASUREMENT};
    CLeq m_LCeq{1, MEAS_TYPE_MEASUREMENT};
    CArrPeak m_LCpeak{1};
    EThreadXID m_eSender;
    CWidebandOutput* m_pOutput;
    bool m_bOverload = false;
    CKSetLocation::Enum m_eLocation;
};
}  // namespace Qor_Engine
