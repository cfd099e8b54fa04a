// The audio output block by block on the simulated sound card's playback
// file: the headphone jack, the worker's volume, the gains and the peak
// limit, the switching between sources, the service tone and voice notes
// from the shared buffers. The expected words and ramps come from Python.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/AudioOutHandlers.h"
#include "DSP/Audio/AudioOutput.h"
#include "DSP/Audio/DspWorker.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "TempRoot.h"
#include "hwevent/ThrdHeadphonesJackEvent.h"
#include "ThreadIdsMeasurement.h"
#include "testing/HexBytes.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace audio_output_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr unsigned kN = 960;

// What the audio output sends, kept for the test.
class COutputsCapture final : public CAudioOutOutputs
{
public:
    void sendToWorker(CStdMsg& msg) override { m_au32Worker.push_back(msg.getUInt()); }
    void sendToCore(CStdMsg& msg) override { m_aCore.push_back({msg.id(), msg.getUInt()}); }
    void sendToRecording(CStdMsg& msg) override
    {
        m_aRequests.push_back({static_cast<uint32_t>(msg.getUInt64()), static_cast<uint32_t>(msg.getUInt64() >> 32)});
    }
    std::vector<uint32_t> m_au32Worker;
    std::vector<std::pair<uint32_t, uint32_t>> m_aCore;
    std::vector<std::pair<uint32_t, uint32_t>> m_aRequests;  // command, buffer
};

// The worker's answers.
class CReplyCapture final : public CThreadCommBase
{
public:
    CReplyCapture() : CThreadCommBase(DSP, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override
    {
        m_au32Values.push_back(msg.getUInt());
        return 0;
    }
    std::vector<uint32_t> m_au32Values;

protected:
    void _run() override {}
};

int mixer(const char* pszControl)
{
    int iValue = -1;
    AlsaControl.get_ctl_value<int>(pszControl, &iValue);
    return iValue;
}
bool speakerOn()
{
    bool bOn = true;
    AlsaControl.get_ctl_value<bool>("name='SPKR OUT'", &bOn);
    return bOn;
}

class CAudioOutputTest : public ::testing::Test
{
protected:
    CAudioOutputTest()
    {
        AudioOutParam.reset();
        for (unsigned i = 0; i < 2; ++i)
            VoiceNotePlaySharedMem.forceBufferEmpty(i);
        AlsaControl.set_ctl_value("name='Master Playback Volume'", "0");
        AlsaControl.set_ctl_value("name='SPKR OUT'", "On");
        for (unsigned i = 0; i < kN; ++i)
            m_af32Block[i] = 0.5f * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0);
    }
    ~CAudioOutputTest() override { m_Ctrl.audioOut().Close(); }

