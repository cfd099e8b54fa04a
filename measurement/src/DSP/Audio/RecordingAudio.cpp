#include "DSP/Audio/RecordingAudio.h"

#include "DSP/SLM/SLMParam.h"
#include "Payloads/RecordingSetup.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Nothing connected: no measurement ever runs, so nothing is sent either.
class CUnconnectedRecordingAudioLinks final : public CRecordingAudioLinks
{
public:
    SSlmRunState slmRunState() override { return {CDspRunStateCtrl::STOPPED, CDspRunStateCtrl::STOPPED}; }
    SRT60RunState rt60RunState() override { return {CDspRT60RunStateCtrl::STOPPED, CDspRT60RunStateCtrl::STOPPED}; }
    bool takeMarkerStart() override { return false; }
    bool takeMarkerStop() override { return false; }
    uint32_t audioSplitIntervalSeconds() override { return 3600; }
    hheapobj_t allocPayload(unsigned u32Size, int* piErr) override { return hheapobj_t::alloc(u32Size, piErr); }
    int sendToCore(CStdMsg& msg) override
    {
        msg.freePayload();
        return -1;
    }
};

CRecordingAudioLinks* g_pLinks = nullptr;

bool isEventMode()
{
    return SLMParam.m_eRecordingAudioMode == CRecordingAudioMode::EVENTS ||
           SLMParam.m_eRecordingAudioMode == CRecordingAudioMode::MARKERS;
}

// The index of a message: outside the event modes no pre-recording counts.
uint64_t messageSampleIndex()
{
    if (!isEventMode())
        RecAudioSampleCount.m_u64PreRecUsed = 0;
    return RecAudioSampleCount.SampleIndex();
}
}  // namespace

void SetRecordingAudioLinks(CRecordingAudioLinks* pLinks)
{
    g_pLinks = pLinks;
}

bool IsRecordingAudioLinked()
{
    return g_pLinks != nullptr;
}

CRecordingAudioLinks& RecordingAudioLinks()
{
    static CUnconnectedRecordingAudioLinks s_Unconnected;
    return g_pLinks != nullptr ? *g_pLinks : s_Unconnected;
}

// ---------------------------------------------------------------------------
// Pre-recording ring

CCircularAudioBuffer::CCircularAudioBuffer(unsigned u32MinLength, unsigned u32MaxLength)
    : m_pf32Storage(new float[u32MaxLength]()),
      m_u32Length(u32MinLength),
      m_u32IndexLength(u32MinLength),
      m_u32MinLength(u32MinLength),
      m_u32MaxLength(u32MaxLength)
{
}

unsigned CCircularAudioBuffer::advance(unsigned u32Index, unsigned u32Step) const
{
    if (u32Step > m_u32IndexLength)
        ZEL_ASSERT(false, "fabs(dIdx) <= m_Length");
    return m_u32IndexLength == 0 ? 0 : (u32Index + u32Step) % m_u32IndexLength;
}

void CCircularAudioBuffer::Write(const float* pf32Samples, unsigned n)
{
    if (!m_pf32Storage || m_u32Length == 0)
        return;
    if (n > m_u32Length)
    {
        // Only the newest samples fit; a longer copy would overwrite itself.
        ZEL_ASSERT(false, "NSamples<=m_Length");
        pf32Samples += n - m_u32Length;
        n = m_u32Length;
    }
    const unsigned u32First = std::min(n, m_u32IndexLength - m_u32WriteIdx);
    std::copy_n(pf32Samples, u32First, &m_pf32Storage[m_u32WriteIdx]);
    std::copy_n(pf32Samples + u32First, n - u32First, &m_pf32Storage[0]);
    m_u32PrevWriteIdx = m_u32WriteIdx;
    m_u32WriteIdx = advance(m_u32WriteIdx, n);
    m_u32Fill += n;
    if (m_u32Fill > m_u32Length)
    {
        m_u32PrevReadIdx = m_u32ReadIdx;
        m_u32ReadIdx = advance(m_u32ReadIdx, m_u32Fill % m_u32Length);
        m_u32Fill = m_u32Length;
    }
}

