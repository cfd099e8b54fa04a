// The level log of a noise-monitoring measurement streamed end to end:
// ZelNonTA measures a 94 dB tone on the simulated sound card and records a
// binary level log; Kolt beside it serves the log on its stream ports. The
// levels the client gets are decoded by Python's struct, not by the code
// that built them, and judged against the tone.

#include "BuildPaths.h"
#include "HexBytes.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "stream/tests/StreamTestSupport.h"
#include "tests/KoltRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace noise_log_stream_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kHandshakeDeadline = 20s;
constexpr auto kRunningDeadline = 30s;
// The core's answer to Kolt's start, which ends the handshake: logged
// whether it came within the start-up's wait or, on a busy machine, after it.
constexpr const char* kHandshakeDone = "Response from MF core: KOLT has started notification acknowledged";
// Wire ids of the settings the display sets.
constexpr uint32_t WIRE_SLM_RECORDING_INTERVAL_UI = 214;
constexpr uint32_t RECORDING_INTERVAL_1_S = 1;
constexpr double kToneDb = 94.0;

// The packages of the binary port as Python's struct reads them: a Begin
// (content 2) gives the record size and the value count, every Data
// (content 3) holds whole records of a 64-bit time in ms and 16-bit levels
// in tenths of a dB (12-bit two's complement). One line per record:
// "time level level ...", after a line "begin start interval values".
const char* const kDecodeProgram = R"(
import struct, sys
out = []
record = None
for text in sys.argv[1:]:
    p = bytes.fromhex(text)
    magic, version, socket, channel, content, length = struct.unpack_from('<HBBBBH', p, 0)
    assert magic == 0x455A and version == 8, p[:8].hex()
    body = p[8:8 + length]
    assert len(body) == length
    if content == 2:
        start, interval, values, record, r0, r1, entries = struct.unpack_from('<qIIIIII', body, 0)
        assert record == 8 + 2 * values, (record, values)
        names = body[32 + 4 * entries:].decode('ascii')
        out.append('begin %d %d %d %s' % (start, interval, values, names))
    elif content == 3:
        assert record is not None and length % record == 0, (length, record)
        for off in range(0, length, record):
            t, = struct.unpack_from('<q', body, off)
            codes = struct.unpack_from('<%dH' % ((record - 8) // 2), body, off + 8)
            levels = []
            for c in codes:
                v = c & 0xFFF
                levels.append('%.1f' % ((v - 0x1000 if v & 0x800 else v) / 10.0))
            out.append(' '.join([str(t)] + levels))
    else:
        out.append('content %d' % content)
print('\n'.join(out))
)";

// A closed level-log file as Python's struct reads it: the chunks of its
// 4096-byte header found by their ids ("dfmt": block size, "FACT": block
// count, "DDSC": interval, signal ids and start time), then the blocks: a
// u32 time offset in ms from the start, 16 bytes of attributes, the 16-bit
// levels in the order of the signal list (level-type wire ids). One line
// per block: "time LAeq", after a line "file start interval blocks".
const char* const kFileProgram = R"(
import struct, sys
path, laeq = sys.argv[1], int(sys.argv[2])
data = open(path, 'rb').read()
head = data[:4096]
assert head[0:4] == b'RIFF' and head[8:12] == b'NMSD', head[:12]
fmt = head.index(b'dfmt')
coding, block = struct.unpack_from('<HH', head, fmt + 8)
assert coding == 1, coding
fact = head.index(b'FACT')
count, = struct.unpack_from('<I', head, fact + 8)
ddsc = head.index(b'DDSC')
interval, nsignals = struct.unpack_from('<II', head, ddsc + 36)
signals = struct.unpack_from('<%dI' % nsignals, head, ddsc + 52)
start, = struct.unpack_from('<Q', head, ddsc + 1136)
flag, = struct.unpack_from('<I', head, ddsc + 1164)
assert flag == 1, flag
assert (len(data) - 4096) == count * block, (len(data), count, block)
pos = signals.index(laeq)
print('file %d %d %d' % (start, interval, count))
for i in range(count):
    off = 4096 + i * block
    t, = struct.unpack_from('<I', data, off)
    c, = struct.unpack_from('<H', data, off + 20 + 2 * pos)
    v = c & 0xFFF
    print('%d %.1f' % (start + t, (v - 0x1000 if v & 0x800 else v) / 10.0))
)";


class CNoiseLogStreamProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_strOffset = pszOffset != nullptr ? pszOffset : "0";
        // The tone plays for as long as the program reads it.
        m_Fifo = m_Root.path() / "capture.fifo";
        ASSERT_EQ(::mkfifo(m_Fifo.c_str(), 0600), 0);
        m_pTone = std::make_unique<CProgramProcess>(
            ZEL_SIM_TONE_PATH, std::vector<std::string>{},
            std::vector<std::string>{"-l", std::to_string(kToneDb), "-s", "0.02", "--loop", m_Fifo.string()});
        ASSERT_TRUE(m_pTone->isSpawned());
    }
    void TearDown() override
    {
        m_pKolt.reset();
        if (m_pMf)
            m_pMf->end(20s);
        m_pMf.reset();
        m_pTone.reset();
    }

    std::vector<std::string> environment() const
    {
        return {
            "ZEL_ROOT=" + m_Root.path().string(),
            "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
            "ZEL_PORT_OFFSET=" + m_strOffset,
            "ZEL_LOG_STDERR=1",
            std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
            "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + m_Fifo.string() + "\"",
            "ZEL_ALSA_VOICE=zelsim_capture",
            "ZEL_ALSA_PLAYBACK=zelsim_playback",
        };
    }

    void pumpPeers()
    {
        m_SystemService.pump(5ms);
        m_Display.pump(20ms);
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pMf.get()}, [&] { pumpPeers(); });
    }
    bool endProgram(int iSignal, Clock::duration deadline)
    {
        return zeltest::stopWhilePumping(*m_pMf, iSignal, deadline, [&] { pumpPeers(); });
    }
    std::size_t countIn(const std::string& strLog, const std::string& strText) const
    {
        std::size_t n = 0;
        for (std::size_t pos = strLog.find(strText); pos != std::string::npos; pos = strLog.find(strText, pos + 1))
            ++n;
        return n;
    }
    std::string mfLog() const { return m_pMf ? m_pMf->err() : std::string(); }
    std::string koltLog() const { return m_pKolt ? m_pKolt->log() : std::string(); }
    std::string logs() const { return "ZelNonTA:\n" + mfLog() + "\nKolt:\n" + koltLog(); }
    bool queuesMissing() const { return countIn(logs(), "Failed to create queue") > 0; }

    // A reply read while the peers are played: the program answers through them.
    std::optional<std::string> ask(zeltest::CTcpClient& client, const std::string& strLine)
    {
        if (!client.sendLine(strLine))
            return std::nullopt;
        return line(client);
    }
    std::optional<std::string> line(zeltest::CTcpClient& client)
    {
        std::optional<std::string> l;
        pumpUntil([&] { return (l = client.readLine(50ms)).has_value(); }, 20s);
        return l;
    }
    std::optional<std::vector<uint8_t>> package(zeltest::CStreamClient& client)
    {
        std::optional<std::vector<uint8_t>> p;
        pumpUntil([&] { return (p = client.readPackage(50ms)).has_value(); }, 20s);
        return p;
    }

    // Kolt, then ZelNonTA beside it; noise monitoring with a binary log at
    // 1 s, set through Kolt's control port and the display; a measurement
    // started, running once the log file is open.
    void startRecording()
    {
        m_pKolt = std::make_unique<zeltest::CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
        ASSERT_TRUE(m_Control.connect(m_pKolt->controlPort())) << logs();
        ASSERT_TRUE(m_Control.readLine().has_value());
        ASSERT_TRUE(m_SystemService.isBound() && m_Display.isBound());
        m_pMf = std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, environment());
        ASSERT_TRUE(m_pMf->isSpawned());
        const bool bHandshake = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline);
        SKIP_WITHOUT_QUEUES(queuesMissing());
        ASSERT_TRUE(bHandshake) << logs();
        ASSERT_TRUE(pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline)) << logs();
        ASSERT_TRUE(pumpUntil([&] { return ask(m_Control, "MEAS:FUNC?;SYST:ERR?") == "SLM;0"; }, kHandshakeDeadline))
            << logs();

        EXPECT_EQ(ask(m_Control, "MEAS:SLM:LOG:FSTR NOISEMONITORING;SYST:ERR?"), "0") << logs();
        EXPECT_EQ(ask(m_Control, "MEAS:SLM:LOG:FFOR BINARY;SYST:ERR?"), "0") << logs();
        EXPECT_EQ(ask(m_Control, "MEAS:SLM:LOG:FFOR?"), "BINARY") << logs();
        ASSERT_TRUE(m_Display.set(WIRE_SLM_RECORDING_INTERVAL_UI, RECORDING_INTERVAL_1_S));
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        ASSERT_TRUE(
            pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
            << logs();
        ASSERT_TRUE(pumpUntil([&] { return streamLogFile().has_value(); }, kRunningDeadline)) << logs();
    }

    // The stop asks whether to keep the measurement; the user keeps it.
    void stopAndKeep()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
        auto nextAsk = Clock::now() + 1s;
        ASSERT_TRUE(pumpUntil(
            [&] {
                // A burst after the stop may overflow the display's socket: ask again.
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_SAVING;
            },
            20s))
            << logs();
        ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, 20s)) << logs();
    }

    // The level log on the card, open or closed.
    std::optional<std::filesystem::path> streamLogFile() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root / "/media/SdCard1"))
        {
            const std::string strName = entry.path().filename().string();
            if (entry.is_regular_file() && strName.size() > 14 &&
                strName.compare(strName.size() - 14, 14, "_StreamLog.sld") == 0)
                return entry.path();
        }
        return std::nullopt;
    }

    zeltest::CTempRoot m_Root;
    std::string m_strOffset;
    std::filesystem::path m_Fifo;
    std::unique_ptr<CProgramProcess> m_pTone;
    // Bound before the program starts, so that nothing it sends is lost.
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pMf;
    std::unique_ptr<zeltest::CKoltRun> m_pKolt;
    zeltest::CTcpClient m_Control;
};

