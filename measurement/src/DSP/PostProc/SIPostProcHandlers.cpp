/*
 * Takes parameter messages on the post-processing thread and turns them into stored settings and
 * update events. Room and partition values go to SoundInsMeasInst, view settings to PostProcParam,
 * and most handlers then raise the events tied to the message's parameter. Averages and the
 * partition start response also go directly to the controller, if there is one. The zoom limits
 * differ: they are stored silently and only read back when a display asks for them.
 */
#include "DSP/PostProc/SIPostProcHandlers.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcParam.h"
#include "ThreadIdsMeasurement.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "DSP/PostProc/SoundInsMeas.h"
#include "ValueSets/AcousticsSets.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
CPpSiPartitionStartResponseHandler PpSiPartitionStartResponseHandler;
CPpSiPartitionFinishHandler PpSiPartitionFinishHandler;
CSiAveragesHandler SiAveragesHandler;
CSIRatingVisible SIRatingVisible;
CSISpectrumVisible SISpectrumVisible;
CSITopMenuHandler SITopMenuHandler;
CSIReceivingRoomVolume SIReceivingRoomVolume;
CSISendingRoomVolume SISendingRoomVolume;
CSIPartitionAreaSize SIPartitionAreaSize;
CSIAngleOfIncidence SIAngleOfIncidence;
CSISpectrumZoomXStartIdx SISpectrumZoomXStartIdx;
CSISpectrumZoomXStopIdx SISpectrumZoomXStopIdx;
CSISpectrumZoomPanX SISpectrumZoomPanX;
CSIImpactSource SIImpactSource;
CSIFacadeMethod SIFacadeMethod;
CSIPartitionType SIPartitionType;
CSIStandard SIStandard;

namespace
{
// The parameter id alone selects the events, so one helper serves every handler.
void raise(const CStdMsg& msg)
{
    SIUpdateEvent.RaiseEvents(msg.getParam());
}
}  // namespace

void CPpSiPartitionStartResponseHandler::handleParam(CStdMsg& msg)
{
    raise(msg);
    // The controller exists only at times, so the pointer is fetched anew for each message and
    // tested.
    if (CSiControllerEvents* pController = siControllerEvents())
        pController->ResetCalcStatus();
}

void CPpSiPartitionFinishHandler::handleParam(CStdMsg& msg)
{
    raise(msg);
    SiPartitionFinishFlag.set();
}

void CSiAveragesHandler::handleParam(CStdMsg& msg)
{
    // A message without a payload, or with one too short for the record, is dropped whole: nothing
    // is stored and no event is raised.
    if (!msg.hasPayload())
        return;
    const hheapobj_t h = msg.hheapobj();
    const auto* pAverages = static_cast<const CSiMeasAverages::SData*>(h.dataptr());
    if (pAverages == nullptr || h.getAllocatedSize() < sizeof(CSiMeasAverages::SData))
        return;
    if (CSiControllerEvents* pController = siControllerEvents())
        pController->HandleEvent(*pAverages);
    // The event comes last, when both the controller and the store have the new averages.
    SoundInsMeasInst.setSpecValues(pAverages);
    raise(msg);
}

void CSIRatingVisible::handleParam(CStdMsg& msg)
{
    PostProcParam.m_bSiRatingVisible = msg.getUInt() != 0;
    raise(msg);
}

void CSISpectrumVisible::handleParam(CStdMsg& msg)
{
    PostProcParam.m_bSiSpectrumVisible = msg.getUInt() != 0;
    raise(msg);
}

void CSITopMenuHandler::handleParam(CStdMsg& msg)
{
    // Both are the "D" view.
    const uint32_t u32View = msg.getUInt();
    // ELM_D is folded into D here, so readers of the store need to test for one value only.
    PostProcParam.m_u32SiTopMenu = u32View == CSiTopMenuSelect::ELM_D ? static_cast<uint32_t>(CSiTopMenuSelect::D) : u32View;
    raise(msg);
}

void CSIReceivingRoomVolume::handleParam(CStdMsg& msg)
{
    SoundInsMeasInst.m_f32ReceivingRoomVolume = msg.getFloat();
    raise(msg);
}

void CSISendingRoomVolume::handleParam(CStdMsg& msg)
{
    SoundInsMeasInst.m_f32SendingRoomVolume = msg.getFloat();
    raise(msg);
}

void CSIPartitionAreaSize::handleParam(CStdMsg& msg)
{
    SoundInsMeasInst.m_f32PartitionArea = msg.getFloat();
    raise(msg);
}

void CSIAngleOfIncidence::handleParam(CStdMsg& msg)
{
    SoundInsMeasInst.m_f32AngleOfIncidence = msg.getFloat();
    raise(msg);
}

void CSISpectrumZoomXStartIdx::handleParam(CStdMsg& msg)
{
    PostProcParam.m_u32SiZoomStart = msg.getUInt();
}

void CSISpectrumZoomXStopIdx::handleParam(CStdMsg& msg)
{
    PostProcParam.m_u32SiZoomStop = msg.getUInt();
}
void CSISpectrumZoomPanX::handleParam(CStdMsg& msg)
{
    // The cast comes before the shift, since shifting a 32-bit value by 32 is undefined. Start 2
    // and stop 5 give 0x0000000500000002.
    const uint64_t u64Value =
        (static_cast<uint64_t>(PostProcParam.m_u32SiZoomStop) << 32) | PostProcParam.m_u32SiZoomStart;
    CStdMsg answer(CParams::SI_SPECTRUM_ZOOM_PAN_X, POSTPROC, u64Value);
    // The answer goes through the core, which needs the asking client to pass it to the right
    // display.
    answer.setClient(msg.getClient());
    PostProcOutputs().sendToCore(answer);
}
}  // namespace Qor_Engine
