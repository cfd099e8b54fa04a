// Measurement audio from the outside: ZelNonTA started as a process on the
// simulated sound card with a steady 94 dB SPL tone at 1 kHz as its input,
// audio recording switched on by the local display (24-bit PCM at 96 kHz),
// all the time with the audio files split every 5 s through the switch file
// "AudioFileSplitSetup.txt" on the card, or around a marker's events. The
// files are read by soxi and by Python alone.
//
// The oracle: a file's full scale is the level its broadcast description
// states, "0dBFS = 151.0 dBSPL" at the default 0.02 V/Pa (117.5012 -
// 20·lg(0.02) = 151.48, rounded to whole dB, as the samples are scaled), so
// the RMS of the samples (full scale 1.0) gives the level as 20·lg(rms) + 151.

#include "BuildPaths.h"
#include "CParams.h"
#include "ValueSets/ControlSelections.h"
#include "FileSwitch/FileSwitchManager.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace end_to_end_audio_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;
namespace fs = std::filesystem;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 30s;
constexpr auto kStopDeadline = 20s;

uint32_t wireOf(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}

class CEndToEndAudioTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    void SetUp() override
    {
        CSimulatedCardProcessTest::SetUp();
        m_CardFolder = m_Root / "/media/SdCard1";
    }

    // Starts the program, with the environment's variables that extraEnv
    // names replaced, and waits for the displays to open; false when the
    // machine's queue memory left the program without queues.
    bool startAndOpen(const std::vector<std::string>& extraEnv = {}, std::optional<rlim_t> fileSizeLimit = {})
    {
        std::vector<std::string> env = zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile);
        for (const std::string& strVariable : extraEnv)
        {
            const std::string strName = strVariable.substr(0, strVariable.find('=') + 1);
            std::erase_if(env, [&](const std::string& str) { return str.starts_with(strName); });
            env.push_back(strVariable);
        }
        m_pProgram = std::make_unique<CProgramProcess>(zeltest::SProgramStart{.strPath = ZEL_NONTA_PATH,
                                                                              .astrEnv = env,
                                                                              .astrDropPrefixes = {"ZEL_", "ALSA_"},
                                                                              .fileSizeLimit = fileSizeLimit});
        EXPECT_TRUE(m_pProgram->isSpawned());
        (void)pumpUntil([&] { return m_Display.isOpen() && m_SystemService.isSynced(); }, kDisplaysOpenDeadline);
        return log().find("Failed to create queue") == std::string::npos;
    }

    // The stop asks whether to keep the measurement; the user keeps it.
    void stopAndKeep()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
        auto nextAsk = Clock::now() + 1s;
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_SAVING;
            },
            kStopDeadline))
            << log();
        ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline)) << log();
    }

    void measureAndKeep()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                              kRunningDeadline))
            << log();
        pump(2s);
        ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    }

    // Every file and folder on the card. The program renames and removes
    // files while it runs (a hidden file gets its name at its end), so a
    // listing that meets an entry gone meanwhile is taken again.
    std::vector<fs::directory_entry> cardEntries() const
    {
        for (int iTry = 0;; ++iTry)
        {
            try
            {
                std::vector<fs::directory_entry> entries;
                for (const fs::directory_entry& e : fs::recursive_directory_iterator(m_CardFolder))
                    entries.push_back(e);
                return entries;
            }
            catch (const fs::filesystem_error&)
            {
                if (iTry == 20)
                    throw;
            }
        }
    }

    std::vector<fs::path> filesEndingIn(const std::string& strEnd) const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& e : cardEntries())
        {
            const std::string strName = e.path().filename().string();
            std::error_code ec;
            if (e.is_regular_file(ec) && strName.size() >= strEnd.size() &&
                strName.compare(strName.size() - strEnd.size(), strEnd.size(), strEnd) == 0)
                files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The card's files, for a failure's message.
    std::string tree() const
    {
        std::string str;
        for (const fs::directory_entry& e : cardEntries())
            str += fs::relative(e.path(), m_CardFolder).string() + "\n";
        return str;
    }

    void stopProgram()
    {
        // The system service keeps reading while the program stops, as on
        // the board: the core hands it the push notices of the last audio
        // files with a blocking send.
        const auto stoppedAt = Clock::now();
        ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
        ASSERT_LT(Clock::now() - stoppedAt, kStopDeadline) << log();
        ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
        EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
    }

    fs::path m_CardFolder;
};
}  // namespace

