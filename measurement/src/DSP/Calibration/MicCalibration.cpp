/*
 * Measures a calibrator's tone through the microphone and derives the sensitivity from it. For
 * each block, AudioDataFilterAndStore must come first to leave filtered samples, which Run reduces
 * to a mean square and uses according to the state of the shared controller. Run then steps that
 * controller, so a new state takes effect on the following block. The outcome goes to the core,
 * and live levels go to the clients in between.
 */
#include "DSP/Calibration/MicCalibration.h"

#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspOutputs.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/SensorSystemSets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr float kFastTimeConstantS = 0.125f;
constexpr uint8_t kRangeOverload = 2;

// Negative zero marks an undefined value. The bits are compared because -0.0f == 0.0f is true,
// which would also catch a genuine zero.
bool isUndefined(float f32)
{
    return std::bit_cast<uint32_t>(f32) == 0x80000000u || std::isnan(f32);
}
}  // namespace

CMicCalibration::CMicCalibration() : CMicCalibration(SLinks{}) {}

// A null link selects the global object. The calibrator level is kept as a pointer and read when
// the result is computed, so a changed setting counts without constructing this object again.
CMicCalibration::CMicCalibration(const SLinks& links)
    : m_pOutput(links.pOutput != nullptr ? links.pOutput : &DspOutputs()),
      m_pUnits(links.pUnits != nullptr ? links.pUnits : &DSPUnit),
      m_pState(links.pState != nullptr ? links.pState : &DSPMicCalState),
      m_pf32CalibratorLevelDb(links.pf32CalibratorLevelDb != nullptr ? links.pf32CalibratorLevelDb
                                                                     : &SLMParam.m_f32CalibratorLevel)
{
}

void CMicCalibration::restart()
{
    m_LowPass.Reset();
    m_HighPass.Reset();
    m_bFirstLevel = true;
    m_u32LiveBlocks = 0;
}

void CMicCalibration::AudioDataFilterAndStore(float* pf32Samples, CMeasAttr::SData attr)
{
    if (m_pState->GetState() == CDspMicCalStateCtrl::IDLE)
    {
        // Leaving the active state here makes the next block outside IDLE restart the filters and
        // the time weighting, so nothing carries over from an earlier session.
        m_bActive = false;
        return;
    }
    if (!m_bActive)
    {
        restart();
        m_bActive = true;
    }
    const unsigned n = std::min(m_gNSamples, MAX_NSAMPLES);
    m_LowPass.Run(pf32Samples, m_af32Filtered.data(), n);
    // The second filter works in place on the first one's output.
    m_HighPass.Run(m_af32Filtered.data(), m_af32Filtered.data(), n);
    m_u32FilteredSamples = n;
    m_Attr = attr;
}

// Exponential averaging of the mean square: the old level's distance from the new value shrinks by
// the coefficient each block. With 10 ms blocks the coefficient is exp(-10 / 125), about 0.923, so
// a level of 4 followed by a mean square of 2 gives about 3.85.
float CMicCalibration::timeWeighted(float f32MeanSquare)
{
    // exp() only when the block size changed, never per block.
    if (m_f32RisePeriodMs != m_gPeriodPerBlockMs)
    {
        m_f32RisePeriodMs = m_gPeriodPerBlockMs;
        m_f32RiseCoef = std::exp(-m_gPeriodPerBlockMs / (kFastTimeConstantS * 1000.0f));
    }
    // The first block seeds the level directly; rising from 0 would look like a fluctuation of the
    // signal.
    if (m_bFirstLevel)
    {
        m_bFirstLevel = false;
        return m_f32Level = f32MeanSquare;
    }
    return m_f32Level = f32MeanSquare + (m_f32Level - f32MeanSquare) * m_f32RiseCoef;
}

