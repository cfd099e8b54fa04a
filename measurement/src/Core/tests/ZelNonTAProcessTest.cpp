// ZelNonTA started as a process under a private root and IPC prefix.

#include "LogCapture.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mqueue.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartDeadline = 20s;
constexpr auto kStopDeadline = 20s;

struct SQueue
{
    const char* pszName;
    long lDepth;
};
// The program's queues and their depths.
const SQueue kaQueues[] = {
    {"qorQueueMfCore", 256},     {"qorQueueSignalProc", 128},    {"qorQueueVoiceNoteRec", 24},
    {"qorQueueRecording", 1536}, {"qorQueueSensorData", 24},     {"qorQueuePeriodicEvent", 10},
    {"qorQueuePostProc", 75},    {"qorQueueSohAdcData", 24},     {"qorQueueNoiseLocToDsp", 256},
    {"qorQueueM8OneWire", 24},   {"qorQueueAccessoryExpl", 256}, {"qorQueueDspWorker", 16},
};

// One run of the program; whatever happens, the destructor ends it
// (SIGTERM, then SIGKILL after a deadline), reaps it, and removes the queues
// that a program ended by a signal leaves behind.
class CZelNonTA
{
public:
    explicit CZelNonTA(const zeltest::CTempRoot& root) : m_strIpcPrefix(root.ipcPrefix())
    {
        // No core files from the runs that are meant to abort.
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);

        std::vector<std::string> env = {"ZEL_ROOT=" + root.path().string(), "ZEL_IPC_PREFIX=" + root.ipcPrefix(),
                                        "ZEL_LOG_STDERR=1"};
        if (const char* pszOffset = std::getenv("ZEL_PORT_OFFSET"); pszOffset != nullptr)
            env.push_back(std::string("ZEL_PORT_OFFSET=") + pszOffset);
        m_Process.emplace(ZEL_NONTA_PATH, env);
    }

    ~CZelNonTA()
    {
        m_Process.reset();
        zeltest::removeProgramQueues(m_strIpcPrefix.c_str());
    }
    CZelNonTA(const CZelNonTA&) = delete;
    CZelNonTA& operator=(const CZelNonTA&) = delete;

    pid_t pid() const { return m_Process->pid(); }
    bool isSpawned() const { return m_Process->isSpawned(); }
    void signal(int iSignal) const { m_Process->signal(iSignal); }
    bool waitForExit(Clock::duration deadline) { return m_Process->waitForExit(deadline); }
    int status() const { return m_Process->status(); }

    bool waitForOutput(const std::string& strText, bool bStderr, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (Clock::now() < end)
        {
            if ((bStderr ? err() : out()).find(strText) != std::string::npos)
                return true;
            if (m_Process->hasExited())
                break;
            std::this_thread::sleep_for(10ms);
        }
        return (bStderr ? err() : out()).find(strText) != std::string::npos;
    }

    std::string out() const { return m_Process->out(); }
    std::string err() const { return m_Process->err(); }
    std::vector<std::string> errLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(err());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::string m_strIpcPrefix;
    std::optional<zeltest::CProgramProcess> m_Process;
};

long systemMaxQueueDepth()
{
    long lMax = 10;
    std::ifstream("/proc/sys/fs/mqueue/msg_max") >> lMax;
    return lMax;
}

// Whether the process's main thread blocks SIGTERM yet.
bool blocksSigterm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigBlk:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0;
    return false;
}

std::size_t countOf(const std::string& strText, const std::string& strPart)
{
    std::size_t n = 0;
    for (std::size_t pos = strText.find(strPart); pos != std::string::npos; pos = strText.find(strPart, pos + 1))
        ++n;
    return n;
}

const std::vector<std::string> kStopOrder = {
    "sensor interface",          "headphone-jack events",    "remote-stream controller", "noise-locator controller",
    "live-data controller",      "state-of-health ADC",      "remote-core controller",   "weather-sensor controller",
    "system-service controller", "software-test controller", "ASCII-remote controller",  "signal processing",
    "post-processing",           "voice-note recorder",      "core",                     "recording",
    "message tracing",           "UI controller",            "periodic event",
};

class CZelNonTAProcessTest : public ::testing::Test
{
protected:
    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
};
}  // namespace