// While a measurement records its level log, a live SPLLOG request on the
// binary port gets the Begin of Stream and then the blocks being written:
// the tone's level, one record a second.
TEST_F(CNoiseLogStreamProcessTest, ALiveLevelLogStreamCarriesTheMeasuredToneBlockByBlock)
{
    startRecording();
    if (IsSkipped() || HasFatalFailure())
        return;

    // The log being written lies in the noise-monitoring tree of the card,
    // under the name it bears while it is recorded; the helper waited for
    // it, as a live request before it is open finds nothing to stream.
    const std::filesystem::path logFile = *streamLogFile();
    EXPECT_NE(logFile.string().find("/NoiseMonitoring/"), std::string::npos) << logFile;
    EXPECT_EQ(logFile.filename().string().front(), '.') << logFile;

    zeltest::CStreamClient binary;
    ASSERT_TRUE(binary.connect(m_pKolt->streamPort(0))) << logs();
    ASSERT_EQ(binary.readLine().value_or("").rfind("Zel Streaming API Binary, ", 0), 0u) << logs();
    ASSERT_TRUE(binary.sendLine("SPLLOG:LIVE LAEQ"));
    std::vector<std::string> packages;
    for (int i = 0; i < 6; ++i)
    {
        const std::optional<std::vector<uint8_t>> p = package(binary);
        ASSERT_TRUE(p.has_value()) << "package " << i << "\n" << logs();
        ASSERT_GE(p->size(), 8u);
        // Magic, version, binary socket 0, channel 1 (SPLLOG).
        ASSERT_EQ(std::vector<uint8_t>(p->begin(), p->begin() + 5), (std::vector<uint8_t>{0x5A, 0x45, 8, 0, 1}))
            << zeltest::toHex(*p);
        // Begin of Stream first, then data only.
        ASSERT_EQ((*p)[5], i == 0 ? 2 : 3) << zeltest::toHex(*p) << "\n" << logs();
        packages.push_back(zeltest::toHex(*p));
    }

    const zeltest::SPythonResult decoded = zeltest::runPythonScript(kDecodeProgram, packages);
    ASSERT_EQ(decoded.iExitCode, 0) << decoded.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(decoded.strOutput);
    ASSERT_GE(lines.size(), 6u) << decoded.strOutput;
    std::istringstream begin(lines[0]);
    std::string strWord;
    long long i64Start = 0;
    unsigned u32Interval = 0;
    unsigned u32Values = 0;
    begin >> strWord >> i64Start >> u32Interval >> u32Values;
    EXPECT_EQ(strWord, "begin");
    EXPECT_EQ(u32Interval, 1000u);
    ASSERT_GE(u32Values, 1u);
    std::string strNames;
    begin >> strNames;
    EXPECT_EQ(strNames, "LAEQ") << lines[0];
    std::map<long long, std::string> live;  // time -> level, as Python printed it
    long long i64Previous = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        SCOPED_TRACE(lines[i]);
        std::istringstream record(lines[i]);
        long long i64Time = 0;
        std::string strLevel;
        record >> i64Time >> strLevel;
        ASSERT_FALSE(record.fail());
        if (i > 1)
        {
            // One record a second, without gaps.
            EXPECT_EQ(i64Time - i64Previous, 1000);
        }
        EXPECT_GE(i64Time, i64Start);
        i64Previous = i64Time;
        // LAeq over the second: the tone, A-weighting is 0 dB at 1 kHz.
        EXPECT_NEAR(std::stod(strLevel), kToneDb, 0.2);
        live[i64Time] = strLevel;
    }
    binary.close();

    // The same seconds again, from a stored time on the text port, then the
    // blocks already written (from the file or its cache) with the values
    // the live stream carried, and on into the blocks written since. A
    // block's time stamp is the end of its second: asked for half a second
    // before the first live record, the stream begins at the start of that
    // second and its first record is that one.
    const long long i64First = live.begin()->first;
    const long long i64From = i64First - 500;
    zeltest::CStreamClient text;
    ASSERT_TRUE(text.connect(m_pKolt->streamPort(2))) << logs();
    ASSERT_EQ(text.readLine().value_or("").rfind("Zel Streaming API Text, ", 0), 0u) << logs();
    ASSERT_TRUE(text.sendLine("SPLLOG " + std::to_string(i64From) + ",LAEQ"));
    const std::optional<std::string> textBegin = line(text);
    ASSERT_TRUE(textBegin.has_value()) << logs();
    EXPECT_EQ(textBegin->rfind("2;1;" + std::to_string(i64First - 1000) + ";1000;", 0), 0u) << *textBegin;
    long long i64Expected = i64First;
    for (std::size_t i = 0; i < live.size() + 2; ++i)
    {
        const std::optional<std::string> record = line(text);
        ASSERT_TRUE(record.has_value()) << "record " << i << "\n" << logs();
        SCOPED_TRACE(*record);
        ASSERT_EQ(record->rfind("3;1;", 0), 0u);
        const std::size_t semicolon = record->find(';', 4);
        ASSERT_NE(semicolon, std::string::npos);
        const long long i64Time = std::stoll(record->substr(4, semicolon - 4));
        const std::string strLevel = record->substr(semicolon + 1);
        EXPECT_EQ(i64Time, i64Expected);
        i64Expected = i64Time + 1000;
        if (const auto it = live.find(i64Time); it != live.end())
        {
            EXPECT_EQ(strLevel, it->second);
        }
        else
        {
            EXPECT_NEAR(std::stod(strLevel), kToneDb, 0.2);
        }
    }
    text.close();
    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endProgram(SIGTERM, 20s)) << logs();
}

