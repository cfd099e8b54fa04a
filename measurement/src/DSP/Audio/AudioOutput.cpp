#include "DSP/Audio/AudioOutput.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ZelLog.h"
#include "threads/ThreadCommItf.h"

#include <cmath>
#include <numbers>

namespace Qor_Engine
{
CAudioOutParam AudioOutParam;

namespace
{
constexpr const char* kSpeaker = "name='SPKR OUT'";
constexpr float kTwoPi = 6.2831855f;

CDspAudioOutStateCtrlBase* g_pHandlersRef = nullptr;
CDspAudioOutStateCtrlBase* g_pServiceTestRef = nullptr;
CDspAudioOutStateCtrlBase* g_pJackRef = nullptr;

void sendTo(EThreadXID eTo, CStdMsg& msg)
{
    CThreadCommBase* pTo = ThreadCommItf::getThreadCommBaseByXId(eTo);
    if (pTo != nullptr)
        pTo->send(msg);
}
}  // namespace

// Settings.
void CAudioOutParam::updateLineGain(float f32OutputScale)
{
    m_aSources[CAudioOutSource::MEASURED_SIGNAL].f32Gain = m_eScaleSelect == CAnlgOutXlrinScaleSlct::FIXED_SPL
                                                               ? f32OutputScale * m_f32SplRefFactor
                                                               : m_f32LineGainFactor * LINE_GAIN_SCALE;
    m_u8Changed = 1;
}

// The state control that plays now, as each of its users knows it.
void SetAudioOutStateCtrlRef2AnalogOutParamHandler(CDspAudioOutStateCtrlBase* pCtrl)
{
    g_pHandlersRef = pCtrl;
}
void SetAudioOutStateCtrlRef2ServiceTest(CDspAudioOutStateCtrlBase* pCtrl)
{
    g_pServiceTestRef = pCtrl;
}
void SetAudioOutStateCtrlRef2DSPEventParamHandler(CDspAudioOutStateCtrlBase* pCtrl)
{
    g_pJackRef = pCtrl;
}
CDspAudioOutStateCtrlBase* AudioOutStateCtrlOfHandlers()
{
    return g_pHandlersRef;
}
CDspAudioOutStateCtrlBase* AudioOutStateCtrlOfJackHandler()
{
    return g_pJackRef;
}
bool IsAudioOutStateCtrlParentValid()
{
    if (g_pHandlersRef != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CDspAudioOutStateCtrlBase Obj Not assigned");
    return false;
}

// Generator.
void CSignalGenerator::SetSignalType(int32_t i32Type, float f32Frequency)
{
    m_i32Type = i32Type;
    m_f32Frequency = f32Frequency;
    m_f32Increment = static_cast<float>(f32Frequency * 2.0 * std::numbers::pi / 96000.0);
    m_f32Phase = 0.0f;
}

void CSignalGenerator::GetNextSampleBlock(float* pf32Block)
{
    if (m_i32Type == 1 || m_i32Type == 2)
        return;
    if (m_i32Type == CGeneratorSignalType::SILENCE)
    {
        for (unsigned i = 0; i < m_gNSamples; ++i)
            pf32Block[i] = 0.0f;
        return;
    }
    for (unsigned i = 0; i < m_gNSamples; ++i)
    {
        pf32Block[i] = 0.999f * std::sin(m_f32Phase);
        m_f32Phase = std::fmod(m_f32Phase + m_f32Increment, kTwoPi);
    }
}

// Playback path.
CAudioOut::CAudioOut()
    : m_aHp20{{-0.9981505274772644f, 1.998148798942566f}},
      m_aHp100{{-0.9957781434059143f, 1.995747685432434f}, {-0.9898378252983093f, 1.989807367324829f}},
      m_FadeIn(CFadeInOut::FADE_IN, FADE_MS, 96000.0f), m_FadeOut(CFadeInOut::FADE_OUT, FADE_MS, 96000.0f)
{
}

void CAudioOut::Prepare()
{
    for (SBiquad* p : {&m_aHp20[0], &m_aHp100[0], &m_aHp100[1]})
        p->af32W[0] = p->af32W[1] = 0.0f;
    m_af32Out.fill(0.0f);
    m_f32OnOff = 0.0f;
    // A device that does not open is reported by the device; the output
    // goes on as if it were open and writes nothing.
    m_DDaudioOut.Open(m_af32Out.data());
    m_bPrepared = true;
    while (!m_DDaudioOut.IsOutputBufferFull())
        m_DDaudioOut.SyncWrite();
}

void CAudioOut::Close()
{
    m_DDaudioOut.Close();
    m_bPrepared = false;
}

void CAudioOut::SetParams(const CAudioOutParam::SSource& source)
{
    m_Params = source;
    m_DDaudioOut.SetInterfaceType(source.eInterfaceType);
}

unsigned CAudioOut::m_DDAudioOutBufferEmtpyCount() const
{
    // The blocks that the device's buffer holds go out before it is closed.
    const unsigned u32Periods = m_DDaudioOut.GetPeriods();
    if (u32Periods == 0)
    {
        ZEL_ASSERT(false, "m_DDAudioOutBufferEmtpyCount > 0");
        return 1;
    }
    return u32Periods;
}

void CAudioOut::highPass(SBiquad* pSections, unsigned u32Sections, float f32Gain)
{
    for (unsigned s = 0; s < u32Sections; ++s)
    {
        SBiquad& q = pSections[s];
        for (unsigned i = 0; i < m_gNSamples; ++i)
        {
            const float w = m_af32Out[i] + q.f32A1 * q.af32W[1] + q.f32A2 * q.af32W[0];
            m_af32Out[i] = w - 2.0f * q.af32W[1] + q.af32W[0];
            q.af32W[0] = q.af32W[1];
            q.af32W[1] = w;
        }
    }
    for (unsigned i = 0; i < m_gNSamples; ++i)
        m_af32Out[i] *= f32Gain;
}

void CAudioOut::SendSamples(const float* pf32Block, CAudioOutFade::Enum eFade)
{
    if (!m_bPrepared)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    const unsigned n = m_gNSamples;
    if (pf32Block == nullptr)
    {
        for (unsigned i = 0; i < n; ++i)
            m_af32Out[i] = 0.0f;
    }
    else
    {
        for (unsigned i = 0; i < n; ++i)
            m_af32Out[i] = pf32Block[i];
        if (m_Params.eFilter == CAnlgOutXlrinFilter::HIGH_PASS_20HZ)
            highPass(m_aHp20, 1, 0.9990748f);
        else if (m_Params.eFilter == CAnlgOutXlrinFilter::HIGH_PASS_100HZ)
            highPass(m_aHp100, 2, 0.9928035f);
    }
    const float* pf32Table = CFadeInOut::CosFadeInTable();
    const float f32Gain = m_Params.f32Gain;
    if (eFade == CAudioOutFade::FADE_IN || eFade == CAudioOutFade::FADE_OUT)
    {
        const CFadeInOut& fade = eFade == CAudioOutFade::FADE_IN ? m_FadeIn : m_FadeOut;
        const unsigned u32Step = fade.GetTableStep();
        if (u32Step * n != CFadeInOut::TABLE_SIZE)
            ZEL_ASSERT(false, eFade == CAudioOutFade::FADE_IN ? "m_FadeIn.Done()" : "m_FadeOut.Done()");
        for (unsigned i = 0; i < n; ++i)
        {
            const unsigned u32Index = i * u32Step < CFadeInOut::TABLE_SIZE ? i * u32Step : CFadeInOut::TABLE_SIZE - 1;
            const float f32Ramp = eFade == CAudioOutFade::FADE_IN ? pf32Table[u32Index] : 1.0f - pf32Table[u32Index];
            m_af32Out[i] *= f32Gain * f32Ramp;
        }
        m_f32OnOff = eFade == CAudioOutFade::FADE_IN ? 1.0f : 0.0f;
    }
    else
    {
        const float f32Factor = f32Gain * m_f32OnOff;
        for (unsigned i = 0; i < n; ++i)
            m_af32Out[i] *= f32Factor;
    }
    ClipAudioOutput();
    m_DDaudioOut.SyncWrite();
}

void CAudioOut::ClipAudioOutput()
{
    // The line output's largest level: no sample beyond the factor.
    const float f32Limit = m_Params.f32PeakLevelFactor;
    for (unsigned i = 0; i < m_gNSamples; ++i)
    {
        if (m_af32Out[i] > f32Limit)
            m_af32Out[i] = f32Limit;
        else if (m_af32Out[i] < -f32Limit)
            m_af32Out[i] = -f32Limit;
    }
}

// The program's routes.
void CAudioOutOutputs::sendToWorker(CStdMsg& msg)
{
    sendTo(DSPWORKER, msg);
}
void CAudioOutOutputs::sendToCore(CStdMsg& msg)
{
    DspOutputs().sendToCore(msg);
}
void CAudioOutOutputs::sendToRecording(CStdMsg& msg)
{
    sendTo(REC, msg);
}

// Voice note.
void CDspWaveAudioOutStateCtrl::SetEvent(EEvent eEvent)
{
    m_eEvent = eEvent;
    m_bEventPending = true;
}

void CDspWaveAudioOutStateCtrl::setState(uint32_t u32State)
{
    m_u32PrevState = m_u32State;
    m_u32State = u32State;
}

void CDspWaveAudioOutStateCtrl::SendPlayRequestToRecording(uint32_t u32Index, uint32_t u32Command)
{
    CStdMsg msg(CParams::VOICENOTE_PLAY_NEXT_BLOCK_REQ, DSP,
                static_cast<uint64_t>(u32Command) | (static_cast<uint64_t>(u32Index) << 32));
    m_Outputs.sendToRecording(msg);
}

void CDspWaveAudioOutStateCtrl::emptyAndRequest(uint32_t u32Index, uint32_t u32Command)
{
    if (!CVoiceNotePlaySharedMem::isIndexValid(u32Index))
        return;
    VoiceNotePlaySharedMem.forceBufferEmpty(u32Index);
    SendPlayRequestToRecording(u32Index, u32Command);
}

void CDspWaveAudioOutStateCtrl::UpdateState()
{
    const CVoiceNotePlaySharedMem& shared = VoiceNotePlaySharedMem;
    const bool bStop = m_bEventPending && m_eEvent == EV_STOP;
    switch (m_u32State)
    {
    case 0:
        if (m_bEventPending && m_eEvent == EV_START)
        {
            m_bEventPending = false;
            setState(1);
        }
        break;
    case 1:
        m_u32BlocksLeft = 0;
        m_pf32Block = nullptr;
        m_eFade = CAudioOutFade::NONE;
        m_u32Buffer = 0;
        emptyAndRequest(0, CVoicenotePlaynextReqCmd::STARTBLOCK);
        emptyAndRequest(1, CVoicenotePlaynextReqCmd::NEXTBLOCK);
        setState(2);
        break;
    case 2:
        if (shared.isFilled(0))
        {
            if (shared.getCount(0) == 0)
                setState(7);
            else if (bStop)
            {
                m_bEventPending = false;
                setState(6);
            }
            else if (shared.isFilled(1))
                setState(3);
        }
        else if (bStop)
        {
            m_bEventPending = false;
            setState(6);
        }
        break;
    case 3:
        if (CVoiceNotePlaySharedMemDefinitions::max_samples_per_block % m_gNSamples != 0)
            ZEL_ASSERT(false, "CVoiceNotePlaySharedMemDefinitions::max_samples_per_block % gNSamples()==0");
        if (m_u32Buffer > 1)
        {
            m_pf32Block = nullptr;
            m_u32BlocksLeft = 0;
            m_eFade = CAudioOutFade::FADE_IN;
            setState(4);
            break;
        }
        m_u32BlocksLeft = (shared.isFilled(m_u32Buffer) ? shared.getCount(m_u32Buffer) : 0) / m_gNSamples;
        m_pf32Block = shared.getSamples(m_u32Buffer);
        if (shared.isLast(m_u32Buffer) && m_u32BlocksLeft <= 1)
        {
            m_eFade = CAudioOutFade::FADE_OUT;
            setState(7);
        }
        else
        {
            m_eFade = CAudioOutFade::FADE_IN;
            setState(4);
        }
        break;
    case 4:
        m_eFade = CAudioOutFade::NONE;
        if (m_u32BlocksLeft == 0)
            ZEL_ASSERT(false, "m_BlockCount!=0");
        else
        {
            m_pf32Block += m_gNSamples;
            --m_u32BlocksLeft;
        }
        if (m_u32BlocksLeft <= 1)
        {
            if (shared.isLast(m_u32Buffer))
            {
                m_eFade = CAudioOutFade::FADE_OUT;
                setState(7);
            }
            else
                setState(5);
        }
        else if (bStop)
        {
            m_bEventPending = false;
            m_eFade = CAudioOutFade::FADE_OUT;
            setState(7);
        }
        break;
    case 5:
        emptyAndRequest(m_u32Buffer, CVoicenotePlaynextReqCmd::NEXTBLOCK);
        m_u32Buffer = 1 - m_u32Buffer;
        m_pf32Block = shared.getSamples(m_u32Buffer);
        m_u32BlocksLeft = shared.isFilled(m_u32Buffer) ? shared.getCount(m_u32Buffer) / m_gNSamples : 0;
        if (m_u32BlocksLeft == 0)
            ZEL_ASSERT(false, "m_BlockCount!=0");
        if (m_u32BlocksLeft > 0 && !(shared.isLast(m_u32Buffer) && m_u32BlocksLeft <= 1))
            setState(4);
        else
        {
            // The recording side did not keep up, or the note ends here.
            m_eFade = CAudioOutFade::FADE_OUT;
            setState(7);
        }
        break;
    case 6:
        if (shared.isFilled(0))
            setState(7);
        break;
    case 7:
        m_eFade = CAudioOutFade::NONE;
        emptyAndRequest(m_u32Buffer, CVoicenotePlaynextReqCmd::STOPBLOCK);
        m_pf32Block = nullptr;
        setState(0);
        break;
    default:
        ZEL_ASSERT(false, "0");
        break;
    }
}

// State control.
CDspAudioOutStateCtrl::CDspAudioOutStateCtrl(CAudioOutOutputs* pOutputs)
    : m_Outputs(pOutputs != nullptr ? *pOutputs : m_DefaultOutputs), m_Wave(m_Outputs)
{
    SetAudioOutStateCtrlRef2AnalogOutParamHandler(this);
    SetAudioOutStateCtrlRef2ServiceTest(this);
    SetAudioOutStateCtrlRef2DSPEventParamHandler(this);
}

CDspAudioOutStateCtrl::~CDspAudioOutStateCtrl()
{
    // Only this one's own registration goes: a newer one stays.
    if (g_pHandlersRef == this)
        SetAudioOutStateCtrlRef2AnalogOutParamHandler(nullptr);
    if (g_pServiceTestRef == this)
        SetAudioOutStateCtrlRef2ServiceTest(nullptr);
    if (g_pJackRef == this)
        SetAudioOutStateCtrlRef2DSPEventParamHandler(nullptr);
    m_AudioOut.Close();
}

void CDspAudioOutStateCtrl::AudioOutPlay(CAudioOutSource::Enum eSource, bool bOn)
{
    if (eSource >= CAudioOutSource::nSrcSel)
    {
        if (bOn || eSource != CAudioOutSource::NONE)
            ZEL_ASSERT(false, "SrcSel < CAudioOutSource::nSrcSel");
        return;
    }
    if (bOn)
    {
        m_eQueuedSource = CAudioOutSource::NONE;
        if (m_bIdleLastPass)
        {
            m_ePendingEvent = EV_START;
            m_ePendingSource = eSource;
            m_bEventPending = true;
        }
        else if (kabInterrupts[eSource])
        {
            m_eQueuedSource = m_eRequestedSource;
            m_eRequestedSource = eSource;
            m_ePendingEvent = EV_SWITCH;
            m_ePendingSource = eSource;
            m_bEventPending = true;
            m_bParamHold = true;
        }
        else
            m_eQueuedSource = CAudioOutSource::MEASURED_SIGNAL;
        return;
    }
    if (m_eRequestedSource != CAudioOutSource::MEASURED_SIGNAL)
    {
        if (eSource != CAudioOutSource::MEASURED_SIGNAL)
        {
            if (m_eQueuedSource == CAudioOutSource::MEASURED_SIGNAL)
            {
                m_eRequestedSource = CAudioOutSource::MEASURED_SIGNAL;
                m_ePendingEvent = EV_SWITCH;
                m_ePendingSource = CAudioOutSource::MEASURED_SIGNAL;
                m_bParamHold = true;
            }
            else
            {
                m_ePendingEvent = EV_STOP;
                m_eRequestedSource = CAudioOutSource::NONE;
            }
            m_bEventPending = true;
            m_eQueuedSource = CAudioOutSource::NONE;
        }
        else if (m_eQueuedSource == CAudioOutSource::MEASURED_SIGNAL)
            m_eQueuedSource = CAudioOutSource::NONE;
        return;
    }
    m_ePendingEvent = EV_STOP;
    m_bEventPending = true;
    m_eRequestedSource = CAudioOutSource::NONE;
    m_eQueuedSource = CAudioOutSource::NONE;
}

void CDspAudioOutStateCtrl::SetInternalEvent(eAudioOutStateCtrlInternalEvent eEvent)
{
    m_eInternalEvent = eEvent;
    m_bInternalEventPending = true;
}

void CDspAudioOutStateCtrl::setState(uint32_t u32State)
{
    m_u32PrevState = m_u32State;
    m_u32State = u32State;
}

void CDspAudioOutStateCtrl::takePendingSource()
{
    m_bEventPending = false;
    m_eRequestedSource = m_ePendingSource;
}

void CDspAudioOutStateCtrl::sendVoiceNoteEnd()
{
    CStdMsg msg(CParams::VOICE_NOTE_PLAY, DSP, 0u);
    msg.setClient(0);
    m_Outputs.sendToCore(msg);
}

void CDspAudioOutStateCtrl::UpdateState()
{
    m_eFade = CAudioOutFade::NONE;
    const bool bStart = m_bEventPending && m_ePendingEvent == EV_START;
    const bool bStop = m_bEventPending && m_ePendingEvent == EV_STOP;
    const bool bSwitch = m_bEventPending && m_ePendingEvent == EV_SWITCH;
    switch (m_u32State)
    {
    case 0:
        if (bStart)
        {
            takePendingSource();
            CStdMsg msg(CParams::AUDIO_OUT_INIT_EVENT, DSP, 1u);
            m_Outputs.sendToWorker(msg);
            setState(1);
        }
        break;
    case 1:
        if (m_bInternalEventPending && m_eInternalEvent == WORKER_DONE)
        {
            m_bInternalEventPending = false;
            setState(2);
        }
        break;
    case 2:
        m_AudioOut.Prepare();
        AudioOutParam.m_u8AudioOutActive = 1;
        AlsaControl.set_ctl_value(kSpeaker, AudioOutParam.m_u8HeadphonesPlugged != 0 ? "Off" : "On");
        setState(m_eRequestedSource == CAudioOutSource::VOICE_NOTE ? 9 : 3);
        break;
    case 3:
        m_eCurrentSource = m_eRequestedSource;
        m_bStreamActive = true;
        m_bParamHold = false;
        m_Generator.SetSignalType(AudioOutParam.m_i32GeneratorType, AudioOutParam.m_f32GeneratorFrequency);
        m_eFade = CAudioOutFade::FADE_IN;
        m_bTakeParamsNow = true;
        setState(4);
        break;
    case 4:
        if (bStop)
        {
            m_bEventPending = false;
            setState(5);
        }
        else if (bSwitch)
        {
            takePendingSource();
            setState(6);
        }
        break;
    case 5:
        m_eFade = CAudioOutFade::FADE_OUT;
        setState(13);
        break;
    case 6:
        m_eFade = CAudioOutFade::FADE_OUT;
        setState(m_eRequestedSource == CAudioOutSource::VOICE_NOTE ? 9 : 7);
        break;
    case 7:
        setState(3);
        break;
    case 9:
        m_bStreamActive = true;
        m_bParamHold = false;
        m_eCurrentSource = CAudioOutSource::VOICE_NOTE;
        m_Wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_START);
        m_bTakeParamsNow = true;
        setState(10);
        break;
    case 10:
        if (bSwitch)
        {
            takePendingSource();
            m_Wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_STOP);
            setState(11);
        }
        else if (bStop)
        {
            m_bEventPending = false;
            m_Wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_STOP);
            setState(12);
        }
        else if (m_Wave.IsIdle())
            AudioOutPlay(CAudioOutSource::VOICE_NOTE, false);
        break;
    case 11:
        if (m_Wave.IsIdle())
        {
            sendVoiceNoteEnd();
            setState(3);
        }
        break;
    case 12:
        if (m_Wave.IsIdle())
            setState(13);
        break;
    case 13:
        m_i32DrainCount = static_cast<int32_t>(m_AudioOut.m_DDAudioOutBufferEmtpyCount());
        setState(14);
        break;
    case 14:
        if (m_i32DrainCount == 0)
            setState(15);
        else
            --m_i32DrainCount;
        break;
    case 15:
    {
        m_bStreamActive = false;
        AudioOutParam.m_u8AudioOutActive = 0;
        AlsaControl.set_ctl_value(kSpeaker, "Off");
        m_AudioOut.Close();
        CStdMsg msg(CParams::AUDIO_OUT_INIT_EVENT, DSP, 0u);
        m_Outputs.sendToWorker(msg);
        setState(16);
        break;
    }
    case 16:
        if (m_bInternalEventPending && m_eInternalEvent == WORKER_DONE)
        {
            m_bInternalEventPending = false;
            setState(0);
            sendVoiceNoteEnd();
        }
        break;
    default:
        ZEL_ASSERT(false, "0");
        break;
    }
    m_bIdleLastPass = m_u32State == 0;
}

