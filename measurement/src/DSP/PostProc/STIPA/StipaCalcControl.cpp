/*
 * Turns STIPA results into index values, averages over cycles and messages to the core. A result
 * enters through doCalculation, is stored as the last result, and is then evaluated alone or, with
 * averaging on, handed to CStipaAverage, which keeps a list of cycles. Both classes share the
 * controller's last result and ambient-noise record. Fault marks gathered by setSecondHalfResult
 * reach a result when it is stored, so that call has to come before the final doCalculation. With
 * fewer than two cycles the last result is what counts as current; from two on it is the mean.
 */
#include "DSP/PostProc/STIPA/StipaCalcControl.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "Payloads/RemoteStreaming.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr float UNDEF = -0.0f;
constexpr uint8_t UNIT_SCALE_NONE = 4;
constexpr uint32_t MIN_VALID_CYCLE_MS = 14501;
constexpr float FAULT_MF = 1.305f;
constexpr float FAULT_HALF_DIFFERENCE = 0.05f;
constexpr std::size_t REPORT_SETUP_START_TIME_OFFSET = 728;

CMeasAttr::SData defaultAttr()
{
    return {0, 0, 0, UNIT_SCALE_NONE};
}

void sendToCore(CStdMsg& msg, unsigned u32Client)
{
    msg.setClient(u32Client);
    PostProcOutputs().sendToCore(msg);
}

void sendValue(CParams::Enum eId, uint32_t u32Value, unsigned u32Client = 0)
{
    CStdMsg msg(eId, POSTPROC, u32Value);
    sendToCore(msg, u32Client);
}

void sendMeasVal(CParams::Enum eId, const CMeasVal::SData& v, unsigned u32Client = 0)
{
    CStdMsg msg(eId, POSTPROC);
    msg.setFloat(v.Value, v.Attr);
    sendToCore(msg, u32Client);
}

// False when no payload is free: nothing is sent then.
bool sendRecord(CParams::Enum eId, const void* pRecord, unsigned u32Size, unsigned u32Client = 0)
{
    const hheapobj_t h = hheapobj_t::alloc(u32Size);
    void* p = h.dataptr();
    if (p == nullptr)
        return false;
    std::memcpy(p, pRecord, u32Size);
    CStdMsg msg(eId, POSTPROC, h);
    sendToCore(msg, u32Client);
    return true;
}

// The record is zero apart from the start time, which is copied bytewise to its fixed offset; a
// change of the record's layout has to be followed there. Callers send no cycles when this fails.
bool sendReportSetup(int64_t i64StartTime)
{
    CStipaReportSetup::SData setup{};
    std::memcpy(reinterpret_cast<uint8_t*>(&setup) + REPORT_SETUP_START_TIME_OFFSET, &i64StartTime,
                sizeof(i64StartTime));
    return sendRecord(CParams::STIPA_REPORT_SETUP, &setup, sizeof(setup));
}

bool sendReportCycle(CParams::Enum eId, uint32_t u32Cycle, const CMeasVal::SData& sti,
                     const CMeasVal::SData& stiCorrected, const CStipaMeasResult::SData& result)
{
    CStipaReportCycle::SData cycle;
    // Clears the padding as well, since the record is sent as raw bytes.
    std::memset(&cycle, 0, sizeof(cycle));
    cycle.Cycle = u32Cycle;
    cycle.Sti = sti;
    cycle.StiCorrected = stiCorrected;
    cycle.Result = result;
    return sendRecord(eId, &cycle, sizeof(cycle));
}

// Averages intensities, not decibels: 60 dB and 70 dB give 10 * log10(5.5e6), about 67.4 dB. The
// count must not be 0; calculateMeans returns early on an empty list.
float energeticMean(double f64SumIntensity, unsigned n)
{
    return static_cast<float>(10.0 * std::log10(f64SumIntensity / n));
}

// A 2 replaces the running state, and a running 0 takes the new one.
uint32_t combineState(uint32_t u32Running, uint32_t u32Next)
{
    if (u32Next == CResultErrorState::FAULT)
        return u32Next;
    // A running OK followed by UNDEFINED stays OK, and a running FAULT followed by OK stays FAULT.
    return u32Running == CResultErrorState::UNDEFINED ? u32Next : u32Running;
}
}  // namespace

