#pragma once
// The instrument's headphone/line output: the measured signal (monitoring),
// a sine generator, silence or a voice note, chosen and faded block by block
// in the signal-processing thread after the level computation. Switching
// between sources fades out over one block and in over the next (10 ms
// raised-cosine ramps); the playback device is open only while a source
// plays. The slow mixer work (the volume) goes to the DSP worker thread, so
// the block loop never waits for the mixer.
//
// Signal-processing thread only. Every buffer exists from construction;
// nothing is allocated while playing.

#include "DSP/Audio/DDAudioOut.h"
#include "DSP/Filters/FadeInOut.h"
#include "DSP/SLM/LevelBlocks.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "threads/StdMsg.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CAudioOutSource
{
public:
    enum Enum : uint32_t
    {
        MEASURED_SIGNAL = 0,
        SIGNAL_GENERATOR = 1,
        SILENCE = 2,
        VOICE_NOTE = 3,
        NONE = 5,
    };
    static constexpr uint32_t nSrcSel = 4;
};

class CAudioOutFade
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        FADE_IN = 1,
        FADE_OUT = 2,
    };
};

class CGeneratorSignalType
{
public:
    enum Enum : int32_t
    {
        SINE = 0,
        SILENCE = 3,
    };
};

// The analog-output settings as the DSP handlers leave them, per source.
class CAudioOutParam
{
public:
    // The line output's gain for 0 dB of the "Gain" scale.
    static constexpr float LINE_GAIN_SCALE = 0.057174711625048245f;

    struct SSource
    {
        CAnlgOutInterfaceType::Enum eInterfaceType = CAnlgOutInterfaceType::BALANCED;
        float f32Gain = 1.0f;
        CAnlgOutXlrinFilter::Enum eFilter = CAnlgOutXlrinFilter::OFF;
        float f32PeakLevelFactor = 1.0f;
    };

    std::array<SSource, CAudioOutSource::nSrcSel> m_aSources{};
    uint8_t m_u8Changed = 0;
    int32_t m_i32GeneratorType = CGeneratorSignalType::SINE;
    float m_f32GeneratorFrequency = 2000.0f;
    CAnlgOutXlrinScaleSlct::Enum m_eScaleSelect = CAnlgOutXlrinScaleSlct::GAIN;
    float m_f32LineGainFactor = 1.0f;
    float m_f32SplRefFactor = 1.0f;
    uint8_t m_u8HeadphonesPlugged = 0;
    uint8_t m_u8AudioOutActive = 0;

    // Source 0's gain after a change of the line scale; f32OutputScale is the
    // level computation's output scale.
    void updateLineGain(float f32OutputScale);
    void reset() { *this = CAudioOutParam{}; }
};
extern CAudioOutParam AudioOutParam;

class CSignalGenerator : public CNSamples
{
public:
    CSignalGenerator() = default;
    CSignalGenerator(int32_t i32Type, float f32Frequency) { SetSignalType(i32Type, f32Frequency); }

    void SetSignalType(int32_t i32Type, float f32Frequency);
    void Reset() { m_f32Phase = 0.0f; }
    // A sine for types 0 and 4 on, zeros for type 3; types 1 and 2 leave the
    // block as it is.
    void GetNextSampleBlock(float* pf32Block);
    int32_t GetSignalType() const { return m_i32Type; }

private:
    int32_t m_i32Type = 0;
    float m_f32Phase = 0.0f;
    float m_f32Increment = 0.01636246219277382f;  // 250 Hz
    float m_f32Frequency = 250.0f;
};

// The playback path of one block: filter, gain, fade, clip, write.
class CAudioOut : public CNSamples
{
public:
    static constexpr float FADE_MS = 10.0f;

    CAudioOut();

    // Opens the device and fills its buffer with silence.
    void Prepare();
    void Close();
    bool IsPrepared() const { return m_bPrepared; }
    // The source's settings; its interface type also drives the device.
    void SetParams(const CAudioOutParam::SSource& source);
    // Writes one block (silence without one) with the fade.
    void SendSamples(const float* pf32Block, CAudioOutFade::Enum eFade);
    // Every sample to +- the peak-level factor.
    void ClipAudioOutput();