TEST_F(CEndToEndAudioTest, TheToneIsRecordedAs24BitAudioAt94DbAndItsPartsShareTheirRecordingId)
{
    ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    std::ofstream(m_CardFolder / "AudioFileSplitSetup.txt") << "5\n";
    if (!startAndOpen())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_Display.isOpen() && m_SystemService.isSynced()) << log();
    // The system service switches the split file on; the core reads it at once.
    ASSERT_TRUE(m_SystemService.set(WIRE_FILE_SWITCH, 1u << Qor_Engine::CFileSwitchManager::FS_AUDIO_FILE_SPLIT_SETUP));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_MODE), 1 /* on */));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_FORMAT), 1 /* 24-bit */));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), 0 /* 96 kHz */));
    pump(1s);

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << log();
    // Two whole parts of 5 s and the start of a third.
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 12s; }, 15s)) << log();
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());

    const std::vector<fs::path> waves = filesEndingIn(".wav");
    ASSERT_GE(waves.size(), 2u) << log();
    std::vector<std::string> args;
    for (const fs::path& wave : waves)
    {
        SCOPED_TRACE(wave.string());
        EXPECT_NE(wave.filename().string().find("FS151.0dB(PK)"), std::string::npos);
        for (const auto& [pszOption, pszValue] : {std::pair{"-r", "96000\n"}, {"-c", "1\n"}, {"-b", "24\n"}})
            EXPECT_EQ(zeltest::runCommand("soxi " + std::string(pszOption) + " " + zeltest::shellQuoted(wave.string())),
                      pszValue)
                << pszOption;
        args.push_back(wave.string());
    }

    // Per file: its length in seconds, the level of its inner part (half a
    // second off either end, where the measurement's start and stop lie),
    // and its "WSID" chunk in hex.
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import math, struct, sys, wave
for path in sys.argv[1:]:
    b = open(path, "rb").read()
    w = wave.open(path)
    n = w.getnframes()
    frames = w.readframes(n)
    s = [int.from_bytes(frames[3*i:3*i+3], "little", signed=True) / 8388608 for i in range(n)]
    inner = s[48000:n - 48000] if n > 3 * 96000 else []
    fs = float(b[44:44 + 256].split(b"\r\n")[0].decode().split("=")[1].split()[0])
    level = 20 * math.log10(math.sqrt(sum(x * x for x in inner) / len(inner))) + fs if inner else 0
    print("%.2f %.3f %s %s" % (n / 96000, level, b[992:996].decode(), b[1000:1016].hex()))
)",
                                                              args);
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(r.strOutput);
    ASSERT_EQ(lines.size(), waves.size()) << r.strOutput;
    std::string strFirstId;
    unsigned u32Whole = 0;
    for (const std::string& line : lines)
    {
        SCOPED_TRACE(line);
        std::istringstream in(line);
        double dSeconds = 0, dLevel = 0;
        std::string strChunk, strId;
        in >> dSeconds >> dLevel >> strChunk >> strId;
        EXPECT_LE(dSeconds, 5.0 + 1e-6);
        if (dSeconds > 3.0)
        {
            ++u32Whole;
            EXPECT_NEAR(dLevel, 94.0, 0.1);
        }
        EXPECT_EQ(strChunk, "WSID");
        if (strFirstId.empty())
            strFirstId = strId;
        EXPECT_EQ(strId, strFirstId) << "the parts of one recording share its id";
        EXPECT_NE(strId, std::string(32, '0'));
    }
    EXPECT_GE(u32Whole, 1u) << r.strOutput;
    stopProgram();
}