namespace StipaRecords
{
// The fills are needed because value initialisation gives plain 0, which counts as a real number
// and not as undefined.
CStipaMfTable::SData DefaultMtf()
{
    CStipaMfTable::SData t{};
    std::fill(std::begin(t.LZeq), std::end(t.LZeq), UNDEF);
    std::fill(std::begin(t.MF1), std::end(t.MF1), UNDEF);
    std::fill(std::begin(t.MF2), std::end(t.MF2), UNDEF);
    return t;
}

// The state UNDEFINED is what the code below tests to learn that there is no last result.
CStipaMeasResult::SData DefaultStipaResult()
{
    CStipaMeasResult::SData r{};
    r.StartTime = static_cast<int64_t>(uint64_t{0x7FFFFFFF} << 32);
    r.ElapsedMs = 0;
    r.State = CResultErrorState::UNDEFINED;
    r.LAeq = {UNDEF, defaultAttr()};
    r.MfTable = DefaultMtf();
    return r;
}

// Serves as the neutral noise table and as the unmarked error record. Its levels are 0 dB, so each
// band adds an intensity of 10^0 = 1, the same as a freshly built band object.
CStipaMeasResult::SData InactiveAmbientNoise()
{
    CStipaMeasResult::SData r{};
    r.State = CResultErrorState::OK;
    r.LAeq = {UNDEF, {0, 0, CResultErrorState::OK, UNIT_SCALE_NONE}};
    r.MfTable = DefaultMtf();
    std::fill(std::begin(r.MfTable.LZeq), std::end(r.MfTable.LZeq), 0.0f);
    std::fill(std::begin(r.MfTable.Status), std::end(r.MfTable.Status), CResultErrorState::OK);
    return r;
}

CMeasVal::SData DefaultMeasVal()
{
    return {UNDEF, defaultAttr()};
}

CStipaAveragingCycle::SData DefaultCycleData()
{
    return {UNDEF, UNDEF, CResultErrorState::UNDEFINED, 0, 0};
}
}  // namespace StipaRecords

// ---------------------------------------------------------------------------
// CStipaAverage

CStipaAverage::CStipaAverage(CStipaMeasResult::SData& last, const CStipaMeasResult::SData& ambientNoise)
    : m_Last(last), m_AmbientNoise(ambientNoise)
{
    clearMeans();
}

void CStipaAverage::clearMeans()
{
    m_MeanSti = StipaRecords::DefaultMeasVal();
    m_MeanStiCorrected = StipaRecords::DefaultMeasVal();
    m_u32CombinedState = CResultErrorState::UNDEFINED;
    m_MeanTable = StipaRecords::DefaultMtf();
    m_f32MeanLAeq = UNDEF;
}

// Evaluates one cycle twice with the same input table, first against the neutral noise and then
// against the ambient noise. The noise has to be set before both passes, because the bands still
// hold the levels of the previous cycle.
void CStipaAverage::calculateSti(SListElement& cycle)
{
    const CStipaMeasResult::SData inactive = StipaRecords::InactiveAmbientNoise();
    const auto eState = static_cast<CResultErrorState::Enum>(cycle.Result.State);
    m_FullResult.SetMft(&cycle.Result.MfTable, eState);
    m_FullResult.setBackgroundNoiseLevel(&inactive.MfTable);
    cycle.Sti = m_FullResult.getStipaValue();
    cycle.Sti.Value = RoundStipaIndex(cycle.Sti.Value);
    m_FullResult.setBackgroundNoiseLevel(&m_AmbientNoise.MfTable);
    cycle.StiCorrected = m_FullResult.getStipaValue();
    cycle.StiCorrected.Value = RoundStipaIndex(cycle.StiCorrected.Value);
    // The shown value is fixed here by the present switch, so a change of the correction takes
    // effect in the list after a recalculation.
    cycle.f32Shown = m_bAmbientNoiseCorrection ? cycle.StiCorrected.Value : cycle.Sti.Value;
    cycle.f32LAeq = cycle.Result.LAeq.Value;
    cycle.u32ErrorState = cycle.Result.State;
    cycle.u32Valid = 1;
}

