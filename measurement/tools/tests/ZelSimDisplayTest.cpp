// The display client beside another local display: the measurement program
// sends to whoever holds the local display's socket, so binding over a live
// holder would cut it off without a word.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "RawPeer.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zel_sim_display_test
{
namespace
{
std::string runDisplay(const zeltest::CTempRoot& root, zeltest::SCommandResult& result)
{
    // A client that does not refuse waits for the program: the time-out ends it.
    result = zeltest::runShell("ZEL_ROOT=" + zeltest::shellQuoted(root.path().string()) +
                               " ZEL_IPC_PREFIX=zsdtest_ timeout 1 " + ZEL_SIM_DISPLAY_PATH + " --no-start 2>&1");
    return result.strOutput;
}
}  // namespace

TEST(ZelSimDisplayTest, RefusesASocketThatALiveProcessHoldsAndNamesIt)
{
    zeltest::CTempRoot root;
    const std::string strSocket = (root.path() / "sockets_priv/FromMFCoreToLocalUi").string();
    zeltest::SCommandResult result;
    {
        const zeltest::CRawPeer holder(strSocket);
        ASSERT_TRUE(holder.isBound());
        const std::string strOut = runDisplay(root, result);
        EXPECT_EQ(result.iExitCode, 1) << strOut;
        EXPECT_NE(strOut.find("socket " + strSocket + " is held by "), std::string::npos) << strOut;
        EXPECT_NE(strOut.find("(pid " + std::to_string(::getpid()) + ")"), std::string::npos) << strOut;
        EXPECT_TRUE(std::filesystem::exists(strSocket)) << "the holder's socket file stays";
    }

    // A file that an ended holder left behind is no holder: the client binds
    // and waits for the program.
    const int iSocket = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", strSocket.c_str());
    ASSERT_EQ(::bind(iSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(iSocket);
    const std::string strOut = runDisplay(root, result);
    EXPECT_EQ(result.iExitCode, 124) << strOut;
    EXPECT_NE(strOut.find("waiting for ZelNonTA"), std::string::npos) << strOut;
}

#ifdef ZEL_PAVOCORE_PATH
// Started after the measurement program has finished its handshake with the
// real system service, the client has missed the CORE_IS_STARTED sent then:
// it asks for it, as a display does, and is opened.
TEST(ZelSimDisplayTest, StartedAfterTheHandshakeWithTheRealSystemServiceItIsOpened)
{
    using namespace std::chrono_literals;
    const zeltest::CQueueQuotaLock quota;
    zeltest::CTempRoot root;
    const std::filesystem::path capture = zeltest::createSimulatedCardRoot(root);
    // A second of silence: the signal processing waits for its input to open.
    std::ofstream(capture, std::ios::binary).write(std::string(96000 * 16, '\0').data(), 96000 * 16);
    const std::vector<std::string> environment = zeltest::simulatedCardEnvironment(root, capture);
    const auto noQueues = [](const zeltest::CProgramProcess& p) {
        return p.err().find("Failed to create queue") != std::string::npos;
    };
    const auto sleep = [] { std::this_thread::sleep_for(20ms); };

    zeltest::CProgramProcess pavoCore(ZEL_PAVOCORE_PATH, environment);
    const std::filesystem::path listening = root / Qor_Engine::SocketPath::FromMFCoreToPavoCore;
    const bool bListening =
        zeltest::pumpUntil([&] { return std::filesystem::exists(listening); }, 20s, {&pavoCore}, sleep);
    if (!bListening && noQueues(pavoCore))
        GTEST_SKIP() << "PavoCore got no message queues (the user's queue memory is taken); run again alone";
    ASSERT_TRUE(bListening) << pavoCore.err();

    auto pMeasurement = std::make_unique<zeltest::CProgramProcess>(ZEL_NONTA_PATH, environment);
    const bool bHandshake = zeltest::pumpUntil(
        [&] {
            return pMeasurement->err().find("start-up synchronisation complete: displays open") != std::string::npos;
        },
        90s, {pMeasurement.get(), &pavoCore}, sleep);
    if (!bHandshake && (noQueues(*pMeasurement) || noQueues(pavoCore)))
        GTEST_SKIP() << "the programs got no message queues (the user's queue memory is taken); run again alone";
    ASSERT_TRUE(bHandshake) << "ZelNonTA:\n" << pMeasurement->err() << "PavoCore:\n" << pavoCore.err();

    zeltest::CProgramProcess display(zeltest::SProgramStart{
        .strPath = ZEL_SIM_DISPLAY_PATH, .astrEnv = environment, .bOneStream = true, .astrArgs = {"--no-start"}});
    const bool bOpen = zeltest::pumpUntil(
        [&] { return display.out().find("displays open") != std::string::npos; }, 20s,
        {&display, pMeasurement.get()}, sleep);
    EXPECT_TRUE(bOpen) << display.out() << pMeasurement->err();
    display.signal(SIGINT);
    EXPECT_TRUE(display.waitForExit(10s)) << display.out();
    // The measurement program first: the system service reads what it sends
    // while it stops.
    EXPECT_TRUE(pMeasurement->end(20s)) << pMeasurement->err();
    pMeasurement.reset();
    EXPECT_TRUE(pavoCore.end(20s)) << pavoCore.err();
    zeltest::removeProgramQueues(root.ipcPrefix().c_str());
}

// Started before both programs, the client is opened once they have
// synchronised; its socket removed under it (a folder made anew), it binds
// again and asks again, as a display program does, and is opened again.
TEST(ZelSimDisplayTest, StartedFirstItIsOpenedAndASocketRemovedUnderItIsBoundAgain)
{
    using namespace std::chrono_literals;
    const zeltest::CQueueQuotaLock quota;
    zeltest::CTempRoot root;
    const std::filesystem::path capture = zeltest::createSimulatedCardRoot(root);
    std::ofstream(capture, std::ios::binary).write(std::string(96000 * 16, '\0').data(), 96000 * 16);
    const std::vector<std::string> environment = zeltest::simulatedCardEnvironment(root, capture);
    const auto noQueues = [](const zeltest::CProgramProcess& p) {
        return p.err().find("Failed to create queue") != std::string::npos;
    };
    const auto sleep = [] { std::this_thread::sleep_for(20ms); };
    const auto opened = [](const zeltest::CProgramProcess& p) {
        std::size_t n = 0;
        for (std::size_t at = p.out().find("displays open"); at != std::string::npos;
             at = p.out().find("displays open", at + 1))
            ++n;
        return n;
    };

    zeltest::CProgramProcess display(zeltest::SProgramStart{
        .strPath = ZEL_SIM_DISPLAY_PATH, .astrEnv = environment, .bOneStream = true, .astrArgs = {"--no-start"}});
    const std::filesystem::path socket = root / Qor_Engine::SocketPath::FromMFCoreToLocalUi;
    ASSERT_TRUE(zeltest::pumpUntil([&] { return std::filesystem::exists(socket); }, 10s, {&display}, sleep))
        << display.out();
    zeltest::CProgramProcess pavoCore(ZEL_PAVOCORE_PATH, environment);
    auto pMeasurement = std::make_unique<zeltest::CProgramProcess>(ZEL_NONTA_PATH, environment);
    const bool bOpen =
        zeltest::pumpUntil([&] { return opened(display) == 1; }, 90s, {&display, pMeasurement.get(), &pavoCore}, sleep);
    if (!bOpen && (noQueues(*pMeasurement) || noQueues(pavoCore)))
        GTEST_SKIP() << "the programs got no message queues (the user's queue memory is taken); run again alone";
    ASSERT_TRUE(bOpen) << display.out() << "ZelNonTA:\n" << pMeasurement->err() << "PavoCore:\n" << pavoCore.err();

    std::filesystem::remove(socket);
    EXPECT_TRUE(zeltest::pumpUntil([&] { return opened(display) == 2 && std::filesystem::exists(socket); }, 20s,
                                   {&display, pMeasurement.get()}, sleep))
        << display.out() << "ZelNonTA:\n" << pMeasurement->err();

    display.signal(SIGINT);
    EXPECT_TRUE(display.waitForExit(10s)) << display.out();
    EXPECT_TRUE(pMeasurement->end(20s)) << pMeasurement->err();
    pMeasurement.reset();
    EXPECT_TRUE(pavoCore.end(20s)) << pavoCore.err();
    zeltest::removeProgramQueues(root.ipcPrefix().c_str());
}
#endif
}  // namespace zel_sim_display_test
