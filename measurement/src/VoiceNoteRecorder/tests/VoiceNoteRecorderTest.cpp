// The voice-note recorder: the microphone's conditioning (high-pass, gain,
// overload), the messages of a note with its fades, the hold while a
// measurement runs, and the thread without an audio stack.

#include "DSP/Audio/tests/AlsaSim.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/Thread/AlsaGate.h"
#include "LogCapture.h"
#include "Payloads/RecordingSetup.h"
#include "PollUntil.h"
#include "PythonOracle.h"
#include "TempRoot.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/ControlSelections.h"
#include "VoiceNoteRecorder/ThrdVoiceNoteRecorder.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

namespace zeltest
{
namespace voice_note_recorder_test
{
namespace
{
// The core as the recorder sees it.
class CCoreCapture final : public CThreadCommBase
{
public:
    struct SMessage
    {
        CParams::Enum eParam;
        EThreadXID eSource;
        std::vector<uint8_t> payload;
    };
    CCoreCapture() : CThreadCommBase(MFCORE, 0, POLICY_OTHER) {}
    int createThread() override { return 0; }
    void start() override {}
    int terminate() override { return 0; }
    int send(CStdMsg& msg) override
    {
        if (m_bRefuse)
            return -1;
        SMessage m{msg.getParam(), msg.getSource(), {}};
        if (msg.hasPayload())
        {
            const auto* p = static_cast<const uint8_t*>(msg.getpValue());
            m.payload.assign(p, p + msg.hheapobj().getAllocatedSize());
            msg.freePayload();
        }
        m_Messages.push_back(std::move(m));
        return 0;
    }
    std::vector<SMessage> take()
    {
        std::vector<SMessage> v;
        v.swap(m_Messages);
        return v;
    }
    bool m_bRefuse = false;

protected:
    void _run() override {}

private:
    std::vector<SMessage> m_Messages;
};

// Capture words of a sine of the amplitude (full scale 1) from sample n0.
std::vector<int32_t> sineWords(double hz, double amplitude, unsigned n0, unsigned n = 960)
{
    std::vector<int32_t> v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = static_cast<int32_t>(std::lround(amplitude * std::sin(2.0 * std::numbers::pi * hz * (n0 + i) / 48000.0) *
                                                1073741824.0)) &
               ~int32_t{0xFF};
    return v;
}

TEST(CVoiceMicInChannelTest, TheHighPassKeepsSpeechAndTakesTheRumble)
{
    // The response of the two sections and the gain, from their difference
    // equations' transfer function.
    const SPythonResult r = runPythonScript(R"(
import cmath, math
secs = [(1.9742100, -0.9752676), (1.9402775, -0.9413169)]
for f in (1000.0, 250.0, 100.0):
    z = cmath.exp(1j * 2 * math.pi * f / 48000.0)
    h = 0.95814186
    for a1, a2 in secs:
        h *= (1 - 2 / z + 1 / z**2) / (1 - a1 / z - a2 / z**2)
    print("%.4f" % (20 * math.log10(abs(h))))
)",
                                            {});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = splitLines(r.strOutput);
    ASSERT_EQ(lines.size(), 3u);
    // The same sections through scipy's sosfreqz (Debian's interpreter,
    // where python3-scipy is installed).
    const SCommandResult s = runShell("/usr/bin/python3 -c " + shellQuoted(R"(
import numpy as np
from scipy import signal
secs = [(1.9742100, -0.9752676), (1.9402775, -0.9413169)]
sos = np.array([[1.0, -2.0, 1.0, 1.0, -a1, -a2] for a1, a2 in secs])
w, h = signal.sosfreqz(sos, worN=[1000.0, 250.0, 100.0], fs=48000.0)
for v in h:
    print("%.4f" % (20 * np.log10(abs(v) * 0.95814186)))
)") + " 2>&1");
    ASSERT_EQ(s.iExitCode, 0) << s.strOutput;
    const std::vector<std::string> scipyLines = splitLines(s.strOutput);
    ASSERT_EQ(scipyLines.size(), 3u) << s.strOutput;

    struct SCase
    {
        double hz;
        double expectedDb;  // what the speech band and the rumble should see
    };
    const SCase cases[] = {{1000.0, 0.0}, {250.0, -3.01}, {100.0, -31.8}};
    for (unsigned k = 0; k < 3; ++k)
    {
        const SCase& c = cases[k];
        SCOPED_TRACE(c.hz);
        CVoiceMicInChannel channel;
        double peak = 0.0;
        for (unsigned b = 0; b < 40; ++b)
        {
            const std::vector<int32_t> words = sineWords(c.hz, 0.5, 960 * b);
            CMeasAttr::SData attr{};
            const float* pf32 = channel.Convert(words.data(), 960, &attr);
            if (b >= 20)
                for (unsigned i = 0; i < 960; ++i)
                    peak = std::max(peak, std::fabs(static_cast<double>(pf32[i])));
            EXPECT_EQ(attr.RangeViolation, 0u);
        }
        const double db = 20.0 * std::log10(peak / 0.5);
        EXPECT_NEAR(db, std::stod(lines[k]), 0.05);
        EXPECT_NEAR(db, std::stod(scipyLines[k]), 0.05);
        EXPECT_NEAR(db, c.expectedDb, 0.1);
    }
}

TEST(CVoiceMicInChannelTest, FiveSamplesInARowAboveNineTenthsMarkTheOverload)
{
    struct SCase
    {
        const char* pszName;
        std::vector<float> loud;  // placed at the block's start
        bool bOverload;
    };
    const SCase cases[] = {
        {"four in a row", {0.95f, -0.95f, 0.95f, -0.95f}, false},
        {"four, a quiet one, four", {0.95f, 0.95f, 0.95f, 0.95f, 0.1f, 0.95f, 0.95f, 0.95f, 0.95f}, false},
        {"exactly nine tenths", {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, false},
        {"five in a row", {0.95f, -0.95f, 0.95f, -0.95f, 0.95f}, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CVoiceMicInChannel channel;
        std::vector<int32_t> words(960, 0);
        for (std::size_t i = 0; i < c.loud.size(); ++i)
            words[i] = static_cast<int32_t>(std::lround(c.loud[i] * 1073741824.0));
        CMeasAttr::SData attr{};
        channel.Convert(words.data(), 960, &attr);
        EXPECT_EQ(channel.isOverloaded(), c.bOverload);
        EXPECT_EQ(attr.RangeViolation, c.bOverload ? uint8_t{CRangeViolation::SIGNAL_OVERLOAD} : 0u);
    }
}

class CRecordingVoiceMicCtrlTest : public testing::Test
{
protected:
    CRecordingVoiceMicCtrlTest()
    {
        m_Ctrl.setCore(&m_Core);
        m_Ctrl.setRunState(&m_RunState);
        for (unsigned i = 0; i < 960; ++i)
            m_af32Ones[i] = 0.5f;
    }
    void blocks(unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            m_Ctrl.Update(m_af32Ones, 960);
    }
    static std::vector<float> samplesOf(const CCoreCapture::SMessage& m)
    {
        CRecordingAudioData::SData d{};
        std::memcpy(&d, m.payload.data(), std::min(sizeof(d), m.payload.size()));
        return std::vector<float>(d.Samples, d.Samples + d.NumOfSamples);
    }
    static double fadeIn(unsigned i) { return 0.5 - 0.5 * std::cos(std::numbers::pi * (2.0 * i) / 9600.0); }

    CLogCapture m_Log;
    CCoreCapture m_Core;
    CRecordingVoiceMicCtrl m_Ctrl;
    std::atomic<uint32_t> m_RunState{CDspRunStateCtrl::STOPPED};
    float m_af32Ones[960];
};

TEST_F(CRecordingVoiceMicCtrlTest, ANoteStartsWithItsFadeInAndEndsWithFiveBlocksOfFadeOut)
{
    blocks(1);  // the first block leaves the initial stopping state
    EXPECT_TRUE(m_Core.take().empty());

    // A start during a measurement waits for its end.
    m_RunState = CDspRunStateCtrl::RUNNING;
    m_Ctrl.requestStart();
    blocks(3);
    EXPECT_TRUE(m_Core.take().empty());
    m_RunState = CDspRunStateCtrl::STOPPED;
    blocks(1 + 10);  // idle to start, then the start block and nine more
    auto msgs = m_Core.take();
    ASSERT_EQ(msgs.size(), 1u + 10u);
    ASSERT_EQ(msgs[0].eParam, CParams::RECORDING_AUDIO_START);
    EXPECT_EQ(msgs[0].eSource, VOICNOTREC);
    CRecordingAudioSetup::SData setup{};
    ASSERT_GE(msgs[0].payload.size(), sizeof(setup));
    std::memcpy(&setup, msgs[0].payload.data(), sizeof(setup));
    EXPECT_EQ(setup.WaveType, uint32_t{CRecordingWaveType::VOICE_MIC});
    EXPECT_EQ(setup.SamplePos, 0u);
    EXPECT_EQ(setup.SampleRate, 1u);
    // The rest of the setup is the core's to fill.
    EXPECT_EQ(std::vector<uint8_t>(msgs[0].payload.begin() + 16, msgs[0].payload.begin() + 916),
              std::vector<uint8_t>(900, 0));

    // 100 ms at 48 kHz: the fade-in covers the first five blocks.
    std::vector<float> all;
    for (std::size_t k = 1; k < msgs.size(); ++k)
    {
        ASSERT_EQ(msgs[k].eParam, CParams::RECORDING_AUDIO_DATA);
        const std::vector<float> s = samplesOf(msgs[k]);
        ASSERT_EQ(s.size(), 960u);
        all.insert(all.end(), s.begin(), s.end());
    }
    for (unsigned i : {0u, 1u, 959u, 2400u, 4799u})
        EXPECT_NEAR(all[i], 0.5 * fadeIn(i), 1e-6) << i;
    EXPECT_FLOAT_EQ(all[4800], 0.5f) << "the fade-in has run out";
    EXPECT_FLOAT_EQ(all.back(), 0.5f);

    m_Ctrl.requestStop();
    blocks(1 + 5 + 1 + 3);  // the last full block, five of fade-out, the stop, idle
    msgs = m_Core.take();
    ASSERT_EQ(msgs.size(), 1u + 5u + 2u);
    std::vector<float> fade;
    for (std::size_t k = 1; k < 6; ++k)
    {
        ASSERT_EQ(msgs[k].eParam, CParams::RECORDING_AUDIO_DATA);
        const std::vector<float> s = samplesOf(msgs[k]);
        ASSERT_EQ(s.size(), 960u);
        fade.insert(fade.end(), s.begin(), s.end());
    }
    for (unsigned i : {0u, 2400u, 4799u})
        EXPECT_NEAR(fade[i], 0.5 * (1.0 - fadeIn(i)), 1e-6) << i;
    EXPECT_EQ(msgs[6].eParam, CParams::RECORDING_AUDIO_STOP);
    EXPECT_EQ(msgs[7].eParam, CParams::VOICE_NOTE_RECORDING_STOP);
    EXPECT_EQ(m_Ctrl.state(), CRecordingVoiceMicCtrl::IDLE);
    EXPECT_EQ(m_Ctrl.samplesSent(), (10u + 1u + 5u) * 960u);
}

// Notes are taken only between measurements: in every run state of the
// signal processing but STOPPED (settling, running, paused, the stop and its
// acknowledgement, frozen) a start waits, and it is carried out in the first
// block after the word reads STOPPED again.
TEST_F(CRecordingVoiceMicCtrlTest, AStartWaitsInEveryRunStateButStopped)
{
    blocks(1);
    for (uint32_t u32State = CDspRunStateCtrl::STOPPED + 1; u32State < CDspRunStateCtrl::STATE_N; ++u32State)
    {
        SCOPED_TRACE(CDspRunStateCtrl::m_DbgTextTable[u32State]);
        m_RunState = u32State;
        m_Ctrl.requestStart();
        blocks(5);
        EXPECT_TRUE(m_Core.take().empty());

        m_RunState = CDspRunStateCtrl::STOPPED;
        blocks(2);  // idle to start, then the start block
        const auto msgs = m_Core.take();
        ASSERT_EQ(msgs.size(), 2u);
        EXPECT_EQ(msgs[0].eParam, CParams::RECORDING_AUDIO_START);
        EXPECT_EQ(msgs[1].eParam, CParams::RECORDING_AUDIO_DATA);
        m_Ctrl.requestStop();
        blocks(10);
        ASSERT_EQ(m_Ctrl.state(), CRecordingVoiceMicCtrl::IDLE);
        EXPECT_EQ(m_Core.take().back().eParam, CParams::VOICE_NOTE_RECORDING_STOP);
    }
}

// A measurement that starts while a note is recorded stops its blocks; the
// note goes on where it was once the measurement has ended, with no second
// start and no fade.
TEST_F(CRecordingVoiceMicCtrlTest, AMeasurementPausesANoteInProgress)
{
    blocks(1);
    m_Ctrl.requestStart();
    blocks(2 + 10);  // past the fade-in
    const uint64_t u64Before = m_Ctrl.samplesSent();
    m_Core.take();

    m_RunState = CDspRunStateCtrl::RUNNING;
    m_Ctrl.requestStop();  // pressed during the measurement: taken up after it
    blocks(20);
    EXPECT_TRUE(m_Core.take().empty());
    EXPECT_EQ(m_Ctrl.samplesSent(), u64Before);

    m_RunState = CDspRunStateCtrl::STOPPED;
    blocks(1);
    const auto msgs = m_Core.take();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].eParam, CParams::RECORDING_AUDIO_DATA);
    EXPECT_FLOAT_EQ(samplesOf(msgs[0]).front(), 0.5f);
    EXPECT_EQ(m_Ctrl.state(), CRecordingVoiceMicCtrl::FADING_OUT);
}

TEST_F(CRecordingVoiceMicCtrlTest, ANoteWhoseStartDidNotReachTheCoreStillStops)
{
    blocks(1);
    m_Core.m_bRefuse = true;
    m_Ctrl.requestStart();
    blocks(3);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send audio recording message to MF core. (627)"), 1u);
    m_Ctrl.requestStop();
    blocks(3);
    EXPECT_EQ(m_Ctrl.state(), CRecordingVoiceMicCtrl::IDLE) << "no fade-out is waited for that never began";
    EXPECT_TRUE(m_Core.take().empty());

    m_Core.m_bRefuse = false;
    m_Ctrl.requestStart();
    blocks(2);
    const auto msgs = m_Core.take();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].eParam, CParams::RECORDING_AUDIO_START);
}

TEST(CThrdVoiceNoteRecorderTest, WithoutTheAudioStackTheThreadGivesUp)
{
    CTempRoot root;
    CLogCapture log;
    MTX_WaitForAlsa.close();
    CThrdVoiceNoteRecorder thread({{}, {}});
    thread.setTimeouts({std::chrono::milliseconds(200), std::chrono::milliseconds(100), std::chrono::milliseconds(50)});
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    EXPECT_TRUE(pollUntil([&] { return log.count(ERROR, "Wait for ALSA Timed out") == 1; }, std::chrono::seconds(5)));
    EXPECT_FALSE(thread.isRunning());
    MTX_WaitForAlsa.open();
    thread.terminate();
}

// The start-up's waits last up to a minute each without a sound card; the
// program's stop must not wait for them.
TEST(CThrdVoiceNoteRecorderTest, TheStopEndsTheStartUpsWaits)
{
    using namespace std::chrono_literals;
    struct SCase
    {
        const char* pszWhere;
        bool bGateOpen;
        const char* pszReached;  // the log line that shows the thread is in the wait
    };
    const SCase kaCases[] = {
        {"waiting for the audio stack", false, nullptr},
        {"waiting for the microphone's device", true, "AlsaControl <VMic Rate> setting successful"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhere);
        CTempRoot root;
        CAlsaSim sim(root.path() / "alsa");
        // A device that the configuration does not define: the open fails
        // and is retried, as on a board whose driver is not loaded yet.
        ::setenv("ZEL_ALSA_VOICE", "zelsim_missing_voice", 1);
        Qor_Engine::RuntimeEnv::reload();
        CLogCapture log;
        if (!c.bGateOpen)
            MTX_WaitForAlsa.close();
        CThrdVoiceNoteRecorder thread({{}, {}});
        thread.setTimeouts({.alsa = 60s, .mixer = 60s, .mixerRetry = 300ms, .micOpen = 60s});
        ASSERT_EQ(thread.createThread(), 0);
        thread.start();
        if (c.pszReached != nullptr)
        {
            ASSERT_TRUE(pollUntil([&] { return log.count(c.pszReached) == 1; }, 10s));
        }
        std::this_thread::sleep_for(200ms);  // well inside the wait

        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(thread.terminate(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
        EXPECT_EQ(log.count(ERROR, "Thread CThrdVoiceNoteRecorder is terminating"), 1u);
        EXPECT_EQ(log.count("Wait for ALSA Timed out"), 0u);
        // Given up for the stop, which is no fault of the device.
        EXPECT_EQ(log.count("Unable to Open Device Driver"), 0u);
        EXPECT_EQ(log.count("the voice microphone did not open"), 0u);
        MTX_WaitForAlsa.open();
    }
}
}  // namespace
}  // namespace voice_note_recorder_test
}  // namespace zeltest
