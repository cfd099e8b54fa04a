/*
 * Completes live records from the signal processing and relays the switch that turns them on and
 * off. A record is filled in inside its own payload buffer, and the same message then goes on to
 * the live-data queue, so the measured parts are never copied here.
 */
#include "Core/LiveData/LiveDataHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/SlmSettings/SpectrumSettings.h"
#include "Core/SlmSettings/TimerSettings.h"
#include "Core/ThreadAccessors.h"
#include "Payloads/NoiseLocLiveData.h"
#include "ZelLog.h"

#include <bit>
#include <cstring>

namespace Qor_Engine
{
namespace
{
using P = CParams;
using Sel = CSlmSpectrumSignalSelect;

void fillAttributes(CLiveCommonSignalAttributes::SData& attributes)
{
    const P::Enum aeGliding[] = {P::SLM_GLIDLEQ_1, P::SLM_GLIDLEQ_2, P::SLM_GLIDLEQ_3, P::SLM_GLIDLEQ_4};
    for (unsigned u = 0; u < 4; ++u)
        attributes.GlidingTimes[u] = ParamData.getValue(aeGliding[u]);
    // Relies on the seven percentile parameters being consecutive in the enum. Their values are
    // stored as the bit pattern of a float.
    for (unsigned u = 0; u < 7; ++u)
        attributes.Percentiles[u] =
            std::bit_cast<float>(ParamData.getValue(static_cast<P::Enum>(P::SLM_PERCENTILE_1 + u)));
    const auto eFwtw = static_cast<CSlmSpectrumFwtw::Enum>(SpectrumFwTwHandler.getValue(P::SLM_SPECTRUM_FWTW));
    attributes.SpectrumFwtw = eFwtw;
    attributes.Spectrum1Visualize = CSpectrumSignalManager::getVisualize(Sel::EQ, eFwtw);
    attributes.Spectrum2Visualize = CSpectrumSignalManager::getVisualize(Sel::MIN, eFwtw);
    attributes.Spectrum3Visualize = CSpectrumSignalManager::getVisualize(Sel::MAX, eFwtw);
}
}  // namespace

CLiveDataDspHandler LiveDataDspHandler;
CLiveDataCommCoreHandler LiveDataCommCoreHandler;

void CLiveDataDspHandler::handleDspParam(CStdMsg& msg)
{
    const hheapobj_t h = msg.hasPayload() ? msg.hheapobj() : hheapobj_t{};
    auto* pData = static_cast<CLumexLiveData::SData*>(h.dataptr());
    // Checked before the first write, since the code below fills the record up to its full size.
    if (pData == nullptr || h.getAllocatedSize() < sizeof(CLumexLiveData::SData))
    {
        ZEL_LOG(ERROR, "Invalid payload received for SLM_LUMEX_LIVE_DATA_RESULT");
        return;
    }
    fillAttributes(pData->Attributes);
    ParamData.get(P::DEVICE_NAME, pData->DeviceName.String, sizeof(pData->DeviceName.String));
    // A name that fills the field loses its last character to the terminator.
    pData->DeviceName.String[sizeof(pData->DeviceName.String) - 1] = '\0';
    pData->TimerValue = CTimerManager::getTimerVal();
    pData->TimerMode = ParamData.getValue(P::SLM_TIMER_MODE);
    pData->TimerSet = CTimerManager::getTimerSetValue();
    pData->MeasurementRunning = RunStatusManager.isMeasurementRunning() ? 1 : 0;
    // After a failed send the buffer is still this handler's to free.
    if (ICommQSLiveDataCtrl()->send(msg) != 0)
        msg.freePayload();
}

void CLiveDataCommCoreHandler::handleLumexLivaDataParam(CStdMsg& msg)
{
    // Stored as well as forwarded, so that initAtStartup() can send the switch again.
    storeMsgValue(msg);
    CoreOutbox.sendToDsp(msg);
}

void CLiveDataCommCoreHandler::initAtStartup()
{
    CoreOutbox.sendToDsp(P::SLM_LUMEX_LIVE_DATA_ACTIVE, ParamData.getValue(P::SLM_LUMEX_LIVE_DATA_ACTIVE));
}
}  // namespace Qor_Engine
