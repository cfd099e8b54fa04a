/*
 * Decides block by block when level and periodic markers begin and end, and tells the core with 1
 * for on and 0 for off. CSL_WbMarkers takes the run state from the shared wideband context and
 * passes it to both triggers, which keep their own counters. The level trigger compares mean
 * squares or their ratio with limits that its setters derive in advance from dB settings; the
 * periodic one follows block intervals. Holds and intervals are counted in calls, so each trigger
 * has to run once per block. MarkerIndication is shared state that supplies the active flags and
 * the periodic duration.
 */
#include "DSP/SLM/MarkerTriggers.h"

#include "CParams.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DefaultValue.h"
#include "Payloads/LevelSpectrum.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"

#include <bit>
#include <cmath>

namespace Qor_Engine
{
namespace
{
// A pause counts as running: holds, intervals and event markers go on through it.
bool isRunningOrPaused(uint32_t u32RunState)
{
    return u32RunState == WB_STATE_RUNNING || u32RunState == WB_STATE_PAUSED;
}

float defaultFloat(CParams::Enum eId)
{
    // The default arrives as a raw 32-bit word, so its bits are reinterpreted: 1.0f is kept as
    // 0x3F800000, which a numeric cast would turn into 1065353216.
    return std::bit_cast<float>(CDefaultValue::get(eId));
}

template <class E>
E defaultEnum(CParams::Enum eId)
{
    return static_cast<E>(CDefaultValue::get(eId));
}

// The getter of a level type; none for a type outside the set.
FnLevelGetter getterOf(CSlmLevelType::Enum eType)
{
    return static_cast<uint32_t>(eType) < CSlmLevelType::ENUM_N ? GetLevelGetter(eType) : nullptr;
}

float valueOf(FnLevelGetter pfn)
{
    return pfn != nullptr ? *pfn(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE) : CUndefFloat::VALUE;
}

float converted(CUnits::Enum eFrom, CUnits::Enum eTo, float f32Value)
{
    // The parameter is a copy, so the in-place conversion leaves the caller's value alone.
    DSPUnit.convertValueInplace(eFrom, eTo, &f32Value);
    return f32Value;
}
}  // namespace

// ---------------------------------------------------------------------------
// Level trigger

CMarkerLevTrig::CMarkerLevTrig(EThreadXID eSender, CWidebandOutput* pOutput)
    : m_eSender(eSender),
      m_pOutput(pOutput),
      m_eSignal(defaultEnum<CSlmLevelType::Enum>(CParams::SLM_MARKER_LVL_TRIG_SIGNAL)),
      m_eDiffSignal(defaultEnum<CSlmLevelType::Enum>(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF)),
      m_eEvaluation(defaultEnum<CMarkerLevelEvaluation::Enum>(CParams::SLM_MARKER_LVL_TRIG_EVALUATION)),
      m_f32Threshold(CUndefFloat::VALUE),
      m_f32DiffThreshold(CUndefFloat::VALUE),
      m_f32EffectiveThreshold(CUndefFloat::VALUE),
      m_f32HysteresisFactor(CUndefFloat::VALUE),
      m_f32LowerRelease(CUndefFloat::VALUE),
      m_f32UpperRelease(CUndefFloat::VALUE),
      m_f32ThresholdHoldS(defaultFloat(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD)),
      m_f32HysteresisHoldS(defaultFloat(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD)),
      m_f32CurrentValue(CUndefFloat::VALUE),
      m_ThresholdHold("level marker threshold hold", m_f32ThresholdHoldS * 1000.0f),
      m_HysteresisHold("level marker hysteresis hold", m_f32HysteresisHoldS * 1000.0f),
      m_SettingsScreen("level marker settings screen", SETTINGS_SCREEN_MS)
{
}

void CMarkerLevTrig::SetSignalType(CSlmLevelType::Enum eType)
{
    m_eSignal = eType;
    m_pfnSignal = getterOf(eType);
}

void CMarkerLevTrig::SetDiffSignalType(CSlmLevelType::Enum eType)
{
    m_eDiffSignal = eType;
    m_pfnDiffSignal = getterOf(eType);
}

void CMarkerLevTrig::SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation)
{
    m_eEvaluation = eEvaluation;
    // The two dB thresholds are stored separately, so switching the evaluation only needs the
    // limits derived anew.
    UpdateThresholdAndHysteresis();
}

void CMarkerLevTrig::SetThreshold(float f32Db)
{
    m_f32Threshold = f32Db;
    UpdateThresholdAndHysteresis();
}

