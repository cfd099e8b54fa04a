/*
 * Steps a small state machine once per block of band energies and averages them into band levels.
 * SetCoreEvent only stores a request; Run picks it up in IDLE, and the state then changes at most
 * once per call. When the averaging interval ends, the next block's REPORT step converts the
 * averages and sends them through the outputs of the spectrum passed to the constructor.
 */
#include "DSP/Spectrum/CicLevelCapture.h"

#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/HealthBattery.h"
#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
namespace
{
unsigned clampBands(unsigned u32Bands)
{
    ZEL_ASSERT(u32Bands <= CDspCICStateCtrl::THIRD_OCTAVE_BANDS, "m_nBands<=TWELFTH_SPECTRUM_OCTRES_1_3_NUMBANDS");
    return std::min(u32Bands, CDspCICStateCtrl::THIRD_OCTAVE_BANDS);
}
}  // namespace

// m_Leq is declared before m_u32Bands and so is initialised first; it clamps the count itself
// because m_u32Bands has no value yet.
CDspCICStateCtrl::CDspCICStateCtrl(CCom_Spectrum& bank, unsigned u32Bands)
    : m_Bank(bank),
      m_Interval("CIC capture", INTEGRATION_MS),
      m_Leq(clampBands(u32Bands), MEAS_TYPE_MEASUREMENT),
      m_u32Bands(clampBands(u32Bands))
{
}

void CDspCICStateCtrl::SetCoreEvent(COnCoreCICStatEvent::Enum eEvent, CCicValueRequest::Enum eRequest)
{
    m_eCoreEvent = eEvent;
    m_eValueRequest = eRequest;
    m_bRequest = true;
}

void CDspCICStateCtrl::Run(const float* pf32BandEnergies, CMeasAttr::SData attr)
{
    (void)attr;
    UpdateState(pf32BandEnergies);
}

void CDspCICStateCtrl::RefuseRequestWhileMeasuring()
{
    // Only IDLE drops the request: one that arrives during a capture stays pending until that
    // capture is back in IDLE.
    if (m_eState != IDLE || !m_bRequest || m_eCoreEvent != COnCoreCICStatEvent::START)
        return;
    m_bRequest = false;
    ZEL_ASSERT(false, "0");
}

void CDspCICStateCtrl::UpdateState(const float* pf32BandEnergies)
{
    const EState eState = m_eState;
    switch (m_eState)
    {
    case IDLE:
        if (!m_bRequest || m_eCoreEvent != COnCoreCICStatEvent::START)
            break;
        // Cleared before the checks, so a refused request is not tried again on the next block.
        m_bRequest = false;
        // A measurement running or another resolution: the core gets no
        // answer for this request.
        if (CSL_Wideband::Context().GetRunState() != WB_STATE_STOPPED ||
            m_Bank.GetResolution() != CTwelfthSpectrumOctRes::OCT_1_3)
        {
            ZEL_ASSERT(false, "0");
            break;
        }
        // Copied because SetCoreEvent may overwrite m_eValueRequest while this capture runs.
        m_eActiveRequest = m_eValueRequest;
        m_Interval.SetInterval(SETTLING_MS);
        m_Interval.Reset();
        m_bDone = false;
        m_eState = SETTLING;
        break;
    case SETTLING:
        if (m_Interval.Count())
            m_eState = START_INTEGRATION;
        break;
    case START_INTEGRATION:
        // The block of this call is not added; integration begins with the next one.
        m_Leq.reset();
        m_Interval.SetInterval(INTEGRATION_MS);
        m_Interval.Reset();
        m_eState = INTEGRATING;
        break;
    case INTEGRATING:
        m_Leq.addSample(pf32BandEnergies);
        if (m_Interval.Count())
            m_eState = REPORT;
        break;
    case REPORT:
        SendCICValuesToCore();
        m_eState = IDLE;
        m_bDone = true;
        break;
    }
    m_ePrevState = eState;
}

float CDspCICStateCtrl::Get3rdOctBinValueAt(unsigned u32Band)
{
    const unsigned n = m_u32Bands;
    // The bank holds the bands from high to low: with n = 36, display band 7 is read at 35 - 7 =
    // 28 and band 22 at 13.
    const unsigned u32Bank = u32Band < THIRD_OCTAVE_BANDS ? n - 1 - std::min(u32Band, n - 1) : n - THIRD_OCTAVE_BANDS;
    float f32Value = m_Leq.getLeq(false)[std::min(u32Bank, n - 1)];
    DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM, &f32Value);
    return f32Value;
}

void CDspCICStateCtrl::SendCICValuesToCore()
{
    // Two floats fit the message's own value words: no payload to allocate
    // on this thread, none for the core to free.
    CCicResult::SData result{CUndefFloat::VALUE, CUndefFloat::VALUE};
    // A level the request does not ask for stays undefined in the message.
    switch (m_eActiveRequest)
    {
    case CCicValueRequest::AT_START:
        result.Level1 = Get3rdOctBinValueAt(BAND_31_5_HZ);
        result.Level2 = Get3rdOctBinValueAt(BAND_1_KHZ);
        break;
    case CCicValueRequest::AFTER_FIRST_SWITCH:
        result.Level1 = Get3rdOctBinValueAt(BAND_31_5_HZ);
        break;
    case CCicValueRequest::AFTER_SECOND_SWITCH:
        result.Level2 = Get3rdOctBinValueAt(BAND_1_KHZ);
        break;
    default:
        break;
    }
    CStdMsg msg(CParams::SLM_DSP_CIC_DATA, m_Bank.GetSender());
    msg.setValue64ByRef(&result);
    msg.setClient(0);
    m_Bank.Outputs().sendToCore(msg);
}
}  // namespace Qor_Engine