    static void dsp(CDspParamHandler& handler, CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, DSPWORKER, u32Value);
        handler.handleParam(msg);
    }
    static void dspFloat(CDspParamHandler& handler, CParams::Enum eId, float f32Value)
    {
        CStdMsg msg(eId, MFCORE, f32Value);
        handler.handleParam(msg);
    }
    // One pass; the worker answers what the state control asked of it.
    void run(unsigned uPasses = 1)
    {
        for (unsigned i = 0; i < uPasses; ++i)
        {
            m_Ctrl.Run(m_af32Block.data());
            m_au32States.push_back(m_Ctrl.GetState());
            while (m_uWorkerSeen < m_Outputs.m_au32Worker.size())
            {
                m_Worker.ActivateHPOut(m_Outputs.m_au32Worker[m_uWorkerSeen++] != 0);
                dsp(AudioOutInitEvent, CParams::AUDIO_OUT_INIT_EVENT, m_Reply.m_au32Values.back());
            }
        }
    }
    void runUntilState(uint32_t u32State, unsigned uLimit = 400)
    {
        for (unsigned i = 0; i < uLimit && m_Ctrl.GetState() != u32State; ++i)
            run();
    }
    // The states in order without repeats, and forgotten.
    std::vector<uint32_t> takeStates()
    {
        std::vector<uint32_t> out;
        for (const uint32_t u32 : m_au32States)
            if (out.empty() || out.back() != u32)
                out.push_back(u32);
        m_au32States.clear();
        return out;
    }
    // The frames of silence that primed the device, found in the words
    // written (every uStride-th word a frame's first). The priming writes
    // silent blocks until the buffer is full: three reach the start
    // threshold, and on a slow machine the device has played a period by
    // the time the priming looks again and finds room for one more. The
    // first block with sound begins the output.
    static std::size_t primedFrames(const std::vector<int32_t>& awWords, std::size_t uStride = 1)
    {
        std::size_t uSilent = 0;
        while ((uSilent + 1) * uStride <= awWords.size() && awWords[uSilent * uStride] == 0)
            ++uSilent;
        return uSilent / kN * kN;
    }
    // The left channel's words written so far (the device closed first).
    std::vector<int32_t> leftWords()
    {
        m_Ctrl.audioOut().Close();
        std::vector<int32_t> out;
        const std::vector<int32_t> words = m_Sim.readPlayback();
        for (std::size_t i = 0; i + 1 < words.size(); i += 2)
            out.push_back(words[i]);
        return out;
    }

    SRestoreProcessRoot m_Restore;
    CTempRoot m_Root;
    CLogCapture m_Log;
    CAlsaSim m_Sim{m_Root.path() / "alsa"};
    COutputsCapture m_Outputs;
    CReplyCapture m_Reply;
    CThrdDSPWorker m_Worker{&m_Reply};
    CDspAudioOutStateCtrl m_Ctrl{&m_Outputs};
    std::array<float, kN> m_af32Block{};
    std::vector<uint32_t> m_au32States;
    std::size_t m_uWorkerSeen = 0;
};
}  // namespace

TEST_F(CAudioOutputTest, HeadphonesStartAndStopMonitoringWithTheVolumeFromTheWorker)
{
    CQueueQuotaLock quota;
    CQueueReader core((ICommQSCore(), "qorQueueMfCore"));
    core.drain();
    CStdMsg plugged(CParams::HW_HPJACK_SWITCH_EVENT, HPJEVENT, 1);
    DSPHWHPJackSwitchEvent.handleParam(plugged);
    EXPECT_FALSE(speakerOn());
    const std::vector<SSent> aStatus = core.takeAll();
    ASSERT_EQ(aStatus.size(), 1u);
    EXPECT_EQ(aStatus[0].u32Id, static_cast<uint32_t>(CParams::HEADPHONE_JACK_STATUS));
    EXPECT_EQ(aStatus[0].low(), 1u);

    // The jack thread's control reads as a card control.
    bool bJack = true;
    EXPECT_GE(AlsaControl.get_ctl_value<bool>(ThrdHeadphonesJackEvent::m_pszJackControl, &bJack), 0);

    run(6);
    EXPECT_EQ(takeStates(), (std::vector<uint32_t>{1, 2, 3, 4}));  // from 0
    EXPECT_EQ(mixer("name='Master Playback Volume'"), 255);
    EXPECT_EQ(AudioOutParam.m_u8AudioOutActive, 1);
    EXPECT_FALSE(speakerOn());  // headphones in: the loudspeaker stays off
    run(2);

    CStdMsg unplugged(CParams::HW_HPJACK_SWITCH_EVENT, HPJEVENT, 0);
    DSPHWHPJackSwitchEvent.handleParam(unplugged);
    EXPECT_TRUE(speakerOn());  // still playing: the loudspeaker takes over
    EXPECT_EQ(core.takeAll().back().low(), 0u);
    runUntilState(0);
    EXPECT_EQ(takeStates(), (std::vector<uint32_t>{4, 5, 13, 14, 15, 16, 0}));
    EXPECT_EQ(mixer("name='Master Playback Volume'"), 0);
    EXPECT_FALSE(speakerOn());
    EXPECT_EQ(m_Outputs.m_au32Worker, (std::vector<uint32_t>{1, 0}));

    // The file: the silent blocks that fill the device, the measured signal
    // faded in over the first block, 5 more blocks (the last one in the pass
    // that took the stop), faded out, then zeros while the device drains.
    const std::vector<int32_t> awLeft = leftWords();
    const std::size_t uPrimed = primedFrames(awLeft);
    ASSERT_GE(uPrimed, 3u * kN);
    ASSERT_GE(awLeft.size(), uPrimed + 8u * kN);
    std::string strWords;
    for (std::size_t i = uPrimed - 3 * kN; i < uPrimed + 8 * kN; ++i)
        strWords += std::to_string(awLeft[i]) + ",";
    const std::string strVerdict = runPython(
        "import math\n"
        "w = [" + strWords + "]\n"
        "x = [0.5 * math.sin(2 * math.pi * 1000 * i / 96000) for i in range(960)]\n"
        "ramp = [0.5 - 0.5 * math.cos(math.pi * 10 * i / 9600) for i in range(960)]\n"
        "fs = 2146435072\n"
        "exp = [0] * 2880 + [x[i] * ramp[i] * fs for i in range(960)] + [x[i] * fs for i in range(960)] * 5\n"
        "exp += [x[i] * (1 - ramp[i]) * fs for i in range(960)] + [0] * 960\n"
        "bad = [i for i in range(len(exp)) if abs(w[i] - exp[i]) > 512]\n"
        "print(len(bad), bad[:3])\n");
    EXPECT_EQ(strVerdict, "0 []\n");
}

