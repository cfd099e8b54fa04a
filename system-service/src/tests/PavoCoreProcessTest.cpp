// PavoCore as a process: start and stop, the start-up handshake with the
// measurement program, the root service and the network manager, the
// displays' opening and the stored settings.

#include "BuildPaths.h"
#include "PollUntil.h"
#include "PythonOracle.h"
#include "RuntimeEnv.h"
#include "tests/PavoCoreProcess.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

namespace pavo_core_process_test
{
namespace
{
using namespace zeltest::pavo;
using zeltest::CPairEnd;
using zeltest::SDatagram;

// The lines between a heading of main's standard output and the next one.
std::vector<std::string> section(const std::string& strOut, const std::string& strHeading)
{
    std::vector<std::string> lines;
    bool bIn = false;
    for (const std::string& strLine : zeltest::splitLines(strOut))
    {
        if (strLine == strHeading)
            bIn = true;
        else if (bIn && strLine.rfind("* ", 0) == 0)
            lines.push_back(strLine.substr(2));
        else if (bIn)
            break;
    }
    return lines;
}

// The fixture's measurement-program end stands for a peer that reads. What
// one round leaves unread stays in its socket for the next program, whose
// core would then wait in its send once ten datagrams are queued there and
// never reach the stop: the pair to the measurement program blocks by design.
void drainUnread(CPairEnd& end)
{
    while (end.receive(std::chrono::milliseconds(0)))
    {
    }
}

TEST_F(CPavoCoreProcessTest, StartsItsTwelveThreadsInOrderAndStopsThemInReverseOnSigterm)
{
    startAndAwaitCore();
    const std::vector<std::string> aOrder = {"OSCORE", "BATTSTAT", "MFCORECTL", "LOCALUI", "REMOTEUI", "PEVENT",
                                             "NWMGR",  "ROOTSVC",  "FILEEXPL",  "ARSOCK",  "ARCFGSOCK", "UDEVMON"};
    std::vector<std::string> aStarted = {"MSGTRACE"};
    aStarted.insert(aStarted.end(), aOrder.begin(), aOrder.end());
    // Well within main's 10 s wait slice: SIGTERM ends the wait at once.
    const auto sent = Clock::now();
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(5s)) << log();
    EXPECT_LT(Clock::now() - sent, 5s);
    ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
    EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);

    const std::string strOut = m_pProgram->out();
    EXPECT_EQ(section(strOut, "Creating Threads"), aOrder);
    EXPECT_EQ(section(strOut, "Starting Threads"), aStarted);
    EXPECT_EQ(section(strOut, "Stopping Threads"), std::vector<std::string>(aOrder.rbegin(), aOrder.rend()));
    EXPECT_NE(strOut.find("All tracked initializations successful\n"), std::string::npos);
    EXPECT_EQ(strOut.find("BATTSHIP"), std::string::npos);
    const std::string strLog = log();
    EXPECT_NE(strLog.find("!!!Hello World from PavoCore!!!"), std::string::npos);
    EXPECT_NE(strLog.find("All tracked initializations successful"), std::string::npos);
}

TEST_F(CPavoCoreProcessTest, TakesOverTheMeasurementProgramsValuesOnceAndReturnsItsSync)
{
    startAndAwaitCore();
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_IS_STARTED, 0));
    const auto handshake = {WIRE_CORE_IS_STARTED, WIRE_PARAM_REQUEST, WIRE_OS_CORE_IS_SYNCED, WIRE_MF_CORE_IS_SYNCED};
    const std::vector<SDatagram> first = drainOnly(m_MfCore, handshake);
    std::vector<std::pair<uint32_t, uint32_t>> aSeen;
    for (const SDatagram& d : first)
        aSeen.emplace_back(d.u32Wire, d.u32());
    // The answer, the kept-in-step parameters in ascending member order, the sync.
    const std::vector<std::pair<uint32_t, uint32_t>> aExpected = {
        {WIRE_CORE_IS_STARTED, 1},
        {WIRE_PARAM_REQUEST, WIRE_MEAS_FUNCTION},
        {WIRE_PARAM_REQUEST, WIRE_AUTO_SAVE_MODE},
        {WIRE_PARAM_REQUEST, WIRE_TRIGGER_POWER_LOSS_MEAS_RESUME},
        {WIRE_PARAM_REQUEST, WIRE_SLM_AUTO_RUN},
        {WIRE_PARAM_REQUEST, WIRE_SLM_RECORDING_FOLDER_STRUCTURE},
        {WIRE_PARAM_REQUEST, WIRE_RUN_STATUS},
        {WIRE_PARAM_REQUEST, WIRE_HEADPHONE_JACK_STATUS},
        {WIRE_PARAM_REQUEST, WIRE_PROJECTS_FOLDER},
        {WIRE_OS_CORE_IS_SYNCED, 0},
    };
    EXPECT_EQ(aSeen, aExpected) << log();

    // A restarted measurement program is answered, not asked again.
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_IS_STARTED, 0));
    const std::vector<SDatagram> second = drainOnly(m_MfCore, handshake);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].u32Wire, WIRE_CORE_IS_STARTED);
    EXPECT_EQ(second[0].u32(), 1u);

    // The end of the measurement program's own fetch comes back unchanged.
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_MF_CORE_IS_SYNCED, 5));
    const auto synced = awaitWire(m_MfCore, WIRE_MF_CORE_IS_SYNCED, 3s);
    ASSERT_TRUE(synced);
    EXPECT_EQ(synced->u32Wire, WIRE_MF_CORE_IS_SYNCED);
    EXPECT_EQ(synced->u32(), 5u);
}

