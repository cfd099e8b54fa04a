// Kolt as a process under a temporary root: the control API on its TCP port
// with a plain client, and, where the mirror needs one, a fake ZelNonTA on
// the real control socket paths that answers the mirror's queries.

#include "BuildPaths.h"
#include "ControlApiTestSupport.h"
#include "ProgramProcess.h"
#include "RuntimeEnv.h"
#include "PortBlock.h"
#include "TempRoot.h"
#include "ProgramProfile.h"
#include "PythonOracle.h"
#include "tests/KoltTestSupport.h"
#include "tests/NonReadingClient.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mqueue.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace control_api_process_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kCtlToMf = SocketPath::FromKoltCtlToMFCore;
constexpr const char* kCtlToKolt = SocketPath::FromMFCoreToKoltCtl;

// Wire ids of the parameters that the mirror asks for.
constexpr uint32_t WIRE_PERCENTILE_1 = 17;
constexpr uint32_t WIRE_GLIDLEQ_1 = 24;
constexpr uint32_t WIRE_SPECTRUM_HOLD_TIME = 242;
constexpr uint32_t WIRE_FW_VERSION = 255;
constexpr uint32_t WIRE_SERIAL_NO_STRING = 266;
constexpr uint32_t WIRE_PROGRAM_LOST = 56;

// One run of Kolt on a control API port of its own, through the shared
// launcher. However a test ends, the process ends with it: SIGTERM, then
// SIGKILL after the deadline.
class CKoltRun
{
public:
    // m_Ports is the first member: constructed before the others use it.
    CKoltRun()
        : m_u16Port(static_cast<uint16_t>(CRemoteSocketServerPort + m_Ports.offset())),
          m_Process(SProgramStart{
              ZEL_KOLT_PATH,
              {"ZEL_LOG_STDERR=1", "ZEL_PORT_OFFSET=" + std::to_string(m_Ports.offset())},
              {"ZEL_PORT_OFFSET="},
              true,
          })
    {
    }
    ~CKoltRun()
    {
        end();
        // Queues of a run that was killed stay in the system.
        for (uint32_t i = 0; i < programProfile().u32ThreadCount; ++i) {
            if (programProfile().pThreadInfo[i].pszQueueName != nullptr) {
                ::mq_unlink(RuntimeEnv::ipcName(programProfile().pThreadInfo[i].pszQueueName).c_str());
            }
        }
    }
    CKoltRun(const CKoltRun&) = delete;
    CKoltRun& operator=(const CKoltRun&) = delete;

    bool started() const { return m_Process.isSpawned(); }
    uint16_t port() const { return m_u16Port; }
    // Standard output and error, in the order written.
    std::string log() const { return m_Process.out(); }

    // SIGTERM; true when the process has ended with status 0 within the deadline.
    bool end()
    {
        if (!m_Process.isSpawned()) {
            return false;
        }
        if (!m_Process.end()) {
            ADD_FAILURE() << "Kolt did not end within " << CProgramProcess::END_DEADLINE.count()
                          << " s of SIGTERM: killed";
            return false;
        }
        return WIFEXITED(m_Process.status()) && WEXITSTATUS(m_Process.status()) == 0;
    }

private:
    static constexpr uint16_t CRemoteSocketServerPort = 51300;

    CPortBlock m_Ports;
    uint16_t m_u16Port;
    CProgramProcess m_Process;
};

// ZelNonTA's control side: answers every PARAM_REQUEST with the value it
// holds, on its own thread, until it is destroyed.
class CFakeMeasurementProgram
{
public:
    CFakeMeasurementProgram()
        : m_Peer(RuntimeEnv::path(kCtlToMf)), m_strToKolt(RuntimeEnv::path(kCtlToKolt)), m_Thread([this] { run(); })
    {
    }
    ~CFakeMeasurementProgram()
    {
        m_bStop = true;
        m_Thread.join();
    }
    CFakeMeasurementProgram(const CFakeMeasurementProgram&) = delete;
    CFakeMeasurementProgram& operator=(const CFakeMeasurementProgram&) = delete;