void CMicCalibration::Run()
{
    const CDspMicCalStateCtrl::EState eState = m_pState->GetState();
    if (eState != CDspMicCalStateCtrl::IDLE && m_bActive && m_u32FilteredSamples > 0)
    {
        double f64Sum = 0.0;
        for (unsigned i = 0; i < m_u32FilteredSamples; ++i)
            f64Sum += static_cast<double>(m_af32Filtered[i]) * m_af32Filtered[i];
        m_f32MeanSquare = static_cast<float>(f64Sum / m_u32FilteredSamples);
        const float f32Level = timeWeighted(m_f32MeanSquare);

        switch (eState)
        {
        case CDspMicCalStateCtrl::MONITORING:
            if (++m_u32LiveBlocks >= blocksOfMs(LIVE_LEVEL_MS))
            {
                m_u32LiveBlocks = 0;
                sendLiveLevel();
            }
            break;
        case CDspMicCalStateCtrl::PREPARE:
            m_f64LeqSum = 0.0;
            m_u32LeqBlocks = 0;
            m_f32Min = 0.0f;
            m_f32Max = 0.0f;
            m_bOverload = false;
            break;
        case CDspMicCalStateCtrl::MEASURING:
            // The average takes the unweighted mean square, while the minimum and maximum below
            // follow the time-weighted level.
            m_f64LeqSum += m_f32MeanSquare;
            // The first block replaces the zeros set in PREPARE; otherwise the minimum would stay
            // at 0.
            if (m_u32LeqBlocks++ == 0)
                m_f32Min = m_f32Max = f32Level;
            m_f32Min = std::min(m_f32Min, f32Level);
            m_f32Max = std::max(m_f32Max, f32Level);
            // One overloaded block marks the whole attempt, until the next PREPARE clears it.
            if (m_Attr.RangeViolation == kRangeOverload)
                m_bOverload = true;
            break;
        case CDspMicCalStateCtrl::EVALUATE:
        {
            // In sound pressure, not energy: the calibrator's tolerance.
            const float f32PMax = std::sqrt(m_f32Max);
            // The spread relative to the maximum: levels between 0.81 and 1.0 are pressures
            // between 0.9 and 1.0, thus 10 percent. Silence counts as 100 percent, which also
            // avoids dividing by zero.
            m_f32FluctuationPercent =
                f32PMax > 0.0f ? (f32PMax - std::sqrt(m_f32Min)) * 100.0f / f32PMax : 100.0f;
            // This must happen before UpdateState below, which reads the flag in the same call to
            // choose between RESULT and a new attempt.
            if (!m_bOverload && m_f32FluctuationPercent < STABLE_BELOW_PERCENT)
                m_pState->SetStable();
            break;
        }
        case CDspMicCalStateCtrl::RESULT:
            sendResult();
            break;
        default:
            break;
        }
    }
    // Marks the samples as used, so that a further call without new audio does not count them
    // twice.
    m_u32FilteredSamples = 0;
    m_pState->UpdateState();
}

void CMicCalibration::sendLiveLevel()
{
    CMeasVal::SData value{};
    value.Value = m_f32Level;
    m_pUnits->convertValueInplace(CParams::UNITS_LEVEL_SLM, &value.Value);
    value.Attr.RangeViolation = 0;
    value.Attr.LimitViolation = 0;
    value.Attr.State = isUndefined(value.Value) ? 0 : 1;
    value.Attr.UnitScale = 4;  // no prefix
    uint64_t u64Value = 0;
    // The whole structure travels as the message's 64-bit value, so it must not grow beyond eight
    // bytes.
    std::memcpy(&u64Value, &value, sizeof(value));
    CStdMsg msg(CParams::SENSOR_CALIB_LIVE_LEVEL, DSP, u64Value);
    m_pOutput->sendToAllClients(msg);
}

// Sensitivity is the RMS of the last attempt's filtered signal divided by the calibrator's sound
// pressure. A level of 94 dB means 10^(94 / 20), about 50119 times the reference pressure.
void CMicCalibration::sendResult()
{
    const double f64Leq = m_u32LeqBlocks > 0 ? m_f64LeqSum / m_u32LeqBlocks : 0.0;
    const double f64Pressure =
        static_cast<double>(REFERENCE_PRESSURE_PA) * std::pow(10.0, static_cast<double>(*m_pf32CalibratorLevelDb) / 20.0);
    const float f32Sensitivity = static_cast<float>(std::sqrt(f64Leq) / f64Pressure);
    uint32_t u32Status = CCalibResultStatus::VALID;
    // Overload is tested first because an overloaded attempt is never set stable, and the next
    // test would report it as FAILURE_1.
    if (m_bOverload)
        u32Status = CCalibResultStatus::FAILURE_3;
    // Only an unstable last attempt is a failure: a stable tenth attempt has
    // measured what it should.
    else if (!m_pState->IsStable())
        u32Status = CCalibResultStatus::FAILURE_1;
    else if (!(f32Sensitivity >= MIN_SENSITIVITY && f32Sensitivity <= MAX_SENSITIVITY))
        u32Status = CCalibResultStatus::FAILURE_2;
    m_u32ResultStatus = u32Status;
    // A failed calibration carries negative zero, the undefined mark, instead of a number that
    // could be taken for a sensitivity.
    m_f32LastSensitivity = u32Status == CCalibResultStatus::VALID ? f32Sensitivity : -0.0f;
    // The low 32 bits hold the float's bit pattern, the high 32 bits the status.
    const uint64_t u64Value =
        static_cast<uint64_t>(std::bit_cast<uint32_t>(m_f32LastSensitivity)) | (static_cast<uint64_t>(u32Status) << 32);
    CStdMsg msg(CParams::SENSOR_CALIB_NEW_SENSITIVITY, DSP, u64Value);
    m_pOutput->sendToCore(msg);
}
}  // namespace Qor_Engine
