// ZelNonTA started as a process under a private root and IPC prefix.

#include "BuildPaths.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "QueueBudget.h"
#include "process/ProgramInstance.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mqueue.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zel_non_ta_process_test
{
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
struct SRunOptions
{
    // Set after the root's variables, so that they win ("NAME=value").
    std::vector<std::string> astrEnv;
    std::optional<rlim_t> queueMemoryLimit;
    bool bUnprivileged = false;
    std::optional<std::size_t> errReaderGoesAfter;
};

class CZelNonTA
{
public:
    explicit CZelNonTA(const zeltest::CTempRoot& root, const SRunOptions& options = {})
        : m_strIpcPrefix(root.ipcPrefix())
    {
        // No core files from the runs that are meant to abort.
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);

        std::vector<std::string> env;
        const auto set = [&](const std::string& strVar) {
            const std::string strName = strVar.substr(0, strVar.find('=') + 1);
            std::erase_if(env, [&](const std::string& s) { return s.rfind(strName, 0) == 0; });
            env.push_back(strVar);
        };
        set("ZEL_ROOT=" + root.path().string());
        set("ZEL_IPC_PREFIX=" + root.ipcPrefix());
        set("ZEL_LOG_STDERR=1");
        if (const char* pszOffset = std::getenv("ZEL_PORT_OFFSET"); pszOffset != nullptr)
            set(std::string("ZEL_PORT_OFFSET=") + pszOffset);
        for (const std::string& strVar : options.astrEnv)
            set(strVar);
        m_Process.emplace(zeltest::SProgramStart{.strPath = ZEL_NONTA_PATH,
                                                 .astrEnv = env,
                                                 .astrDropPrefixes = {"ZEL_", "ALSA_"},
                                                 .bUnprivileged = options.bUnprivileged,
                                                 .queueMemoryLimit = options.queueMemoryLimit,
                                                 .errReaderGoesAfter = options.errReaderGoesAfter});
    }

    ~CZelNonTA()
    {
        m_Process.reset();
        // Only a run that a signal ended leaves queues; one that refused to
        // start may share its prefix with a copy that runs.
        if (!m_bEndedByItself)
            zeltest::removeProgramQueues(m_strIpcPrefix.c_str());
    }
    CZelNonTA(const CZelNonTA&) = delete;
    CZelNonTA& operator=(const CZelNonTA&) = delete;

    pid_t pid() const { return m_Process->pid(); }
    bool isSpawned() const { return m_Process->isSpawned(); }
    void signal(int iSignal) const { m_Process->signal(iSignal); }
    bool waitForExit(Clock::duration deadline)
    {
        const bool bExited = m_Process->waitForExit(deadline);
        m_bEndedByItself = bExited && WIFEXITED(m_Process->status());
        return bExited;
    }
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
    bool m_bEndedByItself = false;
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
        {
            // The program blocks its stop signals only. A mask with
            // SIGWINCH in it as well is a sanitizer's, which blocks nearly
            // every signal for a moment while it creates a thread.
            const unsigned long long ullMask = std::stoull(line.substr(7), nullptr, 16);
            return (ullMask & (1ull << (SIGTERM - 1))) != 0 && (ullMask & (1ull << (SIGWINCH - 1))) == 0;
        }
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
    ASSERT_TRUE(program.waitForExit(kStopDeadline)) << program.err();
    ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
    EXPECT_EQ(WEXITSTATUS(program.status()), 0);

    const std::string strErr = program.err();
    EXPECT_EQ(countOf(strErr, "All tracked initializations successful") +
                  countOf(strErr, "CNoExceptObj: Something went wrong"),
              1u);
    EXPECT_EQ(countOf(strErr, "All tracked initializations successful"), 1u) << strErr;
    EXPECT_LE(countOf(strErr, "Locking the memory pages refused"), 1u);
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

// Every core handler of the program (all linked, as the program links its
// library whole) takes its parameters alone when the core starts, and at
// exit the global objects go away in the reverse order of their
// construction without one being used after its destructor. A plain build
// sees the registration and the clean exit; a build with the address and
// undefined-behaviour sanitizers also sees a wrong destruction order: a
// destroyed object's freed members read by a later destructor or a thread
// still running are a heap-use-after-free report, which fails the exit
// status and leaves its report on stderr. (That build leaves out the vptr
// check, so a virtual call on a destroyed handler whose members own no heap
// memory goes unseen.)
TEST_F(CZelNonTAProcessTest, TheCoreHandlersRegisterAloneAndGoAwayCleanlyAtExit)
{
    CZelNonTA program(m_Root);
    ASSERT_TRUE(program.isSpawned());
    ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.out();

    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(kStopDeadline)) << program.err();
    // The core ends only after its start-up, registration included.
    EXPECT_NE(program.out().find("thread ParamAndStatus is terminating"), std::string::npos) << program.out();
    ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
    EXPECT_EQ(WEXITSTATUS(program.status()), 0) << program.err();
    const std::string strErr = program.err();
    EXPECT_EQ(countOf(strErr, "is already registered to dispatcher"), 0u) << strErr;
    EXPECT_EQ(countOf(strErr, "could not register parameter object"), 0u) << strErr;
    EXPECT_EQ(countOf(strErr, "AddressSanitizer"), 0u) << strErr;
    EXPECT_EQ(countOf(strErr, "runtime error:"), 0u) << strErr;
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

namespace
{
bool queueExists(const std::string& strName)
{
    const mqd_t mqd = mq_open(strName.c_str(), O_RDONLY | O_NONBLOCK);
    if (mqd == static_cast<mqd_t>(-1))
        return false;
    mq_close(mqd);
    return true;
}

std::vector<std::string> queuesLeft(const std::string& strPrefix)
{
    std::vector<std::string> astrLeft;
    for (const SQueue& q : kaQueues)
        if (queueExists("/" + strPrefix + q.pszName))
            astrLeft.push_back(q.pszName);
    return astrLeft;
}

// Started, stopped by the signal, and gone in order with its queues.
void expectOrderedStop(CZelNonTA& program, int iSignal, const std::string& strPrefix)
{
    program.signal(iSignal);
    ASSERT_TRUE(program.waitForExit(kStopDeadline)) << program.err();
    ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
    EXPECT_EQ(WEXITSTATUS(program.status()), 0);
    EXPECT_EQ(countOf(program.err(), "Terminating periodic event"), 1u) << program.err();
    EXPECT_EQ(queuesLeft(strPrefix), std::vector<std::string>{});
}

// A run that refused to start: its status, one line saying why, and nothing
// of it left behind.
void expectRefusedStart(CZelNonTA& program, int iStatus, const std::string& strWhy, const std::string& strPrefix)
{
    ASSERT_TRUE(program.waitForExit(kStopDeadline)) << program.err();
    ASSERT_TRUE(WIFEXITED(program.status())) << program.err();
    EXPECT_EQ(WEXITSTATUS(program.status()), iStatus) << program.err();
    EXPECT_EQ(countOf(program.err(), strWhy), 1u) << program.err();
    EXPECT_EQ(countOf(program.err(), "Terminating"), 0u) << program.err();
    EXPECT_EQ(countOf(program.err(), "message queue receive error"), 0u) << program.err();
    EXPECT_EQ(queuesLeft(strPrefix), std::vector<std::string>{});
}
}  // namespace

TEST_F(CZelNonTAProcessTest, InterruptAndHangUpStopInOrderAsTerminateDoes)
{
    for (const int iSignal : {SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(iSignal));
        CZelNonTA program(m_Root);
        ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline));
        expectOrderedStop(program, iSignal, m_Root.ipcPrefix());
    }
}