TEST_F(CPavoCoreProcessTest, AnAnswerFromTheMeasurementProgramAlsoStartsTheTakeOver)
{
    startAndAwaitCore();
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_IS_STARTED, 1));
    const std::vector<SDatagram> seen =
        drainOnly(m_MfCore, {WIRE_CORE_IS_STARTED, WIRE_PARAM_REQUEST, WIRE_OS_CORE_IS_SYNCED});
    ASSERT_EQ(seen.size(), 9u);  // no answer to an answer
    EXPECT_EQ(seen.front().u32Wire, WIRE_PARAM_REQUEST);
    EXPECT_EQ(seen.back().u32Wire, WIRE_OS_CORE_IS_SYNCED);
}

TEST_F(CPavoCoreProcessTest, TheRootServiceIsInitialisedOnceAndOnlyItsAnnouncementsPassOn)
{
    startAndAwaitCore();
    // Asked at start whether it is up.
    const auto asked = awaitWire(m_RootSvc, WIRE_PARAM_REQUEST);
    ASSERT_TRUE(asked) << log();
    EXPECT_EQ(asked->u32(), WIRE_HOST_SERVICE_IS_STARTED);

    // Its answer initialises, once, and does not reach the measurement program.
    ASSERT_TRUE(m_RootSvc.sendU32(WIRE_HOST_SERVICE_IS_STARTED, 1));
    ASSERT_TRUE(m_RootSvc.sendU32(WIRE_HOST_SERVICE_IS_STARTED, 1));
    EXPECT_TRUE(drainOnly(m_MfCore, {WIRE_HOST_SERVICE_IS_STARTED}).empty());
    // Its announcement goes to the measurement program.
    ASSERT_TRUE(m_RootSvc.sendU32(WIRE_HOST_SERVICE_IS_STARTED, 0));
    const auto passed = awaitWire(m_MfCore, WIRE_HOST_SERVICE_IS_STARTED, 3s);
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->u32(), 0u);

    m_pProgram->end();
    const std::string strLog = log();
    std::size_t n = 0;
    for (std::size_t at = 0; (at = strLog.find("initialized upon receiving HOST_SERVICE_IS_STARTED", at)) !=
                             std::string::npos;
         ++at)
        ++n;
    EXPECT_EQ(n, 1u) << strLog;
}

TEST_F(CPavoCoreProcessTest, TheNetworkManagerIsToldAndItsStartUpQuestionAnswered)
{
    startProgram();
    const auto hello = awaitWire(m_Nwm, WIRE_CORE_IS_STARTED);
    ASSERT_TRUE(hello) << log();
    EXPECT_EQ(hello->u32(), 1u);
    awaitWire(m_RootSvc, WIRE_PARAM_REQUEST);  // the question for HOST_SERVICE_IS_STARTED

    ASSERT_TRUE(m_Nwm.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED));
    const auto answer = awaitWire(m_Nwm, WIRE_CORE_IS_STARTED, 3s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->u32(), 1u);
    const std::vector<SDatagram> root = drainOnly(m_RootSvc, {WIRE_COMM_CORE_IS_STARTED, WIRE_PARAM_REQUEST});
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[0].u32Wire, WIRE_COMM_CORE_IS_STARTED);
    EXPECT_EQ(root[0].u32(), 0u);
    EXPECT_EQ(root[1].u32Wire, WIRE_PARAM_REQUEST);
    EXPECT_EQ(root[1].u32(), WIRE_WIFI_PERMANENTLY_DISABLED);
}

