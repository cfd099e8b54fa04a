// Capture and playback through the real libasound on the simulated sound
// card: the measurement input reads a prepared file, playback writes one,
// and both run on a real-time converter clock (so overruns are real ones).

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/DDAudioIn.h"
#include "DSP/Audio/DDAudioOut.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

namespace audio_devices_test
{

using namespace Qor_Engine;
using zeltest::CAlsaSim;

namespace
{
constexpr unsigned kBlock = 960;
constexpr int32_t kSentinel = 0x5A5A5A5A;

// The input's channel buffers, filled with a sentinel that no read delivers.
struct SChannels
{
    SChannels() { fill(); }
    void fill()
    {
        for (auto& a : buffers)
            a.fill(kSentinel);
    }
    int32_t* const* pointers() { return apPtr.data(); }
    std::array<std::array<int32_t, kBlock>, 4> buffers{};
    std::array<int32_t*, 4> apPtr{buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data()};
};

// A capture object whose read results the test can hand in directly, for
// outcomes the simulated card never produces (short reads, I/O errors).
class CTestAudioIn : public CDDAudioIn
{
public:
    using CDDAudioIn::CDDAudioIn;
    using CDDAudioIn::HandleReadResult;
};

class CAudioDevices : public testing::Test
{
protected:
    void SetUp() override { CDDAudioIn::ResetReadErrorLogCounter(); }
    zeltest::SRestoreProcessRoot m_Restore;  // destroyed last
    zeltest::CTempRoot m_Root;
    CAlsaSim m_Sim{m_Root.path() / "alsa"};
};

TEST_F(CAudioDevices, ReadsAToneFromTheCaptureFileAndSpreadsChannels0To2)
{
    m_Sim.writeCapture(zeltest::toneCapture(3 * kBlock));
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    for (unsigned uBlock = 0; uBlock < 3; ++uBlock)
    {
        SCOPED_TRACE(testing::Message() << "block " << uBlock);
        ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
        for (unsigned c = 0; c < 3; ++c)
            for (unsigned i = 0; i < kBlock; ++i)
                ASSERT_EQ(ch.buffers[c][i], zeltest::toneWord(uBlock * kBlock + i, c)) << "channel " << c << " " << i;
        // Channel 3 is read from the device and dropped.
        EXPECT_EQ(ch.buffers[3][0], kSentinel);
    }
    // 1 kHz at 96 kHz: a period is 96 samples, so sample 24 is the crest.
    EXPECT_NEAR(ch.buffers[0][24] / 256.0 / 8388607.0, 0.5, 1e-6);
    in.Close();
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.SyncRead(nullptr), CDDAudioIn::ERR_NOT_OPEN);
}

namespace
{
std::atomic<int> g_iAlsaErrors{0};
void countAlsaError(const char*, int, const char*, int, const char*, ...)
{
    ++g_iAlsaErrors;
}
}  // namespace

// A capture file ends in the middle of a block: the rest of that block and
// every later one is silence, and the sound card says nothing about it.
TEST_F(CAudioDevices, AfterTheEndOfTheCaptureFileComesSilenceWithoutAWord)
{
    m_Sim.writeCapture(zeltest::toneCapture(kBlock + kBlock / 2));
    g_iAlsaErrors = 0;
    snd_lib_error_set_handler(&countAlsaError);
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    for (unsigned i = 0; i < kBlock / 2; ++i)
        ASSERT_EQ(ch.buffers[0][i], zeltest::toneWord(kBlock + i, 0)) << i;
    for (unsigned i = kBlock / 2; i < kBlock; ++i)
        ASSERT_EQ(ch.buffers[0][i], 0) << i;
    for (int iBlock = 0; iBlock < 20; ++iBlock)
    {
        ch.fill();
        ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
        for (unsigned c = 0; c < 3; ++c)
            ASSERT_EQ(ch.buffers[c][kBlock - 1], 0) << "block " << iBlock << " channel " << c;
    }
    in.Close();
    snd_lib_error_set_handler(nullptr);
    EXPECT_EQ(g_iAlsaErrors.load(), 0);
}

TEST_F(CAudioDevices, ReadsArePacedByTheConverterClock)
{
    m_Sim.writeCapture(zeltest::toneCapture(kBlock));
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 20 blocks of 10 ms; the first starts the clock.
    EXPECT_GT(dSeconds, 0.18);
    EXPECT_LT(dSeconds, 0.5);
}

TEST_F(CAudioDevices, VoiceMicrophoneDeliversBothOfItsTwoChannels)
{
    std::vector<int32_t> words;
    for (unsigned f = 0; f < kBlock; ++f)
    {
        words.push_back(static_cast<int32_t>((f + 1) << 8));
        words.push_back(-static_cast<int32_t>((f + 1) << 8));
    }
    m_Sim.writeCapture(words);
    CDDAudioIn in(CAudioIn::VOICE_MIC_ADC, VOICNOTREC);
    EXPECT_EQ(in.GetChannels(), 2u);
    EXPECT_EQ(in.GetSampleRate(), 48000u);
    EXPECT_EQ(in.GetBufferFrames(), 8 * kBlock);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    EXPECT_EQ(ch.buffers[0][0], 1 << 8);
    EXPECT_EQ(ch.buffers[1][959], -(960 << 8));
    EXPECT_EQ(ch.buffers[2][0], kSentinel);
}

TEST_F(CAudioDevices, AConverterFaultLeavesTheChannelBuffersUntouched)
{
    std::vector<int32_t> words = zeltest::toneCapture(2 * kBlock);
    words[0] |= 0x80;  // bit 7 of the block's first word
    m_Sim.writeCapture(words);
    zeltest::CLogCapture logs;
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    EXPECT_EQ(in.SyncRead(nullptr), CDDAudioIn::ERR_CONVERTER_FAULT);
    for (unsigned c = 0; c < 3; ++c)
        EXPECT_EQ(ch.buffers[c][1], kSentinel);
    EXPECT_EQ(logs.count(EMERG, "Alsa FPGA Error - Missing external Clock"), 1u);
    // The next block is clean again.
    EXPECT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    EXPECT_EQ(ch.buffers[0][1], zeltest::toneWord(kBlock + 1, 0));
}

TEST_F(CAudioDevices, AnOverrunIsReportedToTheDisplaysAndRecovered)
{
    m_Sim.writeCapture(zeltest::toneCapture(10 * kBlock));
    zeltest::CLogCapture logs;
    zeltest::CLinkCapture links;
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    // The buffer holds 4 blocks (40 ms): fall behind by more.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(in.SyncRead(nullptr), -EPIPE);
    EXPECT_EQ(in.GetOverrunCount(), 1u);
    EXPECT_EQ(in.GetConsecutiveErrors(), 0u);  // overruns never count towards the reboot
    EXPECT_EQ(logs.count(CRIT, "PCM MAIN ADC Device Driver: INPUT Buffer Overrun Occured"), 1u);
    // To every display: the display controller hands it to both pairs.
    const std::vector<zeltest::SSent> toDisplays = links.all();
    ASSERT_EQ(toDisplays.size(), 2u);
    for (const zeltest::SSent& s : toDisplays)
    {
        EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::NOTIFY_ALSA_OVERRUN));
        EXPECT_EQ(s.u32Source, static_cast<uint32_t>(DSP));
        EXPECT_EQ(s.low(), 0u);
    }
    // Recovered: the next read runs again and goes on in the file.
    EXPECT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    EXPECT_EQ(ch.buffers[2][0], zeltest::toneWord(kBlock, 2));
}

