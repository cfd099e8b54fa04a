#pragma once
// The display's service programs as real processes under one private root:
// ZelNonTA on the simulated sound card and PavoCore, meeting on their own
// sockets, with the local measurement display played by CLocalDisplayPeer
// (SimPeers.h). A test begins with both running and the display open
// (SetUp), asks for parameters as the display does and judges every
// datagram the display side received with the display's own classes (the
// kit runs in the test, KitHarness). Every wait is bounded; the programs
// are stopped, and their queues removed, however the test ends.
//
//   class MyProcessTest : public displaytest::ServiceProgramsFixture {};
//   TEST_F(MyProcessTest, ...)
//   {
//       const std::vector<uint32_t> silent = requestAndAwait({3, 38, 66});
//       for (const zeltest::SDatagram& d : received()) ...
//   }

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "RuntimeEnv.h"
#include "ServicePrograms.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mqueue.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace displaytest
{
class ServiceProgramsFixture : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;
    // The measurement program's start-up waits for its signal processing.
    static constexpr std::chrono::seconds kStartDeadline{90};
    static constexpr std::chrono::seconds kAnswerDeadline{15};
    // The depth of the measurement core's queue.
    static constexpr long kMinQueueDepth = 256;

    ServiceProgramsFixture()
    {
        m_Display.onDatagram = [this](const zeltest::SDatagram& d) { m_aReceived.push_back(d); };
    }

    // The root with the simulated sound card and the memory card's folder;
    // PavoCore, then ZelNonTA once PavoCore listens for it; then the display
    // is played until the measurement program has opened it (answered its
    // CORE_IS_STARTED). Skips the test when a service program got no
    // message queues: the user's queue memory is shared by every process.
    void SetUp() override
    {
        long lQueueDepth = 0;
        std::ifstream("/proc/sys/fs/mqueue/msg_max") >> lQueueDepth;
        if (lQueueDepth < kMinQueueDepth)
            GTEST_SKIP() << "message queues are limited to " << lQueueDepth << " messages here: the system service's "
                         << "start-up requests fill the measurement core's queue and the handshake between the two "
                         << "programs is lost; raise /proc/sys/fs/mqueue/msg_max to " << kMinQueueDepth
                         << " (in the test's own IPC namespace)";
        prepareServiceRoot(m_Root);
        ASSERT_TRUE(m_Display.isBound());

        m_pSystemService = std::make_unique<zeltest::CProgramProcess>(ZEL_PAVOCORE_PATH, programEnvironment(m_Root));
        const std::filesystem::path listening = m_Root / Qor_Engine::SocketPath::FromMFCoreToPavoCore;
        const bool bListening =
            zeltest::pumpUntil([&] { return std::filesystem::exists(listening); }, std::chrono::seconds(20),
                               {m_pSystemService.get()}, [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
        if (!bListening && m_pSystemService->err().find("Failed to create queue") != std::string::npos)
            GTEST_SKIP() << "the system service got no message queues (the user's queue memory is taken by other "
                            "processes); run again alone";
        ASSERT_TRUE(bListening) << "PavoCore did not bind its link to ZelNonTA\n"
            << logs();

        m_pMeasurement = std::make_unique<zeltest::CProgramProcess>(ZEL_NONTA_PATH, measurementEnvironment(m_Root, m_strCapture));
        if (!pumpUntil([&] { return m_Display.isOpen(); }, kStartDeadline) &&
            (m_pMeasurement->err() + m_pSystemService->err()).find("Failed to create queue") != std::string::npos)
            GTEST_SKIP() << "the service programs got no message queues (the user's queue memory is taken by "
                            "other processes); run again alone";
        ASSERT_TRUE(m_Display.isOpen()) << "the display was not opened\n" << logs();
    }
    void TearDown() override
    {
        // The measurement program first: the system service still reads
        // what it sends while it stops.
        m_pMeasurement.reset();
        m_pSystemService.reset();
        removeServiceProgramQueues();
    }

    // Asks for each pid once (PARAM_REQUEST), as the display does for its
    // parameter objects, and plays the display until every one of them has
    // come at least once or the time is up. The pids that did not come.
    std::vector<uint32_t> requestAndAwait(const std::vector<uint32_t>& pids, Clock::duration deadline = kAnswerDeadline)
    {
        const size_t uFrom = m_aReceived.size();
        for (uint32_t u32Pid : pids)
        {
            // The program's socket holds a few datagrams only: a refused
            // request goes again after the display has read for a moment.
            const auto end = Clock::now() + std::chrono::seconds(5);
            while (!m_Display.request(u32Pid) && Clock::now() < end)
                pumpOnce();
            pumpOnce();
        }
        auto missing = [&] {
            std::set<uint32_t> left(pids.begin(), pids.end());
            for (size_t u = uFrom; u < m_aReceived.size(); ++u)
                left.erase(m_aReceived[u].u32Wire);
            return std::vector<uint32_t>(left.begin(), left.end());
        };
        pumpUntil([&] { return missing().empty(); }, deadline);
        return missing();
    }

    // Plays the display until the condition holds, a program ended or the
    // deadline passed: the condition's last word.
    template <class TPred>
    bool pumpUntil(TPred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pMeasurement.get(), m_pSystemService.get()}, [&] { pumpOnce(); });
    }
    void pumpFor(Clock::duration time)
    {
        zeltest::pumpFor(time, [&] { pumpOnce(); });
    }

    // Every datagram the display side received since the start, in order.
    const std::vector<zeltest::SDatagram>& received() const { return m_aReceived; }
    Qor_Engine::SimPeers::CLocalDisplayPeer& display() { return m_Display; }

    std::string logs() const
    {
        return "ZelNonTA:\n" + zeltest::logOf(m_pMeasurement) + "\nPavoCore:\n" + zeltest::logOf(m_pSystemService);
    }

    zeltest::CTempRoot m_Root;
    KitHarness m_Kit;
    // The measurement input: a raw capture file (S32_LE, 4 channels, 96 kHz;
    // silence after its end), chosen before SetUp.
    std::string m_strCapture = "/dev/zero";

private:
    void pumpOnce() { m_Display.pump(std::chrono::milliseconds(5)); }

    Qor_Engine::SimPeers::CLocalDisplayPeer m_Display;
    std::vector<zeltest::SDatagram> m_aReceived;
    std::unique_ptr<zeltest::CProgramProcess> m_pSystemService;
    std::unique_ptr<zeltest::CProgramProcess> m_pMeasurement;
};
}  // namespace displaytest