// The update status the About page shows before the network manager has
// reported: "starting" while one is there to report; on a system without
// one (its socket is not there) nothing will make the network available,
// so the status is offline, not a start that never ends.
TEST_F(CPavoCoreProcessTest, WithoutANetworkManagerTheUpdateStatusIsOfflineNotStarting)
{
    constexpr uint32_t kWireFwUpdateStatusUi = 452;
    constexpr uint32_t kOffline = 0, kStarting = 12;
    for (const bool bNetworkManager : {true, false})
    {
        SCOPED_TRACE(bNetworkManager ? "with a network manager" : "without a network manager");
        if (!bNetworkManager)
            std::filesystem::remove(Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToNWMgr));
        startAndAwaitCore();
        completeHandshake();
        ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, kWireFwUpdateStatusUi, CLIENT_LOCAL));
        const auto answer = awaitWire(m_LocalUi, kWireFwUpdateStatusUi, 3s);
        ASSERT_TRUE(answer) << log();
        EXPECT_EQ(answer->u32(), bNetworkManager ? kStarting : kOffline);
        EXPECT_EQ(log().find("no network manager") != std::string::npos, !bNetworkManager) << log();
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
        for (CPairEnd* pEnd : {&m_MfCore, &m_RootSvc, &m_Nwm, &m_LocalUi, &m_RemoteUi, &m_KoltSetup})
            drainUnread(*pEnd);
    }
}

TEST_F(CPavoCoreProcessTest, DisplaysAreHeardOnlyAfterTheSyncAndAnsweredOnTheirOwnClient)
{
    startAndAwaitCore();
    // Before the measurement program has confirmed the sync, a display's
    // question is dropped and nothing reaches the displays.
    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 7));
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_IS_STARTED, 0));
    ASSERT_TRUE(awaitWire(m_MfCore, WIRE_OS_CORE_IS_SYNCED));
    EXPECT_TRUE(drain(m_LocalUi).empty());
    EXPECT_TRUE(drain(m_RemoteUi, 50ms).empty());

    ASSERT_TRUE(m_MfCore.sendU32(WIRE_OS_CORE_IS_SYNCED, 0));
    for (CPairEnd* pDisplay : {&m_LocalUi, &m_RemoteUi})
    {
        const auto started = awaitWire(*pDisplay, WIRE_CORE_IS_STARTED, 3s);
        ASSERT_TRUE(started) << log();
        EXPECT_EQ(started->u32Wire, WIRE_CORE_IS_STARTED);
        EXPECT_EQ(started->u32(), 0u);
    }

    // The local display is the local display, whatever client it claims.
    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 7));
    auto answer = awaitWire(m_LocalUi, WIRE_CORE_IS_STARTED, 3s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->u32Wire, WIRE_CORE_IS_STARTED);
    EXPECT_EQ(answer->u32(), 1u);
    EXPECT_EQ(answer->u32Client, CLIENT_LOCAL);
    ASSERT_TRUE(m_RemoteUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 5));
    answer = awaitWire(m_RemoteUi, WIRE_CORE_IS_STARTED, 3s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->u32(), 1u);
    EXPECT_EQ(answer->u32Client, 5u);
    // The remote side's reset word is no question.
    ASSERT_TRUE(m_RemoteUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 0x69696969));
    EXPECT_TRUE(drainOnly(m_RemoteUi, {WIRE_CORE_IS_STARTED}).empty());
    EXPECT_TRUE(drainOnly(m_LocalUi, {WIRE_CORE_IS_STARTED}, 50ms).empty());
}

// The system display asks for its settings all at once at its start; the
// answers are a burst far longer than a datagram socket queues. A display
// whose reader lags a little behind still gets every answer, and nothing is
// logged lost.
TEST_F(CPavoCoreProcessTest, ABurstOfAnswersReachesASystemDisplayThatReadsALittleBehind)
{
    startAndAwaitCore();
    completeHandshake();
    drain(m_LocalUi, 50ms);
    constexpr int kRequests = 40;
    for (int i = 0; i < kRequests; ++i)
        ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_DISPLAY_BRIGHTNESS));
    int iAnswers = 0;
    while (iAnswers < kRequests)
    {
        const auto d = m_LocalUi.receive(3s);
        if (!d)
            break;
        if (d->u32Wire == WIRE_DISPLAY_BRIGHTNESS)
            ++iAnswers;
        // The display's reader has other work between two datagrams.
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(iAnswers, kRequests) << log();
    EXPECT_EQ(log().find("Failed to send datagram in LOCALUI"), std::string::npos) << log();
}