bool CCircularAudioBuffer::Read(float* pf32Out, unsigned n)
{
    if (!m_pf32Storage || m_u32Length == 0)
    {
        std::fill_n(pf32Out, n, 0.0f);
        return true;
    }
    if (n > m_u32Length)
        ZEL_ASSERT(false, "NSamples<=m_Length");
    const unsigned k = std::min(n, m_u32Fill);
    const unsigned u32First = std::min(k, m_u32IndexLength - m_u32ReadIdx);
    std::copy_n(&m_pf32Storage[m_u32ReadIdx], u32First, pf32Out);
    std::copy_n(&m_pf32Storage[0], k - u32First, pf32Out + u32First);
    std::fill_n(pf32Out + k, n - k, 0.0f);
    m_u32PrevReadIdx = m_u32ReadIdx;
    m_u32ReadIdx = advance(m_u32ReadIdx, k);
    const bool bEmptied = m_u32Fill <= n;
    m_u32Fill -= k;
    return bEmptied;
}

void CCircularAudioBuffer::Reset()
{
    m_u32Fill = 0;
    m_u32WriteIdx = m_u32PrevWriteIdx = 0;
    m_u32ReadIdx = m_u32PrevReadIdx = 0;
}

void CCircularAudioBuffer::SetLength(unsigned u32Length)
{
    m_u32Length = std::clamp(u32Length, m_u32MinLength, m_u32MaxLength);
    m_u32IndexLength = m_u32Length;
    // The ring is reset before it is used again; until then a position
    // beyond a shorter ring must not address storage outside it.
    m_u32WriteIdx %= m_u32IndexLength;
    m_u32ReadIdx %= m_u32IndexLength;
    m_u32Fill = std::min(m_u32Fill, m_u32Length);
}

// ---------------------------------------------------------------------------
// Sample axis

bool CRecordingAudioSampleCount::IsSplitDue() const
{
    if (m_SamplesToSplit == 0)
    {
        ZEL_ASSERT(false, "m_SamplesToSplit>0");
        return false;
    }
    return m_u64Total >= m_u64SplitBase && (m_u64Total - m_u64SplitBase) % m_SamplesToSplit == 0;
}

// ---------------------------------------------------------------------------
// Messages

CRecordingAudioMsgCtrl::CRecordingAudioMsgCtrl()
    : m_FadeIn(CFadeInOut::FADE_IN, FADE_IN_MS, static_cast<float>(CRecordingAudioSampleCount::SAMPLE_RATE_HZ))
{
    RecAudioSampleCount.m_u32SampleRate = CRecordingAudioSampleCount::SAMPLE_RATE_HZ;
}

void CRecordingAudioMsgCtrl::MeasurementStart(bool bSplit)
{
    CRecordingAudioSampleCount& c = RecAudioSampleCount;
    if (bSplit && SLMParam.m_eRecordingAudioMode != CRecordingAudioMode::ON)
    {
        // The counters go on relative to the split, the split start with
        // them: the next event's file splits count from the split, not from
        // a point of the old axis.
        const uint64_t u64Start = std::min(c.m_u64SplitStart, c.m_u64Total);
        c.m_u64Total -= u64Start;
        c.m_u64SplitBase -= std::min(u64Start, c.m_u64SplitBase);
        c.m_u64SplitStart = 0;
    }
    else
    {
        c.m_u64Total = 0;
        c.m_u64SplitStart = 0;
        c.m_u64SplitBase = 0;
        c.m_bSplitMarked = false;
        c.m_SamplesToSplit =
            static_cast<uint64_t>(c.m_u32SampleRate) * RecordingAudioLinks().audioSplitIntervalSeconds();
    }
    c.m_u64PreRecUsed = 0;
    c.m_u64EventEnd = c.m_u64Total;
}

