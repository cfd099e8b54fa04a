/*
 * Carries one audio block through the STIPA analysis and turns the accumulated state into
 * messages. run() filters the block, updates the levels, feeds the octave bands and notes the run
 * state and whether a result tick is due. SendStipaResults() is meant to follow it: it consumes
 * that tick and compares the noted run state with the current one to see a stop that came in
 * between. The kind of result is chosen from the bands' overall state and the one remembered from
 * the previous result, so the order of these updates matters.
 */
#include "DSP/STIPA/STIPASLM.h"

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Time/TimeControl.h"
#include "DefaultValue.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Qor_Engine
{
namespace
{
// The lowest finite float: a FAST value above it replaces it, and finding it unchanged means that
// no maximum was stored since the last read.
constexpr float HOLD_CLEARED = -std::numeric_limits<float>::max();
constexpr uint8_t RANGE_OVERLOAD = 2;

// The run-state and time control of the program.
class CProgramRunTimes final : public CStipaRunTimes
{
public:
    uint64_t StartTimeMs() const override { return DSPSLMRunState.getReportTimes().getBaseStartMs(); }
    uint32_t CountedBlocks() const override { return TimeControl.getBlockCounter(); }
};
const CProgramRunTimes g_ProgramRunTimes;

const CWidebandContext& context()
{
    return CSL_Wideband::Context();
}
}  // namespace

CStipaParam STIPAParam;

CStipaParam::CStipaParam() : m_u32MeasureMode(CDefaultValue::get(CParams::STIPA_MEASURE_MODE)) {}

void CSTIPAComSpectrum::Run(const float* pf32Z)
{
    m_FilterBank.Run(pf32Z);
    m_ComSpectrum.CountBlock();
}

// ---------------------------------------------------------------------------

CSTIPASLM::CSTIPASLM(CCom_Spectrum& spectrum, EThreadXID eSender, const SStipaLinks& links)
    : m_eSender(eSender),
      m_pOutput(links.pOutput),
      m_pTimes(links.pTimes != nullptr ? links.pTimes : &g_ProgramRunTimes),
      m_Spectrum(spectrum)
{
    m_aHold[0] = {CUndefFloat::VALUE, CUndefFloat::VALUE, 0};
    m_aHold[1] = {HOLD_CLEARED, CUndefFloat::VALUE, 0};
    // The 500 ms ticks count from the start of a measurement.
    m_ResultInterval.SetResetAtMeasStart(true);
    Reset();
}

CDspOutputs& CSTIPASLM::output() const
{
    return m_pOutput != nullptr ? *m_pOutput : DspOutputs();
}

bool CSTIPASLM::isRunningOrPaused(uint32_t u32State) const
{
    return u32State == CDspRunStateCtrl::RUNNING || u32State == CDspRunStateCtrl::PAUSED;
}

void CSTIPASLM::InitSpectrum()
{
    // The analysis has a filter bank of its own; it only starts afresh.
    m_Spectrum.GetFilterBank().Reset();
}

void CSTIPASLM::run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr)
{
    (void)attr;
    const uint32_t u32State = context().GetRunState();
    // Compares with the previous block's state, so it acts once, on the first running block and
    // before that block reaches the bands. Resuming from a pause does not reset them.
    if (u32State == CDspRunStateCtrl::RUNNING && m_u32PrevRunState == CDspRunStateCtrl::SETTLED)
        Reset();

    m_Spectrum.Run(pf32Z);
    CSTIPAFractOctFilterBank& bank = m_Spectrum.GetFilterBank();
    const bool bMeasuring = isRunningOrPaused(u32State);
    if (bMeasuring)
    {
        for (unsigned k = 0; k < LZEQ_CHANNELS; ++k)
            m_af32Energies[k] = bank.GetLatticeEnergy(k);
        m_BandLZeq.addSample(m_af32Energies);
    }

    const unsigned n = m_gNSamples;
    float f32Sum = 0.0f;
    for (unsigned i = 0; i < n; ++i)
        f32Sum += pf32A[i] * pf32A[i];
    // An empty block counts as zero instead of dividing by zero.
    const float f32MeanSquare = n > 0 ? f32Sum / static_cast<float>(n) : 0.0f;
    const float f32Fast = m_Fast.addSample(f32MeanSquare);
    // Entry 0 follows the current value; entry 1 only rises until getAndResetMax() clears it.
    m_aHold[0].f32Max = f32Fast;
    if (f32Fast > m_aHold[1].f32Max)
        m_aHold[1].f32Max = f32Fast;
    if (bMeasuring)
        m_LAeq.addSample(&f32MeanSquare);

    // The range test relies on the settling states being numbered consecutively up to SETTLED.
    // While settling, the bands receive samples with bMeasuring false and so sum nothing.
    const bool bSettling = u32State >= CDspRunStateCtrl::SETTLING_START && u32State <= CDspRunStateCtrl::SETTLED;
    if (bMeasuring || bSettling)
    {
        if (STIPAParam.IsAmbientNoiseMode())
        {
            // Checked before Update(), so a change made by this block's Update() is sent with the
            // next block.
            if (m_AmbientNoiseProgress.IsChanged())
            {
                m_AmbientNoiseProgress.ClearChanged();
                CStdMsg msg(CParams::STIPA_AMBIENT_NOISE_PROGRESS, m_eSender,
                            static_cast<unsigned>(m_AmbientNoiseProgress.GetPercent()));
                msg.setClient(0);
                output().sendToAllClients(msg);
            }
            m_AmbientNoiseProgress.Update();
        }
        else
        {
            m_OctaveBands.AcquireAndDemodulate(bank.GetAllFilteredSamples(), bank.GetFilteredSamplesCount(),
                                               bMeasuring);
        }
    }

    // Count() must stay the left operand: with a tick still pending, the short circuit would
    // otherwise skip counting this block.
    m_bResultTickDue = m_ResultInterval.Count() || m_bResultTickDue;
    m_u32RunStateOfBlock = u32State;
    m_u32PrevRunState = u32State;
}