TEST_F(CAudioDevices, AShortReadIsLoggedAndStillSpread)
{
    m_Sim.writeCapture(zeltest::toneCapture(2 * kBlock));
    zeltest::CLogCapture logs;
    CTestAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    ASSERT_EQ(in.SyncRead(nullptr), static_cast<int>(kBlock));
    ch.fill();
    EXPECT_EQ(in.HandleReadResult(-EIO), -EIO);
    EXPECT_EQ(in.GetConsecutiveErrors(), 1u);
    EXPECT_EQ(in.HandleReadResult(959), 959);
    EXPECT_EQ(in.GetConsecutiveErrors(), 0u);
    // The count of frames, not an error text of the number.
    EXPECT_EQ(logs.count(EMERG, "Short Read in SyncRead() - Read Frames = : 959 (frames)"), 1u);
    // The read buffer's content reached the channels.
    EXPECT_EQ(ch.buffers[1][5], zeltest::toneWord(5, 1));
}

TEST_F(CAudioDevices, TheThirdConsecutiveReadErrorRebootsTheInstrument)
{
    ASSERT_FALSE(RuntimeEnv::root().empty());  // never the real trigger
    const std::filesystem::path trigger = RuntimeEnv::pathForCreate("/proc/sysrq-trigger");
    std::ofstream(trigger).flush();
    m_Sim.writeCapture(zeltest::toneCapture(2 * kBlock));
    zeltest::CLogCapture logs;
    zeltest::CLinkCapture links;
    CTestAudioIn in(CAudioIn::MAIN_ADC, DSP);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    const auto triggerText = [&] {
        std::ifstream file(trigger);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    in.HandleReadResult(-EIO);
    in.HandleReadResult(-EIO);
    in.HandleReadResult(static_cast<long>(kBlock));  // a full read in between
    in.HandleReadResult(-EIO);
    in.HandleReadResult(-EIO);
    EXPECT_TRUE(in.IsOpen());
    EXPECT_EQ(triggerText(), "");
    EXPECT_EQ(logs.count("REBOOT CPU"), 0u);

    in.HandleReadResult(-EIO);
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(triggerText(), "b");
    EXPECT_EQ(logs.count(EMERG, "REBOOT CPU DUE TO ALSA READ ERRORS in PCM MAIN ADC Device Driver"), 1u);
    // The system service is told the reason: 3, "ALSA Error Reboot" (its
    // socket does not carry the sender).
    const std::vector<zeltest::SSent> toPavoCore = links.to(PAVOCORE);
    ASSERT_EQ(toPavoCore.size(), 1u);
    EXPECT_EQ(toPavoCore[0].u32Id, static_cast<uint32_t>(CParams::SYSTEM_SHUT_DOWN));
    EXPECT_EQ(toPavoCore[0].low(), 3u);
}

TEST_F(CAudioDevices, TheVoiceMicrophoneNeverReboots)
{
    m_Sim.writeCapture(zeltest::toneCapture(kBlock));
    ASSERT_FALSE(RuntimeEnv::root().empty());
    const std::filesystem::path trigger = RuntimeEnv::pathForCreate("/proc/sysrq-trigger");
    std::ofstream(trigger).flush();
    CTestAudioIn in(CAudioIn::VOICE_MIC_ADC, VOICNOTREC);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    for (int i = 0; i < 5; ++i)
        in.HandleReadResult(-EIO);
    EXPECT_TRUE(in.IsOpen());
    EXPECT_EQ(std::filesystem::file_size(trigger), 0u);
}

TEST_F(CAudioDevices, OnlyTheFirstFiveOfEvery300ReadErrorsAreLogged)
{
    m_Sim.writeCapture(zeltest::toneCapture(kBlock));
    zeltest::CLogCapture logs;
    CTestAudioIn in(CAudioIn::VOICE_MIC_ADC, VOICNOTREC);
    SChannels ch;
    ASSERT_EQ(in.Open(ch.pointers()), 0);
    const auto logged = [&] { return logs.count(EMERG, "ALSA Read Error in SyncRead - Error = "); };
    for (int i = 1; i <= 5; ++i)
        in.HandleReadResult(-EIO);
    EXPECT_EQ(logged(), 5u);
    for (int i = 6; i <= 300; ++i)
        in.HandleReadResult(-EIO);
    EXPECT_EQ(logged(), 5u);
    in.HandleReadResult(-EIO);  // the 301st
    EXPECT_EQ(logged(), 6u);
}

TEST_F(CAudioDevices, ADeviceThatDoesNotOpenGivesUpAfterItsTimeout)
{
    CAlsaSim::setCaptureDevice("zelsim_no_such_device");
    zeltest::CLogCapture logs;
    CDDAudioIn in(CAudioIn::MAIN_ADC, DSP);
    in.SetOpenTimeout(std::chrono::milliseconds(300));
    SChannels ch;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_LT(in.Open(ch.pointers()), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(logs.count(EMERG, "Unable to Open Device Driver within Timeout"), 1u);
}

// ---------------------------------------------------------------------------
// Playback

TEST(AudioOutWords, SamplesBecomeDeviceWords)
{
    // Full scale is 2^31 - 2^20, not 2^31.
    constexpr int32_t kFull = 2147483647 - 1048575;
    static_assert(kFull == 2146435072);
    struct SCase
    {
        float fSample;
        CAnlgOutInterfaceType::Enum eType;
        int32_t i32Left;
        int32_t i32Right;
    };
    const SCase kaCases[] = {
        {0.5f, CAnlgOutInterfaceType::BALANCED, 1073217536, -1073217536},
        {0.5f, CAnlgOutInterfaceType::UNBALANCED, 1073217536, 1073217536},
        {1.0f, CAnlgOutInterfaceType::UNBALANCED, kFull, kFull},
        {-1.0f, CAnlgOutInterfaceType::BALANCED, -kFull, kFull},
        {0.0f, CAnlgOutInterfaceType::BALANCED, 0, 0},
        // Truncated towards zero: 1e-9 * 2146435072 = 2.146...
        {1e-9f, CAnlgOutInterfaceType::UNBALANCED, 2, 2},
        {-1e-9f, CAnlgOutInterfaceType::UNBALANCED, -2, -2},
        // Beyond full scale: the largest word, not a wrap to the other sign.
        {2.0f, CAnlgOutInterfaceType::BALANCED, 2147483647, -2147483647},
        {-3.0f, CAnlgOutInterfaceType::UNBALANCED, -2147483647, -2147483647},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.fSample << " type " << c.eType);
        int32_t ai32Frame[2] = {};
        CDDaudioOut::toFrame(c.fSample, c.eType, ai32Frame);
        EXPECT_EQ(ai32Frame[0], c.i32Left);
        EXPECT_EQ(ai32Frame[1], c.i32Right);
    }
}

TEST_F(CAudioDevices, PlaybackFillsItsBufferThenWritesBlocksToTheDevice)
{
    CDDaudioOut out;
    EXPECT_EQ(out.GetInterfaceType(), CAnlgOutInterfaceType::UNBALANCED);  // the parameter's default
    out.SetInterfaceType(CAnlgOutInterfaceType::BALANCED);
    std::array<float, kBlock> af32Block{};
    ASSERT_EQ(out.Open(af32Block.data()), 0);
    EXPECT_EQ(out.GetPeriods(), 4u);  // 3840 / 960

    // Priming as the audio-out control does it: silence until at most one
    // block is free, that is 3 blocks into the 3840-frame buffer (playback
    // starts with the third, so a slow machine may find room for a fourth).
    int iPrimed = 0;
    while (!out.IsOutputBufferFull() && iPrimed < 10)
    {
        ASSERT_EQ(out.SyncWrite(), 0);
        ++iPrimed;
    }
    EXPECT_GE(iPrimed, 3);
    EXPECT_LE(iPrimed, 4);
    for (unsigned i = 0; i < kBlock; ++i)
        af32Block[i] = i == 0 ? 0.5f : -0.25f;
    ASSERT_EQ(out.SyncWrite(), 0);  // blocks until a period has played
    out.Close();

    const std::vector<int32_t> words = m_Sim.readPlayback();
    ASSERT_EQ(words.size(), (iPrimed + 1u) * kBlock * 2);
    const std::size_t uFirst = std::size_t(iPrimed) * kBlock * 2;
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[uFirst], 1073217536);
    EXPECT_EQ(words[uFirst + 1], -1073217536);
    EXPECT_EQ(words[uFirst + 2], -536608768);  // -0.25 * 2146435072
    EXPECT_EQ(words[uFirst + 3], 536608768);
    EXPECT_EQ(out.SyncWrite(), CDDaudioOut::ERR_NOT_OPEN);
}

TEST_F(CAudioDevices, PlaybackRefusesAMissingSampleBlock)
{
    zeltest::CLogCapture logs;
    CDDaudioOut out;
    EXPECT_LT(out.Open(nullptr), 0);
    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(logs.count(CRIT, "pSampleBuffer != NULL"), 1u);
}
}  // namespace
}  // namespace audio_devices_test