void CDspAudioOutStateCtrl::UpdateAudioOutStream()
{
    const bool bChanged = AudioOutParam.m_u8Changed != 0;
    AudioOutParam.m_u8Changed = 0;
    if (m_eCurrentSource < CAudioOutSource::nSrcSel && (m_bTakeParamsNow || (!m_bParamHold && bChanged)))
        m_AudioOut.SetParams(AudioOutParam.m_aSources[m_eCurrentSource]);
    m_bTakeParamsNow = false;

    const float* pf32Block = nullptr;
    CAudioOutFade::Enum eFade = CAudioOutFade::NONE;
    switch (m_eCurrentSource)
    {
    case CAudioOutSource::MEASURED_SIGNAL:
        pf32Block = m_pf32Input;
        eFade = m_eFade;
        break;
    case CAudioOutSource::SIGNAL_GENERATOR:
        eFade = m_eFade;
        if (m_Generator.GetSignalType() != CGeneratorSignalType::SILENCE)
        {
            m_Generator.GetNextSampleBlock(m_af32Generator.data());
            pf32Block = m_af32Generator.data();
        }
        break;
    case CAudioOutSource::VOICE_NOTE:
        pf32Block = m_Wave.GetBlock();
        eFade = m_Wave.GetFade();
        break;
    default:
        break;
    }
    m_AudioOut.SendSamples(pf32Block, eFade);
}