// The log goes to standard error as well: when its reader goes away (the
// terminal closed, the pipe's reader ended), the next line must not end the
// program outright with SIGPIPE, without its ordered stop.
TEST_F(CZelNonTAProcessTest, AReaderOfItsLogThatGoesAwayEndsNothing)
{
    CZelNonTA program(m_Root, {.errReaderGoesAfter = 1});
    ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.out();
    std::this_thread::sleep_for(500ms);
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(kStopDeadline));
    ASSERT_TRUE(WIFEXITED(program.status())) << "ended by signal " << WTERMSIG(program.status());
    EXPECT_EQ(WEXITSTATUS(program.status()), 0);
    EXPECT_NE(program.out().find("thread ParamAndStatus is terminating"), std::string::npos) << program.out();
    EXPECT_EQ(queuesLeft(m_Root.ipcPrefix()), std::vector<std::string>{});
}

TEST_F(CZelNonTAProcessTest, ARunKilledOutrightLeavesNothingForTheNextRun)
{
    // Kept until the end: its tidying of the queues must not do the next
    // run's work.
    CZelNonTA killed(m_Root);
    ASSERT_TRUE(killed.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline));
    killed.signal(SIGKILL);
    ASSERT_TRUE(killed.waitForExit(kStopDeadline));
    ASSERT_EQ(queuesLeft(m_Root.ipcPrefix()).size(), std::size(kaQueues));
    // A stale message in the core queue would reach the next run's core.
    const mqd_t mqd = mq_open(("/" + m_Root.ipcPrefix() + "qorQueueMfCore").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1));
    const char acStale[24] = {0x7f};
    EXPECT_EQ(mq_send(mqd, acStale, sizeof(acStale), 0), 0);
    mq_close(mqd);

    CZelNonTA next(m_Root);
    ASSERT_TRUE(next.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline));
    EXPECT_EQ(countOf(next.err(), "message queues left by an earlier run of ZelNonTA"), 1u) << next.err();
    expectOrderedStop(next, SIGTERM, m_Root.ipcPrefix());
}

