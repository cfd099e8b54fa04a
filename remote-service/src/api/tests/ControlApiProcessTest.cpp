// Kolt as a process under a temporary root: the control API on its TCP port
// with a plain client, and, where the mirror needs one, a fake ZelNonTA on
// the real control socket paths that answers the mirror's queries.

#include "ControlApiTestSupport.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "ProgramProfile.h"
#include "tests/KoltTestSupport.h"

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

extern char** environ;

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kCtlToMf = "/sockets_unpriv/FromKoltCtlToMFCore";
constexpr const char* kCtlToKolt = "/sockets_unpriv/FromMFCoreToKoltCtl";

// Wire ids of the parameters that the mirror asks for.
constexpr uint32_t WIRE_PERCENTILE_1 = 17;
constexpr uint32_t WIRE_GLIDLEQ_1 = 24;
constexpr uint32_t WIRE_SPECTRUM_HOLD_TIME = 242;
constexpr uint32_t WIRE_FW_VERSION = 255;
constexpr uint32_t WIRE_SERIAL_NO_STRING = 266;
constexpr uint32_t WIRE_PROGRAM_LOST = 56;

// One run of Kolt on a control API port of its own. However a test ends,
// the process ends with it: SIGTERM, then SIGKILL after the deadline.
class CKoltRun
{
public:
    static constexpr std::chrono::milliseconds END_DEADLINE{5000};

    explicit CKoltRun(const std::filesystem::path& logFile) : m_LogFile(logFile)
    {
        const int iOffset = freePortOffset(CRemoteSocketServerPort);
        m_u16Port = static_cast<uint16_t>(CRemoteSocketServerPort + iOffset);
        std::vector<std::string> astrEnv;
        for (char** pp = environ; *pp != nullptr; ++pp) {
            if (std::strncmp(*pp, "ZEL_PORT_OFFSET=", 16) != 0) {
                astrEnv.emplace_back(*pp);
            }
        }
        astrEnv.emplace_back("ZEL_LOG_STDERR=1");
        astrEnv.emplace_back("ZEL_PORT_OFFSET=" + std::to_string(iOffset));
        std::vector<char*> apszEnv;
        for (std::string& str : astrEnv) {
            apszEnv.push_back(str.data());
        }
        apszEnv.push_back(nullptr);
        char szProgram[] = ZEL_KOLT_PATH;
        char* apszArgs[] = {szProgram, nullptr};
        const int fdLog = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
        if (fdLog < 0) {
            return;
        }
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(fdLog, STDOUT_FILENO);
            ::dup2(fdLog, STDERR_FILENO);
            ::execve(szProgram, apszArgs, apszEnv.data());
            ::_exit(127);
        }
        ::close(fdLog);
    }
    ~CKoltRun()
    {
        end();
        // Queues of a run that was killed stay in the system.
        for (uint32_t i = 0; i < g_RemoteServiceProfile.u32ThreadCount; ++i) {
            if (g_RemoteServiceProfile.pThreadInfo[i].pszQueueName != nullptr) {
                ::mq_unlink(RuntimeEnv::ipcName(g_RemoteServiceProfile.pThreadInfo[i].pszQueueName).c_str());
            }
        }
    }
    CKoltRun(const CKoltRun&) = delete;
    CKoltRun& operator=(const CKoltRun&) = delete;

    bool started() const { return m_Pid > 0; }
    uint16_t port() const { return m_u16Port; }

    std::string log() const
    {
        std::ifstream in(m_LogFile);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // SIGTERM; true when the process has ended with status 0 within the deadline.
    bool end()
    {
        if (m_Pid <= 0 || m_bReaped) {
            return m_bReaped && WIFEXITED(m_iStatus) && WEXITSTATUS(m_iStatus) == 0;
        }
        ::kill(m_Pid, SIGTERM);
        const bool bEnded = waitUntil(
            [&] {
                m_bReaped = ::waitpid(m_Pid, &m_iStatus, WNOHANG) == m_Pid;
                return m_bReaped;
            },
            END_DEADLINE);
        if (!bEnded) {
            ADD_FAILURE() << "Kolt did not end within " << END_DEADLINE.count() << " ms of SIGTERM: killed";
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, &m_iStatus, 0);
            m_bReaped = true;
            return false;
        }
        return WIFEXITED(m_iStatus) && WEXITSTATUS(m_iStatus) == 0;
    }

private:
    static constexpr uint16_t CRemoteSocketServerPort = 51300;

    std::filesystem::path m_LogFile;
    uint16_t m_u16Port = 0;
    pid_t m_Pid = -1;
    bool m_bReaped = false;
    int m_iStatus = 0;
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
    std::filesystem::path logFile() const { return m_Root.path() / "kolt.log"; }

    CTempRoot m_Root;
};
}  // namespace

TEST_F(CControlApiProcess, BeforeAnyMeasurementProgram)
{
    CKoltRun kolt(logFile());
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

TEST_F(CControlApiProcess, WithTheMirrorFilledByTheMeasurementProgram)
{
    CFakeMeasurementProgram mf;
    ASSERT_TRUE(mf.isBound());
    CKoltRun kolt(logFile());
    ASSERT_TRUE(kolt.started());

    // The first synchronisation asks for the 16 items.
    ASSERT_TRUE(waitUntil([&] { return mf.answered() >= 16; })) << kolt.log();
    CTcpClient client;
    ASSERT_TRUE(client.connect(kolt.port())) << kolt.log();
    ASSERT_TRUE(client.readLine().has_value());
    ASSERT_TRUE(waitUntil([&] {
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
    ASSERT_TRUE(waitUntil([&] { return client.query("SYST:ERR?") == "970"; }));
    EXPECT_EQ(client.query("XYZ"), "");
    EXPECT_EQ(client.query("MEAS:FUNC?"), "SLM");
    EXPECT_EQ(client.query("SYST:ERR?"), "970, 70, 970, 970");

    // ZelNonTA's start makes the mirror synchronise again.
    const std::size_t nBefore = mf.asked(WIRE_SERIAL_NO_STRING);
    ASSERT_TRUE(mf.tell(WIRE_CORE_IS_STARTED, le32(0)));
    EXPECT_TRUE(waitUntil([&] { return mf.asked(WIRE_SERIAL_NO_STRING) == nBefore + 1; }));
    // The new synchronisation brings the program back.
    ASSERT_TRUE(waitUntil([&] { return client.query("SYST:ERR?") == "0"; }));

    client.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}