TEST_F(CAudioOutputTest, GainsOfTheSettings)
{
    // Source 0 on the "Gain" scale; "Fixed SPL" from the output scale.
    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Select;
        float f32GainDb, f32SplRef;
        double dExpected;
    };
    const double dOutputScale = DSPUnit.GetOutputScale();
    const SCase kaCases[] = {
        {"gain 0 dB", 0, 0.0f, 126.0f, 0.057174711625048245},
        {"gain +20 dB", 0, 20.0f, 126.0f, 0.57174711625048245},
        {"gain -40 dB", 0, -40.0f, 126.0f, 0.00057174711625048245},
        {"fixed SPL at 126 dB", 1, 0.0f, 126.0f, dOutputScale},
        {"fixed SPL at 106 dB", 1, 0.0f, 106.0f, dOutputScale * 10.0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        AudioOutParam.reset();
        dsp(AnalogOutXLRINScaleSelect, CParams::ANLG_OUT_XLRIN_SCALE_SLCT, c.u32Select);
        dspFloat(AnalogOutXLRINScaleGain, CParams::ANLG_OUT_XLRIN_SCALE_GAIN, c.f32GainDb);
        dspFloat(AnalogOutXLRINScaleFixSPLREF, CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, c.f32SplRef);
        EXPECT_NEAR(AudioOutParam.m_aSources[0].f32Gain, c.dExpected, 1e-5 * c.dExpected);
        EXPECT_EQ(AudioOutParam.m_u8Changed, 1);
    }
    // The scale selection alone changes nothing until the next gain.
    AudioOutParam.reset();
    dspFloat(AnalogOutXLRINScaleGain, CParams::ANLG_OUT_XLRIN_SCALE_GAIN, 0.0f);
    const float f32Before = AudioOutParam.m_aSources[0].f32Gain;
    AudioOutParam.m_u8Changed = 0;
    dsp(AnalogOutXLRINScaleSelect, CParams::ANLG_OUT_XLRIN_SCALE_SLCT, 1);
    EXPECT_EQ(AudioOutParam.m_aSources[0].f32Gain, f32Before);
    EXPECT_EQ(AudioOutParam.m_u8Changed, 0);

    // Voice-note playback gain in percent.
    EXPECT_NEAR(CAnalogOutVoiceNotePlaybackGain::gainOf(100), 1.0, 2e-4);
    EXPECT_NEAR(CAnalogOutVoiceNotePlaybackGain::gainOf(0), 0.0, 1e-6);
    EXPECT_NEAR(CAnalogOutVoiceNotePlaybackGain::gainOf(50), std::pow(10.0, 0.005433314 - 0.95) - 0.012747743, 1e-6);

    // Peak-level factors: the core's -10 .. 27 dBu, full scale at 24 or 18.
    struct SPeak
    {
        float f32Dbu;
        bool bBalanced;
        double dFactor;
    };
    for (const SPeak& p : {SPeak{24.0f, true, 1.0}, SPeak{18.0f, false, 1.0}, SPeak{6.0f, true, std::pow(10.0, -0.9)},
                           SPeak{27.0f, true, std::pow(10.0, 0.15)}, SPeak{40.0f, true, std::pow(10.0, 0.15)},
                           SPeak{-10.0f, false, std::pow(10.0, -1.4)}, SPeak{-20.0f, false, std::pow(10.0, -1.4)}})
    {
        SCOPED_TRACE(testing::Message() << p.f32Dbu << " dBu " << (p.bBalanced ? "balanced" : "unbalanced"));
        EXPECT_NEAR(CAnalogOutPeakMaxLeveldBu::factorOf(p.f32Dbu, p.bBalanced), p.dFactor, 1e-5 * p.dFactor);
    }
}