void CMarkerLevTrig::SetDiffThreshold(float f32Db)
{
    m_f32DiffThreshold = f32Db;
    UpdateThresholdAndHysteresis();
}

void CMarkerLevTrig::SetHysteresis(float f32Db)
{
    ZEL_ASSERT(f32Db >= 0.0f, "HystdB>=0");
    // fabs keeps the factor at 1 or more, so that the lower limit never rises above the threshold.
    // The conversion gives an amplitude ratio and the levels are mean squares, hence the square:
    // 20 dB becomes 10 and then 100.
    const float f32Factor = converted(CUnits::DB_RELATIVE, CUnits::RELATIVE_X1, std::fabs(f32Db));
    m_f32HysteresisFactor = f32Factor * f32Factor;
    UpdateThresholdAndHysteresis();
}

void CMarkerLevTrig::SetThresholdHold(float f32Seconds)
{
    m_f32ThresholdHoldS = f32Seconds;
    m_ThresholdHold.SetInterval(f32Seconds * 1000.0f);
    // A hold in progress starts over, counted against the new length.
    m_u32ThresholdCounter = 0;
}

void CMarkerLevTrig::SetHysteresisHold(float f32Seconds)
{
    m_f32HysteresisHoldS = f32Seconds;
    m_HysteresisHold.SetInterval(f32Seconds * 1000.0f);
    m_u32HysteresisCounter = 0;
}

void CMarkerLevTrig::UpdateThresholdAndHysteresis()
{
    if (m_eEvaluation == CMarkerLevelEvaluation::LEVEL_DIFFERENCE)
    {
        // The quotient of two mean squares is a power ratio, so the converted amplitude ratio is
        // squared here too: 10 dB gives 3.16 and then 10.
        const float f32Ratio = converted(CUnits::DB_RELATIVE, CUnits::RELATIVE_X1, m_f32DiffThreshold);
        m_f32EffectiveThreshold = CUndefFloat::is(f32Ratio) ? CUndefFloat::VALUE : f32Ratio * f32Ratio;
    }
    else
        m_f32EffectiveThreshold = converted(CUnits::DBSPL, CUnits::VOLT_SQUARE, m_f32Threshold);
    // Both limits become undefined together, which is why RunAndEvaluate tests only the lower one.
    // While they are undefined no release is recognised.
    if (CUndefFloat::is(m_f32EffectiveThreshold) || CUndefFloat::is(m_f32HysteresisFactor))
    {
        m_f32UpperRelease = CUndefFloat::VALUE;
        m_f32LowerRelease = CUndefFloat::VALUE;
        return;
    }
    // With a threshold of 100 and a factor of 10 the limits are 1000 and 10: a marker for levels
    // above ends below 10, one for levels below ends above 1000.
    m_f32UpperRelease = m_f32EffectiveThreshold * m_f32HysteresisFactor;
    m_f32LowerRelease = m_f32EffectiveThreshold / m_f32HysteresisFactor;
}

void CMarkerLevTrig::send(uint32_t u32OnOff)
{
    // Without an output the message is dropped, yet the caller changes its state just the same.
    if (m_pOutput == nullptr)
        return;
    CStdMsg msg(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, m_eSender, u32OnOff);
    m_pOutput->sendToCore(msg);
}