bool CRecordingAudioMsgCtrl::sendSetup(CParams::Enum eId)
{
    int iErr = 0;
    const hheapobj_t h = RecordingAudioLinks().allocPayload(sizeof(CRecordingAudioSetup::SData), &iErr);
    auto* pSetup = static_cast<CRecordingAudioSetup::SData*>(h.dataptr());
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR,
                "Failed to allocate memory from heap to transfer audio recording start to core.Exception Code: %d",
                iErr);
        return false;
    }
    std::memset(pSetup, 0, sizeof(*pSetup));
    pSetup->SamplePos = messageSampleIndex();
    if (eId == CParams::RECORDING_AUDIO_START)
    {
        m_u32FadeIdx = 0;
        m_bFadeDone = false;
        CRecordingAudioSampleCount& c = RecAudioSampleCount;
        c.m_u64SplitBase = c.m_bSplitMarked ? c.m_u64SplitStart + c.m_u64PreRecUsed : c.m_u64Total;
    }
    CStdMsg msg(eId, DSP, h);
    m_bRecordingOpen = sendToCore(msg);
    return m_bRecordingOpen;
}

bool CRecordingAudioMsgCtrl::recordingStart()
{
    return sendSetup(CParams::RECORDING_AUDIO_START);
}

bool CRecordingAudioMsgCtrl::recordingSplitting()
{
    if (!m_bRecordingOpen)
        return false;
    return sendSetup(CParams::RECORDING_AUDIO_SPLITTING);
}

void CRecordingAudioMsgCtrl::fade(float* pf32Samples, unsigned n)
{
    const float* pf32Table = CFadeInOut::CosFadeInTable();
    const unsigned u32Step = m_FadeIn.GetTableStep();
    const bool bFadeOut = m_FadeIn.GetFadeType() == CFadeInOut::FADE_OUT;
    constexpr unsigned LAST_STEP_INDEX = CFadeInOut::TABLE_SIZE - 2;
    for (unsigned i = 0; i < n && !m_bFadeDone; ++i)
    {
        const float f32Ramp = pf32Table[m_u32FadeIdx];
        pf32Samples[i] *= bFadeOut ? 1.0f - f32Ramp : f32Ramp;
        if (m_u32FadeIdx + u32Step > LAST_STEP_INDEX)
        {
            m_bFadeDone = true;
            m_u32FadeIdx = CFadeInOut::TABLE_SIZE - 1;
        }
        else
        {
            m_u32FadeIdx += u32Step;
        }
    }
}

bool CRecordingAudioMsgCtrl::recordingData(const float* pf32Samples, unsigned n)
{
    if (!m_bRecordingOpen)
        return false;
    if (n > CRecordingAudioData::SAMPLES_N)
    {
        ZEL_ASSERT(false, "NumOfSamples <= CRecordingAudioData::SAMPLES_N");
        n = CRecordingAudioData::SAMPLES_N;
    }
    int iErr = 0;
    const hheapobj_t h = RecordingAudioLinks().allocPayload(sizeof(CRecordingAudioData::SData), &iErr);
    auto* pData = static_cast<CRecordingAudioData::SData*>(h.dataptr());
    if (pData == nullptr)
    {
        ZEL_LOG(ERROR,
                "Failed to allocate memory from heap to transfer audio recording data to core. Exception Code: %d",
                iErr);
        return false;
    }
    std::memset(pData, 0, sizeof(*pData));
    const uint64_t u64Index = messageSampleIndex();
    std::memcpy(pData->Reserved, &u64Index, sizeof(u64Index));
    pData->NumOfSamples = n;
    std::copy_n(pf32Samples, n, pData->Samples);
    fade(pData->Samples, n);
    CStdMsg msg(CParams::RECORDING_AUDIO_DATA, DSP, h);
    return sendToCore(msg);
}

bool CRecordingAudioMsgCtrl::recordingStop()
{
    if (!m_bRecordingOpen)
        return false;
    CStdMsg msg(CParams::RECORDING_AUDIO_STOP, DSP);
    sendToCore(msg);
    m_bRecordingOpen = false;
    return true;
}