// Event audio: recording "events only" with a level marker whose threshold,
// 80 dB, lies below the tone's 94 dB, and no button marker (whose longest
// recording would count too). The marker starts once the level has stayed
// above the threshold for its hold (1 s) and never ends, so its recording
// ends at the level trigger's longest recording, 10 s. Without a
// pre-recording time the buffer keeps one block, so the event file holds the
// 10 s and the block before the start: 1001 blocks of 10 ms.
TEST_F(CEndToEndAudioTest, ALevelMarkerRecordsOneEventFileAsLongAsItsLongestRecording)
{
    constexpr uint32_t kLevelMarkerActive = 707;    // SLM_MARKER_LVL_ACTIVE
    constexpr uint32_t kLevelThreshold = 659;       // SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, dB
    constexpr uint32_t kLongestRecordingUi = 665;   // SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM
    ASSERT_EQ(kLevelMarkerActive, wireOf(CParams::SLM_MARKER_LVL_ACTIVE));
    ASSERT_EQ(kLevelThreshold, wireOf(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE));
    ASSERT_EQ(kLongestRecordingUi, wireOf(CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM));
    ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    if (!startAndOpen())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_Display.isOpen() && m_SystemService.isSynced()) << log();
    // One at a time: the core's queue may be short on this machine.
    const auto set = [&](uint32_t u32Wire, uint32_t u32Value) {
        ASSERT_TRUE(m_Display.set(u32Wire, u32Value));
        pump(100ms);
    };
    set(wireOf(CParams::SLM_RECORDING_AUDIO_MODE), 2 /* events only */);
    set(wireOf(CParams::SLM_RECORDING_AUDIO_FORMAT), 1 /* 24-bit */);
    set(wireOf(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), 0 /* 96 kHz */);
    set(kLevelThreshold, std::bit_cast<uint32_t>(80.0f));
    set(kLongestRecordingUi, 1 /* 10 s */);
    for (CParams::Enum eButton : {CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE,
                                  CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
                                  CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE})
        set(wireOf(eButton), 0);
    set(kLevelMarkerActive, 1);

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << log();
    // The hold, the recording and a few seconds after its end.
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 14s; }, 17s)) << log();
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());

    const std::vector<fs::path> waves = filesEndingIn(".wav");
    ASSERT_EQ(waves.size(), 1u) << tree() << log();
    const std::string strWave = zeltest::shellQuoted(waves[0].string());
    EXPECT_EQ(zeltest::runCommand("soxi -r " + strWave), "96000\n");
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import sys, wave
w = wave.open(sys.argv[1])
print(w.getnframes())
)",
                                                              {waves[0].string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const double dSeconds = std::stod(r.strOutput) / 96000.0;
    EXPECT_NEAR(dSeconds, 10.01, 0.02) << tree();
    stopProgram();
}

namespace
{
// The voice microphone's input as Python writes it: 2 channels of S32_LE at
// 48 kHz, a 1 kHz sine at a quarter of full scale on both.
const char* const kVoiceToneProgram = R"(
import math, struct, sys
period = b''
for n in range(48):
    w = round(0.25 * math.sin(2 * math.pi * 1000 * n / 48000) * 2 ** 23) * 256
    period += struct.pack('<ii', w, w)
open(sys.argv[1], 'wb').write(period * 1000 * int(sys.argv[2]))
)";
}  // namespace

