#pragma once
// PavoCore started as a process under a temporary root, with its peers
// played on their real socket paths by raw datagram peers bound before the
// start (so that nothing it sends is lost). The peers speak wire ids,
// written out here and never taken from the program's tables.

#include "BuildPaths.h"
#include "DatagramPeer.h"
#include "ProgramProcess.h"
#include "tests/TestRoot.h"
#include "TestProcessRoot.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeltest::pavo
{
using namespace std::chrono_literals;
using Qor_Engine::SocketPath::FromKoltCfgSetupToPavoCore;
using Clock = std::chrono::steady_clock;

// Wire ids.
constexpr uint32_t WIRE_MEAS_FUNCTION = 3;
constexpr uint32_t WIRE_PARAM_REQUEST = 7;
constexpr uint32_t WIRE_RUN_STATUS = 66;
constexpr uint32_t WIRE_HEADPHONE_JACK_STATUS = 89;
constexpr uint32_t WIRE_DISPLAY_BRIGHTNESS = 185;
constexpr uint32_t WIRE_CORE_IS_STARTED = 228;
constexpr uint32_t WIRE_AUTO_SAVE_MODE = 233;
constexpr uint32_t WIRE_SLM_AUTO_RUN = 240;
constexpr uint32_t WIRE_MF_CORE_IS_SYNCED = 243;
constexpr uint32_t WIRE_OS_CORE_IS_SYNCED = 244;
constexpr uint32_t WIRE_HOST_SERVICE_IS_STARTED = 264;
constexpr uint32_t WIRE_PROJECTS_FOLDER = 267;
constexpr uint32_t WIRE_DEVICE_NAME = 298;
constexpr uint32_t WIRE_SLM_RECORDING_FOLDER_STRUCTURE = 360;
constexpr uint32_t WIRE_COMM_CORE_IS_STARTED = 413;
constexpr uint32_t WIRE_WSS_IS_STARTED = 509;
constexpr uint32_t WIRE_WIFI_PERMANENTLY_DISABLED = 598;
constexpr uint32_t WIRE_TRIGGER_POWER_LOSS_MEAS_RESUME = 689;
constexpr uint32_t WIRE_SCREEN_FOCUS_SELECT = 6;
constexpr uint32_t WIRE_SYSTEM_TIME = 126;
constexpr uint32_t WIRE_POWER_LED_SETUP = 182;
constexpr uint32_t WIRE_DISPLAY_BRIGHTNESS_ROOT_SVC = 186;
constexpr uint32_t WIRE_SYSTEM_DATE = 220;
constexpr uint32_t WIRE_SET_CLEAR_GLOBAL_STATE_B = 273;
constexpr uint32_t WIRE_INPUT_CONTROL_STATUS = 307;
constexpr uint32_t WIRE_RSVC_SYSTEM_SHUTDOWN = 333;
constexpr uint32_t WIRE_CORE_SYSTEM_SHUTDOWN_REQUEST = 342;
constexpr uint32_t WIRE_CORE_SYSTEM_SHUTDOWN_FINISHED = 343;

constexpr uint32_t CLIENT_LOCAL = 0x10000;

// The datagrams that arrive within the time.
inline std::vector<SDatagram> drain(CPairEnd& peer, std::chrono::milliseconds quiet = 300ms)
{
    std::vector<SDatagram> all;
    while (auto d = peer.receive(quiet))
        all.push_back(*d);
    return all;
}

// The datagrams of the wire ids that arrive until the peer has been quiet
// for the time; others (the clock's ticks, the backlight) are skipped.
inline std::vector<SDatagram> drainOnly(CPairEnd& peer, std::initializer_list<uint32_t> wires,
                                        std::chrono::milliseconds quiet = 300ms)
{
    std::vector<SDatagram> kept;
    auto lastKept = Clock::now();
    while (Clock::now() - lastKept < quiet)
    {
        auto d = peer.receive(quiet);
        if (!d)
            break;
        for (uint32_t u32Wire : wires)
            if (d->u32Wire == u32Wire)
            {
                kept.push_back(*d);
                lastKept = Clock::now();
            }
    }
    return kept;
}

// The first datagram of the wire id within the time; others are skipped.
inline std::optional<SDatagram> awaitWire(CPairEnd& peer, uint32_t u32Wire, std::chrono::milliseconds timeout = 10s)
{
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        auto d = peer.receive(left);
        if (d && d->u32Wire == u32Wire)
            return d;
    }
    return std::nullopt;
}

class CPavoCoreProcessTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_pProgram.reset();
        // A program that had to be killed leaves its queues behind.
        removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void startProgram()
    {
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_PAVOCORE_PATH, std::vector<std::string>{
                                   "ZEL_ROOT=" + m_Root.path().string(),
                                   "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                   std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                                   "ZEL_LOG_STDERR=1",
                               });
        ASSERT_TRUE(m_pProgram->isSpawned());
    }

    // Started, and its core has announced itself to the measurement program.
    void startAndAwaitCore()
    {
        startProgram();
        const auto started = awaitWire(m_MfCore, WIRE_CORE_IS_STARTED);
        ASSERT_TRUE(started) << log();
        ASSERT_EQ(started->u32(), 0u);
    }

    // The measurement program's side of the handshake until the displays open.
    void completeHandshake()
    {
        ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_IS_STARTED, 0));
        ASSERT_TRUE(awaitWire(m_MfCore, WIRE_OS_CORE_IS_SYNCED)) << log();
        ASSERT_TRUE(m_MfCore.sendU32(WIRE_OS_CORE_IS_SYNCED, 0));
        ASSERT_TRUE(awaitWire(m_LocalUi, WIRE_CORE_IS_STARTED)) << log();
        ASSERT_TRUE(awaitWire(m_RemoteUi, WIRE_CORE_IS_STARTED)) << log();
    }

    std::string log() const { return m_pProgram != nullptr ? m_pProgram->err() : std::string(); }

    CTestRoot m_Root;
    CPairEnd m_MfCore{Qor_Engine::SocketPath::FromPavoCoreToMFCore, Qor_Engine::SocketPath::FromMFCoreToPavoCore};
    CPairEnd m_RootSvc{Qor_Engine::SocketPath::FromMFCoreToRootSvc, Qor_Engine::SocketPath::FromRootSvcToMFCore};
    CPairEnd m_Nwm{Qor_Engine::SocketPath::FromMFCoreToNWMgr, Qor_Engine::SocketPath::FromNWMgrToMFCore};
    CPairEnd m_LocalUi{Qor_Engine::SocketPath::FromPavoCoreToOSLocalUI,
                       Qor_Engine::SocketPath::FromOSLocalUIToPavoCore};
    CPairEnd m_RemoteUi{Qor_Engine::SocketPath::FromPavoCoreToOSRemoteUI,
                        Qor_Engine::SocketPath::FromOSRemoteUIToPavoCore};
    CPairEnd m_KoltSetup{Qor_Engine::SocketPath::FromPavoCoreToKoltCfgSetup,
                         Qor_Engine::SocketPath::FromKoltCfgSetupToPavoCore};
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace zeltest::pavo