TEST_F(CAudioOutputTest, WordsFollowTheGainTheInterfaceAndThePeakLimit)
{
    struct SCase
    {
        const char* pszWhat;
        CAnlgOutInterfaceType::Enum eType;
        float f32PeakDbu;
        double dLimit;  // of the samples, full scale 1
    };
    const SCase kaCases[] = {
        {"balanced, no limit", CAnlgOutInterfaceType::BALANCED, 24.0f, 1.0},
        {"balanced at 6 dBu", CAnlgOutInterfaceType::BALANCED, 6.0f, std::pow(10.0, -18.0 / 20.0)},
        {"unbalanced at 6 dBu", CAnlgOutInterfaceType::UNBALANCED, 6.0f, std::pow(10.0, -12.0 / 20.0)},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        for (unsigned i = 0; i < kN; ++i)
            m_af32Block[i] = 0.9f * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0);
        CAudioOut out;
        CAudioOutParam::SSource source;
        source.eInterfaceType = c.eType;
        source.f32Gain = 1.0f;
        source.f32PeakLevelFactor = CAnalogOutPeakMaxLeveldBu::factorOf(c.f32PeakDbu, c.eType != 0);
        out.SetParams(source);
        out.Prepare();
        out.SendSamples(m_af32Block.data(), CAudioOutFade::FADE_IN);
        for (int i = 0; i < 3; ++i)
            out.SendSamples(m_af32Block.data(), CAudioOutFade::NONE);
        out.Close();
        const std::vector<int32_t> words = m_Sim.readPlayback();
        const std::size_t uPrimed = primedFrames(words, 2);
        ASSERT_GE(uPrimed, 3u * kN);
        ASSERT_GE(words.size(), 2 * (uPrimed + 4 * kN));
        const double dMaxWord = 2146435072.0 * c.dLimit;
        double dPeak = 0.0;
        for (std::size_t f = uPrimed; f < uPrimed + 4 * kN; ++f)
        {
            const int32_t l = words[2 * f];
            const int32_t r = words[2 * f + 1];
            EXPECT_EQ(r, c.eType == CAnlgOutInterfaceType::BALANCED ? -l : l) << f;
            dPeak = std::max(dPeak, std::abs(static_cast<double>(l)));
            // Below the limit the word is the sample times full scale.
            const double dSample = m_af32Block[f % kN];
            if (f >= uPrimed + kN && std::abs(dSample) < c.dLimit)
            {
                EXPECT_NEAR(l, std::trunc(dSample * 2146435072.0), 256.0) << f;
            }
        }
        // Float words: within a float's resolution of the limit.
        EXPECT_LE(dPeak, dMaxWord + 256.0);
        EXPECT_NEAR(dPeak, std::min(0.9, c.dLimit) * 2146435072.0, 1e-3 * 2146435072.0);
    }
}