TEST_F(CEndToEndAudioTest, AVoiceNoteOfTheMicrophoneIsAnAdpcmToneThatTheMeasurementTakesAlong)
{
    constexpr uint32_t kVoiceNoteRec = 692;  // wire id of VOICE_NOTE_REC
    ASSERT_EQ(kVoiceNoteRec, wireOf(CParams::VOICE_NOTE_REC));
    const fs::path voice = m_Root.path() / "voice.raw";
    const zeltest::SPythonResult written = zeltest::runPythonScript(kVoiceToneProgram, {voice.string(), "60"});
    ASSERT_EQ(written.iExitCode, 0) << written.strOutput;
    ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    if (!startAndOpen({"ZEL_ALSA_VOICE=zelsim_capture:FILE=\"" + voice.string() + "\""}))
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_Display.isOpen() && m_SystemService.isSynced()) << log();

    // A first measurement, stored: the save path has a name from now on.
    ASSERT_NO_FATAL_FAILURE(measureAndKeep());

    // Record pressed, four seconds spoken, stop pressed; the button follows.
    const auto button = [&] {
        const auto payload = m_Display.last(kVoiceNoteRec);
        return payload && payload->size() >= 4 ? std::optional<uint8_t>((*payload)[0]) : std::nullopt;
    };
    ASSERT_TRUE(m_Display.set(kVoiceNoteRec, 1));
    ASSERT_TRUE(pumpUntil([&] { return button() == 1; }, 5s)) << log();
    pump(4s);
    ASSERT_TRUE(m_Display.set(kVoiceNoteRec, 0));
    ASSERT_TRUE(pumpUntil([&] { return button() == 0; }, 5s)) << log();
    // The button is released at once, but the recorder fades the note out
    // first and ends it only while no measurement runs; until then the note
    // is written under a hidden name. A measurement started before its end
    // would end before the note and leave it behind.
    ASSERT_TRUE(pumpUntil([&] { return log().find("Audio recording: Stop") != std::string::npos; }, 5s)) << log();

    // The note waits in the temporary folder until its measurement is stored.
    fs::path note;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const fs::path& f : filesEndingIn("VoiceNote.wav"))
                if (f.filename() == "VoiceNote.wav" && f.parent_path().filename() == ".rectemp" &&
                    zeltest::runCommand("soxi -D " + zeltest::shellQuoted(f.string()) + " 2>/dev/null") != "")
                    note = f;
            return !note.empty();
        },
        10s))
        << tree() << log();
    EXPECT_EQ(zeltest::runCommand("soxi -r " + zeltest::shellQuoted(note.string())), "24000\n");
    EXPECT_EQ(zeltest::runCommand("soxi -c " + zeltest::shellQuoted(note.string())), "1\n");
    EXPECT_EQ(zeltest::runCommand("soxi -e " + zeltest::shellQuoted(note.string())), "IMA ADPCM\n");
    // sox decodes it; Python counts the rising zero crossings of its inner
    // part (the fades left out) and takes its RMS.
    const fs::path decoded = m_Root.path() / "note.f32";
    ASSERT_EQ(zeltest::runShell("sox " + zeltest::shellQuoted(note.string()) + " -t f32 " +
                                zeltest::shellQuoted(decoded.string()))
                  .iExitCode,
              0);
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import math, struct, sys
b = open(sys.argv[1], 'rb').read()
s = struct.unpack('<%df' % (len(b) // 4), b)
inner = s[12000:len(s) - 12000]
rising = sum(1 for a, c in zip(inner, inner[1:]) if a < 0 <= c)
print("%.2f %.1f %.4f" % (len(s) / 24000, rising * 24000 / len(inner), math.sqrt(sum(x * x for x in inner) / len(inner))))
)",
                                                              {decoded.string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    SCOPED_TRACE(r.strOutput);
    std::istringstream in(r.strOutput);
    double dSeconds = 0, dHz = 0, dRms = 0;
    in >> dSeconds >> dHz >> dRms;
    EXPECT_NEAR(dSeconds, 4.0, 1.5);
    EXPECT_NEAR(dHz, 1000.0, 5.0);
    EXPECT_GT(dRms, 0.01) << "a tone, not silence";

    // The next measurement, stored: the note lies beside its files under
    // a name of its own.
    ASSERT_NO_FATAL_FAILURE(measureAndKeep());
    fs::path stored;
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const fs::path& f : filesEndingIn(".wav"))
                if (f.parent_path().filename() != ".rectemp" &&
                    f.filename().string().find("_VoiceNote") != std::string::npos)
                    stored = f;
            return !stored.empty();
        },
        10s))
        << tree() << log();
    EXPECT_FALSE(fs::exists(note));
    EXPECT_NE(stored.filename().string(), "VoiceNote.wav");
    EXPECT_EQ(zeltest::runCommand("soxi -e " + zeltest::shellQuoted(stored.string())), "IMA ADPCM\n");
    // In the folder of the measurement stored last, beside its own file.
    const fs::path folder = stored.parent_path();
    EXPECT_TRUE(fs::exists(folder / (folder.filename().string() + ".zel"))) << tree();
    EXPECT_NE(folder.filename().string().find("_0002"), std::string::npos) << tree();
    stopProgram();
}

