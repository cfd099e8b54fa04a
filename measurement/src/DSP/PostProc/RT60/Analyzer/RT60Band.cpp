/*
 * Takes one level per input through smoothing and decay detection and passes complete decays to
 * the post-processing thread without copying them. AddSample runs the real-time stage on the live
 * buffer; when the detection reaches KEY_MEAS_SEND, or a trigger hits a buffer that already has
 * one, it fetches a fresh buffer, marks the old one as owned by the post-processing and posts its
 * address. The owner mark changes before the message goes out, because the receiver refuses a
 * buffer without it, and changes back if posting fails.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60Band.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/ThreadCommItf.h"
#include "ThreadIdsMeasurement.h"

#include <stdexcept>
#include <string>

namespace Qor_Engine
{
namespace
{
using Owner = CRT60BandDecayBuffer::ERT60BufferOwner;

CRT60BandDecayBufferPool& pool()
{
    return CRT60ResultsContainer::m_BandDecayBufferPool;
}

// The band's record in the container's table, checked as the band sees it.
const CRT60BandParameters& parametersOf(const CRT60BandsContainer& container, int i32Id)
{
    if (container.GetBandCount() == 0)
    {
        ZEL_LOG(CRIT, "CRT60BandParameters: resolution not defined");
        throw std::runtime_error("Resolution not defined");
    }
    // The band count itself is a valid id, that of the wideband band: with 30 bands the ids 0 to
    // 30 pass and 31 throws.
    if (i32Id < 0 || i32Id > container.GetBandCount())
    {
        ZEL_LOG(CRIT, "Band ID out of range (%d)", i32Id);
        throw std::range_error(std::string("GetBandParametersPtr") + ": Band ID out of range: " + std::to_string(i32Id));
    }
    return *container.GetBandParameters(i32Id);
}

// The finished decay to the post-processing thread; negative when the
// message could not be queued.
int postToPostProcessing(CRT60BandDecayBuffer* pBuffer)
{
    CThreadCommBase* pPostProcessing = ThreadCommItf::getThreadCommBaseByXId(POSTPROC);
    if (pPostProcessing == nullptr)
        return -1;
    CStdMsg msg(CParams::RT60_DECAY_BUFFER, DSP, static_cast<void*>(pBuffer));
    return pPostProcessing->send(msg);
}
}  // namespace

bool CRT60Band::IsOwnedByPostProcessing(const CRT60BandDecayBuffer* pBuffer, int i32Band)
{
    if (pBuffer != nullptr && pBuffer->GetOwner() == CRT60BandDecayBuffer::OWNER_POSTPROC)
        return true;
    ZEL_LOG(ERROR, "RT60 post-processing received illegal band decay buffer for band %d", i32Band);
    return false;
}

int CRT60Band::PostProcess(CRT60BandDecayBuffer* pBuffer)
{
    if (!IsOwnedByPostProcessing(pBuffer, m_i32Id))
        return -1;
    m_PostProcessing.PostProcess(pBuffer);
    return 0;
}

// The delay line is half as long as the RMS window, which puts its output at the window's centre.
// The detection gets the same buffer pointer as the stage, and the two must stay equal from here
// on.
CRT60BandRealtimeProcessing::CRT60BandRealtimeProcessing(int i32Taps, CRT60BandDecayBuffer* pLiveBuffer)
    : m_DelayLine(i32Taps / 2), m_RunningLevel(i32Taps, FLOOR), m_pLiveBuffer(pLiveBuffer),
      m_DecayDetection(pLiveBuffer, *this)
{
}

// Stage and detection each keep their own pointer to the live buffer; changing only one would let
// the detection work on a buffer already handed over.
void CRT60BandRealtimeProcessing::SetLiveBuffer(CRT60BandDecayBuffer* pBuffer)
{
    m_pLiveBuffer = pBuffer;
    m_DecayDetection.SetContext(pBuffer);
}

int CRT60BandRealtimeProcessing::ProcessSample(float f32Level, const CMeasAttr::SData& attr, bool bTriggered)
{
    CRT60BandDecayBuffer& buffer = *m_pLiveBuffer;
    CRT60DecayEvalInfo& info = buffer.EvalInfo();
    // No level (zero, negative, the undefined -0.0) is silence.
    const float x = f32Level > 0.0f ? f32Level : FLOOR;

    if (bTriggered)
    {
        const CRT60WidebandTriggerData& trigger =
            GetContainerObject().GetContainerObject().GetTrigger().GetContext();
        // This return comes before the filters, the counter and the detection are touched, so the
        // caller can feed the same input again to the next buffer without counting or smoothing it
        // twice.
        if (buffer.HandleWidebandTrigger(trigger.m_u64TriggerTime) == 1)
            return 1;
    }
    if (attr.State != 0 && attr.RangeViolation == 2)
        info.m_i32AttributeStatus = 2;

    // The raw input at the centre of the running level's window, so that
    // raw and mean level describe the same moment.
    m_DelayLine.Push(x);
    info.m_f32DelayedLinearLevel = m_DelayLine.GetBuffer()[m_DelayLine.GetIndex()];
    info.m_f32FilteredLevel = m_RunningLevel.Filter(x);
    const CSummingRingBuffer<float>& db = m_RunningLevel.GetDbRing();
    // Half a window on from the ring's index, wrapped at its end: with 16 taps and index 12 this
    // reads slot (12 + 8) % 16 = 4.
    info.m_f32DelayedLevel = db.GetBuffer()[(db.GetIndex() + db.GetTaps() / 2) % db.GetTaps()];

    // Recorded before Exec, so the history shows the state in which the input arrived, not the one
    // it leads to. The counter is also raised first, so that the detection's count includes this
    // input.
    buffer.AddFullSample(m_DecayDetection.GetCurrentStateKey());
    ++m_DecayDetection.GetCommonData().m_u64InputCounter;
    m_DecayDetection.Exec();

    // Updated only after Exec, which can thus still compare this input's levels with those of the
    // input before.
    info.m_f32PrevFilteredLevel = info.m_f32FilteredLevel;
    info.m_f32PrevDelayedLevel = info.m_f32DelayedLevel;
    return 0;
}

void CRT60BandRealtimeProcessing::Clear()
{
    m_DecayDetection.GetCommonData().m_u64InputCounter = 0;
    m_RunningLevel.Clear(FLOOR);
    m_DelayLine.Clear();
}

void CRT60BandRealtimeProcessing::SetTaps(int i32Taps)
{
    m_RunningLevel.SetTaps(i32Taps);
    m_DelayLine.SetTaps(i32Taps / 2);
    Clear();
}

// The parameter record has to be found before the real-time stage is built, since the stage needs
// its RMS window; the order of the members in the class ensures this. If the pool is empty, the
// band exists without a live buffer and AddSample returns -1.
CRT60Band::CRT60Band(int i32Id, CRT60BandsContainer& container)
    : m_i32Id(i32Id), m_pParameters(&parametersOf(container, i32Id)),
      m_Realtime(m_pParameters->i32RmsWindow, pool().GetItem(CRT60BandDecayBuffer::OWNER_REALTIME))
{
    SetContainerObject(container);
    m_Realtime.SetContainerObject(*this);
    if (CRT60BandDecayBuffer* pBuffer = m_Realtime.GetLiveBuffer())
        pBuffer->SetBand(*this);
    m_Realtime.GetDecayDetection().Transition(CRT60DecayDetectionFSM::KEY_LOW_SAMPLE_COUNT);
}

CRT60Band::~CRT60Band()
{
    CRT60BandDecayBuffer* pBuffer = m_Realtime.GetLiveBuffer();
    // A buffer marked for the post-processing is not released here, because the other thread may
    // still be reading it.
    if (pBuffer != nullptr && pBuffer->GetOwner() == CRT60BandDecayBuffer::OWNER_REALTIME)
        pool().ReleaseItem(pBuffer, false);
    m_Realtime.SetLiveBuffer(nullptr);
}

void CRT60Band::SetParameters(const CRT60BandParameters& parameters)
{
    m_pParameters = &parametersOf(GetContainerObject(), m_i32Id);
    // SetTaps restarts the running level and the delay line, so an unchanged window keeps what
    // they hold.
    if (m_pParameters->i32RmsWindow != m_Realtime.GetTaps())
        m_Realtime.SetTaps(m_pParameters->i32RmsWindow);
    if (CRT60BandDecayBuffer* pBuffer = m_Realtime.GetLiveBuffer())
    {
        pBuffer->SetResolutionFlag(parameters.i32ResolutionFlag);
        pBuffer->Clear();
    }
}

int CRT60Band::AddSample(float f32Level, const CMeasAttr::SData& attr, bool bTriggered)
{
    CRT60BandDecayBuffer* pLive = m_Realtime.GetLiveBuffer();
    if (pLive == nullptr)
        return -1;
    const int iResult = m_Realtime.ProcessSample(f32Level, attr, bTriggered);
    CRT60DecayDetectionFSM& detection = m_Realtime.GetDecayDetection();
    // Two cases go on from here: a complete decay (result 0, state KEY_MEAS_SEND) and a trigger
    // for a buffer that already carries one (result 1, in whatever state the detection is).
    if (iResult == 0 && detection.GetCurrentStateKey() != CRT60DecayDetectionFSM::KEY_MEAS_SEND)
        return 0;

    // Hand the live buffer over and go on with a fresh one that keeps the
    // background the live one has learned.
    CRT60BandDecayBuffer* pNext = pool().GetItem(CRT60BandDecayBuffer::OWNER_REALTIME);
    if (pNext == nullptr)
    {
        ZEL_LOG(CRIT, "Band #%d: dropping decay (no more buffers available)\n", m_i32Id);
        // Without a replacement the band keeps its live buffer, and the decay in it is lost. The
        // detection returns to KEY_MEAS_FLOOR so that it can look for the next decay in the
        // emptied buffer.
        pLive->Clear();
        detection.Transition(CRT60DecayDetectionFSM::KEY_MEAS_FLOOR);
        return -2;
    }
    pNext->SetBand(*this);
    pNext->SetResolutionFlag(static_cast<int32_t>(GetContainerObject().GetResolution()));
    pNext->Clear();
    // Must follow Clear, which resets the evaluation data, and must precede the hand-over, after
    // which the old buffer may no longer be read here.
    pNext->EvalInfo().Propagate(pLive->EvalInfo());

    // The message is the hand-over: from here on only the post-processing
    // thread touches the live buffer.
    pLive->SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
    if (postToPostProcessing(pLive) < 0)
    {
        ZEL_LOG(ERROR, "Band #%d failed posting RT60 decay buffer for post-processing", m_i32Id);
        // The fresh buffer holds nothing worth a dump, and this thread
        // writes no files.
        pool().ReleaseItem(pNext, false);
        // The live buffer was never replaced in the stage, so taking back its ownership is enough
        // to record into it again; with any other owner it would reject each sample.
        pLive->SetOwner(CRT60BandDecayBuffer::OWNER_REALTIME);
        pLive->Clear();
        detection.Transition(CRT60DecayDetectionFSM::KEY_MEAS_FLOOR);
        return -1;
    }
    // The fresh buffer goes in before the transition, so that the detection enters KEY_MEAS_FLOOR
    // with it and not with the one just handed over.
    m_Realtime.SetLiveBuffer(pNext);
    detection.Transition(CRT60DecayDetectionFSM::KEY_MEAS_FLOOR);
    // The trigger that closed the old buffer opens the new one.
    if (bTriggered)
        m_Realtime.ProcessSample(f32Level, attr, bTriggered);
    return 1;
}

// The detection's state stays as it is; without a live buffer nothing is reset at all.
void CRT60Band::Clear()
{
    if (CRT60BandDecayBuffer* pBuffer = m_Realtime.GetLiveBuffer())
    {
        pBuffer->Clear();
        m_Realtime.Clear();
    }
}

bool CRT60Band::IsWideband() const
{
    // The spectrum bands have the ids 0 to count - 1, so the id equal to the count is the wideband
    // one.
    return GetContainerObject().GetBandCount() == m_i32Id;
}

int CRT60Band::GetBandCount() const
{
    return GetContainerObject().GetBandCount();
}
}  // namespace Qor_Engine