    bool isBound() const { return m_Peer.isBound(); }
    // Queries answered so far.
    std::size_t answered() const { return m_nAnswered.load(); }
    std::size_t asked(uint32_t u32WireId)
    {
        std::lock_guard lock(m_Lock);
        return m_Asked[u32WireId];
    }
    // A message of ZelNonTA's own on the control socket.
    bool tell(uint32_t u32WireId, const Bytes& payload) { return m_Peer.sendTo(m_strToKolt, datagram(u32WireId, payload)); }

private:
    static Bytes text(const std::string& str)
    {
        Bytes b(116, 0);
        std::memcpy(b.data(), str.data(), str.size());
        return b;
    }
    static Bytes f32(float f)
    {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof(u));
        return le32(u);
    }
    static Bytes answerFor(uint32_t u32WireId)
    {
        if (u32WireId >= WIRE_GLIDLEQ_1 && u32WireId < WIRE_GLIDLEQ_1 + 4) {
            return le32(u32WireId - WIRE_GLIDLEQ_1);  // 1SEC, 5SEC, 10SEC, 15SEC
        }
        if (u32WireId >= WIRE_PERCENTILE_1 && u32WireId < WIRE_PERCENTILE_1 + 7) {
            return f32(10.0f + static_cast<float>(u32WireId - WIRE_PERCENTILE_1));
        }
        switch (u32WireId) {
        case WIRE_FW_VERSION:
            return text("9.8.7.6");
        case WIRE_SERIAL_NO_STRING:
            return text("B7R-24680-13");
        case WIRE_MEAS_FUNCTION:
            return le32(0);  // SLM
        case WIRE_PROGRAM_LOST:
        case WIRE_SPECTRUM_HOLD_TIME:
        default:
            return le32(0);
        }
    }

    void run()
    {
        while (!m_bStop) {
            const std::optional<Bytes> data = m_Peer.receive(50ms);
            if (!data.has_value() || data->size() != 16 || readLe32(*data, 8) != WIRE_PARAM_REQUEST) {
                continue;
            }
            const uint32_t u32Asked = readLe32(*data, 12);
            {
                std::lock_guard lock(m_Lock);
                ++m_Asked[u32Asked];
            }
            m_Peer.sendTo(m_strToKolt, datagram(u32Asked, answerFor(u32Asked)));
            ++m_nAnswered;
        }
    }

    CRawPeer m_Peer;
    std::string m_strToKolt;
    std::atomic<bool> m_bStop{false};
    std::atomic<std::size_t> m_nAnswered{0};
    std::mutex m_Lock;
    std::map<uint32_t, std::size_t> m_Asked;
    std::thread m_Thread;
};

class CControlApiProcess : public ::testing::Test
{
protected:

    CTempRoot m_Root;
};
}  // namespace

