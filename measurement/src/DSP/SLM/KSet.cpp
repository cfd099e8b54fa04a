/*
 * Runs one K-set measurement block by block, steered by the shared state control: a start clears
 * the accumulators, measuring feeds them, finishing sends the result record, and closing sets the
 * progress back to 0. Each call acts on the state it finds and only then lets the state control
 * advance. An overload is remembered from the block where it occurs until the next start, and it
 * replaces the levels by undefined values.
 */
#include "DSP/SLM/KSet.h"

#include "CParams.h"
#include "DSP/Calibration/DspKSetStateCtrl.h"
#include "DSP/Filters/BlockSums.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/LevelSpectrum.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

namespace Qor_Engine
{
namespace
{
constexpr uint8_t RANGE_OVERLOAD = CRangeViolation::SIGNAL_OVERLOAD;

// The result indexes the parameter tables for results and progress, so it must stay below ENUM_N.
// The unsigned cast sends negative values to the fallback too.
CKSetLocation::Enum locationOf(CKSetLocation::Enum eLocation)
{
    // SLMParam's "not told yet" value is no location: the audience's.
    return static_cast<uint32_t>(eLocation) < CKSetLocation::ENUM_N ? eLocation : CKSetLocation::AUDIENCE;
}
}  // namespace

CSL_KSet::CSL_KSet(EThreadXID eSender, CWidebandOutput* pOutput)
    : m_eSender(eSender), m_pOutput(pOutput), m_eLocation(locationOf(SLMParam.m_eKSetLocation))
{
}

CWidebandOutput& CSL_KSet::output()
{
    return m_pOutput != nullptr ? *m_pOutput : DspOutputs();
}

void CSL_KSet::CalcLeq(const float* pf32Samples, CLeq* pLeq)
{
    // Samples 1, -1, 3, -1 have a sum of squares of 12 and enter the accumulator as the single
    // value 3. An empty block counts as 0 instead of dividing by zero.
    const unsigned n = m_gNSamples;
    const float f32MeanSquare =
        n != 0 ? static_cast<float>(sumOfSquaresAndPeak(pf32Samples, n).f64SumOfSquares / n) : 0.0f;
    pLeq->addSample(&f32MeanSquare);
}

void CSL_KSet::Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr)
{
    switch (DSPKSetState.GetState())
    {
    case CDspKSetStateCtrl::START:
        m_LCpeak.reset();
        m_LAeq.reset();
        m_LCeq.reset();
        m_bOverload = false;
        // The location is taken once per measurement, so progress and result go to the same one
        // even if the setting changes meanwhile.
        m_eLocation = locationOf(SLMParam.m_eKSetLocation);
        break;
    case CDspKSetStateCtrl::MEASURING:
    {
        // The peak level takes the magnitude: a negative-going peak would
        // otherwise be missed and K2 from LCpeak understated.
        m_LCpeak.runMagnitude(pf32C);
        CalcLeq(pf32A, &m_LAeq);
        CalcLeq(pf32C, &m_LCeq);
        if (attr.RangeViolation == RANGE_OVERLOAD)
        {
            // The flag outlives this block because the result is sent in a later one, whose own
            // attributes may show no overload.
            m_bOverload = true;
            DSPKSetState.SetFinishedEarly();
        }
        CDSPProgressBar& progress = DSPKSetState.GetProgressBar();
        if (progress.IsChanged())
        {
            // Clearing the mark limits the messages to one per change of the progress, not one per
            // block.
            progress.ClearChanged();
            sendProgress(static_cast<uint32_t>(progress.GetPercent()));
        }
        break;
    }
    case CDspKSetStateCtrl::FINISHED:
        sendResult(attr);
        break;
    case CDspKSetStateCtrl::CLOSING:
        sendProgress(0);
        break;
    default:
        break;
    }
    // The step comes last, so that the whole block is handled in the state read above.
    DSPKSetState.UpdateState();
}

void CSL_KSet::sendProgress(uint32_t u32Percent)
{
    CStdMsg msg(CKSetLocation::m_eProgressBarParamTable[m_eLocation], m_eSender, u32Percent);
    output().sendToAllClients(msg);
}

void CSL_KSet::sendResult(CMeasAttr::SData attr)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CKSetResults::SData));
    auto* pRecord = static_cast<CKSetResults::SData*>(h.dataptr());
    if (pRecord == nullptr)
    {
        // Without memory no result is sent, but Run still advances the state control, so the
        // measurement ends normally otherwise.
        ZEL_ASSERT(false, "0");
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, "Run");
        return;
    }
    if (m_bOverload)
    {
        pRecord->LAeq = CUndefFloat::VALUE;
        pRecord->LCeq = CUndefFloat::VALUE;
        pRecord->LCpeak = CUndefFloat::VALUE;
    }
    else
    {
        pRecord->LAeq = m_LAeq.getLeq(false)[0];
        pRecord->LCeq = m_LCeq.getLeq(false)[0];
        // The peak is squared to match the mean squares of the two Leq values, as all three pass
        // through the same conversion below.
        pRecord->LCpeak = m_LCpeak.GetSquare()[0];
    }
    DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM, &pRecord->LAeq);
    DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM, &pRecord->LCeq);
    DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM, &pRecord->LCpeak);
    pRecord->Attr = attr;
    if (m_bOverload)
        pRecord->Attr.RangeViolation = RANGE_OVERLOAD;
    CStdMsg msg(CKSetLocation::m_eResultParamTable[m_eLocation], m_eSender, h);
    output().sendToCore(msg);
}
}  // namespace Qor_Engine