float CSTIPASLM::getAndResetMax()
{
    SDispHoldData& rec = m_aHold[1];
    const uint64_t u64Now = context().NowMs();
    // For example, block values 0.2, 0.9, 0.5 read within 1500 ms show 0.9; read later than that
    // they show 0.5, the current value. If no block came since a recent read, the last shown value
    // stays.
    if (u64Now - rec.u64TimeMs > HOLD_TIMEOUT_MS)
        rec.f32Shown = m_aHold[0].f32Max;
    else if (rec.f32Max != HOLD_CLEARED)
        rec.f32Shown = rec.f32Max;
    rec.f32Max = HOLD_CLEARED;
    rec.u64TimeMs = u64Now;
    return rec.f32Shown;
}

CMeasAttr::SData CSTIPASLM::resultAttribute() const
{
    CMeasAttr::SData a{0, 0, 0, UNIT_SCALE_NONE};
    if (m_OVHold.isHeld())
        a.RangeViolation = RANGE_OVERLOAD;
    return a;
}

void CSTIPASLM::sendLas()
{
    // The hold works on unconverted mean squares; only this copy is converted.
    float f32Level = getAndResetMax();
    DSPUnit.convertValueInplace(CSlmLevelType::LAS, &f32Level);
    CStdMsg msg(CParams::STIPA_LAS, m_eSender);
    msg.setFloat(f32Level, resultAttribute());
    output().sendToCore(msg);
}

void CSTIPASLM::SendStipaResults(CMeasAttr::SData attr)
{
    const bool bOverload = attr.RangeViolation == RANGE_OVERLOAD;
    m_OVHold.update(bOverload, context().NowMs());
    if (m_OVHold.takeNewOverload())
        m_bOverloadLatched = true;

    const uint32_t u32State = context().GetRunState();
    if (m_bResultTickDue)
    {
        m_bResultTickDue = false;
        sendLas();
        if (isRunningOrPaused(u32State))
        {
            SendStipaResultsToPostProc();
            // Leaves here so that one call sends at most one payload.
            return;
        }
    }
    // True when the stop arrived after run() handled the block, so the last result goes out
    // without waiting for a tick.
    const bool bJustStopped =
        u32State == CDspRunStateCtrl::STOP_MEASURMENT && m_u32RunStateOfBlock == CDspRunStateCtrl::RUNNING;
    // Once COMPLETE is remembered, the following calls need no tick: the next sends the finished
    // result, and the one after finds FINISHED and ends the sequence.
    if (m_ePrevOverallState == STIPA_EVAL_COMPLETE || m_ePrevOverallState == STIPA_EVAL_SECOND_HALF_SENT ||
        bJustStopped)
        SendStipaResultsToPostProc();
}