void CMarkerLevTrig::RunAndEvaluate(uint32_t u32RunState, bool bSettingsScreenOpen,
                                    CMarkerThrsLvlOperation::Enum eOperation)
{
    m_bSettingsScreenOpen = bSettingsScreenOpen;
    const bool bRunning = isRunningOrPaused(u32RunState);
    // The settings screen shows the level without a run as well, so the value is refreshed for it,
    // while the triggering further down needs a run.
    if (bRunning || bSettingsScreenOpen)
    {
        const float a = valueOf(m_pfnSignal);
        if (m_eEvaluation != CMarkerLevelEvaluation::LEVEL_DIFFERENCE)
            m_f32CurrentValue = a;
        else
        {
            const float b = valueOf(m_pfnDiffSignal);
            // An undefined side keeps the last ratio.
            if (!CUndefFloat::is(a) && !CUndefFloat::is(b))
                m_f32CurrentValue = a / b;
        }
    }

    if (bRunning)
    {
        const uint32_t u32ThresholdBlocks = m_ThresholdHold.GetIntervalBlocks();
        const uint32_t u32HysteresisBlocks = m_HysteresisHold.GetIntervalBlocks();
        const float v = m_f32CurrentValue;
        // Without a threshold nothing is beyond it: a marker never starts
        // on a setting that has not arrived.
        if (CUndefFloat::is(v) || CUndefFloat::is(m_f32EffectiveThreshold))
        {
            // Blocks without a value do not break a hold: both counters go on, and the armed state
            // stays.
            ++m_u32ThresholdCounter;
            ++m_u32HysteresisCounter;
        }
        else
        {
            // An operation other than LEVEL_BELOW is treated as above.
            const bool bAbove = eOperation != CMarkerThrsLvlOperation::LEVEL_BELOW;
            const bool bBeyond = bAbove ? v >= m_f32EffectiveThreshold : v <= m_f32EffectiveThreshold;
            const bool bRelease = !CUndefFloat::is(m_f32LowerRelease) &&
                                  (bAbove ? v < m_f32LowerRelease : v > m_f32UpperRelease);
            bool bDone = false;
            if (bBeyond && m_bArmed)
            {
                // The counter idles at 1 while nothing is beyond the threshold, so a hold of 3
                // blocks goes from 1 to 2, from 2 to 3, and sends in the third such block in a
                // row.
                if (m_u32ThresholdCounter < u32ThresholdBlocks)
                {
                    ++m_u32ThresholdCounter;
                    m_u32HysteresisCounter = 1;
                    // Skips the part below, whose closing increment would count this block twice.
                    bDone = true;
                }
                else
                {
                    send(1);
                    // Disarmed, the trigger sends no second 1 until a release or a reset arms it
                    // again.
                    m_bArmed = false;
                    m_u32ThresholdCounter = 0;
                }
            }
            else
                m_u32ThresholdCounter = 0;
            if (!bDone)
            {
                if (bRelease && !m_bArmed)
                {
                    // The release has to last too: with 2 hysteresis blocks the first moves the
                    // counter from 1 to 2 and the second sends the 0. A level that falls back
                    // between the limits puts the counter back to 1.
                    if (m_u32HysteresisCounter >= u32HysteresisBlocks)
                    {
                        send(0);
                        m_bArmed = true;
                        m_u32HysteresisCounter = 1;
                    }
                    else
                        ++m_u32HysteresisCounter;
                }
                else
                    m_u32HysteresisCounter = 1;
                // Lifts the 0 set above to the idle value 1.
                ++m_u32ThresholdCounter;
            }
        }
    }

    // Counts whether the screen is open or not. Restarting at 1 includes the sending block itself,
    // so an interval of 5 blocks comes round every fifth call.
    if (m_u32ScreenCounter < m_SettingsScreen.GetIntervalBlocks())
        ++m_u32ScreenCounter;
    else
    {
        m_u32ScreenCounter = 1;
        if (m_bSettingsScreenOpen)
            SendMarkerLevelResultToUISettingScreen();
    }
}

void CMarkerLevTrig::SendMarkerLevelResultToUISettingScreen()
{
    // A copy, because the trigger goes on comparing the unconverted value.
    float v = m_f32CurrentValue;
    if (!CUndefFloat::is(v))
    {
        // Reverses the squaring done for the thresholds: a ratio of 100 has the root 10 and shows
        // as 20 dB.
        if (m_eEvaluation == CMarkerLevelEvaluation::LEVEL_DIFFERENCE)
            v = converted(CUnits::RELATIVE_X1, CUnits::DB_RELATIVE, std::sqrt(v));
        else
            v = converted(CUnits::VOLT_SQUARE, CUnits::DBSPL, v);
    }
    CMeasAttr::SData attr{CRangeViolation::SIGNAL_IN_RANGE, CLimitViolation::NO_VIOLATION, CResultErrorState::OK,
                          CSL_WbACZ::UNIT_SCALE_NONE};
    // The message goes out even then, with the state telling the receiver that there is no level.
    if (CUndefFloat::is(v))
        attr.State = CResultErrorState::UNDEFINED;
    if (m_pOutput == nullptr)
        return;
    CStdMsg msg(CParams::SLM_MARKER_LVL_SIGNAL_DIFF_UI_VAL, m_eSender);
    msg.setFloat(v, attr);
    m_pOutput->sendToAllClients(msg);
}

void CMarkerLevTrig::reset()
{
    // A new timer cycle or a recording split leaves a running marker alone.
    if (m_StartType != RESET_AT_START)
        return;
    m_u32ThresholdCounter = 0;
    m_u32HysteresisCounter = 0;
    m_u32ScreenCounter = 0;
    // Arms again without sending a 0, even if a marker is on.
    m_bArmed = true;
}

// ---------------------------------------------------------------------------
// Periodic trigger

