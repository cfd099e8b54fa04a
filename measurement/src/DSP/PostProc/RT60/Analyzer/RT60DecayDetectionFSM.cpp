/*
 * Detects one band's decays with a state machine whose states hold no data of their own: they
 * share the evaluation record of the live buffer, the input counter and the machine's up and down
 * counters. Control normally runs from learning the background, through watching for a rise, to
 * recording excitation and decay, and on to the hand-over. Silence or a timeout along the way
 * leads back to the background state. The record's level pair must be up to date before Exec runs,
 * since each decision is taken on it.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"

#include "DSP/PostProc/RT60/Analyzer/RT60Band.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qor_Engine
{
namespace
{
using K = CRT60DecayDetectionFSM;
using Info = CRT60DecayEvalInfo;

constexpr float kNoSignal = Info::NO_SIGNAL_DB;
// Above the background: a rise past the threshold (24 dB) may be an
// excitation, one past 30 dB is.
constexpr float kExcitationDb = 30.0f;
constexpr float kThresholdDb = 24.0f;

void setThreshold(Info& info)
{
    // Whoever moves the floor must call this afterwards, or the trigger keeps testing against the
    // old background. A floor of -70 dB gives a threshold of -46 dB.
    info.m_f32TriggerThreshold = info.m_f32FloorLevel + kThresholdDb;
}
void setMaxima(Info& info, float f32Level)
{
    info.m_f32FilteredMaximum = f32Level;
    info.m_f32DelayedMaximum = f32Level;
}
// The background follows the raw level with the time constant of tau inputs.
void trackFloor(Info& info, float f32TauInputs)
{
    // One step of a first-order low-pass: with tau = 100 inputs, a floor of -60 dB and a raw level
    // of -50 dB, the floor moves by 0.1 dB to -59.9 dB. Passing the level rate as tau makes the
    // time constant one second.
    info.m_f32FloorLevel -= (info.m_f32FloorLevel - info.m_f32DelayedLevel) / f32TauInputs;
    setThreshold(info);
}
}  // namespace

// Static, so the machines of all bands share one mode. A relaxed load yields the mode alone and
// orders no other data.
std::atomic<int32_t> CRT60DecayDetectionFSM::m_RunMode{CRT60DecayDetectionFSM::RUN_MODE_STOPPED};
// Indexed directly by EKey, whose keys start at 1, so entry 0 belongs to no state. Waiting for the
// floor (7) still reports decay, while sending (8) reports 0 again. A new key needs an entry here.
const int32_t CRT60DecayDetectionFSM::m_StateToRunStatusMap[9] = {0, 0, 0, 0, 0, 1, 2, 2, 0};

CRT60DecayDetectionFSM::CRT60DecayDetectionFSM(CRT60BandDecayBuffer* pLiveBuffer, CRT60BandRealtimeProcessing& owner)
    : CRT60DecayDetectionMachine(pLiveBuffer)
{
    SetContainerObject(owner);
    m_CommonData.SetContainerObject(*this);
    AddState(KEY_LOW_SAMPLE_COUNT, m_LowSampleCount);
    AddState(KEY_MEAS_SWING_IN, m_MeasSwingIn);
    AddState(KEY_MEAS_FLOOR, m_MeasFloor);
    AddState(KEY_MEAS_TRIGGER, m_MeasTrigger);
    AddState(KEY_MEAS_NOISE, m_MeasNoise);
    AddState(KEY_MEAS_DECAY, m_MeasDecay);
    AddState(KEY_MEAS_WAIT_FOR_FLOOR, m_MeasWaitForFloor);
    AddState(KEY_MEAS_SEND, m_MeasSend);
}

void CRT60DecayDetectionFSM::PresetDownCounter(float f32Seconds)
{
    // Without a live buffer there is no rate; such a machine never runs.
    const CRT60BandDecayBuffer* pBuffer = GetContextPtr();
    // The product is cut to whole inputs: 0.5 s at 93.75 inputs per second gives 46. The cast also
    // selects the counting overload of the base; a float argument would call this function again.
    const double f64Rate = pBuffer != nullptr ? pBuffer->EvalInfo().m_f32LevelRate : 0.0;
    PresetDownCounter(static_cast<unsigned long long>(f64Rate * static_cast<double>(f32Seconds)));
}

int CRT60DecayDetectionFSM::GetBandNumber()
{
    // Each GetContainerObject climbs one level: from the machine to the band's real-time stage,
    // then to the band. The two functions below climb once more, to the container of the bands.
    return GetContainerObject().GetContainerObject().GetBandID();
}

CRT60TMeas::Enum CRT60DecayDetectionFSM::GetSelectedRange()
{
    return GetContainerObject().GetContainerObject().GetContainerObject().GetSelectedRange();
}

int CRT60DecayDetectionFSM::GetAvailableDecayBuffers()
{
    return GetContainerObject().GetContainerObject().GetContainerObject().GetAvailableDecayBuffers();
}

CRT60DecayDetectionCommonData& CRT60DecayDetectionState::GetCommonData(CRT60DecayDetectionMachine* pMachine)
{
    return fsm(pMachine).GetCommonData();
}

CRT60DecayDetectionFSM& CRT60DecayDetectionState::fsm(CRT60DecayDetectionMachine* pMachine)
{
    // The unchecked downcast holds because these states are members of the FSM's own parts and its
    // constructor registers them with that machine only.
    return static_cast<CRT60DecayDetectionFSM&>(*pMachine);
}

void CRT60DecayDetectionState::startExcitation(CRT60DecayDetectionMachine* pMachine)
{
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    Info& info = buffer.EvalInfo();
    info.UpdateMaxima();
    buffer.StartExcitation();
    // The input number at which the excitation began is stored for each range and method alike,
    // because which of them will be selected is decided only after evaluation.
    const int64_t i64Input = static_cast<int64_t>(fsm(pMachine).GetCommonData().m_u64InputCounter);
    for (auto& aRange : info.m_aDecayProperties)
        for (Info::SDecayProperties& properties : aRange)
            properties.ai64Index[Info::SDecayProperties::EXCITATION_INPUT] = i64Input;
    // The reference starts at the running mean of this moment; MeasNoise then raises it quickly as
    // the excitation builds up.
    info.m_f32NoiseReference = info.m_f32FilteredLevel;
    info.m_DecayRegression.Reset();
    info.m_LevelRegression.Reset();
    fsm(pMachine).PresetDownCounter(20.0f);
    pMachine->Transition(K::KEY_MEAS_NOISE);
}

void CRT60DecayDetectionLowSampleCountState::OnEnter(CRT60DecayDetectionMachine* pMachine)
{
    fsm(pMachine).PresetDownCounter(0.5f);
    // PresetDownCounter copes with a missing buffer, but the record below lives inside the buffer
    // and cannot be reached without one.
    if (!pMachine->HasContext())
        return;
    Info& record = info(pMachine);
    // Marks the background as unknown, so entering this state again makes swing-in learn it from
    // the start.
    record.m_f32FloorLevel = Info::FLOOR_UNLEARNED_DB;
    record.m_f32TriggerThreshold = -96.0f;
}

void CRT60DecayDetectionLowSampleCountState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    info(pMachine).m_i32AttributeStatus = 0;
    if (pMachine->IsDownCounterExpired())
        pMachine->Transition(K::KEY_MEAS_SWING_IN);
}

void CRT60DecayDetectionMeasSwingInState::OnEnter(CRT60DecayDetectionMachine* pMachine)
{
    fsm(pMachine).PresetDownCounter(1.0f);
}

void CRT60DecayDetectionMeasSwingInState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    Info& record = info(pMachine);
    record.m_i32AttributeStatus = 0;
    // The first level with a signal seeds the background.
    if (record.m_f32FloorLevel == Info::FLOOR_UNLEARNED_DB && record.m_f32FilteredLevel > kNoSignal)
    {
        record.m_f32FloorLevel = record.m_f32FilteredLevel;
        record.m_f32NoiseReference = record.m_f32FilteredLevel;
        setThreshold(record);
    }
    if (!pMachine->IsDownCounterExpired())
    {
        // Inputs without a signal are left out, as they would drag the background down towards the
        // no-signal level.
        if (record.m_f32DelayedLevel > kNoSignal)
            trackFloor(record, record.m_f32LevelRate);
        return;
    }
    // The maxima start from the background, so that the next excitation is not measured against
    // peaks from the learning phase.
    setMaxima(record, record.m_f32FloorLevel);
    pMachine->Transition(K::KEY_MEAS_FLOOR);
}

void CRT60DecayDetectionMeasFloorState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    Info& record = info(pMachine);
    // Without a signal nothing is tracked or triggered and the learned background stays as it was.
    if (record.m_f32DelayedLevel <= kNoSignal)
        return;
    const uint64_t u64Input = fsm(pMachine).GetCommonData().m_u64InputCounter;
    // The higher limit is tested first so that a sudden rise skips the trigger state. With a floor
    // of -70 dB, a raw level of -38 dB starts an excitation at once, -45 dB goes to MeasTrigger,
    // and -50 dB counts as background.
    if (record.m_f32DelayedLevel >= record.m_f32FloorLevel + kExcitationDb)
    {
        // Zero means no mark. An existing mark is kept, because MeasTrigger measures its 2 s limit
        // from the first crossing, even if the level dropped back in between.
        if (record.m_u64ExcitationMark == 0)
            record.m_u64ExcitationMark = u64Input;
        startExcitation(pMachine);
    }
    else if (record.m_f32DelayedLevel >= record.m_f32TriggerThreshold)
    {
        if (record.m_u64ExcitationMark == 0)
            record.m_u64ExcitationMark = u64Input;
        record.UpdateMaxima();
        fsm(pMachine).PresetDownCounter(1.0f);
        pMachine->Transition(K::KEY_MEAS_TRIGGER);
    }
    else
    {
        // A mark older than a second in the background belongs to no rise.
        if (record.m_u64ExcitationMark != 0 && static_cast<float>(pMachine->GetUpCounter()) > record.m_f32LevelRate)
            record.m_u64ExcitationMark = 0;
        // The floor follows the level only in this branch; otherwise a rise would lift its own
        // reference before it could be judged.
        trackFloor(record, record.m_f32LevelRate);
    }
}

void CRT60DecayDetectionMeasTriggerState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    Info& record = info(pMachine);
    const uint64_t u64Input = fsm(pMachine).GetCommonData().m_u64InputCounter;
    if (record.m_f32DelayedLevel == kNoSignal)
    {
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
    else if (record.m_f32DelayedLevel >= record.m_f32FloorLevel + kExcitationDb)
    {
        startExcitation(pMachine);
    }
    else if (record.m_f32FilteredLevel < record.m_f32TriggerThreshold)
    {
        setMaxima(record, record.m_f32FloorLevel);
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
    else if (pMachine->IsDownCounterExpired())
    {
        // The rise has held for a second below the excitation level: it is
        // the new background, not an excitation.
        record.m_u64ExcitationMark = u64Input;
        // The mark was just set to the current input, so the age test below gives 0 s and leaves
        // this transition alone.
        record.m_f32FloorLevel = record.m_f32FilteredLevel;
        setMaxima(record, record.m_f32FilteredLevel);
        setThreshold(record);
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
    // A rise that first crossed the threshold 2 s ago is no excitation,
    // whatever it reached since.
    if (record.m_u64ExcitationMark != 0 &&
        static_cast<float>(u64Input - record.m_u64ExcitationMark) / record.m_f32LevelRate >= 2.0f)
    {
        // This test comes after the branches above and therefore also overrules an excitation
        // started in the same call. At 100 inputs per second, a mark of 500 expires at input 700.
        record.m_u64ExcitationMark = 0;
        // A level within 5 dB of the floor leaves the floor alone. With a floor of -60 dB and a
        // mean of -34 dB, the floor becomes -34 dB and the threshold -10 dB.
        if (std::fabs(record.m_f32FloorLevel - record.m_f32FilteredLevel) > 5.0f)
        {
            record.m_f32FloorLevel = record.m_f32FilteredLevel;
            setThreshold(record);
        }
        setMaxima(record, record.m_f32FloorLevel);
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
}

void CRT60DecayDetectionMeasNoiseState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    Info& record = buffer.EvalInfo();
    // Stored before the tests, so that beginDecay finds the current input as the last sample of
    // the series.
    buffer.AddSample(0);
    record.UpdateMaxima();
    if (record.m_f32DelayedLevel == kNoSignal)
    {
        pMachine->Transition(K::KEY_MEAS_FLOOR);
        return;
    }
    // A drop of 15 dB starts the decay, while MeasDecay returns here only above 10 dB below the
    // reference. The 5 dB between them keep the two states from alternating on a fluctuating
    // level.
    if (record.m_f32FilteredLevel <= record.m_f32NoiseReference - 15.0f)
    {
        beginDecay(pMachine);
        return;
    }
    // The excitation goes on.
    record.UpdateNoiseReference(static_cast<long long>(fsm(pMachine).GetCommonData().m_u64InputCounter));
    if ((record.m_u32Flags & Info::FLAG_FLOOR_REESTIMATED) != 0)
        return;
    // A long, steady excitation far above the learned background shows that
    // the background was learned during an earlier sound: its mean level
    // is the better estimate.
    if (static_cast<float>(pMachine->GetUpCounter()) >= 0.5f * record.m_f32LevelRate)
        record.m_LevelRegression.AddSample(record.m_f32FilteredLevel);
    // At 100 inputs per second, 150 levels have to be gathered before the mean is judged; after
    // that the test repeats with each input until it succeeds once.
    CRuntimeLinearRegression& levels = record.m_LevelRegression;
    if (levels.GetCount() >= 1.5f * record.m_f32LevelRate)
    {
        const float f32Mean = levels.GetSum() / levels.GetCount();
        // With a filtered maximum of -10 dB, the mean must lie below -30 dB and the fitted line
        // must be nearly flat.
        if (record.m_f32FilteredMaximum - f32Mean > 20.0f && std::fabs(levels.Slope()) < 0.7f)
        {
            record.m_f32FloorLevel = f32Mean;
            setThreshold(record);
            record.m_u32Flags |= Info::FLAG_FLOOR_REESTIMATED;
        }
    }
}

void CRT60DecayDetectionMeasNoiseState::beginDecay(CRT60DecayDetectionMachine* pMachine)
{
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    Info& record = buffer.EvalInfo();
    const int n = buffer.GetDecaySampleCount();
    const float* pf32Filtered = buffer.FilteredLevelsDb();
    const float* pf32Delayed = buffer.DelayedLevelsDb();

    // The fit starts at the last sample still more than 10 dB above the
    // level where the decay was recognised.
    record.m_DecayRegression.Reset();
    // Searched from the newest sample backwards, to find the last crossing and not an earlier dip.
    // For levels of -20, -22, -26 and -35 dB with -35 dB current, the limit is -25 dB and the fit
    // starts at index 1. If no sample qualifies, the index keeps its former value.
    for (int i = n - 1; i >= 0; --i)
        if (pf32Filtered[i] > record.m_f32FilteredLevel + 10.0f)
        {
            record.m_i64DecayIndex = i;
            break;
        }
    // The fit catches up on the samples already recorded; from here on MeasDecay adds one per
    // input.
    for (int64_t i = std::max<int64_t>(record.m_i64DecayIndex, 0); i < n; ++i)
        record.m_DecayRegression.AddSample(pf32Filtered[i]);
    // The largest index stands for no crossing so far.
    record.m_i64NoiseFloorCrossIndex = std::numeric_limits<int64_t>::max();

    // An interrupted noise holds a plateau near the noise reference; an
    // impulse shows as raw and filtered maxima far apart.
    int k = -1, j = -1;
    for (int i = 0; i < n; ++i)
        if (std::fabs(record.m_f32NoiseReference - pf32Delayed[i]) < 3.0f)
        {
            if (k < 0)
                k = i;
            j = i;
        }
    // Only the first and last matching samples are compared, so the level may stray in between. At
    // 100 inputs per second they must lie at least 40 samples apart.
    if (k >= 0 && static_cast<float>(j - k) / record.m_f32LevelRate >= 0.4f)
    {
        double f64Sum = 0.0;
        for (int i = k; i <= j; ++i)
            f64Sum += pf32Delayed[i];
        const float f32Plateau = static_cast<float>(f64Sum / (j - k + 1));
        for (float& f32Level : record.m_af32ExcitationLevel)
            f32Level = f32Plateau;
        record.m_u32Flags |= Info::FLAG_PLATEAU_EXCITATION;
    }
    else if (std::fabs(record.m_f32FilteredMaximum - record.m_f32DelayedMaximum) >= 6.5f)
    {
        // A running mean flattens a short peak, so each method counts from the maximum of the
        // level series it belongs to.
        record.m_af32ExcitationLevel[Info::METHOD_RAW] = record.m_f32DelayedMaximum;
        record.m_af32ExcitationLevel[Info::METHOD_BACKWARD] = record.m_f32DelayedMaximum;
        record.m_af32ExcitationLevel[Info::METHOD_FILTERED] = record.m_f32FilteredMaximum;
        record.m_u32Flags |= Info::FLAG_IMPULSIVE_EXCITATION;
    }
    else
    {
        for (float& f32Level : record.m_af32ExcitationLevel)
            f32Level = record.m_f32NoiseReference;
    }
    // Limits how long MeasDecay may follow a slow decay before giving up.
    fsm(pMachine).PresetDownCounter(75.0f);
    pMachine->Transition(K::KEY_MEAS_DECAY);
}

void CRT60DecayDetectionMeasDecayState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    const CRT60TMeas::Enum eRange = fsm(pMachine).GetSelectedRange();
    // Checked on each input, because the selection may change during a decay and the value is used
    // below to look up the thresholds.
    if (eRange < CRT60TMeas::EDT || eRange > CRT60TMeas::T30)
    {
        ZEL_LOG(ERROR, "Band #%d: FSM detected invalid tGuide %d, reverting to FLOOR state\n",
                fsm(pMachine).GetBandNumber(), static_cast<int>(eRange));
        pMachine->Transition(K::KEY_MEAS_FLOOR);
        return;
    }
    // The end level of the range chosen, relative to the excitation.
    const float E = CRT60Thresholds::GetAt(eRange).af32Level[2];
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    Info& record = buffer.EvalInfo();
    buffer.AddSample(0);
    record.m_LevelRegression.AddSample(record.m_f32FilteredLevel);
    const float Lf = record.m_f32FilteredLevel;
    const float N = record.m_f32NoiseReference;
    const float F = record.m_f32FloorLevel;

    if (record.m_f32DelayedLevel == kNoSignal)
    {
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
    else if (Lf > N - 10.0f)
    {
        // The level has climbed back to within 10 dB of the reference: the excitation continues
        // and the decay did not count.
        pMachine->Transition(K::KEY_MEAS_NOISE);
    }
    else if (Lf > F + 10.0f && Lf - N >= E - 15.0f)
    {
        // Example with N = -20, F = -90 and E = -35 dB: the decay continues from -30 down to -70
        // dB. With F = -60 dB it would already end at -50 dB, 10 dB above the background.
        if (!pMachine->IsDownCounterExpired())
        {
            record.m_DecayRegression.AddSample(Lf);
            return;
        }
        setMaxima(record, F);
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    }
    else
    {
        // Near the background, or past the range: the decay is over. Wait
        // briefly when it met the background before the end of the range.
        record.m_DecayRegression.AddSample(Lf);
        // Set before the transition, since the waiting state has no OnEnter of its own and relies
        // on this count.
        fsm(pMachine).PresetDownCounter(Lf - N >= E - 15.0f ? 0.5f : 2.0f);
        float f32Slope = 0.0f, f32Intercept = 0.0f;
        // Without a usable fit the machine stays here and tries again with the next input, one
        // sample richer.
        if (record.m_DecayRegression.ComputeLinearRegression(f32Slope, f32Intercept) != 0)
            return;
        // The time for a fall of 60 dB: a slope of -30 dB/s gives 2 s.
        record.m_f32DetectionDecayTime = -60.0f / f32Slope;
        // Where the decay would meet the background, at most 1 s on.
        const float t = std::min((F - Lf) / f32Slope, 1.0f);
        const int64_t i64End = buffer.GetDecaySampleCount() + static_cast<int64_t>(t * record.m_f32LevelRate);
        // From here on the index means the sample count to wait for, no longer the start of the
        // fit. With F = -60, Lf = -50 and -30 dB/s at 100 inputs per second, 33 more samples are
        // wanted. The cap keeps the target within the buffer's capacity.
        record.m_i64DecayIndex = std::min<int64_t>(i64End, CRT60BandDecayBuffer::DECAY_SAMPLES_N);
        pMachine->Transition(K::KEY_MEAS_WAIT_FOR_FLOOR);
    }
}

void CRT60DecayDetectionMeasWaitForFloorState::Exec(CRT60DecayDetectionMachine* pMachine)
{
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    Info& record = buffer.EvalInfo();
    buffer.AddSample(0);
    // Five seconds instead of one: the tail of the decay should barely shift the background.
    trackFloor(record, 5.0f * record.m_f32LevelRate);
    if (record.m_f32DelayedLevel == kNoSignal)
    {
        pMachine->Transition(K::KEY_MEAS_FLOOR);
        return;
    }
    // Below the reference, a bump only restarts the half second, so the level has to stay within
    // 10 dB of the floor for that long before the decay counts as complete.
    if (record.m_f32FilteredLevel > record.m_f32FloorLevel + 10.0f)
    {
        if (record.m_f32FilteredLevel >= record.m_f32NoiseReference)
            pMachine->Transition(K::KEY_MEAS_TRIGGER);  // a new rise
        else
            fsm(pMachine).PresetDownCounter(0.5f);
        return;
    }
    // Both must hold: the level has settled, and the recording reaches the point where the decay
    // was expected to meet the background.
    if (!pMachine->IsDownCounterExpired() || buffer.GetDecaySampleCount() < record.m_i64DecayIndex)
        return;
    // Only a decay of a running measurement that a broadband trigger tagged
    // is evaluated.
    if (K::m_RunMode.load(std::memory_order_relaxed) != K::RUN_MODE_RUNNING || record.m_u64TriggerTime == 0)
    {
        pMachine->Transition(K::KEY_MEAS_FLOOR);
        return;
    }
    // Tested before the hand-over. With no buffer left the decay is given up, and the band carries
    // on with its emptied live buffer.
    if (fsm(pMachine).GetAvailableDecayBuffers() == 0)
    {
        ZEL_LOG(CRIT, "Band #%d: FSM dropping decay (no more buffers available)\n", fsm(pMachine).GetBandNumber());
        buffer.Clear();
        pMachine->Transition(K::KEY_MEAS_FLOOR);
        return;
    }
    fsm(pMachine).PresetDownCounter(3.0f);
    pMachine->Transition(K::KEY_MEAS_SEND);
}
}  // namespace Qor_Engine