// Keeps the newest list element as the running cycle. With two finished cycles the next interim
// result appends a third, later interim results overwrite it, and the final one fills it and sets
// the pending flag, so that the result after it opens a fourth.
void CStipaAverage::doCalculation(EStipaResultType eType)
{
    if (m_bRecalculateAll)
    {
        for (SListElement& cycle : m_aCycles)
            calculateSti(cycle);
    }
    else
    {
        if (m_bNewCyclePending)
        {
            SListElement cycle{};
            cycle.Result = StipaRecords::DefaultStipaResult();
            m_aCycles.push_back(cycle);
        }
        m_bNewCyclePending = (eType == EStipaResultType::FINAL);
        if (m_Last.State != CResultErrorState::UNDEFINED)
        {
            m_aCycles.back().Result = m_Last;
            calculateSti(m_aCycles.back());
        }
        else if (!m_aCycles.empty())
        {
            // The measurement was stopped too early to count, so its element is removed again and
            // the finished cycles remain.
            m_aCycles.pop_back();
            // With a single cycle left the other outputs read the last result and not the mean, so
            // it has to hold that cycle's data.
            if (m_aCycles.size() == 1)
                m_Last = m_aCycles.front().Result;
        }
    }
    m_bRecalculateAll = false;
    calculateMeans();
    sendResultsToCore(0);
}

// Indices and modulation ratios are averaged arithmetically, levels by their intensity. A running
// cycle in the list counts like a finished one. Sums are kept in double and narrowed at the end.
void CStipaAverage::calculateMeans()
{
    if (m_aCycles.empty())
    {
        clearMeans();
        return;
    }
    const unsigned n = GetCount();
    double f64Sti = 0.0, f64StiCorrected = 0.0, f64LAeq = 0.0;
    double af64Mf1[STIPA_BANDS_N]{}, af64Mf2[STIPA_BANDS_N]{}, af64LZeq[STIPA_BANDS_N]{};
    // The states start from the first cycle, which is why the loop combines them from the second
    // one on.
    uint32_t u32State = m_aCycles.front().u32ErrorState;
    uint32_t au32Status[STIPA_BANDS_N];
    std::copy(std::begin(m_aCycles.front().Result.MfTable.Status), std::end(m_aCycles.front().Result.MfTable.Status),
              au32Status);
    for (unsigned i = 0; i < n; ++i)
    {
        const SListElement& c = m_aCycles[i];
        f64Sti += c.Sti.Value;
        f64StiCorrected += c.StiCorrected.Value;
        f64LAeq += std::pow(10.0, c.Result.LAeq.Value / 10.0);
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        {
            af64Mf1[j] += c.Result.MfTable.MF1[j];
            af64Mf2[j] += c.Result.MfTable.MF2[j];
            af64LZeq[j] += std::pow(10.0, c.Result.MfTable.LZeq[j] / 10.0);
            if (i > 0)
                au32Status[j] = combineState(au32Status[j], c.Result.MfTable.Status[j]);
        }
        if (i > 0)
            u32State = combineState(u32State, c.u32ErrorState);
    }
    m_u32CombinedState = u32State;
    const CMeasAttr::SData attr{0, 0, static_cast<uint8_t>(u32State), UNIT_SCALE_NONE};
    m_MeanSti = {static_cast<float>(f64Sti / n), attr};
    m_MeanStiCorrected = {static_cast<float>(f64StiCorrected / n), attr};
    m_f32MeanLAeq = energeticMean(f64LAeq, n);
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
    {
        m_MeanTable.MF1[j] = static_cast<float>(af64Mf1[j] / n);
        m_MeanTable.MF2[j] = static_cast<float>(af64Mf2[j] / n);
        m_MeanTable.LZeq[j] = energeticMean(af64LZeq[j], n);
        m_MeanTable.Status[j] = au32Status[j];
    }
}

