/*
 * Turns reverberation-time messages into flags in SLMParam, calls on the RT60 and the common
 * spectrum, or an event for DspRT60RunState. The two spectra are reached through getter functions,
 * and a parent check precedes their use, so a message that arrives without them skips that part.
 * Changes to trigger level, guide or markers also set m_bRT60LevelMarkerRequest.
 */
#include "DSP/RT60/DspRT60ParamHandlers.h"

#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/RT60/RT60Spectrum.h"
#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "Payloads/LevelSpectrum.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <bit>

namespace Qor_Engine
{
// Built in this order.
CDspRT60Visible DspRT60Visible;
CDspRT60LevelResultStatus DspRT60LevelResultStatus;
CDspRT60ZoomPanX DspRT60ZoomPanX;
CDspRT60MinimumTriggerLevel DspRT60MinimumTriggerLevel;
CDspRT60TGuide DspRT60TGuide;
CDspRT60SetLevelMarkers DspRT60SetLevelMarkers;
CDspRT60PostProcRunStatEvent DspRT60PostProcRunStatEvent;
CDSPRT60Unused DSPRT60Unused;

// A macro, so that file, line and function are those of the caller and not of a shared helper.
#define RT60_PARENT_VALID() IsRT60ParentValid(__FILE__, __LINE__, __func__)
#define COM_SPECTRUM_PARENT_VALID() IsComSpectrumParentValid(__FILE__, __LINE__, __func__)

namespace DspRT60
{
void visible(CStdMsg& msg)
{
    // Only the exact value 1 means on; 0 and also 2 mean off.
    const bool bOn = msg.getUInt() == 1;
    switch (msg.getParam())
    {
    case CParams::RT60_LIVE_VISIBLE:
        SLMParam.m_bRT60LiveVisible = bOn;
        // A view that opens shows the markers at once.
        SLMParam.m_bRT60LevelMarkerRequest = true;
        break;
    case CParams::RT60_TIME_VISIBLE:
        SLMParam.m_bRT60TimeVisible = bOn;
        break;
    case CParams::RT60_TABLE_VISIBLE:
        SLMParam.m_bRT60TableVisible = bOn;
        break;
    default:
        ZEL_ASSERT(false, "0");
        // Leaves before the cursor update below, which is meant for a view that has opened.
        return;
    }
    if (bOn && COM_SPECTRUM_PARENT_VALID())
        GetCOMSpectrumRefOfRT60ParamHandler()->ForceManualCursorUpdate();
}

void levelResultStatus(CStdMsg& msg)
{
    // A message without payload gets an empty handle and ends in the check for a null pointer
    // below.
    const hheapobj_t h = msg.hasPayload() ? msg.hheapobj() : hheapobj_t();
    const auto* pData = static_cast<const CSpectrumStatusData::SData*>(h.dataptr());
    if (pData == nullptr)
    {
        ZEL_LOG(CRIT, "Fatal - Pointer invalid");
        ZEL_ASSERT(false, "0");
        return;
    }
    if (!RT60_PARENT_VALID())
        return;
    // The record holds at most 144 statuses; the front end keeps 36.
    const unsigned u32Count = std::min<unsigned>(pData->NumValidBands, CSpectrumData::BANDS_N);
    GetRT60SpectrumRefOfRT60ParamHandler()->SetLevelResultStatus(pData->Status.Band, u32Count);
}

void zoomPanX(CStdMsg& msg)
{
    (void)msg;
    if (!COM_SPECTRUM_PARENT_VALID())
        return;
    // Whatever was asked, reverberation time shows its fixed range of the
    // current resolution; it goes out with the next zoom send.
    GetCOMSpectrumRefOfRT60ParamHandler()->SetFixedZoom(0);
}

void minimumTriggerLevel(CStdMsg& msg)
{
    if (RT60_PARENT_VALID())
        GetRT60SpectrumRefOfRT60ParamHandler()->SetRT60MinTrigLevel(std::bit_cast<float>(msg.getUInt()));
    // Set even when the parent is missing, as the request does not depend on the spectrum.
    SLMParam.m_bRT60LevelMarkerRequest = true;
}

void tGuide(CStdMsg& msg)
{
    const uint32_t u32Guide = msg.getUInt();
    if (RT60_PARENT_VALID())
        GetRT60SpectrumRefOfRT60ParamHandler()->SetRT60TGuide(
            u32Guide < CRT60TMeas::ENUM_N ? static_cast<CRT60TMeas::Enum>(u32Guide) : CRT60TMeas::OFF);
    SLMParam.m_bRT60LevelMarkerRequest = true;
}

void setLevelMarkers(CStdMsg& msg)
{
    (void)msg;
    if (RT60_PARENT_VALID())
        GetRT60SpectrumRefOfRT60ParamHandler()->SetRT60NewMarker();
    SLMParam.m_bRT60LevelMarkerRequest = true;
}

void postProcRunStatEvent(CStdMsg& msg)
{
    // Anything other than STOP counts as ABORT, so an unknown value ends the run as well.
    DspRT60RunState.SetPostProcEvent(msg.getUInt() == COnRt60PostProcRunstatEvent::STOP ? COnRt60PostProcRunstatEvent::STOP
                                                                                        : COnRt60PostProcRunstatEvent::ABORT);
}

// Takes the message without acting on it.
void unused(CStdMsg& msg)
{
    (void)msg;
}
}  // namespace DspRT60
}  // namespace Qor_Engine