TEST_F(CPavoCoreProcessTest, AStoredBrightnessIsLoadedAtStartAndAnsweredToADisplay)
{
    // An earlier session left level 7 (wire id 6) under memory id 31, in
    // wire form, as the settings table keeps it.
    const std::filesystem::path database = m_Root / "/root/ZelPavo.sqlite3";
    std::filesystem::create_directories(database.parent_path());
    const zeltest::SPythonResult seeded = zeltest::runPythonScript(
        "import sqlite3, struct, sys\n"
        "db = sqlite3.connect(sys.argv[1])\n"
        "db.execute('CREATE TABLE core_settings (memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, "
        "updated TEXT NULL)')\n"
        "db.execute('INSERT INTO core_settings VALUES (31, ?, NULL)', (struct.pack('<I', 6),))\n"
        "db.commit()\n",
        {database.string()});
    ASSERT_EQ(seeded.iExitCode, 0) << seeded.strOutput;

    startAndAwaitCore();
    completeHandshake();
    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_DISPLAY_BRIGHTNESS));
    const auto answer = awaitWire(m_LocalUi, WIRE_DISPLAY_BRIGHTNESS, 3s);
    ASSERT_TRUE(answer) << log();
    EXPECT_EQ(answer->u32(), 6u);
    EXPECT_EQ(answer->u32Client, CLIENT_LOCAL);
    // A display without a stored setting gets the default text.
    ASSERT_TRUE(m_RemoteUi.sendU32(WIRE_PARAM_REQUEST, WIRE_DEVICE_NAME, 3));
    const auto name = awaitWire(m_RemoteUi, WIRE_DEVICE_NAME, 3s);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "My Zel");
}
}  // namespace

namespace
{
TEST_F(CPavoCoreProcessTest, AFatalSignalIsLoggedWithItsBacktraceAndEndsWithStatusOne)
{
    for (const int iSignal : {SIGSEGV, SIGABRT})
    {
        SCOPED_TRACE(iSignal);
        startAndAwaitCore();
        m_pProgram->signal(iSignal);
        ASSERT_TRUE(m_pProgram->waitForExit(5s));
        ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
        EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 1);
        const std::string strLog = log();
        EXPECT_NE(strLog.find("Received signal " + std::to_string(iSignal)), std::string::npos) << strLog;
        EXPECT_NE(strLog.find("crit_err_hdlr backtrace returned"), std::string::npos);
        EXPECT_NE(strLog.find("Backtrace ends"), std::string::npos);
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }
}

TEST_F(CPavoCoreProcessTest, InterruptAndHangUpStopItInOrderAsTerminateDoes)
{
    for (const int iSignal : {SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(iSignal));
        startAndAwaitCore();
        m_pProgram->signal(iSignal);
        ASSERT_TRUE(m_pProgram->waitForExit(5s)) << log();
        ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
        EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
        EXPECT_EQ(section(m_pProgram->out(), "Stopping Threads").size(), 12u) << m_pProgram->out();
        drainUnread(m_MfCore);
    }
}

// The stop lands while main is still creating and starting the threads (its
// signal task is up once the construction report is logged): every thread
// is stopped all the same, in order, and the program ends at once. Whether
// a round lands before or after a given thread's start is up to the
// scheduler; the threads' own tests hit that window every time.
TEST_F(CPavoCoreProcessTest, SigtermDuringTheStartUpStillStopsEveryThreadInOrder)
{
    for (int i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(testing::Message() << "round " << i);
        startProgram();
        ASSERT_TRUE(zeltest::pollUntil(
            [&] { return log().find("All tracked initializations successful") != std::string::npos; }, 5s))
            << log();
        m_pProgram->signal(SIGTERM);
        ASSERT_TRUE(m_pProgram->waitForExit(5s)) << log();
        ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
        EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
        EXPECT_EQ(section(m_pProgram->out(), "Stopping Threads").size(), 12u) << m_pProgram->out();
        drainUnread(m_MfCore);
    }
}

TEST_F(CPavoCoreProcessTest, ASecondCopyOnTheSameRootAndPrefixTouchesNothing)
{
    startAndAwaitCore();
    const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
    zeltest::CProgramProcess second(ZEL_PAVOCORE_PATH, std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(),
                                               "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                               std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                                               "ZEL_LOG_STDERR=1"});
    ASSERT_TRUE(second.waitForExit(5s)) << second.err();
    ASSERT_TRUE(WIFEXITED(second.status())) << second.err();
    EXPECT_EQ(WEXITSTATUS(second.status()), 1);
    EXPECT_NE(second.err().find("PavoCore already running with pid " + std::to_string(m_pProgram->pid()) + " "),
              std::string::npos)
        << second.err();
    EXPECT_EQ(second.out().find("Creating Threads"), std::string::npos);
    // The first copy goes on: the handshake still completes with it.
    completeHandshake();
}
}  // namespace
}  // namespace pavo_core_process_test