// STIPA_VALUE carries the value the user selected; with the correction on, the uncorrected mean
// follows as a second message. The list then repeats the selected mean together with the cycles.
void CStipaAverage::sendResultsToCore(unsigned u32Client)
{
    if (m_bAmbientNoiseCorrection)
    {
        sendMeasVal(CParams::STIPA_VALUE, m_MeanStiCorrected, u32Client);
        sendMeasVal(CParams::STIPA_MEASURED_VALUE, m_MeanSti, u32Client);
    }
    else
        sendMeasVal(CParams::STIPA_VALUE, m_MeanSti, u32Client);
    sendMeasVal(CParams::STIPA_LAEQ, {m_f32MeanLAeq, defaultAttr()}, u32Client);

    CStipaAveraging::SData avg{};
    // The message has a fixed number of slots, so unused ones are set to undefined. Cycles that
    // find no slot are left out of the list but still count in the mean.
    for (CStipaAveragingCycle::SData& c : avg.Cycles)
        c = StipaRecords::DefaultCycleData();
    avg.AverageValue = m_bAmbientNoiseCorrection ? m_MeanStiCorrected : m_MeanSti;
    avg.DeltaValue = StipaRecords::DefaultMeasVal();
    avg.DeltaValue.Attr.State = 1;
    const unsigned u32Listed = std::min<unsigned>(GetCount(), STIPA_CYCLES_N);
    for (unsigned i = 0; i < u32Listed; ++i)
    {
        const SListElement& c = m_aCycles[i];
        avg.Cycles[i] = {c.f32Shown, c.f32LAeq, c.u32ErrorState, m_bNewCyclePending ? 1u : 0u, 1u};
    }
    if (u32Listed > 0)
    {
        // The newest listed entry is marked active in both cases. While a cycle is running it also
        // loses its deletable mark, as removeElementsFromList would not remove the running cycle.
        avg.Cycles[u32Listed - 1].Active = 1;
        if (!m_bNewCyclePending)
            avg.Cycles[u32Listed - 1].Deletable = 0;
    }
    sendRecord(CParams::STIPA_AVERAGE_DATA, &avg, sizeof(avg), u32Client);
}

// Sets the pending flag so that the next result opens a new cycle; without it that result would be
// written to the back of an empty list. The last result is left alone.
void CStipaAverage::reset()
{
    m_aCycles.clear();
    m_bNewCyclePending = true;
    clearMeans();
    sendValue(CParams::STIPA_RESULT_IS_AVERAGE, 0);
}

void CStipaAverage::removeElementsFromList(const CStipaAvrgCycleDelete::SData& flags)
{
    if (!m_aCycles.empty())
    {
        // A running cycle cannot be deleted; cycles beyond the eighth
        // cannot be flagged.
        int iLast = static_cast<int>(GetCount()) - (m_bNewCyclePending ? 1 : 2);
        iLast = std::min(iLast, static_cast<int>(STIPA_CYCLES_N) - 1);
        // Runs from the back because an erase moves the later cycles down and would shift them
        // against their flags. With four cycles of which the last is running, indices 2 to 0 are
        // looked at; a single running cycle gives -1 and nothing is removed.
        for (int i = iLast; i >= 0; --i)
            if (flags.Cycles[i] == 1)
                m_aCycles.erase(m_aCycles.begin() + i);
    }
    // With no cycle left, the last result is dropped too, so that a deleted measurement does not
    // return as the current one.
    if (m_aCycles.empty())
    {
        m_bNewCyclePending = true;
        clearMeans();
        m_Last = StipaRecords::DefaultStipaResult();
    }
}

// Stores the record without calculating; the index values are filled in by recalculateAll once
// loading ends.
void CStipaAverage::loadNextCycle(const CStipaMeasResult::SData& record)
{
    SListElement cycle{};
    cycle.Result = record;
    m_aCycles.push_back(cycle);
}

// Unlike doCalculation, this takes in no new result and leaves the pending flag as it is. It
// serves changes of noise, edition or correction, where the measured data stay the same.
void CStipaAverage::recalculateAll()
{
    for (SListElement& cycle : m_aCycles)
        calculateSti(cycle);
    calculateMeans();
    sendResultsToCore(0);
}