TEST_F(CZelNonTAProcessTest, StartsWithItsQueuesAndStopsInOrderOnSigterm)
{
    CZelNonTA program(m_Root);
    ASSERT_TRUE(program.isSpawned());
    ASSERT_TRUE(program.waitForOutput("Starting software-test controller", true, kStartDeadline)) << program.err();
    ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.out();

    const long lMax = systemMaxQueueDepth();
    for (const SQueue& q : kaQueues)
    {
        SCOPED_TRACE(q.pszName);
        const std::string strName = "/" + m_Root.ipcPrefix() + q.pszName;
        const mqd_t mqd = mq_open(strName.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << std::strerror(errno);
        mq_attr attr{};
        ASSERT_EQ(mq_getattr(mqd, &attr), 0);
        mq_close(mqd);
        EXPECT_EQ(attr.mq_maxmsg, std::min(q.lDepth, lMax));
        EXPECT_EQ(attr.mq_msgsize, 24);
        // A machine that allows less gets the queue anyway, and says so.
        const std::string strWarning = strName + ": depth " + std::to_string(q.lDepth) + " is above the system's limit";
        EXPECT_EQ(countOf(program.err(), strWarning), q.lDepth > lMax ? 1u : 0u);
    }

    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(kStopDeadline));
    ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
    EXPECT_EQ(WEXITSTATUS(program.status()), 0);

    const std::string strErr = program.err();
    EXPECT_EQ(countOf(strErr, "All tracked initializations successful") +
                  countOf(strErr, "CNoExceptObj: Something went wrong"),
              1u);
    EXPECT_EQ(countOf(strErr, "All tracked initializations successful"), 1u) << strErr;
    EXPECT_LE(countOf(strErr, "mlockall"), 1u);
    std::vector<std::string> steps;
    for (const std::string& line : program.errLines())
    {
        const std::size_t pos = line.find("Terminating ");
        if (pos != std::string::npos)
            steps.push_back(line.substr(pos + 12));
    }
    EXPECT_EQ(steps, kStopOrder);
    // The signal processing, stopped while it waits for the sound card, ends
    // at the start of its loop; it stops before the core. The two threads
    // start side by side, so their first lines may come in either order.
    const std::string strGreeting = "!!!Hello World from ZelNonTA!!!";
    const std::string strCoreRuns = "thread ParamAndStatus is running";
    const std::string strDspRuns = "----------------- Thread SignalProcessing is running ---------------";
    const std::string strDspSync = "DSP SYNC DATA COLLECTION";
    const std::string strDspEnds = "thread SignalProcessing is terminating";
    const std::string strCoreEnds = "thread ParamAndStatus is terminating";
    std::vector<std::string> out;
    std::istringstream lines(program.out());
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    std::vector<std::string> sorted = out;
    std::vector<std::string> expected = {strGreeting, strCoreRuns, strDspRuns, strDspSync, strDspEnds, strCoreEnds};
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(sorted, expected) << program.out();
    const auto at = [&](const std::string& strLine) { return std::find(out.begin(), out.end(), strLine) - out.begin(); };
    EXPECT_EQ(at(strGreeting), 0) << program.out();
    EXPECT_LT(at(strDspRuns), at(strDspSync)) << program.out();
    EXPECT_LT(at(strDspSync), at(strDspEnds)) << program.out();
    EXPECT_LT(at(strCoreRuns), at(strDspEnds)) << program.out();
    EXPECT_LT(at(strDspEnds), at(strCoreEnds)) << program.out();

    // The queues went with it.
    for (const SQueue& q : kaQueues)
    {
        const std::string strName = "/" + m_Root.ipcPrefix() + q.pszName;
        EXPECT_EQ(mq_open(strName.c_str(), O_RDONLY), static_cast<mqd_t>(-1)) << strName;
    }
}

TEST_F(CZelNonTAProcessTest, ASigtermRightAfterTheStartStillStopsCleanly)
{
    for (int iRun = 0; iRun < 3; ++iRun)
    {
        SCOPED_TRACE(iRun);
        CZelNonTA program(m_Root);
        ASSERT_TRUE(program.isSpawned());
        // As soon as the stop signal is the signal-wait task's to take.
        const auto end = Clock::now() + kStartDeadline;
        while (!blocksSigterm(program.pid()) && Clock::now() < end)
            std::this_thread::sleep_for(1ms);
        program.signal(SIGTERM);
        ASSERT_TRUE(program.waitForExit(kStopDeadline)) << program.err();
        ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
        EXPECT_EQ(WEXITSTATUS(program.status()), 0);
        EXPECT_EQ(countOf(program.err(), "Terminating periodic event"), 1u);
    }
}

TEST_F(CZelNonTAProcessTest, AbortAndSegmentationSignalsLogABacktraceAndAbort)
{
    for (const int iSignal : {SIGABRT, SIGSEGV})
    {
        SCOPED_TRACE(strsignal(iSignal));
        CZelNonTA program(m_Root);
        ASSERT_TRUE(program.isSpawned());
        ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline));
        program.signal(iSignal);
        ASSERT_TRUE(program.waitForExit(kStopDeadline));
        ASSERT_TRUE(WIFSIGNALED(program.status()));
        EXPECT_EQ(WTERMSIG(program.status()), SIGABRT);
        const std::string strErr = program.err();
        EXPECT_EQ(countOf(strErr, "Caught signal " + std::to_string(iSignal)), 1u) << strErr;
        const std::size_t begin = strErr.find("<<<<< Backtrace >>>>>");
        const std::size_t frame = strErr.find("[00] ==> ");
        const std::size_t ends = strErr.find("<<<<< Backtrace ends >>>>>");
        ASSERT_NE(begin, std::string::npos);
        EXPECT_TRUE(begin < frame && frame < ends && ends != std::string::npos) << strErr;
    }
}