// One copy per root, whatever its IPC prefix (a second would take the
// socket files and leave the first recording unreachable), and one per IPC
// prefix, whatever its root (a second would remove the first one's queues).
TEST_F(CZelNonTAProcessTest, ASecondCopyOnTheSameRootOrPrefixTouchesNothing)
{
    CZelNonTA first(m_Root);
    ASSERT_TRUE(first.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline));
    // A root and a prefix of their own beside the test's.
    const std::string strOtherRoot = (m_Root.path() / "other").string();
    const std::string strOtherPrefix = m_Root.ipcPrefix() + "other_";
    struct SCase
    {
        const char* pszWhat;
        std::string strRoot;
        std::string strPrefix;
        std::string strLock;
    };
    const SCase aCases[] = {
        {"same root and prefix", m_Root.path().string(), m_Root.ipcPrefix(),
         (m_Root.path() / "run/zel/ZelNonTA.lock").string()},
        {"same root, other prefix", m_Root.path().string(), strOtherPrefix,
         (m_Root.path() / "run/zel/ZelNonTA.lock").string()},
        {"other root, same prefix", strOtherRoot, m_Root.ipcPrefix(),
         "/" + m_Root.ipcPrefix() + "ZelNonTA.lock"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CZelNonTA second(m_Root, {.astrEnv = {"ZEL_ROOT=" + c.strRoot, "ZEL_IPC_PREFIX=" + c.strPrefix}});
        expectRefusedStart(second, 1,
                           "ZelNonTA already running with pid " + std::to_string(first.pid()) + " (lock " + c.strLock + ")",
                           c.strPrefix == m_Root.ipcPrefix() ? "no-queue-of-this-prefix-" : c.strPrefix);
        // The first copy's queues and its run are untouched.
        EXPECT_EQ(queuesLeft(m_Root.ipcPrefix()).size(), std::size(kaQueues));
    }
    EXPECT_EQ(countOf(first.err(), "Terminating"), 0u);
    expectOrderedStop(first, SIGTERM, m_Root.ipcPrefix());
    // The prefix's lock went with it; the root's stays for the next start.
    EXPECT_FALSE(std::filesystem::exists("/dev/shm/" + m_Root.ipcPrefix() + "ZelNonTA.lock"));
    CZelNonTA next(m_Root);
    ASSERT_TRUE(next.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << next.err();
    expectOrderedStop(next, SIGTERM, m_Root.ipcPrefix());
}

// The queues and the locks are the program's user's alone: another user
// who read a queue would take its messages (blocks of the audio recording
// among them), and one who could lock a lock file could keep the program
// from starting.
TEST_F(CZelNonTAProcessTest, TheQueuesAndLocksAreOpenToTheProgramsUserAlone)
{
    CZelNonTA program(m_Root);
    ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.err();
    std::vector<std::string> astrArgs;
    for (const SQueue& q : kaQueues)
    {
        SCOPED_TRACE(q.pszName);
        const std::string strName = "/" + m_Root.ipcPrefix() + q.pszName;
        const mqd_t mqd = mq_open(strName.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << std::strerror(errno);
        struct stat st{};
        ASSERT_EQ(fstat(mqd, &st), 0);
        mq_close(mqd);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        astrArgs.push_back("queue:" + strName);
    }
    for (const std::string& strLock : {(m_Root.path() / "run/zel/ZelNonTA.lock").string(),
                                       "/dev/shm/" + m_Root.ipcPrefix() + "ZelNonTA.lock"})
    {
        SCOPED_TRACE(strLock);
        struct stat st{};
        ASSERT_EQ(stat(strLock.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        astrArgs.push_back("file:" + strLock);
    }
    if (geteuid() == 0)
    {
        // Another user tries each of them.
        std::vector<std::string> astrPython = {"-c", R"(
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
for arg in sys.argv[1:]:
    kind, name = arg.split(":", 1)
    fd = libc.mq_open(name.encode(), os.O_RDONLY | os.O_NONBLOCK) if kind == "queue" else -1
    if kind == "file":
        try:
            fd = os.open(name, os.O_RDONLY)
        except OSError as e:
            ctypes.set_errno(e.errno)
    print(name, "opened" if fd >= 0 else os.strerror(ctypes.get_errno()))
)"};
        astrPython.insert(astrPython.end(), astrArgs.begin(), astrArgs.end());
        zeltest::CProgramProcess nobody(
            {.strPath = "/usr/bin/python3", .bOneStream = true, .bUnprivileged = true, .astrArgs = astrPython});
        ASSERT_TRUE(nobody.waitForExit(20s)) << nobody.out();
        EXPECT_EQ(countOf(nobody.out(), "Permission denied"), astrArgs.size()) << nobody.out();
        EXPECT_EQ(countOf(nobody.out(), "opened"), 0u) << nobody.out();
    }
    else
        std::printf("the queues and locks are not tried as another user: that needs root\n");
    expectOrderedStop(program, SIGTERM, m_Root.ipcPrefix());
}

TEST_F(CZelNonTAProcessTest, SettingsOfTheEnvironmentThatCannotBeUsedRefuseTheStart)
{
    for (const char* pszOffset : {"abc", "20000", "-60000"})
    {
        SCOPED_TRACE(pszOffset);
        CZelNonTA program(m_Root, {.astrEnv = {std::string("ZEL_PORT_OFFSET=") + pszOffset}});
        expectRefusedStart(program, 2, std::string("ZelNonTA cannot start: ZEL_PORT_OFFSET=") + pszOffset,
                           m_Root.ipcPrefix());
    }
}

// The user's queue memory is shared by every process of the user: a program
// that finds too little of it makes do with shallower queues, and one that
// cannot get its queues at all says how to raise the limit and ends.
TEST_F(CZelNonTAProcessTest, ShortQueueMemoryGivesShallowerQueuesOrARefusedStart)
{
    const rlim_t needed = static_cast<rlim_t>(Qor_Engine::CProgramInstance::queueBytesNeeded());
    {
        // Room for three quarters of its queues beside what others hold.
        const rlim_t limit = zeltest::queueMemoryInUse() + needed * 3 / 4;
        CZelNonTA program(m_Root, {.queueMemoryLimit = limit});
        ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline))
            << program.err();
        EXPECT_GE(countOf(program.err(), "(limit " + std::to_string(limit) + " bytes, ulimit -q) has no room"), 1u)
            << program.err();
        EXPECT_EQ(countOf(program.err(), "cannot start without its message queues"), 0u);
        expectOrderedStop(program, SIGTERM, m_Root.ipcPrefix());
    }
    CZelNonTA starved(m_Root, {.queueMemoryLimit = 1000});
    expectRefusedStart(starved, 1, "ZelNonTA cannot start without its message queues", m_Root.ipcPrefix());
    EXPECT_EQ(countOf(starved.err(), "about " + std::to_string(needed) + " bytes"), 1u) << starved.err();
    EXPECT_EQ(countOf(starved.err(), "limit is 1000 bytes"), 1u) << starved.err();
    EXPECT_EQ(countOf(starved.err(), "ulimit -q <bytes>"), 1u) << starved.err();
}

namespace
{
// What a query of the database answers: its first column of each row,
// joined by blanks; the error when there is one.
std::string queryOf(const std::filesystem::path& file, const char* pszSql)
{
    sqlite3* pDb = nullptr;
    std::string strOut;
    if (sqlite3_open_v2(file.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        strOut = "cannot open";
    else
        sqlite3_exec(
            pDb, pszSql,
            [](void* pOut, int, char** apszValues, char**) {
                auto& str = *static_cast<std::string*>(pOut);
                str += (str.empty() ? "" : " ") + std::string(apszValues[0] != nullptr ? apszValues[0] : "NULL");
                return 0;
            },
            &strOut, nullptr);
    sqlite3_close(pDb);
    return strOut;
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeDatabase(const std::filesystem::path& file, const char* pszSql)
{
    sqlite3* pDb = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &pDb), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(pDb, pszSql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(pDb);
    sqlite3_close(pDb);
}
}  // namespace

// A settings file cut short by a power loss, overwritten, or left by another
// program with a settings table of other columns, is set aside once; the
// program starts from the defaults without an error per setting, and its
// settings go into the fresh one.
TEST_F(CZelNonTAProcessTest, ADamagedSettingsDatabaseIsSetAsideOnce)
{
    const std::filesystem::path file = m_Root.path() / "root/ZelCore.sqlite3";
    struct SCase
    {
        const char* pszWhat;
        std::function<void()> fnDamage;
        std::string strWhy;  // in the CRIT line
    };
    const std::string strGarbage(20000, '\x33');
    const SCase aCases[] = {
        {"garbage", [&] { std::ofstream(file, std::ios::binary) << strGarbage; }, "file is not a database"},
        {"other columns",
         [&] {
             writeDatabase(file, "CREATE TABLE core_settings (memid INTEGER PRIMARY KEY, value BLOB);"
                                 "INSERT INTO core_settings VALUES (1, x'00');");
         },
         "table core_settings has the columns memid, value instead of memid, data, updated"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        c.fnDamage();
        const std::string strDamaged = readFile(file);

        CZelNonTA program(m_Root);
        ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.err();
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind("ZelCore.sqlite3.damaged-", 0) == 0)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), strDamaged);
        EXPECT_EQ(countOf(program.err(), "is damaged (" + c.strWhy + "): kept as " + aside[0].string()), 1u)
            << program.err();
        // Errors of the settings' database, not those of the peers that a lone
        // program does not find.
        std::size_t uDatabaseErrors = 0;
        std::istringstream lines(program.err());
        for (std::string strLine; std::getline(lines, strLine);)
            if (strLine.find("[ERROR]") != std::string::npos &&
                (strLine.find("atabase") != std::string::npos || strLine.find("SQL") != std::string::npos ||
                 strLine.find("table") != std::string::npos))
                ++uDatabaseErrors;
        EXPECT_LE(uDatabaseErrors, 2u) << program.err();
        expectOrderedStop(program, SIGTERM, m_Root.ipcPrefix());
        // The firmware version that every start stores is in the new file.
        EXPECT_NE(queryOf(file, "SELECT count(*) FROM core_settings;"), "0");
        EXPECT_EQ(countOf(program.err(), "Error inserting/replacing value"), 0u) << program.err();
    }
}

// A settings database that another process holds (a transaction of a tool,
// of a copy that is still stopping) is waited for; one that stays held, or
// that is no file at all, is named and the program does not start: a start
// without it would leave a core that died of the first failed read, and a
// process that answers nothing.
TEST_F(CZelNonTAProcessTest, ASettingsDatabaseThatCannotBeHadIsWaitedForOrNamed)
{
    const std::filesystem::path file = m_Root.path() / "root/ZelCore.sqlite3";
    std::filesystem::create_directories(file.parent_path());
    const std::string strCannot = "ZelNonTA cannot start: the settings database " + file.string();
    {
        // Held for a while: the start waits, then goes on.
        sqlite3* pHolder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &pHolder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(pHolder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        CZelNonTA program(m_Root);
        ASSERT_TRUE(program.waitForOutput("is locked by another process: waiting up to 10 s", true, kStartDeadline))
            << program.err();
        std::this_thread::sleep_for(2s);
        EXPECT_FALSE(program.waitForOutput("thread ParamAndStatus is running", false, 0s));
        sqlite3_exec(pHolder, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(pHolder);
        ASSERT_TRUE(program.waitForOutput("thread ParamAndStatus is running", false, kStartDeadline)) << program.err();
        EXPECT_EQ(countOf(program.err(), strCannot), 0u) << program.err();
        EXPECT_EQ(countOf(program.err(), "Unhandled exception"), 0u) << program.err();
        expectOrderedStop(program, SIGTERM, m_Root.ipcPrefix());
    }
    {
        // Held for good.
        sqlite3* pHolder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &pHolder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(pHolder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        CZelNonTA program(m_Root);
        expectRefusedStart(program, 1, strCannot + " is locked by another process (waited 10 s)", m_Root.ipcPrefix());
        sqlite3_close(pHolder);
    }
    {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        CZelNonTA program(m_Root);
        expectRefusedStart(program, 1, strCannot + " is a folder, not a file", m_Root.ipcPrefix());
        std::filesystem::remove(file);
    }
}

TEST_F(CZelNonTAProcessTest, AReadOnlyRootIsNamedAndNothingStarts)
{
    std::filesystem::permissions(m_Root.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    {
        // Unprivileged, as the owner of a read-only root would be: root's rights
        // ignore the mode.
        CZelNonTA program(m_Root, {.bUnprivileged = true});
        expectRefusedStart(program, 1, "ZelNonTA cannot start: the folder " + m_Root.path().string() + " is not writable",
                           m_Root.ipcPrefix());
    }
    std::filesystem::permissions(m_Root.path(), std::filesystem::perms::owner_all);
}
}  // namespace zel_non_ta_process_test