// The setup record goes first, and nothing follows if it could not be sent. Cycles are numbered
// from 1; the closing average carries number 0.
void CStipaAverage::sendReportResultsToCore()
{
    if (m_aCycles.empty() || !sendReportSetup(m_aCycles.front().Result.StartTime))
        return;
    for (unsigned i = 0; i < GetCount(); ++i)
    {
        const SListElement& c = m_aCycles[i];
        sendReportCycle(CParams::STIPA_REPORT_CYCLE, i + 1, c.Sti, c.StiCorrected, c.Result);
    }
    CStipaMeasResult::SData avg{};
    // A mean has no start or duration of its own, so both fields get the largest positive value as
    // a filler.
    avg.StartTime = static_cast<int64_t>((uint64_t{0x7FFFFFFF} << 32) | 0xFFFFFFFFu);
    avg.ElapsedMs = 0x7FFFFFFF;
    avg.State = m_u32CombinedState;
    avg.LAeq = {m_f32MeanLAeq, defaultAttr()};
    avg.MfTable = m_MeanTable;
    sendReportCycle(CParams::STIPA_REPORT_AVERAGE, 0, m_MeanSti, m_MeanStiCorrected, avg);
}

// ---------------------------------------------------------------------------
// CStipaCalcControl

CStipaCalcControl StipaCalcControl;
CPostProcUnit PostProcUnit;

// The error record starts as OK while the other records start as undefined: its state is copied
// into the results that are stored, and an undefined one would make them count as absent.
CStipaCalcControl::CStipaCalcControl()
    : m_FirstHalf(StipaRecords::DefaultStipaResult()),
      m_SecondHalf(StipaRecords::DefaultStipaResult()),
      m_Last(StipaRecords::DefaultStipaResult()),
      m_AmbientNoise(StipaRecords::DefaultStipaResult()),
      m_ErrorRecord(StipaRecords::InactiveAmbientNoise()),
      m_Average(m_Last, m_AmbientNoise),
      m_Sti{UNDEF, defaultAttr()},
      m_StiCorrected{UNDEF, defaultAttr()}
{
}

// Returns to the state after construction. Resetting the averager also sends a message to the
// core, and the edition is a static, so it changes for every calculation object.
void CStipaCalcControl::Reinitialise()
{
    m_FirstHalf = m_SecondHalf = m_Last = m_AmbientNoise = StipaRecords::DefaultStipaResult();
    m_ErrorRecord = StipaRecords::InactiveAmbientNoise();
    m_bNumericVisible = m_bMtfVisible = m_bAmbientNoiseVisible = false;
    m_bCorrection = m_bAveraging = m_bAverageReportPending = false;
    m_bErrorRecordResetPending = true;
    m_Sti = m_StiCorrected = {UNDEF, defaultAttr()};
    m_Average.m_bAmbientNoiseCorrection = false;
    m_Average.m_bRecalculateAll = false;
    m_Average.reset();
    CSTIPAMTICalculation::m_eStiEdition = CStipaEdition::EDITION_4;
}

void CStipaCalcControl::updateLastStipaResult(const CStipaMeasResult::SData& result, EStipaResultType eType)
{
    const bool bFinal = eType == EStipaResultType::FINAL;
    // A final result of 14500 ms is rejected and one of 14501 ms is accepted. Interim results are
    // not tested, as they are short by nature. The undefined last result then makes the averager
    // drop the running cycle.
    if (bFinal && result.ElapsedMs < MIN_VALID_CYCLE_MS)
    {
        // The user stopped the measurement before its end.
        m_Last = StipaRecords::DefaultStipaResult();
        sendValue(CParams::STIPA_VALID_CYCLE_FINISHED, 0);
        return;
    }
    m_Last = result;
    // The state and band status that came with the result are replaced by the marks gathered
    // during the measurement.
    m_Last.State = m_ErrorRecord.State;
    std::copy(std::begin(m_ErrorRecord.MfTable.Status), std::end(m_ErrorRecord.MfTable.Status),
              std::begin(m_Last.MfTable.Status));
    if (bFinal)
        sendValue(CParams::STIPA_VALID_CYCLE_FINISHED, 1);
}