void CSTIPASLM::GetMFTableLZeqResults(CStipaMfTable::SData* pTable)
{
    const float* pf32Leq = m_BandLZeq.getLeq(false);
    // Channel 0 is skipped and the order reversed: band 0 reads channel 1 into index 6, band 6
    // reads channel 7 into index 0.
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
        pTable->LZeq[STIPA_OCTAVE_BANDS - 1 - b] = pf32Leq[b + 1];
    DSPUnit.convertVectorInPlace(CParams::UNITS_LEVEL_SLM_SPECTRUM, pTable->LZeq, STIPA_OCTAVE_BANDS);
}

void CSTIPASLM::SendStipaResultsToPostProc()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStipaMeasResult::SData));
    auto* pResult = static_cast<CStipaMeasResult::SData*>(h.dataptr());
    if (pResult == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", "../src/DSP/STIPA/STIPASLM",
                "SendStipaResultsToPostProc");
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pResult, 0, sizeof(*pResult));
    GetMFTableLZeqResults(&pResult->MfTable);
    // Passes the state remembered from the previous result, not the bands' current one.
    GetMFTableModResults(&pResult->MfTable, m_ePrevOverallState);
    pResult->LAeq.Attr = resultAttribute();
    pResult->LAeq.Value = m_LAeq.getLeq(false)[0];
    DSPUnit.convertValueInplace(CSlmLevelType::LAEQ, &pResult->LAeq.Value);
    // Rounds to the nearest millisecond: 7 blocks of 2.5 ms give 17.5 and are stored as 18.
    pResult->ElapsedMs =
        static_cast<uint32_t>(std::floor(static_cast<float>(m_pTimes->CountedBlocks()) * m_gPeriodPerBlockMs + 0.5f));
    pResult->StartTime = static_cast<int64_t>(m_pTimes->StartTimeMs());

    EStipaEvalState eState = m_OctaveBands.GetOverallState();
    const uint32_t u32RunState = context().GetRunState();
    const bool bStoppedEarly =
        u32RunState == CDspRunStateCtrl::STOPPED ||
        (u32RunState == CDspRunStateCtrl::STOP_MEASURMENT && m_u32RunStateOfBlock == CDspRunStateCtrl::RUNNING);
    CParams::Enum eId = CParams::STIPA_MEAS_RESULT;
    // A stop in either half finishes the bands at once. Remembering SECOND_HALF_SENT lets the next
    // call in without a tick, where it finds FINISHED and sends no second finished result.
    if ((eState == STIPA_EVAL_FIRST_HALF || eState == STIPA_EVAL_SECOND_HALF) && bStoppedEarly)
    {
        m_OctaveBands.SetAllStates(STIPA_EVAL_FINISHED);
        eId = CParams::STIPA_FINISHED_MEAS_RESULT;
        eState = STIPA_EVAL_SECOND_HALF_SENT;
    }
    else
    {
        switch (eState)
        {
        case STIPA_EVAL_SECOND_HALF:
            // Holds only for the first result after the change; later ones in this half remain
            // ordinary results.
            if (m_ePrevOverallState == STIPA_EVAL_FIRST_HALF)
                eId = CParams::STIPA_1ST_HALF_MEAS_RESULT;
            break;
        case STIPA_EVAL_COMPLETE:
            if (m_ePrevOverallState == STIPA_EVAL_SECOND_HALF)
            {
                // The bands move on while eState stays COMPLETE, which is what the next call needs
                // to recognise the finished step.
                m_OctaveBands.SetAllStates(STIPA_EVAL_SECOND_HALF_SENT);
                eId = CParams::STIPA_2ND_HALF_MEAS_RESULT;
            }
            break;
        case STIPA_EVAL_SECOND_HALF_SENT:
            if (m_ePrevOverallState == STIPA_EVAL_COMPLETE)
            {
                m_OctaveBands.SetAllStates(STIPA_EVAL_FINISHED);
                eId = CParams::STIPA_FINISHED_MEAS_RESULT;
            }
            break;
        case STIPA_EVAL_FINISHED:
            // Nothing is sent in this state, so the payload has to be released here; on the other
            // paths its handle leaves with the message.
            h.free();
            m_ePrevOverallState = eState;
            return;
        default:
            break;
        }
    }
    CStdMsg msg(eId, m_eSender, h);
    output().sendToPostProc(msg);
    m_ePrevOverallState = eState;
}
}  // namespace Qor_Engine