// After the measurement, its closed file asked for from its start on the
// text port: "Begin of Stream" at the file's start, one data line per block
// of the file with the block's time and the LAeq that Python reads from the
// file itself, then the end.
TEST_F(CNoiseLogStreamProcessTest, AStoredLevelLogStreamsTheFilesBlocksAndEnds)
{
    startRecording();
    if (IsSkipped() || HasFatalFailure())
        return;
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 6s; }, 10s)) << logs();
    stopAndKeep();
    if (HasFatalFailure())
        return;
    // Closed, the file bears its name without the leading ".".
    ASSERT_TRUE(pumpUntil(
        [&] {
            const std::optional<std::filesystem::path> file = streamLogFile();
            return file && file->filename().string().front() != '.';
        },
        20s))
        << logs();
    const std::filesystem::path file = *streamLogFile();

    const zeltest::SPythonResult decoded =
        zeltest::runPythonScript(kFileProgram, {file.string(), std::to_string(LEVEL_LAEQ)});
    ASSERT_EQ(decoded.iExitCode, 0) << decoded.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(decoded.strOutput);
    ASSERT_GE(lines.size(), 1u);
    std::istringstream head(lines[0]);
    std::string strWord;
    long long i64Start = 0;
    unsigned u32Interval = 0;
    std::size_t nBlocks = 0;
    head >> strWord >> i64Start >> u32Interval >> nBlocks;
    ASSERT_EQ(strWord, "file") << decoded.strOutput;
    EXPECT_EQ(u32Interval, 1000u);
    // One block a second of the six seconds' running time (fewer when the
    // simulated card falls behind on a loaded machine).
    ASSERT_GE(nBlocks, 3u) << decoded.strOutput;
    ASSERT_EQ(lines.size(), nBlocks + 1);

    zeltest::CStreamClient text;
    ASSERT_TRUE(text.connect(m_pKolt->streamPort(2))) << logs();
    ASSERT_EQ(text.readLine().value_or("").rfind("Zel Streaming API Text, ", 0), 0u) << logs();
    ASSERT_TRUE(text.sendLine("SPLLOG " + std::to_string(i64Start) + ",LAEQ"));
    const std::optional<std::string> begin = line(text);
    ASSERT_TRUE(begin.has_value()) << logs();
    EXPECT_EQ(*begin, "2;1;" + std::to_string(i64Start) + ";1000;1;LAEQ");
    long long i64Previous = i64Start;
    for (std::size_t i = 1; i <= nBlocks; ++i)
    {
        std::istringstream block(lines[i]);
        long long i64Time = 0;
        std::string strLevel;
        block >> i64Time >> strLevel;
        SCOPED_TRACE(lines[i]);
        EXPECT_GT(i64Time, i64Previous);
        i64Previous = i64Time;
        EXPECT_EQ(line(text), "3;1;" + std::to_string(i64Time) + ";" + strLevel) << logs();
        // What the file holds is the tone: A-weighting is 0 dB at 1 kHz.
        EXPECT_NEAR(std::stod(strLevel), kToneDb, 0.2);
    }
    EXPECT_EQ(line(text), "4;1") << logs();

    text.close();
    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endProgram(SIGTERM, 20s)) << logs();
}
}  // namespace
}  // namespace noise_log_stream_process_test