CMarkerPeriodicTrig::CMarkerPeriodicTrig(EThreadXID eSender, CWidebandOutput* pOutput,
                                         CSyncedSampleBlockInterval::FnSecsToFullHour pfnSecsToFullHour)
    : m_eSender(eSender),
      m_pOutput(pOutput),
      m_Interval("periodic marker interval", static_cast<float>(CDefaultValue::get(CParams::SLM_MARKER_PERIODIC_INTERVAL)),
                 pfnSecsToFullHour),
      m_Duration("periodic marker duration", static_cast<float>(MarkerIndication.m_u32PeriodicDuration))
{
    if (m_StartType == RESET_AT_START)
        reset();
}

void CMarkerPeriodicTrig::send(uint32_t u32OnOff)
{
    if (m_pOutput == nullptr)
        return;
    CStdMsg msg(CParams::SLM_MARKER_PERIODIC_TRIG_RECEIVED, m_eSender, u32OnOff);
    m_pOutput->sendToCore(msg);
}

void CMarkerPeriodicTrig::Run(uint32_t u32RunState)
{
    if (u32RunState == WB_STATE_SETTLED)
    {
        // A duration changed during a measurement counts from the next start.
        m_Duration.SetInterval(static_cast<float>(MarkerIndication.m_u32PeriodicDuration));
        m_u32DurationCounter = 0;
        return;
    }
    // An interval of 0 blocks has no boundaries: no markers, rather than a
    // marker on every block.
    if (!isRunningOrPaused(u32RunState) || !m_Interval.IsValid())
        return;
    if (!m_Interval.IsAtBoundary())
    {
        if (!m_bMarkerOn)
        {
            // Between markers only the interval moves on; with a marker on, control falls through
            // to the duration test.
            m_Interval.Count();
            return;
        }
    }
    else
    {
        // A boundary reached while a marker is still on sends another 1 and restarts the duration,
        // with no 0 in between.
        m_Interval.StartInterval();
        send(1);
        m_u32DurationCounter = 0;
        m_bMarkerOn = true;
    }
    // For a duration of 3 blocks, the boundary block leaves the counter at 1, two more raise it to
    // 3, and the next one sends the 0. A duration of 0 blocks sends 1 and 0 in the same block.
    if (m_bMarkerOn && m_u32DurationCounter >= m_Duration.GetIntervalBlocks())
    {
        send(0);
        m_u32DurationCounter = 0;
        m_bMarkerOn = false;
    }
    ++m_u32DurationCounter;
    // A running block advances the interval exactly once, here or in the early return above.
    m_Interval.Count();
}

void CMarkerPeriodicTrig::reset()
{
    if (m_StartType != RESET_AT_START)
        return;
    m_Interval.Reset();
    m_u32DurationCounter = 0;
    m_bMarkerOn = false;
}

// ---------------------------------------------------------------------------
// The engine's markers

CSL_WbMarkers::CSL_WbMarkers(EThreadXID eSender, const CSL_WbACZ& wideband, CWidebandOutput* pOutput,
                             CSyncedSampleBlockInterval::FnSecsToFullHour pfnSecsToFullHour)
    : m_Wideband(wideband), m_Level(eSender, pOutput), m_Periodic(eSender, pOutput, pfnSecsToFullHour)
{
}

void CSL_WbMarkers::SetOutput(CWidebandOutput* pOutput)
{
    m_Level.SetOutput(pOutput);
    m_Periodic.SetOutput(pOutput);
}

bool CSL_WbMarkers::IsLevelMarkerActive() const
{
    return MarkerIndication.m_bLevelActive;
}

bool CSL_WbMarkers::IsPeriodicMarkerActive() const
{
    return MarkerIndication.m_bPeriodicActive;
}

void CSL_WbMarkers::RunLevelTrigger()
{
    // Passed on in any run state, since the settings screen needs values without a run. The active
    // flag is not consulted here.
    m_Level.RunAndEvaluate(CSL_Wideband::Context().GetRunState(), m_Wideband.isSettingsScreenOpen(),
                           m_Wideband.getThrsLvlOperation());
}

void CSL_WbMarkers::RunPeriodicTrigger()
{
    // The state goes through unfiltered, because Run has to see the settled state to take up a
    // changed duration.
    m_Periodic.Run(CSL_Wideband::Context().GetRunState());
}

void CSL_WbMarkers::RunEventMarkers()
{
    // The event markers are not handed the run state as the two triggers are, so the test stands
    // here.
    if (isRunningOrPaused(CSL_Wideband::Context().GetRunState()))
        EvtMarker.Run();
}
}  // namespace Qor_Engine