TEST_F(CControlApiProcess, BeforeAnyMeasurementProgram)
{
    CKoltRun kolt;
    ASSERT_TRUE(kolt.started());
    CTcpClient client;
    ASSERT_TRUE(client.connect(kolt.port())) << kolt.log();
    EXPECT_EQ(client.readLine(), "Zel Control API, B7R-xxxxx-xx, 0.0.0.0");
    EXPECT_EQ(client.query("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
    EXPECT_EQ(client.query("MEAS:FUNC?"), ";");
    EXPECT_EQ(client.query("SYST:ERR?"), "401");
    EXPECT_EQ(client.query("SYST:ERR?"), "0");
    client.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}

// A client that sends its queries and never reads the replies: the server's
// sends to it fill its socket and wait, and with them the server, which
// serves one client at a time. It is dropped once its socket has taken
// nothing for the stall time; the replies still due to it are one line of
// the log, and the next client is greeted and answered.
TEST_F(CControlApiProcess, AClientThatReadsNoReplyIsDroppedAndTheNextIsServed)
{
    CKoltRun kolt;
    ASSERT_TRUE(kolt.started());
    CNonReadingClient silent;
    ASSERT_TRUE(silent.connect(kolt.port())) << kolt.log();
    // Queries until the server has stopped taking them and dropped the
    // client, or for a bounded time.
    const std::size_t uSent = silent.flood("*IDN?\n", 6s);
    EXPECT_GT(uSent, 1000u);

    CTcpClient next;
    ASSERT_TRUE(next.connect(kolt.port())) << kolt.log();
    EXPECT_EQ(next.readLine(5s), "Zel Control API, B7R-xxxxx-xx, 0.0.0.0") << kolt.log();
    EXPECT_EQ(next.query("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
    const std::string strLog = kolt.log();
    const auto count = [&](const std::string& strText) {
        std::size_t n = 0;
        for (std::size_t pos = strLog.find(strText); pos != std::string::npos; pos = strLog.find(strText, pos + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("took nothing of a send for 2000 ms: dropped (1 so far)"), 1u) << strLog;
    EXPECT_EQ(count("Send to ascii remote client"), 0u) << strLog;
    EXPECT_LE(count("replies not sent to the client that went"), 1u) << strLog;
    next.close();
    silent.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}

TEST_F(CControlApiProcess, WithTheMirrorFilledByTheMeasurementProgram)
{
    CFakeMeasurementProgram mf;
    ASSERT_TRUE(mf.isBound());
    CKoltRun kolt;
    ASSERT_TRUE(kolt.started());

    // The first synchronisation asks for the 16 items.
    ASSERT_TRUE(pollUntil([&] { return mf.answered() >= 16; })) << kolt.log();
    CTcpClient client;
    ASSERT_TRUE(client.connect(kolt.port())) << kolt.log();
    ASSERT_TRUE(client.readLine().has_value());
    ASSERT_TRUE(pollUntil([&] {
        return client.query("SYSTEST:MIRROR:MASKS?") == "complete = 80337F0F, actual = 80337F0F";
    }));
    EXPECT_EQ(client.query("*IDN?"), "QorAudio,Zel,B7R-24680-13,9.8.7.6");
    EXPECT_EQ(client.query("MEAS:FUNC?;XYZ;MEAS:FUNC?"), "SLM;SLM");
    EXPECT_EQ(client.query("SYST:ERR?"), "70");
    EXPECT_EQ(client.query("MEAS:FUNC STI"), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "40");

    // A new client is greeted with what the mirror holds now.
    client.close();
    ASSERT_TRUE(client.connect(kolt.port()));
    EXPECT_EQ(client.readLine(), "Zel Control API, B7R-24680-13, 9.8.7.6");

    // ZelNonTA reports its program as lost: every line queues 970 first.
    ASSERT_TRUE(mf.tell(WIRE_PROGRAM_LOST, le32(1)));
    ASSERT_TRUE(pollUntil([&] { return client.query("SYST:ERR?") == "970"; }));
    EXPECT_EQ(client.query("XYZ"), "");
    EXPECT_EQ(client.query("MEAS:FUNC?"), "SLM");
    EXPECT_EQ(client.query("SYST:ERR?"), "970, 70, 970, 970");

    // ZelNonTA's start makes the mirror synchronise again.
    const std::size_t nBefore = mf.asked(WIRE_SERIAL_NO_STRING);
    ASSERT_TRUE(mf.tell(WIRE_CORE_IS_STARTED, le32(0)));
    EXPECT_TRUE(pollUntil([&] { return mf.asked(WIRE_SERIAL_NO_STRING) == nBefore + 1; }));
    // The new synchronisation brings the program back.
    ASSERT_TRUE(pollUntil([&] { return client.query("SYST:ERR?") == "0"; }));

    client.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}

TEST_F(CControlApiProcess, AFileIsStoredOnTheCardAndReadBack)
{
    const std::filesystem::path card = m_Root / "/media/SdCard1";
    std::filesystem::create_directories(card);
    CKoltRun kolt;
    ASSERT_TRUE(kolt.started());
    CTcpClient client;
    ASSERT_TRUE(client.connect(kolt.port())) << kolt.log();
    ASSERT_TRUE(client.readLine().has_value());

    EXPECT_EQ(client.query("SYST:FILE:WRIT \"SdCard1\\dir\\test.txt\",SGVsbG8="), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "0");
    const std::optional<std::string> read = client.query("SYST:FILE:READ? \"SdCard1/dir/test.txt\"");
    // Python's own Base64 of the file on the card.
    const SPythonResult python = runPythonScript(
        "import base64, sys\nprint(base64.b64encode(open(sys.argv[1], 'rb').read()).decode(), end='')",
        {(card / "dir" / "test.txt").string()});
    ASSERT_EQ(python.iExitCode, 0) << python.strOutput;
    EXPECT_EQ(python.strOutput, "SGVsbG8=");
    EXPECT_EQ(read, python.strOutput);

    EXPECT_EQ(client.query("SYST:FILE:WRIT \"SdCard1/../escape.txt\",SGVsbG8="), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "580");
    EXPECT_FALSE(std::filesystem::exists(m_Root / "/media/escape.txt"));
    client.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}
}  // namespace control_api_process_test