// What happens to a result depends on the visible views: the numeric and modulation views make it
// the last result, the ambient-noise view makes it the noise record, and with none of them it is
// not stored.
void CStipaCalcControl::setLastResult(const CStipaMeasResult::SData& result, EStipaResultType eType)
{
    // One update although both views may be shown, so that a final result
    // is reported once.
    if (m_bNumericVisible || m_bMtfVisible)
        updateLastStipaResult(result, eType);
    if (m_bMtfVisible)
        sendMtfTableToCore(0);
    if (m_bAmbientNoiseVisible)
    {
        m_AmbientNoise = result;
        sendAmbientNoiseToCore();
    }
}

void CStipaCalcControl::doCalculation(const CStipaMeasResult::SData& result, EStipaResultType eType)
{
    setLastResult(result, eType);
    // Comes after setLastResult, which still needs the marks. A final result merely requests the
    // reset; the record is replaced in the next call.
    if (m_bErrorRecordResetPending)
    {
        m_ErrorRecord = StipaRecords::InactiveAmbientNoise();
        m_bErrorRecordResetPending = false;
    }
    if (eType == EStipaResultType::FINAL)
        m_bErrorRecordResetPending = true;
    // A noise measurement opens no new cycle; the results already held are evaluated again against
    // the new noise.
    if (m_bAmbientNoiseVisible)
        recalculate();
    else
        calculate(eType);
}

// Looks for signs of a disturbed measurement and adds marks to the error record without clearing
// earlier ones. A modulation ratio of 1.31 marks its band and the whole result. The first half of
// the same measurement must already be stored.
void CStipaCalcControl::setSecondHalfResult(const CStipaMeasResult::SData& result)
{
    m_SecondHalf = result;
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        if (result.MfTable.MF1[j] > FAULT_MF || result.MfTable.MF2[j] > FAULT_MF)
        {
            m_ErrorRecord.MfTable.Status[j] = CResultErrorState::FAULT;
            m_ErrorRecord.State = CResultErrorState::FAULT;
        }
    const CStipaMeasResult::SData inactive = StipaRecords::InactiveAmbientNoise();
    m_FullResult.SetMft(&m_FirstHalf.MfTable, static_cast<CResultErrorState::Enum>(m_FirstHalf.State));
    // Set once for both halves, since the bands keep it. The neutral noise leaves the difference
    // to the two measurements alone.
    m_FullResult.setBackgroundNoiseLevel(&inactive.MfTable);
    const float f32First = m_FullResult.calcStipaValue();
    m_FullResult.SetMft(&m_SecondHalf.MfTable, static_cast<CResultErrorState::Enum>(m_SecondHalf.State));
    const float f32Second = m_FullResult.calcStipaValue();
    // Halves of 0.60 and 0.66 differ by 0.06 and give a fault. It concerns the overall state,
    // because the difference points to no single band.
    if (std::fabs(f32First - f32Second) > FAULT_HALF_DIFFERENCE)
        m_ErrorRecord.State = CResultErrorState::FAULT;
}

void CStipaCalcControl::calculate(EStipaResultType eType)
{
    if (m_bAveraging)
    {
        m_Average.doCalculation(eType);
        // The report of an averaged series waits until averaging is switched off, whereas a single
        // final result is reported at once.
        m_bAverageReportPending = true;
        return;
    }
    // A list left from earlier averaging would otherwise still be taken as the current result by
    // the functions that look at the number of cycles.
    if (m_Average.GetCount() > 0)
        m_Average.reset();
    calculateStipaValues();
    if (eType == EStipaResultType::FINAL)
        sendReportResultToCore();
}

