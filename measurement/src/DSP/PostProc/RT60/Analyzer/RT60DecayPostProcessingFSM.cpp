/*
 * Turns the level series of one decay into a reverberation time. Exec, called once per sample from
 * the end of the series towards the excitation, first traces the state and then runs its rule.
 * Each point found moves the machine one state on, and delegate() hands a sample that also exceeds
 * the next level to the next rule at once. The points and the running maximum live in the buffer's
 * evaluation record, where MeasValid picks them up for the line fit. SetWalkStart has to precede
 * the walk. The error and finished states have an empty rule, so further samples leave the result
 * as it is.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60DecayPostProcessingFSM.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "FileSwitch/FileSwitchManager.h"

#include <cmath>

namespace Qor_Engine
{
namespace
{
using K = CRT60DecayPostProcessingFSM;
using Props = CRT60DecayEvalInfo::SDecayProperties;

// Compares equal to 0.0f, so only the sign bit (std::signbit) tells an undefined value from a
// plain zero.
constexpr float kUndefined = -0.0f;
constexpr float kFloorClearance = 10.0f;     // dB a point must stay above the floor
constexpr float kStartMaximumWindow = 1.5f;  // dB: a nearby maximum this close to E0 is the start
constexpr int kLookAhead = 5;                // samples
constexpr int kMinBackwardTail = 14;         // samples between end point and noise-floor crossing
constexpr float kMaxDecayTime = 72.0f;       // s
constexpr float kMinBandwidthTime = 16.0f;   // B x T

// What a rule needs for one sample, rebuilt on every run. The references point into the buffer's
// record, so writing through a const SContext still changes that record; only the excitation level
// is a copy.
struct SContext
{
    CRT60BandDecayBuffer& buffer;
    CRT60DecayEvalInfo& info;
    Props& props;
    CRT60BandUIResult& result;
    const CRT60Threshold& range;
    float f32Excitation;  // dB, of the method
};

SContext contextOf(CRT60DecayPostProcessingMachine* pMachine, int i32Range, int i32Method)
{
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    CRT60DecayEvalInfo& info = buffer.EvalInfo();
    const auto eRange = static_cast<CRT60TMeas::Enum>(i32Range);
    const auto eMethod = static_cast<CRT60SignalSmoothing::Enum>(i32Method);
    // Braced initializers are evaluated in order: GetDecayProperties refuses a method above 2
    // before that number indexes m_af32ExcitationLevel.
    return {buffer,
            info,
            info.GetDecayProperties(eRange, eMethod),
            info.GetResult(eRange, eMethod),
            CRT60Thresholds::GetAt(eRange),
            info.m_af32ExcitationLevel[i32Method]};
}

// E0..E3: the start, middle, end and margin level of the range.
float level(const SContext& c, int i)
{
    // The table holds negative offsets: with the excitation at -10 dB, T20 gives E0 = -15, E1 =
    // -25, E2 = -35 and E3 = -45 dB.
    return c.f32Excitation + c.range.af32Level[i];
}

// A range violation during the decay spoils the result only while FS_RT_ALLOW_OVLD is off.
bool overloadRejected(const CRT60DecayEvalInfo& info)
{
    return info.m_i32AttributeStatus == 2 && !FileSwitchManager.isOn(CFileSwitchManager::FS_RT_ALLOW_OVLD);
}

const CRT60BandParameters* parametersOf(const CRT60BandDecayBuffer& buffer)
{
    return buffer.GetBand() != nullptr ? &buffer.GetBand()->GetParameters() : nullptr;
}

// Has to be the last step of a rule, since a later Transition would leave the error state again.
// Only value and status are overwritten; points, slope and fit quality already stored stay
// readable in the record.
void fail(CRT60DecayPostProcessingMachine* pMachine, CRT60BandUIResult& result, CToplineStatus::Enum eStatus,
          float f32Value)
{
    result.f32Value = f32Value;
    result.eStatus = eStatus;
    pMachine->Transition(K::KEY_MEAS_ERROR);
}
}  // namespace

CRT60DecayPostProcessingCommonData& CRT60DecayPostProcessingState::GetCommonData(
    CRT60DecayPostProcessingMachine* pMachine)
{
    // The cast is valid only because every machine these states run in is a
    // CRT60DecayPostProcessingFSM; MeasStart relies on the same for GetWalkStart.
    return static_cast<CRT60DecayPostProcessingFSM*>(pMachine)->GetCommonData();
}

void CRT60DecayPostProcessingState::Exec(CRT60DecayPostProcessingMachine* pMachine, int n, const float* pf32Levels,
                                         int i32Range, int i32Method)
{
    enter(pMachine, n, i32Range, i32Method);
    run(pMachine, n, pf32Levels, i32Range, i32Method);
}

void CRT60DecayPostProcessingState::enter(CRT60DecayPostProcessingMachine* pMachine, int n, int i32Range,
                                          int i32Method)
{
    // This lookup and the next are made for their exceptions alone. They keep the range within
    // 1..4, which the shift below needs, and the method within the trace blocks.
    CRT60Thresholds::GetAt(static_cast<CRT60TMeas::Enum>(i32Range));
    CRT60BandDecayBuffer& buffer = pMachine->GetContext();
    buffer.EvalInfo().GetDecayProperties(static_cast<CRT60TMeas::Enum>(i32Range),
                                         static_cast<CRT60SignalSmoothing::Enum>(i32Method));
    // A sample outside the trace is merely not traced; run() still evaluates it.
    if (n < 0 || n >= CRT60BandDecayBuffer::TRACE_WORDS_PER_METHOD)
        return;
    uint32_t& u32Word = buffer.PostProcTrace()[CRT60BandDecayBuffer::TRACE_WORDS_PER_METHOD * i32Method + n];
    // One word per sample and method holds a key byte for each range: T20 (3) shifts by 16, so key
    // 35 lands in bits 16 to 23 and the other ranges keep theirs. A delegated Exec comes through
    // here again and overwrites the byte with the key current by then.
    const unsigned u32Shift = 8u * static_cast<unsigned>(i32Range - 1);
    const auto u32Key = static_cast<uint32_t>(pMachine->GetCurrentStateKey()) & 0xFFu;
    u32Word = (u32Word & ~(0xFFu << u32Shift)) | (u32Key << u32Shift);
}

void CRT60DecayPostProcessingState::run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) {}

void CRT60DecayPostProcessingState::delegate(CRT60DecayPostProcessingMachine* pMachine, int i32Key, int n,
                                             const float* pf32Levels, int i32Range, int i32Method)
{
    pMachine->GetState(i32Key).Exec(pMachine, n, pf32Levels, i32Range, i32Method);
}

void CRT60DecayPostProcessingMeasFloorState::run(CRT60DecayPostProcessingMachine* pMachine, int n,
                                                 const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const float L = pf32Levels[n];
    if (L > c.info.m_f32FloorLevel + kFloorClearance)
        pMachine->Transition(K::KEY_MEAS_VALIDATE);
    // Tested apart from the floor clearance, because a weak excitation can put E3 closer than 10
    // dB to the floor. With the floor at -60 and E3 at -55, a sample of -52 does not pass -50 but
    // is still taken as the margin point.
    if (L > level(c, 3))
        delegate(pMachine, K::KEY_MEAS_VALIDATE, n, pf32Levels, i32Range, i32Method);
}

void CRT60DecayPostProcessingMeasValidateState::run(CRT60DecayPostProcessingMachine* pMachine, int n,
                                                    const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const float L = pf32Levels[n];
    // Walking backwards, the first sample above E3 is the last one in time. If the level sinks
    // back to the floor region before that, it was only a bump in the tail and the search starts
    // over.
    if (L > level(c, 3))
    {
        c.props.ai64Index[Props::MARGIN_POINT] = n;
        pMachine->Transition(K::KEY_MEAS_STOP);
    }
    else if (L <= c.info.m_f32FloorLevel + kFloorClearance)
        pMachine->Transition(K::KEY_MEAS_FLOOR);
    // A steep step may pass several levels within one sample; margin, end and middle point then
    // share the same index.
    if (L > level(c, 2))
        delegate(pMachine, K::KEY_MEAS_STOP, n, pf32Levels, i32Range, i32Method);
}

void CRT60DecayPostProcessingMeasStopState::run(CRT60DecayPostProcessingMachine* pMachine, int n,
                                                const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const float L = pf32Levels[n];
    if (L > level(c, 2))
    {
        c.props.ai64Index[Props::END_POINT] = n;
        pMachine->Transition(K::KEY_MEAS_DECAY);
    }
    else if (L <= c.info.m_f32FloorLevel + c.range.af32Level[3])
        pMachine->Transition(K::KEY_MEAS_VALIDATE);
    if (L > level(c, 1))
        delegate(pMachine, K::KEY_MEAS_DECAY, n, pf32Levels, i32Range, i32Method);
}

void CRT60DecayPostProcessingMeasDecayState::run(CRT60DecayPostProcessingMachine* pMachine, int n,
                                                 const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const float L = pf32Levels[n];
    if (L > level(c, 1))
    {
        // The running maximum is a single field shared by all ranges and methods of the record, so
        // it is cleared here before MeasStart uses it; otherwise a peak left by an earlier
        // evaluation could become the start point.
        c.props.ai64Index[Props::MIDDLE_POINT] = n;
        c.info.m_f32RunningMaximum = CRT60DecayEvalInfo::NO_SIGNAL_DB;
        c.info.m_i64RunningMaximumIndex = 0;
        pMachine->Transition(K::KEY_MEAS_START);
    }
    if (L > level(c, 0))
    {
        c.info.m_f32RunningMaximum = CRT60DecayEvalInfo::NO_SIGNAL_DB;
        c.info.m_i64RunningMaximumIndex = 0;
        delegate(pMachine, K::KEY_MEAS_START, n, pf32Levels, i32Range, i32Method);
    }
}

void CRT60DecayPostProcessingMeasStartState::run(CRT60DecayPostProcessingMachine* pMachine, int n,
                                                 const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const int i32Ahead = n + kLookAhead;
    // Samples after the walk's start are not looked at: with n = 100 and a walk from 103, index
    // 105 is skipped. While the walk start has its initial -1, no sample qualifies and the maximum
    // stays at NO_SIGNAL_DB.
    if (i32Ahead <= static_cast<CRT60DecayPostProcessingFSM*>(pMachine)->GetWalkStart() &&
        pf32Levels[i32Ahead] > c.info.m_f32RunningMaximum)
    {
        c.info.m_f32RunningMaximum = pf32Levels[i32Ahead];
        c.info.m_i64RunningMaximumIndex = i32Ahead;
    }
    // Example with E0 = -15 dB and sample 100 the first above it: a maximum of -15.8 dB at 104 is
    // within 1.5 dB and makes 104 the start; a maximum of -17 dB is not, and the start is 100.
    const float E0 = level(c, 0);
    if (pf32Levels[n] <= E0)
        return;
    // The excitation's edge: a maximum just above the start level and a few
    // samples later marks where the decay really begins.
    c.props.ai64Index[Props::START_POINT] =
        E0 - c.info.m_f32RunningMaximum < kStartMaximumWindow ? c.info.m_i64RunningMaximumIndex : n;
    // The end point needs the full 10 dB above the floor, the margin point only has to exceed it:
    // with a floor of -60, -49 and -59 dB pass.
    const float F = c.info.m_f32FloorLevel;
    if (pf32Levels[c.props.ai64Index[Props::END_POINT]] <= F + kFloorClearance ||
        pf32Levels[c.props.ai64Index[Props::MARGIN_POINT]] <= F)
    {
        c.result.eStatus = CToplineStatus::LOW_SNR;
        pMachine->Transition(K::KEY_MEAS_ERROR);
        return;
    }
    // There is no delegation here, so the fit takes one more Exec after the start point; MeasValid
    // ignores that call's sample index.
    pMachine->Transition(K::KEY_MEAS_VALID);
}

void CRT60DecayPostProcessingMeasValidState::run(CRT60DecayPostProcessingMachine* pMachine, int,
                                                 const float* pf32Levels, int i32Range, int i32Method)
{
    const SContext c = contextOf(pMachine, i32Range, i32Method);
    const int64_t i64End = c.props.ai64Index[Props::END_POINT];
    if (pf32Levels[i64End] <= c.info.m_f32FloorLevel + kFloorClearance)
    {
        fail(pMachine, c.result, CToplineStatus::LOW_SNR, kUndefined);
        return;
    }
    // The regression is also shared across evaluations; without the reset, samples of the previous
    // range would enter this line.
    CRuntimeLinearRegression& fit = c.info.m_LevelRegression;
    fit.Reset();
    const int64_t i64Stored = c.buffer.GetDecaySampleCount();
    // The end index may lie past the stored samples; the fit then stops at the last stored one.
    const int64_t i64Last = i64End < i64Stored ? i64End : i64Stored - 1;
    for (int64_t k = c.props.ai64Index[Props::START_POINT]; k <= i64Last; ++k)
        fit.AddSample(pf32Levels[k]);
    float f32Slope = 0.0f;
    float f32Intercept = 0.0f;
    float f32R = 0.0f;
    const CRT60BandParameters* pBand = parametersOf(c.buffer);
    const float f32TimeLimit = pBand != nullptr ? pBand->f32TimeLimit : 0.0f;
    const float f32Bandwidth = pBand != nullptr ? pBand->f32Bandwidth : 0.0f;
    const bool bOverload = overloadRejected(c.info);
    // Without a line there is no T to report, so an overload falls back to the band's time limit.
    if (fit.ComputeLinearRegression(f32Slope, f32Intercept, f32R) != CRuntimeLinearRegression::RESULT_OK)
    {
        if (bOverload)
            fail(pMachine, c.result, CToplineStatus::OVERLOAD, f32TimeLimit);
        else
            fail(pMachine, c.result, CToplineStatus::GENERIC, kUndefined);
        return;
    }
    // A slope of -40 dB/s gives T = 1.5 s, and a squared correlation of 0.95 gives 50 per mille,
    // within the limit of all three methods.
    const float T = -60.0f / f32Slope;
    const float f32Xi = 1000.0f * (1.0f - f32R * f32R);
    c.result.f32Value = T;
    c.result.f32Level = c.info.m_f32DelayedMaximum;
    c.props.f32Slope = f32Slope;
    c.props.f32R2 = f32R * f32R;
    c.props.f32Xi = f32Xi;
    // The order decides which status wins. Overload outranks the rest, and T <= 0 (a rising line)
    // goes before the tests that need a positive time. At a bandwidth of 88.7 Hz, 0.15 s gives
    // 13.3 and is too short, while 0.2 s gives 17.7 and passes. Without a band the bandwidth is 0,
    // so a fit that gets that far ends as too short.
    if (bOverload)
        fail(pMachine, c.result, CToplineStatus::OVERLOAD, std::fmax(T, f32TimeLimit));
    else if (T <= 0.0f)
        fail(pMachine, c.result, CToplineStatus::GENERIC, kUndefined);
    else if (f32Xi > CRT60DecayPostProcessingFSM::XI_LIMIT_BY_SMOOTHING[i32Method])
        fail(pMachine, c.result, CToplineStatus::DECAY_NOT_LINEAR, kUndefined);
    else if (T > kMaxDecayTime)
        fail(pMachine, c.result, CToplineStatus::DECAY_TOO_LONG, kUndefined);
    else if (T * f32Bandwidth < kMinBandwidthTime)
        fail(pMachine, c.result, CToplineStatus::DECAY_TOO_SHORT, std::fmax(T, f32TimeLimit));
    else if (i32Method == CRT60SignalSmoothing::SMOOTHING_1 &&
             c.info.m_i64NoiseFloorCrossIndex - i64End < kMinBackwardTail)
        fail(pMachine, c.result, CToplineStatus::MEAS_ERROR, kUndefined);
    else
    {
        c.result.eStatus = CToplineStatus::MEAS_OK;
        pMachine->Transition(K::KEY_MEAS_FINISHED);
    }
}

CRT60DecayPostProcessingFSM::CRT60DecayPostProcessingFSM() : CRT60DecayPostProcessingMachine(nullptr)
{
    // delegate() and Transition find the rules by these keys, so a wrong pairing would run the
    // wrong rule.
    AddState(KEY_MEAS_FLOOR, m_MeasFloor);
    AddState(KEY_MEAS_VALIDATE, m_MeasValidate);
    AddState(KEY_MEAS_STOP, m_MeasStop);
    AddState(KEY_MEAS_DECAY, m_MeasDecay);
    AddState(KEY_MEAS_START, m_MeasStart);
    AddState(KEY_MEAS_VALID, m_MeasValid);
    AddState(KEY_MEAS_ERROR, m_MeasError);
    AddState(KEY_MEAS_FINISHED, m_MeasFinished);
}

void CRT60DecayPostProcessingFSM::PresetDownCounter(float f32Seconds)
{
    // At 100 inputs per second, 0.25 s becomes 25 counts; without a context the count is 0. The
    // cast picks the integer overload; a float argument would call this method again without end.
    const float f32Rate = HasContext() ? GetContext().EvalInfo().m_f32LevelRate : 0.0f;
    PresetDownCounter(static_cast<unsigned long long>(f32Rate * f32Seconds));
}
}  // namespace Qor_Engine