    CDDaudioOut& device() { return m_DDaudioOut; }
    // Blocks that empty the device's buffer after the last sound.
    unsigned m_DDAudioOutBufferEmtpyCount() const;

private:
    struct SBiquad
    {
        float f32A2;  // feedback of w[n-2]
        float f32A1;  // feedback of w[n-1]
        float af32W[2] = {0.0f, 0.0f};
    };
    void highPass(SBiquad* pSections, unsigned u32Sections, float f32Gain);

    CDDaudioOut m_DDaudioOut;
    std::array<float, MAX_NSAMPLES> m_af32Out{};
    bool m_bPrepared = false;
    CAudioOutParam::SSource m_Params{};
    float m_f32OnOff = 0.0f;
    SBiquad m_aHp20[1];
    SBiquad m_aHp100[2];
    CFadeInOut m_FadeIn;
    CFadeInOut m_FadeOut;
};

// Where the audio output's messages go; the program's by default.
class CAudioOutOutputs
{
public:
    virtual ~CAudioOutOutputs() = default;
    // AUDIO_OUT_INIT_EVENT to the DSP worker.
    virtual void sendToWorker(CStdMsg& msg);
    // VOICE_NOTE_PLAY to the core.
    virtual void sendToCore(CStdMsg& msg);
    // VOICENOTE_PLAY_NEXT_BLOCK_REQ to the recording thread.
    virtual void sendToRecording(CStdMsg& msg);
};

class CDspAudioOutStateCtrlBase
{
public:
    enum eAudioOutStateCtrlInternalEvent : uint32_t
    {
        WORKER_DONE = 0,
    };
    virtual ~CDspAudioOutStateCtrlBase() = default;
    virtual void AudioOutPlay(CAudioOutSource::Enum eSource, bool bOn) = 0;
    virtual void SetInternalEvent(eAudioOutStateCtrlInternalEvent eEvent) = 0;
};

// The program-wide reference of the handlers, the service tests and the
// headphone-jack handler to the state control that plays now (null while
// there is none).
void SetAudioOutStateCtrlRef2AnalogOutParamHandler(CDspAudioOutStateCtrlBase* pCtrl);
void SetAudioOutStateCtrlRef2ServiceTest(CDspAudioOutStateCtrlBase* pCtrl);
void SetAudioOutStateCtrlRef2DSPEventParamHandler(CDspAudioOutStateCtrlBase* pCtrl);
CDspAudioOutStateCtrlBase* AudioOutStateCtrlOfHandlers();
CDspAudioOutStateCtrlBase* AudioOutStateCtrlOfJackHandler();
// False (and one CRIT line) when no state control is there.
bool IsAudioOutStateCtrlParentValid();

// A voice note played from the two shared buffers: one block pointer and one
// fade per pass.
class CDspWaveAudioOutStateCtrl : public CNSamples
{
public:
    enum EEvent : uint32_t
    {
        EV_START = 0,
        EV_STOP = 1,
    };
    static constexpr uint32_t NO_BUFFER = 2;

    explicit CDspWaveAudioOutStateCtrl(CAudioOutOutputs& outputs) : m_Outputs(outputs) {}

    void SetEvent(EEvent eEvent);
    void UpdateState();
    uint32_t GetState() const { return m_u32State; }
    bool IsIdle() const { return m_u32State == 0; }
    const float* GetBlock() const { return m_pf32Block; }
    CAudioOutFade::Enum GetFade() const { return m_eFade; }

private:
    void SendPlayRequestToRecording(uint32_t u32Index, uint32_t u32Command);
    void emptyAndRequest(uint32_t u32Index, uint32_t u32Command);
    void setState(uint32_t u32State);

    CAudioOutOutputs& m_Outputs;
    uint32_t m_u32State = 0;
    uint32_t m_u32PrevState = 0;
    EEvent m_eEvent = EV_START;
    bool m_bEventPending = false;
    CAudioOutFade::Enum m_eFade = CAudioOutFade::NONE;
    const float* m_pf32Block = nullptr;
    uint32_t m_u32BlocksLeft = 0;
    uint32_t m_u32Buffer = 0;
};