// Both values are calculated whatever the correction switch says, because reports and the remote
// result carry both; the switch decides which is sent as STIPA_VALUE. The noise is set anew for
// each pass since the calculation object is shared with setSecondHalfResult.
void CStipaCalcControl::calculateStipaValues()
{
    const CStipaMeasResult::SData inactive = StipaRecords::InactiveAmbientNoise();
    m_FullResult.SetMft(&m_Last.MfTable, static_cast<CResultErrorState::Enum>(m_Last.State));
    m_FullResult.setBackgroundNoiseLevel(&inactive.MfTable);
    m_Sti = m_FullResult.getStipaValue();
    m_Sti.Value = RoundStipaIndex(m_Sti.Value);
    sendMeasVal(CParams::STIPA_LAEQ, m_Last.LAeq);
    if (m_bCorrection)
    {
        m_FullResult.setBackgroundNoiseLevel(&m_AmbientNoise.MfTable);
        m_StiCorrected = m_FullResult.getStipaValue();
        m_StiCorrected.Value = RoundStipaIndex(m_StiCorrected.Value);
        sendMeasVal(CParams::STIPA_VALUE, m_StiCorrected);
        sendMeasVal(CParams::STIPA_MEASURED_VALUE, m_Sti);
    }
    else
    {
        m_FullResult.setBackgroundNoiseLevel(&m_AmbientNoise.MfTable);
        m_StiCorrected = m_FullResult.getStipaValue();
        m_StiCorrected.Value = RoundStipaIndex(m_StiCorrected.Value);
        sendMeasVal(CParams::STIPA_VALUE, m_Sti);
    }
}

// Refreshes whichever result is current and sends it, without a report and without touching the
// list of cycles.
void CStipaCalcControl::recalculate()
{
    if (m_Average.GetCount() < 2)
        calculateStipaValues();
    else
        m_Average.recalculateAll();
}

// Replaces the noise levels alone; the other fields of the noise record keep their values.
void CStipaCalcControl::setAmbientNoise(const CStipaAmbientNoiseSpectrum::SData& spectrum)
{
    std::copy(std::begin(spectrum.Bands), std::end(spectrum.Bands), std::begin(m_AmbientNoise.MfTable.LZeq));
    recalculate();
}

// The masking factor is looked up during calculation, so the new edition shows after the
// recalculation. A value outside the known editions gives a factor of 0, that is, no masking.
void CStipaCalcControl::setEdition(uint32_t u32Edition)
{
    CSTIPAMTICalculation::m_eStiEdition = static_cast<CStipaEdition::Enum>(u32Edition);
    recalculate();
}

void CStipaCalcControl::setAmbientNoiseCorrection(bool bOn)
{
    m_bCorrection = bOn;
    m_Average.m_bAmbientNoiseCorrection = bOn;
    recalculate();
}

void CStipaCalcControl::setMtfScreenVisibility(bool bVisible)
{
    // The table is sent on the change from hidden to visible; while the view stays open,
    // setLastResult sends the updates.
    const bool bBecomesVisible = bVisible && !m_bMtfVisible;
    m_bMtfVisible = bVisible;
    if (bBecomesVisible)
        sendMtfTableToCore(0);
}

void CStipaCalcControl::setAveraging(bool bOn)
{
    m_bAveraging = bOn;
    if (bOn)
    {
        // Without a last result there is nothing to start the series with, and the first cycle
        // comes from the next measurement.
        if (m_Last.State == CResultErrorState::UNDEFINED)
            return;
        // A deletion made with averaging off leaves this flag set, and the call below would then
        // recalculate the list instead of taking in the last result.
        m_Average.m_bRecalculateAll = false;
        calculate(EStipaResultType::FINAL);
        // Taking over an existing result is no new measurement, so the mark set by calculate is
        // withdrawn. Switching averaging off right away then sends no report.
        m_bAverageReportPending = false;
        return;
    }
    sendResultIsAverageToCore();
    if (m_Average.GetCount() == 0)
        return;
    // The last result is already the newest cycle. With the flag cleared, switching averaging on
    // again overwrites that cycle and does not add it a second time.
    if (m_Last.State != CResultErrorState::UNDEFINED)
        m_Average.m_bNewCyclePending = false;
    if (m_bAverageReportPending)
        m_Average.sendReportResultsToCore();
}

void CStipaCalcControl::deleteAvrgCycles(const CStipaAvrgCycleDelete::SData& flags)
{
    m_Average.removeElementsFromList(flags);
    // Makes the averager recalculate the remaining cycles; without it the last result would be
    // added as a further cycle.
    m_Average.m_bRecalculateAll = true;
    calculate(EStipaResultType::FINAL);
}