bool CRecordingAudioMsgCtrl::recordingDataSendWrittenAck(unsigned u32Count)
{
    CStdMsg msg(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK, DSP, u32Count);
    return sendToCore(msg);
}

bool CRecordingAudioMsgCtrl::sendToCore(CStdMsg& msg)
{
    // A lost message's payload is already freed by the queue.
    if (RecordingAudioLinks().sendToCore(msg) < 0)
    {
        ZEL_LOG(ERROR, "Failed to send audio recording message to MF core. (%u)", msg.id());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Per-block control

CRecordingAudioCtrl::CRecordingAudioCtrl() : m_Buffer(m_gNSamples, MAX_PRE_REC_SAMPLES)
{
    // The sample axis knows the delay of the ring from the start, also when
    // no pre-recording time is ever set.
    RecAudioSampleCount.m_u64PreRecLength = m_Buffer.GetLength();
}

void CRecordingAudioCtrl::SetRecAudioCircularBufferLength(unsigned u32Ms)
{
    const auto u32Blocks = static_cast<unsigned>(static_cast<float>(u32Ms) / m_gPeriodPerBlockMs);
    const uint64_t u64Length = static_cast<uint64_t>(m_gNSamples) * u32Blocks;
    const auto u32Length =
        static_cast<unsigned>(std::clamp<uint64_t>(u64Length, m_Buffer.GetMinLength(), m_Buffer.GetMaxLength()));
    m_Buffer.SetLength(u32Length);
    RecAudioSampleCount.m_u64PreRecLength = m_Buffer.GetLength();
}

void CRecordingAudioCtrl::SetRecDataWrittenAck(uint32_t u32Count)
{
    m_RecDataSentOnStop.NReceived = u32Count;
    m_bWrittenAckReceived = true;
}

void CRecordingAudioCtrl::MarkSplit()
{
    CRecordingAudioSampleCount& c = RecAudioSampleCount;
    c.m_u64SplitStart = c.m_u64Total;
    c.m_u64SplitBase = c.m_u64Total + c.m_u64PreRecUsed;
    c.m_bSplitMarked = true;
    m_bSplitPending = true;
}

void CRecordingAudioCtrl::Update(const float* pf32Samples, unsigned n)
{
    if (SLMParam.m_eMeasFunction == CMeasFunction::REVERBERATION_TIME)
    {
        recordingRT60(pf32Samples, n);
        return;
    }
    switch (SLMParam.m_eRecordingAudioMode)
    {
    case CRecordingAudioMode::ON:
        RecordingAudioContinuous(pf32Samples, n);
        break;
    case CRecordingAudioMode::EVENTS:
    case CRecordingAudioMode::MARKERS:
        RecordingAudioOnEvent(pf32Samples, n);
        break;
    default:
        break;
    }
}

void CRecordingAudioCtrl::recordingRT60(const float* pf32Samples, unsigned n)
{
    const CRecordingAudioLinks::SRT60RunState s = RecordingAudioLinks().rt60RunState();
    if (s.eNow == CDspRT60RunStateCtrl::RUNNING || s.eNow == CDspRT60RunStateCtrl::PAUSED)
    {
        if (s.eAtEntry == CDspRT60RunStateCtrl::SETTLED)
        {
            recordingAudioMsgCtrl.MeasurementStart(false);
            if (SLMParam.m_eRecordingAudioMode == CRecordingAudioMode::ON)
                recordingAudioMsgCtrl.recordingStart();
        }
        recordingAudioMsgCtrl.recordingData(pf32Samples, n);
        RecAudioSampleCount.m_u64Total += n;
    }
    else if (s.eNow == CDspRT60RunStateCtrl::STOP_REQUEST)
    {
        recordingAudioMsgCtrl.recordingStop();
    }
}

void CRecordingAudioCtrl::RecordingAudioContinuous(const float* pf32Samples, unsigned n)
{
    const CRecordingAudioLinks::SSlmRunState s = RecordingAudioLinks().slmRunState();
    if (s.eNow != CDspRunStateCtrl::RUNNING && s.eNow != CDspRunStateCtrl::PAUSED)
    {
        if (s.eNow == CDspRunStateCtrl::STOP_MEASURMENT)
            recordingAudioMsgCtrl.recordingStop();
        return;
    }
    if (s.eNow == CDspRunStateCtrl::RUNNING && s.eAtEntry == CDspRunStateCtrl::SETTLED)
    {
        recordingAudioMsgCtrl.MeasurementStart(false);
        recordingAudioMsgCtrl.recordingStart();
    }
    else if (RecAudioSampleCount.IsSplitDue())
    {
        recordingAudioMsgCtrl.recordingSplitting();
    }
    recordingAudioMsgCtrl.recordingData(pf32Samples, n);
    RecAudioSampleCount.m_u64Total += n;
}

void CRecordingAudioCtrl::RecordingAudioOnEvent(const float* pf32Samples, unsigned n)
{
    if (!eventStep(n))
        return;
    if (m_bDraining)
        return;
    if (m_bStreaming)
    {
        m_bBufferEmptied = m_Buffer.Read(m_af32Block, n);
        recordingAudioMsgCtrl.recordingData(m_af32Block, n);
    }
    if (m_bBuffering)
    {
        m_Buffer.Write(pf32Samples, n);
        RecAudioSampleCount.m_u64Total += n;
    }
}

bool CRecordingAudioCtrl::eventStep(unsigned n)
{
    CRecordingAudioLinks& links = RecordingAudioLinks();
    const CRecordingAudioLinks::SSlmRunState s = links.slmRunState();
    const bool bStop =
        s.eNow == CDspRunStateCtrl::STOP_MEASURMENT || s.eNow == CDspRunStateCtrl::WAIT_FOR_RECORDING_AUDIO_FINISHED;
    CRecordingAudioSampleCount& c = RecAudioSampleCount;
    switch (m_eState)
    {
    case IDLE:
        if (s.eNow == CDspRunStateCtrl::RUNNING && s.eAtEntry == CDspRunStateCtrl::SETTLED)
        {
            SLMParam.m_bEventAudioRecordingFinished = false;
            m_Buffer.Reset();
            recordingAudioMsgCtrl.MeasurementStart(false);
            m_bDraining = false;
            m_bBuffering = true;
            m_eState = WAIT_FOR_EVENT;
        }
        break;

    case WAIT_FOR_EVENT:
        if (m_bSplitPending)
            m_eState = SPLIT_WHILE_WAITING;
        else if (links.takeMarkerStart())
            m_eState = EVENT_BEGINS;
        else if (bStop)
            m_eState = FINISHED;
        break;

    case SPLIT_WHILE_WAITING:
        // The pre-recording belongs to the measurement before the split.
        m_Buffer.Reset();
        recordingAudioMsgCtrl.MeasurementStart(true);
        m_bSplitPending = false;
        m_eState = WAIT_FOR_EVENT;
        break;

    case EVENT_BEGINS:
        c.m_u64PreRecUsed = std::min(c.m_u64Total - c.m_u64EventEnd, c.m_u64PreRecLength);
        recordingAudioMsgCtrl.recordingStart();
        m_iRemaining = REMAINING_NOT_SET;
        m_bStreaming = true;
        m_eState = EVENT_RUNNING;
        break;

    case EVENT_BEGINS_AGAIN:
        m_eState = EVENT_RUNNING;
        break;

    case EVENT_RUNNING:
        if (links.takeMarkerStop())
            m_eState = EVENT_ENDS;
        else if (bStop)
            m_eState = STOP_DURING_EVENT;
        else if (c.IsSplitDue())
            recordingAudioMsgCtrl.recordingSplitting();
        break;

    case EVENT_ENDS:
        m_iRemaining = static_cast<int>(m_Buffer.GetFill());
        c.m_u64EventEnd = c.m_u64Total;
        if (m_iRemaining <= 0)
        {
            m_bStreaming = false;
            recordingAudioMsgCtrl.recordingStop();
        }
        m_eState = TAIL;
        break;

    case TAIL:
        m_iRemaining -= static_cast<int>(n);
        if (m_iRemaining <= 0)
        {
            m_bStreaming = false;
            recordingAudioMsgCtrl.recordingStop();
            m_eState = WAIT_FOR_EVENT;
        }
        else if (links.takeMarkerStart())
        {
            m_eState = EVENT_BEGINS_AGAIN;
        }
        else if (bStop)
        {
            m_eState = STOP_DURING_EVENT;
        }
        break;

    case STOP_DURING_EVENT:
        c.m_u64EventEnd = c.m_u64Total;
        m_bDraining = true;
        if (m_iRemaining == REMAINING_NOT_SET)
            m_iRemaining = static_cast<int>(m_Buffer.GetFill());
        // Reads of the streaming left their own flag; the drain asks its own.
        m_bBufferEmptied = m_Buffer.GetFill() == 0;
        m_RecDataSentOnStop.NSent = 0;
        m_bWrittenAckReceived = false;
        m_eState = DRAIN;
        return false;

    case DRAIN:
        drainRound(n);
        break;

    case WAIT_FOR_WRITTEN_ACK:
        if (m_bWrittenAckReceived)
        {
            m_bWrittenAckReceived = false;
            ZEL_ASSERT(m_RecDataSentOnStop.NReceived == m_RecDataSentOnStop.NSent,
                       "m_RecDataSentOnStop.NReceived == m_RecDataSentOnStop.NSent");
            m_eState = DRAIN;
        }
        else if (static_cast<float>(++m_u32AckWaitBlocks) * m_gPeriodPerBlockMs >= ACK_WAIT_MS)
        {
            // A lost acknowledgement must not hold up the measurement's stop:
            // what is still buffered is dropped and the recording closed.
            ZEL_LOG(ERROR,
                    "No written acknowledgement %u of the audio recording within %.0f ms; %d buffered samples dropped",
                    m_RecDataSentOnStop.NSent, static_cast<double>(ACK_WAIT_MS), m_iRemaining);
            finishDrain();
        }
        break;

    case FINISHED:
        SLMParam.m_bEventAudioRecordingFinished = true;
        m_bBuffering = false;
        m_eState = IDLE;
        break;
    }
    return true;
}

void CRecordingAudioCtrl::drainRound(unsigned n)
{
    CRecordingAudioSampleCount& c = RecAudioSampleCount;
    for (unsigned i = 0; i < DRAIN_BLOCKS_PER_ROUND; ++i)
    {
        if (m_bBufferEmptied || m_iRemaining <= 0)
            break;
        m_iRemaining -= static_cast<int>(n);
        m_bBufferEmptied = m_Buffer.Read(m_af32Block, n);
        recordingAudioMsgCtrl.recordingData(m_af32Block, n);
        // No new block is counted during the drain, so each block read moves
        // the index on by shrinking the delay of the ring.
        c.m_u64PreRecUsed -= std::min<uint64_t>(n, c.m_u64PreRecUsed);
    }
    m_RecDataSentOnStop.NSent += DRAIN_BLOCKS_PER_ROUND;
    if (m_iRemaining <= 0 || m_bBufferEmptied)
    {
        finishDrain();
        return;
    }
    recordingAudioMsgCtrl.recordingDataSendWrittenAck(m_RecDataSentOnStop.NSent);
    m_u32AckWaitBlocks = 0;
    m_eState = WAIT_FOR_WRITTEN_ACK;
}

void CRecordingAudioCtrl::finishDrain()
{
    m_bStreaming = false;
    m_bDraining = false;
    recordingAudioMsgCtrl.recordingStop();
    m_eState = FINISHED;
}

// Built in this order: the message control sets the sample rate of the
// counters, the per-block control their pre-recording length.
CRecordingAudioSampleCount RecAudioSampleCount;
CRecordingAudioMsgCtrl recordingAudioMsgCtrl;
CRecordingAudioCtrl RecordingAudioCtrl;
}  // namespace Qor_Engine