TEST_F(CAudioOutputTest, SourcesInterruptEachOtherAndTheMeasuredSignalComesBack)
{
    // A voice note during monitoring fades it out, plays, and fades it in.
    m_Ctrl.AudioOutPlay(CAudioOutSource::MEASURED_SIGNAL, true);
    runUntilState(4);
    takeStates();
    std::vector<float> af32Note(9600);
    for (std::size_t i = 0; i < af32Note.size(); ++i)
        af32Note[i] = 0.25f;
    m_Ctrl.AudioOutPlay(CAudioOutSource::VOICE_NOTE, true);
    run(4);  // fade out, start the note, ask for its buffers
    EXPECT_EQ(m_Ctrl.GetCurrentSource(), CAudioOutSource::VOICE_NOTE);
    ASSERT_EQ(m_Outputs.m_aRequests.size(), 2u);
    VoiceNotePlaySharedMem.write(0, af32Note.data(), 9600, true);
    VoiceNotePlaySharedMem.write(1, nullptr, 0, true);
    // The measured signal asked for again during the note does not stop it.
    m_Ctrl.AudioOutPlay(CAudioOutSource::MEASURED_SIGNAL, true);
    runUntilState(4, 40);
    EXPECT_EQ(takeStates(), (std::vector<uint32_t>{6, 9, 10, 11, 3, 4}));
    EXPECT_EQ(m_Ctrl.GetCurrentSource(), CAudioOutSource::MEASURED_SIGNAL);
    EXPECT_EQ(m_Outputs.m_aCore,
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::VOICE_NOTE_PLAY, 0}}));

    // A voice note during the test tone: the tone does not come back.
    m_Ctrl.AudioOutPlay(CAudioOutSource::MEASURED_SIGNAL, false);
    runUntilState(0);
    CServiceTests tests;
    tests.ActivateSineOnAudioOut();
    runUntilState(4);
    EXPECT_EQ(m_Ctrl.GetCurrentSource(), CAudioOutSource::SIGNAL_GENERATOR);
    m_Ctrl.AudioOutPlay(CAudioOutSource::VOICE_NOTE, true);
    run(4);
    VoiceNotePlaySharedMem.write(0, af32Note.data(), 960, true);
    VoiceNotePlaySharedMem.write(1, nullptr, 0, true);
    takeStates();
    runUntilState(0, 60);
    const std::vector<uint32_t> au32After = takeStates();
    EXPECT_EQ(std::count(au32After.begin(), au32After.end(), 3u), 0) << "the tone was started again";
    EXPECT_EQ(au32After.back(), 0u);
}

