// The recording thread inside ZelNonTA started as a process: its queue, its
// question for the device name, its sleep and its place in the stop order.
// What passes between the threads is read from the program's own message
// trace, switched on by an autorun configuration in the test's root.

#include "BuildPaths.h"
#include "CParams.h"
#include "ProgramProcess.h"
#include "TempRoot.h"
#include "ThreadIdsMeasurement.h"
#include "tests/TestProcessRoot.h"
#include "threads/StdMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mqueue.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace recording_thread_process_test
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Qor_Engine::CParams;
using Qor_Engine::CStdMsg;

constexpr auto kStartDeadline = 20s;
constexpr auto kStopDeadline = 20s;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> linesOf(const std::string& str)
{
    std::vector<std::string> lines;
    std::istringstream in(str);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class CRecordingThreadProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every message the recording thread sends, and every one sent to it
        // or to its accessory explorer, into the trace log from the start.
        const std::filesystem::path cfg = m_Root / "/var/log/msgtracecfg.yaml";
        std::filesystem::create_directories(cfg.parent_path());
        std::ofstream(cfg) << "FILTERCFG:\n  AutoRun: enabled\n"
                              "  filter0:\n    filter: enabled\n    source: REC\n"
                              "  filter1:\n    filter: enabled\n    target: REC\n"
                              "  filter2:\n    filter: enabled\n    target: ACCESSEXPL\n";
        std::vector<std::string> env = {"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                        "ZEL_LOG_STDERR=1"};
        if (const char* pszOffset = std::getenv("ZEL_PORT_OFFSET"); pszOffset != nullptr)
            env.push_back(std::string("ZEL_PORT_OFFSET=") + pszOffset);
        m_Program.emplace(ZEL_NONTA_PATH, env);
    }
    void TearDown() override
    {
        m_Program.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    std::string trace() const { return readFile(m_Root / "/var/log/zel/msgtrace.log"); }

    template <class Pred>
    bool waitFor(Pred done, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (!done() && Clock::now() < end && !m_Program->hasExited())
            std::this_thread::sleep_for(10ms);
        return done();
    }

    // A message into the recording thread's queue, as another thread of the
    // program would post it.
    void post(CParams::Enum eId, uint32_t u32Value)
    {
        const std::string strName = "/" + m_Root.ipcPrefix() + "qorQueueRecording";
        const mqd_t mqd = mq_open(strName.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << strName << ": " << std::strerror(errno);
        CStdMsg msg(eId, Qor_Engine::MFCORE, u32Value);
        char acWords[CStdMsg::SIZE];
        msg.storeWords(acWords);
        EXPECT_EQ(mq_send(mqd, acWords, sizeof(acWords), 0), 0) << std::strerror(errno);
        mq_close(mqd);
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::optional<zeltest::CProgramProcess> m_Program;
};

// A trace line of one message: sender, receiver and parameter name.
bool isTraceOf(const std::string& strLine, const char* pszFrom, const char* pszTo, const char* pszParam)
{
    const auto field = [&](const char* pszKey, const char* pszValue) {
        char szField[32];
        std::snprintf(szField, sizeof(szField), "%s %-10s ", pszKey, pszValue);
        return strLine.find(szField) != std::string::npos;
    };
    return field("from:", pszFrom) && field("to:", pszTo) &&
           strLine.find(std::string("\"") + pszParam + "\"") != std::string::npos;
}
}  // namespace

TEST_F(CRecordingThreadProcessTest, AsksForTheDeviceNameSleepsRefusesUnknownIdsAndStopsAfterItsExplorer)
{
    ASSERT_TRUE(m_Program->isSpawned());
    ASSERT_TRUE(waitFor([&] { return m_Program->err().find("Starting software-test controller") != std::string::npos; },
                        kStartDeadline))
        << m_Program->err();

    // At its start the thread asks the core for the device name (73), which
    // the core answers to it.
    const auto asked = [&] {
        for (const std::string& line : linesOf(trace()))
            if (isTraceOf(line, "REC", "MFCORE", "PARAM_REQUEST") &&
                line.find("PYLD=#0000000000000049") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor(asked, kStartDeadline)) << trace() << m_Program->err();

    // Asleep for 2.5 s, the thread takes the next message only afterwards:
    // an id without a row, which the dispatcher refuses.
    const std::string strRefused = "(REC): Attempt to dispatch a message where no handler was registered";
    ASSERT_EQ(m_Program->err().find(strRefused), std::string::npos);
    const auto sent = Clock::now();
    post(CParams::TRIGGER_RECORDING_THREAD_SLEEP, 2500);
    post(CParams::RUN_STATUS, 1);
    ASSERT_TRUE(waitFor([&] { return m_Program->err().find(strRefused) != std::string::npos; }, 10s))
        << m_Program->err();
    EXPECT_GE(Clock::now() - sent, 2500ms);

    m_Program->signal(SIGTERM);
    ASSERT_TRUE(m_Program->waitForExit(kStopDeadline)) << m_Program->err();
    ASSERT_TRUE(WIFEXITED(m_Program->status())) << m_Program->err();
    EXPECT_EQ(WEXITSTATUS(m_Program->status()), 0);

    // The stop: first the accessory explorer, then the recording thread. A
    // stop is the main thread's message without a name; other messages
    // without an instance (a stream's data from the core) are no stop.
    std::vector<std::string> stops;
    for (const std::string& line : linesOf(trace()))
        if (line.find("to: ACCESSEXPL") != std::string::npos || line.find("to: REC ") != std::string::npos)
            if (line.find("from: MAIN ") != std::string::npos && line.find("\"???\"") != std::string::npos)
                stops.push_back(line.find("to: ACCESSEXPL") != std::string::npos ? "ACCESSEXPL" : "REC");
    EXPECT_EQ(stops, (std::vector<std::string>{"ACCESSEXPL", "REC"})) << trace();

    // The thread's queue went with the program.
    const std::string strQueue = "/" + m_Root.ipcPrefix() + "qorQueueRecording";
    EXPECT_EQ(mq_open(strQueue.c_str(), O_RDONLY), static_cast<mqd_t>(-1));
}
}  // namespace recording_thread_process_test
