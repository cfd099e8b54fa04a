// Kolt as a process under a temporary root, with a fake ZelNonTA that binds
// the measurement program's paths: start-up, the start-up handshake, the
// socket files, and the ends by SIGTERM and SIGSEGV.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "ProgramProfile.h"
#include "process/ProgramInstance.h"
#include "RuntimeEnv.h"
#include "PortBlock.h"
#include "TempRoot.h"
#include "tests/KoltTestSupport.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <mqueue.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kolt_process_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Kolt sends REMOTE_HAS_STARTED to this path. The tests bind it themselves to play the measurement
// program, and when they bind it decides whether the announcement at start finds a receiver.
constexpr const char* kRemCoreToMf = SocketPath::FromRemCoreToMfCore;
// Kolt binds this path and receives CORE_IS_STARTED on it. It is also the last entry of
// kaKoltBinds, so a test that sends here relies on a socket file whose presence other checks
// cover.
constexpr const char* kRemCoreToKolt = SocketPath::FromMfCoreToRemCore;
constexpr const char* kaKoltBinds[] = {
    SocketPath::FromMFCoreToKolt,
    SocketPath::FromMFCoreToKoltCtl,
    SocketPath::FromMfCoreToRemCore,
};

// One run of Kolt, through the shared launcher. However a test ends, the
// process ends with it: SIGTERM, then SIGKILL when it has not gone within the
// deadline, which fails the test.
class CKoltProcess
{
public:
    // bUnprivileged: a test run by root starts Kolt as user and group 65534.
    explicit CKoltProcess(bool bUnprivileged = false)
        : m_Process(SProgramStart{
              ZEL_KOLT_PATH,
              // The ports of each run its own: runs side by side.
              {"ZEL_LOG_STDERR=1", "ZEL_PORT_OFFSET=" + std::to_string(m_Ports.offset())},
              {"ZEL_PORT_OFFSET="},
              true,
              bUnprivileged,
          })
    {
    }
    // The process has to be gone before its queue names are removed, or a Kolt still running would
    // lose them. After an orderly end the names may already be gone; mq_unlink then just fails,
    // and its result is ignored.
    ~CKoltProcess()
    {
        end();
        // Queues of a run that did not end by itself stay in the system.
        for (uint32_t i = 0; i < programProfile().u32ThreadCount; ++i)
            if (programProfile().pThreadInfo[i].pszQueueName != nullptr)
                ::mq_unlink(RuntimeEnv::ipcName(programProfile().pThreadInfo[i].pszQueueName).c_str());
    }
    // A copy would end the same process and unlink the same queues a second time.
    CKoltProcess(const CKoltProcess&) = delete;
    CKoltProcess& operator=(const CKoltProcess&) = delete;

    // True says that the process was spawned, not that Kolt is ready. Tests wait for a log line
    // before they rely on its sockets or threads.
    bool started() const { return m_Process.isSpawned(); }
    pid_t pid() const { return m_Process.pid(); }

    // Standard output and error, in the order written.
    std::string log() const { return m_Process.out(); }
    std::size_t countInLog(const std::string& strFragment) const
    {
        // One copy of the output is searched, because Kolt may go on writing while the loop runs.
        const std::string strLog = log();
        std::size_t n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa". The fragments used here cannot overlap themselves, which makes
        // the count the number of occurrences.
        for (std::size_t pos = strLog.find(strFragment); pos != std::string::npos;
             pos = strLog.find(strFragment, pos + 1))
            ++n;
        return n;
    }
    bool waitForLog(const std::string& strFragment, std::chrono::milliseconds timeout = 30s) const
    {
        return waitForLogCount(strFragment, 1, timeout);
    }
    // Kolt answers a datagram before the line it logs about it has come through
    // the pipe: a count is read once it has been reached or the time is up.
    bool waitForLogCount(const std::string& strFragment, std::size_t uCount,
                         std::chrono::milliseconds timeout = 10s) const
    {
        // The comparison is "at least", since several lines can arrive between two polls and an
        // exact count could be missed. A test that needs the exact number calls countInLog
        // afterwards.
        return pollUntil([&] { return countInLog(strFragment) >= uCount; }, timeout);
    }
    // The log lines of the file (base name) that contain the fragment.
    std::vector<std::string> linesOf(const std::string& strFile, const std::string& strFragment) const
    {
        // What is returned is the rest of each matching line after the first occurrence of the
        // fragment, not the whole line. With "Starting " as the fragment, a line ending in
        // "Starting thread_weather" yields "thread_weather", so the results compare directly with
        // a list of names.
        std::vector<std::string> lines;
        std::istringstream in(log());
        for (std::string strLine; std::getline(in, strLine);)
            if (strLine.find(strFile + ":") != std::string::npos && strLine.find(strFragment) != std::string::npos)
                lines.push_back(strLine.substr(strLine.find(strFragment) + strFragment.size()));
        return lines;
    }