TEST_F(CAudioOutputTest, TheServiceToneIs1900HzForTwoSecondsAndTypeThreeIsSilence)
{
    CServiceTests tests;
    tests.ActivateSineOnAudioOut();
    EXPECT_EQ(AudioOutParam.m_aSources[CAudioOutSource::SIGNAL_GENERATOR].f32Gain, 0.0631f);
    unsigned uBlocks = 0;
    while (tests.IsActive() && uBlocks < 300)
    {
        run();
        tests.Update();
        ++uBlocks;
    }
    EXPECT_EQ(uBlocks, 200u);
    runUntilState(0);
    // After the pre-fill: 0.999 sin at 1900 Hz times 0.0631, faded in.
    const std::vector<int32_t> awLeft = leftWords();
    const std::size_t uPrimed = primedFrames(awLeft);
    ASSERT_GE(uPrimed, 3u * kN);
    ASSERT_GE(awLeft.size(), uPrimed + kN + 2000);
    std::string strWords;
    for (std::size_t i = uPrimed + kN; i < uPrimed + kN + 2000; ++i)
        strWords += std::to_string(awLeft[i]) + ",";
    EXPECT_EQ(runPython("import math\n"
                        "w = [" + strWords + "]\n"
                        "exp = [0.999 * math.sin(((960 + i) * 1900 * 2 * math.pi / 96000) % (2 * math.pi)) * 0.0631 "
                        "* 2146435072 for i in range(2000)]\n"
                        "print(max(abs(a - b) for a, b in zip(w, exp)) < 2e4)\n"),
              "True\n");

    // Generator type 3: the generator plays silence.
    CSignalGenerator generator(3, 1000.0f);
    std::array<float, kN> af32{};
    af32.fill(7.0f);
    generator.GetNextSampleBlock(af32.data());
    EXPECT_EQ(*std::max_element(af32.begin(), af32.end()), 0.0f);
    AudioOutParam.m_i32GeneratorType = 3;
    m_Ctrl.AudioOutPlay(CAudioOutSource::SIGNAL_GENERATOR, true);
    runUntilState(4);
    run(4);
    m_Ctrl.AudioOutPlay(CAudioOutSource::SIGNAL_GENERATOR, false);
    runUntilState(0);
    const std::vector<int32_t> awSilent = leftWords();
    EXPECT_TRUE(std::all_of(awSilent.begin(), awSilent.end(), [](int32_t w) { return w == 0; }));
}