void CDspAudioOutStateCtrl::Run(const float* pf32Block)
{
    m_pf32Input = pf32Block;
    UpdateState();
    m_Wave.UpdateState();
    if (m_bStreamActive)
        UpdateAudioOutStream();
}

// Service test.
void CServiceTests::ActivateSineOnAudioOut()
{
    AudioOutParam.m_aSources[CAudioOutSource::SIGNAL_GENERATOR].f32Gain = TONE_GAIN;
    AudioOutParam.m_i32GeneratorType = CGeneratorSignalType::SINE;
    AudioOutParam.m_f32GeneratorFrequency = TONE_HZ;
    AudioOutParam.m_u8Changed = 1;
    if (g_pServiceTestRef != nullptr)
        g_pServiceTestRef->AudioOutPlay(CAudioOutSource::SIGNAL_GENERATOR, true);
    m_u32Blocks = 0;
    m_bActive = true;
}

void CServiceTests::Update()
{
    if (!m_bActive)
        return;
    if (++m_u32Blocks < 2 * 96000 / m_gNSamples)
        return;
    if (g_pServiceTestRef != nullptr)
        g_pServiceTestRef->AudioOutPlay(CAudioOutSource::SIGNAL_GENERATOR, false);
    m_bActive = false;
    m_u32Blocks = 0;
}

void CDspAudioOutput::TriggerDebugFunction(unsigned u32Function)
{
    if (u32Function == 1)
        m_ServiceTests.ActivateSineOnAudioOut();
}
}  // namespace Qor_Engine