    void signal(int iSignal) const { m_Process.signal(iSignal); }
    // The wait status once the process has ended within the time.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout)
    {
        // A process that was never spawned and one that is still running both give nullopt. The
        // value is the raw wait status: check it with WIFEXITED before taking WEXITSTATUS from it.
        if (!m_Process.isSpawned() || !m_Process.waitForExit(timeout))
            return std::nullopt;
        return m_Process.status();
    }
    void end()
    {
        // The failure is recorded as a nonfatal one, so the destructor still goes on to remove the
        // queues after a kill.
        if (!m_Process.end())
            ADD_FAILURE() << "Kolt did not end within " << CProgramProcess::END_DEADLINE.count()
                          << " s of SIGTERM: killed";
    }

private:
    // Must stay declared before m_Process: members are initialised in this order, and the start
    // parameters of m_Process read the offset from here. Destruction runs the other way, so the
    // port block is held until the process object is gone.
    CPortBlock m_Ports;
    CProgramProcess m_Process;
};

class CKoltProcessTest : public ::testing::Test
{
protected:
    std::string real(const char* pszPath) const { return RuntimeEnv::path(pszPath); }

    // The owner and group are written only when the path is a socket; otherwise the caller's
    // values stay as they were. Either pointer may be null when the caller does not need it.
    static bool isSocket(const std::string& strPath, uid_t* pOwner = nullptr, gid_t* pGroup = nullptr)
    {
        struct stat st{};
        if (::stat(strPath.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
            return false;
        if (pOwner != nullptr)
            *pOwner = st.st_uid;
        if (pGroup != nullptr)
            *pGroup = st.st_gid;
        return true;
    }

    // The datagram of REMOTE_HAS_STARTED, when one comes.
    static bool receivesRemoteHasStarted(CRawPeer& peer)
    {
        // Exactly one datagram is taken, and nothing is skipped: another message arriving first
        // makes this false. Each announcement or answer therefore has to be consumed before the
        // next is expected. The 16 bytes checked are a 12-byte head with the wire id at offset 8,
        // then a 4-byte payload.
        const std::optional<Bytes> data = peer.receive(10s);
        return data.has_value() && data->size() == 16 && readLe32(*data, 8) == WIRE_REMOTE_HAS_STARTED;
    }

    // Belongs to the fixture, so it outlives the objects local to a test body. The destructor of
    // CKoltProcess still needs the root's names when it unlinks the queues.
    CTempRoot m_Root;
};

TEST_F(CKoltProcessTest, AnnouncesItsStartAndAnswersEveryCoreIsStarted)
{
    // Bound before Kolt starts, or the announcement at start would have no receiver. It waits in
    // the socket until the test reads it.
    CRawPeer mf(real(kRemCoreToMf));
    ASSERT_TRUE(mf.isBound());
    CKoltProcess kolt;
    ASSERT_TRUE(kolt.started());
    ASSERT_TRUE(kolt.waitForLog("All tracked initializations successful")) << kolt.log();
    EXPECT_TRUE(receivesRemoteHasStarted(mf)) << "no announcement at start";

    for (const char* pszPath : kaKoltBinds)
    {
        SCOPED_TRACE(pszPath);
        uid_t uid = 0;
        gid_t gid = 0;
        ASSERT_TRUE(isSocket(real(pszPath), &uid, &gid));
        if (::geteuid() == 0)
        {
            EXPECT_EQ(uid, 165536u);
            EXPECT_EQ(gid, 165536u);
        }
    }
    if (::geteuid() == 0)
    {
        // The warning about a failed change of owner names this number, as the unprivileged test
        // below shows. Its absence means that the change was made without complaint.
        EXPECT_EQ(kolt.countInLog("165536"), 0u);
    }

    // Two rounds show that each CORE_IS_STARTED gets its own answer, not just the first one.
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(mf.sendTo(real(kRemCoreToKolt), datagram(WIRE_CORE_IS_STARTED, le32(0))));
        EXPECT_TRUE(receivesRemoteHasStarted(mf)) << "CORE_IS_STARTED not answered";
    }
    EXPECT_TRUE(kolt.waitForLogCount("CORE_IS_STARTED received from MF core (REMCORSOCK)", 2));
    // The wait above ends at two or more, so this equality is what catches a surplus line.
    EXPECT_EQ(kolt.countInLog("CORE_IS_STARTED received from MF core (REMCORSOCK)"), 2u);
}

TEST_F(CKoltProcessTest, StartedBeforeTheMeasurementProgramItAnswersItsCoreIsStarted)
{
    CKoltProcess kolt;
    ASSERT_TRUE(kolt.started());
    ASSERT_TRUE(kolt.waitForLog("Failed to send REMOTE_HAS_STARTED to MF core")) << kolt.log();
    EXPECT_EQ(kolt.countInLog("Silently failed to send datagram in REMCORSOCK"), 1u);
    // An absent ZelNonTA is no error at start.
    EXPECT_EQ(kolt.linesOf("CtrlSocketPairBase.cpp", "[ CRIT]").size(), 0u);
    EXPECT_EQ(kolt.linesOf("CtrlSocketPairBase.cpp", "[ERROR]").size(), 0u);

    // Bound only after the failed announcement has been logged. Were it bound earlier, the
    // datagram received below could be the announcement at start instead of the answer.
    CRawPeer mf(real(kRemCoreToMf));
    ASSERT_TRUE(mf.sendTo(real(kRemCoreToKolt), datagram(WIRE_CORE_IS_STARTED, le32(0))));
    EXPECT_TRUE(receivesRemoteHasStarted(mf));
}

TEST_F(CKoltProcessTest, WhereTheSocketOwnerCannotBeSetOneWarningSaysSo)
{
    // Kolt as a user that may not give files away.
    std::filesystem::permissions(m_Root.path(), std::filesystem::perms::all);
    // Started by root, Kolt runs as the unprivileged user and its sockets belong to that user.
    // Otherwise it keeps the user of the test.
    const uid_t expectedOwner = ::geteuid() == 0 ? CProgramProcess::NOBODY : ::geteuid();
    CKoltProcess kolt(true);
    ASSERT_TRUE(kolt.started());
    ASSERT_TRUE(kolt.waitForLog("All tracked initializations successful")) << kolt.log();
    for (const char* pszPath : kaKoltBinds)
    {
        SCOPED_TRACE(pszPath);
        uid_t uid = 0;
        ASSERT_TRUE(isSocket(real(pszPath), &uid));
        EXPECT_EQ(uid, expectedOwner);
    }
    const std::vector<std::string> warnings = kolt.linesOf("SocketFileOwner.cpp", "[WARNING]");
    // Three sockets are checked above, yet one warning is expected: it is not repeated for each
    // socket.
    ASSERT_EQ(warnings.size(), 1u) << kolt.log();
    EXPECT_NE(warnings[0].find("165536"), std::string::npos);
}

TEST_F(CKoltProcessTest, SigtermStopsTheThreadsInOrderAndExitsWithZero)
{
    CKoltProcess kolt;
    ASSERT_TRUE(kolt.started());
    // thread_weather is the last name in the expected start order, so the signal arrives once
    // every start has been logged.
    ASSERT_TRUE(kolt.waitForLog("Starting thread_weather")) << kolt.log();
    kolt.signal(SIGTERM);
    const std::optional<int> status = kolt.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "no exit within 10 s\n" << kolt.log();
    // True when Kolt handled the signal and exited by itself; death by the signal's default action
    // would fail here.
    ASSERT_TRUE(WIFEXITED(*status)) << kolt.log();
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    using Names = std::vector<std::string>;
    EXPECT_EQ(kolt.linesOf("KoltMain.cpp", "Creating "),
              (Names{"message tracing", "appclisockctrl", "remotesocksvr", "streamsvrctrl", "configuration sockets",
                     "remcoresockctrl", "recstreamsockctrl", "thread_streamcore", "thread_weather",
                     "thread_remoteCore"}));
    EXPECT_EQ(kolt.linesOf("KoltMain.cpp", "Starting "),
              (Names{"message tracing", "remotesocksvr", "recstreamsockctrl", "remcoresockctrl", "thread_streamcore",
                     "thread_remoteCore", "appclisockctrl", "configuration sockets", "streamsvrctrl",
                     "thread_weather"}));
    // The stop order is a list of its own, not the start order reversed: remcoresockctrl starts
    // fourth and stops third. Message tracing is the fixed frame, first to start and last to stop.
    EXPECT_EQ(kolt.linesOf("KoltMain.cpp", "Stopping "),
              (Names{"thread_weather", "streamsvrctrl", "remcoresockctrl", "configuration sockets", "remotesocksvr",
                     "thread_remoteCore", "recstreamsockctrl", "thread_streamcore", "appclisockctrl",
                     "message tracing"}));
    EXPECT_EQ(kolt.countInLog("All threads stopped"), 1u);
}

TEST_F(CKoltProcessTest, SigsegvLogsTheSignalAndABacktraceAndExitsWithOne)
{
    CKoltProcess kolt;
    ASSERT_TRUE(kolt.started());
    ASSERT_TRUE(kolt.waitForLog("All tracked initializations successful")) << kolt.log();
    kolt.signal(SIGSEGV);
    const std::optional<int> status = kolt.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "no exit within 10 s\n" << kolt.log();
    // The handler has to finish and exit with a status. If SIGSEGV ended the process by default
    // action, WIFEXITED would be false.
    ASSERT_TRUE(WIFEXITED(*status)) << kolt.log();
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(kolt.countInLog("Received signal 11 (Segmentation fault) from address"), 1u) << kolt.log();
    EXPECT_EQ(kolt.countInLog("crit_err_hdlr backtrace returned"), 1u);
    EXPECT_GE(kolt.countInLog("[bt01]: "), 1u);
    EXPECT_EQ(kolt.countInLog("Backtrace ends"), 1u);
}

TEST_F(CKoltProcessTest, InterruptAndHangUpStopItInOrderAsTerminateDoes)
{
    for (const int iSignal : {SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(iSignal));
        // Constructed inside the loop so that the first run is gone before the second starts. Two
        // copies on one root would collide, and the later one would refuse to start.
        CKoltProcess kolt;
        ASSERT_TRUE(kolt.waitForLog("Starting thread_weather")) << kolt.log();
        kolt.signal(iSignal);
        const std::optional<int> status = kolt.waitForExit(10s);
        ASSERT_TRUE(status.has_value()) << "no exit within 10 s\n" << kolt.log();
        ASSERT_TRUE(WIFEXITED(*status)) << kolt.log();
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        EXPECT_EQ(kolt.countInLog("All threads stopped"), 1u) << kolt.log();
    }
}

TEST_F(CKoltProcessTest, ASecondCopyOnTheSameRootAndPrefixTouchesNothing)
{
    CRawPeer mf(real(kRemCoreToMf));
    ASSERT_TRUE(mf.isBound());
    CKoltProcess first;
    ASSERT_TRUE(first.waitForLog("Starting thread_weather")) << first.log();
    // Takes the announcement at start out of the socket, so that the read at the end of the test
    // can be satisfied only by a new answer.
    ASSERT_TRUE(receivesRemoteHasStarted(mf));
    {
        // Not through CKoltProcess: its tidying would remove the first copy's queues.
        CProgramProcess second(SProgramStart{.strPath = ZEL_KOLT_PATH, .astrEnv = {"ZEL_LOG_STDERR=1"}, .bOneStream = true});
        ASSERT_TRUE(second.waitForExit(10s)) << second.out();
        ASSERT_TRUE(WIFEXITED(second.status())) << second.out();
        EXPECT_EQ(WEXITSTATUS(second.status()), 1);
        // The space after the pid makes the whole number match: pid 123 is not found in a message
        // about 1234.
        EXPECT_NE(second.out().find("Kolt already running with pid " + std::to_string(first.pid()) + " "),
                  std::string::npos)
            << second.out();
        EXPECT_EQ(second.out().find("Creating"), std::string::npos) << second.out();
    }
    // The first copy still has its sockets and answers.
    for (const char* pszPath : kaKoltBinds)
        EXPECT_TRUE(isSocket(real(pszPath))) << pszPath;
    ASSERT_TRUE(mf.sendTo(real(kRemCoreToKolt), datagram(WIRE_CORE_IS_STARTED, le32(0))));
    EXPECT_TRUE(receivesRemoteHasStarted(mf));
}
// Without room for its queues Kolt says how much queue memory they need:
// the queues it asks for outside its thread table count too (the figure
// once read 0 bytes), and it ends before it creates anything.
TEST_F(CKoltProcessTest, WithoutQueueMemoryItNamesWhatItsQueuesNeedAndEnds)
{
    CProgramProcess kolt(SProgramStart{.strPath = ZEL_KOLT_PATH,
                                       .astrEnv = {"ZEL_LOG_STDERR=1"},
                                       .bOneStream = true,
                                       .queueMemoryLimit = 1000});
    ASSERT_TRUE(kolt.waitForExit(20s)) << kolt.out();
    // Removes whatever queues were made before memory ran out, ahead of the remaining assertions,
    // which may leave the test early.
    for (uint32_t i = 0; i < programProfile().u32ThreadCount; ++i)
        if (programProfile().pThreadInfo[i].pszQueueName != nullptr)
            ::mq_unlink(RuntimeEnv::ipcName(programProfile().pThreadInfo[i].pszQueueName).c_str());
    ASSERT_TRUE(WIFEXITED(kolt.status())) << kolt.out();
    EXPECT_EQ(WEXITSTATUS(kolt.status()), CProgramInstance::NOT_STARTED_STATUS);
    const std::string strLog = kolt.out();
    const std::string strAbout = "Its queues need about ";
    const std::size_t at = strLog.find(strAbout);
    ASSERT_NE(at, std::string::npos) << strLog;
    EXPECT_NE(strLog.find("Kolt cannot start without its message queues ("), std::string::npos) << strLog;
    // stoull reads the digits after the phrase and stops at the first other character. The
    // assertion on the position above must come first, since npos would give a meaningless start.
    const unsigned long long u64Needed = std::stoull(strLog.substr(at + strAbout.size()));
    EXPECT_GE(u64Needed, CProgramInstance::queueBytesNeeded()) << strLog;
    // Guards the comparison above, which a needed size of 0 would satisfy whatever the log said.
    EXPECT_GT(u64Needed, 1000u) << "what did not fit into 1000 bytes needs more";
    EXPECT_NE(strLog.find("whose limit is 1000 bytes"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("ulimit -q <bytes>"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("Creating"), std::string::npos) << strLog;
}
}  // namespace
}  // namespace kolt_process_test