// Loading a series starts here, adds its records with loadNextCycle and ends with loadFinish,
// where the values are calculated.
void CStipaCalcControl::loadStart()
{
    m_Last = StipaRecords::DefaultStipaResult();
    m_Average.reset();
}

void CStipaCalcControl::loadSingleMeasurement(const CStipaMeasResult::SData& record)
{
    if (m_Average.GetCount() > 0)
        m_Average.reset();
    // The record is taken as it is, with its stored state and band status, and does not pass
    // through the error marks or the duration test.
    m_Last = record;
    calculateStipaValues();
    if (m_bMtfVisible)
        sendMtfTableToCore(0);
}

// A value of 0 completes the series and sends its results, 1 discards the cycles, and other values
// change nothing.
void CStipaCalcControl::loadFinish(uint32_t u32Value)
{
    if (u32Value == 0)
    {
        m_Average.recalculateAll();
        sendResultIsAverageToCore();
    }
    else if (u32Value == 1)
        m_Average.reset();
}

void CStipaCalcControl::sendMtfTableToCore(unsigned u32Client)
{
    // One cycle alone is no average, so the mean table is used from two cycles on. The other
    // outputs draw the line at the same count.
    const CStipaMfTable::SData& table = m_Average.GetCount() < 2 ? m_Last.MfTable : m_Average.GetMeanTable();
    sendRecord(CParams::STIPA_MF_TABLE_DATA, &table, sizeof(table), u32Client);
}

void CStipaCalcControl::sendAmbientNoiseToCore()
{
    CSpectrumData::SData spectrum{};
    constexpr unsigned FIRST_ENTRY = 4;  // 125 Hz
    // The seven octaves fill entries 4 to 10, 125 Hz to 8 kHz; the entries around them stay 0.
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        spectrum.Band[FIRST_ENTRY + j] = m_AmbientNoise.MfTable.LZeq[j];
    sendRecord(CParams::STIPA_AN_MEASURE_DATA, &spectrum, sizeof(spectrum));
}

// Sends the current result with both index values, taken from the last result or from the means.
// The error state has to come from the same source as the values.
void CStipaCalcControl::sendRemoteResultToCore()
{
    CRemoteStipaResult::SData r;
    std::memset(&r, 0, sizeof(r));
    if (m_Average.GetCount() < 2)
    {
        r.Sti = m_Sti.Value;
        r.StiCorrected = m_StiCorrected.Value;
        r.LAeq = m_Last.LAeq.Value;
        r.ErrorState = m_Sti.Attr.State;
        r.MfTable = m_Last.MfTable;
    }
    else
    {
        r.Sti = m_Average.GetMeanSti().Value;
        r.StiCorrected = m_Average.GetMeanStiCorrected().Value;
        r.LAeq = m_Average.GetMeanLAeq();
        r.ErrorState = m_Average.GetCombinedState();
        r.MfTable = m_Average.GetMeanTable();
    }
    sendRecord(CParams::STIPA_REMOTE_RESULT, &r, sizeof(r));
}

void CStipaCalcControl::sendResultIsAverageToCore()
{
    sendValue(CParams::STIPA_RESULT_IS_AVERAGE, m_Average.GetCount() > 1 ? 1u : 0u);
}

// Reports a single measurement in the form of an average with cycle number 0, again with the setup
// first. A measurement that was stopped too early is undefined here and gives no report.
void CStipaCalcControl::sendReportResultToCore()
{
    if (m_Last.State == CResultErrorState::UNDEFINED || !sendReportSetup(m_Last.StartTime))
        return;
    sendReportCycle(CParams::STIPA_REPORT_AVERAGE, 0, m_Sti, m_StiCorrected, m_Last);
}

void CPostProcUnit::SetSensitivity(double f64VperPa)
{
    m_Sensitivity.setValueVperPA(f64VperPa);
    m_f64VperPa = f64VperPa;
    // A sensitivity of 0 or below gives a scale of 0 and so avoids the division.
    m_f64Scale = f64VperPa > 0.0 ? OUTPUT_SCALE_NUMERATOR / f64VperPa : 0.0;
}
}  // namespace Qor_Engine