class CDspAudioOutStateCtrl final : public CDspAudioOutStateCtrlBase, public CNSamples
{
public:
    enum EEvent : uint32_t
    {
        EV_START = 0,
        EV_STOP = 1,
        EV_SWITCH = 2,
    };
    // Reads the level computation's output scale for the "Fixed SPL" line gain.
    using FnOutputScale = float (*)();

    explicit CDspAudioOutStateCtrl(CAudioOutOutputs* pOutputs = nullptr);
    ~CDspAudioOutStateCtrl() override;
    CDspAudioOutStateCtrl(const CDspAudioOutStateCtrl&) = delete;
    CDspAudioOutStateCtrl& operator=(const CDspAudioOutStateCtrl&) = delete;

    void AudioOutPlay(CAudioOutSource::Enum eSource, bool bOn) override;
    void SetInternalEvent(eAudioOutStateCtrlInternalEvent eEvent) override;
    // Once per block with the block of the level computation.
    void Run(const float* pf32Block);

    uint32_t GetState() const { return m_u32State; }
    CAudioOutSource::Enum GetCurrentSource() const { return m_eCurrentSource; }
    bool IsStreamActive() const { return m_bStreamActive; }
    CAudioOut& audioOut() { return m_AudioOut; }
    CDspWaveAudioOutStateCtrl& voiceNote() { return m_Wave; }

private:
    void UpdateState();
    void UpdateAudioOutStream();
    void setState(uint32_t u32State);
    void takePendingSource();
    void sendVoiceNoteEnd();

    CAudioOutOutputs m_DefaultOutputs;
    CAudioOutOutputs& m_Outputs;
    CAudioOut m_AudioOut;
    CDspWaveAudioOutStateCtrl m_Wave;
    CSignalGenerator m_Generator;
    std::array<float, MAX_NSAMPLES> m_af32Generator{};
    uint32_t m_u32State = 0;
    uint32_t m_u32PrevState = 0;
    EEvent m_ePendingEvent = EV_START;
    bool m_bEventPending = false;
    CAudioOutSource::Enum m_ePendingSource = CAudioOutSource::NONE;
    eAudioOutStateCtrlInternalEvent m_eInternalEvent = WORKER_DONE;
    bool m_bInternalEventPending = false;
    CAudioOutSource::Enum m_eRequestedSource = CAudioOutSource::NONE;
    CAudioOutSource::Enum m_eCurrentSource = CAudioOutSource::NONE;
    CAudioOutSource::Enum m_eQueuedSource = CAudioOutSource::NONE;
    static constexpr std::array<bool, CAudioOutSource::nSrcSel> kabInterrupts = {false, true, true, true};
    const float* m_pf32Input = nullptr;
    CAudioOutFade::Enum m_eFade = CAudioOutFade::NONE;
    bool m_bStreamActive = false;
    bool m_bParamHold = false;
    bool m_bTakeParamsNow = false;
    bool m_bIdleLastPass = true;
    int32_t m_i32DrainCount = 0;
};

// The 2-s test tone of the service test.
class CServiceTests : public CNSamples
{
public:
    static constexpr float TONE_GAIN = 0.0631f;  // -24 dB
    static constexpr float TONE_HZ = 1900.0f;

    void ActivateSineOnAudioOut();
    void Update();
    bool IsActive() const { return m_bActive; }

private:
    uint32_t m_u32Blocks = 0;
    bool m_bActive = false;
};

// What the level engine runs after each block: the audio output and the
// service tests.
class CDspAudioOutput
{
public:
    explicit CDspAudioOutput(CAudioOutOutputs* pOutputs = nullptr) : m_StateCtrl(pOutputs) {}
    void Run(const float* pf32Block) { m_StateCtrl.Run(pf32Block); }
    void UpdateServiceTests() { m_ServiceTests.Update(); }
    // Debug function 1: the service tests' test tone.
    void TriggerDebugFunction(unsigned u32Function);
    CDspAudioOutStateCtrl& stateCtrl() { return m_StateCtrl; }
    CServiceTests& serviceTests() { return m_ServiceTests; }

private:
    CDspAudioOutStateCtrl m_StateCtrl;
    CServiceTests m_ServiceTests;
};
}  // namespace Qor_Engine