TEST_F(CAudioOutputTest, VoiceNotesWalkTheTwoBuffers)
{
    CDspWaveAudioOutStateCtrl& wave = m_Ctrl.voiceNote();
    struct SStep
    {
        const float* pf32Block;
        CAudioOutFade::Enum eFade;
        uint32_t u32State;
    };
    auto step = [&wave] {
        wave.UpdateState();
        return SStep{wave.GetBlock(), wave.GetFade(), wave.GetState()};
    };
    std::vector<float> af32(9600, 0.1f);
    const float* pf32Buffer0 = VoiceNotePlaySharedMem.getSamples(0);
    const float* pf32Buffer1 = VoiceNotePlaySharedMem.getSamples(1);

    // Two buffers of 10 blocks: blocks 0..9 of buffer 0, the switch after the
    // 9th advance, then buffer 1, the last, whose 10th block fades out.
    wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_START);
    step();
    step();
    EXPECT_EQ(m_Outputs.m_aRequests, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {1, 1}}));
    EXPECT_EQ(step().u32State, 2u);  // waiting
    VoiceNotePlaySharedMem.write(0, af32.data(), 9600, false);
    EXPECT_EQ(step().u32State, 2u);  // buffer 1 not yet there
    VoiceNotePlaySharedMem.write(1, af32.data(), 9600, true);
    step();  // to 3
    SStep s = step();
    EXPECT_EQ(s.pf32Block, pf32Buffer0);
    EXPECT_EQ(s.eFade, CAudioOutFade::FADE_IN);
    for (unsigned b = 1; b <= 9; ++b)
    {
        s = step();
        EXPECT_EQ(s.pf32Block, pf32Buffer0 + b * kN) << b;
        EXPECT_EQ(s.eFade, CAudioOutFade::NONE);
    }
    EXPECT_EQ(s.u32State, 5u);  // after the 9th advance
    m_Outputs.m_aRequests.clear();
    s = step();
    EXPECT_EQ(s.pf32Block, pf32Buffer1);
    EXPECT_EQ(m_Outputs.m_aRequests, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));  // buffer 0 again
    for (unsigned b = 1; b <= 9; ++b)
        s = step();
    EXPECT_EQ(s.pf32Block, pf32Buffer1 + 9 * kN);
    EXPECT_EQ(s.eFade, CAudioOutFade::FADE_OUT);
    EXPECT_EQ(step().pf32Block, nullptr);  // stop
    EXPECT_TRUE(wave.IsIdle());

    // A note of one block is faded out at once; an empty first buffer ends
    // without a block.
    struct SShort
    {
        uint32_t u32Count;
        bool bPlays;
    };
    for (const SShort& c : {SShort{960, true}, SShort{500, false}})
    {
        SCOPED_TRACE(c.u32Count);
        VoiceNotePlaySharedMem.forceBufferEmpty(0);
        VoiceNotePlaySharedMem.forceBufferEmpty(1);
        wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_START);
        step();
        step();
        VoiceNotePlaySharedMem.write(0, af32.data(), c.u32Count, true);
        VoiceNotePlaySharedMem.write(1, nullptr, 0, true);
        std::vector<SStep> aSteps;
        for (int i = 0; i < 4 && !(i > 0 && wave.IsIdle()); ++i)
            aSteps.push_back(step());
        unsigned uFadedOut = 0;
        for (const SStep& x : aSteps)
            uFadedOut += x.pf32Block != nullptr && x.eFade == CAudioOutFade::FADE_OUT ? 1 : 0;
        EXPECT_EQ(uFadedOut, c.bPlays ? 1u : 0u);
        EXPECT_TRUE(wave.IsIdle());
    }

    // A stop while waiting ends once buffer 0 is there.
    VoiceNotePlaySharedMem.forceBufferEmpty(0);
    VoiceNotePlaySharedMem.forceBufferEmpty(1);
    wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_START);
    step();
    step();
    wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_STOP);
    EXPECT_EQ(step().u32State, 6u);
    EXPECT_EQ(step().u32State, 6u);
    VoiceNotePlaySharedMem.write(0, af32.data(), 9600, false);
    EXPECT_EQ(step().u32State, 7u);
    step();
    EXPECT_TRUE(wave.IsIdle());

    // The next buffer not filled in time: a faded block ends the note.
    VoiceNotePlaySharedMem.forceBufferEmpty(0);
    VoiceNotePlaySharedMem.forceBufferEmpty(1);
    wave.SetEvent(CDspWaveAudioOutStateCtrl::EV_START);
    step();
    step();
    VoiceNotePlaySharedMem.write(0, af32.data(), 9600, false);
    VoiceNotePlaySharedMem.write(1, af32.data(), 9600, false);
    step();
    for (int i = 0; i < 10; ++i)
        step();  // buffer 0 played; buffer 1 is emptied below before its turn
    s = step();  // plays buffer 1's first block
    VoiceNotePlaySharedMem.forceBufferEmpty(0);  // the recording side did not refill it
    for (int i = 0; i < 9; ++i)
        s = step();
    s = step();
    EXPECT_EQ(s.eFade, CAudioOutFade::FADE_OUT);
    EXPECT_EQ(s.u32State, 7u);
}

TEST_F(CAudioOutputTest, TheNoteEndReachesTheCore)
{
    m_Ctrl.AudioOutPlay(CAudioOutSource::VOICE_NOTE, true);
    run(5);
    std::vector<float> af32(9600, 0.2f);
    VoiceNotePlaySharedMem.write(0, af32.data(), 1920, true);
    VoiceNotePlaySharedMem.write(1, nullptr, 0, true);
    runUntilState(0, 60);
    EXPECT_EQ(takeStates(), (std::vector<uint32_t>{1, 2, 9, 10, 12, 13, 14, 15, 16, 0}));
    EXPECT_EQ(m_Outputs.m_aCore, (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::VOICE_NOTE_PLAY, 0}}));
    // Every request named the buffer and the command; the last one stopped.
    ASSERT_FALSE(m_Outputs.m_aRequests.empty());
    EXPECT_EQ(m_Outputs.m_aRequests.back().first, static_cast<uint32_t>(CVoicenotePlaynextReqCmd::STOPBLOCK));
}
}  // namespace audio_output_test