// A file system that takes no more in the middle of a recording (here a
// file-size limit of the program, as a card's file system with a largest
// file has; a full card fails alike): the audio file ends after its last
// whole write, keeps its name and stays readable, the program goes on, and
// the measurement is stored with it.
struct SCutShortCase
{
    uint32_t u32Format;       // wire id of SLM_RECORDING_AUDIO_FORMAT
    const char* pszEncoding;  // soxi -e
};

class CEndToEndAudioCutShortTest : public CEndToEndAudioTest, public testing::WithParamInterface<SCutShortCase>
{
};

TEST_P(CEndToEndAudioCutShortTest, AnAudioFileThatCannotGrowEndsReadableAndTheMeasurementIsStored)
{
    // About 3 s of 96 kHz audio; more than any other file of a short
    // measurement needs.
    constexpr rlim_t kLargestFile = 1024 * 1024;
    ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    if (!startAndOpen({}, kLargestFile))
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_Display.isOpen() && m_SystemService.isSynced()) << log();
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_MODE), 1 /* on */));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_FORMAT), GetParam().u32Format));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), 0 /* 96 kHz */));
    pump(1s);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << log();
    const std::string strEnded = "Audio Recording: a block could not be written";
    ASSERT_TRUE(pumpUntil([&] { return log().find(strEnded) != std::string::npos; }, 20s)) << log();
    // A writer that went on after the failure wrote beyond its buffer
    // within a few blocks.
    pump(2s);
    ASSERT_FALSE(m_pProgram->hasExited()) << log();
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());

    const std::vector<fs::path> waves = filesEndingIn(".wav");
    ASSERT_EQ(waves.size(), 1u) << tree();
    EXPECT_NE(waves[0].filename().string()[0], '.') << "the file has its name: " << tree();
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
print(len(b) - 1024, struct.unpack_from("<I", b, 4)[0] - 1016, struct.unpack_from("<I", b, 1020)[0])
)",
                                                              {waves[0].string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    std::istringstream sizes(r.strOutput);
    uint64_t u64File = 0, u64Riff = 0, u64Data = 0;
    sizes >> u64File >> u64Riff >> u64Data;
    EXPECT_EQ(u64Riff, u64File) << r.strOutput;
    EXPECT_EQ(u64Data, u64File) << r.strOutput;
    // Whole pieces of 16384 bytes, as many as fit below the limit.
    EXPECT_EQ(u64Data, (kLargestFile - 1024) / 16384 * 16384) << r.strOutput;
    EXPECT_EQ(zeltest::runCommand("soxi -e " + zeltest::shellQuoted(waves[0].string())),
              std::string(GetParam().pszEncoding) + "\n");
    const fs::path folder = waves[0].parent_path();
    EXPECT_TRUE(fs::exists(folder / (folder.filename().string() + ".zel"))) << tree();
    stopProgram();
}

INSTANTIATE_TEST_SUITE_P(Formats, CEndToEndAudioCutShortTest,
                         testing::Values(SCutShortCase{1, "Signed Integer PCM"}, SCutShortCase{0, "Floating Point PCM"}),
                         [](const testing::TestParamInfo<SCutShortCase>& info) {
                             return info.param.u32Format == 1 ? std::string("Int24") : std::string("Float32");
                         });
}  // namespace end_to_end_audio_test
