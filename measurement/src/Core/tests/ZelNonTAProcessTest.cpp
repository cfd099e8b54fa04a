// ZelNonTA started as a process under a private root and IPC prefix.

#include "LogCapture.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mqueue.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartDeadline = 20s;
constexpr auto kStopDeadline = 20s;
constexpr auto kKillDeadline = 5s;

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

        std::vector<std::string> env;
        for (char** p = environ; *p != nullptr; ++p)
            if (std::strncmp(*p, "ZEL_", 4) != 0)
                env.emplace_back(*p);
        env.push_back("ZEL_ROOT=" + root.path().string());
        env.push_back("ZEL_IPC_PREFIX=" + root.ipcPrefix());
        env.push_back("ZEL_LOG_STDERR=1");
        if (const char* pszOffset = std::getenv("ZEL_PORT_OFFSET"); pszOffset != nullptr)
            env.push_back(std::string("ZEL_PORT_OFFSET=") + pszOffset);
        std::vector<char*> envp;
        for (std::string& s : env)
            envp.push_back(s.data());
        envp.push_back(nullptr);

        int aiOut[2] = {-1, -1};
        int aiErr[2] = {-1, -1};
        if (pipe2(aiOut, O_CLOEXEC) != 0 || pipe2(aiErr, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, aiOut[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, aiErr[1], STDERR_FILENO);
        char szPath[] = ZEL_NONTA_PATH;
        char* apArgv[] = {szPath, nullptr};
        if (posix_spawn(&m_Pid, szPath, &actions, nullptr, apArgv, envp.data()) != 0)
            m_Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(aiOut[1]);
        close(aiErr[1]);
        m_Reader = std::thread([this, iOut = aiOut[0], iErr = aiErr[0]] { readUntilClosed(iOut, iErr); });
    }

    ~CZelNonTA()
    {
        if (m_Pid > 0 && !m_bExited)
        {
            ::kill(m_Pid, SIGTERM);
            if (!waitForExit(kKillDeadline))
            {
                ::kill(m_Pid, SIGKILL);
                int iStatus = 0;
                waitpid(m_Pid, &iStatus, 0);
            }
        }
        if (m_Reader.joinable())
            m_Reader.join();
        for (const SQueue& q : kaQueues)
            mq_unlink(("/" + m_strIpcPrefix + q.pszName).c_str());
    }
    CZelNonTA(const CZelNonTA&) = delete;
    CZelNonTA& operator=(const CZelNonTA&) = delete;

    pid_t pid() const { return m_Pid; }
    bool isSpawned() const { return m_Pid > 0; }
    void signal(int iSignal) const { ::kill(m_Pid, iSignal); }

    // Polls until the process has ended or the deadline passed; once it has
    // ended, everything it wrote has been read.
    bool waitForExit(Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (!m_bExited)
        {
            const pid_t r = waitpid(m_Pid, &m_iStatus, WNOHANG);
            if (r == m_Pid || (r < 0 && errno == ECHILD))
            {
                m_bExited = true;
                break;
            }
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        // The pipes reach their end with the process.
        if (m_Reader.joinable())
            m_Reader.join();
        return true;
    }
    int status() const { return m_iStatus; }

    bool waitForOutput(const std::string& strText, bool bStderr, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (Clock::now() < end)
        {
            if ((bStderr ? err() : out()).find(strText) != std::string::npos)
                return true;
            if (m_bExited || waitpid(m_Pid, &m_iStatus, WNOHANG) == m_Pid)
            {
                m_bExited = true;
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
        return (bStderr ? err() : out()).find(strText) != std::string::npos;
    }

    std::string out() const
    {
        std::lock_guard lock(m_Lock);
        return m_strOut;
    }
    std::string err() const
    {
        std::lock_guard lock(m_Lock);
        return m_strErr;
    }
    std::vector<std::string> errLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(err());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    void readUntilClosed(int iOut, int iErr)
    {
        pollfd aFds[2] = {{iOut, POLLIN, 0}, {iErr, POLLIN, 0}};
        int iOpen = 2;
        while (iOpen > 0)
        {
            if (poll(aFds, 2, 1000) < 0 && errno != EINTR)
                break;
            for (pollfd& fd : aFds)
            {
                if (fd.fd < 0 || fd.revents == 0)
                    continue;
                char acBuf[4096];
                const ssize_t n = read(fd.fd, acBuf, sizeof(acBuf));
                if (n <= 0)
                {
                    close(fd.fd);
                    fd.fd = -1;
                    --iOpen;
                    continue;
                }
                std::lock_guard lock(m_Lock);
                (fd.fd == iOut ? m_strOut : m_strErr).append(acBuf, static_cast<std::size_t>(n));
            }
        }
        for (const pollfd& fd : aFds)
            if (fd.fd >= 0)
                close(fd.fd);
    }

    std::string m_strIpcPrefix;
    pid_t m_Pid = -1;
    bool m_bExited = false;
    int m_iStatus = 0;
    std::thread m_Reader;
    mutable std::mutex m_Lock;
    std::string m_strOut;
    std::string m_strErr;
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
    // at the start of its loop; it stops before the core.
    EXPECT_EQ(program.out(), "!!!Hello World from ZelNonTA!!!\nthread ParamAndStatus is running\n"
                             "----------------- Thread SignalProcessing is running ---------------\n"
                             "DSP SYNC DATA COLLECTION\n"
                             "thread SignalProcessing is terminating\n"
                             "thread ParamAndStatus is terminating\n");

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
